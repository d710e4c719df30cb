// Soak invariant: the outfit records (the class-level flags of ActiveLevel1..ActiveLevel6,
// read through the registry) hold at most one true flag per group, and a group that has been
// recorded keeps exactly one: a snapshot pass moves the true flag or leaves the group alone.
// A group is the flags that differ only in their number ("Dressisactive0".."Dressisactive12").
#pragma once

#include "app/soak/SoakCheck.h"

#include <string>
#include <vector>

namespace engine {
class ScriptRegistry;
}

namespace app {

class OutfitRecordCheck : public SoakCheck {
  public:
    // Finds the groups of the record classes in the registry; the flags as they stand now
    // (a fresh process: all false) are the starting point.
    explicit OutfitRecordCheck(const engine::ScriptRegistry& registry);

    void afterFrame(engine::Engine& engine, SoakReport& report) override;

    // How many groups are watched (46 for the game's six classes).
    std::size_t groupCount() const { return groups_.size(); }

  private:
    struct Flag {
        std::string name;
        const bool* value;
    };
    struct Group {
        std::string className;
        std::string name; // the flags' common name without the number
        std::vector<Flag> flags;
        bool recorded = false; // one flag has been true
    };

    std::vector<Group> groups_;
};

} // namespace app
