// The fixed text model: tags, advances, wrapping and line placement.
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace eng {

// Turns UTF-8 text into placed glyphs under a fixed-advance model, so sizes come from arithmetic
// on code points, without font data. LayoutText does the main work: ReadTag consumes tags and
// updates the size and colour stacks, DecodeUtf8 yields the next character, and Advance gives its
// width. The measuring functions run that same layout and return one number from it, so they agree
// with the glyph positions. DecodeUtf8 reads s[i] unchecked, so callers must pass an index inside
// the text; it moves by at least one byte, which ends the loops built on it.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The bounds test comes before the read, so a sequence cut off by the end of the text falls
    // through to U+FFFD with n = 1.
    auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80; };
    auto at = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    char32_t cp = 0xFFFD;
    size_t n = 1;
    if (b0 < 0x80) {
        cp = b0;
    } else if ((b0 & 0xE0) == 0xC0 && cont(1)) {
        cp = (static_cast<char32_t>(b0 & 0x1F) << 6) | at(1);
        // A two-byte form of a value below 0x80 is overlong and rejected: C0 80 gives U+FFFD for
        // C0, and the next call gives another for the stray 80.
        n = cp >= 0x80 ? 2 : 1;
        cp = n == 2 ? cp : 0xFFFD;
    } else if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        // Example: E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC. The next line refuses overlong
        // forms and the surrogate range D800 to DFFF.
        cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (at(1) << 6) | at(2);
        n = (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) ? 3 : 1;
        cp = n == 3 ? cp : 0xFFFD;
    } else if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        cp = (static_cast<char32_t>(b0 & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
        n = (cp >= 0x10000 && cp <= 0x10FFFF) ? 4 : 1;
        cp = n == 4 ? cp : 0xFFFD;
    }
    i += n;
    return cp;
}

// Picks the shortest form for the value, the inverse of DecodeUtf8 for valid code points: 0x20AC
// is written as E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf16Length(std::string_view utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size();) {
        n += DecodeUtf8(utf8, i) >= 0x10000 ? 2 : 1;
    }
    return n;
}

// Decodes ahead on a copy of the index and commits it only when the character fits. With "a"
// followed by a two-unit character and units = 2, the total would be 3, so the result is "a". The
// result is a view into the caller's text and lives no longer than it.
std::string_view Utf16Prefix(std::string_view utf8, size_t units) {
    size_t n = 0, i = 0;
    while (i < utf8.size()) {
        size_t j = i;
        const size_t w = DecodeUtf8(utf8, j) >= 0x10000 ? 2 : 1;
        if (n + w > units) {
            break;
        }
        n += w;
        i = j;
    }
    return utf8.substr(0, i);
}

namespace {

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

float Advance(char32_t c, float size) {
    if (c >= 0x10000 || IsWide(c)) {
        return size;
    }
    return size * 0.5f;
}

}  // namespace

// The size check is needed here because Advance has none; LayoutText calls Advance directly,
// having already ruled out a base size of zero or less.
float CharacterAdvance(char32_t c, float fontSize) { return fontSize > 0 ? Advance(c, fontSize) : 0.0f; }

namespace {

// Accepts #rgb, #rgba, #rrggbb and #rrggbbaa in either letter case. On failure `out` is untouched.
bool ParseHexColor(std::string_view v, Color& out) {
    if (v.empty() || v[0] != '#') {
        return false;
    }
    v.remove_prefix(1);
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'a' && ch <= 'f')
            return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F')
            return ch - 'A' + 10;
        return -1;
    };
    // All digits are checked first, because the lambdas below would use the -1 of a bad digit as a
    // value.
    for (char ch : v) {
        if (hex(ch) < 0) {
            return false;
        }
    }
    auto byte = [&](size_t i) { return (hex(v[i]) * 16 + hex(v[i + 1])) / 255.0f; };
    // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88, so #888 equals #888888.
    auto nib = [&](size_t i) { return hex(v[i]) * 17 / 255.0f; };
    switch (v.size()) {
        case 3:
            out = {nib(0), nib(1), nib(2), 1};
            return true;
        case 4:
            out = {nib(0), nib(1), nib(2), nib(3)};
            return true;
        case 6:
            out = {byte(0), byte(2), byte(4), 1};
            return true;
        case 8:
            out = {byte(0), byte(2), byte(4), byte(6)};
            return true;
        default:
            return false;
    }
}

