// UTF-8 text helpers.
#include "util/text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace wendle::text {

namespace {

/// One decoding step: the code point at `s[i]` and how many bytes it took. An ill-formed
/// sequence yields `ok == false` and the length of its maximal subpart (at least 1), so a
/// repair puts one U+FFFD per broken subpart, as the Unicode recommendation says.
struct Step {
    char32_t cp;
    // Never 0, which is what lets the loops that add it to their index come to an end.
    size_t len;
    bool ok;
};

// Needs i below s.size(). The lead byte fixes how many bytes follow and which second bytes are
// allowed; each following byte then adds six bits. E4 B8 AD starts with cp = 4 and need = 2,
// becomes 0x138 after B8 and 0x4E2D after AD, with a length of 3.
Step DecodeAt(std::string_view s, size_t i) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    if (b0 < 0x80) {
        return {b0, 1, true};
    }
    size_t need;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    char32_t cp;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) {
            lo = 0xA0;  // no overlongs
        } else if (b0 == 0xED) {
            hi = 0x9F;  // no surrogates
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) {
            lo = 0x90;
        } else if (b0 == 0xF4) {
            hi = 0x8F;  // nothing above U+10FFFF
        }
    } else {
        // A continuation byte without a lead, C0, C1 or anything from F5 up: one byte is consumed
        // and decoding resumes at the next.
        return {0xFFFD, 1, false};
    }
    size_t j = 1;
    for (; j <= need; ++j) {
        if (i + j >= s.size()) {
            // The text ends inside the sequence; j counts the bytes that were present, lead
            // included.
            return {0xFFFD, j, false};
        }
        const auto b = static_cast<uint8_t>(s[i + j]);
        const uint8_t l = j == 1 ? lo : 0x80;
        const uint8_t h = j == 1 ? hi : 0xBF;
        if (b < l || b > h) {
            // The offending byte is not part of j, so it is decoded again as a possible start. E4
            // 41 gives U+FFFD for E4 alone and then "A".
            return {0xFFFD, j, false};
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, need + 1, true};
}

/// Index of the first byte at or after `i` that is not ASCII (eight bytes at a time).
size_t SkipAscii(std::string_view s, size_t i) {
    while (i + 8 <= s.size()) {
        uint64_t word;
        // The copy avoids an unaligned read, since i can stand at any byte of the text.
        std::memcpy(&word, s.data() + i, 8);
        // Tests the top bit of all eight bytes at once, whatever the byte order. A hit says only
        // that one of them is not ASCII; the byte loop below finds which.
        if (word & 0x8080808080808080ULL) {
            break;
        }
        i += 8;
    }
    while (i < s.size() && static_cast<uint8_t>(s[i]) < 0x80) {
        ++i;
    }
    return i;
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
    // The same rules as DecodeAt, unrolled: validation runs over whole language tables.
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<uint8_t>(s[i]);
        if (c < 0x80) {
            // The byte at i is known to be ASCII here, so this moves on by at least one.
            i = SkipAscii(s, i);
            continue;
        }
        // Tests the byte k places after the lead and fails at the end of the text, so the callers
        // need no length check of their own.
        auto cont = [&](size_t k, uint8_t lo = 0x80, uint8_t hi = 0xBF) {
            if (i + k >= n) {
                return false;
            }
            const auto b = static_cast<uint8_t>(s[i + k]);
            return b >= lo && b <= hi;
        };
        if (c >= 0xC2 && c <= 0xDF) {
            if (!cont(1)) {
                return false;
            }
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            const uint8_t lo = c == 0xE0 ? 0xA0 : 0x80;
            const uint8_t hi = c == 0xED ? 0x9F : 0xBF;
            if (!cont(1, lo, hi) || !cont(2)) {
                return false;
            }
            i += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            const uint8_t lo = c == 0xF0 ? 0x90 : 0x80;
            const uint8_t hi = c == 0xF4 ? 0x8F : 0xBF;
            if (!cont(1, lo, hi) || !cont(2) || !cont(3)) {
                return false;
            }
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

std::string SanitizeUtf8(std::string_view s) {
    if (IsValidUtf8(s)) {
        return std::string(s);
    }
    std::string out;
    // A replacement takes three bytes, so a text with many broken bytes can outgrow this reserve;
    // the string then grows as usual.
    out.reserve(s.size() + 8);
    size_t i = 0;
    while (i < s.size()) {
        Step st = DecodeAt(s, i);
        if (st.ok) {
            out.append(s.substr(i, st.len));
        } else {
            AppendUtf8(out, 0xFFFD);
        }
        i += st.len;
    }
    return out;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<uint8_t>(utf8[i]) < 0x80) {
            ++units;
            ++i;
            continue;
        }
        Step st = DecodeAt(utf8, i);
        // A broken subpart counts as one unit, the same as the U+FFFD that SanitizeUtf8 would put
        // in its place.
        units += (st.ok && st.cp > 0xFFFF) ? 2 : 1;
        i += st.len;
    }
    return units;
}

