// The item and reward helpers: id ranges, icons with and without rows, short numbers, merging,
// buff texts, times, image fitting, preferences and the reward notice's text.
#include <cfenv>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "ui/common/Util.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Rows of the managers Util reads, from maps.
class RowLookups : public ItemLookups {
public:
    std::map<int32_t, std::shared_ptr<const JCPropData>> props;  // prop rows by id
    std::map<int32_t, std::string> heroes;                       // hero names by id
    std::map<int32_t, int32_t> units;                            // unit row ids by unit type
    std::map<int32_t, std::string> medals;                       // medal icons by medal
    std::map<int32_t, std::string> equips;                       // equipment icons by id

    // A missing id gives a null row, which lets the tests reach the fallbacks for items without
    // configuration.
    std::shared_ptr<const JCPropData> GetPropConfig(int32_t id) override {
        const auto it = props.find(id);
        return it == props.end() ? nullptr : it->second;
    }
    std::optional<HeroConfigView> GetHeroConfig(int32_t id) override {
        const auto it = heroes.find(id);
        return it == heroes.end() ? std::nullopt : std::optional<HeroConfigView>(HeroConfigView{it->second, 0});
    }
    std::optional<int32_t> GetUnitConfigId(int32_t id) override { return Find(units, id); }
    std::optional<std::string> GetMedalIcon(int32_t id) override { return Find(medals, id); }
    std::optional<std::string> GetHeroEquipCfgIcon(int32_t id) override { return Find(equips, id); }

    // A prop row of `type` naming a hero or a medal.
    void AddProp(int32_t id, int32_t type, int32_t heroId = 0, std::string medalID = {}) {
        // `extraData` is filled in for every row, with an empty medal id unless one is given.
        // Adding the same id again replaces the earlier row.
        auto row = std::make_shared<JCPropData>();
        row->id = id;
        row->type = type;
        row->heroId = heroId;
        row->extraData = std::make_shared<JCPropDataEx>();
        row->extraData->medalID = std::move(medalID);
        props[id] = row;
    }

private:
    template <class V>
    static std::optional<V> Find(const std::map<int32_t, V>& m, int32_t id) {
        // Absence becomes an empty optional and not a default value, so an id mapped to 0 or to an
        // empty text would still count as found.
        const auto it = m.find(id);
        return it == m.end() ? std::nullopt : std::optional<V>(it->second);
    }
};

class UtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // From here on the row queries that `Util` makes end in the maps above, so a test decides
        // which rows exist.
        ItemLookups::Install(lookups_);
        Util::InstallHooks();
        LocalizationBridge::Install(
            [this](std::string_view key, bool) {
                // A key without its own text comes back in angle brackets, so an expected string
                // such as "<r1_label>" shows which key was asked for. Both callbacks read the
                // fixture at call time, so a test may change texts or language midway.
                const auto it = texts_.find(std::string(key));
                return it != texts_.end() ? it->second : "<" + std::string(key) + ">";
            },
            [this] { return language_; });
    }

    // Declared first, so it is built before the other members and torn down after them. Its
    // teardown resets the global state, so the look-ups and texts installed here do not reach the
    // next test.
    eng::test::EngineHarness harness_;
    std::shared_ptr<RowLookups> lookups_ = std::make_shared<RowLookups>();
    std::map<std::string, std::string> texts_;  // texts that differ from "<key>"
    std::string language_ = "English";
};

// `Item(1, 100, 5)` is five of prop 100; quality and level stay 0 unless a test is about them.
JCItemData Item(int32_t type, int32_t id, int64_t number, int32_t quality = 0, int32_t lev = 0) {
    JCItemData item;
    item.type = type;
    item.id = id;
    item.number = number;
    item.quality = quality;
    item.lev = lev;
    return item;
}

