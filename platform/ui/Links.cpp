#include "platform/ui/Links.h"

#include "platform/core/EventJournal.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

// The links handed on since the last forgetOpenedLinks, for lastOpenedLink and openedLinks.
std::vector<std::string>& handedOn() {
    static std::vector<std::string> links;
    return links;
}

// The headless back end opens nothing; the link is kept for lastOpenedLink.
bool recordOnly(const std::string&) {
    return true;
}

LinkOpener& currentOpener() {
    static LinkOpener opener = recordOnly;
    return opener;
}

// ---- reading the characters -------------------------------------------------------------------

// The code point of the UTF-8 sequence at text[at], and its length in `length`; a byte that
// begins no valid sequence reads as itself, one byte long.
std::uint32_t codePointAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    length = 1;
    const std::size_t more = lead >= 0xf0 && lead < 0xf5   ? 3
                             : lead >= 0xe0 && lead < 0xf0 ? 2
                             : lead >= 0xc2 && lead < 0xe0 ? 1
                                                           : 0;
    if (more == 0 || at + more >= text.size()) {
        return lead;
    }
    std::uint32_t point = lead & (0x3fu >> more);
    for (std::size_t i = 1; i <= more; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return lead;
        }
        point = (point << 6) | (byte(at + i) & 0x3fu);
    }
    length = more + 1;
    return point;
}

