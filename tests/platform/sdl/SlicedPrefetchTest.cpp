// The browser's drawing ahead (FrameSlicesPolicy, SlicedPrefetch): a step of drawing a frame
// (with a slice of 0 ms), the next scene's sprites drawn while the shown one runs on, and a scene
// change that waits for its sprites, the old scene shown meanwhile, the new one's first frame
// finding them all. Scenes in tests/platform/sdl/assets/scenes: AheadNext shows test/square at
// 400 x 400 and test/dot at 200 x 200 (and hides test/wide).
#include "platform/sdl/SlicedPrefetch.h"

#include "platform/core/ScriptClass.h"
#include "platform/sdl/RasterPolicy.h"
#include "platform/sdl/SliceTasks.h"
#include "platform/sdl/SpriteScheduler.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

namespace {

// Loads AheadNext.
class LeadsOn : public engine::Script {
  public:
    static void describe(engine::ClassBuilder<LeadsOn>& c) { c.loads({"AheadNext"}); }
};

const engine::ScriptRegistry& leadingRegistry() {
    static const engine::ScriptRegistry r = [] {
        engine::ScriptRegistry registry;
        registry.add<LeadsOn>("LeadsOn");
        return registry;
    }();
    return r;
}

// Stands in for the page's task queue: a posted task waits until the test runs it.
struct PageQueue {
    std::function<void()> waiting;

    // Runs the task that waits; false when none does.
    bool runOne() {
        if (!waiting) {
            return false;
        }
        const std::function<void()> task = std::move(waiting);
        waiting = nullptr;
        task();
        return true;
    }
};

class QueuedSliceTasks final : public engine::SliceTasks {
  public:
    explicit QueuedSliceTasks(PageQueue& page) : page_(page) {}
    ~QueuedSliceTasks() override { page_.waiting = nullptr; }
    QueuedSliceTasks(const QueuedSliceTasks&) = delete;
    QueuedSliceTasks& operator=(const QueuedSliceTasks&) = delete;
    void post(std::function<void()> task) override { page_.waiting = std::move(task); }
    bool pending() const override { return static_cast<bool>(page_.waiting); }

  private:
    PageQueue& page_;
};

// A game drawn with the browser's policy, a step a frame, its slices drawn at once unless
// tasks are given.
struct SlicedGame : sdl_testing::Offscreen<testing_support::TestEngine> {
    engine::SpriteCache sliced{canvas.renderer(), game.engine().assets()};
    engine::SceneRenderer slices;

    explicit SlicedGame(bool leading,
                        engine::FrameSlicesPolicy::MakeTasks tasks = engine::platformSliceTasks)
        : Offscreen(leadingRegistry(), sdl_testing::sdlTestAssets()),
          slices(canvas.renderer(), sliced,
                 std::make_unique<engine::FrameSlicesPolicy>(0, 0, std::move(tasks))) {
        const std::string logic =
            leading ? R"({"name": "Logic", "scripts": [{"class": "LeadsOn"}]},)" : "";
        game.loadSceneText(
            "Here",
            R"({"objects": [{"name": "Camera", "camera": {"main": true}},)" + logic +
                R"({"name": "Back", "size": [100, 100], "sprite": "test/wide"},)"
                R"({"name": "Card", "active": false, "size": [300, 300], "sprite": "test/dot"}]})");
        game.engine().addSystem(slices);
        game.engine().stageLoadsWith([this](const std::string& scene) {
            return slices.scheduler().staged(game.engine(), scene);
        });
    }
    ~SlicedGame() {
        game.engine().stageLoadsWith(nullptr);
        game.engine().removeSystem(slices);
    }
    SlicedGame(const SlicedGame&) = delete;
    SlicedGame& operator=(const SlicedGame&) = delete;

    // Frames until the scene is shown (at most `most`); how many it took.
    int framesUntil(const std::string& scene, int most) {
        int frames = 0;
        while (frames < most && game.engine().sceneName() != scene) {
            game.frames(1);
            ++frames;
        }
        return frames;
    }