TEST_F(UtilTest, IdRangesAreInclusiveAndNeverWrap) {
    // The ids sit on or next to the edges of the ranges: for `IsUnit`, 301 is out and 302 and 500
    // are in. The two extremes catch a check written as a subtraction, since INT32_MIN minus a
    // positive bound does not fit in 32 bits.
    struct Case {
        bool (*test)(int32_t);
        int32_t id;
        bool in;
    } cases[] = {
        {Util::IsHeroPatch, 12000, true},    {Util::IsHeroPatch, 10999, false},  {Util::IsDefaultCard, 12001, true},
        {Util::IsDefaultCard, 12502, false}, {Util::IsMedalPatch, 30000, false}, {Util::IsMedalPatch, 30001, true},
        {Util::IsUnit, 301, false},          {Util::IsUnit, 302, true},          {Util::IsUnit, 500, true},
        {Util::IsResType, 0, false},         {Util::IsResType, 28, true},        {Util::IsCharge, 6900, false},
        {Util::IsCharge, 6901, true},        {Util::IsCharge, 11100, false},     {Util::IsCharge, 11101, true},
        {Util::IsHeroCard, 9100, true},      {Util::IsPropCard, 4100, false},    {Util::IsHero, 7999, true},
        {Util::IsHero, INT32_MIN, false},    {Util::IsHero, INT32_MAX, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.test(c.id), c.in) << c.id;
    }
    // Here the prop row's type decides and not the id: 100 is a bandit, 1 is not, and a missing
    // row counts as no.
    lookups_->AddProp(50, 100);
    lookups_->AddProp(51, 1);
    EXPECT_TRUE(Util::IsBandit(50));
    EXPECT_FALSE(Util::IsBandit(51));
    EXPECT_FALSE(Util::IsBandit(52)) << "no row";
}

TEST_F(UtilTest, QualityColoursAndNamesAreClampedIntoTheirTables) {
    const eng::Color orange = Util::GetColorByQuality(4);
    EXPECT_FLOAT_EQ(orange.g, 165 / 255.0f);
    EXPECT_FLOAT_EQ(Util::GetColorByQuality(9).r, 1.0f);
    EXPECT_FLOAT_EQ(Util::GetColorByQuality(9).g, 0.0f) << "above 5 is red";
    EXPECT_FLOAT_EQ(Util::GetColorByQuality(-1).b, 1.0f) << "below 0 is white";
    EXPECT_EQ(Util::QualityColorString(3), "<color_purple>");
    // The name table ends sooner than the colours: 7 is named orange, while colours above 5 turn
    // red.
    EXPECT_EQ(Util::QualityColorString(7), "<color_orange>");
}

