// The arena's attempts and cool-down against the local server: the purchase offers, their
// requests, the retry after a purchase, the prices by mode and VIP time, and the single requests.
#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/OresWarMgr.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/app/Files.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakeVipMgr.h"
#include "support/TestPaths.h"
#include "ui/shared/UIBuySomething.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Runs ActivityMgr's purchase and battle paths against a local server scripted by a JSON file,
// with the dialogs, the bag and the VIP state faked. A purchase first appears as a recorded
// UIBuySomething offer; the test confirms it by calling the offer's callback, then pumps the
// network until the request is answered. The variables `arena_times_` and `arena_cd_` plus the
// battle type decide whether a battle may start, and the tests rewrite them between steps. Offers
// and request counts add up over a whole test, so indexes and expected counts keep growing.
constexpr int64_t kNow = 1767600000;

class ActivityArenaTest : public ::testing::Test {
protected:
    // The fakes go in before the login, and the clock is set after it, so kNow is the last time
    // written before a test measures a cool-down. The activity config is fetched last and waited
    // for, because the offers take their prices from it. A failed ASSERT in here keeps the test
    // body from running.
    void SetUp() override {
        DialogsPort::Install(dialogs);
        bag->owned[EType::TYPE_CREDIT] = 1000;
        ActivityMgr::InstallPort();
        ASSERT_TRUE(net.Start("activity-entries.json"));
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kNow);
        mgr = ActivityMgr::Instance();
        mgr->ReqActivityConfig(false);
        Settle("game.getActivityConfig", 1);
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }

    // `count` is the exact total since the server started, not the number since the last call: a
    // second purchase waits for 2. Both halves of the condition are needed, since the request is
    // counted before its reply is handled, and nothing is waiting before it is sent.
    void Settle(const char* command, size_t count) {
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        ASSERT_TRUE(net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); })) << command;
    }
    /// The purchase offers shown so far, oldest first.
    std::vector<std::shared_ptr<BuySomethingData>> Offers() const {
        std::vector<std::shared_ptr<BuySomethingData>> out;
        for (const FakeDialogs::Call& c : dialogs->Of("open")) {
            // Other dialogs, and an open without a context, are passed over. The cast then demands
            // the exact shared pointer type and throws on another, which fails the test.
            if (c.texts.at(0) == "UIBuySomething" && c.context) {
                out.push_back(std::any_cast<std::shared_ptr<BuySomethingData>>(c.context->customContex));
            }
        }
        return out;
    }
    // For the attempts the value counts, for a cool-down the expiry, in server seconds. An earlier
    // variable of the same key is replaced.
    static void SetVar(const std::string& key, int32_t value, int64_t expire) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        v->expire_time = expire;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, v);
    }
    static void RemoveVar(const std::string& key) { SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar(key); }
    /// The analytics events reported, as their name and texts.
    std::vector<std::vector<std::string>> Reported() const {
        // Each event becomes one flat list, the name first and its texts behind it.
        std::vector<std::vector<std::string>> out;
        for (const auto& call : net.host->Calls()) {
            if (call.method == "addCustomEvent") {
                std::vector<std::string> texts{std::get<std::string>(call.args.at(0))};
                for (const std::string& t : std::get<std::vector<std::string>>(call.args.at(1))) {
                    texts.push_back(t);
                }
                out.push_back(texts);
            }
        }
        return out;
    }

    eng::test::EngineHarness h;
    EchoTexts texts;
    // Holds on to the harness, so it has to be declared after it.
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    // Installed while the fixture is constructed, which is why SetUp can fill the bag in its first
    // lines.
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
    ActivityMgr* mgr = nullptr;
};

