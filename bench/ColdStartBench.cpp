// Cold start: from process start to the first presented frame of the launch scene. Each
// iteration starts `wardrobe play --frames 1 --size 720x1280` as a new process, on SDL's dummy
// video driver (the software renderer drawing into a window nobody sees) and its dummy audio
// driver, and times it from just before the spawn to the line the game prints once its first
// frame is presented ("wardrobe: first frame presented"); the counter "exit_ms" is the time to
// the process's exit. WARDROBE_EXE is the game executable of this build.
#include "bench/BenchScene.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

namespace {

const char* const kPresentedLine = "wardrobe: first frame presented\n";

// The environment of this process with SDL's drivers set to the dummy ones.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) {
            env.push_back(entry);
        }
    }
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

void BM_ColdStart(benchmark::State& state) {
    std::vector<std::string> args{WARDROBE_EXE, "play", "--frames", "1", "--size", "720x1280"};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> env = childEnvironment();
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    double toExit = 0;
    for (auto _ : state) {
        // The child's output comes through a pipe; its errors go nowhere.
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("cannot make a pipe");
            break;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int failed =
            posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (failed != 0) {
            close(out[0]);
            state.SkipWithError("cannot start the game executable");
            break;
        }
        std::optional<std::chrono::steady_clock::time_point> presented;
        std::string output;
        char buffer[4096];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
            output.append(buffer, static_cast<std::size_t>(n));
            if (!presented && output.find(kPresentedLine) != std::string::npos) {
                presented = std::chrono::steady_clock::now();
            }
        }
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        const auto end = std::chrono::steady_clock::now();
        if (!presented || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not present a frame and exit cleanly");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*presented - start).count());
        toExit += std::chrono::duration<double>(end - start).count();
    }
    state.counters["exit_ms"] =
        benchmark::Counter(toExit * 1e3, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_ColdStart)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

} // namespace bench
