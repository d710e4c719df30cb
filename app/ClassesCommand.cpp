/*
 * Prints the registry's listing of script classes on stdout and always reports success.
 */
#include "app/Commands.h"
#include "platform/core/ScriptRegistry.h"

#include <cstdio>

namespace app {

int classes(const engine::ScriptRegistry& registry, const CommandLine&) {
    std::fputs(registry.listing().c_str(), stdout);
    return kExitSuccess;
}

} // namespace app
