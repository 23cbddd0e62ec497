// The city tile pop-up against the local server: the buttons of each relation, the requests of every show, the
// checks of each action (shields, queues, garrison teams), scouting, attack, garrison, recall and the buff button.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCNormal.gen.h"
#include "engine/json/RecordMapper.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "ui/framework/UIPopupSmallDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/tiles/UISlgCity.h"
#include "worldmap/ui/warroom/UISlgDetective.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"

namespace wendle::test {
namespace {

// Runs the city pop-up through clicks on its real buttons while a local server answers from a
// scenario, and compares the buttons, tips, follow-up dialogs and request bodies that result. A
// test builds a city with City, shows it through Open, which holds on until both requests of that
// show are answered, then presses a button and looks at what opened or was sent. The player's
// alliance, the own city and the last tip live in shared singletons, so tests set them around Open
// in a fixed order. Loops close every dialog of one case before the next, since leftovers would
// change what the next show finds.
constexpr const char* kCity = "UISlgCity";
constexpr const char* kNode = "UISlgCity/goMainNode/";

class UISlgCityTest : public WarRoomServerTest {
protected:
    // The expectations for single owners rest on this scenario's replies: owner 44 has a garrison
    // of the player's, owner 45 has none and room for 700. A change of those ids in a test needs a
    // matching reply.
    [[nodiscard]] const char* Scenario() const override { return "city-popup.json"; }
    void SetUp() override {
        WarRoomServerTest::SetUp();
        UIPopupSmallDialog::RegisterClass();
        // The 1000 is the full health behind the "800/1000" text. Queues() is virtual and is
        // called here, not in a constructor, so the override of a derived fixture already decides
        // the queue count.
        AddJsonTable<JCNormal>(R"({"normal":{"slg_city_hp":[1000],"slg_mili_action_begin":)" +
                               std::to_string(Queues()) + "}}");
    }
    /// The player's march queues.
    [[nodiscard]] virtual int Queues() const { return 3; }

