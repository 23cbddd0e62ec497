// The alliance-war hub against the local server: the stages without a war dispose it, the panel of each stage with
// its header and cards, the same stage again, the End result and the ActivityEnd cycle list from the server's
// replies, the leader's fighter count, the auto-show of the battle screen and the defence editor.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/war/UIAllianceWar.h"
#include "alliance/ui/war/UIAllianceWarInfoCom.h"
#include "alliance/ui/war/UIAllianceWarStageActivityEndCom.h"
#include "alliance/ui/war/UIAllianceWarStageInfoCom.h"
#include "alliance/ui/war/UIAllianceWarUnoionLogItem.h"
#include "battle/session/BattleMgr.h"
#include "events/catalog/CEvent.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/EventTap.h"
#include "ui/common/widgets/UILink.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

class UIAllianceWarTest : public AllianceUiTest {
protected:
    UIAllianceWarTest() {
        texts.texts["ui_alliance_war_8"] = "T:left {0}";
        texts.texts["ui_alliance_war_56"] = "T:cycle {0}";
        texts.texts["ui_alliance_war_42"] = "T:won {0} of {1}";
    }
    void SetUp() override {
        AllianceUiTest::SetUp();
        ASSERT_TRUE(Join());
    }
    /// A war-record update to `stage`, ending in `left` seconds, as the alliance push brings it.
    /// The war in `stage`; with `joined` the player is one of its fighters.
    static void Stage(EAllianceWarState stage, int64_t left = 100, int32_t fighters = 5, int32_t cycle = 0,
                      bool joined = false) {
        auto war = std::make_shared<CJsonAllianceWarBase>();
        if (joined) {
            war->joinStatus.InsertOrAssign(kSelf, eng::json::JsonValue());
        }
        war->stage = static_cast<int32_t>(stage);
        war->stageEndTime = static_cast<int32_t>(Utility::GetServerTime() + left);
        war->memberCount = fighters;
        war->campaignCycle = cycle;
        war->winNum = 2;
        war->allNum = 3;
        AllianceWarMgr::Instance()->UpdateBaseData(war);
    }
    UIAllianceWar* Open(std::vector<std::any> args = {}) {
        return OpenShown<UIAllianceWar>("UIAllianceWar", std::any(AllianceMgr::Instance()->GetAllianceInfo()),
                                        std::move(args));
    }
    static UILink& LinkOf(eng::Component& panel) { return *panel.GetComponent<UILink>(); }
    static UIAllianceWarStageInfoCom* Header(eng::Component& panel) {
        return LinkOf(panel).Get<UIAllianceWarStageInfoCom>("goStageInfo");
    }
};

TEST_F(UIAllianceWarTest, WithoutAWarTheHubDisposesItselfOnOpeningAndOnAStateEvent) {
    for (EAllianceWarState s : {EAllianceWarState::Close, EAllianceWarState::Fail, EAllianceWarState::UnJoin}) {
        SCOPED_TRACE(static_cast<int>(s));
        Stage(s);
        mgr->OpenUI("UIAllianceWar", nullptr, false);
        Run(0.5);
        EXPECT_EQ(UIAllianceWar::Instance(), nullptr);
    }
    Stage(EAllianceWarState::Join);
    ASSERT_NE(Open(), nullptr);
    Stage(EAllianceWarState::Fail);
    EXPECT_EQ(UIAllianceWar::Instance(), nullptr);
}

