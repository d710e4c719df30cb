// The main script that the three dress-up scenes share (OperationLevel2, OperationLevel22 and
// OperationLevel11): the item groups all three have, the star burst, the done button and the
// entry transition; the item operations of those groups; the scene start and the dress-up
// completion gate. Each class hands this base its own class-level ShowButtondone counter, so
// the three gates count apart, and adds its own variants (hands, flowers) in its declared place.
#pragma once

#include "game/UnsetFields.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"
#include "platform/fx/ParticleEffect.h"

#include <array>

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class ItemOperation;

class DressupSceneScript : public engine::Script {
  public:
    engine::ParticleEffect* Starplay = nullptr;
    std::array<engine::SceneObject*, 13> Dress{};
    std::array<engine::SceneObject*, 4> stock{}; // stock0 is never read or set
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};
    engine::SceneObject* buttondone = nullptr;
    engine::SceneObject* transcationentree = nullptr;

    // Entry transition shown, burst stopped, music started, counter reset.
    void start() override;

    // Shows the done button once enough confirm presses have come (CompletionGate.h).
    void update() override;

    // Earrings1click..Earrings6click and the like: item k of the group.
    void Earringsclick(int k);
    void jewelryclick(int k);
    void Showstock(int k);
    virtual void bugclick(int k); // the item group toggle; OperationLevel22 adds its hand
    void Sunglassesclick(int k);
    void hairclick(int k);
    void Dressclick(int k);

  protected:
    // `showButtondone` is the class-level counter of the derived class.
    explicit DressupSceneScript(int& showButtondone) : showButtondone_(showButtondone) {}

    // A new item operation: its steps, click and star burst.
    ItemOperation operation();

    // Registration for class T, in declared order; a class adds its own members between the
    // parts: Starplay and Dress0..Dress12 ...
    template <class T> static void describeStarplayAndDresses(engine::ClassBuilder<T>& c) {
        using S = DressupSceneScript;
        c.field("Starplay", &S::Starplay).fields("Dress", &S::Dress);
    }

    // ... the accessory groups (stock0..stock3, hair, Sunglasses, Earrings, jewelry, bug) ...
    template <class T> static void describeAccessoryGroups(engine::ClassBuilder<T>& c) {
        using S = DressupSceneScript;
        c.fields("stock", &S::stock)
            .fields("hair", &S::hair)
            .fields("Sunglasses", &S::Sunglasses)
            .fields("Earrings", &S::Earrings)
            .fields("jewelry", &S::jewelry)
            .fields("bug", &S::bug);
    }

    // ... buttondone, the class's ShowButtondone, transcationentree ...
    template <class T>
    static void describeGateAndEntry(engine::ClassBuilder<T>& c, int* showButtondone) {
        using S = DressupSceneScript;
        c.field("buttondone", &S::buttondone)
            .staticField("ShowButtondone", showButtondone)
            .field("transcationentree", &S::transcationentree);
    }

    // ... the operations Earrings1click..Earrings6click through bug1click..bug6click ...
    template <class T> static void describeAccessoryOperations(engine::ClassBuilder<T>& c) {
        using S = DressupSceneScript;
        c.ops("Earrings", "click", 1, 6, &S::Earringsclick)
            .ops("jewelry", "click", 1, 6, &S::jewelryclick)
            .ops("Showstock", "", 1, 3, &S::Showstock)
            .ops("bug", "click", 1, 6, &S::bugclick);
    }

    // ... Sunglasses1click..Sunglasses4click through Dress1click..Dress12click, and the sounds
    // that the scene start and the item operations play.
    template <class T> static void describeOutfitOperations(engine::ClassBuilder<T>& c) {
        using S = DressupSceneScript;
        c.ops("Sunglasses", "click", 1, 4, &S::Sunglassesclick)
            .ops("hair", "click", 1, 6, &S::hairclick)
            .ops("Dress", "click", 1, 12, &S::Dressclick)
            .plays({"music", "click"});
    }

  private:
    int& showButtondone_;
    UnsetFieldReports unsetReports_;
};

} // namespace game
