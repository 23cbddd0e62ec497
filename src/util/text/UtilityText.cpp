// Number, text and colour helpers of the dialogs.
#include "util/text/UtilityText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <unicode/uchar.h>
#include <unordered_map>

#include "engine/core/GlobalState.h"
#include "engine/json/JsonTree.h"
#include "engine/ui/Text.h"
#include "foundation/design/LocalizationBridge.h"
#include "util/text/Utf8.h"

namespace wendle::Utility {
namespace {

// Prepares what dialogs show: shortened and Roman numbers, link and colour markup, names and texts
// cut to a limit, small JSON objects and colours. Text is walked through the UTF-8 helpers, so
// cuts fall between characters even where the limit counts UTF-16 units or pixels. The link
// functions choose a starting point and share one extractor, and the colour parsers read
// hexadecimal digits into an integer that two unpacking functions turn into float channels. The
// cached number texts are state that outlives a call.
constexpr int32_t roman_number[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
// Paired by index with roman_number. The values must stay in falling order with the subtractive
// pairs among them, because ToRoman takes the largest that fits each time.
constexpr std::string_view roman_flags[] = {"M", "CM", "D", "CD", "C", "XC", "L", "XL", "X", "IX", "V", "IV", "I"};
// Three bytes long but a single UTF-16 unit, which is the one unit GetShortString sets aside for
// it.
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

// Gains one entry for each new value, and ToCachedString removes none, so it suits numbers from a
// limited range.
struct NumberTexts {
    std::unordered_map<int64_t, std::string> _lsDict;  // ToCachedString's texts by value
};

std::string N0(int64_t value) { return text::ToText(text::FormatArg(value), "N0"); }

// The link search shared by GetUrl and GetUrl2 from the "<a href" at `start`. The searched
// marks are ASCII, so byte positions stand in for code-unit positions.
std::string ExtractLink(std::string_view str, size_t start, std::string& url, std::string& label, bool remove) {
    // Cleared before the search, so each early return leaves both empty, which the list form of
    // GetUrl reads as the end. For the same reason str must not be a view into url or label.
    url.clear();
    label.clear();
    // The opening mark is seven characters long, so the search for the quoted address begins right
    // behind it.
    const size_t open = str.find('"', start + 7);
    const size_t close = open == std::string_view::npos ? open : str.find('"', open + 1);
    if (close == std::string_view::npos) {
        return std::string(str);
    }
    // Results stay in locals until the link proves complete; a link without its closing part
    // leaves the outputs empty and the text untouched.
    std::string foundUrl(str.substr(open + 1, close - open - 1));
    size_t spanEnd;  // one past the link's span
    std::string foundLabel;
    if (const size_t selfClose = str.find("/>", close + 1); selfClose != std::string_view::npos) {
        foundLabel = foundUrl;
        spanEnd = selfClose + 2;
    } else {
        const size_t gt = str.find('>', close + 1);
        const size_t end = gt == std::string_view::npos ? gt : str.find("</a>", gt + 1);
        if (end == std::string_view::npos) {
            return std::string(str);
        }
        foundLabel = std::string(str.substr(gt + 1, end - gt - 1));
        // Adds the four characters of the closing mark, so that a removal takes it out too.
        spanEnd = end + 4;
    }
    url = std::move(foundUrl);
    label = std::move(foundLabel);
    if (!remove) {
        return std::string(str);
    }
    std::string out(str.substr(0, start));
    out += str.substr(spanEnd);
    return out;
}

// The four emoji patterns, in their order, as tests of one BMP code unit.
bool IsPrivateUse(char32_t c) { return c <= 0xFFFF && u_charType(static_cast<UChar32>(c)) == U_PRIVATE_USE_CHAR; }
// The answer comes from the Unicode tables of the ICU library in use, so a character can stop
// being unassigned when ICU is updated. The bound comes first because code points beyond U+FFFF
// are handled by a separate test.
bool IsUnassigned(char32_t c) { return c <= 0xFFFF && u_charType(static_cast<UChar32>(c)) == U_UNASSIGNED; }
// A plain numeric range: it takes in everything between its ends, Braille patterns (U+2800 to
// U+28FF) included.
bool IsSymbolRange(char32_t c) { return c >= 0x2600 && c <= 0x2B55; }

// Calls `fn(codePoint, bytes)` for each code point of `s`.
template <class Fn>
void EachCodePoint(std::string_view s, Fn&& fn) {
    // For an ill-formed sequence fn receives U+FFFD as the code point but the original broken
    // bytes as the text.
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        const char32_t c = text::NextCodePoint(s, i);
        fn(c, s.substr(at, i - at));
    }
}

// Whether the text matches "^\d+$" as the design's regular expressions read it: one or more
// decimal digits of any script (general category Nd, one UTF-16 code unit each, so a digit
// beyond the Basic Multilingual Plane is two surrogates and no digit), where "$" also matches
// before one final line feed.
bool IsDigitsOnly(std::string_view piece) {
    // Takes off one line feed at most: "12" with one at the end passes, with two it fails on the
    // one that remains.
    if (piece.ends_with('\n')) {
        piece.remove_suffix(1);
    }
    if (piece.empty()) {
        return false;
    }
    for (size_t i = 0; i < piece.size();) {
        const char32_t c = text::NextCodePoint(piece, i);
        // U+0663, an Arabic-Indic three, passes. Broken bytes arrive as U+FFFD, which is no digit,
        // and fail.
        if (c > 0xFFFF || u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) {
            return false;
        }
    }
    return true;
}

uint32_t Channel(float v) {
    if (std::isnan(v)) {
        return 0;  // a channel that is no number is no light at all; converting it would be undefined
    }
    // Brings values outside 0 to 1, infinities included, into range so that the conversion below
    // is defined. A channel of 0.5 gives 127.5, which rounds to 128.
    const float clamped = std::clamp(v, 0.0f, 1.0f);
    return static_cast<uint32_t>(std::nearbyint(clamped * 255.0f));  // the default mode ties to even
}

}  // namespace

// Digits are cut off, not rounded: 12345 gives 12, then 345 / 100 = 3, then 45 / 10 = 4, so
// "12.34K"; 999 gives "0.99K".
std::string ToKString(int64_t value) {
    return text::Format("{0}.{1}{2}K", value / 1000, (value % 1000) / 100, (value % 100) / 10);
}

// The reference stays good while the entry exists, because an unordered_map does not move its
// elements when it grows.
const std::string& ToCachedString(int64_t val) {
    auto& dict = eng::Global<NumberTexts>()._lsDict;
    if (const auto it = dict.find(val); it != dict.end()) {
        return it->second;
    }
    return dict.emplace(val, std::to_string(val)).first->second;
}

std::string ToFormatNumber(int64_t num, bool showK) {
    // Negative numbers of any size leave here too and are written plainly.
    if (num < 1000) {
        return std::to_string(num);
    }
    // Whole division drops the rest, so 1999 with showK is shown as 1 and "k".
    return showK ? N0(num / 1000) + "k" : N0(num);
}

// 1994 takes M (994 left), CM (94), XC (4) and IV, giving "MCMXCIV". Zero and negative numbers
// give an empty text, and from 4000 on M simply repeats.
std::string ToRoman(int32_t num) {
    std::string out;
    for (size_t i = 0; i < std::size(roman_number) && num >= 1; ++i) {
        while (num >= roman_number[i]) {
            out += roman_flags[i];
            num -= roman_number[i];
        }
    }
    return out;
}

// Splits a running level into a stage and a level of 1 to 100 within it. A multiple of 100 closes
// the stage before it instead of opening the next at 0: 100 gives {0, 100}, 101 gives {1, 1}, 200
// gives {1, 100} and 250 gives {2, 50}.
std::pair<uint32_t, uint32_t> GetDengJieLv(int32_t lv) {
    if (lv <= 100) {
        return {0u, static_cast<uint32_t>(lv)};
    }
    const auto stage = static_cast<uint32_t>(lv / 100), level = static_cast<uint32_t>(lv % 100);
    return level == 0 ? std::pair<uint32_t, uint32_t>{stage - 1, 100u} : std::pair<uint32_t, uint32_t>{stage, level};
}

float GetFileMbSizeByByte(int64_t size) {
    const double mb = static_cast<double>(size) / (1024.0 * 1024.0);
    // Rounds to two decimals while still in double and narrows last: 1234567 bytes are 1.1774 MB
    // and come out as 1.18.
    return static_cast<float>(std::nearbyint(mb * 100.0) / 100.0);
}

std::string GetColorString(std::string_view color, std::string_view str) {
    return text::Format("<color={0}>{1}</color>", color, str);
}

// Joins the first two parts of a text divided by bars and colours those made of digits. "Buy|60|x"
// gives "Buy" followed by a coloured 60, and the third part is dropped. A text without a bar gives
// an empty result, not the text itself.
std::string GetChargeDes(std::string_view str) {
    std::vector<std::string_view> pieces;
    for (size_t from = 0;;) {
        const size_t bar = str.find('|', from);
        pieces.push_back(str.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from));
        // Stops at the second piece, which was cut at the next bar, so whatever follows that bar
        // is never looked at.
        if (bar == std::string_view::npos || pieces.size() == 2) {
            break;
        }
        from = bar + 1;
    }
    if (pieces.size() < 2) {
        return {};
    }
    std::string out;
    for (std::string_view piece : pieces) {
        out += IsDigitsOnly(piece) ? text::Format("<color=#ffd883>{0}</color>", piece) : std::string(piece);
    }
    return out;
}

