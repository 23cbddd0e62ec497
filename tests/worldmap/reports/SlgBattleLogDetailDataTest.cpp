// The sections of a report's content: the title first, the kinds of each report kind in their
// display order, the gathering and scout sections with their figures, and the shared look-ups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "worldmap/reports/ReportTestSupport.h"
#include "worldmap/reports/SlgBattleLogData.h"
#include "worldmap/reports/SlgBattleLogDetailData.h"

namespace wendle::test {
namespace {

// Feeds written-out report JSON through the reply parser into a SlgBattleLogData and checks which
// sections its content yields, in what order and with what figures. Sections builds the report
// from a header and a content string and hands back the section list; Names reduces that list to
// class names for order checks, and Find picks one section by type. The header gives the kind and
// whether the player was the attacker, while the content brings the figures and the players. The
// fixture holds one report at a time, so a second Sections call replaces the first. GetTargetName
// is static and is checked without a report.
class SlgBattleLogDetailDataTest : public ReportFixture {
protected:
    /// The sections of the content `dataJson` ("reports", "roles", "unions") under the header `header`.
    std::vector<std::shared_ptr<SlgBattleLogItemBaseData>> Sections(const std::string& header,
                                                                    const std::string& dataJson) {
        // The argument becomes the value of "data" in a reply of code 0, so a test writes just the
        // content and not the envelope around it.
        auto rsp = eng::json::ParseRecord<MsgRspSlgBattleReportRsp>(R"({"code":0,"data":)" + dataJson + "}");
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and does not
        // compile in a function that returns a list. The branch below leaves with an empty list
        // instead.
        EXPECT_TRUE(rsp) << rsp.error();
        log = std::make_unique<SlgBattleLogData>(Header(header));
        if (!rsp) {
            return {};
        }
        // The content must be set before LogDetail() is read: a report that has just its header
        // has no detail, and the next call would go through a null pointer.
        log->SetSvrLogData(**rsp);
        return log->LogDetail()->ShowInfos();
    }
    // Keeps the order of the list, so one comparison checks which sections are present, how many
    // there are and how they follow each other.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<SlgBattleLogItemBaseData>>& sections) {
        std::vector<std::string> names;
        for (const auto& s : sections) {
            names.push_back(s->ClassName);
        }
        return names;
    }
    // Returns the first section that casts to T, or null when there is none, for tests that look
    // at a section's figures and not at its position.
    template <class T>
    static std::shared_ptr<T> Find(const std::vector<std::shared_ptr<SlgBattleLogItemBaseData>>& sections) {
        for (const auto& s : sections) {
            if (auto found = std::dynamic_pointer_cast<T>(s)) {
                return found;
            }
        }
        return nullptr;
    }
    // Held by the fixture so that the report outlives the Sections call that returns its list.
    std::unique_ptr<SlgBattleLogData> log;
};

TEST_F(SlgBattleLogDetailDataTest, AGatheringShowsItsTripsEvenWhenThereAreNone) {
    auto sections = Sections(R"({"id":1,"type":3})", R"({"reports":{"uuid":1,"type":3,"gather":{"data":[
        {"target":7,"pos":11,"createTime":500,"resources":{"2":30,"1":40}}]}}})");
    ASSERT_EQ(Names(sections), (std::vector<std::string>{"SlgReportTitleData", "SlgReportResData"}));
    EXPECT_EQ(sections[0]->Order, 0);
    EXPECT_EQ(sections[1]->Order, 10);
    EXPECT_EQ(sections[1]->ContentType, EReportContentType::Res);
    auto res = std::dynamic_pointer_cast<SlgReportResData>(sections[1]);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->Title(), Localization::GetText("ui_slg_log_6"));
    ASSERT_EQ(res->AllRes().size(), 1u);
    // An index past the end or below zero gives null, so a caller can probe without checking the
    // count first.
    EXPECT_EQ(res->ItemAllRes(1), nullptr);
    EXPECT_EQ(res->ItemAllRes(-1), nullptr);
    const auto trip = res->ItemAllRes(0);
    EXPECT_EQ(trip->id, 7);
    EXPECT_EQ(trip->pos, 11);
    EXPECT_EQ(trip->time, 500);
    // The trip lists key "2" before key "1", yet the items come out by key: 1 becomes type 25 with
    // 40, then 2 becomes type 26 with 30.
    const auto items = trip->Res();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].type, 25);
    EXPECT_EQ(items[0].number, 40);
    EXPECT_EQ(items[1].type, 26);
    EXPECT_EQ(items[1].number, 30);

    // Without a "gather" object the section is still there, with an empty trip list.
    sections = Sections(R"({"id":2,"type":3})", R"({"reports":{"uuid":2,"type":3}})");
    ASSERT_EQ(Names(sections), (std::vector<std::string>{"SlgReportTitleData", "SlgReportResData"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<SlgReportResData>(sections[1])->AllRes().empty());
}

// The team's owner 9 has no entry in "roles", so no enemy overview appears and a tip closes the
// list. The hero section does not need the player to be known.
TEST_F(SlgBattleLogDetailDataTest, AScoutWithoutPlayersShowsResourcesHeroesAndTheTip) {
    const auto sections = Sections(R"({"id":3,"type":2,"isAtker":true})", R"({"reports":{"uuid":3,"type":2,
        "scount":{"resources":{"1":500},"team":[{"owner":9,"heroes":[{"heroType":4,"level":3}]}]}}})");
    ASSERT_EQ(Names(sections), (std::vector<std::string>{"SlgReportTitleData", "SlgReportScoutResData",
                                                         "SlgReportEnemyHeroData", "SlgReportTipData"}));
    EXPECT_EQ(std::dynamic_pointer_cast<SlgReportTipData>(sections[3])->Title(),
              Localization::GetText("ui_slg_log_29"));
    ASSERT_EQ(std::dynamic_pointer_cast<SlgReportEnemyHeroData>(sections[2])->HeroData().size(), 1u);
    const auto scout = std::dynamic_pointer_cast<SlgReportScoutResData>(sections[1]);
    EXPECT_EQ(scout->Title(), Localization::GetText("ui_slg_log_19"));
}

