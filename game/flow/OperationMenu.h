// The level map's script. It holds the progress flags that the navigation operations write
// and the map reads: class-level state that lives for the whole process and is never stored
// on the device. Every frame it turns the flags into the map: lock objects hidden, the star
// of the pair to play next shown, the light on the next level's button, and "unlock".
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

#include <array>

namespace engine {
class SceneObject;
}

namespace game {

class OperationMenu : public engine::Script {
  public:
    static inline bool level1isok = false;
    static inline bool level2isok = false;
    static inline bool level3isok = false;
    static inline bool level4isok = false;
    static inline bool level5isok = false;
    static inline bool level6isok = false;
    static inline bool level7isok = false; // shows level 8 open; nothing raises it yet
    static inline bool replay = false;
    static inline int trmenu = 0;

    // The flag of level n (1 to 7), for code that walks the levels.
    static bool& levelFlag(int n);

    // Map objects, filled from scene data. Levels 1-2, 3-4, 5-6 and 7-8 form pairs 1 to 4.
    engine::SceneObject* transcationEntree = nullptr;
    engine::SceneObject* lockLevel1and2 = nullptr;
    engine::SceneObject* lockLevel3and4 = nullptr;
    engine::SceneObject* lockLevel5and6 = nullptr;
    engine::SceneObject* lockLevel7and8 = nullptr;
    std::array<engine::SceneObject*, 8> lockBTlevel{}; // lockBTlevel1..lockBTlevel8
    std::array<engine::SceneObject*, 8> lightbt{};     // lightbt1..lightbt8
    std::array<engine::SceneObject*, 4> Starplay{};    // Starplay1..Starplay4

    // Scene start: shows the entry transition, then plays "music".
    void start() override;

    // Every frame: the counter block, the level blocks for levels 1 to 7, the replay block.
    void update() override;

    static constexpr const char* kClassName = "OperationMenu";
    static void describe(engine::ClassBuilder<OperationMenu>& c);

  private:
    // The blocks of the per-frame rules, each with its own "unlock" request.
    enum Block { CounterBlock, FirstLevelBlock, ReplayBlock = FirstLevelBlock + 7, BlockCount };

    void counterBlock();
    void levelBlock(int n);
    void replayBlock();

    // Plays "unlock" the first time a block runs in this visit; the registry restarts a sound
    // on every request, so asking each frame would be heard as a buzz.
    void unlockOnce(Block block);

    engine::SceneObject* pairLock(int pair) const;
    engine::SceneObject* buttonLock(int level) const { return lockBTlevel[level - 1]; }
    engine::SceneObject* light(int level) const { return lightbt[level - 1]; }
    engine::SceneObject* star(int pair) const { return Starplay[pair - 1]; }

    // One menu visit is the life of this instance: a scene load makes a new one.
    std::array<bool, BlockCount> askedForUnlock_{};
};

} // namespace game
