#include "tests/support/game/TestGame.h"

#include "game/GameScripts.h"
#include "game/audio/audiomanager.h"

namespace testing_support {

const engine::ScriptRegistry& gameRegistry() {
    return game::gameScripts();
}

TestGame::TestGame(engine::AssetPaths assets) : TestEngine(gameRegistry(), std::move(assets)) {
    game::audiomanager::recordPlayRequests(true);
}

std::vector<std::string> TestGame::soundsPlayed() const {
    return game::audiomanager::playRequests();
}

std::string registryObject(const std::vector<std::string>& names) {
    std::string entries;
    for (const auto& n : names) {
        if (!entries.empty()) {
            entries += ",";
        }
        entries += R"({"name": ")" + n + R"(", "clip": ")" + n +
                   R"(", "volume": 1, "pitch": 1, "loop": )" + (n == "music" ? "true" : "false") +
                   R"(, "mute": false})";
    }
    return R"({"name": "Audio", "scripts": [{"class": "audiomanager", "fields": {"sounds": [)" +
           entries + "]}}]}";
}

} // namespace testing_support
