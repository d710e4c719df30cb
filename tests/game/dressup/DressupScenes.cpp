/*
 * Builds scene text for the dress-up tests and reads back what the engine did with it. The script
 * entry is generated from the class's registered fields, so one character prefab serves several
 * classes without bindings written by hand. Class-level values are reached through the same
 * registry, and a wrong class or field name is reported as a test failure while the helper still
 * returns a usable value.
 */
#include "tests/game/dressup/DressupScenes.h"

#include "platform/core/ScriptRegistry.h"
#include "platform/fx/ParticleEffect.h"

#include <gtest/gtest.h>

namespace dressup_test {

using testing_support::gameRegistry;

namespace {

std::string targetOf(const std::string& field) {
    if (field == "Starplay") {
        return "Stars";
    }
    if (field == "buttondone") {
        return "Done";
    }
    if (field == "transcationentree") {
        return "Transition";
    }
    // Keeps the number behind the five letters: "socks3" becomes "stock3".
    if (field.rfind("socks", 0) == 0) {
        return "stock" + field.substr(5);
    }
    return field;
}

const engine::FieldInfo& staticOf(const std::string& className, const std::string& name) {
    const engine::ScriptClass* c = gameRegistry().find(className);
    EXPECT_NE(c, nullptr) << "no class " << className;
    const engine::FieldInfo* f = c ? c->findStatic(name) : nullptr;
    EXPECT_NE(f, nullptr) << "no class-level field " << className << "." << name;
    // Callers get a reference in every case. This empty entry has no slot, which they test before
    // reading or writing.
    static const engine::FieldInfo none{};
    return f ? *f : none;
}

} // namespace

std::string boundScript(const std::string& className, const std::string& characterName) {
    const engine::ScriptClass* c = gameRegistry().find(className);
    EXPECT_NE(c, nullptr) << "no class " << className;
    std::string fields;
    for (const auto& f : c ? c->fields : std::vector<engine::FieldInfo>{}) {
        // Only object and particle fields can name an object of the character; fields of other
        // types are left out of the entry.
        if (f.type != engine::FieldType::Object &&
            f.part != &engine::partTypeOf<engine::ParticleEffect>) {
            continue;
        }
        fields += (fields.empty() ? "" : ", ") +
                  ("\"" + f.name + "\": \"" + characterName + "/" + targetOf(f.name) + "\"");
    }
    return R"({"class": ")" + className + R"(", "fields": {)" + fields + "}}";
}

std::string character(const std::string& name) {
    return R"({"name": ")" + name + R"(", "prefab": "dressup_girl"})";
}

std::string characterScene(const std::string& className, const std::string& extraObjects) {
    return testing_support::sceneJson(testing_support::registryObject() + "," + character() +
                                      R"(, {"name": "Logic", "scripts": [)" +
                                      boundScript(className) + "]}" +
                                      (extraObjects.empty() ? "" : "," + extraObjects));
}

std::map<std::string, bool> ownFlags(testing_support::TestGame& game, const std::string& root) {
    std::map<std::string, bool> out;
    // An unknown root gives an empty map.
    if (engine::SceneObject* r = game.object(root)) {
        r->visit([&](engine::SceneObject& o) { out[o.path()] = o.activeSelf(); });
    }
    return out;
}

std::vector<std::string> cues(testing_support::TestGame& game, std::size_t from) {
    std::vector<std::string> out;
    const auto& trace = game.engine().trace();
    for (std::size_t i = from; i < trace.size(); ++i) {
        const std::string& e = trace[i];
        // The length test comes first because the size is unsigned and subtracting 6 from a
        // shorter text would wrap around.
        const bool stars = e.size() > 6 && e.compare(e.size() - 6, 6, "/Stars") == 0;
        if (stars && e.rfind("particle play ", 0) == 0) {
            out.push_back("burst");
        } else if (stars && e.rfind("particle stop ", 0) == 0) {
            out.push_back("stop");
        } else if (e.rfind("audio play Audio#", 0) == 0) {
            // The sound name follows the last space: "audio play Audio#1 click" gives "click".
            out.push_back(e.substr(e.rfind(' ') + 1));
        } else {
            out.push_back(e);
        }
    }
    return out;
}

bool staticBool(const std::string& className, const std::string& name) {
    const auto& f = staticOf(className, name);
    // Class-level fields need no instance, hence the null pointer. An unknown field reads as
    // false, with the failure already recorded.
    return f.slot && std::get<bool>(engine::readSlot(f.slot(nullptr, 0)));
}

int staticInt(const std::string& className, const std::string& name) {
    const auto& f = staticOf(className, name);
    // An unknown field gives -1, which differs from the 0 of a reset counter.
    return f.slot ? std::get<int>(engine::readSlot(f.slot(nullptr, 0))) : -1;
}

void setStaticBool(const std::string& className, const std::string& name, bool value) {
    if (const auto& f = staticOf(className, name); f.slot) {
        *std::get<bool*>(f.slot(nullptr, 0)) = value;
    }
}

void setStaticInt(const std::string& className, const std::string& name, int value) {
    // The slot holds a typed pointer, so std::get throws if the field is not an int.
    if (const auto& f = staticOf(className, name); f.slot) {
        *std::get<int*>(f.slot(nullptr, 0)) = value;
    }
}

} // namespace dressup_test
