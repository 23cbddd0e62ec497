// The system-city list against the local server: nothing drawn until both replies are in, the cities by level
// then id with their first effect and holder, a reply without alliances keeping the last holders, fewer cities
// hiding the surplus rows, the package panel at a row's button, the close on a jump, and no alliance.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AlliancePort.h"
#include "config/JCManager.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/TcpNetwork.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/citylist/UISysCityInfoItem.h"
#include "worldmap/ui/citylist/UISysCityInfoList.h"
#include "worldmap/ui/season/UISysPkgInfo.h"
#include "worldmap/ui/tiles/UISysCityItemInfo.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

using L = UISysCityInfoList;
// The list sends both commands when it opens and draws once both are answered. This one brings the
// leader's position, the other the holders of the cities.
constexpr const char* kUnionCity = "union.slgCity";
constexpr const char* kSysCity = "game.slgSysCity";

// Levels 4, 5, 4, 1 and 5 (ids 1 to 5), the king city left out of the list.
constexpr const char* kCities = R"({"slg_sys_city": {
    "4": {"id": 4, "type": 1, "lv": 4, "coords": [4, 0], "city_effect": {"1": 99}, "extraData": {"name": "c4"}},
    "2": {"id": 2, "type": 1, "lv": 5, "coords": [2, 0], "city_effect": {"1": 250, "2": 100}},
    "1": {"id": 1, "type": 1, "lv": 4, "coords": [1, 0], "city_effect": {"2": 1550}},
    "3": {"id": 3, "type": 1, "lv": 1, "coords": [3, 0], "city_effect": {"1": 100}, "extraData": {"name": "c3"}},
    "5": {"id": 5, "type": 1, "lv": 5, "coords": [5, 0], "city_effect": {"1": 100}},
    "50": {"id": 50, "type": 2, "lv": 6, "coords": [250, 250]}
}})";
// The keys of city_effect refer to NumId, not to ID: "2" in city 1 leads to def, whose des is the
// text key for "Defence".
constexpr const char* kEffects = R"({"slg_effect": {
    "atk": {"ID": "atk", "NumId": 1, "des": "eff_atk"},
    "def": {"ID": "def", "NumId": 2, "des": "eff_def"}
}})";

// A record with default fields is enough to get past the list's alliance check, which the plain
// AlliancePort fails.
class Member final : public AlliancePort {
public:
    std::shared_ptr<CJsonAllianceInfo> info = std::make_shared<CJsonAllianceInfo>();
    std::shared_ptr<CJsonAllianceInfo> GetAllianceInfo() override { return info; }
};

// Unlike a helper that waits for the server, Open here returns as soon as the list is shown, so a
// test can look at the state between the two replies. Tests then pump until InfoCnt reaches the
// number of replies they expect.
class UISysCityInfoListTest : public WorldMapUiTest {
protected:
    void SetUp() override {
        SLGHelpMgr::DestroyInstance();
        AddTable<JCSlgSystemCity>(kCities);
        AddTable<JCSlgEffect>(kEffects);
        // c3 and c4 are the name keys in extraData; cities 1, 2 and 5 have none and show an empty
        // name. The last entry is the holder text of a city nobody holds.
        texts.texts = {{"c3", "Ford"},
                       {"c4", "Keep"},
                       {"eff_atk", "Attack"},
                       {"eff_def", "Defence"},
                       {"slg_syscity_text_39", "Free"}};
        AlliancePort::Install(alliance);
        L::RegisterClass();
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        // The map is 500 cells a side, which is the row length used to turn a server position into
        // a cell.
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        ASSERT_TRUE(server.Start("citylist.json"));
        ASSERT_TRUE(server.LogIn());
    }
    // The port is static, so it is emptied here to keep this alliance out of the next test.
    void TearDown() override { AlliancePort::Install(nullptr); }

