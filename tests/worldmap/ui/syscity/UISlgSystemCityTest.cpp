// The system-city pop-up against the local server, for a player without an alliance: the buttons change only once
// the detail reply arrived, to the no-alliance view; a city nobody holds asks for no alliance; another city's detail
// reply changes nothing; the header comes from the city's config row. For a member, the buttons over the phases,
// the leader's rank, the declarations, the holdings and the holder; declaring opens the confirmation with the city
// and a fresh alliance reply, and the confirmation sends the declaration.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "app/ports/AlliancePort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/ui/Button.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "util/game/UtilityScene.h"
#include "util/time/UtilityTime.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/syscity/UISlgSystemCity.h"
#include "worldmap/ui/syscity/UISysDeclareWarConfirm.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

// Checks the pop-up of city 7 by opening it with a SystemCityInfo, letting the local server
// answer, and reading its widgets by name. The base fixture logs in a player without an alliance;
// the derived one adds a fake alliance whose leader can be chosen and a season start that can be
// moved. The scenario answers union.slgCity in turns, so the number of requests sent so far
// decides whether the city counts as declared on, held or neither. A test that opens the pop-up
// repeatedly therefore counts its turns, and disposes of the old pop-up before the next opening.
// Button states are read after the reply has been handled, since they depend on it.
constexpr int64_t kCityUuid = 4294967301;  // 2^32 + 5

class UISlgSystemCityTest : public WorldMapUiTest {
protected:
    void SetUp() override { Start("syscity.json"); }
    // Kept apart from SetUp so that the member fixture can run the same steps with another
    // scenario. A failed ASSERT leaves just this function, but as it is called from SetUp,
    // GoogleTest then skips the test body.
    void Start(const char* scenario) {
        // The old manager goes before the table is added, so that the GetSysCfg(7) in Open is
        // answered by an instance made after this test's city row was in place.
        SLGHelpMgr::DestroyInstance();
        AddTable<JCSlgSystemCity>(
            R"({"slg_sys_city":{"7":{"id":7,"type":1,"lv":3,"coords":[3,4],"extraData":{"name":"city_7","des":"city_7_des"}}}})");
        texts.texts["slg_syscity_text_70"] = "Nobody";
        texts.texts["slg_wound_29"] = "Teams {0}";
        texts.texts["city_7"] = "Fort";
        texts.texts["city_7_des"] = "Walls";
        UISlgSystemCity::RegisterClass();
        ASSERT_TRUE(server.Start(scenario));
        ASSERT_TRUE(server.LogIn());
    }

    // A holder of 0 stands for a city nobody holds; another value makes the pop-up ask the server
    // for that alliance. The city travels inside a std::any, so it must be put in as exactly a
    // SystemCityInfo for the receiver to take it out again.
    UISlgSystemCity* Open(int64_t holder = 0) {
        SystemCityInfo info;
        info.allianceId = holder;
        info.pos = {3, 4};
        info.uuId = kCityUuid;
        info._systemCityData = SLGHelpMgr::Instance()->GetSysCfg(7);
        mgr->OpenUI("UISlgSystemCity", std::make_shared<UIContex>(std::any(info)), false);
        Until([] { return UISlgSystemCity::Instance() && UISlgSystemCity::Instance()->IsShow(); });
        return UISlgSystemCity::Instance();
    }
    // Looks at the widget's own active flag, not at its parents. A missing dialog or widget counts
    // as not shown, so a check for a hidden button also passes when no widget has that name.
    bool ButtonShown(UISlgSystemCity* dlg, const char* name) {
        eng::SceneObject* o = dlg ? Utility::FindDeepChild(dlg->GameObject(), name) : nullptr;
        return o && o->ActiveSelf();
    }
    std::string Text(UISlgSystemCity* dlg, const char* name) {
        eng::SceneObject* o = dlg ? Utility::FindDeepChild(dlg->GameObject(), name) : nullptr;
        return o ? TextOf(o->GetComponent<eng::Text>()) : std::string("<none>");
    }

    // Built on h, which is inherited and therefore exists before this member and outlives it.
    LocalServerLogin server{h};
};

