// The home-base login fixture against the in-process local server: the buffs and the wallet it logs
// in with, and the buff-card plan's three turns (success with its push, refusal, silence).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/MapBuffMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/assets/Asset.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "guide/tutorial/GuideMgr.h"
#include "map/HostMapServerTest.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/TestPaths.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Logs a player in against a local server and checks what the buff, wallet and item managers hold
// afterwards, then spends a buff card three times. The fixture adds the config rows, starts the
// server on its fixture file, plugs in the managers and logs in last, so a test starts with filled
// models. The managers are singletons, read through Instance(). After each request the test pumps
// the engine until an event or a released lock shows that the turn is over.
constexpr int64_t kServerTime = 1767600000;  // the fixture's "serverTime"

// The connector's way up, as far as the player model goes.
class HomeBaseServerTest : public BaseServerTest {
protected:
    void SetUp() override {
        // The fixture's buffs: 301 a building multiple, 302 an infantry-research multiple (its
        // record's mult 1.5), 303 a building-time reduction that starts half an hour later.
        auto asset = std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "non_combat_buff.json",
            JCManager::EncodeAsset(R"({"non_combat_buff":{"301":{"id":301,"buff_type":1,"buff_args":[2,2]},)"
                                   R"("302":{"id":302,"buff_type":2,"buff_args":[2,3]},)"
                                   R"("303":{"id":303,"buff_type":8,"buff_args":[1,2000]}}})"));
        // The rows must be in place before the login, because a buff whose id has no row is not
        // taken into the owned set.
        JCManager::Instance()->AddConfig<JCNonCombatBuff>(asset);
        AddPropTable(R"("10001": {"id": 10001, "type": 1})");
        InstallBaseServices();

        ASSERT_TRUE(net.Start("home-base.json"));
        // Both managers are plugged in before LogIn(), since the tests expect them to be filled
        // from the login's data as soon as SetUp ends.
        net.Plug<MapBuffMgr>();
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    // Counts the owned buffs that run at the current server time. A buff still waiting for its
    // start is owned but not counted, so the result can be lower than the size of the map.
    static size_t Working() {
        size_t n = 0;
        for (const auto& [id, buff] : MapBuffMgr::Instance()->OwnerMapBuffs()) {
            n += buff->IsBuffValid() ? 1 : 0;
        }
        return n;
    }
};

TEST_F(HomeBaseServerTest, TheLoginBringsTheBuffsAndTheWallet) {
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    ASSERT_EQ(buffs.OwnerMapBuffs().size(), 3u);
    EXPECT_EQ(Working(), 2u) << "the buff that starts later does not run yet";
    EXPECT_EQ(buffs.BuildTimeGoes(), 2) << "mult 0 counts the value once";
    EXPECT_EQ(buffs.ResearchSoliderTimeGoes(), 4) << "1.5 x 3 counts 4";
    EXPECT_EQ(buffs.BuildingTotalTime(3600), 3600) << "the reduction has not started";
    // GetValidBuff1 also returns a buff that has yet to start, so 303 is found here although
    // Working() leaves it out.
    EXPECT_EQ(buffs.GetValidBuff1(MapBuffType::Type8, MapBuffArgsType::AddEarnings), buffs.GetMapBuffData(303));

    BagMgr& bag = *BagMgr::Instance();
    struct Case {
        const char* what;
        int64_t got;
        int64_t want;
    };
    // All the wanted amounts differ from one another, so a getter that reads a neighbouring field
    // fails instead of passing by chance.
    const Case cases[] = {
        {"R1", bag.R1(), 5000},          {"R1Max", bag.R1Max(), 20000},
        {"R2", bag.R2(), 4000},          {"R2Max", bag.R2Max(), 18000},
        {"R5", bag.R5(), 300},           {"R5Max", bag.R5Max(), 1000},
        {"R6", bag.R6(), 200},           {"R6Max", bag.R6Max(), 900},
        {"Honor", bag.Honor(), 75},      {"HeroHonor", bag.HeroHonor(), 12},
        {"Credits", bag.Credits(), 120}, {"Credits2", bag.Credits2(), 30},
        {"Ticket", bag.Ticket(), 4},     {"R14 outside an alliance", bag.R14(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
    const auto& base = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2;
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->compress, 2);
    EXPECT_EQ(PropMgr::Instance()->GetPropsCountById(10001), 3);
}

TEST_F(HomeBaseServerTest, TheBuffCardPlanSucceedsWithItsPushThenRefusesThenStaysSilent) {
    auto locks = InstallFake<FakeScreenLock>();
    EventTap<CEvent::MapBuffChange, CEvent::UpdateMapBuffEnd> tap;
    MapBuffMgr& buffs = *MapBuffMgr::Instance();

    buffs.ReqCostBuffCard(41);
    // The wait is on the event that closes a push, not on the lock, because the checks below need
    // the pushed record already applied. The lock must be free by then too, without further
    // pumping.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return tap.Count<CEvent::UpdateMapBuffEnd>() == 1u; }, 1200));
    EXPECT_EQ(locks->removed.size(), 1u);
    ASSERT_EQ(dialogs->Of("message").size(), 1u) << "code 0 tells of the activation";
    EXPECT_EQ(tap.Count<CEvent::MapBuffChange>(), 1u);
    // The push's start is the server's time of the reply, its end an hour later.
    const auto record = buffs.GetMapBuffData(303)->ServerData;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->start, kServerTime);
    EXPECT_EQ(record->expire, kServerTime + 3600);
    EXPECT_EQ(Working(), 3u);
    // The row's 2000 is counted in ten-thousandths: 3600 x (1 - 0.2) = 2880. Before the push the
    // same call gave 3600 back.
    EXPECT_EQ(buffs.BuildingTotalTime(3600), 2880);
    EXPECT_EQ(PropMgr::Instance()->GetPropsCountById(10001), 2) << "the card is spent";
    const auto bodies = net.server->RequestBodies("game.costBuffCard");
    ASSERT_EQ(bodies.size(), 1u);
    // The text is 41 without quotes, so the id travels as a JSON number and not as a string.
    EXPECT_EQ(eng::json::JsonTree::Write(bodies[0].Root()["itemId"]), "41");

    buffs.ReqCostBuffCard(41);  // code 1: logged only
    // A refusal fires no UpdateMapBuffEnd, so the second release of the lock is what marks the end
    // of this turn.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return locks->removed.size() == 2; }, 1200));
    buffs.ReqCostBuffCard(41);  // no answer: the time-out frees the lock
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return locks->removed.size() == 3; }, 1200, 0.001));
    // Still the one message of the first turn: neither the refusal nor the time-out shows the
    // player anything through this dialog.
    EXPECT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(tap.Count<CEvent::UpdateMapBuffEnd>(), 1u) << "only the first turn pushes";
}

}  // namespace
}  // namespace wendle::test
