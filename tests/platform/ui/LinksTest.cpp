// Opening a link: only https:// links are handed on; anything else is an error line and
// nothing opens.
#include "platform/ui/Links.h"

#include "platform/core/Log.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/LogLines.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> opened;

bool recordingOpener(const std::string& url) {
    opened.push_back(url);
    return true;
}

bool failingOpener(const std::string&) {
    return false;
}

class OpenLinkTest : public testing::Test {
  protected:
    void SetUp() override {
        opened.clear();
        engine::forgetOpenedLinks();
        engine::log::clear();
        engine::log::setEcho(false);
        engine::setLinkOpener(recordingOpener);
    }
    void TearDown() override { engine::setLinkOpener(nullptr); }
    static int errorLines() {
        return static_cast<int>(testing_support::logTexts(engine::LogLevel::Error).size());
    }
};

TEST_F(OpenLinkTest, HttpsLinkIsHandedOnAndRecorded) {
    EXPECT_TRUE(engine::openLink("https://example.org/games?from=wardrobe"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/games?from=wardrobe"}));
    EXPECT_EQ(engine::lastOpenedLink(), "https://example.org/games?from=wardrobe");
    EXPECT_EQ(errorLines(), 0);
}

class RefusedLink : public OpenLinkTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedLink, IsAnErrorLineAndOpensNothing) {
    EXPECT_FALSE(engine::openLink(GetParam()));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::lastOpenedLink(), "");
    ASSERT_EQ(errorLines(), 1);
    EXPECT_NE(engine::log::lines().back().text.find("only https:// links"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Links, RefusedLink,
                         testing::Values("http://example.org", "file:///etc/passwd",
                                         "javascript:alert(1)", "mailto:someone@example.org", "",
                                         "https://", "https:/example.org", " https://example.org",
                                         "example.org"),
                         testing_support::CaseNamedByText());

TEST_F(OpenLinkTest, OpenerThatFailsIsReported) {
    engine::setLinkOpener(failingOpener);
    EXPECT_FALSE(engine::openLink("https://example.org"));
    EXPECT_EQ(errorLines(), 1);
}

TEST_F(OpenLinkTest, HeadlessBackEndRecordsWithoutOpening) {
    engine::setLinkOpener(nullptr);
    EXPECT_TRUE(engine::openLink("https://example.org"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::lastOpenedLink(), "https://example.org");
}

} // namespace

namespace {

struct UnsafeLink {
    const char* name;
    std::string url;
    const char* why; // in the error line
};

class UnsafeLinkTest : public testing::TestWithParam<UnsafeLink> {};

// A link from a settings file with control characters is never handed to the opener verbatim,
// nor one of megabytes (a 3 MB link failed without a word); each is one error line, escaped.
TEST_P(UnsafeLinkTest, IsOneEscapedErrorLineAndNothingOpens) {
    opened.clear();
    engine::forgetOpenedLinks();
    engine::log::clear();
    engine::log::setEcho(false);
    engine::setLinkOpener(recordingOpener);
    EXPECT_FALSE(engine::openLink(GetParam().url));
    engine::setLinkOpener(nullptr);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::lastOpenedLink(), "");
    ASSERT_EQ(engine::log::lines().size(), 1u);
    const std::string& line = engine::log::lines()[0].text;
    EXPECT_NE(line.find(GetParam().why), std::string::npos) << line;
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_LT(line.size(), 200u);
}

INSTANTIATE_TEST_SUITE_P(
    Links, UnsafeLinkTest,
    testing::Values(
        UnsafeLink{"ScreenClear", "https://example.org/\x1b[2J",
                   "\"https://example.org/\\x1b[2J\": a link holds no control characters"},
        UnsafeLink{"ForgedLine", "https://example.org/\nerror: forged",
                   "https://example.org/\\x0aerror: forged"},
        UnsafeLink{"Nul", std::string("https://a.example/\0b", 20), "https://a.example/\\x00b"},
        UnsafeLink{"ThreeMegabytes", "https://example.org/" + std::string(3'000'000, 'a'),
                   "a link of 3000020 bytes, longer than 2048"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
