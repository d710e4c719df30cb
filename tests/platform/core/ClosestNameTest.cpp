// "Did you mean": the nearest known name within a small number of edits, or none.
#include "platform/core/ClosestName.h"

#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct Nearest {
    const char* word;
    std::optional<std::string> meant;
};

class ClosestNameTest : public testing::TestWithParam<Nearest> {};

TEST_P(ClosestNameTest, NamesTheNearestOrNone) {
    const std::vector<std::string> known{"Scenescripte", "ToMain2", "ToMenu", "launch",
                                         "buttondone",   "click",   "Main2",  "Menu"};
    EXPECT_EQ(engine::closestName(GetParam().word, known), GetParam().meant);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ClosestNameTest,
    testing::Values(Nearest{"Scenescript", "Scenescripte"}, // a letter left out
                    Nearest{"ToMian2", "ToMain2"},          // two neighbours swapped
                    Nearest{"toMenu", "ToMenu"},            // case alone
                    Nearest{"Launch", "launch"}, Nearest{"buttondon", "buttondone"},
                    Nearest{"clik", "click"},      // a short word, one edit
                    Nearest{"clak", std::nullopt}, // two edits: too far for a short word
                    Nearest{"cl", std::nullopt},   // too far for a short word
                    Nearest{"Main3", "Main2"}, Nearest{"Nobody", std::nullopt},
                    Nearest{"Level9", std::nullopt}, Nearest{"", std::nullopt}),
    testing_support::caseNamedBy(&Nearest::word));

TEST(ClosestName, DidYouMeanEndsTheLineOrAddsNothing) {
    EXPECT_EQ(engine::didYouMean("Scenescript", {"Scenescripte"}),
              "; did you mean \"Scenescripte\"?");
    EXPECT_EQ(engine::didYouMean("Nobody", {"Scenescripte"}), "");
}

} // namespace
