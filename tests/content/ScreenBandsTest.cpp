// Every shipped scene on screens of other shapes than design space: on a tall phone the bands
// above and below design space show the room's own art, and in a landscape window the sides
// show it too; neither is one flat colour nor a dark bar.
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/sdl/Screenshot.h"
#include "tests/content/ContentGame.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/ScratchFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace content_tests {
namespace {

// What a rectangle of a picture holds: its distinct colours and its mean brightness (0-255).
struct AreaLook {
    std::size_t colours = 0;
    double brightness = 0;
};

AreaLook lookOf(SDL_Surface* s, SDL_Rect area) {
    std::set<Uint32> colours;
    double sum = 0;
    int n = 0;
    // Every fourth pixel each way is enough to tell art from a flat bar.
    for (int y = area.y; y < area.y + area.h; y += 4) {
        const auto* row = static_cast<const Uint32*>(s->pixels) + y * s->pitch / 4;
        for (int x = area.x; x < area.x + area.w; x += 4) {
            const Uint32 c = row[x] & 0xffffff;
            colours.insert(c);
            sum += (((c >> 16) & 0xff) + ((c >> 8) & 0xff) + (c & 0xff)) / 3.0;
            ++n;
        }
    }
    return AreaLook{colours.size(), n ? sum / n : 0};
}

struct Shape {
    const char* name;
    int w, h;
};

class ScreenBands : public testing::TestWithParam<std::string> {};

TEST_P(ScreenBands, TallAndWideScreensShowTheRoomAroundDesignSpace) {
    ShippedGame game;
    game.enter(GetParam());
    const testing_support::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.root();
    // A tall phone (design space 1080 x 1920 from y 240) and a phone in landscape (219 x 390
    // from x 312).
    for (const Shape& shape : {Shape{"tall", 1080, 2400}, Shape{"landscape", 844, 390}}) {
        SCOPED_TRACE(shape.name);
        game.engine().viewport() =
            engine::Viewport::fit({static_cast<float>(shape.w), static_cast<float>(shape.h)});
        const auto file = folder / (GetParam() + "-" + shape.name + ".png");
        ASSERT_TRUE(engine::saveOffscreenShot(game.engine(), file));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << SDL_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        const engine::Viewport& v = game.engine().viewport();
        const int stageX = static_cast<int>(v.offset.x);
        const int stageY = static_cast<int>(v.offset.y);
        std::vector<SDL_Rect> areas;
        if (shape.h > shape.w) {
            areas = {SDL_Rect{0, 0, shape.w, stageY - 1},
                     SDL_Rect{0, shape.h - stageY + 1, shape.w, stageY - 1}};
        } else {
            areas = {SDL_Rect{0, 0, stageX - 1, shape.h},
                     SDL_Rect{shape.w - stageX + 1, 0, stageX - 1, shape.h}};
        }
        for (const SDL_Rect& area : areas) {
            ASSERT_GT(area.w, 0);
            ASSERT_GT(area.h, 0);
            const AreaLook look = lookOf(s, area);
            EXPECT_GE(look.colours, 8u) << "at " << area.x << "," << area.y << ": a flat band";
            // The letterbox colour is near black (about 29); a dark room (the ballroom's drape,
            // the runway's audience) stays well above it.
            EXPECT_GT(look.brightness, 60) << "at " << area.x << "," << area.y << ": a dark bar";
        }
        SDL_FreeSurface(s);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScreenBands,
                         testing::Values("Title", "Main2", "Menu", "Level1", "Level2", "Level3",
                                         "Level4", "Level5", "Level6", "Level7", "Level8",
                                         "Level9"),
                         testing_support::CaseNamedByText());

} // namespace
} // namespace content_tests
