// Opening a link in the system browser. Only https:// links are handed on; anything else is
// refused with an error line, so a settings value cannot start some other kind of handler.
#pragma once

#include <string>

namespace engine {

// Opens an https:// link in the system browser; false (and an error line) for anything else.
bool openLink(const std::string& url);

// The last link handed to the browser, "" when none (for tests and tools).
const std::string& lastOpenedLink();

} // namespace engine
