// The king-city pop-up against the local server: the header and the effect lines, the troop count, the grey
// attack pair without an alliance, the war buttons over the king battle and the holder, the shield tips, the
// march request of a free queue and the tip of a busy one, and the rules tab of the rewards.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "util/game/UtilityScene.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/kingcity/UIKingCityReward.h"
#include "worldmap/ui/kingcity/UISlgClickKingCity.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using T = UISlgClickKingCity;
// The value does not fit in 32 bits. Were it cut on its way into the march request, 54 would be
// left and the comparison of target_id would fail.
constexpr int64_t kCityUuid = 4294967350;  // 2^32 + 54
constexpr const char* kDetails = "game.slgSysCityInfo";

// The keys of city_effect are the NumId values of the effect rows, and the amounts are hundredths
// of a percent cut to whole ones: 250 shows as 2% and 1550 as 15%.
constexpr const char* kCities = R"({"slg_sys_city": {
    "50": {"id": 50, "type": 2, "lv": 6, "coords": [250, 250], "city_effect": {"1": 250, "2": 1550},
           "extraData": {"name": "king_city"}}
}})";
constexpr const char* kEffects = R"({"slg_effect": {
    "atk": {"ID": "atk", "NumId": 1, "des": "eff_atk"},
    "def": {"ID": "def", "NumId": 2, "des": "eff_def"}
}})";
// The king battle from the season start for ten minutes, nothing after it.
constexpr const char* kSchedule = R"({"slg_time":{"1":{"1":{"id":1,"group":1,"type":11,"open_time":[[0,10]]}}}})";

// The scenario hands out its replies by turn, so the number of times a test has opened the pop-up
// decides which details it sees. Tests set the battle with InBattle before they call Open.
class UISlgClickKingCityTest : public WorldMapUiTest {
protected:
    void SetUp() override { Start("kingcity.json"); }
    // Leaves no port installed, so later tests do not reach this fixture's activities.
    void TearDown() override { ActivityMgrPort::Install(nullptr); }
    // Takes the scenario as an argument so that the fixture for alliance members can use the same
    // set-up with other replies. Tables, texts and the map are in place before the login.
    void Start(const char* scenario) {
        SLGHelpMgr::DestroyInstance();
        AddTable<JCSlgSystemCity>(kCities);
        AddTable<JCSlgEffect>(kEffects);
        AddTable<JCSlgTime>(kSchedule);
        ActivityMgrPort::Install(activities);
        texts.texts = {{"king_city", "Crown"},
                       {"eff_atk", "Attack"},
                       {"eff_def", "Defence"},
                       {"slg_wound_29", "Teams {0}"},
                       {"slg_syscity_text_70", "Nobody"}};
        T::RegisterClass();
        UIKingCityReward::RegisterClass();
        // The pop-up's tests need no full map, just a tilemap whose bounds give the grid its size:
        // 500 by 500 cells with the origin in the middle.
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        ASSERT_TRUE(server.Start(scenario));
        ASSERT_TRUE(server.LogIn());
    }
    /// Now inside the king battle, or twenty minutes after its end.
    void InBattle(bool battle) {
        // The battle lasts from minute 0 to minute 10 of the season. Five minutes in is inside it;
        // thirty minutes in is past it with no later phase in the schedule.
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, Utility::GetServerTime() - (battle ? 5 : 30) * 60};
    }
    /// Opens the pop-up over the king city in `state` and waits for its `n`th details reply.
    T* Open(size_t n, int32_t state = 0, int64_t holder = 0) {
        // The city record is made by hand and travels as the payload. `state` and `holder` are
        // what the pop-up is opened with, while the details reply can bring another holder
        // afterwards.
        SystemCityInfo info;
        info.allianceId = holder;
        info.pos = {250, 250};
        info.uuId = kCityUuid;
        info.state = state;
        info._systemCityData = SLGHelpMgr::Instance()->GetSysCfg(50);
        mgr->OpenUI("UISlgClickKingCity", std::make_shared<UIContex>(std::any(info)), false);
        Until([] { return T::Instance() && T::Instance()->IsShow(); });
        // As `n` is the total of details requests so far, a test's first opening passes 1, its
        // second 2 and so on. The wait ends when that reply is in, so the buttons already follow
        // it.
        EXPECT_TRUE(server.Pump([n, this] {
            return server.Sent(kDetails) == n && !GameConnector::Instance()->Network().IsWaittingMsg(kDetails);
        }));
        return T::Instance();
    }
    static eng::SceneObject* Widget(const T* dlg, const char* name) {
        return dlg ? Utility::FindDeepChild(dlg->GameObject(), name) : nullptr;
    }
    // Reads the widget's own switch, not that of its parents. A missing widget counts as off.
    static bool On(const T* dlg, const char* name) {
        eng::SceneObject* o = Widget(dlg, name);
        return o && o->ActiveSelf();
    }
    // A widget without the grey component counts as not grey.
    static bool Grey(const T* dlg, const char* name) {
        eng::SceneObject* o = Widget(dlg, name);
        auto* gray = o ? o->GetComponent<GrayGraphics>() : nullptr;
        return gray && gray->IsGray();
    }
    static std::string Text(const T* dlg, const char* name) {
        eng::SceneObject* o = Widget(dlg, name);
        return o ? TextOf(o->GetComponent<eng::Text>()) : std::string("<none>");
    }
    // The frame after Dispose finishes the closing, so the next Open waits for a new dialog and
    // not for the old one. Without an open pop-up just the frame runs.
    void Close() {
        if (T* dlg = T::Instance()) {
            dlg->Dispose();
        }
        h.Frame();
    }

    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
    LocalServerLogin server{h};
};

