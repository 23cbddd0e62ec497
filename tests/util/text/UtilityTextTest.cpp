// Number, text and colour helpers: numbers, links, emoji, nickname budgets, shortening and colours.
#include <cfenv>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/design/LocalizationBridge.h"
#include "support/EngineHarness.h"
#include "util/text/UtilityText.h"

namespace wendle::test {
namespace {

namespace U = Utility;

// Both shortened forms cut digits off and do not round up, and the inputs are chosen so that
// rounding would show.
TEST(UtilityTextTest, NumberForms) {
    // The value is divided by 1000 and cut to two decimals: 12.345 gives 12.34. With rounding, 999
    // would read 1.00K.
    EXPECT_EQ(U::ToKString(12345), "12.34K");
    EXPECT_EQ(U::ToKString(999), "0.99K");
    EXPECT_EQ(U::ToKString(5), "0.00K");
    // With showK set, a value from 1000 up loses its last three digits before the separators go
    // in: 1234567 becomes 1,234k and 1999 becomes 1k. 999 stays as it is, and so does -5000, which
    // gets neither a separator nor a k.
    struct Case {
        int64_t num;
        bool showK;
        const char* text;
    } cases[] = {
        {1234567, false, "1,234,567"}, {1999, true, "1k"},     {1234567, true, "1,234k"}, {999, true, "999"},
        {-5000, true, "-5000"},        {1000, false, "1,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U::ToFormatNumber(c.num, c.showK), c.text) << c.num << " " << c.showK;
    }
    // 1994 is built as M, CM, XC, IV. Zero and negative numbers have no numeral and give an empty
    // text, and 4000 goes on repeating M instead of stopping at 3999.
    const std::pair<int32_t, const char*> roman[] = {{1994, "MCMXCIV"}, {0, ""}, {-3, ""}, {4000, "MMMM"}, {9, "IX"}};
    for (const auto& [num, text] : roman) {
        EXPECT_EQ(U::ToRoman(num), text) << num;
    }
    using P = std::pair<uint32_t, uint32_t>;
    // Each stage holds the levels 1 to 100, so the split is (lv - 1) / 100 and (lv - 1) % 100 + 1.
    // Level 200 is still {1, 100} and 201 starts {2, 1}; dividing lv itself would put 100 and 200
    // one stage too high.
    const std::pair<int32_t, P> stages[] = {
        {100, {0, 100}}, {101, {1, 1}}, {200, {1, 100}}, {201, {2, 1}}, {5, {0, 5}}};
    for (const auto& [lv, pair] : stages) {
        EXPECT_EQ(U::GetDengJieLv(lv), pair) << lv;
    }
    // The divisor is 1024 * 1024, and the result is rounded to two decimals: 1234567 bytes are
    // about 1.1774 and give 1.18, which plain truncation would turn into 1.17.
    EXPECT_FLOAT_EQ(U::GetFileMbSizeByByte(1572864), 1.5f);
    EXPECT_FLOAT_EQ(U::GetFileMbSizeByByte(1234567), 1.18f);
}

TEST(UtilityTextTest, CachedNumberTextsAreMadeOncePerValue) {
    eng::test::EngineHarness h;
    // Bound as a reference, not copied, so that the next check can compare addresses.
    const std::string& first = U::ToCachedString(-42);
    EXPECT_EQ(first, "-42");
    // Equal text would not prove caching; the same address does.
    EXPECT_EQ(&U::ToCachedString(-42), &first);
    // 4000000000 does not fit a signed 32-bit integer and would print as -294967296 if it were
    // narrowed on the way. The 2^40 below does the same for 64-bit values.
    EXPECT_EQ(U::ToCachedString(uint32_t{4000000000u}), "4000000000");
    EXPECT_EQ(U::ToCachedString(int64_t{1} << 40), "1099511627776");
}

TEST(UtilityTextTest, CultureFollowsTheDeviceLanguage) {
    eng::test::EngineHarness h;
    EXPECT_EQ(U::CurrentCulture(), "en-US") << "nothing installed";
    bool chinese = true;
    // The function reads the local flag by reference, so flipping the flag below changes its
    // answer without installing it again. The culture therefore has to be asked for on each call
    // and not remembered from the first one.
    LocalizationBridge::InstallDeviceLanguage([&chinese] { return chinese; });
    EXPECT_EQ(U::CurrentCulture(), "zh-CN");
    EXPECT_EQ(U::ToFormatNumber(1234567, false), "1,234,567");
    chinese = false;
    EXPECT_EQ(U::CurrentCulture(), "en-US");
}

TEST(UtilityTextTest, ColourTagsAndChargeTexts) {
    EXPECT_EQ(U::GetColorString("#ff0000", "hi"), "<color=#ff0000>hi</color>");
    // The text is split at the bars and a part that is a whole number gets the colour: the first
    // part in 30|days, the second in a|7|9, where the third part is dropped. If neither part is a
    // number, both are joined without a tag, and a text without a bar gives an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"30|days", "<color=#ffd883>30</color>days"},
        {"a|7|9", "a<color=#ffd883>7</color>"},
        {"|5", "<color=#ffd883>5</color>"},
        {"3a|b", "3ab"},
        {"30", ""},
        {"", ""},
        // Digits of every script count, one final line feed may follow them.
        {"\uFF13\uFF10|days", "<color=#ffd883>\uFF13\uFF10</color>days"},
        {"\u0663|x", "<color=#ffd883>\u0663</color>x"},
        {"30\n|days", "<color=#ffd883>30\n</color>days"},
        {"30\n\n|d", "30\n\nd"},
        {"30\r\n|d", "30\r\nd"},
        {"\n|d", "\nd"},
        {"\u00B2|d", "\u00B2d"},          // a superscript is no decimal digit
        {"\U0001D7CE|d", "\U0001D7CEd"},  // nor is a digit outside the Basic Multilingual Plane
        {"3\xFF|d",
         "3\xFF"
         "d"},  // nor a byte that is no character
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(U::GetChargeDes(in), out) << in;
    }
}

TEST(UtilityTextTest, LinksAreFoundFirstOrLastAndRemovedOnRequest) {
    // The expected result covers three outputs: the returned text, the address and the label. A
    // self-closing link has no label of its own and reports its address there.
    struct Case {
        bool first;
        const char* str;
        bool remove;
        const char* result;
        const char* url;
        const char* label;
    } cases[] = {
        {true, R"(see <a href="u">here</a> now)", true, "see  now", "u", "here"},
        {true, R"(see <a href="u">here</a> now)", false, R"(see <a href="u">here</a> now)", "u", "here"},
        {true, R"(<a href="u"/>)", true, "", "u", "u"},
        {true, R"(<a href="a">A</a><a href="b">B</a>)", true, R"(<a href="b">B</a>)", "a", "A"},
        {false, R"(<a href="a">A</a><a href="b">B</a>)", true, R"(<a href="a">A</a>)", "b", "B"},
        {true, "no link", true, "no link", "", ""},
        {true, R"(<a href="u>here</a>)", true, R"(<a href="u>here</a>)", "", ""},  // unclosed quote
        {true, R"(<a href="u">here)", true, R"(<a href="u">here)", "", ""},        // no end tag
        {true, "", true, "", "", ""},
    };
    for (const auto& c : cases) {
        // Both outputs start with old content, so the rows without a link also prove that a failed
        // search empties them.
        std::string url = "stale", label = "stale";
        // GetUrl2 searches for the first link and GetUrl for the last. When remove is false the
        // returned text equals the input, though address and label are still filled in.
        const std::string got =
            c.first ? U::GetUrl2(c.str, url, label, c.remove) : U::GetUrl(c.str, url, label, c.remove);
        EXPECT_EQ(got, c.result) << c.str;
        EXPECT_EQ(url, c.url) << c.str;
        EXPECT_EQ(label, c.label) << c.str;
    }
}

TEST(UtilityTextTest, AllLinksInTurn) {
    // The old entry must be gone afterwards: the call replaces the list and does not append to it.
    std::vector<std::string> list{"old"};
    // Each round takes the first link left in the text, stores it as address|label and cuts it
    // out, so the list keeps the order of the text. The self-closing link is stored as c|c.
    EXPECT_EQ(U::GetUrl(R"(<a href="c"/>x<a href="a">A</a>y<a href="b">B</a>z)", list, true), "xyz");
    EXPECT_EQ(list, (std::vector<std::string>{"c|c", "a|A", "b|B"}));
    EXPECT_EQ(U::GetUrl(R"(x<a href="a">A</a>y)", list, false), R"(x<a href="a">A</a>y)");
    // Nothing shrinks the text here, so the search would not end by itself; the cap of 100 entries
    // stops it.
    ASSERT_EQ(list.size(), 100u) << "without removing, each round finds the first link again";
    EXPECT_EQ(list.back(), "a|A");
}

TEST(UtilityTextTest, EmojiAreFoundAndReplacedByTheirCategories) {
    // Replacement works on UTF-16 code units, which is why one character beyond the 16-bit range
    // turns into two marks. Malformed bytes come back as U+FFFD: the cut-off pair F0 9F gives one,
    // and the stray 98 and 80 give one each.
    struct Case {
        const char* str;
        bool emoji;
        const char* stripped;
        const char* marked;  // replaced by "#"
    } cases[] = {
        {"plain text", false, "plain text", "plain text"},
        {"hi \xF0\x9F\x98\x80!", true, "hi !", "hi ##!"},         // U+1F600: two code units
        {"\xE2\x98\x80 sun", true, " sun", "# sun"},              // U+2600, the range's first
        {"\xE2\xAD\x95", true, "", "#"},                          // U+2B55, its last
        {"\xE2\xAD\x96", false, "\xE2\xAD\x96", "\xE2\xAD\x96"},  // U+2B56 is assigned and outside
        {"\xEE\x80\x80x", true, "x", "#x"},                       // U+E000, private use
        {"\xCD\xB8", true, "", "#"},                              // U+0378, unassigned
        {"\xF0\x9F\xE2\x98\x80\x98\x80", true, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",  // stray bytes around U+2600
         "\xEF\xBF\xBD#\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE4\xB8\xAD\xE6\x96\x87", false, "\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87"},  // CJK
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U::IsContainEmoji(c.str), c.emoji) << c.str;
        EXPECT_EQ(U::ReplaceEmoji(c.str, ""), c.stripped) << c.str;
        EXPECT_EQ(U::ReplaceEmoji(c.str, "#"), c.marked) << c.str;
    }
}

TEST(UtilityTextTest, NicknamesAreCutToTheirBudget) {
    const std::string cjk = "\xE4\xB8\xAD";  // one CJK character, 3 UTF-8 bytes
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out += s;
        }
        return out;
    };
    // The budget counts width and not bytes or characters: an ASCII letter costs 1 and a CJK
    // character 2, so of ten CJK characters eight fit into 16. In the emoji row fifteen letters
    // leave room for 1, too little for the pair, so it is dropped.
    struct Case {
        std::string name;
        int32_t budget;
        std::string kept;
    } cases[] = {
        {repeat("a", 20), 16, repeat("a", 16)},
        {repeat(cjk, 6), 16, repeat(cjk, 6)},  // 18 bytes: counted 2 each, 12 fit
        {repeat(cjk, 10), 16, repeat(cjk, 8)},
        {repeat("a", 16), 16, repeat("a", 16)},
        {"abcdefghijklmno\xF0\x9F\x98\x80", 16, "abcdefghijklmno"},  // the pair is kept whole or not at all
        {"ab", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U::PreprocessNickname(c.name, c.budget), c.kept) << c.name;
    }
}

