/*
 * Resets class state first, so that anything this logs is cleared too.
 */
#include "platform/core/FreshStart.h"

#include "platform/core/EventJournal.h"
#include "platform/core/Log.h"
#include "platform/core/ScriptRegistry.h"

namespace engine {

void startAfresh(const ScriptRegistry& registry) {
    registry.resetProcessState();
    log::clear();
    // Recording also stops, until record(true).
    journal::clear();
}

} // namespace engine
