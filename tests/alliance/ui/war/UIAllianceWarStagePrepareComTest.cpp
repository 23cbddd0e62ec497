// The alliance war's sign-up panel in the hub against the local server: the roster order, the leader's and a
// member's buttons on the rows and the own row with the requests they send, the three lines, the applicants count
// that counts fighters still applying, and the lock with its event that rewrites only the lines.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceWar.h"
#include "alliance/ui/war/UIAllianceWarPlayerListItem.h"
#include "alliance/ui/war/UIAllianceWarPlayerSelfCom.h"
#include "alliance/ui/war/UIAllianceWarStagePrepareCom.h"
#include "alliance/ui/war/WarSignUpFixture.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/PopupMessages.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

constexpr const char* kSelect = "union.warSelectMember";
constexpr const char* kRemove = "union.warRecusalMember";
constexpr const char* kSelfJoin = "union.warReqJoin";
constexpr const char* kLock = "union.warChangeLockBattleList";

class UIAllianceWarStagePrepareComTest : public WarSignUpTest {
protected:
    UIAllianceWarStagePrepareComTest() {
        texts.texts["ui_alliance_war_10"] = "T:fighters {0}/{1}";
        texts.texts["ui_alliance_war_11"] = "T:applicants {0}/{1}";
    }
    /// The hub in the sign-up stage, and its panel.
    UIAllianceWarStagePrepareCom* Open() {
        auto* hub = OpenShown<UIAllianceWar>("UIAllianceWar", std::any(AllianceMgr::Instance()->GetAllianceInfo()));
        if (!hub) {
            return nullptr;
        }
        auto* panel = dynamic_cast<UIAllianceWarStagePrepareCom*>(hub->StagePanel(EAllianceWarState::Prepare));
        if (!panel || hub->CurShowCom() != panel) {
            return nullptr;
        }
        return panel;
    }
    static std::vector<int64_t> Order(const UIAllianceWarStagePrepareCom& p) {
        std::vector<int64_t> out;
        for (const auto& m : p.ShowPlayer()) {
            out.push_back(m->PlayerID());
        }
        return out;
    }
    static UILink& Link(eng::Component& c) { return *c.GetComponent<UILink>(); }
    /// The buttons shown on the row of `playerId`, in the row's order.
    std::vector<std::string> Buttons(UIAllianceWarStagePrepareCom& p, int64_t playerId) {
        std::vector<std::string> out;
        UIAllianceWarPlayerListItem* row = Row(p, playerId);
        if (!row) {
            return {"<no row>"};
        }
        for (const char* name :
             {"btnJoinCancel", "btnApplyConfirm", "btnApplyCancel", "btnNoneConfirm", "btnNoneApply"}) {
            if (Shown(row->Link()->Get(name))) {
                out.emplace_back(name);
            }
        }
        return out;
    }
    /// The row showing `playerId`, the roster first dragged until it shows; null (a failure) when none does.
    UIAllianceWarPlayerListItem* Row(UIAllianceWarStagePrepareCom& p, int64_t playerId) {
        return DragToRow<UIAllianceWarPlayerListItem>(presser, Link(p).Get<ScrollViewEx>("goPlayerList"),
                                                      [&p, playerId] { return p.RowOf(playerId); });
    }
    void PressOn(UIAllianceWarStagePrepareCom& p, int64_t playerId, const char* name) {
        UIAllianceWarPlayerListItem* row = Row(p, playerId);
        ASSERT_NE(row, nullptr);
        Press(row->Link()->Get<eng::Button>(name));
    }
    static std::string Line(UIAllianceWarStagePrepareCom& p, const char* name) {
        return TextOf(Link(p).Get<eng::Text>(name));
    }
};