std::string GetUrl(std::string_view str, std::string& url, std::string& label, bool remove) {
    // Searches from the end, so this form reports the last link of the text.
    const size_t start = str.rfind("<a href");
    if (start == std::string_view::npos) {
        url.clear();
        label.clear();
        return std::string(str);
    }
    return ExtractLink(str, start, url, label, remove);
}

std::string GetUrl2(std::string_view str, std::string& url, std::string& label, bool remove) {
    // Searches from the front; the list form of GetUrl builds on this one, so its links come in
    // reading order.
    const size_t start = str.find("<a href");
    if (start == std::string_view::npos) {
        url.clear();
        label.clear();
        return std::string(str);
    }
    return ExtractLink(str, start, url, label, remove);
}

std::string GetUrl(std::string_view str, std::vector<std::string>& urlAndlabel, bool remove) {
    urlAndlabel.clear();
    std::string rest(str), url, label;
    // With remove set, each round cuts out the first link and the next round finds the one after
    // it. The loop ends at 100 rounds or when url comes back empty, which a link with an empty
    // address causes as well; links not reached stay in the returned text.
    for (int round = 0; round < 100; ++round) {
        rest = GetUrl2(rest, url, label, remove);
        if (url.empty()) {
            break;
        }
        urlAndlabel.push_back(url + "|" + label);
    }
    return rest;
}

