/*
 * Checks that no group of numbered bool flags has more than one true flag, and that a group which
 * once had one never loses it altogether. The constructor sorts the class-level flags into groups
 * and keeps pointers to their live values, which afterFrame reads again each time. recorded
 * carries the memory from frame to frame and only ever turns from false to true.
 */
#include "app/soak/OutfitRecordCheck.h"

#include "app/soak/ClassLevelField.h"
#include "app/soak/SoakReport.h"

#include <cctype>
#include <map>

namespace app {

namespace {

constexpr int kRecordClasses = 6; // ActiveLevel1..ActiveLevel6

// "Dressisactive12" -> "Dressisactive"; "" for a name without a number at its end.
std::string groupName(const std::string& flag) {
    std::size_t end = flag.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(flag[end - 1]))) {
        --end;
    }
    // A name made of digits alone also gives "", since end reaches 0.
    return end == flag.size() ? "" : flag.substr(0, end);
}

} // namespace

OutfitRecordCheck::OutfitRecordCheck(const engine::ScriptRegistry& registry) {
    for (int n = 1; n <= kRecordClasses; ++n) {
        const engine::ScriptClass* c = registry.find("ActiveLevel" + std::to_string(n));
        if (!c) {
            continue;
        }
        std::map<std::string, std::size_t> byName;
        for (const engine::FieldInfo& f : c->statics) {
            const bool* value = classLevelValue<bool>(f);
            const std::string group = groupName(f.name);
            if (!value || group.empty()) {
                continue;
            }
            // groups_.size() is the index a new group will get; emplace ignores it when the name
            // is known. An index stays valid while groups_ grows, a pointer might not.
            auto [it, added] = byName.emplace(group, groups_.size());
            if (added) {
                groups_.push_back({c->name, group, {}, false});
            }
            groups_[it->second].flags.push_back({f.name, value});
        }
    }
    for (Group& g : groups_) {
        for (const Flag& f : g.flags) {
            // Flags already true at construction count, so losing them before the first frame is
            // noticed.
            g.recorded = g.recorded || *f.value;
        }
    }
}

void OutfitRecordCheck::afterFrame(engine::Engine&, SoakReport& report) {
    for (Group& g : groups_) {
        std::string trueFlags;
        int count = 0;
        for (const Flag& f : g.flags) {
            if (*f.value) {
                trueFlags += (count++ == 0 ? "" : ", ") + f.name;
            }
        }
        if (count > 1) {
            report.fail(g.className + ": " + std::to_string(count) + " true flags in group " +
                        g.name + " (" + trueFlags + ")");
        } else if (count == 0 && g.recorded) {
            report.fail(g.className + ": group " + g.name +
                        " was recorded and now has no true flag");
        }
        g.recorded = g.recorded || count > 0;
    }
}

} // namespace app
