// Every dress-up item stands out from the room behind it. The item sprites and the room are
// rasterised with SDL_image's SVG reader at the size the level draws them, and each opaque pixel
// of an item is compared with the room's pixel behind it:
// - its median contrast (WCAG relative luminance) is at least 1.5:1;
// - at most a third of its pixels clash: the same hue as the room (both coloured, hues within
//   30 degrees) at less than 3:1, where a colour reads as the room's even when lighter or darker.
// The same rasters check that no dress lets the body's slip show, and the character's layer
// order: the earrings over the hair, a bag's strap under the arms that hold the bouquet.
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "tests/content/ContentGame.h"
#include "tests/content/ShippedArt.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <vector>

namespace content_tests {
namespace {

struct Pixel {
    std::uint8_t r, g, b, a;
};

struct Raster {
    int w = 0, h = 0;
    std::vector<Pixel> pixels;
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

// A sprite of the shipped art rasterised at w x h, as the game draws it.
Raster rasterise(const std::string& sprite, int w, int h) {
    Raster out;
    const RgbaSurface rgba = rasteriseShippedSvg(sprite, w, h);
    if (!rgba) {
        return out;
    }
    out.w = rgba->w;
    out.h = rgba->h;
    out.pixels.resize(static_cast<std::size_t>(out.w) * out.h);
    for (int y = 0; y < out.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < out.w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            out.pixels[static_cast<std::size_t>(y) * out.w + x] = {p[0], p[1], p[2], p[3]};
        }
    }
    return out;
}

double channel(std::uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const Pixel& p) {
    return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
}

double contrast(const Pixel& a, const Pixel& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Hue in degrees, or a negative number for a colour too grey or too dark to have one.
double hue(const Pixel& p) {
    const double r = p.r / 255.0, g = p.g / 255.0, b = p.b / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi < 0.2 || (hi - lo) / hi < 0.2) {
        return -1;
    }
    double h = hi == r   ? (g - b) / (hi - lo)
               : hi == g ? 2 + (b - r) / (hi - lo)
                         : 4 + (r - g) / (hi - lo);
    h *= 60;
    return h < 0 ? h + 360 : h;
}

bool sameHue(const Pixel& a, const Pixel& b) {
    const double ha = hue(a), hb = hue(b);
    if (ha < 0 || hb < 0) {
        return false;
    }
    const double d = std::fabs(ha - hb);
    return std::min(d, 360 - d) < 30;
}

// A drawn object's top left corner in design space, and its raster at its drawn size.
struct Placed {
    int x = 0, y = 0;
    Raster raster;
};

Placed place(const engine::SceneObject& o) {
    const engine::Vec2 at = o.worldPosition();
    Placed p;
    p.x = static_cast<int>(std::lround(at.x - o.transform.size.x / 2));
    p.y = static_cast<int>(std::lround(at.y - o.transform.size.y / 2));
    p.raster = rasterise(o.sprite, static_cast<int>(o.transform.size.x),
                         static_cast<int>(o.transform.size.y));
    return p;
}

struct Measure {
    double median = 0;
    double clash = 0; // share of the item's pixels that clash with the room's hue
    int pixels = 0;
};

constexpr std::uint8_t kOpaque = 128;

// An item against the room behind it; pixels that `skip` also covers (the bare arm a bag layer
// draws again) are not the item's own.
Measure measure(const Placed& item, const Placed& room, const Raster* skip) {
    std::vector<double> ratios;
    int clashes = 0;
    for (int y = 0; y < item.raster.h; ++y) {
        for (int x = 0; x < item.raster.w; ++x) {
            const Pixel& p = item.raster.at(x, y);
            if (p.a < kOpaque || (skip && skip->at(x, y).a >= kOpaque)) {
                continue;
            }
            const int rx = item.x + x - room.x, ry = item.y + y - room.y;
            if (rx < 0 || ry < 0 || rx >= room.raster.w || ry >= room.raster.h) {
                continue;
            }
            const Pixel& behind = room.raster.at(rx, ry);
            const double c = contrast(p, behind);
            ratios.push_back(c);
            clashes += c < 3.0 && sameHue(p, behind) ? 1 : 0;
        }
    }
    Measure m;
    m.pixels = static_cast<int>(ratios.size());
    if (!ratios.empty()) {
        std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
        m.median = ratios[ratios.size() / 2];
        m.clash = static_cast<double>(clashes) / static_cast<double>(ratios.size());
    }
    return m;
}

struct RoomLevel {
    std::string scene;
    bool flowers;
};

std::ostream& operator<<(std::ostream& out, const RoomLevel& level) {
    return out << level.scene;
}

const std::vector<RoomLevel> kRoomLevels{{"Level2", false}, {"Level3", true},  {"Level4", true},
                                         {"Level6", true},  {"Level7", false}, {"Level8", true}};

// The item layers a player puts on against the room: item 1 and on of these groups.
const std::vector<std::pair<std::string, int>> kSeenGroups{
    {"dress", 12}, {"hair", 6}, {"socks", 3}, {"bag", 6}, {"flower", 3}};

engine::SceneObject* child(engine::SceneObject& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i)->name() == name) {
            return parent.child(i);
        }
    }
    return nullptr;
}

class RoomContrast : public testing::TestWithParam<RoomLevel> {};

