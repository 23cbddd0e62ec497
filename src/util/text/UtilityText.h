// Number, text and colour helpers of the dialogs: short and grouped numbers, cached number
// texts, Roman numerals, colour tags, links in rich text, emoji, nickname budgets, shortening
// with an ellipsis and colour conversions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "util/text/CompositeFormat.h"

namespace eng {
class Text;
}

namespace wendle::Utility {

// Positions and lengths count UTF-16 code units, as the game measures text; texts are UTF-8.

/// "{0}.{1}{2}K" with the thousands, hundreds and tens, truncated (12345 -> "12.34K").
[[nodiscard]] std::string ToKString(int64_t value);
/// The decimal text of `val`, made once per value and kept for the process (labels refreshed
/// every frame reuse one text per value).
[[nodiscard]] const std::string& ToCachedString(int64_t val);
/// Plain below 1000; otherwise grouped in the current culture ("N0"), or with `showK` the
/// truncated thousands grouped and followed by "k".
[[nodiscard]] std::string ToFormatNumber(int64_t num, bool showK);
/// The Roman numeral built greedily, without upper bound; "" below 1.
[[nodiscard]] std::string ToRoman(int32_t num);
/// (stage, level within stage): (0, lv) up to 100, else (lv / 100, lv % 100), a level of 0
/// being the 100th of the stage before.
[[nodiscard]] std::pair<uint32_t, uint32_t> GetDengJieLv(int32_t lv);
/// Mebibytes rounded to two decimals (halves to even).
[[nodiscard]] float GetFileMbSizeByByte(int64_t size);

/// True for an empty text.
[[nodiscard]] inline bool IsEmpty(std::string_view str) { return str.empty(); }
/// The text as it is ("" stays "").
[[nodiscard]] inline std::string NonBreakingSpace(std::string_view txt) { return std::string(txt); }
/// "<color={0}>{1}</color>" with the colour text and the text.
[[nodiscard]] std::string GetColorString(std::string_view color, std::string_view str);
/// The first two pieces of "a|b|..." joined, each piece of digits only coloured (decimal
/// digits of any script, optionally followed by one line feed); "" with fewer than two pieces.
[[nodiscard]] std::string GetChargeDes(std::string_view str);
/// The last link ("<a href=\"url\">label</a>" or self-closing "<a href=\"url\"/>") of the
/// text: its url and label (both "" when none is whole), and the text without its span when
/// `remove`, else unchanged.
[[nodiscard]] std::string GetUrl(std::string_view str, std::string& url, std::string& label, bool remove);
/// The same for the first link.
[[nodiscard]] std::string GetUrl2(std::string_view str, std::string& url, std::string& label, bool remove);
/// Every link, up to 100 rounds of GetUrl2 on the text so far, as "url|label" entries. Without
/// `remove` each round finds the first link again, so the list holds 100 copies of it.
[[nodiscard]] std::string GetUrl(std::string_view str, std::vector<std::string>& urlAndlabel, bool remove);

/// True when a code unit is a surrogate, private use or unassigned, or in U+2600..U+2B55.
[[nodiscard]] bool IsContainEmoji(std::string_view str);
/// Every such code unit replaced by `replacement`, the four kinds in turn (a character outside
/// the 16-bit range is two code units, so it becomes two replacements). Ill-formed UTF-8 is read
/// as U+FFFD, as a text decoder would.
[[nodiscard]] std::string ReplaceEmoji(std::string_view str, std::string_view replacement);
/// The nickname cut to `byteLimitLen`: unchanged when its UTF-8 size fits, else the longest
/// start where each non-ASCII code unit counts 2 and each other 1 (a character of two code
/// units is kept whole or not at all).
[[nodiscard]] std::string PreprocessNickname(std::string_view nickname, int32_t byteLimitLen);
/// The text when `cnt` is not below its length, else its first `cnt` - 1 code units and "…"
/// (a two-unit character is not split). Throws std::invalid_argument for `cnt` below 1.
[[nodiscard]] std::string GetShortString(std::string_view str, int32_t cnt);
/// The text shortened with "…" to fit one line of `uiTxt` by the text model; unchanged when it
/// fits, when `uiTxt` is null or when its layout says nothing.
[[nodiscard]] std::string GetShortString(std::string_view str, const eng::Text* uiTxt);
/// A compact JSON object of (key, value) pairs; a last key without value is ignored. Keys are
/// the text forms; texts and characters are strings, numbers numbers, booleans true/false.
/// Throws std::invalid_argument for a null value.
[[nodiscard]] std::string KeyValueToJson(std::span<const text::FormatArg> datas);
/// "zh-CN" when the device's system language is Chinese, otherwise "en-US". Both group
/// thousands with "," in threes, so the grouped numbers above read the same in either.
[[nodiscard]] std::string CurrentCulture();

/// Red, green and blue of the hexadecimal value (optional "0x"); alpha 1. Fails for a text that
/// is not a 32-bit hexadecimal number.
[[nodiscard]] eng::Result<eng::Color> StringRGBToColor(std::string_view strColor);
/// An HTML colour: "#" and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA; alpha 1 when not
/// given) or one of the named colours red, cyan, blue, darkblue, lightblue, purple, yellow, lime, fuchsia,
/// white, silver, grey, gray, black, orange, brown, maroon, green, olive, navy, teal, aqua and magenta (any
/// case). Fails for anything else.
[[nodiscard]] eng::Result<eng::Color> HtmlStringToColor(std::string_view html);
/// Red bits 16-23, green 8-15, blue 0-7; alpha 1.
[[nodiscard]] eng::Color RGBToColor(uint32_t color);
/// Red bits 24-31, green 16-23, blue 8-15, alpha 0-7.
[[nodiscard]] eng::Color RGBAToColor(uint32_t color);
/// Channels clamped to 0..1, scaled to 0..255 with halves to even, packed RGBA.
[[nodiscard]] uint32_t ToUint32(const eng::Color& color);
/// The same without alpha, packed RGB.
[[nodiscard]] uint32_t ToUint24(const eng::Color& color);
/// YIQ in the first three channels; alpha unchanged.
[[nodiscard]] eng::Color Rgb2Yiq(const eng::Color& color);
/// RGB from Y, I, Q in the first three channels; alpha unchanged.
[[nodiscard]] eng::Color Yiq2Rgb(const eng::Color& color);

}  // namespace wendle::Utility