TEST_F(UIAllianceWarStagePrepareComTest, TheRosterListsByStateThenScoreThenLevelAndTheLeaderManagesEveryRow) {
    // Joiner and Twin enlisted at equal score (Twin the higher level), Applicant applying, Idler and the leader not.
    War(EAllianceWarState::Prepare, 2, {kJoiner, kTwin}, {kApplicant});
    UIAllianceWarStagePrepareCom* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsHavePermission());
    EXPECT_EQ(Order(*panel), (std::vector<int64_t>{kTwin, kJoiner, kApplicant, kIdler, kSelf}));
    UIAllianceWarPlayerListItem* twin = Row(*panel, kTwin);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(TextOf(twin->Link()->Get<eng::Text>("txtUserLv")), "15");
    EXPECT_EQ(TextOf(twin->Link()->Get<eng::Text>("txtScore")), "500");
    EXPECT_TRUE(Shown(twin->Link()->Get("btnJoin")));
    EXPECT_FALSE(Shown(twin->Link()->Get("btnApplyWish")));
    EXPECT_EQ(Buttons(*panel, kTwin), (std::vector<std::string>{"btnJoinCancel"}));
    EXPECT_EQ(Buttons(*panel, kApplicant), (std::vector<std::string>{"btnApplyConfirm"}));
    EXPECT_EQ(Buttons(*panel, kIdler), (std::vector<std::string>{"btnNoneConfirm"}));
    EXPECT_EQ(Line(*panel, "txtJoinTip"), "T:fighters 2/2");
    EXPECT_EQ(Line(*panel, "txtApplyTip"), "T:applicants 1/5");
    EXPECT_EQ(Line(*panel, "txtLockTip"), "T:ui_alliance_war_31");
    for (const char* name : {"btnLock", "btnChange", "txtApplyTip", "txtLockTip"}) {
        EXPECT_TRUE(Shown(Link(*panel).Get(name))) << name;
    }

    PressOn(*panel, kTwin, "btnJoinCancel");
    ASSERT_TRUE(Settled(kRemove));
    PressOn(*panel, kApplicant, "btnApplyConfirm");
    ASSERT_TRUE(Settled(kSelect));
    PressOn(*panel, kIdler, "btnNoneConfirm");
    ASSERT_TRUE(Settled(kSelect));
    // The leader's own row, in state None, selects him.
    ASSERT_NE(panel->SelfCom(), nullptr);
    EXPECT_TRUE(Shown(panel->SelfCom()->_btnNone.get()));
    EXPECT_FALSE(Shown(panel->SelfCom()->_btnJoin.get()));
    Press(panel->SelfCom()->_btnNone.get());
    ASSERT_TRUE(Settled(kSelect));
    EXPECT_EQ(Sent(kRemove, "targetID"), (std::vector<std::string>{"5004"}));
    EXPECT_EQ(Sent(kSelect, "targetID"), (std::vector<std::string>{"5002", "5003", "10001"}));
    EXPECT_EQ(net.Sent(kSelfJoin), 0u);
}

TEST_F(UIAllianceWarStagePrepareComTest, TheApplicantsCountHoldsFightersStillApplyingSoItCanExceedTheApplyRows) {
    War(EAllianceWarState::Prepare, 2, {kJoiner, kTwin}, {kJoiner, kApplicant});
    UIAllianceWarStagePrepareCom* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Row(*panel, kJoiner)->State(), EAllianceWarMemberState::Join) << "the highest state shows";
    EXPECT_EQ(Line(*panel, "txtApplyTip"), "T:applicants 2/5");
}

