/*
 * Runs the installed game for the content tests and looks things up in it by script class and
 * field name. Construction loads the settings before the launch scene; enter then swaps the scene,
 * and the instance lookups search whatever scene is live at the time of the call. Class-level
 * values are reached through the registry without an instance. A failed name lookup records a test
 * failure and returns a fallback value, so the test goes on running.
 */
#include "tests/content/ContentGame.h"

#include "game/GameScripts.h"
#include "platform/core/Engine.h"
#include "platform/services/AdvertOverlay.h"
#include "platform/services/GameSettings.h"
#include "platform/services/Services.h"
#include "platform/ui/BoundButtons.h"
#include "platform/ui/ButtonInput.h"

#include <gtest/gtest.h>

namespace content_tests {

namespace {

// An unknown class and an unknown field end the same way, in null plus a non-fatal failure, so
// callers still have to check the pointer.
const engine::FieldInfo* staticField(const std::string& className, const std::string& name) {
    const engine::ScriptClass* c = testing_support::gameRegistry().find(className);
    const engine::FieldInfo* f = c ? c->findStatic(name) : nullptr;
    EXPECT_NE(f, nullptr) << "no class-level field " << className << "." << name;
    return f;
}

} // namespace

ShippedGame::ShippedGame() : TestGame(engine::AssetPaths::installed()) {
    // The game's own settings, as `wardrobe play` loads them: the advert unit and the keys.
    const auto problems = engine::loadGameSettings(engine::AssetPaths::installed());
    for (const std::string& problem : problems) {
        ADD_FAILURE() << problem;
    }
    loadScene(game::kLaunchScene);
    frames(1);
}

void ShippedGame::enter(const std::string& scene) {
    loadScene(scene);
    frames(kSettleFrames);
}

engine::SceneObject* ShippedGame::field(const std::string& className, const std::string& fieldName,
                                        int nth) {
    engine::Script* script = engine().findLive(className, nth);
    if (!script) {
        ADD_FAILURE() << "no live " << className << " in scene \"" << engine().sceneName() << "\"";
        return nullptr;
    }
    const engine::FieldInfo* info = script->scriptClass().findField(fieldName);
    if (!info || info->type != engine::FieldType::Object) {
        ADD_FAILURE() << className << " has no object field " << fieldName;
        return nullptr;
    }
    // The type check above has to come first: std::get throws if the slot holds a pointer to
    // another type.
    engine::SceneObject* object = *std::get<engine::SceneObject**>(info->slot(script, 0));
    EXPECT_NE(object, nullptr) << className << "." << fieldName << " is unset";
    return object;
}

// A missing instance or field gives false but also fails the test inside field, so a misspelt name
// cannot pass as a hidden object.
bool ShippedGame::shown(const std::string& className, const std::string& fieldName, int nth) {
    engine::SceneObject* object = field(className, fieldName, nth);
    return object && object->activeSelf();
}

void ShippedGame::tapObject(const engine::SceneObject& object) {
    runner().tap(engine::designCentre(engine(), object));
}

void ShippedGame::closeAdvertIfShown() {
    using engine::services::AdvertOverlay;
    if (engine::services::advertOverlay().isShown()) {
        const auto& close = AdvertOverlay::kCloseButton;
        runner().tap({close.x + close.width / 2, close.y + close.height / 2});
    }
}

bool staticFlag(const std::string& className, const std::string& name) {
    const engine::FieldInfo* f = staticField(className, name);
    // The instance is null because the field belongs to the class. The type is not checked first,
    // so a non-boolean field makes std::get throw.
    return f && *std::get<bool*>(f->slot(nullptr, 0));
}

int staticNumber(const std::string& className, const std::string& name) {
    const engine::FieldInfo* f = staticField(className, name);
    // A 0 can be the real value or a failed lookup; only the failure recorded by staticField tells
    // them apart.
    return f ? *std::get<int*>(f->slot(nullptr, 0)) : 0;
}

void setStaticFlag(const std::string& className, const std::string& name, bool value) {
    if (const engine::FieldInfo* f = staticField(className, name)) {
        *std::get<bool*>(f->slot(nullptr, 0)) = value;
    }
}

std::vector<int> tappableLevels(TestGame& game) {
    std::vector<int> open;
    for (int level = 1; level <= 8; ++level) {
        engine::SceneObject* button =
            engine::boundButton(game.engine(), "forsceen", "ToLevel" + std::to_string(level));
        // The button counts only if the hit test at its own centre returns that same button. If a
        // cover over ToLevel3 takes the hit instead, 3 is left out while the other levels are
        // still tried, so the result stays in ascending order but may have gaps.
        if (button && engine::buttonAtDesign(
                          game.engine(), engine::designCentre(game.engine(), *button)) == button) {
            open.push_back(level);
        }
    }
    return open;
}

} // namespace content_tests
