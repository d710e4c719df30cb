// Opening a link: only https:// links are handed on; anything else is an error line and
// nothing opens.
#include "platform/ui/Links.h"

#include "platform/core/Log.h"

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
        int n = 0;
        for (const auto& l : engine::log::lines()) {
            n += l.level == engine::LogLevel::Error;
        }
        return n;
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
                                         "example.org"));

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