TEST_F(UISlgSystemCityTest, WithoutAnAllianceTheDetailReplyShowsTheNoAllianceView) {
    UISlgSystemCity* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text(dlg, "txtUninName"), "Nobody");  // a city nobody holds: no alliance request
    EXPECT_EQ(server.Sent("union.GetUnionInfo"), 0u);
    EXPECT_EQ(Text(dlg, "txtEffectDesc"), "Walls");
    // Until the reply the buttons keep the layout's showing.
    EXPECT_TRUE(ButtonShown(dlg, "btnDeclareWar"));
    // Once the command is no longer waited for, the reply has come in and the buttons can be
    // compared. The check on the layout's buttons has to stay above this line.
    ASSERT_TRUE(server.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.slgSysCityInfo"); }));
    EXPECT_EQ(server.Sent("game.slgSysCityInfo"), 1u);
    EXPECT_EQ(server.Sent("union.slgCity"), 0u);
    // Without an alliance btnAttackFake is shown and the real btnAttack is hidden.
    for (const char* shown : {"btnRecord", "btnRule", "btnDefendList", "btnAttackFake"}) {
        EXPECT_TRUE(ButtonShown(dlg, shown)) << shown;
    }
    for (const char* hidden : {"btnDeclareList", "btnDeclareWar", "btnCancelDeclare", "btnAttack", "btnMassAttack",
                               "btnGarrison", "btnMassGarrison", "btnGiveUp"}) {
        EXPECT_FALSE(ButtonShown(dlg, hidden)) << hidden;
    }
    // The name text joins the translated city name and the level without a space: "Fort" and
    // "Lv.3" give "FortLv.3".
    EXPECT_EQ(Text(dlg, "txtName"), "FortLv.3");
    EXPECT_EQ(Text(dlg, "txtLv"), "Lv.3");
    EXPECT_EQ(Text(dlg, "txtPos"), "(3,4)");
    EXPECT_EQ(Text(dlg, "txtCnt"), "Teams 0");
}