TEST_F(UtilTest, IconsByKindAndId) {
    const std::string atlas = "Assets/ArtResources/Textures/Atlas/";
    const std::string icons = "Assets/ArtResources/Textures/Icons/";
    // The folder follows the hero named by the row and not the prop's id: 11500 names 6005 and
    // lands in "Hero/", 11050 names 6040 and lands in "HeroGlobal/".
    lookups_->AddProp(11500, 1, 6005);
    lookups_->AddProp(11050, 1, 6040);
    // The medal id is text that has to be read as a number before the medal look-up: "77" leads to
    // "medal_77". A medal without a row and a text that is no number both fall back to the plain
    // item icon.
    lookups_->AddProp(30010, 1, 0, "77");
    lookups_->AddProp(30011, 1, 0, "78");  // a medal without a row
    lookups_->AddProp(30012, 1, 0, "x");   // not a number
    // Type 100 makes 800 a bandit prop, so even the `UNKNOWN` kind gets the bandit icon. 801 has
    // no row and is treated as an item.
    lookups_->AddProp(800, 100);
    lookups_->medals[77] = "medal_77";
    lookups_->equips[5] = "equip_5";
    struct Case {
        EType type;
        int32_t id;
        std::string root, paint;
    } cases[] = {
        {EType::TYPE_HERO, 6100, atlas + "HeroGlobal/", "hero6100"},
        {EType::TYPE_HERO, 7000, atlas + "Hero/", "hero7000"},
        {EType::TYPE_ITEM, 7000, atlas + "Hero/", "hero_icon_7000"},
        {EType::TYPE_ITEM, 11500, atlas + "Hero/", "hero_icon_6005"},
        {EType::TYPE_ITEM, 11600, icons + "Item/", "item_11600"},  // a fragment without a row
        {EType::TYPE_ITEM, 11050, atlas + "HeroGlobal/", "hero_icon_6040"},
        {EType::TYPE_ITEM, 4200, atlas + "Card/", "card4200"},
        {EType::TYPE_TALENT_PROP, 12001, atlas + "Card/", "card12001"},
        {EType::TYPE_ITEM, 30010, icons + "Item/", "medal_77"},
        {EType::TYPE_ITEM, 30011, icons + "Item/", "item_30011"},
        {EType::TYPE_ITEM, 30012, icons + "Item/", "item_30012"},
        {EType::TYPE_ITEM, 30013, icons + "Item/", "item_30013"},
        {EType::UNKNOWN, 800, atlas + "Bandit/", "bandit_prop_800_EN"},
        {EType::TYPE_ITEM, 801, icons + "Item/", "item_801"},
        {EType::TYPE_POINTS, 20022, icons + "Item/", "xmas_point"},
        {EType::TYPE_ACT_POINT, 20009, atlas + "Common/", "ccbpng_daily_score"},
        {EType::TYPE_POINTS, 20001, icons + "Item/", "point_20001"},
        {EType::TYPE_UNIT, 305, icons + "Unit/", "uniticon_305"},
        {EType::TYPE_WEAPON, 3, atlas + "Weapon/", "wuqizhongxin_tu3"},
        {EType::TYPE_R5, 0, atlas + "Common/", "icon_uranium"},
        {EType::TYPE_UNION_R14, 0, atlas + "Alliance/", "ccbpng_lianmeng_ye"},
        {EType::TYPE_TICKET, 0, atlas + "Hall/", "ticket1"},
        {EType::TYPE_PASS_SCORE, 0, atlas + "Hall/", "activity"},
        {EType::TYPE_GIFT_PROP, 9, atlas + "Bandit/", "bandit_prop_9"},
        {EType::BANDIT_TOKEN, 9, atlas + "Bandit/", "bandit_prop_9_EN"},
        {EType::TYPE_HERO_EQUIP, 5, icons + "HeroEquip/", "equip_5"},
        {EType::TYPE_HERO_EQUIP, 6, icons + "Item/", "item_6"},  // no equipment row
        {EType::PURPLE_WISH, 1, atlas + "PurpleWish/", "purple_wish_item"},
        {EType::SLG_SOLDIER, 12, icons + "Slg/", "LG_SLD_NAME_12"},
        {EType::TYPE_CREDIT, 0, atlas + "Common/", "credits"},
        {EType::TYPE_VIP, 42, atlas + "Common/", "42"},
        {static_cast<EType>(-7), 43, atlas + "Common/", "43"},  // an unknown kind
    };
    // Folder and picture name come from two separate calls, so each case checks that both choose
    // the same branch.
    for (const auto& c : cases) {
        EXPECT_EQ(Util::GetPathRootFromType(static_cast<int32_t>(c.type), c.id), c.root)
            << static_cast<int>(c.type) << "," << c.id;
        EXPECT_EQ(Util::GetPaintNameFromType(static_cast<int32_t>(c.type), c.id), c.paint)
            << static_cast<int>(c.type) << "," << c.id;
    }
    // The language takes part in the choice: hero 6100 moves from "HeroGlobal/" to "Hero/", and
    // the bandit token loses its "_EN" ending.
    language_ = "Chinese";
    EXPECT_EQ(Util::GetPathRootFromType(static_cast<int32_t>(EType::TYPE_HERO), 6100), atlas + "Hero/");
    EXPECT_EQ(Util::GetPaintNameFromType(static_cast<int32_t>(EType::BANDIT_TOKEN), 9), "bandit_prop_9");
    // Lower layers reach the naming through the look-ups.
    EXPECT_EQ(lookups_->GetPaintNameFromType(static_cast<int32_t>(EType::TYPE_UNIT), 305), "uniticon_305");
}