TEST_F(UISlgClickKingCityTest, WithoutAnAllianceTheAttackPairIsGreyAndSaysSo) {
    InBattle(true);
    T* dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    // Both effects are listed, each on a line of its own with a line break at the end, the last
    // one included.
    EXPECT_EQ(Text(dlg, "txtEffectDesc"), "Attack:2%\nDefence:15%\n");
    EXPECT_EQ(Text(dlg, "txtUninName"), "Nobody");
    // The city was opened with holder 0, so there is no alliance to ask the server about and the
    // name falls back to "Nobody".
    EXPECT_EQ(server.Sent("union.GetUnionInfo"), 0u);
    EXPECT_EQ(Text(dlg, "txtCnt"), "Teams 2");
    EXPECT_EQ(Text(dlg, "txtName"), "CrownLv.6");
    EXPECT_EQ(Text(dlg, "txtLv"), "Lv.6");
    EXPECT_EQ(Text(dlg, "txtPos"), "(250,250)");
    EXPECT_FALSE(dlg->UnionHad());
    for (const char* name : {"btnRecord", "btnRule", "btnDefendList", "btnAttack", "btnMassAttack"}) {
        EXPECT_TRUE(On(dlg, name)) << name;
    }
    // The two pairs exclude each other: with the attack pair shown, the garrison pair has to be
    // hidden.
    EXPECT_FALSE(On(dlg, "btnGarrison"));
    EXPECT_FALSE(On(dlg, "btnMassGarrison"));
    EXPECT_TRUE(Grey(dlg, "btnAttack"));
    EXPECT_TRUE(Grey(dlg, "btnMassAttack"));
    // Grey is just a look: the button still takes the tap and answers with a tip, and no march
    // request is built.
    ASSERT_TRUE(ui.Click("btnAttack"));
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_map_text_91");
    EXPECT_EQ(dlg->ReqMarchData(), nullptr);
}

TEST_F(UISlgClickKingCityTest, TheRulesButtonOpensTheRewardsWithTheirRulesTab) {
    // Out of battle, because the rules button does not depend on the king battle.
    InBattle(false);
    T* dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnRule"));
    Until([] { return UIKingCityReward::Instance() && UIKingCityReward::Instance()->IsShow(); });
    ASSERT_NE(UIKingCityReward::Instance(), nullptr);
    eng::SceneObject* rule = Utility::FindDeepChild(UIKingCityReward::Instance()->GameObject(), "btnRule");
    EXPECT_TRUE(rule && rule->ActiveSelf());
}

// The details event reaches every listener, whichever city it is about, so the pop-up has to
// compare the uuid with its own. The event here differs by one and must leave the troop count of
// the server's reply as it was.
TEST_F(UISlgClickKingCityTest, AnotherCitysDetailsChangeNothing) {
    InBattle(true);
    T* dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    CEvent::GetSysCityDetailInfo other;
    other.unit = std::make_shared<ZoneUnitData>();
    other.unit->uuid = kCityUuid + 1;
    CEventManager::FireEvent(EventSender{}, other);
    EXPECT_EQ(Text(dlg, "txtCnt"), "Teams 2");
}

// The player belongs to an alliance in this scenario. The set-up replaces that of the base class
// and runs Start itself, so Start runs once.
class UISlgClickKingCityMemberTest : public UISlgClickKingCityTest {
protected:
    void SetUp() override {
        Start("kingcity-alliance.json");
        // Added after Start, which assigns the whole text table and would drop an entry made
        // before it.
        texts.texts["slg_map_text_67"] = "No queue";
        UISlgGoOutTo::RegisterClass();
    }
};

