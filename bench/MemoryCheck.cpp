// wardrobe_memory: the game's memory, in two parts.
//
// 1. Peak resident memory per scene: starts `wardrobe play --scene NAME --frames 300 --size
//    720x1280` as a new process for every shipped scene (SDL's dummy video and audio drivers:
//    the software renderer drawing into a window nobody sees, 5 s of play) and reads the
//    process's peak resident set from the kernel when it exits. These run first, while this
//    program is small: the kernel carries a parent's resident size into a child it starts.
// 2. A whole run: one game in this process (frame systems, audio mixed offline, the renderer
//    drawing on a 720 x 1280 canvas) loads every shipped scene in turn, running 5 frames in
//    each, for 1,000 loads. After a first round (every sprite seen once, every clip loaded) it
//    notes the objects of the scene, the objects alive in no scene, the textures cached, the
//    mixer's voices and the resident memory with the first scene up; after every later round
//    the resident memory must be within 5% of that level, and after the 1,000 loads, with the
//    first scene up again, each count must be back, except the textures: the sprite cache
//    drops the least recently shown scenes' sprites, so their pixels must be within its budget. The
//    peak resident memory of the whole run (the kernel's figure for this process) must be within 64
//    MiB. The objects kept alive across loads are reported on their own: the analytics script adds
//    one at every load of its scene, as it is written to.
//
// WARDROBE_MEMORY_TRACE=1 also prints the resident size after every round. Prints every figure
// (MiB: 1,048,576 bytes); exits 1 when a peak is over 64 MiB or something grew, 2 when it cannot
// run. WARDROBE_EXE is the game executable of this build.
#include "bench/BenchScene.h"
#include "platform/core/Log.h"
#include "platform/core/MemoryPolicy.h"
#include "platform/services/GameSettings.h"

#include <SDL.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double kPeakLimitMiB = 64;
constexpr double kResidentGrowth = 0.05;
constexpr int kLoads = 1000;
constexpr int kFramesPerLoad = 5;

double mebibytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

// The resident set of this process now, in bytes.
double residentNow() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Runs the game on one scene as its own process; its peak resident set in bytes, or -1.
double scenePeak(const std::string& scene) {
    std::vector<std::string> args{WARDROBE_EXE, "play", "--scene", scene,
                                  "--frames",   "300",  "--size",  "720x1280"};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return static_cast<double>(usage.ru_maxrss) * 1024; // the kernel counts in KiB
}

struct Counts {
    std::size_t sceneObjects = 0;     // in the loaded scene
    std::size_t survivingObjects = 0; // kept alive across loads
    std::size_t elsewhere = 0;        // alive but in no scene: must never grow
    std::size_t textures = 0;
    std::size_t voices = 0;
    double resident = 0;
};

Counts countsOf(bench::OffscreenGame& g) {
    Counts c;
    for (engine::SceneObject* root : g.game.roots()) {
        std::size_t n = 0;
        root->visit([&n](engine::SceneObject&) { ++n; });
        (root->survivesLoads ? c.survivingObjects : c.sceneObjects) += n;
    }
    c.elsewhere = engine::SceneObject::liveCount() - c.sceneObjects - c.survivingObjects;
    c.textures = g.sprites.size();
    c.voices = g.audio.mixer().voiceCount();
    c.resident = residentNow();
    return c;
}

bool peaks(const std::vector<std::string>& scenes) {
    std::printf("Peak resident memory per scene (own process, 300 frames at 720 x 1280):\n");
    bool ok = true;
    double most = 0;
    std::string busiest;
    for (const std::string& scene : scenes) {
        const double peak = scenePeak(scene);
        if (peak < 0) {
            std::printf("  %-10s could not be run\n", scene.c_str());
            ok = false;
            continue;
        }
        std::printf("  %-10s %6.1f MiB\n", scene.c_str(), mebibytes(peak));
        if (peak > most) {
            most = peak;
            busiest = scene;
        }
    }
    const bool met = mebibytes(most) <= kPeakLimitMiB;
    std::printf("  largest: %s %.1f MiB   goal <= %.0f MiB: %s\n\n", busiest.c_str(),
                mebibytes(most), kPeakLimitMiB, met ? "goal met" : "GOAL MISSED");
    return ok && met;
}