    // This is also true before the command has been sent at all, so the waits pair it with
    // InfoCnt.
    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }
    L* Open() {
        mgr->OpenUI("UISysCityInfoList", nullptr, false);
        Until([] { return L::Instance() && L::Instance()->IsShow(); });
        return L::Instance();
    }
    // Holds the texts as drawn, so one comparison covers order, name, effect and holder. The
    // defaulted equality lets whole vectors be compared, and GoogleTest finds PrintTo by its
    // argument type and uses it in failure messages.
    struct Row {
        int32_t id;
        std::string name;
        std::string addition;
        std::string alliance;
        bool operator==(const Row&) const = default;
        friend void PrintTo(const Row& r, std::ostream* os) {
            *os << r.id << " '" << r.name << "' '" << r.addition << "' '" << r.alliance << "'";
        }
    };
    static std::vector<Row> Rows(const L& dlg) {
        std::vector<Row> out;
        for (const auto& row : dlg.Rows()) {
            // Surplus rows stay in the dialog's list but are inactive, so they are skipped here.
            if (row && row->GameObject().ActiveSelf() && row->Config()) {
                out.push_back({row->Config()->id, TextOf(row->_txtCityName.get()), TextOf(row->_txtAddition.get()),
                               TextOf(row->_txtAlliance.get())});
            }
        }
        return out;
    }

    std::shared_ptr<Member> alliance = std::make_shared<Member>();
    LocalServerLogin server{h};
};

TEST_F(UISysCityInfoListTest, TheListDrawsAfterBothRepliesByLevelThenIdWithTheFirstEffectAndTheHolder) {
    L* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The leader's reply comes late: the first reply alone draws nothing.
    ASSERT_TRUE(server.Pump([] { return Idle(kSysCity) && !Idle(kUnionCity); }) || Idle(kUnionCity));
    // If the second reply is already in, the state between the two can no longer be observed, and
    // the checks are skipped rather than failed.
    if (!Idle(kUnionCity)) {
        EXPECT_EQ(dlg->InfoCnt(), 1);
        EXPECT_TRUE(dlg->Rows().empty());
    }
    // Both commands being idle is not enough: the count of 2 shows that the dialog has handled
    // both replies.
    ASSERT_TRUE(server.Pump([] { return Idle(kSysCity) && Idle(kUnionCity) && L::Instance()->InfoCnt() == 2; }));
    EXPECT_EQ(server.Sent(kUnionCity), 1u);
    EXPECT_EQ(server.Sent(kSysCity), 1u);
    EXPECT_EQ(dlg->LeaderPosition(), (eng::Vector2Int{0, 0}));
    // Levels fall and ids rise within a level, giving 2, 5, 1, 4, 3 from the table order 4, 2, 1,
    // 3, 5. Effects are in hundredths of a percent and cut, not rounded: 250 gives 2%, 1550 gives
    // 15% and 99 gives 0%. City 2 has two effects but shows the first. A nameless city keeps the
    // two blanks before its level.
    const std::vector<Row> expected{{2, "  Lv.5", "Attack:2%", "Free"},
                                    {5, "  Lv.5", "Attack:1%", "Free"},
                                    {1, "  Lv.4", "Defence:15%", "Free"},
                                    {4, "Keep  Lv.4", "Attack:0%", "Free"},
                                    {3, "Ford  Lv.1", "Attack:1%", "North"}};
    EXPECT_EQ(Rows(*dlg), expected) << "city 4's holder 99 is not among the alliances";
    // The city item inside a row must carry the same city as the row, here city 2 at the top.
    ASSERT_NE(dlg->Rows()[0]->_goCity.get(), nullptr);
    ASSERT_TRUE(dlg->Rows()[0]->_goCity->Data());
    EXPECT_EQ(dlg->Rows()[0]->_goCity->Data()->id, 2);

    // A reply without alliances keeps the last holders but still redraws.
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();
    // The counter runs on instead of starting over, so 3 marks this reply as handled even though
    // the drawn rows look the same.
    ASSERT_TRUE(server.Pump([] { return Idle(kSysCity) && L::Instance()->InfoCnt() == 3; }));
    EXPECT_EQ(Rows(*dlg), expected);

    // Fewer cities: the surplus rows are hidden, not destroyed.
    JCManager::Instance()->ClearAllConfig();  // a table once entered stays: enter both again
    AddTable<JCSlgEffect>(kEffects);
    AddTable<JCSlgSystemCity>(R"({"slg_sys_city": {
        "3": {"id": 3, "type": 1, "lv": 1, "coords": [3, 0], "city_effect": {"1": 100}, "extraData": {"name": "c3"}},
        "5": {"id": 5, "type": 1, "lv": 5, "coords": [5, 0], "city_effect": {"1": 100}}}})");
    // This comes after the tables are replaced and before the request, so that the request is made
    // by an instance that has kept nothing from the five-city table.
    SLGHelpMgr::DestroyInstance();
    SLGHelpMgr::Instance()->ReqAllSysCityInfo();
    ASSERT_TRUE(server.Pump([] { return Idle(kSysCity) && L::Instance()->InfoCnt() == 4; }));
    // Two cities fill the first two rows again, still by falling level.
    EXPECT_EQ(Rows(*dlg),
              (std::vector<Row>{{5, "  Lv.5", "Attack:1%", "Free"}, {3, "Ford  Lv.1", "Attack:1%", "North"}}));
    // The dialog's own list still counts the three hidden rows, which the Rows helper above leaves
    // out.
    EXPECT_EQ(dlg->Rows().size(), 5u);
}

