// Escaping and cutting of a peer's text for the log.
#include "engine/core/PeerText.h"

#include <algorithm>
#include <cstdint>

namespace eng {
namespace {

// Length of the well-formed UTF-8 sequence at `i` (no overlongs, surrogates or code points
// beyond U+10FFFF), or 0 when the byte there starts none.
size_t SequenceAt(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t c = b(i);
    if (c < 0x80) {
        return 1;
    }
    size_t n = 0;
    uint8_t lo = 0x80, hi = 0xBF;  // the bounds of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        lo = c == 0xE0 ? 0xA0 : 0x80;
        hi = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + n > s.size() || b(i + 1) < lo || b(i + 1) > hi) {
        return 0;
    }
    for (size_t k = 2; k < n; ++k) {
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) {
            return 0;
        }
    }
    return n;
}

void AppendHex(std::string& out, uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

bool IsLineOrControl(std::string_view seq) {
    const auto b0 = static_cast<uint8_t>(seq[0]);
    const auto b1 = static_cast<uint8_t>(seq[1]);
    if (seq.size() == 2) {
        return b0 == 0xC2 && b1 <= 0x9F;  // U+0080 to U+009F
    }
    if (seq.size() != 3 || b0 != 0xE2) {
        return false;
    }
    const auto b2 = static_cast<uint8_t>(seq[2]);
    // U+2028, U+2029 and the bidi embeddings and overrides U+202A to U+202E, then the bidi isolates U+2066 to U+2069.
    return (b1 == 0x80 && b2 >= 0xA8 && b2 <= 0xAE) || (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9);
}

void AppendCodePoint(std::string& out, std::string_view seq) {
    uint32_t cp = seq.size() == 2
                      ? ((static_cast<uint8_t>(seq[0]) & 0x1Fu) << 6) | (static_cast<uint8_t>(seq[1]) & 0x3Fu)
                      : ((static_cast<uint8_t>(seq[0]) & 0x0Fu) << 12) | ((static_cast<uint8_t>(seq[1]) & 0x3Fu) << 6) |
                            (static_cast<uint8_t>(seq[2]) & 0x3Fu);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kDigits[(cp >> shift) & 0xF];
    }
}

}  // namespace

std::string PeerText(std::string_view text, size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 16);
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = SequenceAt(text, i);
        if (i + (n == 0 ? 1 : n) > maxBytes) {
            break;
        }
        const auto c = static_cast<uint8_t>(text[i]);
        if (n == 0) {
            AppendHex(out, c);
            i += 1;
            continue;
        }
        if (n == 1) {
            if (c == '\n') {
                out += "\\n";
            } else if (c == '\r') {
                out += "\\r";
            } else if (c == '\t') {
                out += "\\t";
            } else if (c == '\\') {
                out += "\\\\";
            } else if (c < 0x20 || c == 0x7F) {
                AppendHex(out, c);
            } else {
                out += static_cast<char>(c);
            }
        } else if (IsLineOrControl(text.substr(i, n))) {
            // C1 controls (a terminal may read U+009B as a control sequence), the Unicode line
            // and paragraph separators (which some viewers break lines at) and the bidi controls
            // (which make a line read in another order than its bytes: a forged name or command).
            AppendCodePoint(out, text.substr(i, n));
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    if (i < text.size()) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

}  // namespace eng