TEST_F(UtilTest, NumberShortKeepsFourSignificantDigitsCut) {
    // Digits are cut and never rounded: 12345678 is 12.345678 million and shows as 12.34M, and
    // 999999 stays 999.9K instead of becoming 1000K. Whole digits are all kept, so above the
    // largest unit the text grows longer than four: 1234567890123 gives 1234B. INT64_MIN is
    // included because its negation does not fit in 64 bits.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "10K"},
        {123456, "123.4K"},
        {999999, "999.9K"},
        {1000000, "1M"},
        {1500000, "1.5M"},
        {12345678, "12.34M"},
        {1000000000, "1B"},
        {-123456, "-123.4K"},
        {-5, "-5"},
        {1234567890123, "1234B"},
        {INT64_MIN, "-9223372036B"},
    };
    for (const auto& [num, text] : cases) {
        EXPECT_EQ(Util::NumberShort(num), text) << num;
        EXPECT_EQ(Util::NumberShort(num, 100000, false, false), text) << num << ": flags change nothing";
    }
    // Trailing zeros and a bare decimal point are dropped, so 10.0 gives "10".
    const std::pair<double, const char*> retain[] = {
        {123.456, "123.4"}, {12.999, "12.99"}, {1.5, "1.5"}, {10.0, "10"}, {0.5, "0.5"}, {1, "1"}, {-1, "-1"}, {0, "0"},
    };
    for (const auto& [num, text] : retain) {
        EXPECT_EQ(Util::Retain(num, 4), text) << num;
    }
    // An infinite value is written as it is, with no digit count taken of it (converting its
    // logarithm to an integer is out of range, which the processor flags as invalid).
    const double inf = std::numeric_limits<double>::infinity();
    // The flag stays set until it is cleared, so one left by earlier arithmetic would fail the
    // check below.
    std::feclearexcept(FE_INVALID);
    EXPECT_EQ(Util::Retain(inf, 4), "Infinity");
    EXPECT_EQ(Util::Retain(-inf, 4), "-Infinity");
    EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << "an infinite logarithm was converted to an integer";
}

TEST_F(UtilTest, RewardsAreMergedPerKindAndIdInPlace) {
    std::vector<JCItemData> input = {Item(1, 100, 5), Item(21, 1, 10), Item(1, 100, 7), Item(1, 200, 1),
                                     Item(21, 1, 3)};
    const std::vector<JCItemData> merged = Util::CombineReward(&input);
    ASSERT_EQ(merged.size(), 3u);
    // 5 + 7 = 12 and 10 + 3 = 13. The result is ordered by kind and id, not by first appearance:
    // (1, 200) comes before (21, 1), although it follows it in the input.
    const std::tuple<int32_t, int32_t, int64_t> want[] = {{1, 100, 12}, {1, 200, 1}, {21, 1, 13}};
    for (size_t i = 0; i < merged.size(); ++i) {
        EXPECT_EQ(std::make_tuple(merged[i].type, merged[i].id, merged[i].number), want[i]) << i;
    }
    // The sums are written into the caller's vector too, so a caller that must keep its list has
    // to pass a copy.
    EXPECT_EQ(input[0].number, 12) << "the first of a pair takes the sum";
    EXPECT_EQ(input[1].number, 13);
    EXPECT_TRUE(Util::CombineReward(nullptr).empty());

    std::vector<JCItemData> two = {Item(1, 100, 5), Item(21, 1, 3)};
    EXPECT_EQ(Util::GetRewardStr(&two, "Got: "), "Got: <props100_name> x5, <r1_label> x3");
    // A null list gives an empty text, without even the prefix.
    EXPECT_EQ(Util::GetRewardStr(nullptr, "Got: "), "");
}