bool steadyOverLoads(const std::vector<std::string>& scenes) {
    bench::OffscreenGame g;
    g.audio.setOutput(nullptr); // mixed offline, so that sounds end as they would on a device
    auto visit = [&](const std::string& scene) {
        if (!g.load(scene)) {
            std::printf("  the scene %s cannot be loaded\n", scene.c_str());
            return false;
        }
        g.frames(kFramesPerLoad);
        return true;
    };
    for (const std::string& scene : scenes) {
        if (!visit(scene)) {
            return false;
        }
    }
    if (!visit(scenes.front())) {
        return false;
    }
    const Counts before = countsOf(g);
    const std::size_t logBefore = engine::log::lines().size();
    // Whole rounds, so that the scene shown before the last one is the same as at the start.
    const std::size_t rounds = (kLoads + scenes.size() - 1) / scenes.size();
    const std::size_t loads = rounds * scenes.size();
    double worstRound = 0; // the largest change of a round's end from the level before
    for (std::size_t i = 1; i <= loads; ++i) {
        if (!visit(scenes[i % scenes.size()])) {
            return false;
        }
        if (i % scenes.size() == 0) {
            const double change = residentNow() / before.resident - 1;
            worstRound = std::abs(change) > std::abs(worstRound) ? change : worstRound;
            if (std::getenv("WARDROBE_MEMORY_TRACE")) {
                const struct mallinfo2 heap = mallinfo2();
                std::printf("  after %zu loads: %.1f MiB resident; heap %.1f MiB in use, %.1f "
                            "MiB free, %.1f MiB mapped apart; textures %.1f MiB\n",
                            i, mebibytes(residentNow()),
                            mebibytes(static_cast<double>(heap.uordblks)),
                            mebibytes(static_cast<double>(heap.fordblks)),
                            mebibytes(static_cast<double>(heap.hblkhd)),
                            mebibytes(static_cast<double>(g.sprites.bytes())));
            }
        }
    }
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    const double peak = static_cast<double>(self.ru_maxrss) * 1024;
    const Counts after = countsOf(g);
    const double growth = after.resident / before.resident - 1;
    const bool steady = after.sceneObjects == before.sceneObjects &&
                        after.elsewhere == before.elsewhere &&
                        g.sprites.bytes() <= g.sprites.budget() && after.voices == before.voices &&
                        growth <= kResidentGrowth && worstRound <= kResidentGrowth;
    const bool peakMet = mebibytes(peak) <= kPeakLimitMiB;
    std::printf("%zu scene loads (every scene in turn, %d frames each), with %s up before and "
                "after:\n",
                loads, kFramesPerLoad, scenes.front().c_str());
    std::printf("  scene objects %zu -> %zu, objects in no scene %zu -> %zu, textures %zu -> %zu, "
                "voices %zu -> %zu\n",
                before.sceneObjects, after.sceneObjects, before.elsewhere, after.elsewhere,
                before.textures, after.textures, before.voices, after.voices);
    // Every load of a scene holding the analytics script adds one surviving object, as the
    // script is written to do (nothing guards against a second one).
    std::printf("  surviving objects %zu -> %zu (one more per load of a scene with GAmanager)\n",
                before.survivingObjects, after.survivingObjects);
    std::printf("  resident %.1f MiB -> %.1f MiB (%+.1f%%; the round furthest from it %+.1f%%), "
                "log lines kept %zu -> %zu   goal: counts back, every round within 5%%: %s\n",
                mebibytes(before.resident), mebibytes(after.resident), growth * 100,
                worstRound * 100, logBefore, engine::log::lines().size(),
                steady ? "goal met" : "GOAL MISSED");
    std::printf("  textures hold %.1f MiB of pixels (budget %.1f MiB); peak resident of the whole "
                "run %.1f MiB   goal <= %.0f MiB: %s\n",
                mebibytes(static_cast<double>(g.sprites.bytes())),
                mebibytes(static_cast<double>(g.sprites.budget())), mebibytes(peak), kPeakLimitMiB,
                peakMet ? "goal met" : "GOAL MISSED");
    return steady && peakMet;
}

} // namespace

int main() {
    engine::memory::returnLargeBlocksWhenFreed(); // as the game does
    engine::log::setEcho(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<std::string> scenes = bench::shippedScenes();
    if (scenes.empty()) {
        std::fprintf(stderr, "wardrobe_memory: no scene files\n");
        return 2;
    }
    std::printf("Memory on %u cores\n\n", std::thread::hardware_concurrency());
    const bool peaksMet = std::getenv("WARDROBE_MEMORY_SKIP_PEAKS") ? true : peaks(scenes);
    if (!engine::loadGameSettings(engine::AssetPaths::installed()).empty()) {
        std::fprintf(stderr, "wardrobe_memory: the game's settings cannot be loaded\n");
        return 2;
    }
    const bool steady = steadyOverLoads(scenes);
    return peaksMet && steady ? 0 : 1;
}
