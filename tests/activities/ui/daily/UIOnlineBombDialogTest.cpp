// The online gift against the local server: the wait and its countdown, the claimable state, the hour texts, the
// button while waiting, the claim's failure and success, and a variable or pack the table does not know.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/daily/UIBombRewardIcon.h"
#include "activities/ui/daily/UIOnlineBombDialog.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/SelfPlayerInfo.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonReward.h"
#include "util/time/TimeHelper.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Registers a small gift table, writes the "onlineGift" variable by hand, and checks what the
// dialog makes of the two. The time left is the pack's wait less the time since the variable's
// stamp, measured on the server clock, so tests move that clock instead of waiting for minutes.
// The variable must be written before the dialog opens, and the dialog closed before the next
// case, so that each one starts from its own pack. Claims go to the local server, whose first
// reply is a failure and whose second is a success.
class OnlineBombTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(net.Start("daily-claims.json"));
        ASSERT_TRUE(net.LogIn());
        // Pack 7 waits 300 seconds and has two rewards, pack 8 has no wait and one reward, and
        // pack 9 waits 43200 seconds, which is twelve hours, with no rewards.
        ASSERT_TRUE(Registered<JCOnlineGiftPack>(
            R"({"online_gift_pack":{)"
            R"("7":{"group":1,"next":8,"cd":300,"rewards":[{"type":1,"id":1,"number":50},{"type":60,"id":0,"number":8}]},)"
            R"("8":{"group":1,"next":9,"cd":0,"rewards":[{"type":1,"id":1,"number":5}]},)"
            R"("9":{"group":1,"next":0,"cd":43200,"rewards":[]}}})"));
    }

    /// "onlineGift": pack `id`, its wait started `ago` seconds before now.
    static void Gift(int32_t id, int64_t ago) {
        auto var = std::make_shared<CJsonVar>();
        var->value = id;
        // A larger `ago` shortens the wait: pack 7 started 100 seconds ago has 300 - 100 = 200
        // seconds left.
        var->last_time = Utility::GetServerTime() - ago;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("onlineGift", var);
    }
    static void NoGift() { SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.Remove("onlineGift"); }

    UIOnlineBombDialog* Open() {
        mgr->OpenUI("UIOnlineBombDialog", nullptr, false);
        Until([this] { return mgr->Get<UIOnlineBombDialog>() != nullptr; });
        // Gives the dialog a few frames to fill its texts before they are read.
        Run(0.05);
        return mgr->Get<UIOnlineBombDialog>();
    }
    std::string Text(const char* name) {
        UIOnlineBombDialog* d = mgr->Get<UIOnlineBombDialog>();
        UILink* link = d ? d->GameObject().GetComponent<UILink>() : nullptr;
        eng::Text* t = link ? link->Get<eng::Text>(name) : nullptr;
        // A missing dialog or widget gives a text that matches no expectation, so the test fails
        // with a readable message instead of crashing.
        return t ? t->text() : "<none>";
    }
    // True at once when no claim was sent, so tests that expect one wait for its count first.
    bool Settled() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.receiveOnlineGift"); });
    }

    LocalServerLogin net{h};
};

TEST_F(OnlineBombTest, AWaitingPackCountsDownEachSecondAndTurnsClaimableAtZero) {
    Gift(7, 100);
    UIOnlineBombDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // 200 seconds left, written as 3 minutes 20.
    EXPECT_EQ(Text("txtTimer"), "00:03:20");
    EXPECT_EQ(Text("txtReward"), "T:btn_wait");
    EXPECT_EQ(Text("txtDesc"), "T:boomgift_tip1");
    EXPECT_FALSE(d->Claimable());
    EXPECT_TRUE(d->Counting());
    ASSERT_EQ(d->RewardList().size(), 2u);
    EXPECT_TRUE(d->RewardList()[0]->GameObject().ActiveSelf());

    // Ten seconds on: ten seconds less.
    const int64_t start = Utility::GetServerTime();
    Utility::SetServerTime(start + 10);
    // One second of frames lets the countdown tick. The text must drop by the ten seconds the
    // server clock moved, so the time left is worked out again from that clock rather than lowered
    // by one per tick.
    Run(1.0);
    EXPECT_EQ(Text("txtTimer"), "00:03:10");

    // Exactly the 200 seconds that were left at `start`, so the next tick reaches zero, stops the
    // countdown and makes the gift claimable.
    Utility::SetServerTime(start + 200);
    Run(1.0);
    EXPECT_TRUE(d->Claimable());
    EXPECT_FALSE(d->Counting());
    EXPECT_EQ(Text("txtTimer"), "00:00:00");
    EXPECT_EQ(Text("txtReward"), "T:btn_claim");
    EXPECT_EQ(Text("txtDesc"), "T:boomgift_tip2");
    EXPECT_EQ(d->RewardList().size(), 2u) << "rebuilt, not added to";
}

