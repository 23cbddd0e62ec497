// The activity rows' properties, the hero-arena seasons and the draw look-ups.
#include <limits>

#include <gtest/gtest.h>

#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TalentData.h"
#include "TablesTestSupport.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Adds no members to TablesTest. It only gives these tests a suite name of their own while they
// run with that fixture's set-up.
class JCActivityTest : public TablesTest {};

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void. A text that fails
// to parse is therefore reported together with its JSON, and the test goes on with whatever the
// row holds by then.
JCActivityData ServerRow(const std::string& json) {
    JCActivityData row;
    EXPECT_TRUE(eng::json::FromJson(json, row)) << json;
    return row;
}

TEST_F(JCActivityTest, LocalRowsReadTheirListsAndDisplayTexts) {
    auto table = Table<JCActivity>();
    ASSERT_TRUE(table);
    const JCActivityDataLoc* first = table->activity.Find(11);
    const JCActivityDataLoc* second = table->activity.Find(12);
    // Must come before the case table, because the initializers there already dereference both
    // rows.
    ASSERT_TRUE(first && second);
    // The readers run while this array is built, so the loop only compares finished numbers. Row
    // 11 holds the full values. Row 12 holds the degraded ones: text that is no number, a missing
    // list and a missing order read as 0. The price is the last of the args, so [5, 40] gives 40,
    // while the lone 5 is not taken as a price and gives 999.
    struct Case {
        const char* what;
        int32_t got, want;
    } cases[] = {
        {"function type", first->FunctionType(), 5},
        {"activity type", first->ActivityType(), 6},
        {"activity type of a one-value function", second->ActivityType(), 0},
        {"type id", first->ActivityID(), 23},
        {"type id that is no number", second->ActivityID(), 0},
        {"price of args [5]", first->ChallengePrice(), 999},
        {"price of args [5, 40]", second->ChallengePrice(), 40},
        {"condition kind", first->ConditionType(), 1},
        {"condition kind of no list", second->ConditionType(), 0},
        {"order", first->Oder(), 2},
        {"no order", second->Oder(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
    EXPECT_EQ(table->activity.Find(99), nullptr);
}

TEST_F(JCActivityTest, TheTitleIsTheNamedTextOrTheIdsDefaultKey) {
    // The three titles are read in separate statements so that their order is fixed, since keys
    // and shown below are compared entry by entry in call order. The rows cover a name, an empty
    // name and no extraData at all. The last two fall back to the key built from the id, such as
    // activity_title_desc_31.
    const std::string named = ServerRow(R"({"id":4,"extraData":{"name":"act_4"}})").ActName();
    const std::string unnamed = ServerRow(R"({"id":31,"extraData":{"name":""}})").ActName();
    const std::string bare = ServerRow(R"({"id":32})").ActName();
    EXPECT_EQ(named, "<act_4>");
    EXPECT_EQ(unnamed, "<activity_title_desc_31>");
    EXPECT_EQ(bare, "<activity_title_desc_32>");
    EXPECT_EQ(keys, (std::vector<std::string>{"act_4", "activity_title_desc_31", "activity_title_desc_32"}));
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false})) << "only a named title shows its key";
}

