// The battle passes against the local server: the login's pass variables and red dots, the pushed
// pass variable refreshing the lines only when it changed, and the claim and purchase requests
// with their locks, replies and messages.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/BasePassMgr.h"
#include "activities/OperationYRPassMgr.h"
#include "activities/UIBaseBattlePassData.h"
#include "activities/UIBaseBattlePassMgr.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "PassFixtures.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle::test {
namespace {

using Status = UIBaseBattlePassData::AwardStatus;
using Statuses = std::array<Status, 3>;
using Messages = std::vector<std::pair<std::string, EMessageTipsStyle>>;
// Logs in to the local server, lets it push pass variables and answer claims and purchases, and
// checks the manager's lines, events, locks and messages. Tables are registered before the login,
// and the pass manager is fetched after it. A request locks the screen, its reply frees the lock,
// and the tests pump the network until a message or a log text shows that the reply was handled.
constexpr Status U = Status::Unsigned;
constexpr Status S = Status::Signed;
constexpr Status R = Status::Rewarded;
constexpr Status L = Status::Locked;

// The sell rows cover groups 20010 and 20009; the purchases below use 301.
constexpr const char* kSells = R"({"battle_pass_sell":{)"
                               R"("301":{"id":301,"type":20010,"group":20010,"Lev":1},)"
                               R"("401":{"id":401,"type":2,"group":20009,"Lev":1}}})";

class PassServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        std::vector<PassRow> pvp = PassLevels(20009, 901, 1, 5);
        // The PvP pass shows two tiers, as its first row decides.
        pvp.front().tiers = 2;
        ASSERT_TRUE(Registered<JCCampaignBattlePass>(
            PassTableJson({PassLevels(20010, 101, 1, 10), PassLevels(15, 401, 1, 5), pvp})));
        ASSERT_TRUE(Registered<JCJudianZhanBattlePassSell>(kSells));
        ASSERT_TRUE(net.Start("passes.json"));
        ASSERT_TRUE(net.LogIn());
        UIBaseBattlePassMgr::InstallPort();
        mgr = BasePassMgr::Instance();
    }
    void TearDown() override { PassGatePort::Install(nullptr); }

    [[nodiscard]] std::vector<Statuses> Lines(int32_t group) const {
        std::vector<Statuses> out;
        // The lookup with at() throws for a group without lines, so a pass that was never selected
        // fails the test instead of looking empty.
        for (const OperationYRPassDataItemInfo& line : mgr->passDataItemInfoListDic().at(group)) {
            out.push_back(line.statusList);
        }
        return out;
    }

    eng::test::EngineHarness h;
    // Built from the harness, so it has to be declared after it.
    LocalServerLogin net{h};
    BasePassMgr* mgr = nullptr;
};

TEST_F(PassServerTest, TheLoginsRedDotsSelectEachHeldPassAndTheWorldMapPassStaysCurrent) {
    mgr->InitByLogin();
    EXPECT_EQ(mgr->CurGroup(), BasePassMgr::GROUP_SLG) << "the last group with a variable";
    // Index 2 is level 3. Tiers 1 and 2 are bought and waiting, tier 3 is not bought; the
    // world-map pass below has tier 1 alone.
    EXPECT_EQ(Lines(20010)[2], (Statuses{S, S, L}));
    EXPECT_EQ(Lines(15)[0], (Statuses{S, L, L}));

    // The campaign and the PvP passes answer the player model's red dots through the port.
    EXPECT_EQ(PassGatePort::Current()->HaveCanGetAward(1, 10), 2) << "levels 3 and 4 of pass_1";
    EXPECT_TRUE(PassGatePort::Current()->OperationPassHaveCanGetAward());
    EXPECT_EQ(OperationYRPassMgr::Instance()->GetJCItemDatas().size(), 4u);
    UIBaseBattlePassData campaign(1);
    EXPECT_FALSE(campaign.IsValidData());
    // The campaign pass 1 maps to group 3001, which has no rows in the table registered here.
    EXPECT_EQ(campaign.Group(), 3001);
}

