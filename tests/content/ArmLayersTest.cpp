// One body, two arms: in every dress-up level, on its show stage and on the finale runway, each
// side of the character shows exactly one layer tagged as that side's arm ("arm-left",
// "arm-right"), whatever handbag and flowers the item rules lead to. The test walks every
// state of the bag and flower groups (and the hands they move) that putting on, taking off and
// swapping can reach, from the scene's authored start.
#include "platform/core/Engine.h"
#include "tests/content/ContentGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace content_tests {
namespace {

struct ArmLevel {
    std::string scene;
    std::string mainClass;
    int record;   // ActiveLevelN / ActiveOLevelN
    bool flowers; // the main class has the flower operations
    int finaleModel;
};

std::ostream& operator<<(std::ostream& out, const ArmLevel& level) {
    return out << level.scene;
}

const std::vector<ArmLevel> kArmLevels{
    {"Level2", "OperationLevel2", 3, false, 1}, {"Level3", "OperationLevel22", 2, true, 2},
    {"Level4", "OperationLevel11", 1, true, 3}, {"Level6", "OperationLevel22", 4, true, 4},
    {"Level7", "OperationLevel2", 6, false, 5}, {"Level8", "OperationLevel22", 5, true, 6},
};

const char* const kSides[] = {"arm-left", "arm-right"};

// How many layers of a character show each side's arm, as "arm-left 1, arm-right 1".
std::string armsShown(engine::SceneObject& character) {
    std::map<std::string, int> count{{kSides[0], 0}, {kSides[1], 0}};
    character.visit([&](engine::SceneObject& o) {
        if (o.activeInHierarchy()) {
            for (const std::string& tag : o.tags) {
                if (count.count(tag)) {
                    ++count[tag];
                }
            }
        }
    });
    return std::string(kSides[0]) + " " + std::to_string(count[kSides[0]]) + ", " + kSides[1] +
           " " + std::to_string(count[kSides[1]]);
}

const std::string kOneEach = "arm-left 1, arm-right 1";

// The own active flags of a subtree, to put a character back as it was authored.
std::vector<std::pair<engine::SceneObject*, bool>> flagsOf(engine::SceneObject& root) {
    std::vector<std::pair<engine::SceneObject*, bool>> flags;
    root.visit([&](engine::SceneObject& o) { flags.emplace_back(&o, o.activeSelf()); });
    return flags;
}

void restore(const std::vector<std::pair<engine::SceneObject*, bool>>& flags) {
    for (const auto& [object, active] : flags) {
        object->setActive(active);
    }
}

// The layers the bag and flower operations read and write: the groups and the hands.
std::vector<engine::SceneObject*> movingLayers(engine::SceneObject& girl) {
    std::vector<engine::SceneObject*> layers;
    girl.visit([&](engine::SceneObject& o) {
        const std::string& n = o.name();
        if (n.rfind("bag", 0) == 0 || n.rfind("flower", 0) == 0 || !o.tags.empty()) {
            layers.push_back(&o);
        }
    });
    return layers;
}

using State = std::vector<bool>;

State stateOf(const std::vector<engine::SceneObject*>& layers) {
    State s;
    for (auto* o : layers) {
        s.push_back(o->activeSelf());
    }
    return s;
}

void setState(const std::vector<engine::SceneObject*>& layers, const State& s) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i]->setActive(s[i]);
    }
}

std::string describe(const std::vector<engine::SceneObject*>& layers, const State& s) {
    std::string shown;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (s[i]) {
            shown += (shown.empty() ? "" : " ") + layers[i]->name();
        }
    }
    return shown;
}

class ArmLayers : public testing::TestWithParam<ArmLevel> {};

TEST_P(ArmLayers, EachSideShowsOneArmForEveryBagAndFlowerAPlayerCanReach) {
    const ArmLevel& level = GetParam();
    ShippedGame game;
    game.enter(level.scene);
    engine::SceneObject* girl = game.object("Dressing/Girl");
    engine::SceneObject* dressing = game.object("Dressing");
    engine::SceneObject* show = game.object("Show");
    engine::SceneObject* model = game.object("Show/Model");
    ASSERT_TRUE(girl && dressing && show && model);
    const auto modelAuthored = flagsOf(*model);

    std::vector<std::string> operations;
    for (int k = 1; k <= 6; ++k) {
        operations.push_back("bug" + std::to_string(k) + "click");
    }
    for (int k = 1; level.flowers && k <= 3; ++k) {
        operations.push_back("Showflower" + std::to_string(k));
    }

    // Every state the operations reach from the authored one, breadth first.
    const auto layers = movingLayers(*girl);
    std::vector<State> reached{stateOf(layers)};
    std::set<State> seen(reached.begin(), reached.end());
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const std::string& op : operations) {
            setState(layers, reached[next]);
            ASSERT_TRUE(game.engine().callLiveOperation(level.mainClass, op, std::nullopt));
            const State after = stateOf(layers);
            EXPECT_EQ(armsShown(*girl), kOneEach)
                << "dressing, after " << op << " from [" << describe(layers, reached[next])
                << "]: [" << describe(layers, after) << "]";
            if (seen.insert(after).second) {
                reached.push_back(after);
            }
        }
    }
    EXPECT_GE(reached.size(), level.flowers ? 28u : 7u) << "every bag with every flower";

    // The show stage: the snapshot records the state, the replay puts it on the authored model.
    const std::string record = "ActiveLevel" + std::to_string(level.record);
    std::vector<std::map<std::string, bool>> records;
    for (const State& state : reached) {
        dressing->setActive(true);
        show->setActive(false);
        setState(layers, state);
        game.frames(1);
        std::map<std::string, bool> flags;
        for (int k = 0; k <= 6; ++k) {
            flags["bugisactive" + std::to_string(k)] =
                staticFlag(record, "bugisactive" + std::to_string(k));
        }
        for (int k = 0; level.record != 3 && level.record != 6 && k <= 3; ++k) {
            flags["flowerisactive" + std::to_string(k)] =
                staticFlag(record, "flowerisactive" + std::to_string(k));
        }
        records.push_back(flags);

        dressing->setActive(false);
        restore(modelAuthored);
        show->setActive(true);
        game.frames(2);
        EXPECT_EQ(armsShown(*model), kOneEach)
            << "show stage, dressed in [" << describe(layers, state) << "]";
    }

    // The finale runway, with each of those records.
    // (The authored flags are read before the first frame: the first model's replay runs then.)
    game.loadScene("Level9");
    const std::string path = "Runway/Model" + std::to_string(level.finaleModel);
    engine::SceneObject* runwayModel = game.object(path);
    engine::SceneObject* runwayGirl = game.object(path + "/Girl");
    ASSERT_TRUE(runwayModel && runwayGirl);
    const auto runwayAuthored = flagsOf(*runwayGirl);
    game.frames(kSettleFrames);
    for (int m = 1; m <= 6; ++m) {
        game.object("Runway/Model" + std::to_string(m))->setActive(m == level.finaleModel);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (const auto& [flag, value] : records[i]) {
            setStaticFlag(record, flag, value);
        }
        runwayModel->setActive(false);
        restore(runwayAuthored);
        runwayModel->setActive(true);
        game.frames(2);
        EXPECT_EQ(armsShown(*runwayGirl), kOneEach)
            << "finale, dressed in [" << describe(layers, reached[i]) << "]";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArmLayers, testing::ValuesIn(kArmLevels),
                         [](const auto& info) { return info.param.scene; });

} // namespace
} // namespace content_tests
