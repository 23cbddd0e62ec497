// Names made safe for marked-up texts.
#include "util/text/SafeNameText.h"

#include "util/text/Utf8.h"

namespace wendle::text {

// Repairs the UTF-8 of a name first, then copies it one code point at a time up to the limit,
// swapping angle brackets for square ones.
std::string SafeNameText(std::string_view name, size_t maxCodePoints) {
    const std::string valid = SanitizeUtf8(name);
    const std::string_view s = valid;
    std::string out;
    out.reserve(s.size());
    size_t count = 0;
    // NextCodePoint moves i by whole characters and count rises once for each, so the limit cannot
    // fall inside a multi-byte sequence.
    for (size_t i = 0; i < s.size() && count < maxCodePoints; ++count) {
        const size_t start = i;
        const char32_t c = NextCodePoint(s, i);
        if (c == U'<') {
            out += '[';
        } else if (c == U'>') {
            out += ']';
        } else {
            out.append(s.substr(start, i - start));
        }
    }
    return out;
}

}  // namespace wendle::text
