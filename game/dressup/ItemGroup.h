// The item group rule: how a tap on item k of a numbered group G0..Gn puts the item on or takes
// it off, with the "click" and the star burst in their order. G0 is the bare item. A group's
// state is nothing but the own active flags of its members.
//
// Index:
//   Items, ItemOperation - a group's members; the steps of one item operation
//   showItem, hideItem  - the object changes alone
//   putOn, takeOff      - the rule, written once
//   toggle*             - the rule and its five variants, as the item operations call them
//
// A member, hand or burst that scene data left unset ends the operation at the step that
// needs it, the steps before it staying done, with one error line per field and scene
// (UnsetFields.h); with item k itself unset an operation does nothing.
#pragma once

#include "game/UnsetFields.h"

#include <optional>
#include <span>

namespace engine {
class ParticleEffect;
class SceneObject;
class Script;
} // namespace engine

namespace game {

// The members of one group, item 0 (the bare item) first.
using Items = std::span<engine::SceneObject* const>;

// One item operation of a script, step by step: its object changes, its "click" and its star
// burst. After a step whose field is unset every later step does nothing.
class ItemOperation {
  public:
    // `burst` is the script's star burst field, `reports` the script's reported fields.
    ItemOperation(engine::Script& script, engine::ParticleEffect* const& burst,
                  UnsetFieldReports& reports)
        : script_(script), burst_(burst), reports_(reports) {}

    // The own active flag of item k; empty when the item is unset (which ends the operation)
    // or k is not a member.
    std::optional<bool> isWorn(Items group, int k) const;

    // Sets the own active flag of the object a field of the script holds.
    void setActive(engine::SceneObject* const& field, bool active) const;

    // Plays "click" through the current scene's sound registry.
    void click() const;

    // Plays the star burst, with its child effects.
    void burst() const;

  private:
    // False (and the operation ended) when the field at `field` is unset or an earlier one was.
    bool has(const void* field, bool set) const;

    engine::Script& script_;
    engine::ParticleEffect* const& burst_;
    UnsetFieldReports& reports_;
    // The rule's functions take the operation by const reference, so that a script can hand
    // them a temporary; the operation lives for one call.
    mutable bool ended_ = false;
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
void showItem(Items group, int k, const ItemOperation& op, BareItem bare);

// Item k inactive, then the bare item active when showBare.
void hideItem(Items group, int k, const ItemOperation& op, bool showBare);

// Plays the cue's sound and burst in its order.
void play(const ItemOperation& op, Cue cue);

// The rule's put-on: shows item k alone, then "click" and the burst.
void putOn(Items group, int k, const ItemOperation& op, BareItem bare = BareItem::HiddenFirst,
           Cue cue = Cue::ClickThenBurst);

// The rule's take-off: hides item k and shows the bare item, then the burst and "click".
// Other members stay as they are.
void takeOff(Items group, int k, const ItemOperation& op, bool showBare = true,
             Cue cue = Cue::BurstThenClick);

// The item group toggle: take-off when item k is active, put-on when it is not.
void toggleItem(Items group, int k, const ItemOperation& op);

// Dresses: the rule with the bare dress hidden last in the put-on.
void toggleDress(Items dresses, int k, const ItemOperation& op);

// Socks: no bare sock in use; a take-off leaves no sock and plays "click" alone.
void toggleSock(Items socks, int k, const ItemOperation& op);

// The rule with a hand: a put-on hides the hand before the click, a take-off shows it between
// the burst and the click.
void toggleItemWithHand(Items group, int k, engine::SceneObject* const& hand,
                        const ItemOperation& op);

// Flowers: a put-on leaves flower0 as it is; a take-off shows flower0 and plays "click" alone.
void toggleFlower(Items flowers, int k, const ItemOperation& op);

// Flowers with two hands: a put-on puts hand2 in the place of hand1, a take-off hand1 in the
// place of hand2, both with click and burst. Flower 1 changes the hands before its burst (and,
// putting on, before its click); flowers 2 and 3 after their burst.
void toggleFlowerWithHands(Items flowers, int k, engine::SceneObject* const& hand1,
                           engine::SceneObject* const& hand2, const ItemOperation& op);

} // namespace game