TEST_F(UISlgSystemCityTest, AnotherCitysDetailReplyChangesNothing) {
    UISlgSystemCity* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // Answer this city's request first, then show the declare button again as a marker of the view.
    ASSERT_TRUE(server.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.slgSysCityInfo"); }));
    // The button has to be hidden by now; otherwise showing it by hand below would mark nothing.
    ASSERT_FALSE(ButtonShown(dlg, "btnDeclareWar"));
    Utility::FindDeepChild(dlg->GameObject(), "btnDeclareWar")->SetActive(true);
    CEvent::GetSysCityDetailInfo other;
    // The uuid differs by one and the unit has three teams, so if the pop-up took this event as
    // its own, the declare button would vanish and the count would no longer read "Teams 0".
    other.unit = std::make_shared<ZoneUnitData>();
    other.unit->uuid = kCityUuid + 1;
    other.unit->soldierTeams.resize(3);
    CEventManager::FireEvent(EventSender{}, other);
    EXPECT_TRUE(ButtonShown(dlg, "btnDeclareWar"));
    EXPECT_EQ(Text(dlg, "txtCnt"), "Teams 0");
    // A reply without a unit is taken as this city's.
    CEventManager::FireEvent(EventSender{}, CEvent::GetSysCityDetailInfo{});
    EXPECT_FALSE(ButtonShown(dlg, "btnDeclareWar"));
}

/// A member of alliance 31; the leader or not, in the phase chosen by moving the season's start.
class UISlgSystemCityMemberTest : public UISlgSystemCityTest {
protected:
    // Stands in for the alliance behind the port. The player counts as leader when r5 equals the
    // own player id, and 0 makes somebody else of him. The info record is handed out as a shared
    // pointer, so a test can change it in place after the port was installed.
    class Leader final : public AlliancePort {
    public:
        int64_t r5 = 0;
        std::shared_ptr<CJsonAllianceInfo> info = std::make_shared<CJsonAllianceInfo>();
        int64_t GetR5MemberPlayerId() override { return r5; }
        std::shared_ptr<CJsonAllianceInfo> GetAllianceInfo() override { return info; }
    };
    // Replaces the base SetUp and does not call it, because that would start the server on the
    // scenario without an alliance. The table and the two ports are in place before the login, so
    // nothing that runs during it misses them.
    void SetUp() override {
        // Ten-minute windows from the season start: declare, prepare, battle, give up.
        AddTable<JCSlgTime>(R"({"slg_time":{"1":{
            "1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]},
            "2":{"id":2,"group":1,"type":9,"open_time":[[10,10]]},
            "3":{"id":3,"group":1,"type":7,"open_time":[[20,10]]},
            "4":{"id":4,"group":1,"type":6,"open_time":[[30,10]]}}}})");
        ActivityMgrPort::Install(activities);
        AlliancePort::Install(alliance);
        UIPopupDialog::RegisterClass();
        Start("syscity-alliance.json");
    }
    // The ports are installed for the whole process, so they are emptied here; otherwise the next
    // test would find this fixture's fakes.
    void TearDown() override {
        AlliancePort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }
    /// Puts now five minutes into the window that starts `minutes` after the season start.
    void InPhase(int64_t minutes) {
        // For the window at 20 the season began 25 minutes ago, or 1500 seconds, which lies in the
        // middle of 20 to 30. The five minutes on either side keep the phase from changing while a
        // test runs.
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, Utility::GetServerTime() - (minutes + 5) * 60};
    }

    /// Opens the pop-up as the leader in the window at `minutes` and waits for its two replies.
    UISlgSystemCity* OpenAsLeader(int64_t minutes, size_t turn) {
        // Phase and rank are set before the pop-up opens, so they are already right when its
        // replies choose the buttons.
        InPhase(minutes);
        alliance->r5 = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
        UISlgSystemCity* dlg = Open();
        // `turn` is the total of union.slgCity requests in the test so far, not the number for
        // this pop-up. Both conditions are needed, since the command is also not waited for before
        // it is sent. A plain EXPECT is used because ASSERT cannot return from a function with a
        // result.
        EXPECT_TRUE(server.Pump([&] {
            return server.Sent("union.slgCity") == turn &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.slgCity");
        }));
        return dlg;
    }
    /// Sets the alliance's declaration cool-down of city 7 to end at `until`.
    void CoolDownUntil(int64_t until) {
        // The cool-down lies two levels deep: the outer key names the kind of time, the inner key
        // is the city's config id, and the value is a server time in seconds. A second call
        // replaces the first entry, so a test can let the time run out.
        auto var = std::make_shared<CJsonUnionVar>();
        var->i64MapValues.InsertOrAssign(7, until);
        alliance->info->time_vars.InsertOrAssign("union_slg_dw", var);
    }
    // Finds the button through the confirmation's UILink. It returns false when no confirmation is
    // open or the link has no such button, so the caller's ASSERT fails without a null access.
    bool Confirm(const char* button) {
        UIPopupDialog* d = UIPopupDialog::Instance();
        eng::SceneObject* o = d ? d->GameObject().GetComponent<UILink>()->Get(button) : nullptr;
        eng::Button* b = o ? o->GetComponent<eng::Button>() : nullptr;
        return b && ui.Click(*o, "");
    }
    // Compares the whole text of the messages, so a message that merely contains the text does not
    // count.
    static bool Waiting(const std::string& text) {
        for (const auto& item : PopupMessages()) {
            if (item.first == text) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
    std::shared_ptr<Leader> alliance = std::make_shared<Leader>();
};

TEST_F(UISlgSystemCityMemberTest, TheButtonsFollowThePhaseTheRankAndTheCitysRelation) {
    // Starts of the four windows in minutes, as InPhase takes them: declare, prepare, battle and
    // give up.
    constexpr int64_t D = 0;
    constexpr int64_t P = 10;
    constexpr int64_t B = 20;
    constexpr int64_t G = 30;
    struct Case {
        const char* what;
        int64_t phase;
        bool leader;
        std::vector<std::string> shown;  ///< the optional buttons shown (record, rule and defenders always are)
    };
    // The server's turns, in this order: declared on the city (W), holding it (H), holder of the detail reply (S).
    const Case cases[] = {
        {"D M W", D, true, {"btnDeclareList", "btnCancelDeclare"}},
        {"G M H", G, true, {"btnGiveUp"}},
        {"D M !W !H", D, true, {"btnDeclareList", "btnDeclareWar"}},
        {"D !M", D, false, {"btnDeclareList"}},
        {"B W !H !S", B, false, {"btnAttack", "btnMassAttack"}},
        {"B S", B, false, {"btnGarrison", "btnMassGarrison"}},
        {"P M", P, true, {"btnDeclareList"}},
    };
    // The buttons shown are collected in the order of this array and compared as a list, so the
    // expected names of a case must follow the same order. No case expects btnAttackFake, which
    // proves that a member does not get it.
    const char* optional[] = {"btnDeclareList", "btnDeclareWar",   "btnCancelDeclare", "btnAttack",    "btnMassAttack",
                              "btnGarrison",    "btnMassGarrison", "btnGiveUp",        "btnAttackFake"};
    // Counts the openings over all the cases. As the replies come in turns, a case moved, added or
    // removed shifts the city's relation for those after it: the second case can show btnGiveUp
    // because the second reply says that the city is held.
    size_t turn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InPhase(c.phase);
        alliance->r5 = c.leader ? SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId() : 0;
        UISlgSystemCity* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        ++turn;
        ASSERT_TRUE(server.Pump([&] { return server.Sent("union.slgCity") == turn; }));
        ASSERT_TRUE(server.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("union.slgCity"); }));
        EXPECT_EQ(server.Sent("game.slgSysCityInfo"), turn);
        std::vector<std::string> shown;
        for (const char* name : optional) {
            if (ButtonShown(dlg, name)) {
                shown.emplace_back(name);
            }
        }
        EXPECT_EQ(shown, c.shown);
        for (const char* always : {"btnRecord", "btnRule", "btnDefendList"}) {
            EXPECT_TRUE(ButtonShown(dlg, always)) << always;
        }
        // The old pop-up goes and a frame passes, so the next case reads a newly opened one and
        // not the buttons left by this case.
        dlg->Dispose();
        h.Frame();
    }
}

