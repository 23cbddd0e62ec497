// The report record: titles and lines by kind and target, the read state kept on the device,
// the dead mark, the score line and its cache, the red dot and the content's position.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/LocalSettings.h"
#include "engine/json/RecordMapper.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "worldmap/reports/ReportTestSupport.h"
#include "worldmap/reports/SlgBattleLogData.h"

namespace wendle::test {
namespace {

// Checks what a SlgBattleLogData derives from a report's short header and what it can tell after
// the content has arrived. Titles, lines and icons need the header alone, so many tests stop
// there; the dead mark, score and position need SetSvrLogData first. The read state lies in
// LocalSettings under keys made of the player and report ids, and is therefore shared by records
// with the same id. The base fixture empties those settings before each test.
class SlgBattleLogDataTest : public ReportFixture {
protected:
    // Wraps a bare report body in the server's reply, without roles or unions. The result is null
    // if the JSON does not parse, and callers dereference it at once, so the bodies passed in must
    // be valid.
    static std::shared_ptr<MsgRspSlgBattleReportRsp> Content(const std::string& reportJson) {
        auto rsp =
            eng::json::ParseRecord<MsgRspSlgBattleReportRsp>(R"({"code":0,"data":{"reports":)" + reportJson + "}}");
        EXPECT_TRUE(rsp) << rsp.error();
        return rsp ? *rsp : nullptr;
    }
    static std::string Text(const char* key) { return Localization::GetText(key); }
};

// Types 1 to 6 give one bit each, 1 << (type - 1), so 4 gives 8. Zero and negative types count as
// type 1, not as none. Types above 6 must give 0 before a shift is tried: shifting a 32-bit value
// by 32 or more, as 33 and 40 would, is undefined in C++.
TEST_F(SlgBattleLogDataTest, TargetTypesMapToTheirKindsAndOutOfRangeValuesToNone) {
    struct Case {
        int32_t targetType;
        int32_t flags;
    };
    for (const Case& c : {Case{-5, 1}, Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{4, 8}, Case{5, 16},
                          Case{6, 32}, Case{7, 0}, Case{33, 0}, Case{40, 0}}) {
        EXPECT_EQ(ReportUnitTypeOf(c.targetType), c.flags) << c.targetType;
    }
}

// Types 3 and 6 share one set of four titles, picked by side and outcome, and type 2 has a set of
// its own. Types 4 and 5 are tried with keys 60 for a win and 61 for a loss. Whatever else comes
// in, such as 0, 7, 40 or -1, gets the titles of type 1, even where the mapping above yields no
// bit.
TEST_F(SlgBattleLogDataTest, BattleTitlesFollowTheTargetKindTheSideAndTheOutcome) {
    struct Case {
        int32_t targetType;
        bool atker;
        bool win;
        const char* title;
    };
    const std::vector<Case> cases = {
        {3, true, true, "ui_slg_log_56"},   {3, true, false, "ui_slg_log_58"},  {6, false, true, "ui_slg_log_57"},
        {6, false, false, "ui_slg_log_59"}, {4, false, true, "ui_slg_log_60"},  {5, true, false, "ui_slg_log_61"},
        {2, true, true, "ui_slg_log_48"},   {2, true, false, "ui_slg_log_49"},  {2, false, true, "ui_slg_log_46"},
        {2, false, false, "ui_slg_log_47"}, {1, true, true, "ui_slg_log_52"},   {1, true, false, "ui_slg_log_54"},
        {1, false, true, "ui_slg_log_53"},  {1, false, false, "ui_slg_log_55"}, {0, true, true, "ui_slg_log_52"},
        {7, false, false, "ui_slg_log_55"}, {40, true, false, "ui_slg_log_54"}, {-1, false, true, "ui_slg_log_53"},
    };
    for (const Case& c : cases) {
        SlgBattleLogData log(Header(R"({"id":5,"type":1,"targetType":)" + std::to_string(c.targetType) +
                                    R"(,"isAtker":)" + (c.atker ? "true" : "false") + R"(,"isWin":)" +
                                    (c.win ? "true" : "false") + "}"));
        EXPECT_EQ(log.Title(), Text(c.title)) << c.targetType << c.atker << c.win;
    }
}

// A city is named from its config row, and the header's targetName is used only if the id has no
// row. A creep has no such fallback: id 99 leaves the name empty although the header says Wolf.
TEST_F(SlgBattleLogDataTest, ContentLinesNameTheTarget) {
    SlgBattleLogData city(Header(R"({"id":1,"type":1,"targetType":3,"targetId":11,"targetName":"Fort"})"));
    EXPECT_EQ(city.Content(), Localization::GetText("ui_slg_log_27", Localization::GetText("city_11")));
    SlgBattleLogData unknownCity(Header(R"({"id":2,"type":1,"targetType":6,"targetId":99,"targetName":"Fort"})"));
    EXPECT_EQ(unknownCity.Content(), Localization::GetText("ui_slg_log_27", std::string("Fort")));
    SlgBattleLogData creep(Header(R"({"id":3,"type":1,"targetType":4,"targetId":99,"targetName":"Wolf"})"));
    EXPECT_EQ(creep.Content(), Localization::GetText("ui_slg_log_27", std::string()));
    SlgBattleLogData res(
        Header(R"({"id":4,"type":1,"targetType":2,"isAtker":false,"targetSid":5,"targetName":"Ore"})"));
    EXPECT_EQ(res.Content(), Localization::GetText("ui_slg_log_26", 5, std::string("Ore")));
    // A battle shows the same text in both places as long as no dead mark is added. A gathering,
    // further down, has a banner line but empty content.
    EXPECT_EQ(res.BannerContent(), res.Content());

    SlgBattleLogData sent(Header(R"({"id":5,"type":2,"isAtker":true,"targetName":"Bo"})"));
    EXPECT_EQ(sent.Title(), Text("ui_slg_log_5"));
    EXPECT_EQ(sent.Content(), Localization::GetText("ui_slg_log_24", std::string("Bo")));
    SlgBattleLogData received(Header(R"({"id":6,"type":2,"isAtker":false,"targetName":"Bo"})"));
    EXPECT_EQ(received.Title(), Text("ui_slg_log_28"));
    EXPECT_EQ(received.Content(), "");
    EXPECT_EQ(received.BannerContent(), "");
    SlgBattleLogData gather(Header(R"({"id":7,"type":3})"));
    EXPECT_EQ(gather.Title(), Text("ui_slg_log_4"));
    EXPECT_EQ(gather.BannerContent(), Text("ui_slg_log_20"));
    EXPECT_EQ(gather.Content(), "");
    EXPECT_EQ(gather.Icon(), "ui_slg_tc_icon_01");
    EXPECT_EQ(gather.Banner(), "ui_slg_tc_banner_01");
    SlgBattleLogData odd(Header(R"({"id":8,"type":9})"));
    // An unknown report type gives an empty icon name.
    EXPECT_EQ(odd.Icon(), "");
}

// A battle stores a plain "1", whereas a gathering stores a time and counts as read if that time
// is not before its createTime. A gathering report with a later createTime under the same id thus
// becomes unread again.
TEST_F(SlgBattleLogDataTest, ReadingWritesTheKeysAtOnceAndAGatheringCountsFromItsCreationTime) {
    SlgBattleLogData battle(Header(R"({"id":77,"type":1,"targetType":1})"));
    EXPECT_FALSE(battle.IsReadLog());
    battle.SetReadFlag();
    EXPECT_EQ(eng::LocalSettings::Get().GetString("Slg_Report_Read_1001_77"), "1");
    EXPECT_TRUE(battle.IsReadLog());

    SlgBattleLogData gather(Header(R"({"id":78,"type":3,"createTime":2000})"));
    struct Case {
        const char* stored;
        bool read;
    };
    // With a createTime of 2000, 1999 is too old and 2000 itself is enough. The stored text must
    // be a number to its end, so "2000x" is unread and not taken as 2000.
    for (const Case& c :
         {Case{"1999", false}, Case{"2000", true}, Case{"2001", true}, Case{"soon", false}, Case{"2000x", false}}) {
        eng::LocalSettings::Get().SetString("Slg_Collect_Read_1001_78", c.stored);
        EXPECT_EQ(gather.IsReadLog(), c.read) << c.stored;
    }
    eng::LocalSettings::Get().DeleteKey("Slg_Collect_Read_1001_78");
    EXPECT_FALSE(gather.IsReadLog());
    gather.SetReadFlag();
    // The value written is the report's createTime, not the server time set by the fixture.
    EXPECT_EQ(eng::LocalSettings::Get().GetString("Slg_Collect_Read_1001_78"), "2000");
    EXPECT_TRUE(gather.IsReadLog());
}

// The dot shows while a report is unread or has a reward still to claim, so reading clears it for
// the plain report and the rewarded one needs SetRewardState as well.
TEST_F(SlgBattleLogDataTest, AReadReportWithAnUnclaimedRewardKeepsItsRedDot) {
    SlgBattleLogData plain(Header(R"({"id":40,"type":1})"));
    EXPECT_TRUE(plain.IsHaveRedDot());
    plain.SetReadFlag();
    EXPECT_FALSE(plain.IsHaveRedDot());

    SlgBattleLogData rewarded(Header(R"({"id":41,"type":1,"isRewards":true})"));
    rewarded.SetReadFlag();
    EXPECT_TRUE(rewarded.IsHaveRedDot());
    rewarded.SetRewardState();
    EXPECT_TRUE(rewarded.IsGotReward());
    EXPECT_FALSE(rewarded.IsHaveRedDot());

    // Without a reward there is nothing to claim.
    SlgBattleLogData none(Header(R"({"id":42,"type":1})"));
    none.SetRewardState();
    EXPECT_FALSE(none.IsGotReward());
}

TEST_F(SlgBattleLogDataTest, AFightInWhichThePlayerDiedMarksItsBannerOnceTheContentIsThere) {
    SlgBattleLogData log(Header(R"({"id":50,"type":1,"targetType":1,"isAtker":true,"targetName":"Ann"})"));
    // Taken before the content arrives, so that the comparison below shows the mark being appended
    // to the same line.
    const std::string plain = log.BannerContent();
    EXPECT_FALSE(log.IsDead());
    log.SetSvrLogData(*Content(R"({"uuid":50,"type":1,"battle":{"isDead":true,"pos":4321}})"));
    EXPECT_TRUE(log.IsDead());
    EXPECT_EQ(log.BannerContent(), plain + "(" + Text("ui_slg_log_45") + ")");
    EXPECT_EQ(log.Pos(), 4321);
    // SetReadFlag is not called in this test: receiving the content marks the report as read and
    // writes the key.
    EXPECT_TRUE(log.IsReadLog());
    EXPECT_EQ(eng::LocalSettings::Get().GetString("Slg_Report_Read_1001_50"), "1");
    // The body now carries the header's side and target kind.
    ASSERT_TRUE(log.LogDetail() && log.LogDetail()->Reports());
    EXPECT_TRUE(log.LogDetail()->Reports()->isAttacker);
    EXPECT_EQ(log.LogDetail()->Reports()->targetType, 1);

    // Against a city the dead flag does not mark the banner.
    SlgBattleLogData city(Header(R"({"id":51,"type":1,"targetType":3})"));
    city.SetSvrLogData(*Content(R"({"uuid":51,"type":1,"battle":{"isDead":true}})"));
    EXPECT_FALSE(city.IsDead());
}

// The score is that of the unit whose uuid is the logged-in player, on the side given by isAtker:
// 120 as attacker and 7 as defender from the same body.
TEST_F(SlgBattleLogDataTest, TheScoreLineComesFromTheOwnUnitOfACityFightAndIsCachedUntilNewContent) {
    constexpr const char* kBody = R"({"uuid":60,"type":1,"battle":{
        "atker":{"units":[{"uuid":3,"cityScore":9},{"uuid":1001,"cityScore":120}]},
        "defender":{"units":[{"uuid":1001,"cityScore":7}]}}})";
    SlgBattleLogData city(Header(R"({"id":60,"type":1,"targetType":3,"isAtker":true})"));
    EXPECT_EQ(city.ScoreInfo(), "");  // no content yet
    city.SetSvrLogData(*Content(kBody));
    const std::string line = Localization::GetText("ui_slg_log_63", 120);
    EXPECT_EQ(city.ScoreInfo(), line);
    // Changes the record behind the log's back. The line still says 120, so it was not worked out
    // again.
    city.LogDetail()->Reports()->battle->atker->units[1]->cityScore = 5;
    EXPECT_EQ(city.ScoreInfo(), line);  // served from the cache
    city.SetSvrLogData(*Content(kBody));
    // New content has dropped the cached line, and the score is changed before it is asked for
    // again, so 5 can only come from a fresh calculation.
    city.LogDetail()->Reports()->battle->atker->units[1]->cityScore = 5;
    EXPECT_EQ(city.ScoreInfo(), Localization::GetText("ui_slg_log_63", 5));

    SlgBattleLogData defended(Header(R"({"id":61,"type":1,"targetType":6,"isAtker":false})"));
    defended.SetSvrLogData(*Content(kBody));
    EXPECT_EQ(defended.ScoreInfo(), Localization::GetText("ui_slg_log_63", 7));

    struct Case {
        const char* header;
        const char* body;
    };
    // Four ways to get an empty line: a target that is no city, an own score of 0, a side without
    // the player's unit, and a battle without a defender, even though the own unit scored 80.
    for (const Case& c : {
             Case{R"({"id":62,"type":1,"targetType":2,"isAtker":true})", kBody},  // a resource tile
             Case{R"({"id":63,"type":1,"targetType":3,"isAtker":true})",
                  R"({"uuid":63,"type":1,"battle":{"atker":{"units":[{"uuid":1001,"cityScore":0}]},"defender":{}}})"},
             Case{R"({"id":64,"type":1,"targetType":3,"isAtker":true})",
                  R"({"uuid":64,"type":1,"battle":{"atker":{"units":[{"uuid":4,"cityScore":80}]},"defender":{}}})"},
             Case{R"({"id":65,"type":1,"targetType":3,"isAtker":true})",
                  R"({"uuid":65,"type":1,"battle":{"atker":{"units":[{"uuid":1001,"cityScore":80}]}}})"},
         }) {
        SlgBattleLogData log(Header(c.header));
        log.SetSvrLogData(*Content(c.body));
        EXPECT_EQ(log.ScoreInfo(), "") << c.header;
    }
}