TEST_F(OnlineBombTest, APackWithoutWaitOpensClaimableAndHoursReadWithTheirZero) {
    Gift(8, 0);
    UIOnlineBombDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Claimable());
    EXPECT_FALSE(d->Counting());
    EXPECT_EQ(Text("txtTimer"), "00:00:00");
    d->Close();
    // Lets the closed dialog go away, so the next Open returns one built for pack 9 and not the
    // old one.
    h.RunFrames(2);

    Gift(9, 0);
    ASSERT_NE(Open(), nullptr);
    // The full 43200 seconds remain because the wait starts now.
    EXPECT_EQ(Text("txtTimer"), "12:00:00");
    EXPECT_EQ(TimeHelper::GetTimeHourString(3600), "01:00:00");
}

TEST_F(OnlineBombTest, TheButtonWhileWaitingClosesWithoutARequest) {
    Gift(7, 100);
    UIOnlineBombDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("UIOnlineBombDialog/btnReward"));
    // Closed counts either way, whether the dialog is already destroyed or just hidden.
    EXPECT_TRUE(Until(
        [this] { return mgr->Get<UIOnlineBombDialog>() == nullptr || !mgr->Get<UIOnlineBombDialog>()->IsShow(); }));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(net.Sent("game.receiveOnlineGift"), 0u);
}

TEST_F(OnlineBombTest, AFailedClaimChangesNothingAndASuccessfulOneTipsEveryRewardAndCloses) {
    Gift(8, 0);
    UIOnlineBombDialog* d = Open();
    ASSERT_NE(d, nullptr);
    // Tips are kept outside the dialog and may hold text from earlier, so the failed claim is
    // checked against this copy and not against an empty string.
    const std::string tipBefore = UIPopupTips::tips();
    ASSERT_TRUE(ui.Click("UIOnlineBombDialog/btnReward"));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.receiveOnlineGift") == 1; }));
    ASSERT_TRUE(Settled());
    // The same object, not a new dialog opened in its place.
    EXPECT_EQ(mgr->Get<UIOnlineBombDialog>(), d);
    EXPECT_TRUE(d->IsShow()) << "code 9: the dialog stays";
    EXPECT_EQ(UIPopupTips::tips(), tipBefore) << "code 9: no tip";

    // The failed claim must leave the button usable, as the same dialog sends the second request.
    ASSERT_TRUE(ui.Click("UIOnlineBombDialog/btnReward"));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.receiveOnlineGift") == 2; }));
    ASSERT_TRUE(Settled());
    const std::string tip = UIPopupTips::tips();
    // 50 and 8 differ from the single reward of 5 in pack 8's row, so the tip does not simply
    // repeat the row the dialog was opened with.
    EXPECT_NE(tip.find(" x50, "), std::string::npos) << tip;
    EXPECT_NE(tip.find(" x8"), std::string::npos) << tip;
    EXPECT_EQ(UIPopupTips::color(), UIPopupTips::kRewardColor);
    EXPECT_TRUE(Until(
        [this] { return mgr->Get<UIOnlineBombDialog>() == nullptr || !mgr->Get<UIOnlineBombDialog>()->IsShow(); }));
}

TEST_F(OnlineBombTest, AMissingVariableOrUnknownPackShowsTheWaitWithoutRewardsOrCountdown) {
    // Both rows must end in the same state, although the first has nothing to look up and the
    // second has an id without a row.
    const struct {
        const char* name;
        int32_t pack;  ///< 0: no variable
    } cases[] = {{"no variable", 0}, {"pack not in the table", 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pack == 0) {
            NoGift();
        } else {
            // Stamped as starting now, so it is the unknown id and not the time that decides the
            // result.
            Gift(c.pack, 0);
        }
        UIOnlineBombDialog* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->Claimable());
        EXPECT_FALSE(d->Counting());
        EXPECT_TRUE(d->RewardList().empty());
        EXPECT_EQ(Text("txtReward"), "T:btn_wait");
        EXPECT_EQ(Text("txtDesc"), "T:boomgift_tip1");
        d->Close();
        // Without these frames the next case could get the closed dialog back from the manager.
        h.RunFrames(2);
    }
    EXPECT_EQ(net.Sent("game.receiveOnlineGift"), 0u);
}

TEST_F(OnlineBombTest, TheRewardIconShowsTheCountAfterAnX) {
    eng::SceneObject* go = eng::SceneObject::Create("icon");
    auto* icon = go->AddComponent<UIBombRewardIcon>();
    // The icon is built without its prefab here, so its text has to be attached by hand before
    // SetReward writes to it.
    icon->_txtCount = go->AddComponent<eng::Text>();
    JCItemData reward;
    reward.type = 1;
    reward.id = 1;
    reward.number = 12;
    icon->SetReward(reward);
    EXPECT_EQ(icon->_txtCount->text(), "X12");
    EXPECT_EQ(icon->Reward().number, 12);
}

}  // namespace
}  // namespace wendle::test
