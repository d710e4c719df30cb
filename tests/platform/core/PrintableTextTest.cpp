// Text from files made printable: control characters and bytes that are not UTF-8 shown as
// \xNN, everything else as it is; and the log's console lines go through it.
#include "platform/core/PrintableText.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

TEST(PrintableText, ShowsControlCharactersEscapedAndLettersAsTheyAre) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"},
        {"\x1b[2J\x1b[H", "\\x1b[2J\\x1b[H"},
        {"one\ntwo\r\tthree", "one\\x0atwo\\x0d\\x09three"},
        {std::string("name\0rest", 9), "name\\x00rest"},
        {"del\x7f", "del\\x7f"},
        {"Garçon, 日本, 🎀", "Garçon, 日本, 🎀"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\xc2\\x9b31m"},               // U+009B, the one-byte CSI of some terminals
        {"bad \xff\xc3", "bad \\xff\\xc3"}, // not UTF-8, and a sequence cut short
        {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(engine::printable(text), shown);
        EXPECT_EQ(engine::hasControlCharacters(text), text != shown) << shown;
    }
}

TEST(PrintableText, TheLogsConsoleLinesAreEscaped) {
    engine::log::clear();
    engine::log::setEcho(true);
    std::fflush(stderr);
    testing::internal::CaptureStderr();
    engine::log::error(std::string("scene \"\x1b[2J\0x\"", 14));
    const std::string printed = testing::internal::GetCapturedStderr();
    engine::log::setEcho(false);
    EXPECT_EQ(printed, "error: scene \"\\x1b[2J\\x00x\"\n");
    // The kept line is the text as given (tests and tools compare it).
    EXPECT_EQ(engine::log::lines().back().text, std::string("scene \"\x1b[2J\0x\"", 14));
}

} // namespace