TEST_F(UIAllianceWarTest, EachStageShowsItsPanelAndTheNextStageHidesThePreviousOneWithItsCountdown) {
    Stage(EAllianceWarState::Join, 100);
    UIAllianceWar* hub = Open();
    ASSERT_NE(hub, nullptr);
    auto* join = hub->StagePanel(EAllianceWarState::Join);
    ASSERT_EQ(hub->CurShowCom(), join);
    UIAllianceWarStageInfoCom* header = Header(*join);
    EXPECT_EQ(TextOf(header->_txtStageName.get()), "T:ui_alliance_war_13");
    EXPECT_EQ(TextOf(header->_txtTimeTip.get()), "T:ui_alliance_war_19");
    EXPECT_EQ(TextOf(header->_txtTime.get()), "T:left " + Utility::ToDHM(100));
    Run(1.0);
    EXPECT_EQ(TextOf(header->_txtTime.get()), "T:left " + Utility::ToDHM(99));

    // The matching stage: the sign-up panel goes (its countdown with it), the match panel comes with the own card.
    Stage(EAllianceWarState::Match, 50);
    auto* match = hub->StagePanel(EAllianceWarState::Match);
    EXPECT_EQ(hub->CurShowCom(), match);
    EXPECT_FALSE(join->GameObject().ActiveSelf());
    const int32_t frozen = header->RemainTime();
    Run(2.0);
    EXPECT_EQ(header->RemainTime(), frozen);
    EXPECT_TRUE(Shown(match));
    EXPECT_EQ(TextOf(Header(*match)->_txtStageName.get()), "T:ui_alliance_war_15");
    // The cycle shows from 1; the own card its alliance.
    EXPECT_EQ(TextOf(LinkOf(*match).Get<eng::Text>("txtCycle")), "T:cycle 1");
    auto* self = LinkOf(*match).Get<UIAllianceWarInfoCom>("goSelf");
    EXPECT_TRUE(Shown(self->_goInfo.get()));
    EXPECT_EQ(TextOf(self->_txtName.get()), "[S5]Ab Wolves");
    EXPECT_EQ(TextOf(self->_txtHistory.get()), "T:won 2 of 3");
    // Back to the sign-up stage: its panel replaces the match panel.
    Stage(EAllianceWarState::Prepare);
    ASSERT_NE(hub->StagePanel(EAllianceWarState::Prepare), nullptr);
    EXPECT_EQ(hub->CurShowCom(), hub->StagePanel(EAllianceWarState::Prepare));
    EXPECT_FALSE(match->GameObject().ActiveSelf());
}

TEST_F(UIAllianceWarTest, TheCountdownIsNotClampedAndTheSameStageAgainRestartsItAndRepeatsTheRequests) {
    Stage(EAllianceWarState::End, 1);
    UIAllianceWar* hub = Open();
    ASSERT_NE(hub, nullptr);
    auto* end = hub->StagePanel(EAllianceWarState::End);
    ASSERT_EQ(hub->CurShowCom(), end);
    UIAllianceWarStageInfoCom* header = Header(*end);
    Run(3.0);
    EXPECT_LT(header->RemainTime(), 0);
    EXPECT_EQ(TextOf(header->_txtTime.get()), "T:left ");
    // The first answer is uncertain: only the waiting face.
    ASSERT_TRUE(Settled("union.warCampaignStats"));
    EXPECT_EQ(net.Body("union.warCampaignStats"), R"({"campaignCycle":0,"unionId":901})");
    ASSERT_TRUE(Wait([&] { return Shown(LinkOf(*end).Get("goWait")); }));
    EXPECT_FALSE(Shown(LinkOf(*end).Get("goInfo")));

    // The same stage again: the countdown restarts from the server's end and the statistics are asked again. This
    // answer holds the own alliance only: only its win mark is set.
    Stage(EAllianceWarState::End, 40);
    EXPECT_EQ(header->RemainTime(), 39);
    ASSERT_TRUE(Wait([&] { return net.Sent("union.warCampaignStats") == 2 && Shown(LinkOf(*end).Get("goInfo")); }));
    EXPECT_FALSE(Shown(LinkOf(*end).Get("goWait")));
    EXPECT_TRUE(Shown(LinkOf(*end).Get("imgSelfEnd")));
    EXPECT_FALSE(Shown(LinkOf(*end).Get("imgTargetEnd")));
    // Both alliances, the rival the winner.
    Stage(EAllianceWarState::End, 40);
    ASSERT_TRUE(
        Wait([&] { return net.Sent("union.warCampaignStats") == 3 && Shown(LinkOf(*end).Get("imgTargetEnd")); }));
    EXPECT_FALSE(Shown(LinkOf(*end).Get("imgSelfEnd")));
}