TEST_F(UISlgClickKingCityMemberTest, TheWarButtonsFollowTheKingBattleTheHolderAndTheShield) {
    struct Case {
        const char* name;
        bool battle;
        int32_t state;
        bool holder;  ///< the server's turn: 1 and 2 the own alliance holds, 3 and on another
        bool attack;
        bool garrison;
        bool grey;
    };
    // The rows follow the server's turns, so their order cannot change without the scenario: the
    // first two replies name the own alliance as holder, the last two another one. Without a king
    // battle neither pair shows, even for the holder. State 3 is the shield, which leaves the
    // buttons visible but grey.
    const std::vector<Case> cases{
        {"no king battle", false, 0, true, false, false, false},
        {"the holders garrison", true, 0, true, false, true, false},
        {"the others attack", true, 0, false, true, false, false},
        {"shielded", true, 3, false, true, false, true},
    };
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InBattle(c.battle);
        // Counting up before the call makes the case number and the server's turn the same.
        T* dlg = Open(++n, c.state);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->UnionHad());
        EXPECT_EQ(dlg->SelfUnionIn(), c.holder);
        EXPECT_EQ(On(dlg, "btnAttack"), c.attack);
        EXPECT_EQ(On(dlg, "btnMassAttack"), c.attack);
        EXPECT_EQ(On(dlg, "btnGarrison"), c.garrison);
        EXPECT_EQ(On(dlg, "btnMassGarrison"), c.garrison);
        // Grey is checked on all four buttons, hidden ones included.
        for (const char* name : {"btnAttack", "btnMassAttack", "btnGarrison", "btnMassGarrison"}) {
            EXPECT_EQ(Grey(dlg, name), c.grey) << name;
        }
        // Each case needs its own opening, as that is what sends the next details request.
        Close();
    }
}

TEST_F(UISlgClickKingCityMemberTest, OnAShieldedCityAttackAndGarrisonGiveTheirTips) {
    InBattle(true);
    // The first turn names the own alliance as holder, so the garrison pair shows, and state 3
    // puts the shield on.
    T* dlg = Open(1, 3);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(On(dlg, "btnGarrison"));
    ASSERT_TRUE(ui.Click("btnMassGarrison"));
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_map_text_94");
    // A details reply naming another holder (as another dialog's request may bring) turns the view to attack.
    CEvent::GetSysCityDetailInfo e;
    e.unit = std::make_shared<ZoneUnitData>();
    e.unit->uuid = kCityUuid;
    // An alliance other than the player's own. The uuid matches this time, so the pop-up takes the
    // event over and swaps the pairs, while the shield stays and the tip becomes that of an
    // attack.
    e.unit->unionId = 32;
    CEventManager::FireEvent(EventSender{}, e);
    ASSERT_TRUE(On(dlg, "btnAttack"));
    ASSERT_TRUE(ui.Click("btnAttack"));
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_map_text_95");
    EXPECT_EQ(dlg->ReqMarchData(), nullptr);
}

TEST_F(UISlgClickKingCityMemberTest, TheHolderComesFromTheAllianceReplyAndATimeOutSaysSo) {
    InBattle(false);
    const char* expected[] = {"North", "请求超时"};  // the server's turns: the alliance, then no reply
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i]);
        // Opened with holder 31, the pop-up has to ask for the alliance's name.
        T* dlg = Open(i + 1, 0, 31);
        ASSERT_NE(dlg, nullptr);
        // The name arrives by its own reply after the details, so the text is polled until it
        // changes.
        EXPECT_TRUE(server.Pump([&] { return Text(dlg, "txtUninName") == expected[i]; })) << Text(dlg, "txtUninName");
        // One alliance request for each opening.
        EXPECT_EQ(server.Sent("union.GetUnionInfo"), i + 1);
        Close();
    }
}

TEST_F(UISlgClickKingCityMemberTest, AFreeQueueBuildsTheKingCitysMarchAndABusyOneOnlyTips) {
    InBattle(true);
    // The first two turns name the own alliance as holder. They are used up here because the
    // attack button needs the third.
    Open(1);
    Close();
    Open(2);
    Close();
    T* dlg = Open(3);  // another alliance holds it: attack
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(On(dlg, "btnAttack"));
    ASSERT_TRUE(ui.Click("btnAttack"));
    EXPECT_EQ(UIPopupTips::tips(), "No queue");
    EXPECT_EQ(dlg->ReqMarchData(), nullptr);

    // The same pop-up stays open while this row is added, and the next tap finds a free queue. The
    // number of queues is therefore looked up at the tap and not kept from the opening.
    AddTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":2}})");
    ASSERT_TRUE(ui.Click("btnAttack"));
    const auto req = dlg->ReqMarchData();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->marchType, 6);
    EXPECT_EQ(req->targetType, 6);
    EXPECT_EQ(req->target_id, kCityUuid);
    EXPECT_EQ(req->player_id, SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
    ASSERT_NE(req->point, nullptr);
    EXPECT_EQ(std::make_pair(req->point->x, req->point->y), std::make_pair(250, 250));
    // The request leaves here without troops, since those are picked in the march set-up that
    // opens next.
    EXPECT_TRUE(req->hero_ids.empty() && req->soldier.empty());
    EXPECT_FALSE(req->inKingArea) << "the own city has no position";
    // The set-up may still be loading or already exist after the tap, and both count as opened.
    EXPECT_TRUE(mgr->IsLoading("UISlgGoOutTo") || mgr->Get("UISlgGoOutTo")) << "the march set-up opens";
}

}  // namespace
}  // namespace wendle::test