TEST_F(JCActivityTest, ServerRowsParseTheirTypeOnceAndReadStyleLabelIndexAndEnd) {
    // Must exist before the first ActivityID call. The text is parsed only there, so a capture
    // begun later would miss the message.
    eng::test::LogCapture log;
    // The type text is no number, and _activityID starts at -1, which marks it as not yet parsed.
    // A failed parse stores 0 instead of leaving -1, so the bad text is not parsed again on later
    // calls.
    JCActivityData bad = ServerRow(R"({"id":5,"extraData":{"type":"x7"}})");
    EXPECT_EQ(bad._activityID, -1) << "nothing parsed yet";
    EXPECT_EQ(bad.ActivityID(), 0);
    EXPECT_EQ(bad._activityID, 0) << "the 0 of a bad text is kept";
    // The text is now a valid number, yet the stored 0 still answers. A change to extraData.type
    // after the first read has no effect on ActivityID.
    bad.extraData->type = "8";
    EXPECT_EQ(bad.ActivityID(), 0) << "parsed once";
    EXPECT_TRUE(log.Contains("extraData.type"));

    // The duration counts minutes and the end is in seconds: 1000 + 90 * 60 = 6400. With no
    // duration the end is the start. An empty style also blanks the label, although "hot" is
    // present, whereas the style "1x" reads as 0 but keeps its label. In the last case a duration
    // of -1 takes off 60 seconds and stays in range, so the bound is applied only on real
    // overflow.
    struct Case {
        const char* json;
        int32_t style, index;
        const char* label;
        int64_t end;
    } cases[] = {
        {R"({"startTime":1000,"durationTime":90,"extraData":{"style":"3","label":"hot","index":"4"}})", 3, 4, "hot",
         1000 + 90 * 60},
        {R"({"startTime":1000,"extraData":{"style":"","label":"hot"}})", 0, 0, "", 1000},
        {R"({"startTime":5,"durationTime":1})", 0, 0, "", 65},
        {R"({"extraData":{"style":"1x","label":"l","index":"y"}})", 0, 0, "l", 0},
        // Server values at the ends of 64 bits stop there instead of wrapping round.
        {R"({"startTime":9223372036854775000,"durationTime":2147483647})", 0, 0, "",
         std::numeric_limits<int64_t>::max()},
        {R"({"startTime":-9223372036854775000,"durationTime":-2147483648})", 0, 0, "",
         std::numeric_limits<int64_t>::min()},
        {R"({"startTime":9223372036854775000,"durationTime":-1})", 0, 0, "", 9223372036854775000 - 60},
    };
    for (const Case& c : cases) {
        // A new row for each case keeps values remembered by one row out of the next.
        const JCActivityData row = ServerRow(c.json);
        EXPECT_EQ(row.Style(), c.style) << c.json;
        EXPECT_EQ(row.Index(), c.index) << c.json;
        EXPECT_EQ(row.Label(), c.label) << c.json;
        EXPECT_EQ(row.EndTime(), c.end) << c.json;
    }
}

TEST_F(JCActivityTest, SeasonTimesAreExactLocalTextsAndAMalformedOneIsNeverCurrent) {
    auto table = Table<JCAreaSeason>();
    ASSERT_TRUE(table && table->area_season.size() == 2);
    const JCAreaSeasonData& first = table->area_season[0];
    const JCAreaSeasonData& broken = table->area_season[1];
    // The expected start goes through the machine's own time zone to UTC, then from ticks to Unix
    // seconds, so the test doesn't depend on the zone it runs in.
    const int64_t start =
        (DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Local).ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) /
        DateTime::TicksPerSecond;
    EXPECT_EQ(first.GetStartTime(), start);
    // 31 days make 2678400 seconds. This holds because both local texts fall under the same UTC
    // offset.
    EXPECT_EQ(first.GetEndTime() - first.GetStartTime(), int64_t{31} * 86400);
    eng::test::LogCapture log;
    EXPECT_EQ(broken.GetEndTime(), 0) << "February 31st";
    EXPECT_TRUE(log.Contains("无法解析日期时间"));
    // Only the end of this season is malformed. With a start above 0 and an end of 0, no moment
    // can lie between them, which is why the look-ups below skip the season.
    EXPECT_GT(broken.GetStartTime(), 0);
    // The start belongs to the season and the end does not: start finds the row, while the end
    // itself and start - 1 give null.
    EXPECT_EQ(table->GetCurrentSeason(start), &first);
    EXPECT_EQ(table->GetCurrentSeason(first.GetEndTime()), nullptr) << "the broken season never is current";
    EXPECT_EQ(table->GetCurrentSeason(start - 1), nullptr);

    // The form is strict: two digits for month and day, one blank in the middle, nothing in front
    // and hours up to 23. February 29th passes in 2024 because that is a leap year.
    struct Case {
        const char* text;
        bool parses;
    } texts[] = {{"2026-01-01 00:00:00", true},   {"2026-1-01 00:00:00", false},  {"2026-01-01T00:00:00", false},
                 {" 2026-01-01 00:00:00", false}, {"2026-01-01 24:00:00", false}, {"", false},
                 {"2024-02-29 23:59:59", true}};
    for (const Case& c : texts) {
        EXPECT_EQ(Utility::ParseExactLocal(c.text).ok(), c.parses) << c.text;
    }
}