TEST_F(UISysCityInfoListTest, APackageButtonOpensThePanelAtItsLeftEdgeAndAJumpClosesTheList) {
    L* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The rows do not exist before the second reply has been handled, so the test waits for it
    // before taking the first one.
    ASSERT_TRUE(server.Pump([] { return Idle(kSysCity) && Idle(kUnionCity) && L::Instance()->InfoCnt() == 2; }));
    ASSERT_FALSE(dlg->Rows().empty());
    EXPECT_FALSE(Shown(dlg->PkgInfo()));
    UISysCityInfoItem* row = dlg->Rows()[0].get();
    // The tap has to exist before the press, since it records events as they are fired.
    EventTap<CEvent::OnClickSysRewardPkg> tap;
    ASSERT_TRUE(Press(ui, row->_goPkg3));
    ASSERT_EQ(tap.Count<CEvent::OnClickSysRewardPkg>(), 1u);
    const auto e = tap.Of<CEvent::OnClickSysRewardPkg>()[0];
    ASSERT_TRUE(e.data);
    EXPECT_EQ(e.data->id, 2);
    // The index follows the button pressed, the third package, and starts at 1.
    EXPECT_EQ(e.pkgIndex, 3);
    EXPECT_TRUE(e.firstReward);
    const auto* rect = row->_goPkg3->GameObject().GetComponent<eng::RectTransform>();
    // The panel is placed at the button's x less half its width: a button 80 wide at x 100 gives
    // 60.
    EXPECT_FLOAT_EQ(e.position.x, row->_goPkg3->transform().position().x - rect->sizeDelta().x * 0.5F);
    EXPECT_FLOAT_EQ(e.position.z, 0);
    EXPECT_TRUE(Shown(dlg->PkgInfo()));

    // A row's jump moves the map and asks the occupation screens to close.
    ASSERT_NE(row->_goCity.get(), nullptr);
    EventTap<CEvent::CloseOtherUI> closes;
    ASSERT_TRUE(Press(ui, row->_goCity->_btnJump));
    // The list closes through this event, which must be fired once for a single jump.
    EXPECT_EQ(closes.Count<CEvent::CloseOtherUI>(), 1u);
    EXPECT_EQ(L::Instance(), nullptr);
}

TEST_F(UISysCityInfoListTest, WithoutAllianceDataTheListLogsAndCloses) {
    AlliancePort::Install(std::make_shared<AlliancePort>());
    // The message is written while the debug switch is on, and the capture must start before the
    // dialog opens or the line would be missed.
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    mgr->OpenUI("UISysCityInfoList", nullptr, false);
    Until([&log] { return log.Contains("--没有添加联盟"); });
    EXPECT_TRUE(log.Contains("--没有添加联盟"));
    h.Frame();
    EXPECT_EQ(L::Instance(), nullptr);
    // The list closes before either request is made, so both counts stay at zero.
    EXPECT_EQ(server.Sent(kUnionCity), 0u);
    EXPECT_EQ(server.Sent(kSysCity), 0u);
    // The switch is not part of the fixture, so it is turned off again here for the tests that
    // follow.
    ASSERT_TRUE(SetDebugSwitch(false));
}

}  // namespace
}  // namespace wendle::test