// Characters that change the order in which text is shown (a right-to-left override shows
// "moc.elgoog" as "google.com").
bool isBidirectionalControl(std::uint32_t c) {
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Characters that are there without being seen.
bool isZeroWidth(std::uint32_t c) {
    return (c >= 0x200b && c <= 0x200d) || c == 0x2060 || c == 0xfeff || c == 0x00ad;
}

// "U+202E".
std::string codePointName(std::uint32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// The link as an error line shows it: control characters escaped by printable(), every
// character outside ASCII as \u{...}, so that a right-to-left override cannot turn the line
// around; cut short after 60 bytes.
std::string shown(std::string_view url) {
    constexpr std::size_t kShownBytes = 60;
    std::string out;
    for (std::size_t at = 0; at < url.size() && at < kShownBytes;) {
        std::size_t length = 1;
        const std::uint32_t c = codePointAt(url, at, length);
        if (c < 0x80) {
            out += printable(url.substr(at, 1));
        } else {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u{%X}", static_cast<unsigned>(c));
            out += escaped;
        }
        at += length;
    }
    return url.size() > kShownBytes ? out + "..." : out;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// RFC 3986's pchar without pct-encoded, and '/' '?' (which path, query and fragment take).
bool isLinkCharacter(char c) {
    static constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:@/?";
    return isAsciiLetter(c) || isDigit(c) || kAllowed.find(c) != std::string_view::npos;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// ---- the parts of the link ----------------------------------------------------------------------

// What is wrong with a DNS host or IPv4 address ("example.org", "xn--80ak6aa92e.com"), or none.
std::optional<std::string> hostRefusal(std::string_view host) {
    if (host.empty()) {
        return "the link names no host";
    }
    if (host.front() == '[') {
        // An IPv6 literal: hexadecimal digits, ':' and '.' (an IPv4 tail) inside the brackets.
        if (host.size() < 3 || host.back() != ']' ||
            host.substr(1, host.size() - 2).find_first_not_of("0123456789abcdefABCDEF:.") !=
                std::string_view::npos) {
            return "the host \"" + shown(host) + "\" is no IPv6 address";
        }
        return std::nullopt;
    }
    std::size_t labelStart = 0;
    for (std::size_t i = 0; i <= host.size(); ++i) {
        if (i < host.size() && host[i] != '.') {
            const char c = host[i];
            if (static_cast<unsigned char>(c) >= 0x80) {
                return "the host is not ASCII: a host in another script is written in its "
                       "punycode form (xn--...)";
            }
            if (!isAsciiLetter(c) && !isDigit(c) && c != '-') {
                return "the host holds \"" + shown(host.substr(i, 1)) +
                       "\": a host is letters, digits, '-' and '.'";
            }
            continue;
        }
        const std::string_view label = host.substr(labelStart, i - labelStart);
        // A fully qualified name may end in one '.'.
        if (label.empty() && !(i == host.size() && i > 0)) {
            return "the host \"" + shown(host) + "\" has an empty label";
        }
        if (label.size() > 63) {
            return "the host \"" + shown(host) + "\" has a label longer than 63 characters";
        }
        if (!label.empty() && (label.front() == '-' || label.back() == '-')) {
            return "the host \"" + shown(host) + "\" has a label that begins or ends with '-'";
        }
        labelStart = i + 1;
    }
    return std::nullopt;
}

// What is wrong with "host[:port]" after "https://", or none.
std::optional<std::string> authorityRefusal(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) {
        return "the link holds user information before its host (\"" +
               shown(authority.substr(0, authority.find('@') + 1)) +
               "\"), which hides the host it opens";
    }
    std::string_view host = authority;
    const std::size_t colon = authority.rfind(':');
    const std::size_t bracket = authority.rfind(']');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        // An empty port is allowed (RFC 3986) and means the default.
        if (!port.empty()) {
            unsigned long number = 0;
            for (char c : port) {
                number = isDigit(c) && number <= 65535 ? number * 10 + (c - '0') : 65536;
            }
            if (number == 0 || number > 65535) {
                return "the port \"" + shown(port) + "\" is no number from 1 to 65535";
            }
        }
    }
    return hostRefusal(host);
}

// What is wrong with the path, query and fragment, or none.
std::optional<std::string> restRefusal(std::string_view rest) {
    bool inFragment = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            return "the link holds characters outside ASCII after its host: they are written "
                   "percent-encoded";
        }
        if (c == '%') {
            if (i + 2 >= rest.size() || !isHexDigit(rest[i + 1]) || !isHexDigit(rest[i + 2])) {
                return "the link holds a '%' that is not followed by two hexadecimal digits";
            }
            i += 2;
        } else if (c == '#' && !inFragment) {
            inFragment = true;
        } else if (!isLinkCharacter(c)) {
            return "the link holds \"" + shown(rest.substr(i, 1)) + "\", which a link does not";
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> linkRefusal(std::string_view url) {
    if (url.size() > kLongestLink) {
        return "a link of " + std::to_string(url.size()) + " bytes, longer than " +
               std::to_string(kLongestLink);
    }
    // Characters that make the link read otherwise than it opens, wherever they are.
    for (std::size_t at = 0; at < url.size();) {
        std::size_t length = 1;
        const std::uint32_t c = codePointAt(url, at, length);
        if (isBidirectionalControl(c)) {
            return "the link holds a bidirectional control character (" + codePointName(c) + ")";
        }
        if (isZeroWidth(c)) {
            return "the link holds a zero-width character (" + codePointName(c) + ")";
        }
        at += length;
    }
    if (hasControlCharacters(url)) {
        return "a link holds no control characters";
    }
    if (url.find(' ') != std::string_view::npos) {
        return "a link holds no spaces";
    }
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ':'.
    const std::size_t colon = url.find(':');
    std::size_t schemeEnd = 0;
    while (schemeEnd < url.size() &&
           (isAsciiLetter(url[schemeEnd]) ||
            (schemeEnd > 0 && (isDigit(url[schemeEnd]) || url[schemeEnd] == '+' ||
                               url[schemeEnd] == '-' || url[schemeEnd] == '.')))) {
        ++schemeEnd;
    }
    if (colon == std::string_view::npos || schemeEnd != colon || colon == 0) {
        return "the link has no scheme: only https links are opened";
    }
    const std::string scheme = lowered(url.substr(0, colon));
    if (scheme != "https") {
        return "only https links are opened, not \"" + shown(scheme) + "\"";
    }
    const std::string_view afterScheme = url.substr(colon + 1);
    if (!afterScheme.starts_with("//")) {
        return "the link names no host";
    }
    const std::string_view authorityAndRest = afterScheme.substr(2);
    const std::size_t authorityEnd = authorityAndRest.find_first_of("/?#");
    const std::string_view authority = authorityAndRest.substr(0, authorityEnd);
    if (auto refusal = authorityRefusal(authority)) {
        return refusal;
    }
    if (authorityEnd == std::string_view::npos) {
        return std::nullopt;
    }
    return restRefusal(authorityAndRest.substr(authorityEnd));
}

bool openLink(const std::string& url) {
    if (auto refusal = linkRefusal(url)) {
        log::error("not opening \"" + shown(url) + "\": " + *refusal);
        return false;
    }
    // The last few are enough for a tool to look at; a long game keeps no growing list.
    constexpr std::size_t kRemembered = 64;
    if (handedOn().size() == kRemembered) {
        handedOn().erase(handedOn().begin());
    }
    handedOn().push_back(url);
    journal::note("link:" + url);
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
    static const std::string none;
    return handedOn().empty() ? none : handedOn().back();
}

const std::vector<std::string>& openedLinks() {
    return handedOn();
}

void forgetOpenedLinks() {
    handedOn().clear();
}

} // namespace engine
