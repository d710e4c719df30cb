// Every scene script class of the game under its authored name, in one list grouped by
// subsystem (GameScripts.cpp): where a newcomer finds which classes scene data may name.
#pragma once

namespace engine {
class ScriptRegistry;
}

namespace game {

// Adds every scene script class of the game to the registry.
void registerGameScripts(engine::ScriptRegistry& registry);

// A registry with every scene script class of the game, made once per process on first use,
// for the tools and tests that run the game (the tests' TestGame, the fuzzers).
const engine::ScriptRegistry& gameScripts();

// The scene the game shows at launch (never loaded by name by the game's own navigation).
inline constexpr const char* kLaunchScene = "Title";

} // namespace game