TEST_F(SlgBattleLogDetailDataTest, ScoutedResourcesAlwaysListBothKinds) {
    struct Line {
        int32_t type;
        int64_t number;
    };
    struct Case {
        const char* resources;
        std::vector<Line> lines;
    };
    // Key 1 gives type 25, and keys 2 and 3 both give type 26 without being added together: 7 and
    // 9 stay two lines. A type with no entry gets a line of 0, so even empty resources give two
    // lines.
    for (const Case& c : {Case{R"({"1":500})", {{25, 500}, {26, 0}}},
                          Case{R"({"2":7,"3":9})", {{25, 0}, {26, 7}, {26, 9}}}, Case{"{}", {{25, 0}, {26, 0}}}}) {
        const auto sections =
            Sections(R"({"id":4,"type":2,"isAtker":true})",
                     std::string(R"({"reports":{"uuid":4,"type":2,"scount":{"resources":)") + c.resources + "}}}");
        const auto scout = Find<SlgReportScoutResData>(sections);
        ASSERT_TRUE(scout) << c.resources;
        const auto items = scout->Res();
        ASSERT_EQ(items.size(), c.lines.size()) << c.resources;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].type, c.lines[i].type) << c.resources << " " << i;
            EXPECT_EQ(items[i].number, c.lines[i].number) << c.resources << " " << i;
        }
    }
}

TEST_F(SlgBattleLogDetailDataTest, TheEnemyOverviewCountsTheSurvivorsOfKnownPlayers) {
    const auto sections = Sections(R"({"id":5,"type":2,"isAtker":true})", R"({"reports":{"uuid":5,"type":2,
        "scount":{"team":[{"owner":9,"aliveSoldier":[{"numOfLevel":[1000,200]},{"numOfLevel":[34]}]},
                          {"owner":8,"aliveSoldier":[{"numOfLevel":[5]}]},
                          {"owner":9,"aliveSoldier":[{"numOfLevel":[1000]}]}]}},
        "roles":[{"playerId":9,"name":"Cy","serverId":3}]})");
    EXPECT_EQ(Names(sections),
              (std::vector<std::string>{"SlgReportTitleData", "SlgReportScoutResData", "SlgReportEnemyOverviewData",
                                        "SlgReportEnemyHeroData", "SlgReportEnemyUnitData"}));
    const auto overview = Find<SlgReportEnemyOverviewData>(sections);
    ASSERT_TRUE(overview);
    ASSERT_EQ(overview->PlayerDatas().size(), 2u);  // the unknown owner is left out
    // Soldiers are summed over the groups and levels of one team entry: 1000 + 200 + 34 = 1234.
    // Owner 9's second entry stays a separate line of 1000.
    EXPECT_EQ(overview->PlayerDatas()[0]->unitNum, 1234);
    EXPECT_EQ(overview->PlayerDatas()[1]->unitNum, 1000);
    // The total covers the listed entries, 1234 + 1000 = 2,234. Owner 8's 5 soldiers are not in
    // it.
    EXPECT_EQ(overview->Title(), Localization::GetText("ui_slg_log_30", std::string("2,234")));
}

