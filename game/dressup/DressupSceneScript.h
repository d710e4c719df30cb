// The main script that the three dress-up scenes share (OperationLevel2, OperationLevel22 and
// OperationLevel11): the level scene script (LevelSceneScript) with the item groups all three
// have, their item operations and the dress-up scene start. Each class hands this base its own
// class-level ShowButtondone counter, so the three gates count apart, and adds its own
// variants (hands, flowers) in their declared places (OwnMembers).
#pragma once

#include "game/dressup/LevelSceneScript.h"

#include <array>

namespace game {

class DressupSceneScript : public LevelSceneScript {
  public:
    std::array<engine::SceneObject*, 13> Dress{};
    std::array<engine::SceneObject*, 4> stock{}; // stock0 is never read or set
    std::array<engine::SceneObject*, 7> hair{};
    std::array<engine::SceneObject*, 5> Sunglasses{};
    std::array<engine::SceneObject*, 7> Earrings{};
    std::array<engine::SceneObject*, 7> jewelry{};
    std::array<engine::SceneObject*, 7> bug{};

    // Entry transition shown, burst stopped, music started, counter reset.
    void start() override;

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
    explicit DressupSceneScript(int& showButtondone);

    // The members a dress-up class T adds to the shared ones, each registered in its declared
    // place; a class without one leaves it out.
    template <class T> struct OwnMembers {
        void (*hands)(engine::ClassBuilder<T>&) = nullptr;        // after Dress0..Dress12
        std::array<engine::SceneObject*, 4> T::*flower = nullptr; // flower0..3, after bug0..bug6
        void (T::*Showflower)(int) = nullptr; // Showflower1..3, after bug1click..bug6click
    };

    // Registration for class T, in declared order: Starplay, Dress0..Dress12, the accessory
    // groups (stock0..stock3, hair, Sunglasses, Earrings, jewelry, bug), buttondone, the class's
    // ShowButtondone, transcationentree; the operations Earrings1click..Earrings6click through
    // bug1click..bug6click, then Sunglasses1click..Sunglasses4click through
    // Dress1click..Dress12click; and the sounds that the scene start and the item operations
    // play.
    template <class T>
    static void describeDressupScene(engine::ClassBuilder<T>& c, int* showButtondone,
                                     const OwnMembers<T>& own = {}) {
        using S = DressupSceneScript;
        describeStarplay(c);
        c.fields("Dress", &S::Dress);
        if (own.hands) {
            own.hands(c);
        }
        c.fields("stock", &S::stock)
            .fields("hair", &S::hair)
            .fields("Sunglasses", &S::Sunglasses)
            .fields("Earrings", &S::Earrings)
            .fields("jewelry", &S::jewelry)
            .fields("bug", &S::bug);
        if (own.flower) {
            c.fields("flower", own.flower);
        }
        describeGateAndEntry(c, showButtondone);
        c.ops("Earrings", "click", 1, 6, &S::Earringsclick)
            .ops("jewelry", "click", 1, 6, &S::jewelryclick)
            .ops("Showstock", "", 1, 3, &S::Showstock)
            .ops("bug", "click", 1, 6, &S::bugclick);
        if (own.Showflower) {
            c.ops("Showflower", "", 1, 3, own.Showflower);
        }
        c.ops("Sunglasses", "click", 1, 4, &S::Sunglassesclick)
            .ops("hair", "click", 1, 6, &S::hairclick)
            .ops("Dress", "click", 1, 12, &S::Dressclick)
            .plays({"music", "click"});
    }
};

} // namespace game
