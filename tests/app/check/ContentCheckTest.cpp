// `wardrobe check` on the content around the scene files: each kind of content the game cannot
// run is a problem line (it said "no problems" for all of them), and a clean folder has none.
#include "app/check/ContentCheck.h"

#include "platform/core/Assets.h"
#include "tests/support/platform/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

// A content folder that checks clean: the shipped settings, one scene, one sprite.
struct CleanContent {
    // Both this constructor and writeWebsite read the installed settings.json, so the clean case
    // holds the shipped settings to the check as well. If that file cannot be opened, nothing is
    // copied into the stream and an empty text is written.
    CleanContent() {
        std::ifstream shipped(engine::AssetPaths::installed().root / "settings.json");
        std::stringstream settings;
        settings << shipped.rdbuf();
        folder.write("settings.json", settings.str());
        folder.write("scenes/Title.json", R"({"objects": []})");
        folder.write("art/ui/dot.svg", R"(<svg width="10" height="10"><rect /></svg>)");
    }
    // The second path is where generated sounds are looked for. No case creates that folder, and
    // the clean case shows that this check does not mind.
    engine::AssetPaths assets() const { return {folder.root(), folder.root() / "generated"}; }
    // Runs the check afresh on each call, so it has to come after the folder is spoiled. The order
    // of the problems is kept, because the table compares it.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& p : app::checkContentFiles(assets())) {
            out.push_back(p.text());
        }
        return out;
    }
    ScratchFolder folder;
    ScratchFolder elsewhere; // outside the assets folder
};

// The baseline for the table below: a case there can list just the lines of its own fault only
// while the unspoiled folder yields none.
TEST(ContentCheck, ACleanFolderHasNoProblem) {
    CleanContent content;
    EXPECT_EQ(content.lines(), std::vector<std::string>{});
}