TEST_F(SlgBattleLogDetailDataTest, AReceivedScoutShowsOnlyTheTitleAndTheScoutTip) {
    const auto sections = Sections(R"({"id":6,"type":2,"isAtker":false,"targetType":2})", R"({"reports":{"uuid":6,
        "type":2,"scount":{"source":9,"pos":11,"sourcePos":22,"resources":{"1":5},"team":[{"owner":9}]}},
        "roles":[{"playerId":9,"name":"Cy","serverId":3,"unionName":"North"}]})");
    // The content carries resources and a team too, but with "isAtker" false they produce no
    // sections.
    ASSERT_EQ(Names(sections), (std::vector<std::string>{"SlgReportTitleData", "SlgScoutTipData"}));
    const auto tip = std::dynamic_pointer_cast<SlgScoutTipData>(sections[1]);
    EXPECT_EQ(tip->Title(), Localization::GetText("ui_slg_log_50", 3, std::string("Cy")));
    // True selects the scouted side, at "pos"; false selects the scout, at "sourcePos", with the
    // name and union found through "source" in "roles".
    EXPECT_EQ(tip->GetOverview(true).pos, 11);
    EXPECT_EQ(tip->GetOverview(false).pos, 22);
    EXPECT_EQ(tip->GetOverview(false).name, "Cy");
    EXPECT_EQ(tip->GetOverview(false).unionName, "North");

    // A scout the report does not name gives no tip.
    EXPECT_EQ(Names(Sections(R"({"id":7,"type":2})", R"({"reports":{"uuid":7,"type":2,"scount":{"source":4}},
        "roles":[{"playerId":9}]})")),
              std::vector<std::string>{"SlgReportTitleData"});
}

TEST_F(SlgBattleLogDetailDataTest, TargetNamesComeFromThePlayerTheCityOrTheCreep) {
    SlgPlayerInfo player;
    player.serverId = 3;
    player.name = "Cy";
    CJsonSlgReportBattleUnitBaseInfo unit;
    // A known player wins over the unit, and the name gets the server in front.
    EXPECT_EQ(SlgBattleLogDetailData::GetTargetName(&player, unit), "[s3]Cy");
    struct Case {
        int16_t unitType;
        int16_t subType;
        std::string name;
    };
    // With no player the unit type decides: type 3 takes the city text of its sub type, types 4
    // and 6 give an empty name for sub type 99, and the other types listed here give "NPC".
    for (const Case& c : {Case{3, 11, Localization::GetText("city_11")}, Case{6, 99, ""}, Case{4, 99, ""},
                          Case{1, 0, "NPC"}, Case{0, 0, "NPC"}, Case{9, 0, "NPC"}}) {
        unit.unitType = c.unitType;
        unit.unitSubType = c.subType;
        EXPECT_EQ(SlgBattleLogDetailData::GetTargetName(nullptr, unit), c.name) << c.unitType;
    }
}

TEST_F(SlgBattleLogDetailDataTest, ContentOfAnUnknownKindShowsOnlyTheTitle) {
    EXPECT_EQ(Names(Sections(R"({"id":8,"type":9})", R"({"reports":{"uuid":8,"type":9}})")),
              std::vector<std::string>{"SlgReportTitleData"});
    // A reply without any report still creates the detail, so the title can be shown.
    EXPECT_EQ(Names(Sections(R"({"id":9,"type":1})", "{}")), std::vector<std::string>{"SlgReportTitleData"});
}

}  // namespace
}  // namespace wendle::test
