#include "platform/ui/Links.h"

#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"

#include <string_view>

namespace engine {

namespace {

std::string& lastLink() {
    static std::string link;
    return link;
}

// The headless back end opens nothing; the link is kept for lastOpenedLink.
bool recordOnly(const std::string&) {
    return true;
}

LinkOpener& currentOpener() {
    static LinkOpener opener = recordOnly;
    return opener;
}

} // namespace

bool openLink(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() > kLongestLink) {
        // Shown cut short: the line names the link, it need not hold all of it.
        log::error("not opening \"" + printable(url.substr(0, 60)) + "...\": a link of " +
                   std::to_string(url.size()) + " bytes, longer than " +
                   std::to_string(kLongestLink));
        return false;
    }
    if (hasControlCharacters(url)) {
        log::error("not opening \"" + printable(url) + "\": a link holds no control characters");
        return false;
    }
    if (url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0) {
        log::error("not opening \"" + url + "\": only https:// links are opened");
        return false;
    }
    lastLink() = url;
    if (!currentOpener()(url)) {
        log::error("could not open \"" + url + "\"");
        return false;
    }
    return true;
}

void setLinkOpener(LinkOpener opener) {
    currentOpener() = opener ? opener : recordOnly;
}

const std::string& lastOpenedLink() {
    return lastLink();
}

void forgetOpenedLinks() {
    lastLink().clear();
}

} // namespace engine