bool IsContainEmoji(std::string_view str) {
    bool found = false;
    EachCodePoint(str, [&found](char32_t c, std::string_view) {
        // Once found is true the remaining tests are skipped, though the walk still runs to the
        // end of the text.
        found = found || c > 0xFFFF || IsPrivateUse(c) || IsUnassigned(c) || IsSymbolRange(c);
    });
    return found;
}

std::string ReplaceEmoji(std::string_view str, std::string_view replacement) {
    // One pass per pattern, in their order. Ill-formed bytes become U+FFFD first, so that taking
    // a character out never joins the bytes around it into a new one.
    std::string out = text::SanitizeUtf8(str);
    // Each pass reads the output of the one before it, so replacement text is scanned again by the
    // later passes. A replacement of U+2605 put in by the first pass would be matched once more by
    // the symbol range.
    const auto pass = [&out, replacement](auto&& matches, int unitsPerMatch) {
        std::string next;
        next.reserve(out.size());
        EachCodePoint(out, [&](char32_t c, std::string_view bytes) {
            if (matches(c)) {
                for (int i = 0; i < unitsPerMatch; ++i) {
                    next += replacement;
                }
            } else {
                next += bytes;
            }
        });
        // Assigned after the walk has ended, because the bytes handed to the callback are views
        // into the old out.
        out = std::move(next);
    };
    // One character yields two replacements here: with "*", U+1F600 becomes "**".
    pass([](char32_t c) { return c > 0xFFFF; }, 2);  // both surrogate code units match
    pass(IsPrivateUse, 1);
    pass(IsUnassigned, 1);
    pass(IsSymbolRange, 1);
    return out;
}

std::string PreprocessNickname(std::string_view nickname, int32_t byteLimitLen) {
    // Compares the UTF-8 size, while the loop below uses weights. In well-formed text no character
    // weighs more than its bytes, so a name that passes here would fit by weight too.
    if (static_cast<int64_t>(nickname.size()) <= byteLimitLen) {
        return std::string(nickname);
    }
    int64_t sum = 0;
    size_t keep = 0;
    for (size_t i = 0; i < nickname.size();) {
        const char32_t c = text::NextCodePoint(nickname, i);
        // ASCII weighs 1, the rest of the basic plane 2 and anything beyond it 4. Five Chinese
        // characters are 15 bytes in UTF-8; with a limit of 8 their weights run 2, 4, 6, 8, 10, so
        // four are kept.
        sum += c < 0x80 ? 1 : (c > 0xFFFF ? 4 : 2);
        if (sum > byteLimitLen) {
            break;
        }
        // Recorded only after the character has fitted, so the cut falls behind a whole one.
        keep = i;
    }
    return std::string(nickname.substr(0, keep));
}

