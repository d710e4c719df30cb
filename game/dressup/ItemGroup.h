// The item group rule: how a tap on item k of a numbered group G0..Gn puts the item on or takes
// it off, with the "click" and the star burst in their order. G0 is the bare item. A group's
// state is nothing but the own active flags of its members.
//
// Index:
//   Items, ItemEffects  - a group's members; the click and the burst of an item operation
//   showItem, hideItem  - the object changes alone
//   putOn, takeOff      - the rule, written once
//   toggle*             - the rule and its five variants, as the item operations call them
//
// Members that scene data left unset are skipped; with item k itself unset an operation does
// nothing, since every later step depends on reading its flag.
#pragma once

#include "game/dressup/ActiveFlag.h"

#include <span>

namespace engine {
class Engine;
class ParticleEffect;
class SceneObject;
} // namespace engine

namespace game {

// The members of one group, item 0 (the bare item) first.
using Items = std::span<engine::SceneObject* const>;

// What an item operation plays beside its object changes.
class ItemEffects {
  public:
    // burst may be null (scene data left the star burst unset): then bursts are skipped.
    ItemEffects(engine::Engine& engine, engine::ParticleEffect* burst)
        : engine_(engine), burst_(burst) {}

    // Plays "click" through the current scene's sound registry.
    void click() const;

    // Plays the star burst, with its child effects.
    void burst() const;

  private:
    engine::Engine& engine_;
    engine::ParticleEffect* burst_;
};

// The order in which an operation plays its sound and its burst.
enum class Cue { ClickThenBurst, BurstThenClick, ClickOnly };

// What a put-on does with the bare item G0.
enum class BareItem {
    HiddenFirst, // hidden right after item k, before the others
    HiddenLast,  // hidden after the others (the dresses)
    Untouched,   // left as it is (socks, flowers)
};

// Item k active, then the bare item and the others (every member but k and 0, ascending)
// inactive, the bare item where `bare` puts it.
void showItem(Items group, int k, BareItem bare);

// Item k inactive, then the bare item active when showBare.
void hideItem(Items group, int k, bool showBare);

// Plays the cue's sound and burst in its order.
void play(const ItemEffects& effects, Cue cue);

// The rule's put-on: shows item k alone, then "click" and the burst.
void putOn(Items group, int k, const ItemEffects& effects, BareItem bare = BareItem::HiddenFirst,
           Cue cue = Cue::ClickThenBurst);

// The rule's take-off: hides item k and shows the bare item, then the burst and "click".
// Other members stay as they are.
void takeOff(Items group, int k, const ItemEffects& effects, bool showBare = true,
             Cue cue = Cue::BurstThenClick);

// The item group toggle: take-off when item k is active, put-on when it is not.
void toggleItem(Items group, int k, const ItemEffects& effects);

// Dresses: the rule with the bare dress hidden last in the put-on.
void toggleDress(Items dresses, int k, const ItemEffects& effects);

// Socks: no bare sock in use; a take-off leaves no sock and plays "click" alone.
void toggleSock(Items socks, int k, const ItemEffects& effects);

// The rule with a hand: a put-on hides the hand before the click, a take-off shows it between
// the burst and the click.
void toggleItemWithHand(Items group, int k, engine::SceneObject* hand, const ItemEffects& effects);

// Flowers: a put-on leaves flower0 as it is; a take-off shows flower0 and plays "click" alone.
void toggleFlower(Items flowers, int k, const ItemEffects& effects);

// Flowers with two hands: a put-on puts hand2 in the place of hand1, a take-off hand1 in the
// place of hand2, both with click and burst. Flower 1 changes the hands before its burst (and,
// putting on, before its click); flowers 2 and 3 after their burst.
void toggleFlowerWithHands(Items flowers, int k, engine::SceneObject* hand1,
                           engine::SceneObject* hand2, const ItemEffects& effects);

} // namespace game