TEST(UtilityTextTest, ShortStringsByCount) {
    // The ellipsis counts towards the limit: 4 leaves three letters plus the ellipsis, and 1
    // leaves the ellipsis alone. A text of exactly the limit is not touched.
    const std::pair<int32_t, const char*> cases[] = {
        {4, "abc\xE2\x80\xA6"}, {6, "abcdef"}, {7, "abcdef"}, {1, "\xE2\x80\xA6"}};
    for (const auto& [cnt, text] : cases) {
        EXPECT_EQ(U::GetShortString("abcdef", cnt), text) << cnt;
    }
    // Zero is refused with an exception, even for a text that would have to be cut anyway.
    EXPECT_THROW((void)U::GetShortString("abc", 0), std::invalid_argument);
}

TEST(UtilityTextTest, ShortStringsFitOneLineOfTheComponent) {
    eng::test::EngineHarness h;
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::SceneObject* o = eng::SceneObject::Create("label", canvas);
    // The width of 100 is what the texts below are measured against.
    o->AddComponent<eng::RectTransform>()->SetSizeDelta({100, 40});
    auto* txt = o->AddComponent<eng::Text>();
    txt->SetFontSize(20);  // ASCII advances 10, so ten letters fill the line
    // Ten letters at 10 each are exactly 100 and still fit. A longer text has to give up a letter
    // for the ellipsis, hence nine letters. In the third row the second word wraps as a whole, so
    // the cut comes after abcde and not after the ninth letter.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefghij", "abcdefghij"},
        {"abcdefghijklmno", "abcdefghi\xE2\x80\xA6"},  // nine letters and the ellipsis
        {"abcde fghijklmno", "abcde\xE2\x80\xA6"},     // a wrapped word: the first line only
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(U::GetShortString(in, txt), out) << in;
    }
    // Without a component there is no width to fit, and the text comes back uncut.
    EXPECT_EQ(U::GetShortString("abcdefghijklmno", static_cast<const eng::Text*>(nullptr)), "abcdefghijklmno");
}