// The first purchase's push raises pass_20010 to level 6 and ends the world-map pass; the
// second one pushes the same variable again. (With the world-map pass still held, each red-dot
// pass would switch between the two groups and fire for both.)
TEST_F(PassServerTest, APushedPassFiresOneUpdateWithItsNewStatusesAndAnUnchangedRepeatFiresNone) {
    mgr->InitCfgByID(BasePassMgr::GROUP1);
    // Holding the old variable keeps its map alive, so the new map can't get the same address and
    // the comparison at the end is reliable.
    const std::shared_ptr<CJsonVar> held = mgr->timeVar;
    // The tap is made after InitCfgByID, so an update fired by selecting the group isn't counted.
    EventTap<CEvent::UpdateUIPass, CEvent::PlayerVarUpdateEnd> tap;
    const std::string bought = Localization::GetText("continue_purchase_buy_success");

    mgr->BuyMsgSend(301);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([&] { return PopupMessages().size() == 1; }));
    EXPECT_EQ(PopupMessages(), (Messages{{bought, EMessageTipsStyle::NORMAL}}));
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "the reply frees the lock";
    EXPECT_EQ(net.Body("game.purchaseBattlePass"), R"({"id":301})");
    EXPECT_EQ(tap.Count<CEvent::PlayerVarUpdateEnd>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::UpdateUIPass>(), 1u);
    EXPECT_EQ(mgr->CurGroup(), 20010);
    EXPECT_EQ(mgr->GetCurPassInfoData()->curLV(), 6);
    const std::vector<Statuses> lines = Lines(20010);
    EXPECT_EQ(lines[5], (Statuses{S, S, L})) << "level 6 is reached";
    EXPECT_EQ(lines[4], (Statuses{R, S, L}));
    // Level 7 is not reached, so its bought tiers are Unsigned, but the tier that isn't bought is
    // Locked whatever the level.
    EXPECT_EQ(lines[6], (Statuses{U, U, L}));
    EXPECT_NE(mgr->timeVar->values, held->values) << "the push brought a new map";

    mgr->BuyMsgSend(301);
    // Messages add up, so a second one means that the second reply has been handled.
    ASSERT_TRUE(net.Pump([&] { return PopupMessages().size() == 2; }));
    // This count shows that the second push did arrive. Without it, the unchanged UpdateUIPass
    // count could also mean that nothing was pushed.
    EXPECT_EQ(tap.Count<CEvent::PlayerVarUpdateEnd>(), 2u);
    EXPECT_EQ(tap.Count<CEvent::UpdateUIPass>(), 1u) << "the same variable again";
    EXPECT_EQ(mgr->CurGroup(), 20010);
}

TEST_F(PassServerTest, AClaimIsSentOnceWhileItWaitsAndItsRepliesShowTheMessageOrLogTheCode) {
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    mgr->InitCfgByID(BasePassMgr::GROUP1);
    mgr->ReqReceivePassRewards(20010, 0, 3);
    // Sent while the first claim still waits, so it must not reach the server; the count of 1
    // after the reply confirms it.
    mgr->ReqReceivePassRewards(20010, 0, 3);
    EXPECT_TRUE(UIScreenLock::IsLocked());
    ASSERT_TRUE(net.Pump([] { return !PopupMessages().empty(); }));
    EXPECT_EQ(net.Sent("game.receiveBattlePassRewards"), 1u) << "the second claim waited behind the first";
    EXPECT_EQ(net.Body("game.receiveBattlePassRewards"), R"({"passType":20010,"passLevel":0,"rewardLevel":3})");
    EXPECT_EQ(PopupMessages(), (Messages{{Localization::GetText("jihuoma_succeed"), EMessageTipsStyle::ERROR}}))
        << "no expected items: only the message";
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "the reply frees the lock";

    // The lock is free again, so this claim does go out and raises the count to 2. The server
    // answers it with code 5.
    mgr->ReqReceivePassRewards(20010, 1, 4);
    // A failed claim shows no popup to wait for, so the logged code is the sign that its reply was
    // handled.
    ASSERT_TRUE(net.Pump([&] { return log.Contains("领取失败:5"); }));
    EXPECT_EQ(net.Sent("game.receiveBattlePassRewards"), 2u);
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "the reply frees the lock";
    // The one message is still that of the first claim.
    EXPECT_EQ(PopupMessages().size(), 1u) << "a failure shows nothing";
}

}  // namespace
}  // namespace wendle::test