TEST_F(UIAllianceWarTest, TheActivityEndListsTheOwnResultsByCycleAndLeavesARivalOnlyCycleHidden) {
    Stage(EAllianceWarState::ActivityEnd);
    UIAllianceWar* hub = Open();
    ASSERT_NE(hub, nullptr);
    auto* end = dynamic_cast<UIAllianceWarStageActivityEndCom*>(hub->StagePanel(EAllianceWarState::ActivityEnd));
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(Wait([&] { return end->ListItem().size() == 4; }));
    // Cycles 2, 0, 3, 1 arrived; the rows go by cycle, the rival-only cycle 3 keeps its row hidden.
    const auto& rows = end->ListItem();
    ASSERT_TRUE(rows[0] && rows[1] && rows[2] && rows[3]);
    EXPECT_TRUE(rows[0]->GameObject().ActiveSelf());
    EXPECT_TRUE(rows[1]->GameObject().ActiveSelf());
    EXPECT_TRUE(rows[2]->GameObject().ActiveSelf());
    EXPECT_FALSE(rows[3]->GameObject().ActiveSelf());
    EXPECT_EQ(TextOf(rows[0]->_txtTargetName.get()), "???");
    EXPECT_FALSE(Shown(rows[0]->_goSelfWin.get()));
    EXPECT_TRUE(Shown(rows[1]->_goSelfWin.get()));
    EXPECT_EQ(TextOf(rows[2]->_txtTargetName.get()), "Rival C");
    EXPECT_FALSE(Shown(rows[2]->_goTargetWin.get()));
    EXPECT_EQ(end->ShowData().at(3), std::make_pair(-1, 3));
    EXPECT_EQ(net.Sent("union.warStats"), 1u);
}

TEST_F(UIAllianceWarTest, TheLeaderWithoutFightersSetsTheirNumberInAnyStage) {
    AllianceMgr::Instance()->GetMembers(kSelf)->u_rank = 5;
    for (EAllianceWarState s : {EAllianceWarState::Join, EAllianceWarState::Battle}) {
        SCOPED_TRACE(static_cast<int>(s));
        Stage(s, 100, 0);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceWarChangePerson") != nullptr; }));
        mgr->Get("UIAllianceWarChangePerson")->Dispose();
        UIAllianceWar::Instance()->Dispose();
        h.Frame();
    }
    // With fighters set, nothing opens.
    Stage(EAllianceWarState::Join, 100, 3);
    ASSERT_NE(Open(), nullptr);
    Run(0.5);
    EXPECT_EQ(mgr->Get("UIAllianceWarChangePerson"), nullptr);
}

TEST_F(UIAllianceWarTest, TheAutoShowFlagOpensTheBattleScreenOnceInTheBattleStage) {
    Stage(EAllianceWarState::Battle);
    ASSERT_NE(Open({true}), nullptr);
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceWarBattle") != nullptr; }));
    mgr->Get("UIAllianceWarBattle")->Dispose();
    EXPECT_FALSE(UIAllianceWar::Instance()->IsAutoShowMap());
    Stage(EAllianceWarState::Battle);
    Run(0.5);
    EXPECT_EQ(mgr->Get("UIAllianceWarBattle"), nullptr);
    UIAllianceWar::Instance()->Dispose();
    // Opened with the flag in another stage, it waits for the battle stage.
    Stage(EAllianceWarState::BattlePrepare);
    UIAllianceWar* hub = Open({true});
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->IsAutoShowMap());
    Stage(EAllianceWarState::Battle);
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceWarBattle") != nullptr; }));
}

TEST_F(UIAllianceWarTest, ThePrepareButtonGoesToTheDefenceEditorOfTheWarLayout) {
    EventTap<CEvent::GoBattleEditorMap> tap;
    Stage(EAllianceWarState::BattlePrepare);
    UIAllianceWar* hub = Open();
    ASSERT_NE(hub, nullptr);
    auto* panel = hub->StagePanel(EAllianceWarState::BattlePrepare);
    // The player is no fighter: no prepare button; a fighter has one.
    EXPECT_FALSE(Shown(LinkOf(*panel).Get("btnPrepare")));
    hub->Dispose();
    Run(0.1);
    Stage(EAllianceWarState::BattlePrepare, 100, 5, 0, true);
    hub = Open();
    ASSERT_NE(hub, nullptr);
    panel = hub->StagePanel(EAllianceWarState::BattlePrepare);
    ASSERT_TRUE(Shown(LinkOf(*panel).Get("btnPrepare")));
    BattleMgr::Instance()->SetCurPlayerDataType(0);
    Press(LinkOf(*panel).Get<eng::Button>("btnPrepare"));
    EXPECT_EQ(BattleMgr::Instance()->CurPlayerDataTypeValue(), 12);
    EXPECT_EQ(tap.Count<CEvent::GoBattleEditorMap>(), 1u);
    // The member button opens the roster.
    Press(LinkOf(*panel).Get<eng::Button>("btnMember"));
    EXPECT_TRUE(Until([&] { return ShownDialog("UIAllianceWarPlayer") != nullptr; }));
}

}  // namespace
}  // namespace wendle::test
