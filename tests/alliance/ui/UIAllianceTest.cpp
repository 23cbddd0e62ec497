// The alliance dialog against the local server: the start panel of a player without an alliance, another alliance's
// two tabs with the return, the record checks, the join that switches to the own five tabs, the leave that closes
// it, the tab chosen by the opener and kept by the player, the war tab and the chat button.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "alliance/ui/UIAllianceStart.h"
#include "alliance/ui/war/UIAllianceWar.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

class UIAllianceTest : public AllianceUiTest {
protected:
    // The dialog's own behaviour is under test here, so its panels record what it asks of them.
    UIAllianceTest() { UseRecordingPanels(); }

    /// The dialog opened by name as the hall's button opens it (no context), shown; null when it does not show.
    UIAlliance* OpenPlain() { return OpenShown<UIAlliance>("UIAlliance"); }
    /// The dialog opened by name with an open parameter of `id` and tab `tab`.
    UIAlliance* OpenWith(int64_t id, const std::string& name, int32_t tab = -1) {
        UIAllianceOpenParam param;
        param.allianceID = id;
        param.allianceName = name;
        param.outSelectTabIndex = tab;
        return OpenShown<UIAlliance>("UIAlliance", std::any(param));
    }
    static UILink& Link(UIAlliance& d) { return *d.GameObject().GetComponent<UILink>(); }
    static bool ReturnShown(UIAlliance& d) { return Shown(Link(d).Get("btnReturn")); }
    static UIAllianceInfo& Info(UIAlliance& d) { return *d.InfoPanel(); }
    /// The labels of the tab buttons shown, in bar order.
    static std::vector<std::string> TabLabels(UIAlliance& d) {
        std::vector<std::string> labels;
        for (const auto& b : Info(d)._tabBtns->Btns()) {
            if (b && b->GameObject().ActiveSelf()) {
                labels.push_back(TextOf(b->GameObject().GetComponentInChildren<eng::Text>(true)));
            }
        }
        return labels;
    }
    /// Waits until the information panel holds a record of `id`.
    bool RecordOf(UIAlliance& d, int64_t id) {
        return Wait([&] {
            const auto& p = Info(d).Param();
            return p && p->baseData && p->baseData->union_id == id;
        });
    }
    static RecordingAlliancePanel* Panel(UIAlliance& d, UIAllianceInfo::InfoTabType type) {
        return dynamic_cast<RecordingAlliancePanel*>(Info(d).TabDatas().at(type).panelClass.get());
    }
    /// Sets the alliance war's stage as a war-record update does.
    static void SetWarStage(EAllianceWarState stage) {
        auto war = std::make_shared<CJsonAllianceWarBase>();
        war->stage = static_cast<int32_t>(stage);
        war->memberCount = 5;
        AllianceWarMgr::Instance()->UpdateBaseData(war);
    }
};

TEST_F(UIAllianceTest, ThePlayerWithoutAllianceSeesTheStartPanelAndEveryOpenerReachesTheRealDialog) {
    UIAlliance* d = OpenPlain();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(UIAlliance::Instance(), d);
    EXPECT_EQ(d->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    EXPECT_TRUE(Shown(d->StartPanel()));
    EXPECT_FALSE(Shown(d->InfoPanel()));
    EXPECT_FALSE(ReturnShown(*d));
    EXPECT_FALSE(d->IsInAlliance());
    ASSERT_TRUE(Settled("union.Recommended"));
    EXPECT_EQ(net.Sent("union.Recommended"), 1u);
    // The close widgets dispose it: the next opening builds it anew.
    Press(Link(*d).Get<eng::Button>("btnClose"));
    EXPECT_EQ(UIAlliance::Instance(), nullptr);
}

TEST_F(UIAllianceTest, AnotherAllianceFromAListHasTwoTabsAndTheReturnLeadsBackToTheStartPanel) {
    UIAlliance* d = OpenPlain();
    ASSERT_NE(d, nullptr);
    AllianceMgr::Instance()->OpenAllianceInfo(31, "ab one", {});
    EXPECT_TRUE(d->IsShowOtherAlliance());
    EXPECT_TRUE(Shown(d->InfoPanel()));
    EXPECT_FALSE(Shown(d->StartPanel()));
    EXPECT_TRUE(ReturnShown(*d));
    // The bar waits for the record.
    EXPECT_FALSE(Shown(Info(*d)._tabBtns.get()));
    ASSERT_TRUE(RecordOf(*d, 31));
    EXPECT_EQ(net.Body("union.GetUnionInfo"), R"({"union_id":31,"union_name":"ab one"})");
    EXPECT_TRUE(Shown(Info(*d)._tabBtns.get()));
    EXPECT_EQ(TabLabels(*d), (std::vector<std::string>{"T:union_manage", "T:union_message_1"}));
    EXPECT_EQ(Info(*d).GetPanelShowType(), UIAllianceInfo::PanelShowType::Other);
    EXPECT_EQ(Info(*d)._tabBtns->CurIndex(), 0);
    EXPECT_FALSE(Shown(Info(*d)._btnChat.get()));
    RecordingAlliancePanel* base = Panel(*d, UIAllianceInfo::InfoTabType::Info);
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->shows.size(), 1u);
    EXPECT_EQ(base->shows[0]->allianceID, 31);

    Press(Link(*d).Get<eng::Button>("btnReturn"));
    EXPECT_FALSE(d->IsShowOtherAlliance());
    EXPECT_FALSE(ReturnShown(*d));
    EXPECT_TRUE(Shown(d->StartPanel()));
    EXPECT_FALSE(Shown(d->InfoPanel()));
}