    void expectEveryTextureReady() {
        for (const engine::DrawCall& call : slices.lastFrame()) {
            EXPECT_NE(call.texture, nullptr);
        }
    }
};

TEST(SlicedPrefetch, ASceneChangeWaitsForItsSpritesDrawnAStepAFrameWhileTheOldSceneRunsOn) {
    SlicedGame t(false);
    t.game.frames(1);
    ASSERT_EQ(t.game.engine().sceneName(), "Here");
    const std::uint64_t missesBefore = t.sliced.misses();
    const std::size_t before = t.sliced.size();

    t.game.engine().requestLoad("AheadNext");
    t.game.frames(1); // reads the scene's file
    EXPECT_EQ(t.game.engine().sceneName(), "Here");
    EXPECT_EQ(t.sliced.size(), before);
    // Two files read and two sprites drawn, a step a frame, the old scene shown meanwhile.
    const int frames = t.framesUntil("AheadNext", 100);
    EXPECT_GE(frames, 4);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(t.sliced.size(), before + 2);
    EXPECT_EQ(t.sliced.misses(), missesBefore); // the first frame drew nothing
    t.expectEveryTextureReady();
    EXPECT_TRUE(t.game.errors().empty());
}

TEST(SlicedPrefetch, ASlicesStepsRunInTasksOfTheirOwnAfterTheFrameThatAsksForThem) {
    PageQueue page;
    SlicedGame t(false, [&page] { return std::make_unique<QueuedSliceTasks>(page); });
    t.game.frames(1);
    const std::size_t before = t.sliced.size();
    t.game.engine().requestLoad("AheadNext");
    // Frames alone draw nothing: each asks for its slice, which waits as one task.
    t.game.frames(10);
    EXPECT_EQ(t.game.engine().sceneName(), "Here");
    EXPECT_EQ(t.sliced.size(), before);
    ASSERT_TRUE(page.waiting);
    // The page runs the task between frames: two reads and two sprites, a step a task.
    int tasks = 0;
    while (tasks < 100 && t.game.engine().sceneName() != "AheadNext") {
        tasks += page.runOne() ? 1 : 0;
        t.game.frames(1);
    }
    EXPECT_GE(tasks, 4);
    EXPECT_LT(tasks, 100);
    EXPECT_EQ(t.sliced.size(), before + 2);
    t.expectEveryTextureReady();
    EXPECT_TRUE(t.game.errors().empty());
}

TEST(SlicedPrefetch,
     TheShownScenesHiddenSpritesThenTheNextScenesAreDrawnAheadAndItsLoadGoesAtOnce) {
    SlicedGame t(true);
    // Not in the scene's opening frames; then a step a frame, the hidden card first.
    t.game.frames(engine::SlicedPrefetch::kFramesBeforeStart - 1);
    EXPECT_EQ(t.sliced.drawnAhead(), 0u);
    for (int frame = 0; frame < 100 && t.sliced.drawnAhead() < 1; ++frame) {
        t.game.frames(1);
    }
    EXPECT_TRUE(t.sliced.find("test/dot", 300, 300));
    EXPECT_FALSE(t.sliced.find("test/square", 400, 400));
    for (int frame = 0; frame < 100 && t.sliced.drawnAhead() < 3; ++frame) {
        t.game.frames(1);
    }
    EXPECT_EQ(t.sliced.drawnAhead(), 3u); // AheadNext's two; not its hidden one
    EXPECT_EQ(t.game.engine().sceneName(), "Here");

    // A tap shows the card: its frame draws nothing.
    std::uint64_t misses = t.sliced.misses();
    t.game.engine().find("Card")->setActive(true);
    t.game.frames(1);
    EXPECT_EQ(t.sliced.misses(), misses);

    misses = t.sliced.misses();
    t.game.engine().requestLoad("AheadNext");
    EXPECT_LE(t.framesUntil("AheadNext", 100), 2); // its file read, nothing left to draw
    EXPECT_EQ(t.sliced.misses(), misses);
    t.expectEveryTextureReady();
    EXPECT_TRUE(t.game.errors().empty());
}

TEST(SlicedPrefetch, NoSceneIsDrawnAheadWhileLoadsAreHeld) {
    // The browser fetches the scenes after the title's own files: a scene looked at before they
    // are there would count as drawn, with nothing drawn.
    SlicedGame t(true);
    bool contentHere = false;
    t.game.engine().holdLoadsUntil([&contentHere] { return contentHere; });
    t.game.frames(engine::SlicedPrefetch::kFramesBeforeStart + 30);
    EXPECT_TRUE(t.sliced.find("test/dot", 300, 300)); // the shown scene's own hidden card
    EXPECT_FALSE(t.sliced.find("test/square", 400, 400));
    contentHere = true;
    for (int frame = 0; frame < 100 && !t.sliced.find("test/square", 400, 400); ++frame) {
        t.game.frames(1);
    }
    EXPECT_TRUE(t.sliced.find("test/square", 400, 400));
    t.game.engine().holdLoadsUntil(nullptr);
}

TEST(SlicedPrefetch, TheFirstFrameWaitsForTheLaunchScenesSpritesDrawnAStepACall) {
    SlicedGame t(false);
    ASSERT_TRUE(t.game.engine().loadSceneNow("AheadNext").empty());
    int calls = 1;
    while (calls < 100 && !t.slices.launchStaged(t.game.engine())) {
        ++calls;
    }
    EXPECT_GE(calls, 5); // the file, two reads, two sprites: one step each
    EXPECT_LT(calls, 100);
    EXPECT_EQ(t.sliced.misses(), 0u);
    t.game.frames(1);
    EXPECT_EQ(t.sliced.misses(), 0u); // the first frame drew nothing
    t.expectEveryTextureReady();
    // The desktop's first frame goes at once.
    EXPECT_TRUE(t.renderer.launchStaged(t.game.engine()));
}

TEST(SlicedPrefetch, TheDesktopPolicyLetsALoadGoAtOnceAndAMissingSceneIsStagedAtOnce) {
    sdl_testing::OffscreenGame t;
    engine::SpriteCache sprites(t.canvas.renderer(), t.game.engine().assets());
    engine::SceneRenderer desktop(t.canvas.renderer(), sprites,
                                  std::make_unique<engine::WorkerThreadsPolicy>());
    EXPECT_TRUE(desktop.scheduler().staged(t.game.engine(), "AheadNext"));
    EXPECT_EQ(sprites.size(), 0u);
    engine::SceneRenderer browser(t.canvas.renderer(), sprites,
                                  std::make_unique<engine::FrameSlicesPolicy>(0, 0));
    EXPECT_TRUE(browser.scheduler().staged(t.game.engine(), "NoSuchScene"));
}

} // namespace