TEST_F(JCActivityTest, SeasonTalentsComeFromTheTalentTable) {
    auto table = Table<JCAreaSeason>();
    auto talents = Table<JCHeroTalent>();
    ASSERT_TRUE(table && talents);
    const JCAreaSeasonData& season = table->area_season[0];
    // The third value names the talent, at level 1.
    EXPECT_EQ(season.GetBffDescription(), talents->GetTalentData(8001, 1)->Desc());
    EXPECT_EQ(table->area_season[1].GetBffDescription(), "") << "no season talent";
    // Position 0 gives talent 8005 and position 1 gives 8001. Positions 2 and -1 lie outside and
    // give null, which the loop turns into 0 for the comparison.
    struct Case {
        int32_t position;
        int32_t talent;  // 0: none
    } cases[] = {{0, 8005}, {1, 8001}, {2, 0}, {-1, 0}};
    for (const Case& c : cases) {
        auto talent = season.GetArenaPositionTalentDescription(c.position);
        EXPECT_EQ(talent ? talent->Id() : 0, c.talent) << c.position;
        if (talent) {
            // Position talents are taken at the highest level, unlike the season description
            // above, which is built from level 1.
            EXPECT_EQ(talent->Level(), TalentData::GetMaxSkillLevel());
        }
    }
}

TEST_F(JCActivityTest, DrawsAreFoundByTextKeyAndGroupAndReadTheirRules) {
    auto table = Table<JCLottery>();
    ASSERT_TRUE(table);
    const JCLotteryData* seven = table->GetLotteryCfg(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->id, 7);
    // 70 begins with the same digit as 7, so the null shows that the whole key must match.
    EXPECT_EQ(table->GetLotteryCfg(70), nullptr);
    std::vector<int32_t> ids;
    for (const JCLotteryData& row : table->GetGroupCfg(2)) {
        ids.push_back(row.id);
    }
    // Both rows of group 2 are expected, in this order. An unknown group gives an empty result, so
    // callers can loop over it without a check.
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 9}));
    EXPECT_TRUE(table->GetGroupCfg(6).empty());

    const JCLotteryData* eight = table->GetLotteryCfg(8);
    ASSERT_NE(eight, nullptr);
    // Row 7 has a full limit rule, read in the order kind, count, cumulative count and cool-down:
    // 1, 5, 10, 3600. Its discount rule stops after two values, so the remaining two read as 0.
    // Row 8 has no rule and reads 0 as well.
    struct Case {
        const char* what;
        int32_t got, want;
    } cases[] = {
        {"limit kind", seven->LimitType(), 1},
        {"limit count", seven->LimitCount(), 5},
        {"cumulative", seven->LimitCumulateCount(), 10},
        {"cool-down", seven->LimitCD(), 3600},
        {"discount kind", seven->DiscountType(), 2},
        {"discount count", seven->DiscountCount(), 1},
        {"short discount rule", seven->DiscountCumulateCount(), 0},
        {"short discount rule's cool-down", seven->DiscountCD(), 0},
        {"no rule", eight->LimitCD(), 0},
        {"price", seven->Price(), 300},
        {"discounted price", seven->DiscountPrice(), 150},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
    // A price beyond the 32-bit range reads as the nearest bound, never wrapped.
    JCLotteryData huge;
    // Widened to 64 bits before the addition, or the sum would overflow in the test itself.
    // 2147483647 + 5 is stored as 2147483652 and read back as 2147483647.
    huge.cost.number = int64_t{std::numeric_limits<int32_t>::max()} + 5;
    EXPECT_EQ(huge.Price(), std::numeric_limits<int32_t>::max());
    huge.cost.number = int64_t{std::numeric_limits<int32_t>::min()} - 5;
    EXPECT_EQ(huge.Price(), std::numeric_limits<int32_t>::min());
}

TEST_F(JCActivityTest, EventTablesOfTheTestPackageMap) {
    auto beast = Table<JCNianBeastLevelup>();
    auto boom = Table<JCBoomAction>();
    auto buffs = Table<JCNonCombatBuff>();
    ASSERT_TRUE(beast && boom && buffs);
    ASSERT_NE(beast->nian_beast_levelup.Find(1), nullptr);
    // The inner lists may differ in length, here two values and one, so code reading point can't
    // assume a fixed width.
    EXPECT_EQ(beast->nian_beast_levelup.Find(1)->point, (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
    ASSERT_NE(boom->boom_action.Find(1), nullptr);
    EXPECT_EQ(boom->boom_action.Find(1)->cost.number * boom->boom_action.Find(1)->contac, 10);
    ASSERT_NE(buffs->non_combat_buff.Find(302), nullptr);
    EXPECT_EQ(buffs->non_combat_buff.Find(302)->buff_args, (std::vector<int32_t>{1, 10}));
}

}  // namespace
}  // namespace wendle::test