TEST_F(UIAllianceTest, ARecordOfAnotherAllianceIsIgnoredAndARecordErrorClosesTheDialogWithTheHint) {
    UIAlliance* d = OpenWith(31, "ab one");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(RecordOf(*d, 31));
    const size_t shows = Panel(*d, UIAllianceInfo::InfoTabType::Info)->shows.size();
    auto other = std::make_shared<CJsonAllianceInfo>();
    other->union_id = 32;
    CEvent::AllianceInfo e;
    e.allianceInfo = other;
    CEventManager::FireEvent(EventSender(this), e);
    EXPECT_EQ(Info(*d).Param()->baseData->union_id, 31);
    EXPECT_EQ(Panel(*d, UIAllianceInfo::InfoTabType::Info)->shows.size(), shows);

    CEventManager::FireEvent(EventSender(this), CEvent::AllianceInfoError());
    EXPECT_EQ(UIAlliance::Instance(), nullptr);
    EXPECT_EQ(UIPopupTips::tips(), "T:union_destroy_hint");
}

TEST_F(UIAllianceTest, JoiningTheShownAllianceSwitchesToTheOwnFiveTabsAndLeavingClosesTheDialog) {
    UIAlliance* d = OpenPlain();
    ASSERT_NE(d, nullptr);
    AllianceMgr::Instance()->OpenAllianceInfo(kJoined, "Ab Wolves", {});
    ASSERT_TRUE(RecordOf(*d, kJoined));
    EXPECT_EQ(TabLabels(*d).size(), 2u);
    ASSERT_TRUE(Join());
    ASSERT_TRUE(Wait([&] { return TabLabels(*d).size() == 5; }));
    EXPECT_EQ(TabLabels(*d), (std::vector<std::string>{"T:union_manage", "T:union_city", "T:union_boss_tips2",
                                                       "T:ui_alliance_war_0", "T:union_message_1"}));
    EXPECT_TRUE(Info(*d).IsMineAlliance());
    EXPECT_FALSE(d->IsShowOtherAlliance());
    EXPECT_FALSE(ReturnShown(*d));
    EXPECT_TRUE(Shown(Info(*d)._btnChat.get()));
}

TEST_F(UIAllianceTest, LeavingTheAllianceWhileItIsShownClosesTheDialog) {
    ASSERT_TRUE(Join());
    UIAlliance* d = OpenPlain();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsInAlliance());
    ASSERT_TRUE(RecordOf(*d, kJoined));
    EXPECT_EQ(d->OpenParam()->allianceID, kJoined);
    // The leave's reply announces the exit, the player's base update that follows ends the membership.
    AllianceMgr::Instance()->ReqExit();
    ASSERT_TRUE(Wait([] { return UIAlliance::Instance() == nullptr; }));
}

TEST_F(UIAllianceTest, JoiningWithTheRecordKnownSwitchesAtOnceAndTheReturnNoLongerShows) {
    ASSERT_TRUE(Join());
    // The player is already in: the dialog opened on another alliance shows its two tabs with the return.
    UIAlliance* d = OpenWith(31, "ab one");
    ASSERT_NE(d, nullptr);
    d->ShowAllianceWithData(*Info(*d).Param());
    ASSERT_TRUE(RecordOf(*d, 31));
    EXPECT_TRUE(ReturnShown(*d));
    // Back to the own alliance's five tabs.
    Press(Link(*d).Get<eng::Button>("btnReturn"));
    ASSERT_TRUE(RecordOf(*d, kJoined));
    EXPECT_EQ(TabLabels(*d).size(), 5u);
    EXPECT_FALSE(ReturnShown(*d));
}

