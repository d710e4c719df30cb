/*
 * Decodes a text one UTF-8 sequence at a time and writes what cannot be shown as hex escapes. Both
 * public functions rest on the same decoder, which returns 0 for anything to be escaped, so
 * hasControlCharacters is true exactly when printable would change the text. A backslash already
 * in the text passes unchanged.
 */
#include "platform/core/PrintableText.h"

namespace engine {

namespace {

// The length of the UTF-8 sequence of a printable character starting at `at`, or 0 for a
// control character or a byte that starts no valid sequence.
std::size_t printableLength(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    if (b < 0x20 || b == 0x7f) {
        return 0;
    }
    if (b < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned lowest = 0;
    if (b >= 0xc2 && b <= 0xdf) {
        length = 2;
        lowest = 0x80;
    } else if (b >= 0xe0 && b <= 0xef) {
        length = 3;
        lowest = 0x800;
    } else if (b >= 0xf0 && b <= 0xf4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > s.size()) {
        return 0;
    }
    // Keeps the payload bits of the lead byte: 5, 4 or 3 for lengths 2, 3 and 4. The bytes c3 a9
    // give 3, then 3 * 64 + 0x29 = 0xe9.
    unsigned code = b & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    const bool c1Control = code >= 0x80 && code <= 0x9f;
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // The lowest bound refuses overlong forms: e0 80 8a decodes to 0x0a, a newline spread over
    // three bytes, which is below 0x800.
    if (code < lowest || code > 0x10ffff || surrogate || c1Control) {
        return 0;
    }
    return length;
}

} // namespace

std::string printable(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = printableLength(text, at)) {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        // Only one byte is consumed, so decoding starts afresh at the next one.
        const auto b = static_cast<unsigned char>(text[at++]);
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

bool hasControlCharacters(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = printableLength(text, at);
        if (length == 0) {
            return true;
        }
        at += length;
    }
    return false;
}

} // namespace engine
