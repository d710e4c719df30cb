// Text from files (scenes, prefabs, settings, art) made safe to print: a control character in a
// settings value or a scene name must not clear the screen, forge a line, or cut an error line
// short. Every line the game writes to a terminal goes through printable().
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text with each control character (C0, DEL, C1) and each byte that is not UTF-8 shown as
// \xNN ("\x1b[2J" for a screen clear, "\x00" for a NUL, "\x0a" for a newline); everything else,
// other scripts' letters included, as it is.
std::string printable(std::string_view text);

// True when the text holds a character printable() would show escaped.
bool hasControlCharacters(std::string_view text);

} // namespace engine
