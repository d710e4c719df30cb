// Opening a link in the system browser. Only https:// links leave the game; anything else is
// refused with an error line, so a settings value cannot start some other kind of handler.
// The headless back end (the default) records the link instead of opening it; the SDL back end
// installs the system browser.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Longest link opened, in bytes (browsers take links of some thousands of bytes; a settings
// value of megabytes is no link).
inline constexpr std::size_t kLongestLink = 2048;

// Hands an https:// link to the installed opener; false (and an error line) otherwise, and for
// a link longer than kLongestLink or holding control characters (never passed on verbatim).
bool openLink(const std::string& url);

// Something that opens a link; returns false when it could not.
using LinkOpener = bool (*)(const std::string& url);

// Installs the opener that openLink hands links to; null puts back the headless recorder.
void setLinkOpener(LinkOpener opener);

// The last link handed on by openLink (whatever the opener), "" when none.
const std::string& lastOpenedLink();

// Forgets the last link (a new process).
void forgetOpenedLinks();

} // namespace engine
