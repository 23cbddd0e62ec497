// The fixed text model of the headless UI: how wide, how tall and where each character is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

/// The model, exactly:
///   - every UTF-16 unit advances half the font size; a wide East Asian character (Hangul,
///     CJK ideographs and symbols, kana, full-width forms) advances the full font size, so a
///     character outside the 16-bit range (two units) also advances the full size;
///   - lines are 1.2 x font size x line spacing apart, and that is a line's height;
///   - rich-text tags (b, i, size, color, material, quad) take no space; a size tag changes
///     the advance of what it encloses; anything else in angle brackets is plain text;
///   - wrapping breaks at the last space that keeps the line within the width (the space
///     itself goes), inside a word only when the word alone is too wide; line feeds break too;
///   - a drawn character is one quad (top-left, top-right, bottom-right, bottom-left) of its
///     advance by its font size, centred in its line; spaces and line feeds draw nothing.
/// A font size of zero or less gives zero sizes throughout.
struct TextSettings {
    float fontSize = 14;    ///< size of the text's own font
    float lineSpacing = 1;  ///< multiplier of the line pitch
    bool richText = true;   ///< tags are read, not shown
    bool wrap = false;      ///< wrap at `width`
    float width = 0;        ///< wrapping width (ignored when not wrapping or not positive)
    Color color;            ///< colour of text outside colour tags
};

/// One character placed by the model, relative to its line's start.
struct TextGlyph {
    char32_t codePoint = 0;  ///< the character
    float x = 0;             ///< left edge from the line start
    float advance = 0;       ///< its width
    float size = 0;          ///< font size in force (size tags)
    int line = 0;            ///< line number from 0
    Color color;             ///< colour in force (colour tags)
    bool drawn = false;      ///< gets a quad
};

/// One line of a layout.
struct TextLine {
    float width = 0;   ///< advance of its characters (a break's space excluded)
    size_t first = 0;  ///< first glyph
    size_t count = 0;  ///< glyphs on it
};

/// The result of laying out a text.
struct TextLayout {
    std::vector<TextGlyph> glyphs;  ///< in text order
    std::vector<TextLine> lines;    ///< top to bottom
    float width = 0;                ///< the widest line
    float height = 0;               ///< lines x line pitch
    float lineHeight = 0;           ///< the line pitch
};

/// Lays `text` (UTF-8) out by the model.
[[nodiscard]] TextLayout LayoutText(std::string_view text, const TextSettings& settings);
/// Width and height of the text unwrapped (preferred width) or wrapped at `settings.width`.
[[nodiscard]] float MeasureTextWidth(std::string_view text, const TextSettings& settings);
[[nodiscard]] float MeasureTextHeight(std::string_view text, const TextSettings& settings);
/// How far one character moves the pen at `fontSize` (the model's advance; no tags, no kerning).
[[nodiscard]] float CharacterAdvance(char32_t c, float fontSize);
/// The text without its rich-text tags.
[[nodiscard]] std::string StripRichText(std::string_view text);
/// Length in UTF-16 units (invalid UTF-8 bytes count one unit each).
[[nodiscard]] size_t Utf16Length(std::string_view utf8);
/// The longest prefix of `utf8` of at most `units` UTF-16 units, never splitting a character.
[[nodiscard]] std::string_view Utf16Prefix(std::string_view utf8, size_t units);
/// Decodes one code point at `i` and moves `i` past it (U+FFFD and one byte for invalid input).
[[nodiscard]] char32_t DecodeUtf8(std::string_view s, size_t& i);
/// Appends `cp` as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace eng