TEST(UtilityTextTest, KeyValuePairsBecomeOneJsonObject) {
    // The arguments are read in pairs, key then value. The thirteenth has no partner and is left
    // out, the number 5 used as a key is written as a quoted string, and 2^63 is one more than a
    // signed 64-bit integer holds, so it must stay unsigned.
    const text::FormatArg datas[] = {"name", "Ann", "lv", 7, "big",  uint64_t{1} << 63, "rate",
                                     0.5,    "ok",  true, 5, "five", "dangling"};
    EXPECT_EQ(U::KeyValueToJson(datas),
              R"({"name":"Ann","lv":7,"big":9223372036854775808,"rate":0.5,"ok":true,"5":"five"})");
    const text::FormatArg withNull[] = {"k", nullptr};
    // A null value is refused with an exception and not written as a JSON null.
    EXPECT_THROW((void)U::KeyValueToJson(withNull), std::invalid_argument);
}

TEST(UtilityTextTest, ColourConversions) {
    // Red goes into the highest byte and alpha into the lowest.
    EXPECT_EQ(U::ToUint32(eng::Color(1, 0.5f, 0, 1)), 0xFF8000FFu) << "127.5 rounds to the even 128";
    EXPECT_EQ(U::ToUint32(eng::Color(2, -1, 0, 1)), 0xFF0000FFu) << "channels are clamped";
    // The 24-bit form is the same packing without alpha.
    EXPECT_EQ(U::ToUint24(eng::Color(1, 0.5f, 0, 1)), 0xFF8000u);
    // A channel that is no number packs as 0, and nothing out of the integer range is converted
    // (the processor flags such a conversion as invalid).
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The flag is sticky and stays set until cleared. Clearing it right before the two conversions
    // makes the check below speak for them alone.
    std::feclearexcept(FE_INVALID);
    EXPECT_EQ(U::ToUint32(eng::Color(nan, 1, nan, nan)), 0x00FF0000u);
    EXPECT_EQ(U::ToUint24(eng::Color(1, nan, 1, nan)), 0xFF00FFu);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << "a NaN channel was converted to an integer";
    // The bytes are read from the top as red, green, blue, alpha, each divided by 255: 0x80 is 128
    // and 0x40 is 64.
    const eng::Color rgba = U::RGBAToColor(0x80FF0040u);
    EXPECT_FLOAT_EQ(rgba.r, 128 / 255.0f);
    EXPECT_FLOAT_EQ(rgba.g, 1);
    EXPECT_FLOAT_EQ(rgba.b, 0);
    EXPECT_FLOAT_EQ(rgba.a, 64 / 255.0f);
    // The 0x prefix is optional, and colours without an alpha part come out opaque, hence the FF
    // at the end.
    for (const char* hex : {"0x102030", "102030"}) {
        const auto c = U::StringRGBToColor(hex);
        ASSERT_TRUE(c.ok()) << hex;
        EXPECT_EQ(U::ToUint32(c.value()), 0x102030FFu) << hex;
        EXPECT_EQ(U::ToUint32(U::RGBToColor(0x102030)), 0x102030FFu);
    }
    // Refused are an empty text, a prefix without digits, a letter that is no hex digit, and nine
    // digits, which exceed 32 bits.
    for (const char* bad : {"", "0x", "12g4", "123456789"}) {
        EXPECT_FALSE(U::StringRGBToColor(bad).ok()) << bad;
    }
    // The way there and back goes through floating-point matrices, so the channels are compared
    // with a tolerance. Alpha takes no part in the conversion and has to match exactly.
    const eng::Color c(0.2f, 0.6f, 0.9f, 0.5f);
    const eng::Color back = U::Yiq2Rgb(U::Rgb2Yiq(c));
    EXPECT_NEAR(back.r, c.r, 1e-3f);
    EXPECT_NEAR(back.g, c.g, 1e-3f);
    EXPECT_NEAR(back.b, c.b, 1e-3f);
    EXPECT_EQ(back.a, 0.5f);
    // The result is carried in a Color, with the luma in its red channel.
    EXPECT_NEAR(U::Rgb2Yiq(eng::Color(1, 1, 1, 1)).r, 1.0f, 1e-6f) << "white has full luma";
}