// Matches the whole name in lower case. "green" is the half-intensity one; full green is "lime".
bool NamedColor(std::string_view v, Color& out) {
    struct Named {
        std::string_view name;
        Color c;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},         {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.647f, 0, 1}},   {"lime", {0, 1, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    for (const auto& n : kNames) {
        if (n.name == v) {
            out = n.c;
            return true;
        }
    }
    return false;
}

/// Reads a tag at `i` ('<'); on success moves `i` past it and updates the style stacks.
bool ReadTag(std::string_view s, size_t& i, std::vector<float>& sizes, std::vector<Color>& colors) {
    // Each failure below returns before `i` or a stack changes, so the caller can treat the '<' as
    // an ordinary character.
    const size_t close = s.find('>', i + 1);
    if (close == std::string_view::npos) {
        return false;
    }
    std::string_view body = s.substr(i + 1, close - i - 1);
    const bool closing = !body.empty() && body[0] == '/';
    if (closing) {
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    if (name == "b" || name == "i") {
        if (!value.empty()) {
            return false;
        }
    } else if (name == "size") {
        if (closing) {
            // The bottom entry is the text's own size and stays, so a surplus closing tag is
            // swallowed without effect and sizes.back() remains valid. Colours follow the same
            // rule.
            if (sizes.size() > 1) {
                sizes.pop_back();
            }
        } else {
            float v = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            // The whole value must be a number: "12px" stops at 'p' and makes the tag plain text.
            // Writing !(v >= 0) instead of v < 0 also refuses NaN.
            if (ec != std::errc() || p != value.data() + value.size() || !(v >= 0) || v > 10000) {
                return false;
            }
            sizes.push_back(v);
        }
    } else if (name == "color") {
        if (closing) {
            if (colors.size() > 1) {
                colors.pop_back();
            }
        } else {
            Color c;
            if (!ParseHexColor(value, c) && !NamedColor(value, c)) {
                return false;
            }
            colors.push_back(c);
        }
    } else if (name != "material" && name != "quad") {
        return false;
    }
    i = close + 1;
    return true;
}

}  // namespace

std::string StripRichText(std::string_view text) {
    std::string out;
    // ReadTag needs stacks to work on; their contents are not used here, only whether the tag was
    // accepted.
    std::vector<float> sizes{1};
    std::vector<Color> colors{Color{}};
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<' && ReadTag(text, i, sizes, colors)) {
            continue;
        }
        // Copying single bytes is enough, since '<' cannot occur inside a multi-byte UTF-8
        // sequence.
        out += text[i++];
    }
    return out;
}