TEST_F(UISlgSystemCityMemberTest, CancellingWaitsForTheCoolDownThenConfirmsAndSendsTheLowHalfOfTheUuid) {
    texts.texts["slg_syscity_text_53"] = "Too soon";
    UISlgSystemCity* dlg = OpenAsLeader(0, 1);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ButtonShown(dlg, "btnCancelDeclare"));
    // Drops messages from the login and the opening, so that Waiting can find none but those
    // raised by the click.
    UIPopupMessage::Clear(true);
    CoolDownUntil(Utility::GetServerTime() + 60);
    ASSERT_TRUE(ui.Click("btnCancelDeclare"));
    EXPECT_TRUE(Waiting("Too soon"));
    EXPECT_EQ(UIPopupDialog::Instance(), nullptr);
    // An end one second in the past counts as over, and the same click now leads to the
    // confirmation.
    CoolDownUntil(Utility::GetServerTime() - 1);
    ASSERT_TRUE(ui.Click("btnCancelDeclare"));
    ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    EXPECT_EQ(UIPopupDialog::_showCtx().Content, "T:slg_wound_30");
    // Opening the confirmation must not send anything yet; the request goes out with the
    // confirmation's own button.
    EXPECT_EQ(server.Sent("union.slgCancelDeclareWar"), 0u);
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(server.Pump([&] { return server.Sent("union.slgCancelDeclareWar") == 1; }));
    // The uuid 4294967301 is 2^32 + 5, so its low 32 bits are 5, while cityId is the config id 7.
    // A uuid below 2^32 could not tell the low half from the whole.
    EXPECT_EQ(server.Body("union.slgCancelDeclareWar"), R"({"cityId":7,"targetId":5})");
}

TEST_F(UISlgSystemCityMemberTest, GivingUpClosesThePopUpAndTheConfirmationStillSends) {
    UISlgSystemCity* first = OpenAsLeader(30, 1);  // the first turn: the city is not held
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(ButtonShown(first, "btnGiveUp"));
    first->Dispose();
    h.Frame();
    UISlgSystemCity* dlg = OpenAsLeader(30, 2);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ButtonShown(dlg, "btnGiveUp"));
    ASSERT_TRUE(ui.Click("btnGiveUp"));
    // The click closes the pop-up before the player has confirmed, so the confirmation must hold
    // all it needs to send the request by itself.
    EXPECT_EQ(UISlgSystemCity::Instance(), nullptr);
    ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    EXPECT_EQ(UIPopupDialog::_showCtx().Content, "T:slg_wound_31");
    h.Frame();
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(server.Pump([&] { return server.Sent("union.slgAbandonCity") == 1; }));
    // Giving up sends the whole 64-bit uuid and no config id, unlike cancelling a declaration,
    // which sends the low half.
    EXPECT_EQ(server.Body("union.slgAbandonCity"), R"({"cityUuid":4294967301})");
}

TEST_F(UISlgSystemCityMemberTest, TheHolderComesFromTheAllianceReplyAndATimeOutSaysSo) {
    // The second text is Chinese for "request timed out".
    const char* expected[] = {"North", "请求超时"};  // the server's turns: the alliance, then no reply
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i]);
        UISlgSystemCity* dlg = Open(55);
        ASSERT_NE(dlg, nullptr);
        // The text is itself the condition, so one wait serves both the reply and the time-out; if
        // neither text appears, the message shows what the widget held instead.
        EXPECT_TRUE(server.Pump([&] { return Text(dlg, "txtUninName") == expected[i]; })) << Text(dlg, "txtUninName");
        EXPECT_EQ(server.Sent("union.GetUnionInfo"), i + 1);
        dlg->Dispose();
        h.Frame();
    }
}

TEST_F(UISlgSystemCityMemberTest, WithAllQueuesBusyAMarchOnlyShowsTheTip) {
    texts.texts["slg_map_text_67"] = "No queue";
    UISlgSystemCity* dlg = OpenAsLeader(20, 1);  // battle, declared on, not the holder
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ButtonShown(dlg, "btnAttack"));
    ASSERT_TRUE(ui.Click("btnAttack"));
    EXPECT_EQ(UIPopupTips::tips(), "No queue");
    // The click stops at the tip: no march request is left behind that a later step could pick up.
    EXPECT_EQ(dlg->ReqMarchData(), nullptr);
}

