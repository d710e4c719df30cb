// Runs scenario steps against the game headless: no window, no audio device, a fixed frame
// time, the pointer driven as a virtual finger through the real input path. Each launch
// starts afresh as a new process would.
#pragma once

#include "app/scenario/ScenarioStep.h"
#include "platform/core/Assets.h"
#include "platform/core/ScriptRegistry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class HeadlessRunner;
} // namespace engine

namespace app {

// Writes the current frame of an engine as PNG; "" when written, otherwise what went wrong.
using ScreenshotWriter =
    std::function<std::string(engine::Engine& engine, const std::filesystem::path& file)>;

// Answers what the game asked of the back end during a step that ran frames (the camera's
// photo of the stage), as the window does after a frame.
using FrameAnswer = std::function<void(engine::Engine& engine)>;

class ScenarioRunner {
  public:
    // Without a screenshot writer the screenshot step fails, saying it needs the SDL back end.
    ScenarioRunner(const engine::ScriptRegistry& registry, engine::AssetPaths assets,
                   ScreenshotWriter screenshot = nullptr, FrameAnswer answer = nullptr);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Checks the names a step uses against the registry before anything runs: none when the
    // step can run, otherwise why it cannot (unknown class, field or operation, a value that
    // can never match the field's type, a scene name that is not one).
    std::optional<std::string> check(const Step& step) const;

    // Runs one step: none when it passed, otherwise "expected ..., found ...".
    std::optional<std::string> run(const Step& step);

    // The engine of the last launch, or null before the first.
    engine::Engine* engine() const { return engine_.get(); }

    // The sounds asked of the sound registry during the last step that ran frames.
    const std::vector<std::string>& lastSounds() const { return lastSounds_; }

  private:
    std::optional<std::string> launch(const Step& step);
    std::optional<std::string> press(const Step& step);
    std::optional<std::string> call(const Step& step);
    std::optional<std::string> readField(const MemberName& member, engine::FieldValue& value) const;
    std::optional<std::string> expectActive(const Step& step);
    std::optional<std::string> expectValue(const Step& step);
    std::optional<std::string> expectSounds(const Step& step) const;
    std::optional<std::string> expectLog(const Step& step) const;
    std::optional<std::string> screenshot(const Step& step);
    std::optional<std::string> expectSound(const Step& step) const;
    std::optional<std::string> expectShown(const Step& step);
    std::optional<std::string> expectCount(const Step& step) const;
    std::optional<std::string> expectOpened(const Step& step) const;
    std::optional<std::string> expectAdvert(const Step& step) const;
    std::optional<std::string> expectEvents(const Step& step) const;

    const engine::ScriptRegistry& registry_;
    engine::AssetPaths assets_;
    ScreenshotWriter screenshot_;
    FrameAnswer answer_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> headless_;
    std::vector<std::string> lastSounds_;
};

} // namespace app