TextLayout LayoutText(std::string_view text, const TextSettings& st) {
    TextLayout out;
    const float base = st.fontSize > 0 ? st.fontSize : 0;
    // The pitch comes from the base size, so size tags change advances but not line height. Size
    // 10 with spacing 1 gives 12.
    out.lineHeight = base * 1.2f * (st.lineSpacing > 0 ? st.lineSpacing : 0);
    // Empty text has no lines and zero height, yet still reports the line pitch.
    if (base <= 0 || text.empty()) {
        return out;
    }
    const bool wrap = st.wrap && st.width > 0;
    std::vector<float> sizes{base};
    std::vector<Color> colors{st.color};
    TextLine line;
    float x = 0;
    size_t lastSpace = SIZE_MAX;  // glyph index of the last space on the current line
    // Closes the current line at glyph index `nextFirst`. The caller must set line.width
    // beforehand, because the line is pushed and then reset here.
    auto endLine = [&](size_t nextFirst) {
        line.count = nextFirst - line.first;
        out.lines.push_back(line);
        line = TextLine{};
        line.first = nextFirst;
        x = 0;
        lastSpace = SIZE_MAX;
    };
    for (size_t i = 0; i < text.size();) {
        if (st.richText && text[i] == '<' && ReadTag(text, i, sizes, colors)) {
            continue;
        }
        const char32_t cp = DecodeUtf8(text, i);
        if (cp == '\n') {
            line.width = x;
            endLine(out.glyphs.size());
            continue;
        }
        // Dropped without a glyph, so CR LF counts as one break.
        if (cp == '\r') {
            continue;
        }
        const float size = sizes.back();
        const float adv = Advance(cp, size);
        // The small tolerance keeps rounding in the summed advances from breaking a line that fits
        // exactly. The glyph test lets a character wider than the whole width stay on an empty
        // line instead of adding blank lines before it.
        if (wrap && x + adv > st.width + 1e-4f && out.glyphs.size() > line.first) {
            if (cp == ' ') {
                line.width = x;
                endLine(out.glyphs.size());
                continue;  // the breaking space is dropped
            }
            if (lastSpace != SIZE_MAX) {
                // Move the word after the last space to the next line; the space goes.
                const size_t wordStart = lastSpace + 1;
                // Example with size 10 and width 30, "abc defg": at 'f' x is 30 and 35 does not
                // fit. The space is glyph 3 at x = 15, so the line closes with width 15 and 3
                // glyphs; "de" moves down and 'f' lands at x = 10.
                line.width = out.glyphs[lastSpace].x;
                line.count = lastSpace - line.first;
                out.lines.push_back(line);
                out.glyphs.erase(out.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace));
                line = TextLine{};
                // Erasing the space shifts the word down by one, so its first glyph now has the
                // index the space had.
                line.first = wordStart - 1;
                x = 0;
                lastSpace = SIZE_MAX;
                for (size_t g = line.first; g < out.glyphs.size(); ++g) {
                    out.glyphs[g].x = x;
                    out.glyphs[g].line = static_cast<int>(out.lines.size());
                    x += out.glyphs[g].advance;
                }
                // Possible when the incoming character is wider than the room the move freed, for
                // example a full-width one after half-width letters.
                if (x + adv > st.width + 1e-4f && out.glyphs.size() > line.first) {
                    line.width = x;  // the moved word alone fills the line
                    endLine(out.glyphs.size());
                }
            } else {
                line.width = x;
                endLine(out.glyphs.size());
            }
        }
        TextGlyph g;
        g.codePoint = cp;
        g.x = x;
        g.advance = adv;
        g.size = size;
        g.line = static_cast<int>(out.lines.size());
        g.color = colors.back();
        // Tabs and control characters are not drawn but still get a glyph and an advance.
        g.drawn = cp != ' ' && cp != '\t' && cp >= 0x20;
        if (cp == ' ') {
            lastSpace = out.glyphs.size();
        }
        out.glyphs.push_back(g);
        x += adv;
    }
    // The last line has no break to close it, so it is added here; "a\n" therefore gives two
    // lines, the second empty.
    line.width = x;
    line.count = out.glyphs.size() - line.first;
    out.lines.push_back(line);
    for (const auto& l : out.lines) {
        out.width = std::max(out.width, l.width);
    }
    out.height = static_cast<float>(out.lines.size()) * out.lineHeight;
    return out;
}

// Runs a full layout per call; a caller that needs both width and height can call LayoutText once
// and read both.
float MeasureTextWidth(std::string_view text, const TextSettings& settings) { return LayoutText(text, settings).width; }

float MeasureTextHeight(std::string_view text, const TextSettings& settings) {
    return LayoutText(text, settings).height;
}

}  // namespace eng