TEST_P(RoomContrast, EveryItemStandsOutFromTheRoomBehindIt) {
    const RoomLevel& level = GetParam();
    ShippedGame game;
    game.enter(level.scene);
    engine::SceneObject* background = game.object("Background");
    engine::SceneObject* girl = game.object("Dressing/Girl");
    ASSERT_TRUE(background && girl);
    const Placed room = place(*background);
    // In the bags-in-hand levels the bare bag is the empty left arm, which every bag redraws.
    engine::SceneObject* bareBag = child(*girl, "bag0");
    ASSERT_NE(bareBag, nullptr);
    const Raster arm = rasterise(bareBag->sprite, static_cast<int>(bareBag->transform.size.x),
                                 static_cast<int>(bareBag->transform.size.y));

    std::ostringstream table;
    table << std::fixed << std::setprecision(2) << level.scene << ":";
    std::vector<double> medians;
    for (const auto& [group, count] : kSeenGroups) {
        if (group == "flower" && !level.flowers) {
            continue;
        }
        for (int k = 1; k <= count; ++k) {
            engine::SceneObject* layer = child(*girl, group + std::to_string(k));
            ASSERT_NE(layer, nullptr) << group << k;
            const Placed item = place(*layer);
            const Measure m = measure(item, room, group == "bag" ? &arm : nullptr);
            medians.push_back(m.median);
            table << " " << group << k << " " << m.median;
            EXPECT_GT(m.pixels, 200) << layer->sprite << ": hardly drawn";
            EXPECT_GE(m.median, 1.5) << layer->sprite << ": median contrast against the room";
            EXPECT_LE(m.clash, 1.0 / 3)
                << layer->sprite << ": " << m.clash * 100 << "% of it in the room's own hue";
        }
    }
    std::sort(medians.begin(), medians.end());
    std::cout << table.str() << "\n"
              << level.scene << ": " << medians.size() << " items, median contrast lowest "
              << medians.front() << ", middle " << medians[medians.size() / 2] << "\n";
}

// The slip of the bare body is every pixel in its colours below the neck (y 280 on the
// character's canvas, above it the eyes have such pixels); a dress covers all of it.
constexpr int kSlipTop = 280;

bool slipColour(const Pixel& p) {
    static const Pixel kSlip[] = {{0xff, 0xf4, 0xee, 255},
                                  {0xf7, 0xcf, 0xdc, 255},
                                  {0xf4, 0x9a, 0xb4, 255},
                                  {0xf4, 0xf0, 0xff, 255},
                                  {0xd6, 0xcb, 0xf4, 255}};
    for (const Pixel& s : kSlip) {
        if (std::abs(p.r - s.r) + std::abs(p.g - s.g) + std::abs(p.b - s.b) <= 6 && p.a == 255) {
            return true;
        }
    }
    return false;
}

TEST_P(RoomContrast, NoDressLetsTheSlipShow) {
    ShippedGame game;
    game.enter(GetParam().scene);
    engine::SceneObject* girl = game.object("Dressing/Girl");
    ASSERT_NE(girl, nullptr);
    const Placed body = place(*child(*girl, "body"));
    int slip = 0;
    for (int y = kSlipTop; y < body.raster.h; ++y) {
        for (int x = 0; x < body.raster.w; ++x) {
            slip += slipColour(body.raster.at(x, y)) ? 1 : 0;
        }
    }
    ASSERT_GT(slip, 5000) << "the slip's colours are not found on the body";
    for (int k = 1; k <= 12; ++k) {
        engine::SceneObject* layer = child(*girl, "dress" + std::to_string(k));
        ASSERT_NE(layer, nullptr);
        const Placed dress = place(*layer);
        int shown = 0;
        std::ostringstream where;
        for (int y = kSlipTop; y < body.raster.h; ++y) {
            for (int x = 0; x < body.raster.w; ++x) {
                if (slipColour(body.raster.at(x, y)) && dress.raster.at(x, y).a < kOpaque) {
                    where << (shown++ < 4 ? " (" + std::to_string(x) + "," + std::to_string(y) + ")"
                                          : "");
                }
            }
        }
        EXPECT_EQ(shown, 0) << layer->sprite << ": slip pixels beside the dress, at" << where.str();
    }
}

// Draw order is scene order: the earrings after every hairstyle, and (where a bouquet is held)
// the bags before the arms, so the strap runs behind the forearms.
TEST_P(RoomContrast, EarringsOverTheHairAndStrapsUnderTheBouquetArms) {
    ShippedGame game;
    game.enter(GetParam().scene);
    engine::SceneObject* girl = game.object("Dressing/Girl");
    ASSERT_NE(girl, nullptr);
    int lastHair = -1, firstEarring = -1, lastBag = -1, bouquet = -1;
    for (int i = 0; i < girl->childCount(); ++i) {
        const std::string& n = girl->child(i)->name();
        if (n.rfind("hair", 0) == 0) {
            lastHair = i;
        } else if (n.rfind("earrings", 0) == 0 && firstEarring < 0) {
            firstEarring = i;
        } else if (n.rfind("bag", 0) == 0) {
            lastBag = i;
        } else if (n == "bouquet" || n == "hands") {
            bouquet = bouquet < 0 ? i : bouquet;
        }
    }
    ASSERT_GE(lastHair, 0);
    EXPECT_GT(firstEarring, lastHair) << "an earring layer comes before a hair layer";
    if (bouquet >= 0) {
        EXPECT_LT(lastBag, bouquet) << "a bag is drawn over the arms that hold the bouquet";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RoomContrast, testing::ValuesIn(kRoomLevels),
                         [](const auto& info) { return info.param.scene; });

} // namespace
} // namespace content_tests
