// The offered languages and the rules that pick the language the client runs in.
#include <gtest/gtest.h>

#include "ui/common/localization/LanguageType.h"

namespace wendle {
namespace {

std::vector<LanguageType> Types(const OfferedLanguages& offered) {
    std::vector<LanguageType> t;
    for (const auto& o : offered) {
        t.push_back(o.type);
    }
    return t;
}

TEST(LanguageTypeTest, ConfiguredListOffersLanguagesInCatalogueOrder) {
    using L = LanguageType;
    struct Case {
        const char* configured;
        std::vector<LanguageType> offered;
    };
    const Case cases[] = {
        {"English, japanese ,,", {L::Japanese, L::English}},
        {"", {L::ChineseSimplified}},
        {"korean,KLINGON", {L::Korean}},
        {"klingon", {}},
        {"arabic,chinesetraditional,italian", {L::ChineseTraditional, L::Arabic, L::Italian}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Types(ParseOfferedLanguages(c.configured)), c.offered) << c.configured;
    }
    // Separators and spaces only: every language of the catalogue.
    OfferedLanguages all = ParseOfferedLanguages(" , ");
    ASSERT_EQ(all.size(), 16u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].type, LanguageCatalog()[i].type);
    }
}

TEST(LanguageTypeTest, OfferedEntriesCarryNamesAndDisplayNames) {
    OfferedLanguages o = ParseOfferedLanguages("chinesetraditional,arabic");
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].name, "ChineseTraditional");
    EXPECT_EQ(o[0].displayName, "繁體中文");
    EXPECT_EQ(o[1].name, "Arabic");
    EXPECT_EQ(o[1].displayName, "\uFBFD\uFEB3\u0631\uFE8E\uFED3");
}

TEST(LanguageTypeTest, UsableTypeRules) {
    using L = LanguageType;
    struct Case {
        const char* configured;
        LanguageType asked;
        bool fromDevice;
        LanguageType expected;
    };
    const Case cases[] = {
        {"chinese,english", L::Chinese, true, L::ChineseSimplified},  // 6 counts as 40
        {"chinese,english", L::Icelandic, true, L::English},          // device 19 is English
        {"chinese,english", L::Icelandic, false, L::English},         // not offered: several -> 10
        {"chinese,japanese", L::Icelandic, true, L::English},         // 10 even when not offered
        {"chinese,japanese", L::French, true, L::English},
        {"japanese", L::English, false, L::Japanese},  // the single offered one
        {"japanese", L::Chinese, true, L::Japanese},
        {"french,german", L::German, false, L::German},
    };
    for (const Case& c : cases) {
        OfferedLanguages offered = ParseOfferedLanguages(c.configured);
        EXPECT_EQ(GetCanUseLanguage(offered, c.asked, c.fromDevice), c.expected)
            << c.configured << " " << static_cast<int>(c.asked);
    }
}

TEST(LanguageTypeTest, NothingOfferedAddsEnglish) {
    OfferedLanguages none;
    EXPECT_EQ(GetCanUseLanguage(none, LanguageType::French, false), LanguageType::English);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].name, "English");
    EXPECT_EQ(none[0].displayName, "English");
}

TEST(LanguageTypeTest, ShortCodes) {
    using L = LanguageType;
    EXPECT_EQ(LanguageSimpleOf(L::ChineseSimplified), "zh-Hans");
    EXPECT_EQ(CurrentLanguageSimpleOf(L::ChineseSimplified), "zh_CN");
    EXPECT_EQ(LanguageSimpleOf(L::Chinese), "zh-Hans");
    EXPECT_EQ(CurrentLanguageSimpleOf(L::Chinese), "zh_CN");
    EXPECT_EQ(LanguageSimpleOf(L::Icelandic), "pt_BR");
    EXPECT_EQ(CurrentLanguageSimpleOf(L::Icelandic), "pt_BR");
    EXPECT_EQ(LanguageSimpleOf(L::Italian), "it-IT");
    EXPECT_EQ(LanguageSimpleOf(L::Polish), "en");
    EXPECT_EQ(LanguageSimpleOf(L::Unknown), "en");
    EXPECT_EQ(LanguageTypeName(L::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(LanguageTypeName(static_cast<L>(99)), "99");
}

}  // namespace
}  // namespace wendle
