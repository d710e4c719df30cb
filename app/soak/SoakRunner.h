// The soak: plays the game headless (fixed frame time, the real input path, offline audio and
// adverts) from the launch scene for a number of taps chosen by a seed, and checks the game's
// invariants after every frame. The taps land on what a player could tap (TapTargets.h) and
// on random points anywhere on the screen; some are held, some slide off; between taps the
// game runs on for a while, so transitions finish and adverts arrive. Only the game's own
// navigation moves between scenes, so every scene it can reach gets played.
//
// Checked after every frame (each check's header says exactly what it checks):
//   - OutfitRecordCheck: at most one true flag per group of the outfit records
//   - ProgressCheck: `trmenu` never lower, `replay` never lowered
//   - DoneButtonCheck: the done buttons of the level scenes stay reachable
//   - LoadCheck (at every load): no object of a left scene alive except surviving ones
//   - the log holds no error line (a scene that fails to load is one), and the game never
//     sits for kStuckFrames frames with nothing a tap could use
#pragma once

#include "app/soak/SoakReport.h"
#include "platform/core/Assets.h"

#include <cstdint>
#include <string>

namespace engine {
class ScriptRegistry;
}

namespace app {

struct SoakSettings {
    std::uint64_t taps = 100000;
    std::uint64_t seed = 7;
    std::string launchScene; // "" for the game's launch scene
};

// Ten seconds of frames with nothing to tap is a game that is stuck.
inline constexpr int kStuckFrames = 600;

// Plays one soak run as a fresh process would (process-wide state reset before and after) and
// returns what it found. The game's settings are expected to be installed already.
SoakReport runSoak(const engine::ScriptRegistry& registry, const engine::AssetPaths& assets,
                   const SoakSettings& settings);

} // namespace app