std::string GetShortString(std::string_view str, int32_t cnt) {
    if (cnt < 1) {
        throw std::invalid_argument("GetShortString: the count must be at least 1");
    }
    if (static_cast<size_t>(cnt) >= text::Utf16Length(str)) {
        return std::string(str);
    }
    // One unit is given up for the ellipsis, so the result has at most cnt units: "abcdefg" with 5
    // becomes "abcd" and the ellipsis, and a count of 1 leaves the ellipsis alone. A surrogate
    // pair that straddles the limit is dropped whole.
    return std::string(text::Utf16Prefix(str, static_cast<size_t>(cnt) - 1)) + std::string(kEllipsis);
}

// Cuts by measured size instead of by count. It lays the text out at the control's width, finds
// how many characters fit in an area one and a half font sizes high, then takes characters off the
// end until the ellipsis fits behind them. Without a control the text is returned as it is.
std::string GetShortString(std::string_view str, const eng::Text* uiTxt) {
    if (!uiTxt) {
        return std::string(str);
    }
    const float width = uiTxt->GetPixelAdjustedRect().width;
    eng::TextSettings settings = uiTxt->GenerationSettings(width);
    const float height = static_cast<float>(uiTxt->FontSize() * 3 / 2);
    const eng::TextLayout layout = eng::LayoutText(str, settings);
    // The characters of the lines that fit the one-line area whole.
    size_t visible = 0;
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        // Tests the bottom edge of the line, so a line that fits only in part counts as hidden.
        if (static_cast<float>(line + 1) * layout.lineHeight > height) {
            break;
        }
        visible = layout.lines[line].first + layout.lines[line].count;
    }
    // All characters are visible, so no ellipsis is needed and the text stays whole.
    if (visible >= layout.glyphs.size()) {
        return std::string(str);
    }
    settings.wrap = false;
    // The width is scaled by PixelsPerUnit before it is compared with glyph positions, and the
    // room the ellipsis takes is subtracted first.
    const float limit = width * uiTxt->PixelsPerUnit() - eng::MeasureTextWidth(kEllipsis, settings);
    // Caret of character n: the right edge of the one before it.
    const auto caret = [&layout](size_t n) {
        return n == 0 ? 0.0f : layout.glyphs[n - 1].x + layout.glyphs[n - 1].advance;
    };
    size_t n = visible;
    // When the ellipsis alone is wider than the control, limit is negative, n falls to 0 and only
    // the ellipsis is returned.
    while (n > 0 && caret(n) > limit) {
        --n;
    }
    size_t units = 0;
    for (size_t i = 0; i < n; ++i) {
        // n counts glyphs while Utf16Prefix takes UTF-16 units, so a glyph beyond U+FFFF has to
        // count as two or the prefix would come out short.
        units += layout.glyphs[i].codePoint > 0xFFFF ? 2 : 1;
    }
    return std::string(text::Utf16Prefix(str, units)) + std::string(kEllipsis);
}

// Reads the arguments as alternating names and values and writes them as one JSON object; no
// arguments give an empty object. A name of any kind is turned into text first, while the kind of
// a value decides its JSON type.
std::string KeyValueToJson(std::span<const text::FormatArg> datas) {
    eng::json::JsonTree tree;
    auto& alloc = tree.GetAllocator();
    eng::json::JsonTree::Value& root = tree.Root();
    root.SetObject();
    // The bound asks for a complete pair, so a last name without a value is left out silently.
    for (size_t i = 0; i + 1 < datas.size(); i += 2) {
        const text::FormatArg& key = datas[i];
        const text::FormatArg& value = datas[i + 1];
        eng::json::JsonTree::Value name(text::ToText(key).c_str(), alloc);
        eng::json::JsonTree::Value v;
        switch (value.kind()) {
            case text::FormatArg::Kind::Null:
                throw std::invalid_argument("KeyValueToJson: a value is null");
            case text::FormatArg::Kind::Int:
                v.SetInt64(value.i());
                break;
            case text::FormatArg::Kind::UInt:
                v.SetUint64(value.u());
                break;
            case text::FormatArg::Kind::Double:
            case text::FormatArg::Kind::Float:
                v.SetDouble(value.d());
                break;
            case text::FormatArg::Kind::Bool:
                v.SetBool(value.u() != 0);
                break;
            case text::FormatArg::Kind::String:
            // A character is written as a JSON string, not as its number.
            case text::FormatArg::Kind::Char:
                v.SetString(text::ToText(value).c_str(), alloc);
                break;
        }
        root.AddMember(name, v, alloc);
    }
    return tree.ToString();
}

std::string CurrentCulture() { return LocalizationBridge::IsDeviceLanguageChinese() ? "zh-CN" : "en-US"; }

