// Opening a link: one rule (linkRefusal) says which links are handed on; anything else is one
// error line naming the reason, and nothing opens.
#include "platform/ui/Links.h"

#include "platform/core/Log.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/LogLines.h"

#include <gtest/gtest.h>
#include <optional>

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

class OpenedLink : public OpenLinkTest, public testing::WithParamInterface<const char*> {};

// The scheme in any case, a punycode host, a port, an IPv6 literal, escapes and a fragment.
TEST_P(OpenedLink, IsHandedOnAndRecorded) {
    EXPECT_EQ(engine::linkRefusal(GetParam()), std::nullopt);
    EXPECT_TRUE(engine::openLink(GetParam()));
    EXPECT_EQ(opened, (std::vector<std::string>{GetParam()}));
    EXPECT_EQ(engine::lastOpenedLink(), GetParam());
    EXPECT_EQ(errorLines(), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, OpenedLink,
                         testing::Values("https://example.org/games?from=wardrobe", "HTTPS://X",
                                         "HttpS://Example.ORG/", "https://xn--80ak6aa92e.com/",
                                         "https://example.org:8443/a/b;c=d#top",
                                         "https://[2001:db8::1]/", "https://example.org/a%20b",
                                         "https://example.org.", "https://example.org:/",
                                         "https://example.org?q=a/b@c&d='e'"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return testing_support::spelledCaseName(info.param);
                         });

struct RefusedCase {
    const char* name;
    std::string url;
    const char* reason; // what linkRefusal says, and the error line after the link
};

class RefusedLink : public OpenLinkTest, public testing::WithParamInterface<RefusedCase> {};

// Each is refused by the one rule, with its reason in one error line whose every character
// outside ASCII is escaped (a right-to-left override would turn the line itself around).
TEST_P(RefusedLink, IsOneErrorLineNamingTheReasonAndOpensNothing) {
    EXPECT_EQ(engine::linkRefusal(GetParam().url), std::optional<std::string>(GetParam().reason));
    EXPECT_FALSE(engine::openLink(GetParam().url));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(engine::lastOpenedLink(), "");
    ASSERT_EQ(errorLines(), 1);
    const std::string& line = engine::log::lines().back().text;
    EXPECT_TRUE(line.starts_with("not opening \"")) << line;
    EXPECT_TRUE(line.ends_with(std::string("\": ") + GetParam().reason)) << line;
    for (char c : line) {
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Links, RefusedLink,
    testing::Values(
        RefusedCase{"Http", "http://example.org", "only https links are opened, not \"http\""},
        RefusedCase{"File", "file:///etc/passwd", "only https links are opened, not \"file\""},
        RefusedCase{"Script", "javascript:alert(1)",
                    "only https links are opened, not \"javascript\""},
        RefusedCase{"Mail", "mailto:someone@example.org",
                    "only https links are opened, not \"mailto\""},
        RefusedCase{"Empty", "", "the link has no scheme: only https links are opened"},
        RefusedCase{"NoScheme", "example.org",
                    "the link has no scheme: only https links are opened"},
        RefusedCase{"SchemeAlone", "https://", "the link names no host"},
        RefusedCase{"OneSlash", "https:/example.org", "the link names no host"},
        RefusedCase{"NoHostAPath", "https:///etc/passwd", "the link names no host"},
        RefusedCase{"LeadingSpace", " https://example.org", "a link holds no spaces"},
        RefusedCase{"SpaceInHost", "https://x y", "a link holds no spaces"},
        RefusedCase{"UserInformation", "https://user@evil.example",
                    "the link holds user information before its host (\"user@\"), which hides "
                    "the host it opens"},
        RefusedCase{"HostAsUser", "https://example.org:443@evil.example/",
                    "the link holds user information before its host (\"example.org:443@\"), "
                    "which hides the host it opens"},
        RefusedCase{"RightToLeftOverride", "https://example.org/\u202Egnp.exe",
                    "the link holds a bidirectional control character (U+202E)"},
        RefusedCase{"ZeroWidthSpace", "https://exa\u200Bmple.org",
                    "the link holds a zero-width character (U+200B)"},
        RefusedCase{"CyrillicLetter", "https://\u0435xample.com",
                    "the host is not ASCII: a host in another script is written in its punycode "
                    "form (xn--...)"},
        RefusedCase{"NonAsciiPath", "https://example.org/caf\u00e9",
                    "the link holds characters outside ASCII after its host: they are written "
                    "percent-encoded"},
        RefusedCase{"Underscore", "https://exa_mple.org",
                    "the host holds \"_\": a host is letters, digits, '-' and '.'"},
        RefusedCase{"EmptyLabel", "https://a..b", "the host \"a..b\" has an empty label"},
        RefusedCase{"HyphenFirst", "https://-a.org",
                    "the host \"-a.org\" has a label that begins or ends with '-'"},
        RefusedCase{"PortZero", "https://example.org:0/",
                    "the port \"0\" is no number from 1 to 65535"},
        RefusedCase{"PortTooLarge", "https://example.org:99999",
                    "the port \"99999\" is no number from 1 to 65535"},
        RefusedCase{"PortNotANumber", "https://example.org:80a",
                    "the port \"80a\" is no number from 1 to 65535"},
        RefusedCase{"BadIpv6", "https://[evil]/", "the host \"[evil]\" is no IPv6 address"},
        RefusedCase{"AngleBracket", "https://example.org/<script>",
                    "the link holds \"<\", which a link does not"},
        RefusedCase{"TwoFragments", "https://example.org/a#b#c",
                    "the link holds \"#\", which a link does not"},
        RefusedCase{"BadEscape", "https://example.org/%zz",
                    "the link holds a '%' that is not followed by two hexadecimal digits"},
        RefusedCase{"CutEscape", "https://example.org/%4",
                    "the link holds a '%' that is not followed by two hexadecimal digits"}),
    [](const auto& info) { return std::string(info.param.name); });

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