// Moves i by at least one byte, so a loop that runs while i is below the size ends. The bytes
// between the old and new i are the character as it was written, which callers use to copy it
// unchanged.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const Step st = DecodeAt(s, i);
    i += st.len;
    return st.cp;
}

std::string_view Utf16Prefix(std::string_view utf8, size_t units) {
    size_t used = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        Step st =
            static_cast<uint8_t>(utf8[i]) < 0x80 ? Step{static_cast<char32_t>(utf8[i]), 1, true} : DecodeAt(utf8, i);
        const size_t w = (st.ok && st.cp > 0xFFFF) ? 2 : 1;
        // At the break i still points before the character that did not fit. With 2 units, "a"
        // followed by U+1F600 uses 1, the pair would make 3, and the result is "a".
        if (used + w > units) {
            break;
        }
        used += w;
        i += st.len;
    }
    return utf8.substr(0, i);
}

bool IsWhiteSpace(char32_t c) {
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) {
        return true;
    }
    // Settles the remaining ASCII characters early, before the longer list of comparisons.
    if (c < 0x85) {
        return false;
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// The result is a view into s, so the storage behind s must outlive it. Ill-formed bytes are not
// white space and stop the trimming at either end.
std::string_view TrimWhiteSpace(std::string_view s) {
    // Leading: decode forwards.
    size_t b = 0;
    while (b < s.size()) {
        Step st = DecodeAt(s, b);
        if (!st.ok || !IsWhiteSpace(st.cp)) {
            break;
        }
        b += st.len;
    }
    // Trailing: step back to the start of each last character.
    size_t e = s.size();
    while (e > b) {
        size_t start = e - 1;
        // Steps back over continuation bytes, three at most, because a character has no more than
        // four bytes.
        while (start > b && (static_cast<uint8_t>(s[start]) & 0xC0) == 0x80 && e - start < 4) {
            --start;
        }
        Step st = DecodeAt(s, start);
        // The decoded character must end exactly at e. For a space followed by a stray byte 80,
        // start steps back to the space, whose length of 1 does not reach e, so nothing is
        // trimmed.
        if (!st.ok || start + st.len != e || !IsWhiteSpace(st.cp)) {
            break;
        }
        e = start;
    }
    return s.substr(b, e - b);
}

// Comparing single bytes is enough: neither a space nor a tab can occur inside a multi-byte
// sequence. The result is a view into s.
std::string_view TrimBlanks(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) {
        ++b;
    }
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) {
        --e;
    }
    return s.substr(b, e - b);
}

std::string AsciiToLower(std::string_view s) {
    std::string out(s);
    // The bytes of multi-byte characters lie outside A-Z whether char is signed or not, so they
    // pass through unchanged.
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

}  // namespace wendle::text