// One call to OnArenaBattle carries the player through both obstacles: each confirmed purchase
// retries the battle by itself, and the test never calls it again until the refusal at the end.
// The 777 has to survive both retries to reach the battle request as `arg`.
TEST_F(ActivityArenaTest, NoAttemptsAndACoolDownAreBoughtOffOneAfterTheOtherBeforeTheBattle) {
    mgr->OnArenaBattle(20002, 20002, 777);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0]->desc, "pk_t27");
    EXPECT_EQ(Offers()[0]->cost, 50);
    EXPECT_EQ(Offers()[0]->timer, 0);
    EXPECT_EQ(net.Sent("game.buyArenaTimes"), 0u) << "nothing is bought before the confirmation";

    // The server adds the attempt and accepts: the retry meets the cool-down next.
    Offers()[0]->callback(std::any());
    Settle("game.buyArenaTimes", 1);
    EXPECT_EQ(net.Body("game.buyArenaTimes"), R"({"battleType":20002})");
    ASSERT_TRUE(h.RunUntil([&] { return Offers().size() == 2; }, 60));
    EXPECT_EQ(Offers()[1]->desc, "pk_t26");
    EXPECT_EQ(Offers()[1]->cost, 5) << "600 seconds' worth";
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);

    // The cool-down is bought off: the battle starts and is reported.
    Offers()[1]->callback(std::any());
    Settle("game.buyArenaTime", 1);
    EXPECT_EQ(net.Body("game.buyArenaTime"), R"({"battleType":20002})");
    Settle("game.enterBattle", 1);
    EXPECT_NE(net.Body("game.enterBattle").find(R"("group":20002)"), std::string::npos) << net.Body("game.enterBattle");
    EXPECT_NE(net.Body("game.enterBattle").find(R"("arg":777)"), std::string::npos);
    ASSERT_FALSE(Reported().empty());
    const std::vector<std::string> arena = Reported().back();
    // Guards the three reads below; texts that follow the third are not compared.
    ASSERT_GE(arena.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{arena[0], arena[1], arena[2]}),
              (std::vector<std::string>{"arenaBattle", "bType", "BattleGroupArena"}));

    // A refused purchase stops: no further offer, no battle.
    SetVar("arena_times_20002", 0, 0);
    mgr->OnArenaBattle(20002, 20002, 777);
    ASSERT_EQ(Offers().size(), 3u);
    Offers()[2]->callback(std::any());
    Settle("game.buyArenaTimes", 2);
    // The condition is never met, so this just lets time pass in which a wrong further offer or
    // battle could show itself.
    h.RunUntil([] { return false; }, 10);
    EXPECT_EQ(Offers().size(), 3u);
    EXPECT_EQ(net.Sent("game.enterBattle"), 1u);
}

TEST_F(ActivityArenaTest, TheBattleStartsAtOnceWhenNeitherTheAttemptsNorTheCoolDownBlock) {
    struct Case {
        const char* name;
        bool withVars;
        int64_t expire;
    };
    // The last two rows are about arithmetic. With the smallest int64 the low 32 bits are 0, so
    // the 32-bit difference to kNow is -1767600000: negative, and no cool-down is left.
    const Case cases[] = {
        {"neither variable", false, 0},
        {"cool-down ending within the second", true, kNow},
        {"cool-down never set", true, 0},
        // 2^32 seconds on: the server's 32-bit difference is 0, and reading it must not overflow.
        {"cool-down a 32-bit wrap away", true, kNow + (int64_t{1} << 32)},
        {"hostile expiry", true, std::numeric_limits<int64_t>::min()},
    };
    size_t entered = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withVars) {
            // Two attempts in stock, so the cool-down alone can block.
            SetVar("arena_times_20002", 2, 0);
            SetVar("arena_cd_20002", 0, c.expire);
        } else {
            // A missing variable is not the same as a 0: without it the battle starts, while 0
            // attempts lead to an offer, as in the test above.
            RemoveVar("arena_times_20002");
            RemoveVar("arena_cd_20002");
        }
        mgr->OnArenaBattle(20002, 20002, 5);
        EXPECT_TRUE(Offers().empty());
        // The server's count runs on across the cases, so case n waits for battle n.
        Settle("game.enterBattle", ++entered);
    }
}

