/*
 * Reports level completion to game analytics from an object kept across scene loads.
 */
#include "game/services/GAmanager.h"

#include "platform/core/Engine.h"
#include "platform/core/EventJournal.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace game {

GAmanager* GAmanager::instance = nullptr;

void GAmanager::describe(engine::ClassBuilder<GAmanager>& c) {
    // The lambda clears the static, which would otherwise outlive the scripts.
    c.opaqueStatic("instance", "GAmanager", [] { instance = nullptr; })
        .op("level1complet", &GAmanager::level1complet)
        .onProcessReset(engine::services::resetGameAnalytics)
        .survivesLoads();
}

// Nothing reads instance, but it must not point at a script that has gone.
GAmanager::~GAmanager() {
    // If A and then B were created, instance is B, and destroying A must leave it alone.
    if (instance == this) {
        instance = nullptr;
    }
}

void GAmanager::awake() {
    instance = this;
    engine().keepAlive(object());
}

void GAmanager::start() {
    engine::services::gameAnalytics().initialize();
}

void GAmanager::level1complet() {
    // The event text is fixed, so the levels that call this cannot be told apart by it.
    engine::services::gameAnalytics().addProgressionEvent(
        engine::services::ProgressionStatus::Complete, "level 1 complet");
    engine::journal::note("analytics:level1complet");
    engine::log::info("level 1 complet");
}

} // namespace game