    /// A city of `owner` at (x, 250), in alliance `unionId` named `unionName`.
    static CityInfo City(int64_t owner, int32_t x, int64_t unionId, const std::string& unionName = "Owls") {
        CityInfo c;
        c.pos = {x, 250};
        c.playerId = owner;
        c.cityName = "Keep" + std::to_string(owner);
        // 800 of the table's 1000 gives the fill of 0.8 that TheTexts expects.
        c.hp = 800;
        c.zone = 3;
        auto p = std::make_shared<SlgPlayerInfo>();
        p->playerId = owner;
        p->unionId = unionId;
        p->unionName = unionName;
        p->lev = 12;
        c.slgPlayerInfo = p;
        return c;
    }
    // The key picks the state: 1 stops attack, rally and scout, 2 stops the scout alone. The state
    // ends an hour after kNow. The city comes by value, so the caller's own copy stays without the
    // state.
    static CityInfo Shielded(CityInfo c, int32_t key) {
        c.stateExpireTime = std::make_shared<const CityInfo::StateMap>(CityInfo::StateMap{{key, kNow + 3600}});
        return c;
    }
    /// Opens the pop-up on `city` and waits for the replies of its own-state and garrison requests.
    UISlgCity* Open(const CityInfo& city) {
        // The counts are taken before the show because the login has already sent one
        // game.slgState; waiting for a fixed total could be met by an older request.
        const size_t states = net.Sent("game.slgState");
        const size_t garrisons = net.Sent("slg.getGarrisionData");
        auto* dlg = OpenShown<UISlgCity>(kCity, city);
        // Both halves are needed. The grown counts prove that this show's requests went out, and
        // the waiting flags prove that they were answered; the flags alone would also be clear
        // before anything was sent.
        const bool answered = net.Pump([&] {
            return net.Sent("game.slgState") > states && net.Sent("slg.getGarrisionData") > garrisons &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("game.slgState") &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("slg.getGarrisionData");
        });
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and this
        // method returns a pointer.
        EXPECT_TRUE(answered);
        h.RunFrames(2);
        return dlg;
    }
    // Call this after Open. The reply to the pop-up's own-state request rewrites the own city, so
    // a shield set earlier would be lost.
    static void ShieldOwnCity() {
        // The city is copied, changed and written back whole, which keeps its other fields as the
        // last reply left them.
        CityInfo mine = SlgCityInfoManager::Instance()->GetSelfCityInfo();
        mine.stateExpireTime = std::make_shared<const CityInfo::StateMap>(CityInfo::StateMap{{1, kNow + 3600}});
        SlgCityInfoManager::Instance()->SetSelfCityInfo(mine);
    }
    // An id of 0 stands for a player in no alliance.
    static void SetMyUnion(int64_t id) { SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = id; }
    // A closed pop-up and an unknown child both count as hidden. A misspelt button name therefore
    // reads as a hidden button and not as an error of its own.
    bool Shows(const std::string& button) {
        CGameUI* dlg = mgr->Get(kCity);
        eng::SceneObject* o = dlg ? dlg->GameObject().FindChild("goMainNode/" + button) : nullptr;
        return o && o->ActiveSelf();
    }
    // The result follows the order of this list, and the tests compare vectors, so expected
    // buttons must be written in the same order: btnSupport, btnInfo, btnRecall.
    std::vector<std::string> ShownButtons() {
        std::vector<std::string> out;
        for (const char* b : {"btnDetective", "btnLoot", "btnSupport", "btnReinforcements", "btnInfo", "btnRecall",
                              "btnJiJie", "btnBuff"}) {
            if (Shows(b)) {
                out.emplace_back(b);
            }
        }
        return out;
    }
    bool Press(const std::string& button) { return ui.Click(std::string(kNode) + button); }
    static std::string Tip() { return UIPopupTips::tips(); }
    // The instance is tested before IsShow, so polling can begin before the dialog has been
    // created.
    bool SmallDialogShown() {
        return Until([] { return UIPopupSmallDialog::Instance() && UIPopupSmallDialog::Instance()->IsShow(); });
    }
    /// Presses "btn0" (cancel) or "btn1" (OK) of the small dialog.
    void Answer(const char* button) { ASSERT_TRUE(ui.Click(UIPopupSmallDialog::Instance()->GameObject(), button)); }
    CGameUI* Shown(const char* name) { return warroom::ShownDialog(*mgr, name); }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
};

// Each row sets the player's alliance, opens the city and compares the full list of buttons, so an
// extra button fails as surely as an absent one.
TEST_F(UISlgCityTest, TheButtonsOfEachRelation) {
    struct Case {
        const char* what;
        CityInfo city;
        int64_t myUnion;
        std::vector<std::string> shown;
    };
    // Owners 45 and 44 are both allies; the garrison reply alone adds the info and recall buttons
    // for 44. City 60 loses the rally button once the player's alliance id is 0. In the last row
    // both ids are 0 and thus equal, yet the city still counts as a stranger's and not as an
    // ally's.
    for (const Case& c : std::vector<Case>{
             {"own city", City(kPlayerId, 250, 31), 31, {"btnReinforcements", "btnBuff"}},
             {"ally without the player's garrison", City(45, 260, 31), 31, {"btnSupport"}},
             {"ally with it", City(44, 262, 31), 31, {"btnSupport", "btnInfo", "btnRecall"}},
             {"stranger, player in an alliance", City(60, 264, 32), 31, {"btnDetective", "btnLoot", "btnJiJie"}},
             {"stranger, player in none", City(60, 264, 32), 0, {"btnDetective", "btnLoot"}},
             {"no alliance on either side", City(61, 266, 0), 0, {"btnDetective", "btnLoot"}}}) {
        SCOPED_TRACE(c.what);
        SetMyUnion(c.myUnion);
        UISlgCity* dlg = Open(c.city);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(ShownButtons(), c.shown);
        // The count less one is the index of the newest request, which is the one this show sent.
        // Its target is the owner's player id, not a position.
        EXPECT_EQ(net.Body("slg.getGarrisionData", net.Sent("slg.getGarrisionData") - 1),
                  R"({"target":)" + std::to_string(c.city.playerId) + "}");
        // Closing through the mask makes the next row a new show with requests of its own, which
        // the total at the end counts.
        ASSERT_TRUE(ui.Click("UISlgCity/imgMask"));
        h.RunFrames(2);
        EXPECT_EQ(Shown(kCity), nullptr);
    }
    // One from the login and six from the rows make 7, so a new row above raises this number by
    // one.
    EXPECT_EQ(net.Sent("game.slgState"), 7u) << "the login's, then one per show";
}

TEST_F(UISlgCityTest, TheTexts) {
    struct Case {
        CityInfo city;
        std::string name;
        std::string alliance;
    };
    // The angle brackets of "Owls<b>" come out as square ones, which keeps the text label from
    // reading them as markup. The second city has alliance id 0 and an empty name and shows the
    // fixed word instead.
    for (const Case& c : std::vector<Case>{{City(60, 264, 32, "Owls<b>"), "Keep60", "Owls[b]"},
                                           {City(61, 266, 0, ""), "Keep61", "无"}}) {
        UISlgCity* dlg = Open(c.city);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(TextOf(dlg->_txtCityHP.get()), "800/1000");
        EXPECT_FLOAT_EQ(dlg->_imgHP->fillAmount(), 0.8F);
        EXPECT_EQ(TextOf(dlg->_txtPos.get()), "(" + std::to_string(c.city.pos.x) + ",250)");
        EXPECT_EQ(TextOf(dlg->_txtLv.get()), "12");
        EXPECT_EQ(TextOf(dlg->_txtUninName.get()), c.alliance) << "plain text, never a tag";
        // No button has been pressed yet: the march request is filled in by the show itself, and
        // the actions add their march type later.
        EXPECT_EQ(dlg->ReqMarchData()->target_id, c.city.playerId);
        EXPECT_EQ(dlg->ReqMarchData()->targetType, 1);
        EXPECT_EQ(dlg->ReqMarchData()->player_id, kPlayerId);
        ASSERT_TRUE(ui.Click("UISlgCity/imgMask"));
        h.RunFrames(2);
    }
}

// State 1 refuses all three actions, with one tip for attack and rally and another for the scout.
// State 2 refuses the scout alone, so attack and rally go on to their dialogs.
TEST_F(UISlgCityTest, ShieldsAndStatesStopTheirActions) {
    struct Case {
        const char* what;
        CityInfo city;
        const char* button;
        std::string tip;  // empty: the action goes on
        const char* opens;
    };
    const CityInfo shielded = Shielded(City(60, 264, 32), 1);
    const CityInfo state2 = Shielded(City(62, 268, 32), 2);
    for (const Case& c :
         std::vector<Case>{{"attack on a shield", shielded, "btnLoot", "T:slg_map_text_55", nullptr},
                           {"rally on a shield", shielded, "btnJiJie", "T:slg_map_text_55", nullptr},
                           {"scout on a shield", shielded, "btnDetective", "T:slg_map_text_56", nullptr},
                           {"scout on state 2", state2, "btnDetective", "T:slg_map_text_57", nullptr},
                           {"attack on state 2", state2, "btnLoot", "", "UISlgGoOutTo"},
                           {"rally on state 2", state2, "btnJiJie", "", "UISlgJiJieTime"}}) {
        SCOPED_TRACE(c.what);
        // The tip is global and outlives a case. Without this reset, the tip of "scout on state 2"
        // would still be there when "attack on state 2" expects none.
        UIPopupTips::Show("");
        ASSERT_NE(Open(c.city), nullptr);
        ASSERT_TRUE(Press(c.button));
        h.RunFrames(2);
        EXPECT_EQ(Tip(), c.tip);
        if (c.opens) {
            // The next dialog needs some frames to appear, so it is polled for and not read
            // straight after the press.
            ASSERT_TRUE(Until([&] { return Shown(c.opens) != nullptr; }));
            EXPECT_EQ(Shown(kCity), nullptr) << "the pop-up closes behind it";
            mgr->Get(c.opens)->Dispose();
            h.RunFrames(2);
        } else {
            // The refused case has to dispose of the pop-up by itself, as no other dialog has
            // replaced it.
            EXPECT_NE(Shown(kCity), nullptr) << "a refused action leaves it open";
            mgr->Get(kCity)->Dispose();
            h.RunFrames(2);
        }
    }
}

/// No march queue at all: every queue counts as busy.
class UISlgCityBusyTest : public UISlgCityTest {
protected:
    // SetUp writes this 0 into the table before the first pop-up opens, so no test has to wait for
    // a march to fill the queues.
    [[nodiscard]] int Queues() const override { return 0; }
};

// The three actions against a stranger give the same tip. The garrison for an ally is then tried
// with the same 0 queues and still reaches the set-up.
TEST_F(UISlgCityBusyTest, BusyQueuesStopEverythingButTheGarrison) {
    for (const char* button : {"btnDetective", "btnLoot", "btnJiJie"}) {
        SCOPED_TRACE(button);
        UIPopupTips::Show("");
        ASSERT_NE(Open(City(60, 264, 32)), nullptr);
        ASSERT_TRUE(Press(button));
        h.RunFrames(2);
        EXPECT_EQ(Tip(), "T:slg_map_text_67");
        mgr->Get(kCity)->Dispose();
        h.RunFrames(2);
    }
    ASSERT_NE(Open(City(45, 260, 31)), nullptr);
    ASSERT_TRUE(Press("btnSupport"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgGoOutTo") != nullptr; }));
    const auto req = warroom::RequestOf(mgr->Get("UISlgGoOutTo"));
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->marchType, static_cast<int32_t>(PathType::Garrison));
    EXPECT_TRUE(req->isSuoHero);
    // The 700 comes with the garrison reply that Open waits for; pressed before that reply, the
    // same button hands on 0.
    EXPECT_EQ(req->soldierMaxNum, 700) << "the room left in the ally's garrison";
}

TEST_F(UISlgCityTest, TheGarrisonTeamLimit) {
    struct Case {
        int32_t teams;
        int32_t max;
        bool refused;
    };
    // A team is refused when the limit is above 0 and the teams have reached it: 3 of 3 and 4 of 3
    // stop, 2 of 3 goes on. 0 of 0 goes on as well, because a limit of 0 means none.
    for (const Case& c : std::vector<Case>{{3, 3, true}, {4, 3, true}, {2, 3, false}, {0, 0, false}}) {
        SCOPED_TRACE(::testing::Message() << c.teams << " of " << c.max);
        UIPopupTips::Show("");
        UISlgCity* dlg = Open(City(45, 260, 31));
        ASSERT_NE(dlg, nullptr);
        // Fired after Open, so these numbers replace those of the server's reply. Fired earlier,
        // they would be overwritten by it.
        CEventManager::FireEvent(EventSender(this), CEvent::GetGarrisionDataSuccess(c.teams, c.max, 0, 0));
        ASSERT_TRUE(Press("btnSupport"));
        h.RunFrames(2);
        EXPECT_EQ(Tip(), c.refused ? "T:slg_map_text_73" : "");
        if (!c.refused) {
            ASSERT_TRUE(Until([&] { return Shown("UISlgGoOutTo") != nullptr; }));
            mgr->Get("UISlgGoOutTo")->Dispose();
        } else {
            mgr->Get(kCity)->Dispose();
        }
        h.RunFrames(2);
    }
}

TEST_F(UISlgCityTest, AGarrisonBeforeTheReplyHasNoCap) {
    // OpenShown is used directly because Open would wait for the garrison reply, and this test
    // needs the time before it.
    auto* dlg = OpenShown<UISlgCity>(kCity, City(45, 260, 31));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->UnitCapNumMax(), 0) << "no garrison reply yet";
    ASSERT_TRUE(Press("btnSupport"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgGoOutTo") != nullptr; }));
    // The 0 is handed on as it is and stands for no cap, not for room for nobody.
    EXPECT_EQ(warroom::RequestOf(mgr->Get("UISlgGoOutTo"))->soldierMaxNum, 0);
}

TEST_F(UISlgCityTest, TheOwnShieldAsksOnceForEachAction) {
    ASSERT_NE(Open(City(60, 264, 32)), nullptr);
    // The shield goes on only now, since the own-state reply that Open waited for has already
    // rewritten the own city.
    ShieldOwnCity();
    ASSERT_TRUE(Press("btnLoot"));
    ASSERT_TRUE(SmallDialogShown());
    EXPECT_EQ(UIPopupSmallDialog::Instance()->txtContent->text(), "T:slg_map_text_58");
    Answer("btn0");
    h.RunFrames(2);
    EXPECT_NE(Shown(kCity), nullptr) << "cancel only closes the question";
    EXPECT_EQ(Shown("UISlgGoOutTo"), nullptr);
    // The pointer is kept to ask the same pop-up again after the scout's confirmation has opened
    // over it.
    auto* dlg = dynamic_cast<UISlgCity*>(Shown(kCity));
    ASSERT_NE(dlg, nullptr);
    // The scout asks its own question; OK lets that one run through.
    ASSERT_TRUE(Press("btnDetective"));
    ASSERT_TRUE(SmallDialogShown());
    EXPECT_EQ(UIPopupSmallDialog::Instance()->txtContent->text(), "T:slg_map_text_59");
    Answer("btn1");
    ASSERT_TRUE(Until([&] { return Shown("UISlgDetective") != nullptr; }));
    // The OK given for the scout was good for that action alone; true here means that the question
    // would be asked again.
    EXPECT_TRUE(dlg->ProtectCheck()) << "the next action asks again";
    // Counted before the confirmation is disposed of, because that shows the pop-up again and so
    // sends the request waited for below.
    const size_t states = net.Sent("game.slgState");
    mgr->Get("UISlgDetective")->Dispose();
    // Shown again, the pop-up asks for the own state anew, whose reply brings the own city back.
    ASSERT_TRUE(net.Pump([&] {
        return net.Sent("game.slgState") > states &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.slgState");
    }));
    // The reply has just replaced the own city, so the shield must be set a second time for the
    // attack to ask.
    ShieldOwnCity();
    ASSERT_TRUE(Press("btnLoot"));
    ASSERT_TRUE(SmallDialogShown());
    Answer("btn1");
    ASSERT_TRUE(Until([&] { return Shown("UISlgGoOutTo") != nullptr; }));
    EXPECT_EQ(warroom::RequestOf(mgr->Get("UISlgGoOutTo"))->marchType, static_cast<int32_t>(PathType::Loot));
}

TEST_F(UISlgCityTest, AScoutIsSentFromTheConfirmation) {
    ASSERT_NE(Open(City(60, 264, 32)), nullptr);
    ASSERT_TRUE(Press("btnDetective"));
    ASSERT_TRUE(Until([&] { return Shown("UISlgDetective") != nullptr; }));
    // Get tells whether the pop-up still exists, whether or not the confirmation covers it at this
    // moment.
    EXPECT_NE(mgr->Get(kCity), nullptr) << "the pop-up stays under the confirmation";
    auto* detective = dynamic_cast<UISlgDetective*>(Shown("UISlgDetective"));
    ASSERT_NE(detective, nullptr);
    EXPECT_EQ(TextOf(detective->_txtPos.get()), "(264,250)");
    ASSERT_TRUE(ui.Click("UISlgDetective/btnDetective"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgMarch") == 1; }));
    const std::string body = net.Body("game.slgMarch");
    // The checks look for fragments, so other fields of the march may change without breaking this
    // test. A scout goes out as march type 0.
    EXPECT_NE(body.find(R"("marchType":0)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("target_id":60)"), std::string::npos) << body;
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get(kCity), nullptr);
    EXPECT_EQ(Shown("UISlgGoOutTo"), nullptr) << "no set-up for a scout";
}

TEST_F(UISlgCityTest, RecallAndTheGarrisonView) {
    // Owner 44 is needed here, as only a city with the player's own garrison offers the info and
    // recall buttons.
    ASSERT_NE(Open(City(44, 262, 31)), nullptr);
    ASSERT_TRUE(Press("btnInfo"));
    // The view follows the reply with the teams, so the wait has to pump the network and not just
    // run frames.
    ASSERT_TRUE(net.Pump([&] { return Shown("UISlgUnionReinforcement") != nullptr; }));
    EXPECT_EQ(net.Body("game.slgGetMarchTeamData"), R"({"playerId":0,"target":44})");
    // The pointer form of any_cast gives null when the context holds another type, which the next
    // line reports; the reference form would throw.
    const auto* city = std::any_cast<CityInfo>(&mgr->Get("UISlgUnionReinforcement")->uicontext->customContex);
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->soldierTeams, nullptr);
    EXPECT_EQ(city->soldierTeams->size(), 2u);
    EXPECT_NE(Shown(kCity), nullptr);
    mgr->Get("UISlgUnionReinforcement")->Dispose();
    h.RunFrames(2);
    ASSERT_TRUE(Press("btnRecall"));
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    EXPECT_EQ(ConfirmText(), "T:slg_defend_24");
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgReCallTeam") == 1; }));
    // The whole body is compared, so the names and the order of the fields count too.
    EXPECT_EQ(net.Body("game.slgReCallTeam"), R"({"player_id":10001,"targetId":44,"tid":0})");
    h.RunFrames(2);
    EXPECT_EQ(Shown(kCity), nullptr);
}

TEST_F(UISlgCityTest, TheBuffButtonClosesWithoutLettingTheMapGo) {
    int closes = 0;
    // The handler below holds a reference to closes. Being declared after it, the owner is
    // destroyed first.
    CEventOwner owner;
    CEventManager::RegEventHandler<CEvent::OnShowOrCloseUI>(
        &owner, [&](const EventSender&, const CEvent::OnShowOrCloseUI& e) { closes += e.isShow ? 0 : 1; });
    ASSERT_NE(Open(City(kPlayerId, 250, 31)), nullptr);
    ASSERT_TRUE(Press("btnBuff"));
    h.RunFrames(2);
    EXPECT_EQ(Shown(kCity), nullptr);
    // The count is still 0 after the buff button, so the 1 expected below can come from the mask
    // alone.
    EXPECT_EQ(closes, 0);
    ASSERT_NE(Open(City(kPlayerId, 250, 31)), nullptr);
    ASSERT_TRUE(ui.Click("UISlgCity/imgMask"));
    EXPECT_EQ(closes, 1) << "the mask lets the map clear its highlight";
}

}  // namespace
}  // namespace wendle::test