TEST_F(UIAllianceWarStagePrepareComTest, AMemberSeesButtonsOnlyOnHisOwnRowAndItsNoneButtonApplies) {
    SetRank(3);
    War(EAllianceWarState::Prepare, 2, {kJoiner}, {kApplicant});
    UIAllianceWarStagePrepareCom* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsHavePermission());
    for (const char* name : {"btnLock", "btnChange", "txtApplyTip"}) {
        EXPECT_FALSE(Shown(Link(*panel).Get(name))) << name;
    }
    EXPECT_EQ(Line(*panel, "txtApplyTip").find("applicants"), std::string::npos) << "never written for a member";
    EXPECT_TRUE(Shown(Link(*panel).Get("txtLockTip")));
    for (int64_t other : {kJoiner, kApplicant, kIdler}) {
        EXPECT_EQ(Buttons(*panel, other), std::vector<std::string>{}) << other;
    }
    EXPECT_EQ(Buttons(*panel, kSelf), (std::vector<std::string>{"btnNoneApply"}));
    PressOn(*panel, kSelf, "btnNoneApply");
    ASSERT_TRUE(Settled(kSelfJoin));
    Press(panel->SelfCom()->_btnNone.get());
    ASSERT_TRUE(Settled(kSelfJoin));
    EXPECT_EQ(net.Sent(kSelfJoin), 2u);
    EXPECT_EQ(net.Sent(kSelect), 0u);

    // The server's record now holds his application: the member-change event re-shows the rows.
    War(EAllianceWarState::Prepare, 2, {kJoiner}, {kApplicant, kSelf});
    EXPECT_EQ(Buttons(*panel, kSelf), (std::vector<std::string>{"btnApplyCancel"}));
    EXPECT_TRUE(Shown(panel->SelfCom()->_btnApply.get()));
    EXPECT_FALSE(Shown(panel->SelfCom()->_btnNone.get()));
    // As a fighter his row carries no button; his own row withdraws him.
    War(EAllianceWarState::Prepare, 2, {kJoiner, kSelf}, {});
    EXPECT_EQ(Buttons(*panel, kSelf), std::vector<std::string>{});
    Press(panel->SelfCom()->_btnJoin.get());
    ASSERT_TRUE(Settled(kRemove));
    EXPECT_EQ(Sent(kRemove, "targetID"), (std::vector<std::string>{"10001"}));
}

TEST_F(UIAllianceWarStagePrepareComTest, TheLockAnswersWithItsStateAndTheLockEventRewritesOnlyTheLines) {
    War(EAllianceWarState::Prepare, 2, {kJoiner, kTwin}, {kApplicant});
    UIAllianceWarStagePrepareCom* panel = Open();
    ASSERT_NE(panel, nullptr);
    const size_t before = PopupMessages().size();
    // The server pushes the locked record before its reply, then the unlocked one.
    Press(Link(*panel).Get<eng::Button>("btnLock"));
    ASSERT_TRUE(Settled(kLock));
    EXPECT_EQ(Line(*panel, "txtLockTip"), "T:ui_alliance_war_32");
    Press(Link(*panel).Get<eng::Button>("btnLock"));
    ASSERT_TRUE(Settled(kLock));
    EXPECT_EQ(Line(*panel, "txtLockTip"), "T:ui_alliance_war_31");
    EXPECT_EQ(Sent(kLock, "number"), (std::vector<std::string>{"2", "2"}));
    std::vector<std::string> shown;
    const auto all = PopupMessages();
    for (size_t i = before; i < all.size(); ++i) {
        EXPECT_EQ(all[i].second, EMessageTipsStyle::IDLE);
        shown.push_back(all[i].first);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"T:ui_alliance_war_105", "T:ui_alliance_war_106"}));

    // The lock event alone: the lines follow the record, the roster is not rebuilt.
    const int rebuilds = panel->RebuildCount();
    AllianceWarMgr::Instance()->BaseData()->locked = true;
    AllianceWarMgr::Instance()->BaseData()->memberCount = 3;
    CEventManager::FireEvent(EventSender{}, CEvent::AllianceWarLock());
    EXPECT_EQ(Line(*panel, "txtLockTip"), "T:ui_alliance_war_32");
    EXPECT_EQ(Line(*panel, "txtJoinTip"), "T:fighters 2/3");
    EXPECT_EQ(panel->RebuildCount(), rebuilds);
}

}  // namespace
}  // namespace wendle::test
