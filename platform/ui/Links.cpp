// The headless opener: it records the link instead of starting a browser.
#include "platform/ui/Links.h"

#include "platform/core/Log.h"

namespace engine {

namespace {

std::string& lastLink() {
    static std::string link;
    return link;
}

} // namespace

bool openLink(const std::string& url) {
    if (url.rfind("https://", 0) != 0) {
        log::error("refused to open \"" + url + "\": only https:// links are opened");
        return false;
    }
    lastLink() = url;
    return true;
}

const std::string& lastOpenedLink() {
    return lastLink();
}

} // namespace engine
