#include "game/dressup/ItemGroup.h"

#include "game/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Script.h"
#include "platform/fx/ParticleEffect.h"

#include <cstddef>
#include <optional>

namespace game {

bool ItemOperation::has(const void* field, bool set) const {
    if (!ended_ && !set) {
        ended_ = true;
        reports_.report(script_, field);
    }
    return !ended_;
}

std::optional<bool> ItemOperation::isWorn(Items group, int k) const {
    if (ended_ || k < 0 || static_cast<std::size_t>(k) >= group.size()) {
        return std::nullopt;
    }
    if (!has(&group[k], group[k] != nullptr)) {
        return std::nullopt;
    }
    return group[k]->activeSelf();
}

void ItemOperation::setActive(engine::SceneObject* const& field, bool active) const {
    if (has(&field, field != nullptr)) {
        field->setActive(active);
    }
}

void ItemOperation::click() const {
    if (!ended_) {
        playSound(script_.engine(), "click");
    }
}

void ItemOperation::burst() const {
    if (has(&burst_, burst_ != nullptr)) {
        burst_->play();
    }
}

void showItem(Items group, int k, const ItemOperation& op, BareItem bare) {
    op.setActive(group[k], true);
    if (bare == BareItem::HiddenFirst) {
        op.setActive(group[0], false);
    }
    for (std::size_t other = 1; other < group.size(); ++other) {
        if (other != static_cast<std::size_t>(k)) {
            op.setActive(group[other], false);
        }
    }
    if (bare == BareItem::HiddenLast) {
        op.setActive(group[0], false);
    }
}

void hideItem(Items group, int k, const ItemOperation& op, bool showBare) {
    op.setActive(group[k], false);
    if (showBare) {
        op.setActive(group[0], true);
    }
}

void play(const ItemOperation& op, Cue cue) {
    switch (cue) {
    case Cue::ClickThenBurst:
        op.click();
        op.burst();
        break;
    case Cue::BurstThenClick:
        op.burst();
        op.click();
        break;
    case Cue::ClickOnly:
        op.click();
        break;
    }
}

void putOn(Items group, int k, const ItemOperation& op, BareItem bare, Cue cue) {
    showItem(group, k, op, bare);
    play(op, cue);
}

void takeOff(Items group, int k, const ItemOperation& op, bool showBare, Cue cue) {
    hideItem(group, k, op, showBare);
    play(op, cue);
}

namespace {

// How one variant of the rule differs from it: what its take-off does with the bare item and
// plays, and where its put-on hides the bare item.
struct Variant {
    bool takeOffShowsBare = true;
    Cue takeOffCue = Cue::BurstThenClick;
    BareItem putOnBare = BareItem::HiddenFirst;
};

// Take-off when item k is active, put-on when it is not.
void toggle(Items group, int k, const ItemOperation& op, const Variant& variant = {}) {
    const auto worn = op.isWorn(group, k);
    if (!worn) {
        return;
    }
    if (*worn) {
        takeOff(group, k, op, variant.takeOffShowsBare, variant.takeOffCue);
    } else {
        putOn(group, k, op, variant.putOnBare);
    }
}

} // namespace

// Only the put-on makes the group exclusive; the take-off changes item k and the bare item.
void toggleItem(Items group, int k, const ItemOperation& op) {
    toggle(group, k, op);
}

void toggleDress(Items dresses, int k, const ItemOperation& op) {
    toggle(dresses, k, op, {.putOnBare = BareItem::HiddenLast});
}

// stock0 is declared but never shown or hidden: taking a sock off leaves the leg bare.
void toggleSock(Items socks, int k, const ItemOperation& op) {
    toggle(socks, k, op,
           {.takeOffShowsBare = false,
            .takeOffCue = Cue::ClickOnly,
            .putOnBare = BareItem::Untouched});
}

// flower0 is shown by a take-off and never hidden.
void toggleFlower(Items flowers, int k, const ItemOperation& op) {
    toggle(flowers, k, op, {.takeOffCue = Cue::ClickOnly, .putOnBare = BareItem::Untouched});
}

void toggleItemWithHand(Items group, int k, engine::SceneObject* const& hand,
                        const ItemOperation& op) {
    const auto worn = op.isWorn(group, k);
    if (!worn) {
        return;
    }
    if (*worn) {
        hideItem(group, k, op, true);
        op.burst();
        op.setActive(hand, true);
        op.click();
    } else {
        showItem(group, k, op, BareItem::HiddenFirst);
        op.setActive(hand, false);
        play(op, Cue::ClickThenBurst);
    }
}

void toggleFlowerWithHands(Items flowers, int k, engine::SceneObject* const& hand1,
                           engine::SceneObject* const& hand2, const ItemOperation& op) {
    const auto worn = op.isWorn(flowers, k);
    if (!worn) {
        return;
    }
    // Taking off gives the flower's hand back to hand1; putting on hands it to hand2.
    auto swapHands = [&](bool flowerInHand) {
        op.setActive(hand1, !flowerInHand);
        op.setActive(hand2, flowerInHand);
    };
    const bool first = k == 1;
    if (*worn) {
        hideItem(flowers, k, op, true);
        op.click();
        if (first) {
            swapHands(false);
            op.burst();
        } else {
            op.burst();
            swapHands(false);
        }
    } else {
        showItem(flowers, k, op, BareItem::Untouched);
        if (first) {
            swapHands(true);
            play(op, Cue::ClickThenBurst);
        } else {
            play(op, Cue::ClickThenBurst);
            swapHands(true);
        }
    }
}

} // namespace game
