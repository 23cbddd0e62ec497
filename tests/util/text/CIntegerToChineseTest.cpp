// Chinese numerals: everyday and formal tables, zeros, the ten-thousand and hundred-million units,
// the tens adjustment, negative values and the digit split.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/text/CIntegerToChinese.h"

namespace wendle {
namespace {

// Checks how integers become Chinese numerals, first with the ready-made General converter, then
// with converters built from the two switches for formal characters and the tens adjustment. The
// last test covers Split, which yields the decimal digits of a value.
TEST(CIntegerToChineseTest, GeneralWritesEverydayNumerals) {
    struct Case {
        int32_t value;
        const char* text;
    };
    // One 零 stands for a whole run of skipped places: 120034 is 12 ten-thousands and 0034, written
    // 十二万零三十四. The shortening of 一十 to 十 applies at the start of the text only, so 15 loses its 一
    // but -15 keeps it after the sign.
    const Case cases[] = {
        {0, "零"},
        {5, "五"},
        {10, "十"},
        {15, "十五"},
        {20, "二十"},
        {101, "一百零一"},
        {110, "一百一十"},
        {1000, "一千"},
        {1001, "一千零一"},
        {10000, "一万"},
        {10001, "一万零一"},
        {100000, "十万"},
        {120034, "十二万零三十四"},
        {100000000, "一亿"},
        {100010000, "一亿零一万"},
        {1000000000, "十亿"},
        {1200000005, "十二亿零五"},
        {2147483647, "二十一亿四千七百四十八万三千六百四十七"},
        {-5, "负五"},
        {-15, "负一十五"},
        {INT_MIN, "负二十一亿四千七百四十八万三千六百四十八"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CIntegerToChinese::General.Execute(c.value), c.text) << c.value;
    }
}

TEST(CIntegerToChineseTest, FormalTablesWithAndWithoutTheTensAdjustment) {
    struct Case {
        bool upper, adjustTen;
        int32_t value;
        const char* text;
    };
    // The adjustment shows in the everyday characters only: 100000 becomes 十万 with it and 一十万
    // without, while formal 10 stays 壹拾 either way.
    const Case cases[] = {
        {true, false, 15, "壹拾伍"},      {true, false, 10, "壹拾"},
        {true, true, 10, "壹拾"},         {true, false, 30201, "叁万零贰佰零壹"},
        {true, false, 100000000, "壹亿"}, {false, false, 15, "一十五"},
        {false, false, 100000, "一十万"}, {false, true, 100000, "十万"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CIntegerToChinese(c.upper, c.adjustTen).Execute(c.value), c.text)
            << c.value << (c.upper ? " formal" : " everyday") << (c.adjustTen ? " adjusted" : "");
    }
}

TEST(CIntegerToChineseTest, SplitGivesDigitsLeastSignificantFirst) {
    // Zero has no digits at all, rather than a single 0.
    EXPECT_EQ(CIntegerToChinese::Split(0), std::vector<int32_t>{});
    EXPECT_EQ(CIntegerToChinese::Split(7), std::vector<int32_t>{7});
    EXPECT_EQ(CIntegerToChinese::Split(1203), (std::vector<int32_t>{3, 0, 2, 1}));
    // The digits of a negative value are negative too. This matters for INT_MIN, whose positive
    // counterpart does not fit in int32_t.
    EXPECT_EQ(CIntegerToChinese::Split(-45), (std::vector<int32_t>{-5, -4}));
    EXPECT_EQ(CIntegerToChinese::Split(INT_MIN).size(), 10u);
    EXPECT_EQ(CIntegerToChinese::Split(INT_MIN).back(), -2);
}

}  // namespace
}  // namespace wendle