TEST_F(UtilTest, BuffValuesAndTargets) {
    JCEffectData effect;
    // The scale depends on the id and on `isTen`: 0.15 is a fraction and shows as 15%, while 50
    // under id 10001 and 2500 with `isTen` count in ten-thousandths and show as 0.5% and 25%.
    // Types 7, 12 and 22 show a bare number. Decimals are rounded to four places here, so 0.123456
    // gives 0.1235.
    struct Case {
        int32_t id, type;
        float value;
        bool isTen;
        const char* text;
    } cases[] = {
        {1, 1, 0.15f, false, "15%"},   {1, 7, 3.0f, false, "3"},  {1, 12, 1500, true, "0.15"},
        {10001, 1, 50, false, "0.5%"}, {1, 1, 2500, true, "25%"}, {1, 22, 0.123456f, false, "0.1235"},
    };
    for (const auto& c : cases) {
        effect.id = c.id;
        effect.type = c.type;
        EXPECT_EQ(Util::GetBuffValue(effect, c.value, c.isTen), c.text) << c.id << "/" << c.type << "/" << c.value;
    }

    // Large targets carry an offset of 10000: 16001 asks for hero 6001, and 10305 for unit 305.
    // Small ones are groups, where 12 has a text of its own and 13 falls back to group 0. An id
    // without a row gives an empty name.
    lookups_->heroes[6001] = "Aria";
    lookups_->units[305] = 305;
    const std::pair<int32_t, const char*> targets[] = {
        {16001, "Aria"},
        {10305, "<unit5_name>"},
        {13, "<group_name_0>"},
        {12, "<group_name_12>"},
        {0, "<group_name_0>"},
        {19999, ""},
        {16002, ""},
        {10306, ""},  // unknown hero, unknown unit
    };
    for (const auto& [target, text] : targets) {
        EXPECT_EQ(Util::GetBuffTargetName(target), text) << target;
    }
}

TEST_F(UtilTest, ElapsedAndAbsoluteTimes) {
    // The text for seconds is left out on purpose, so the last elapsed case shows its key in
    // brackets.
    texts_["vip_validtime"] = "{0} days ago";
    texts_["global_hours_short"] = "h";
    texts_["global_minutes_short"] = "m";
    Utility::SetServerTime(1700000000);
    // Only whole days count; the extra 5 seconds are dropped.
    EXPECT_EQ(Util::GetDOrMShow(1700000000 - 2 * 86400 - 5), "2 days ago");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; once there are hours, the seconds are not
    // shown.
    EXPECT_EQ(Util::GetDOrMShow(1700000000 - 3725), "1h2m");
    EXPECT_EQ(Util::GetDOrMShow(1700000000 + 50), "0<global_seconds_short>") << "a future time is 0";
    // Absolute times are written in UTC, which is why the offset on the next line is +00:00.
    EXPECT_EQ(Util::GetTimeShow(1700000000), "2023-11-14 22:13:20");
    EXPECT_EQ(Util::GetTimeShow(0, "yyyy/MM/dd zzz"), "1970/01/01 +00:00");
    EXPECT_EQ(Util::GetTimeShow(0, ""), "") << "a malformed pattern";
}

