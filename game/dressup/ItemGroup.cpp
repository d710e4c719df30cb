#include "game/dressup/ItemGroup.h"

#include "game/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"

#include <cstddef>
#include <optional>

namespace game {

void ItemEffects::click() const {
    playSound(engine_, "click");
}

void ItemEffects::burst() const {
    if (burst_) {
        burst_->play();
    }
}

namespace {

// The own active flag of item k; empty when the item is unset (or k is not a member).
std::optional<bool> isWorn(Items group, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= group.size() || !group[k]) {
        return std::nullopt;
    }
    return group[k]->activeSelf();
}

} // namespace

void showItem(Items group, int k, BareItem bare) {
    setActive(group[k], true);
    if (bare == BareItem::HiddenFirst) {
        setActive(group[0], false);
    }
    for (std::size_t other = 1; other < group.size(); ++other) {
        if (other != static_cast<std::size_t>(k)) {
            setActive(group[other], false);
        }
    }
    if (bare == BareItem::HiddenLast) {
        setActive(group[0], false);
    }
}

void hideItem(Items group, int k, bool showBare) {
    setActive(group[k], false);
    if (showBare) {
        setActive(group[0], true);
    }
}

void play(const ItemEffects& effects, Cue cue) {
    switch (cue) {
    case Cue::ClickThenBurst:
        effects.click();
        effects.burst();
        break;
    case Cue::BurstThenClick:
        effects.burst();
        effects.click();
        break;
    case Cue::ClickOnly:
        effects.click();
        break;
    }
}

void putOn(Items group, int k, const ItemEffects& effects, BareItem bare, Cue cue) {
    showItem(group, k, bare);
    play(effects, cue);
}

void takeOff(Items group, int k, const ItemEffects& effects, bool showBare, Cue cue) {
    hideItem(group, k, showBare);
    play(effects, cue);
}

// Only the put-on makes the group exclusive; the take-off changes item k and the bare item.
void toggleItem(Items group, int k, const ItemEffects& effects) {
    const auto worn = isWorn(group, k);
    if (!worn) {
        return;
    }
    if (*worn) {
        takeOff(group, k, effects);
    } else {
        putOn(group, k, effects);
    }
}

void toggleDress(Items dresses, int k, const ItemEffects& effects) {
    const auto worn = isWorn(dresses, k);
    if (!worn) {
        return;
    }
    if (*worn) {
        takeOff(dresses, k, effects);
    } else {
        putOn(dresses, k, effects, BareItem::HiddenLast);
    }
}

// stock0 is declared but never shown or hidden: taking a sock off leaves the leg bare.
void toggleSock(Items socks, int k, const ItemEffects& effects) {
    const auto worn = isWorn(socks, k);
    if (!worn) {
        return;
    }
    if (*worn) {
        takeOff(socks, k, effects, false, Cue::ClickOnly);
    } else {
        putOn(socks, k, effects, BareItem::Untouched);
    }
}

void toggleItemWithHand(Items group, int k, engine::SceneObject* hand, const ItemEffects& effects) {
    const auto worn = isWorn(group, k);
    if (!worn) {
        return;
    }
    if (*worn) {
        hideItem(group, k, true);
        effects.burst();
        setActive(hand, true);
        effects.click();
    } else {
        showItem(group, k, BareItem::HiddenFirst);
        setActive(hand, false);
        play(effects, Cue::ClickThenBurst);
    }
}

// flower0 is shown by a take-off and never hidden.
void toggleFlower(Items flowers, int k, const ItemEffects& effects) {
    const auto worn = isWorn(flowers, k);
    if (!worn) {
        return;
    }
    if (*worn) {
        takeOff(flowers, k, effects, true, Cue::ClickOnly);
    } else {
        putOn(flowers, k, effects, BareItem::Untouched);
    }
}

void toggleFlowerWithHands(Items flowers, int k, engine::SceneObject* hand1,
                           engine::SceneObject* hand2, const ItemEffects& effects) {
    const auto worn = isWorn(flowers, k);
    if (!worn) {
        return;
    }
    // Taking off gives the flower's hand back to hand1; putting on hands it to hand2.
    auto swapHands = [&](bool flowerInHand) {
        setActive(hand1, !flowerInHand);
        setActive(hand2, flowerInHand);
    };
    const bool first = k == 1;
    if (*worn) {
        hideItem(flowers, k, true);
        effects.click();
        if (first) {
            swapHands(false);
            effects.burst();
        } else {
            effects.burst();
            swapHands(false);
        }
    } else {
        showItem(flowers, k, BareItem::Untouched);
        if (first) {
            swapHands(true);
            play(effects, Cue::ClickThenBurst);
        } else {
            play(effects, Cue::ClickThenBurst);
            swapHands(true);
        }
    }
}

} // namespace game