TEST_F(UISlgSystemCityMemberTest, AttackAndGarrisonBuildTheCitysMarchRequest) {
    // With this row the click on btnAttack builds a request, whereas in the test above, which adds
    // no such row, it ends at the tip.
    AddTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":2}})");
    struct Case {
        const char* button;
        size_t turn;  ///< the server's turn: 1 declared on the city, 2 its holder
        int32_t marchType;
    };
    // Both turns fall in the battle window, and the relation alone makes the difference: declared
    // on the city, the player may attack; as its holder, he may garrison.
    for (const Case& c : {Case{"btnAttack", 1, 3}, Case{"btnMassGarrison", 2, 4}}) {
        SCOPED_TRACE(c.button);
        UISlgSystemCity* dlg = OpenAsLeader(20, c.turn);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(ButtonShown(dlg, c.button));
        ASSERT_TRUE(ui.Click(c.button));
        const auto req = dlg->ReqMarchData();
        ASSERT_NE(req, nullptr);
        EXPECT_EQ(req->marchType, c.marchType);
        EXPECT_EQ(req->targetType, 3);
        // The march carries the full uuid, not the low half that declaring and cancelling send.
        EXPECT_EQ(req->target_id, kCityUuid);
        EXPECT_EQ(req->player_id, SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
        ASSERT_NE(req->point, nullptr);
        EXPECT_EQ(std::make_pair(req->point->x, req->point->y), std::make_pair(3, 4));
        // At this point the request names the target and the player, while heroes and soldiers are
        // still empty.
        EXPECT_TRUE(req->hero_ids.empty() && req->soldier.empty());
        dlg->Dispose();
        h.Frame();
    }
}

TEST_F(UISlgSystemCityMemberTest, DeclaringOpensTheConfirmationWithTheCityAndAFreshAllianceReply) {
    texts.texts["slg_syscity_text_46"] = "Declared {0}";
    UISysDeclareWarConfirm::RegisterClass();
    // AllianceMgr keeps a record of its own beside the fake behind AlliancePort, so this test
    // fills it too, with the same alliance 31, and takes it out again at the end.
    auto record = std::make_shared<CJsonAllianceInfo>();
    record->union_id = 31;
    record->clan = std::make_shared<CJsonAllianceBase>();
    AllianceMgr::Instance()->InitPlayerAllianceInfo(record);
    // Two requests sent without the pop-up use up the replies in which the city is declared on or
    // held. The third reply has neither, and btnDeclareWar is shown only then.
    for (size_t turn = 1; turn <= 2; ++turn) {  // the server's turns with a declaration and a holding
        SLGHelpMgr::Instance()->ReqUnionSlgCity(nullptr);
        ASSERT_TRUE(server.Pump([&] {
            return server.Sent("union.slgCity") == turn &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("union.slgCity");
        }));
    }
    UISlgSystemCity* dlg = OpenAsLeader(0, 3);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ButtonShown(dlg, "btnDeclareWar"));
    ASSERT_TRUE(ui.Click("btnDeclareWar"));
    ASSERT_TRUE(
        server.Pump([] { return UISysDeclareWarConfirm::Instance() && UISysDeclareWarConfirm::Instance()->IsShow(); }));
    // Two requests from the loop, one from the pop-up and one from the click make four, so the
    // confirmation does not rely on the reply the pop-up already had.
    EXPECT_EQ(server.Sent("union.slgCity"), 4u);  // asked afresh
    UISysDeclareWarConfirm* confirm = UISysDeclareWarConfirm::Instance();
    eng::SceneObject* declared = Utility::FindDeepChild(confirm->GameObject(), "txtDeclare");
    ASSERT_NE(declared, nullptr);
    EXPECT_EQ(TextOf(declared->GetComponent<eng::Text>()), "Declared 0");
    h.Frame();
    // The path begins with the dialog's name, which ties the click to the confirmation's button
    // and not to one elsewhere.
    ASSERT_TRUE(ui.Click("UISysDeclareWarConfirm/btnDeclare"));
    ASSERT_TRUE(server.Pump([&] { return server.Sent("union.slgDeclareWar") == 1; }));
    EXPECT_EQ(server.Body("union.slgDeclareWar"), R"({"cityId":7,"targetId":5})");
    AllianceMgr::Instance()->UnInitPlayerAllianceInfo();
}

}  // namespace
}  // namespace wendle::test
