// Every dress-up level has a collection of its own. Two items are "one shape" when their alpha
// masks, as the character wears them (the sprites rasterised by SDL_image at half the
// character's size), overlap by 90% or more (intersection over union). Within a level no two
// items of one group are one shape: no two dresses, hairstyles, pairs of socks, sunglasses,
// earrings, necklaces, bags or flowers. Across levels no dress and no hairstyle is one
// shape with another level's, and in every accessory group at least two thirds of a level's
// items are one shape with no other level's item; no level shows another level's picture.
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "tests/content/ContentGame.h"
#include "tests/content/ShippedArt.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace content_tests {
namespace {

constexpr int kMaskW = 180, kMaskH = 450; // the 360 x 900 character canvas at half size
constexpr double kSameShape = 0.9;

using Mask = std::vector<std::uint8_t>; // 1 where the sprite covers the pixel

Mask alphaMask(const std::string& sprite) {
    Mask mask(static_cast<std::size_t>(kMaskW) * kMaskH, 0);
    const RgbaSurface rgba = rasteriseShippedSvg(sprite, kMaskW, kMaskH);
    if (!rgba) {
        return mask;
    }
    for (int y = 0; y < std::min(rgba->h, kMaskH); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < std::min(rgba->w, kMaskW); ++x) {
            mask[static_cast<std::size_t>(y) * kMaskW + x] = row[4 * x + 3] >= 128 ? 1 : 0;
        }
    }
    return mask;
}

double overlap(const Mask& a, const Mask& b) {
    std::size_t both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] & b[i];
        either += a[i] | b[i];
    }
    return either ? static_cast<double>(both) / static_cast<double>(either) : 1.0;
}

std::string drawing(const std::string& sprite) {
    std::ifstream in(engine::AssetPaths::installed().root / "art" / (sprite + ".svg"));
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The dress-up levels and, per group, the sprites of items 1 and on that each one's character
// wears, read from the shipped scenes.
struct Item {
    std::string sprite;
    Mask mask;
    std::string drawing; // the SVG text, to tell a copied file from a redrawn one
};
using Collection = std::map<std::string, std::vector<Item>>; // group -> items

const std::vector<std::string> kLevels{"Level2", "Level3", "Level4", "Level6", "Level7", "Level8"};
const std::vector<std::pair<std::string, int>> kGroups{
    {"dress", 12},   {"hair", 6},    {"socks", 3}, {"sunglasses", 4},
    {"earrings", 6}, {"jewelry", 6}, {"bag", 6},   {"flower", 3}};
// The levels whose flower strip a player sees (the others' flower layers are never shown).
const std::vector<std::string> kFlowerLevels{"Level3", "Level4", "Level6", "Level8"};

const std::map<std::string, Collection>& collections() {
    static const std::map<std::string, Collection> all = [] {
        std::map<std::string, Collection> out;
        ShippedGame game;
        for (const std::string& level : kLevels) {
            game.enter(level);
            engine::SceneObject* girl = game.object("Dressing/Girl");
            if (!girl) {
                ADD_FAILURE() << level << ": no character";
                continue;
            }
            for (const auto& [group, count] : kGroups) {
                if (group == "flower" && std::find(kFlowerLevels.begin(), kFlowerLevels.end(),
                                                   level) == kFlowerLevels.end()) {
                    continue;
                }
                for (int i = 0; i < girl->childCount(); ++i) {
                    engine::SceneObject* layer = girl->child(i);
                    for (int k = 1; k <= count; ++k) {
                        if (layer->name() == group + std::to_string(k)) {
                            out[level][group].push_back(
                                {layer->sprite, alphaMask(layer->sprite), drawing(layer->sprite)});
                        }
                    }
                }
            }
        }
        return out;
    }();
    return all;
}

// The largest overlap of an item with any item of the group in the other levels, and which.
std::pair<double, std::string> closestElsewhere(const std::string& level, const std::string& group,
                                                const Item& item) {
    std::pair<double, std::string> best{0.0, ""};
    for (const auto& [other, groups] : collections()) {
        const auto found = groups.find(group);
        if (other == level || found == groups.end()) {
            continue;
        }
        for (const Item& theirs : found->second) {
            const double o = overlap(item.mask, theirs.mask);
            if (o > best.first) {
                best = {o, theirs.sprite};
            }
        }
    }
    return best;
}

TEST(CollectionShapes, NoTwoItemsOfAGroupInALevelAreOneShape) {
    for (const auto& [level, groups] : collections()) {
        for (const auto& [group, count] : kGroups) {
            const auto found = groups.find(group);
            if (found == groups.end()) {
                continue; // a level without flowers
            }
            const std::vector<Item>& items = found->second;
            ASSERT_EQ(items.size(), static_cast<std::size_t>(count)) << level << " " << group;
            double highest = 0;
            for (std::size_t a = 0; a < items.size(); ++a) {
                for (std::size_t b = a + 1; b < items.size(); ++b) {
                    const double o = overlap(items[a].mask, items[b].mask);
                    highest = std::max(highest, o);
                    EXPECT_LT(o, kSameShape)
                        << level << ": " << items[a].sprite << " and " << items[b].sprite
                        << " are one shape (overlap " << o << ")";
                }
            }
            std::cout << level << " " << group << ": highest overlap within the level "
                      << std::fixed << std::setprecision(2) << highest << "\n";
        }
    }
}

// Across levels: how many of a level's items in each group are one shape with no other level's
// item. Dresses and hairstyles are drawn for their level, every one; in the accessory groups
// (socks, sunglasses, earrings, necklaces, bags, flowers) at least two thirds of a level's items
// are. No level shows another level's very picture of an item.
TEST(CollectionShapes, EachLevelsItemsAreShapesNoOtherLevelHas) {
    for (const auto& [level, groups] : collections()) {
        for (const auto& [group, items] : groups) {
            std::size_t own = 0;
            double highest = 0;
            for (const Item& item : items) {
                const auto [o, other] = closestElsewhere(level, group, item);
                own += o < kSameShape ? 1 : 0;
                highest = std::max(highest, o);
                if (group == "dress" || group == "hair") {
                    EXPECT_LT(o, kSameShape) << item.sprite << " is one shape with " << other
                                             << " (overlap " << o << ")";
                }
                for (const auto& [otherLevel, otherGroups] : collections()) {
                    const auto theirGroup = otherGroups.find(group);
                    if (otherLevel == level || theirGroup == otherGroups.end()) {
                        continue;
                    }
                    for (const Item& theirs : theirGroup->second) {
                        EXPECT_NE(item.drawing, theirs.drawing)
                            << item.sprite << " is " << theirs.sprite << "'s very picture";
                    }
                }
            }
            EXPECT_GE(3 * own, 2 * items.size())
                << level << " " << group << ": only " << own << " of " << items.size()
                << " items are shapes no other level has";
            std::cout << level << " " << group << ": " << own << " of " << items.size()
                      << " one shape with no other level's; highest overlap " << std::fixed
                      << std::setprecision(2) << highest << "\n";
        }
    }
}

} // namespace
} // namespace content_tests