// A scout report gives the scouted position to its sender and sourcePos to the one who was
// scouted. A gathering gives the position of its last entry, 6 and not 5. An empty list or a body
// without its scount part gives 0.
TEST_F(SlgBattleLogDataTest, TheContentPositionDependsOnTheKindAndTheSide) {
    struct Case {
        const char* header;
        const char* body;
        int32_t pos;
    };
    for (const Case& c : {
             Case{R"({"id":70,"type":2,"isAtker":true})", R"({"uuid":70,"type":2,"scount":{"pos":11,"sourcePos":22}})",
                  11},
             Case{R"({"id":71,"type":2,"isAtker":false})", R"({"uuid":71,"type":2,"scount":{"pos":11,"sourcePos":22}})",
                  22},
             Case{R"({"id":72,"type":3})", R"({"uuid":72,"type":3,"gather":{"data":[{"pos":5},{"pos":6}]}})", 6},
             Case{R"({"id":73,"type":3})", R"({"uuid":73,"type":3,"gather":{"data":[]}})", 0},
             Case{R"({"id":74,"type":2,"isAtker":true})", R"({"uuid":74,"type":2})", 0},
         }) {
        SlgBattleLogData log(Header(c.header));
        log.SetSvrLogData(*Content(c.body));
        EXPECT_EQ(log.Pos(), c.pos) << c.header;
    }
}

}  // namespace
}  // namespace wendle::test
