// The root element of an SVG text read on its own: the drawing's size from its width and
// height, else its viewBox, and nothing where neither can be read for sure.
#include "platform/raster/SvgRoot.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace {

TEST(SvgRoot, SizeComesFromTheRootAlone) {
    struct Case {
        const char* text;
        std::optional<std::pair<float, float>> size;
    };
    const Case cases[] = {
        {R"(<svg xmlns="x" width="720" height="1600px" viewBox="0 0 10 10"><rect/></svg>)",
         std::make_pair(720.0f, 1600.0f)},
        {R"(<?xml version="1.0"?><svg viewBox="0,-160,720,1600"><svgx width="1"/></svg>)",
         std::make_pair(720.0f, 1600.0f)},
        {R"(<svg width="10em" height="5em" viewBox="0 0 30 20"/>)", std::make_pair(30.0f, 20.0f)},
        {R"(<svg width="10em" height="5em"/>)", std::nullopt},
        {R"(<svg width="720" height="-1"/>)", std::nullopt},
        {R"(<svg width="720" height="1600)", std::nullopt},
        {"a text with no drawing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::svgRootSize(c.text), c.size);
    }
}

TEST(SvgRoot, AttributesAreReadInOrderWithEitherQuote) {
    const std::string text = "<!-- <svg> --> <svg a='1' b = \"two words\">";
    // The comment's "<svg>" is no element: a root needs a space after its name.
    const auto root = engine::findSvgRoot(text);
    ASSERT_TRUE(root);
    EXPECT_EQ(text.substr(root->begin, root->end - root->begin), "<svg a='1' b = \"two words\">");
    ASSERT_EQ(root->attributes.size(), 2u);
    EXPECT_EQ(root->attributes[1], (std::pair<std::string, std::string>{"b", "two words"}));
}

} // namespace
