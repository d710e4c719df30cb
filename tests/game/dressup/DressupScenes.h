// Scenes and probes shared by the dress-up play tests: the dress-up character prefab
// (tests/fixtures/assets/prefabs/dressup_girl.json) with a script bound to it by authored field
// names, the own active flags of a character, the click-and-burst cues of the trace, and
// class-level state read through the registry by class and name.
#pragma once

#include "tests/support/game/TestGame.h"

#include <map>
#include <string>
#include <vector>

namespace dressup_test {

// A script entry of `className` with every object and particle field bound to the object of
// the same item under `character`: Starplay to Stars, buttondone to Done, transcationentree
// to Transition, socksN to stockN, every other field to the object of its own name.
std::string boundScript(const std::string& className, const std::string& character = "Girl");

// A character instance (the dressup_girl prefab) as a scene object.
std::string character(const std::string& name = "Girl");

// A scene with a sound registry, the character "Girl" and an object "Logic" that holds
// `className` bound to Girl; `extraObjects` are added after them.
std::string characterScene(const std::string& className, const std::string& extraObjects = "");

// The own active flag of every object below a root, by path.
std::map<std::string, bool> ownFlags(testing_support::TestGame& game, const std::string& root);

// The trace from entry `from` on, read as cues: "click", "music" for sounds, "burst" for a
// play of a Stars effect, "stop" for its stop; anything else verbatim.
std::vector<std::string> cues(testing_support::TestGame& game, std::size_t from = 0);

// A class-level field read by class and name through the registry.
bool staticBool(const std::string& className, const std::string& name);
int staticInt(const std::string& className, const std::string& name);

// Sets a class-level field by class and name through the registry.
void setStaticBool(const std::string& className, const std::string& name, bool value);
void setStaticInt(const std::string& className, const std::string& name, int value);

} // namespace dressup_test
