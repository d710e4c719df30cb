// Opening a link in the system browser. One rule says which links leave the game (linkRefusal):
// an https link (the scheme in any case) to a plain host, read as RFC 3986 reads it, so that a
// settings value can neither start some other kind of handler nor show the player one host and
// open another. Anything else is refused with one error line naming the reason; `wardrobe
// check` reports the same reason for the settings' website. The headless back end (the
// default) records the link instead of opening it; the SDL back end installs the system
// browser.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Longest link opened, in bytes (browsers take links of some thousands of bytes; a settings
// value of megabytes is no link).
inline constexpr std::size_t kLongestLink = 2048;

// Why the game does not open url ("only https links are opened, not \"http\"", "the link names
// no host"), or none when it does. A link is opened when it is at most kLongestLink bytes of
// ASCII without spaces or control characters, its scheme is https in any case, its host is
// present and plain (letters, digits, '-' and '.' in labels of 1 to 63, or an IPv6 literal; a
// host in another script written in its punycode form, "xn--..."), with no user information
// before it and at most a port of 1 to 65535 after it, and the rest of it (path, query,
// fragment) holds only what RFC 3986 allows there. Bidirectional and zero-width characters
// are named as such: they make a link read differently from what it opens.
std::optional<std::string> linkRefusal(std::string_view url);

// Hands a link that linkRefusal accepts to the installed opener; false, and one error line
// naming the reason (the link escaped and cut short), otherwise.
bool openLink(const std::string& url);

// Something that opens a link; returns false when it could not.
using LinkOpener = bool (*)(const std::string& url);

// Installs the opener that openLink hands links to; null puts back the headless recorder.
void setLinkOpener(LinkOpener opener);

// The last link handed on by openLink (whatever the opener), "" when none.
const std::string& lastOpenedLink();

// The links handed on by openLink since forgetOpenedLinks, in order (the last 64).
const std::vector<std::string>& openedLinks();

// Forgets the links handed on (a new process).
void forgetOpenedLinks();

} // namespace engine