// Accepts one to eight digits, with or without a 0x prefix, and reads them as red, green and blue
// in the low 24 bits. "336699" gives 0.2, 0.4 and 0.6. With eight digits the top byte is ignored,
// and the colour is opaque either way.
eng::Result<eng::Color> StringRGBToColor(std::string_view strColor) {
    std::string_view digits = strColor;
    // std::from_chars does not take a prefix in base 16: it would read the 0 and stop at the x.
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
    }
    // Eight digits are the most a uint32_t can hold, so the conversion below cannot overflow.
    if (digits.empty() || digits.size() > 8) {
        return eng::Fail("not a 32-bit hexadecimal colour");
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Comparing end rejects trailing characters: "12G" would otherwise pass as 0x12.
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return eng::Fail("not a hexadecimal colour");
    }
    return RGBToColor(value);
}

eng::Result<eng::Color> HtmlStringToColor(std::string_view html) {
    if (html.empty()) {
        return eng::Fail("empty colour");
    }
    if (html[0] != '#') {
        struct Named {
            std::string_view name;
            uint32_t rgba;
        };
        // Packed with red in the top byte and alpha in the lowest, as RGBAToColor unpacks them.
        // Names must be written in lower case here, because the comparison folds only the caller's
        // text.
        static constexpr Named kNamed[] = {
            {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
            {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
            {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
            {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},
            {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},  {"navy", 0x000080FF},
            {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF}};
        for (const Named& n : kNamed) {
            // Equal sizes are checked first because std::equal reads as many characters from the
            // name as html has.
            if (n.name.size() == html.size() &&
                std::equal(html.begin(), html.end(), n.name.begin(),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
                return RGBAToColor(n.rgba);
            }
        }
        return eng::Fail("not an HTML colour");
    }
    const std::string_view digits = html.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return eng::Fail("an HTML colour has 3, 4, 6 or 8 hexadecimal digits");
    }
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + n, value, 16);
    if (ec != std::errc() || end != digits.data() + n) {
        return eng::Fail("not a hexadecimal colour");
    }
    if (n <= 4) {
        // One digit per channel stands for that digit twice ("#f80" is "#ff8800").
        uint32_t wide = 0;
        for (size_t i = 0; i < n; ++i) {
            // Takes the digits from the left. For F80 the shifts are 8, 4 and 0, the digits F, 8
            // and 0, and wide grows from FF to FF88 to FF8800.
            const uint32_t d = (value >> (4 * (n - 1 - i))) & 0xF;
            wide = (wide << 8) | (d << 4) | d;
        }
        value = wide;
    }
    // Three and six digits carry no alpha and give an opaque colour; four and eight end in alpha.
    return n == 3 || n == 6 ? RGBToColor(value) : RGBAToColor(value);
}

eng::Color RGBToColor(uint32_t color) {
    return {static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
            static_cast<float>(color & 0xFF) / 255.0f, 1.0f};
}

// Red sits in the top byte and alpha in the lowest: 0xFF000080 is full red with an alpha of 128 /
// 255, about 0.5.
eng::Color RGBAToColor(uint32_t color) {
    return {static_cast<float>(color >> 24) / 255.0f, static_cast<float>((color >> 16) & 0xFF) / 255.0f,
            static_cast<float>((color >> 8) & 0xFF) / 255.0f, static_cast<float>(color & 0xFF) / 255.0f};
}

// Packs in the order RGBAToColor reads. Rounding in Channel, instead of cutting off, brings each
// byte back to its value after a trip through float.
uint32_t ToUint32(const eng::Color& color) {
    return Channel(color.r) << 24 | Channel(color.g) << 16 | Channel(color.b) << 8 | Channel(color.a);
}

// Alpha is dropped and the top byte is 0; RGBToColor reads this layout back as an opaque colour.
uint32_t ToUint24(const eng::Color& color) { return Channel(color.r) << 16 | Channel(color.g) << 8 | Channel(color.b); }

eng::Color Rgb2Yiq(const eng::Color& c) {
    return {0.299f * c.r + 0.587f * c.g + 0.114f * c.b, 0.595716f * c.r - 0.274453f * c.g - 0.321263f * c.b,
            0.211456f * c.r - 0.522591f * c.g + 0.311135f * c.b, c.a};
}

eng::Color Yiq2Rgb(const eng::Color& c) {
    return {c.r + 0.9563f * c.g + 0.621f * c.b, c.r - 0.2721f * c.g - 0.6474f * c.b, c.r - 1.107f * c.g + 1.7046f * c.b,
            c.a};
}

}  // namespace wendle::Utility