TEST(UtilityText, HtmlColoursReadTheFourHexFormsAndTheNamedColours) {
    // In the short forms each digit is doubled: #f80 reads as FF 88 00 and #f808 adds the alpha
    // 88. Without alpha digits the colour is opaque. Hex digits and names are read in either case.
    const std::pair<const char*, uint32_t> good[] = {
        {"#ff0000", 0xFF0000FFu},   {"#FFF", 0xFFFFFFFFu},    {"#f80", 0xFF8800FFu}, {"#f808", 0xFF880088u},
        {"#12345678", 0x12345678u}, {"#A1b2C3", 0xA1B2C3FFu}, {"red", 0xFF0000FFu},  {"Grey", 0x808080FFu},
    };
    for (const auto& [html, rgba] : good) {
        const auto c = U::HtmlStringToColor(html);
        ASSERT_TRUE(c.ok()) << html;
        EXPECT_EQ(U::ToUint32(c.value()), rgba) << html;
    }
    // The sign and the blank matter because common integer parsers such as strtoul skip them; here
    // each character after the hash must be a hex digit. A name must match as a whole, so reddish
    // is not red, and hex digits need the hash.
    for (const char* bad : {"", "#", "#zz0000", "#12345", "#123456789", "ff0000", "#+12", "reddish", "# ff"}) {
        EXPECT_FALSE(U::HtmlStringToColor(bad).ok()) << bad;
    }
}

}  // namespace
}  // namespace wendle::test