TEST_F(ActivityArenaTest, TheCoolDownPriceFollowsTheVipTimeTheModeAndTheCredits) {
    // VIP free time covering the time left: still an offer, at 0.
    vip->freeTime = 600;
    mgr->OnBuyArenaCD(20002, nullptr, 0);
    ASSERT_EQ(Offers().size(), 1u);
    EXPECT_EQ(Offers()[0]->cost, 0);
    // Back to no free time, or the offers below could come out at 0 as well.
    vip->freeTime = 0;

    // The cross-server ores war: the configured price, counting down to the expiry.
    const auto rows = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/union_config.json");
    ASSERT_TRUE(rows);
    JCManager::Instance()->AddConfig<JCAllianceConfig>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "union_config.json", JCManager::EncodeAsset(*rows)));
    // Runs after the table is added, so that the ores war finds its price there.
    OresWarMgr::Instance()->InitConfig();
    mgr->OnBuyArenaCD(20010, nullptr, 0);
    ASSERT_EQ(Offers().size(), 2u);
    EXPECT_EQ(Offers()[1]->desc, "mine_cooldown");
    EXPECT_EQ(Offers()[1]->cost, 20);
    // The timer is the moment the cool-down ends, in server time, and not the 300 seconds left.
    EXPECT_EQ(Offers()[1]->timer, kNow + 300);

    // The campaign boss: the caller's price.
    SetVar("arena_cd_53", 0, kNow + 100);
    mgr->OnBuyArenaCD(53, nullptr, 35);
    ASSERT_EQ(Offers().size(), 3u);
    EXPECT_EQ(Offers()[2]->cost, 35);

    // No config of the kind: no attempt offer; no args[1]: 999.
    mgr->OnBuyChallenge(20002, 4242, nullptr);
    EXPECT_EQ(Offers().size(), 3u);
    mgr->OnBuyChallenge(20003, 20003, nullptr);
    ASSERT_EQ(Offers().size(), 4u);
    EXPECT_EQ(Offers()[3]->cost, 999);

    // Too few credits: no offer at all, and nothing bought.
    bag->owned[EType::TYPE_CREDIT] = 10;
    // 10 credits are below both prices seen above, 50 for an attempt and 20 for the ores war.
    mgr->OnBuyChallenge(20002, 20002, nullptr);
    mgr->OnBuyArenaCD(20010, nullptr, 0);
    EXPECT_EQ(Offers().size(), 4u);
    // No cool-down variable: nothing either.
    bag->owned[EType::TYPE_CREDIT] = 1000;
    // The credits are restored first, so the missing variable is the one reason left for showing
    // nothing.
    mgr->OnBuyArenaCD(20004, nullptr, 0);
    EXPECT_EQ(Offers().size(), 4u);
}

// The four requests go out together and are settled afterwards. They share a callback that refers
// to a local counter, so each must be answered before the test ends.
TEST_F(ActivityArenaTest, TheSingleRequestsCarryTheirFieldsAndHandTheReplyToTheCaller) {
    int replies = 0;
    const ActivityMgr::Callback count = [&replies](const std::shared_ptr<CSTcpMsg>&) { ++replies; };
    mgr->ReqReceiveOnlineGift(count);
    mgr->ReqCDKExchange("GIFT-1", count);
    mgr->ReqOccupyStronghold(4, 2, count);
    mgr->ReqGetTargetStrongholdRewards(9, count);
    Settle("game.receiveOnlineGift", 1);
    Settle("game.cdkExchange", 1);
    Settle("game.occupyStronghold", 1);
    Settle("game.getTargetStrongholdRewards", 1);
    EXPECT_EQ(net.Body("game.receiveOnlineGift"), "{}");
    EXPECT_EQ(net.Body("game.cdkExchange"), R"({"code":"GIFT-1"})");
    EXPECT_EQ(net.Body("game.occupyStronghold"), R"({"id":4,"type":2})");
    EXPECT_EQ(net.Body("game.getTargetStrongholdRewards"), R"({"id":9})");
    EXPECT_EQ(replies, 4);
}

// Takes the two conditions through neither, the variable alone, both, and the row alone. The
// variable's expiry of 0 does not stop the pop-up.
TEST_F(ActivityArenaTest, ThePromotionPopUpNeedsItsVariableAndItsLocalRow) {
    EXPECT_FALSE(ActivityMgrPort::Current()->CanShowQuibFace());
    SetVar("face_graph_20501", 1, 0);
    EXPECT_FALSE(ActivityMgrPort::Current()->CanShowQuibFace()) << "no local row 3360";
    JCManager::Instance()->AddConfig<JCActivity>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "activity.json",
                                           JCManager::EncodeAsset(R"({"activity": {"3360": {"id": 3360}}})")));
    EXPECT_TRUE(ActivityMgrPort::Current()->CanShowQuibFace());
    RemoveVar("face_graph_20501");
    EXPECT_FALSE(ActivityMgrPort::Current()->CanShowQuibFace());
}

}  // namespace
}  // namespace wendle::test
