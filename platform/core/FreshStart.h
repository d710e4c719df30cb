// Starting afresh as a new process would, for the tools and tests that run many games in one
// process (the test fixtures, the scenario runner's `launch`, the soak runner): every
// class-level field and the classes' other process-wide state (records, counters, sound
// requests, service singletons) back to its start, and the log and the event journal empty.
#pragma once

namespace engine {

class ScriptRegistry;

// Puts the process-wide state of every class of the registry, and the log, back as a new
// process has them. Call it when no engine of the old game is alive any more: what an old
// game does on its way out would land in the new one.
void startAfresh(const ScriptRegistry& registry);

} // namespace engine