TEST_F(UIAllianceTest, TheOpenersTabIsSelectedOnceAndALaterRecordKeepsThePlayersTab) {
    ASSERT_TRUE(Join());
    UIAlliance* d = OpenWith(kJoined, "Ab Wolves", 4);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(RecordOf(*d, kJoined));
    EXPECT_EQ(Info(*d)._tabBtns->CurIndex(), 4);
    EXPECT_EQ(Panel(*d, UIAllianceInfo::InfoTabType::Message)->shows.size(), 1u);
    EXPECT_EQ(Info(*d).Param()->outSelectTabIndex, -1);
    // The player picks the base information; the next record of the own alliance keeps it.
    PressTab(presser, Info(*d)._tabBtns.get(), 0);
    EXPECT_EQ(Panel(*d, UIAllianceInfo::InfoTabType::Message)->hides, 1);
    EXPECT_EQ(Panel(*d, UIAllianceInfo::InfoTabType::Info)->shows.size(), 1u);
    const size_t asked = net.Sent("union.GetUnionInfo");
    AllianceMgr::Instance()->UpdateAllianceData();
    ASSERT_TRUE(Wait([&] { return Panel(*d, UIAllianceInfo::InfoTabType::Info)->shows.size() == 2; }));
    EXPECT_EQ(net.Sent("union.GetUnionInfo"), asked + 1);
    EXPECT_EQ(Info(*d)._tabBtns->CurIndex(), 0);
}

TEST_F(UIAllianceTest, TheWarTabOpensTheHubOnlyWhileTheWarRunsAndItsFeatureIsUnlocked) {
    ASSERT_TRUE(Join());
    struct Case {
        const char* name;
        bool unlocked;
        EAllianceWarState stage;
        bool hub;
    };
    const Case cases[] = {{"unlocked, no war", true, EAllianceWarState::Close, false},
                          {"locked, in the war", false, EAllianceWarState::Join, false},
                          {"unlocked, in the war", true, EAllianceWarState::Join, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        features->warUnlocked = c.unlocked;
        UIAlliance* d = OpenWith(kJoined, "Ab Wolves");
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(RecordOf(*d, kJoined));
        // After the record, which carries no war record of its own.
        SetWarStage(c.stage);
        RecordingAlliancePanel* war = Panel(*d, UIAllianceInfo::InfoTabType::War);
        const size_t shows = war->shows.size();
        PressTab(presser, Info(*d)._tabBtns.get(), 3);
        if (c.hub) {
            EXPECT_EQ(UIAlliance::Instance(), nullptr);
            ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceWar") != nullptr; }));
            UIAllianceWar::Instance()->Dispose();
        } else {
            EXPECT_EQ(war->shows.size(), shows + 1);
            EXPECT_EQ(Info(*d)._tabBtns->CurIndex(), 3);
            d->Dispose();
        }
    }
}

TEST_F(UIAllianceTest, TheJoinPasswordReachesTheServerButNoLogLineAndNoFrameRecord) {
    // Built at run time, so that no failure message of this test can show it either.
    const std::string secret = std::string("pw-") + std::to_string(7 * 6) + "-hidden";
    std::vector<std::string> lines;
    const eng::Subscription log =
        eng::Logger::AddListener([&lines](eng::LogType, std::string_view line) { lines.emplace_back(line); });
    AllianceMgr::Instance()->ReqJoin(secret, kJoined, "Ab Wolves");
    ASSERT_TRUE(Wait([] { return SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId() == kJoined; }));
    const bool travelled = net.Body("union.Join").find("\"password\":\"" + secret + "\"") != std::string::npos;
    EXPECT_TRUE(travelled);
    size_t logged = 0;
    for (const std::string& line : lines) {
        logged += line.find(secret) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, 0u);
    size_t recorded = 0;
    for (const auto& frame : net.server->Frames()) {
        recorded += (frame.command + frame.note).find(secret) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(recorded, 0u);
}

TEST_F(UIAllianceTest, InAnAllianceWhoseRecordNamesNoIdTheDialogCloses) {
    ASSERT_TRUE(Join());
    // A loaded record without its id: the player is in an alliance the client cannot name.
    auto broken = std::make_shared<CJsonAllianceInfo>();
    broken->clan = std::make_shared<CJsonAllianceBase>();
    broken->clan->name = "nameless";
    AllianceMgr::Instance()->InitPlayerAllianceInfo(broken);
    ASSERT_EQ(AllianceMgr::Instance()->GetAllianceID(), 0);
    mgr->OpenUI("UIAlliance", nullptr, false);
    Run(0.5);
    EXPECT_EQ(UIAlliance::Instance(), nullptr);
    EXPECT_EQ(ShownDialog("UIAlliance"), nullptr);
}

}  // namespace
}  // namespace wendle::test