// The shipped settings with the website's value (JSON) replaced, or left out when "".
void writeWebsite(CleanContent& c, const std::string& value) {
    // The value is pasted in as raw JSON, so a text must bring its own quotes: 7 becomes a number,
    // "\"https:\"" a string.
    std::ifstream shipped(engine::AssetPaths::installed().root / "settings.json");
    std::stringstream text;
    text << shipped.rdbuf();
    std::string settings = text.str();
    // Matched byte for byte, the trailing comma included. The replacement puts the comma back and
    // an empty value takes it away with the key, so the settings stay valid JSON both ways.
    const std::string line = "\"website\": \"https://wardrobe-game.example/\",";
    const std::size_t at = settings.find(line);
    // A fatal assertion leaves only this helper. The calling test goes on with the settings
    // unchanged, but is already marked as failed.
    ASSERT_NE(at, std::string::npos) << "the shipped settings.json has another website";
    settings.replace(at, line.size(), value.empty() ? "" : "\"website\": " + value + ",");
    c.folder.write("settings.json", settings);
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores and wants no duplicates. Empty lines mean that the content is accepted.
struct BadContent {
    const char* name;
    std::function<void(CleanContent&)> spoil;
    std::vector<std::string> lines;
};

class ContentTheGameCannotRun : public testing::TestWithParam<BadContent> {};

// Each case starts from its own clean folder, so one case's spoiling cannot reach another.
TEST_P(ContentTheGameCannotRun, IsAProblemLine) {
    CleanContent content;
    GetParam().spoil(content);
    auto lines = content.lines();
    // Where a line names the scratch folder outside, it is cut at it.
    for (auto& line : lines) {
        // The scratch path is known only at run time, so a fixed expected line cannot hold it: "to
        // <path>/star.svg" becomes "to ELSEWHERE/star.svg". Only the first occurrence in a line is
        // replaced.
        const std::string outside = content.elsewhere.root().string();
        if (auto at = line.find(outside); at != std::string::npos) {
            line.replace(at, outside.size(), "ELSEWHERE");
        }
    }
    EXPECT_EQ(lines, GetParam().lines);
}

// Expected lines are complete and in order, so an extra line fails a case too. In SettingsInvalid
// the text is 12 characters long and breaks off before a value, hence column 13, just past its
// end.
INSTANTIATE_TEST_SUITE_P(
    Check, ContentTheGameCannotRun,
    testing::Values(
        BadContent{"SettingsMissing",
                   [](CleanContent& c) { fs::remove(c.folder.root() / "settings.json"); },
                   {"settings.json: cannot be read"}},
        BadContent{"SettingsInvalid",
                   [](CleanContent& c) { c.folder.write("settings.json", "{\"website\": "); },
                   {"settings.json: not valid JSON at line 1, column 13"}},
        BadContent{"SettingsKeyTwice",
                   [](CleanContent& c) {
                       // Neither value is an https link, yet only the duplicate key is expected:
                       // the website is not judged once the file itself is refused.
                       c.folder.write("settings.json", R"({"website": "a", "website": "b"})");
                   },
                   {"settings.json: duplicate key \"website\""}},
        BadContent{"WebsiteMissing",
                   [](CleanContent& c) { writeWebsite(c, ""); },
                   {"settings.json: website: missing: the settings panel's website button "
                    "opens it"}},
        BadContent{"WebsiteNotAText",
                   [](CleanContent& c) { writeWebsite(c, "7"); },
                   {"settings.json: website: expected a text"}},
        // The reasons are the game's own (LinksTest has every kind of refused link).
        BadContent{"WebsiteOnHttp",
                   [](CleanContent& c) { writeWebsite(c, R"("http://wardrobe-game.example/")"); },
                   {"settings.json: website: the game does not open it: only https links are "
                    "opened, not \"http\""}},
        BadContent{"WebsiteWithUserInformation",
                   [](CleanContent& c) { writeWebsite(c, R"("https://user@evil.example")"); },
                   {"settings.json: website: the game does not open it: the link holds user "
                    "information before its host (\"user@\"), which hides the host it opens"}},
        BadContent{"WebsiteWithARightToLeftOverride",
                   [](CleanContent& c) { writeWebsite(c, R"("https://example.org/\u202egnp")"); },
                   {"settings.json: website: the game does not open it: the link holds a "
                    "bidirectional control character (U+202E)"}},
        BadContent{"WebsiteUnparseable",
                   [](CleanContent& c) { writeWebsite(c, R"("https:")"); },
                   {"settings.json: website: the game does not open it: the link names no "
                    "host"}},
        BadContent{"WebsiteSchemeInCapitalsIsFine",
                   [](CleanContent& c) { writeWebsite(c, R"("HTTPS://WARDROBE-GAME.EXAMPLE/")"); },
                   {}},
        BadContent{
            "SceneThatIsAFolder",
            [](CleanContent& c) { fs::create_directories(c.folder.root() / "scenes/Menu.json"); },
            {"scenes/Menu.json: is a folder, not a file the game can read"}},
        BadContent{"SceneThatIsALinkToADevice",
                   [](CleanContent& c) {
                       // Reading /dev/zero to its end never finishes, so the kind of file has to
                       // be settled before its content is read. Two lines are due: the target is a
                       // device, and it lies outside the folder.
                       fs::create_symlink("/dev/zero", c.folder.root() / "scenes/Zero.json");
                   },
                   {"scenes/Zero.json: is a device, not a file the game can read",
                    "scenes/Zero.json: a link out of the assets folder, to /dev/zero"}},
        BadContent{"SceneLinkToNothing",
                   [](CleanContent& c) {
                       // A relative target is resolved from the link's own folder, here to
                       // scenes/Gone.json, which is not there. It stays inside the assets folder,
                       // so no second line about leaving it is expected.
                       fs::create_symlink("Gone.json", c.folder.root() / "scenes/Lost.json");
                   },
                   {"scenes/Lost.json: is a link to nothing, not a file the game can read"}},
        BadContent{
            "SpriteThatIsAFolder",
            [](CleanContent& c) { fs::create_directories(c.folder.root() / "art/ui/box.svg"); },
            {"art/ui/box.svg: is a folder, not a sprite file the game can read"}},
        BadContent{"SpriteTheGuardRefuses",
                   [](CleanContent& c) {
                       // The gradient has a single stop. No shape uses it, so the refusal comes
                       // from its definition alone.
                       c.folder.write("art/ui/flat.svg",
                                      R"(<svg width="9" height="9"><linearGradient id="g">)"
                                      R"(<stop /></linearGradient></svg>)");
                   },
                   {"art/ui/flat.svg: the game cannot draw it: gradient \"g\" has fewer than "
                    "two colour stops"}},
        BadContent{"PngTooLargeByItsHeader",
                   [](CleanContent& c) {
                       // The length is passed because the bytes contain zeros, at which a plain C
                       // string would end. It counts 8 bytes of signature, 4 of chunk length, 4 of
                       // chunk name and 4 each for width and height; 0x4e20 is 20000. No pixels
                       // follow, so the verdict rests on the header.
                       std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20",
                                       24);
                       c.folder.write("art/ui/huge.png", png);
                   },
                   {"art/ui/huge.png: the game cannot draw it: a 20000 x 20000 raster is past "
                    "the largest sprite raster (4096 pixels a side, 16 Mi pixels)"}},
        BadContent{"ArtLinkedFromElsewhere",
                   [](CleanContent& c) {
                       // The target is a sprite without a fault of its own, so the one line
                       // expected is about where it lies.
                       c.elsewhere.write("star.svg", R"(<svg width="4" height="4"></svg>)");
                       fs::create_symlink(c.elsewhere.root() / "star.svg",
                                          c.folder.root() / "art/ui/star.svg");
                   },
                   {"art/ui/star.svg: a link out of the assets folder, to ELSEWHERE/star.svg"}},
        BadContent{"ALinkInsideIsFine",
                   [](CleanContent& c) {
                       // The counterpart of the case above: a link whose target stays in the
                       // assets folder is accepted.
                       fs::create_symlink("dot.svg", c.folder.root() / "art/ui/dot2.svg");
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