TEST_F(UtilTest, ImagesOnlyShrink) {
    eng::SceneObject* o = eng::SceneObject::Create("icon");
    auto* rt = o->AddComponent<eng::RectTransform>();
    rt->SetSizeDelta({200, 100});
    auto* image = o->AddComponent<eng::Image>();
    // The image is 200 by 100. A width of 100 gives 100 / 200 = 0.5, and a height of 25 gives
    // 0.25. With both limits the smaller ratio wins: for 100 by 80, 0.5 beats 0.8. A limit of 0 is
    // ignored, 400 by 400 does not enlarge, and the base scale multiplies the result: 0.5 x 1.5 =
    // 0.75.
    struct Case {
        int32_t width, height;
        float baseScale, scale;
    } cases[] = {{100, 0, 1, 0.5f},  {0, 25, 1, 0.25f},     {400, 400, 1, 1},
                 {100, 80, 1, 0.5f}, {100, 0, 1.5f, 0.75f}, {0, 0, 1, 1}};
    // All cases share one image, so the scale must be worked out from its size and not from the
    // scale the previous case left.
    for (const auto& c : cases) {
        Util::AdjustImageSize(image, c.width, c.height, c.baseScale);
        EXPECT_FLOAT_EQ(rt->localScale().x, c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(rt->localScale().z, 1.0f);
    }
    Util::AdjustImageSize(nullptr, 10, 10);
}

TEST_F(UtilTest, PreferencesAreSavedAtOnce) {
    // A key never stored reads as "0" and not as an empty text.
    EXPECT_EQ(Util::GetLocalPrefsData("never"), "0");
    Util::SetLocalPrefsData("k", "v1");
    EXPECT_EQ(Util::GetLocalPrefsData("k"), "v1");
    // Only what has reached storage survives the restart, so a write kept in memory would be lost
    // here.
    harness_.Restart();
    EXPECT_EQ(Util::GetLocalPrefsData("k"), "v1") << "saved before the restart";
}

TEST_F(UtilTest, RewardNoticeTextMergesCopiesAndPicksItsKey) {
    // The reason picks the key: 1 takes the first text, while 2 and 0 take the second. The
    // notice's own arguments fill the first placeholders and the reward list the last.
    texts_["reinforce_notify"] = "R[{0}|{1}]";
    texts_["limit_purchase_tip9"] = "L[{0}]";
    auto notice = std::make_shared<NtfRewards>();
    notice->reason = 1;
    notice->args = {"Ann"};
    // The first two agree in everything but the amount and become x12. The third differs only in
    // quality, 4 instead of 2, and stays an entry of its own.
    notice->rewards = {Item(1, 100, 5, 2, 3), Item(1, 100, 7, 2, 3), Item(1, 100, 1, 4, 3)};
    const CEvent::RewardsUpdate update(notice);
    const std::string text = update.Content();
    EXPECT_EQ(text, "R[Ann|<props100_name>Lv.3 x12, <props100_name>Lv.3 x1]");
    // Merging inside the notice itself would add the 7 again and show x19, and adding the list
    // text to its arguments would shift the placeholders.
    EXPECT_EQ(update.Content(), text) << "a second call shows the same";
    EXPECT_EQ(notice->rewards[0].number, 5) << "the notice is left as it was";
    EXPECT_EQ(notice->args.size(), 1u);

    struct Case {
        int16_t reason;
        std::vector<JCItemData> rewards;
        const char* text;
    } cases[] = {
        {2, {Item(21, 1, 4)}, "L[<r1_label>Lv.0 x4]"}, {0, {}, "L[]"},  // no rewards: an empty last argument
    };
    for (const auto& c : cases) {
        auto other = std::make_shared<NtfRewards>();
        other->reason = c.reason;
        other->rewards = c.rewards;
        EXPECT_EQ(CEvent::RewardsUpdate(other).Content(), c.text) << c.reason;
    }
    // The same key now has two placeholders, so the order shows: "x" goes first and the empty list
    // text second.
    texts_["limit_purchase_tip9"] = "L[{0}|{1}]";
    auto withArg = std::make_shared<NtfRewards>();
    withArg->args = {"x"};
    EXPECT_EQ(CEvent::RewardsUpdate(withArg).Content(), "L[x|]") << "the list text is the last argument";
    EXPECT_EQ(CEvent::RewardsUpdate(nullptr).Content(), "");
}

TEST(UtilHooksTest, WithoutTheHooksLowerLayersGetEmptyAnswers) {
    // A bare harness and not the fixture, whose `SetUp` would already have installed the hooks.
    eng::test::EngineHarness h;
    auto notice = std::make_shared<NtfRewards>();
    EXPECT_EQ(CEvent::RewardsUpdate(notice).Content(), "");
    EXPECT_EQ(ItemLookups::Current().GetPaintNameFromType(3, 305), "");
    EXPECT_EQ(ItemLookups::Current().GetDOrMShow(0), "");
    Util::InstallHooks();
    EXPECT_EQ(ItemLookups::Current().GetPathRootFromType(3, 305), "Assets/ArtResources/Textures/Icons/Unit/");
    // Without a bridge every text is empty, so one has to be in place before the date text can be
    // told from no answer. Time 0 lies decades back, which makes the answer the text for days.
    LocalizationBridge::Install([](std::string_view key, bool) { return std::string(key); },
                                [] { return std::string("English"); });
    EXPECT_EQ(ItemLookups::Current().GetDOrMShow(0), Util::GetDOrMShow(0)) << "the battle logs' date text";
    EXPECT_NE(ItemLookups::Current().GetDOrMShow(0), "");
}

}  // namespace
}  // namespace wendle::test
