// The map buffs: the effect formulas to the last unit, the owned buffs' times, the elapsed-time rule,
// the pushes and the buff-card reply.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/MapBuffMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "devserver/server/DevServer.h"
#include "engine/assets/Asset.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/BuildingMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Pins down the arithmetic of the map buffs and the life of the owned set. The formula tests call
// MapBuffFormula with hand-made sums; the fixture tests go through the manager, which picks the
// running buffs of a kind, adds up their values and feeds the same formulas. Owned buffs come in
// through Login() or Push(), and both rely on the config rows loaded in SetUp. Times are offsets
// from one fixed server time. The last test sends real requests to a local server and follows the
// screen lock from request to release.
constexpr int64_t kNow = 1767600000;

// Buff rows: id -> type, calculate type, value.
constexpr const char* kRows = R"(
    "1": {"id": 1, "buff_type": 4, "buff_args": [1, 2000]},
    "2": {"id": 2, "buff_type": 4, "buff_args": [3, 10000]},
    "3": {"id": 3, "buff_type": 4, "buff_args": [4, 100]},
    "4": {"id": 4, "buff_type": 5, "buff_args": [1, 1500]},
    "5": {"id": 5, "buff_type": 5, "buff_args": [4, 20]},
    "6": {"id": 6, "buff_type": 5, "buff_args": [5, 2]},
    "7": {"id": 7, "buff_type": 22, "buff_args": [1, 3333]},
    "8": {"id": 8, "buff_type": 23, "buff_args": [1, 3000]},
    "9": {"id": 9, "buff_type": 1, "buff_args": [2, 3]},
    "10": {"id": 10, "buff_type": 1, "buff_args": [2, 2]},
    "11": {"id": 11, "buff_type": 16, "buff_args": [1, 10000]}
)";

// Builds a record as the server would send it. Its id is independent of the key it is stored
// under, and Login() makes use of that.
std::shared_ptr<CJsonMapBuff> Record(int32_t id, float mult, int64_t start, int64_t expire) {
    auto r = std::make_shared<CJsonMapBuff>();
    r->id = id;
    r->mult = mult;
    r->start = start;
    r->expire = expire;
    return r;
}

// The defaults describe a buff that runs now: begun 10 s ago, ending in an hour, with mult 0,
// which counts the row's value once. So {1} alone is a working buff 1, and a test spells out just
// what differs.
struct Owned {
    int32_t buffId;
    float mult = 0;
    int64_t start = kNow - 10;
    int64_t expire = kNow + 3600;
};

class MapBuffMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto asset = std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "non_combat_buff.json",
            JCManager::EncodeAsset(std::string("{\"non_combat_buff\":{") + kRows + "}}"));
        JCManager::Instance()->AddConfig<JCNonCombatBuff>(asset);
        // Stops here if the rows did not parse; otherwise every buff would count as having no row
        // and the tests would fail for a misleading reason.
        ASSERT_NE(JCManager::Instance()->GetConfig<JCNonCombatBuff>(), nullptr);
        // Set before any buff exists, because whether a buff runs is judged against the server
        // time and all starts and ends here are offsets from kNow.
        Utility::SetServerTime(kNow);
        mgr = MapBuffMgr::Instance();
    }
    /// Logs in owning `buffs`.
    void Login(const std::vector<Owned>& buffs) {
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin_Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        for (const Owned& b : buffs) {
            // The map key is the buff's id, while the record gets 100 times that number. No row
            // has such an id, so these tests pass only if rows are looked up by the key. Each
            // Login() replaces the owned set of the one before.
            login->data->player->buffs[b.buffId] = Record(b.buffId * 100, b.mult, b.start, b.expire);
        }
        mgr->InitByLogin(login);
    }
    // Fires an update event as a server push would. An empty `updates` or a missing `deletes`
    // leaves that field unset, which lets a test send a push with one half absent. The handler has
    // finished when this returns, since callers check the result without pumping.
    static void Push(std::vector<std::pair<int32_t, std::shared_ptr<CJsonMapBuff>>> updates,
                     std::optional<std::vector<int32_t>> deletes) {
        CEvent::UpdateMapBuff e;
        if (!updates.empty()) {
            e.updateBuffs = std::make_shared<eng::OrderedMap<int32_t, std::shared_ptr<CJsonMapBuff>>>();
            for (auto& [id, r] : updates) {
                (*e.updateBuffs)[id] = r;
            }
        }
        if (deletes) {
            e.deleteBuff = std::make_shared<std::vector<int32_t>>(*deletes);
        }
        CEventManager::FireEvent(EventSender(nullptr), e);
    }

    eng::test::EngineHarness h;
    MapBuffMgr* mgr = nullptr;
};

TEST(MapBuffFormulaTest, FormulasGiveTheSinglePrecisionResults) {
    struct Case {
        const char* what;
        int64_t got;
        int64_t want;
    };
    const MapBuffSums none;
    // The sums a and c are in ten-thousandths, b is a flat amount and n a multiple. Time is base x
    // (1 - a) / (1 + c) - b: 3600 x 0.8 = 2880, / 2 = 1440, - 100 = 1340. Earnings is (base x (1 +
    // a) + b) x n: (1150 + 20) x 2 = 2340. With a at 12000 the share left stops at 0 instead of
    // turning negative, and the flat 5 still comes off, hence -5. For the cost, 666700000 has no
    // exact float: neighbours there lie 64 apart, which gives 666700032.
    const Case cases[] = {
        {"time, P 2000", MapBuffFormula::Time(3600, {.a = 2000}), 2880},
        {"time, P 2000 S 10000", MapBuffFormula::Time(3600, {.a = 2000, .c = 10000}), 1440},
        {"time, P 2000 S 10000 F 100", MapBuffFormula::Time(3600, {.a = 2000, .b = 100, .c = 10000}), 1340},
        {"time, no buffs", MapBuffFormula::Time(3601, none), 3601},
        {"time, reduction past 100 % leaves minus the flat part", MapBuffFormula::Time(3600, {.a = 12000, .b = 5}), -5},
        {"earnings, P 1500 F 20", MapBuffFormula::Earnings(1000, {.a = 1500, .b = 20}), 1170},
        {"earnings, P 1500 F 20 E 2", MapBuffFormula::Earnings(1000, {.a = 1500, .b = 20, .n = 2}), 2340},
        {"settlement has no multiple", MapBuffFormula::Settlement(1000, {.a = 1500, .b = 20, .n = 2}), 1170},
        {"plunder has no flat part", MapBuffFormula::Plunder(1000, {.a = 1500, .b = 20, .n = 2}), 1150},
        {"cost, single precision", MapBuffFormula::Cost64(1000000000, {.a = 3333}), 666700032},
        {"cost, 32 bits", MapBuffFormula::Cost(1000000000, {.a = 3333}), 666700032},
        {"rounded cost", MapBuffFormula::RoundedCost(1000000000, {.a = 3333}), 666700000},
        {"cost, P 3000", MapBuffFormula::Cost(1000000, {.a = 3000}), 700000},
        {"rounded cost, P 3000", MapBuffFormula::RoundedCost(1000000, {.a = 3000}), 700000},
        {"multiple of none", MapBuffFormula::Multiple(none), 1},
        {"output multiple of none", MapBuffFormula::OutputMultiple(none), 1},
        {"earnings beyond 32 bits saturate",
         MapBuffFormula::Earnings(std::numeric_limits<int32_t>::max(), {.a = 10000}),
         std::numeric_limits<int32_t>::max()},
        {"cost beyond 32 bits saturates", MapBuffFormula::Cost(std::numeric_limits<int32_t>::min(), {.b = 1000000}),
         std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
}

TEST(MapBuffFormulaTest, ElapsedTimeUnderAMultiple) {
    // The arguments are total, start, real start, now, the buff's start and its multiple. The gap
    // between start and real start is credited in full: 1100 - 1000 = 100. Time since the real
    // start adds 1200 - 1100 = 100, so 600 - 200 = 400 remain.
    EXPECT_EQ(MapBuffFormula::RemainingUnderMultiple(600, 1000, 1100, 1200, std::nullopt, 1), 400);
    // The buff doubles the stretch from 1150 to 1200: 100 credited + 50 plain + 50 x 2 = 250,
    // which leaves 350.
    EXPECT_EQ(MapBuffFormula::RemainingUnderMultiple(600, 1000, 1100, 1200, 1150, 2), 350);
    // The doubled stretch is cut to begin at the real start, 1100, so the credited 100 is not
    // doubled as well: 100 + 100 x 2 = 300.
    EXPECT_EQ(MapBuffFormula::RemainingUnderMultiple(600, 1000, 1100, 1200, 1000, 2), 300)
        << "a buff that started before the task counts from the task's start";
    EXPECT_EQ(MapBuffFormula::RemainingUnderMultiple(600, 1000, 1100, 5000, 1150, 2), 0) << "never below 0";
    // The credit would be 1000 - 1100 = -100 and is held at 0. The 200 s since the real start
    // still count.
    EXPECT_EQ(MapBuffFormula::RemainingUnderMultiple(600, 1100, 1000, 1200, std::nullopt, 1), 400)
        << "a real start before the start credits nothing";
}

TEST_F(MapBuffMgrTest, WithoutBuffsBasesComeBackAndMultiplesAreOne) {
    Login({});
    EXPECT_EQ(mgr->SpawnSoldierTime(3600), 3600);
    EXPECT_EQ(mgr->BuildingTotalTime(17), 17);
    EXPECT_EQ(mgr->MetalMore(1000), 1000);
    EXPECT_EQ(mgr->BuildingLevelUpCost(int64_t{1000000000}), 1000000000);
    // Prices through the sums give the base back too, so a caller may take the sums without first
    // asking whether any buff is owned.
    EXPECT_EQ(MapBuffFormula::RoundedCost(int64_t{1000000000}, mgr->BuildingLevelUpCostSums()), 1000000000);
    EXPECT_EQ(mgr->BuildTimeGoes(), 1);
    EXPECT_EQ(mgr->ResMultiple(), 1);
    // Callers have to test the pointer before they walk the list, since a kind with no owned buff
    // gives null.
    EXPECT_EQ(mgr->GetBuffsByType(MapBuffType::Type4), nullptr) << "null, not an empty list";
}

TEST_F(MapBuffMgrTest, OwnedBuffsFeedTheirEffects) {
    Login({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {11}});
    // Rows 1, 2 and 3 are all of type 4 and fill a, c and b: 3600 x 0.8 / 2 - 100 = 1340.
    EXPECT_EQ(mgr->SpawnSoldierTime(3600), 1340);
    EXPECT_EQ(mgr->SpawnTankTime(3600), 1340) << "type 4 shortens all three production times";
    // Rows 4, 5 and 6 fill a, b and n: (1000 x 1.15 + 20) x 2 = 2340.
    EXPECT_EQ(mgr->MetalMore(1000), 2340);
    EXPECT_EQ(mgr->OilMore(1000), 2340);
    EXPECT_EQ(mgr->ResMultiple(), 2);
    // The two overloads differ on purpose in this check: the 32-bit one gives the single-precision
    // result, the 64-bit one the rounded cost. Swapping the argument's type at a call therefore
    // changes the price shown for large amounts.
    EXPECT_EQ(mgr->BuildingLevelUpCost(int32_t{1000000000}), 666700032);
    EXPECT_EQ(mgr->BuildingLevelUpCost(int64_t{1000000000}), 666700000);
    EXPECT_EQ(MapBuffFormula::RoundedCost(int64_t{1000000000}, mgr->BuildingLevelUpCostSums()), 666700000)
        << "the sums a cost row prices all its resources with";
    EXPECT_EQ(mgr->SpawnUnitCost(int32_t{1000000}), 700000);
    EXPECT_EQ(mgr->SpawnUnitCost(int64_t{1000000}), 700000);
    EXPECT_EQ(mgr->PowerMore(10), 20);
    EXPECT_EQ(mgr->BuildingRepairTotalTime(3600), 3600) << "no buff kind feeds repairs";
    ASSERT_NE(mgr->GetBuffsByType(MapBuffType::Type4), nullptr);
    EXPECT_EQ(mgr->GetBuffsByType(MapBuffType::Type4)->size(), 3u);
}

TEST_F(MapBuffMgrTest, AdditionCntCountsAKindOnceForEachTimeItIsListed) {
    Login({{1}, {2}, {3}, {4}, {9, 0, kNow + 100}});
    using T = MapBuffType;
    struct Case {
        const char* what;
        MapBuffMgr::BuffList kinds;
        MapBuffSums want;
    };
    // Type 4 holds a 2000, b 100 and c 10000, type 5 holds a 1500. Listing type 4 twice gives 2 x
    // 2000 + 1500 = 5500 for a and doubles b and c, so a list must not repeat a kind unless double
    // counting is wanted.
    const Case cases[] = {
        {"each kind once", {T::Type4, T::Type5}, {.a = 3500, .b = 100, .c = 10000}},
        {"a kind listed twice counts twice", {T::Type4, T::Type5, T::Type4}, {.a = 5500, .b = 200, .c = 20000}},
        {"an unknown kind adds nothing", {T::None, T::Type5}, {.a = 1500}},
        {"a buff that starts later counts nowhere", {T::Type1}, {}},
        {"no kinds", {}, {}},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that the call sets all five outputs itself: a sum that stays
        // empty must come back as 0, and a value merely added on top would be off by one.
        int32_t a = -1, b = -1, cs = -1, d = -1, n = -1;
        mgr->AdditionCnt(c.kinds, a, b, cs, d, n);
        EXPECT_EQ(a, c.want.a) << c.what;
        EXPECT_EQ(b, c.want.b) << c.what;
        EXPECT_EQ(cs, c.want.c) << c.what;
        EXPECT_EQ(d, c.want.d) << c.what;
        EXPECT_EQ(n, c.want.n) << c.what;
    }
}

TEST_F(MapBuffMgrTest, AdditionsAndTimesOfOneBuff) {
    Login({{9, 1.5f}, {10, 0.0f, kNow + 100}});
    EXPECT_FLOAT_EQ(mgr->GetMapBuffData(9)->Addition(), 4.5f);
    // Row 9 has value 3, times mult 1.5 gives 4.5, and the whole-number result is 4, not 5. Row 10
    // is of the same type but has not started, so it adds nothing.
    EXPECT_EQ(mgr->BuildTimeGoes(), 4) << "1.5 x 3 counts 4; the buff that starts later counts nowhere";
    EXPECT_EQ(mgr->GetValidBuff(MapBuffType::Type1, MapBuffArgsType::TimeGoesMultiple), mgr->GetMapBuffData(9));
    EXPECT_FLOAT_EQ(mgr->GetMapBuffData(10)->Addition(), 2.0f) << "mult 0 counts the value once";

    Login({{10, 0.0f, kNow + 100}});
    EXPECT_EQ(mgr->GetValidBuff(MapBuffType::Type1, MapBuffArgsType::TimeGoesMultiple), nullptr);
    // The two lookups part ways on a buff still to start: GetValidBuff skips it, GetValidBuff1
    // returns it. IsBuffWorking agrees with the first.
    EXPECT_EQ(mgr->GetValidBuff1(MapBuffType::Type1, MapBuffArgsType::TimeGoesMultiple), mgr->GetMapBuffData(10));
    EXPECT_FALSE(mgr->IsBuffWorking(MapBuffType::Type1, MapBuffArgsType::TimeGoesMultiple));

    // The end, 2^40, lies about a trillion seconds ahead, far beyond what 32 bits hold, so the
    // remaining and total times must stop at 2147483647 instead of wrapping. The second buff has
    // start and end 0 and counts as ended.
    Login({{9, 0, kNow - 50, int64_t{1} << 40}, {10, 0, 0, 0}});
    EXPECT_EQ(mgr->GetMapBuffData(9)->RemainTime(), 2147483647);
    EXPECT_EQ(mgr->GetMapBuffData(9)->PassTime(), 50);
    EXPECT_EQ(mgr->GetMapBuffData(9)->BuffTotalTime(), 2147483647) << "clamped";
    EXPECT_FALSE(mgr->GetMapBuffData(10)->IsBuffValid()) << "expire 0";
    EXPECT_EQ(mgr->GetMapBuffData(10)->RemainTime(), 0);
    const MapBuffArgsType kinds[] = {MapBuffArgsType::AddEarnings, MapBuffArgsType::TimeGoesMultiple};
    // One match in the list is enough: row 9 is a TimeGoesMultiple, and the AddEarnings listed
    // before it matches nothing.
    EXPECT_TRUE(mgr->IsBuffWorking(MapBuffType::Type1, kinds));

    Login({{42}, {9}});
    EXPECT_EQ(mgr->GetMapBuffData(42), nullptr) << "a buff without a row is not owned";
    EXPECT_NE(mgr->GetMapBuffData(9), nullptr);
}

// At kNow the sum is 100 credited + 50 at normal speed + 50 x 2 under the buff = 250, so 600 - 250
// = 350. The multiple is taken from the buff of the asked type that runs at the moment of the
// call.
TEST_F(MapBuffMgrTest, RemainingTimeOfARunningTaskUsesTheRunningMultiple) {
    Login({{10, 0, kNow - 50}});
    // total 600, begun 150 s ago with 100 s credited; the x2 buff runs for the last 50 s.
    EXPECT_EQ(mgr->RemainingTime(MapBuffType::Type1, 600, kNow - 200, kNow - 100), 350);
    EXPECT_EQ(mgr->RemainingTime(MapBuffType::Type2, 600, kNow - 200, kNow - 100), 400) << "no buff of type 2";
    h.RunFor(3700);  // the buff has ended
    // The server time has moved on with the engine, past the buff's end at kNow + 3600. Once it is
    // over, the buff's stretch is no longer doubled: 3700 s and the earlier 200 s count once each.
    EXPECT_EQ(mgr->RemainingTime(MapBuffType::Type1, 10000, kNow - 200, kNow - 100), 10000 - 3700 - 200);
}

TEST_F(MapBuffMgrTest, PushesAddChangeAndDelete) {
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    Login({{1}});
    // Gives the player cache a record in which pushed buffs can be kept; the checks on MapBuff()
    // below read it.
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<CJsonPlayer>();
    EventTap<CEvent::MapBuffAdd, CEvent::MapBuffChange, CEvent::MapBuffDelete, CEvent::UpdateMapBuffEnd> tap;

    Push({}, std::vector<int32_t>{77});
    EXPECT_EQ(tap.Count<CEvent::UpdateMapBuffEnd>(), 1) << "a deletion-only push still ends";
    EXPECT_EQ(tap.Count<CEvent::MapBuffDelete>(), 0) << "an unowned deletion fires nothing";

    // One push with three outcomes: 2 is new and fires an add, 1 is owned and fires a change, 42
    // has no row and fires neither. Buff 1 now has mult 2, so its addition is 2 x 2000 = 4000.
    Push({{2, Record(2, 0, kNow - 1, kNow + 60)}, {1, Record(1, 2, kNow - 1, kNow + 60)}, {42, Record(42, 0, 0, 9)}},
         std::nullopt);
    EXPECT_EQ(tap.Count<CEvent::MapBuffAdd>(), 1);
    EXPECT_EQ(tap.Count<CEvent::MapBuffChange>(), 1);
    EXPECT_EQ(mgr->GetMapBuffData(42), nullptr) << "no row: logged, not owned";
    ASSERT_NE(SelfPlayerInfo::Instance()->PlayerInfoCache().MapBuff(), nullptr);
    EXPECT_TRUE(SelfPlayerInfo::Instance()->PlayerInfoCache().MapBuff()->Contains(42)) << "but cached";
    EXPECT_FLOAT_EQ(mgr->GetMapBuffData(1)->Addition(), 4000.0f);

    Push({}, std::vector<int32_t>{1});
    EXPECT_EQ(tap.Count<CEvent::MapBuffDelete>(), 1);
    EXPECT_EQ(mgr->GetMapBuffData(1), nullptr);
    EXPECT_EQ(tap.Count<CEvent::UpdateMapBuffEnd>(), 3);

    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(3);
    // The count of end events stays at 3 afterwards, so a push during the guide is dropped as a
    // whole and does not even fire its closing event.
    Push({{3, Record(3, 0, kNow - 1, kNow + 60)}}, std::nullopt);
    EXPECT_EQ(mgr->GetMapBuffData(3), nullptr) << "ignored during the guide";
    EXPECT_EQ(tap.Count<CEvent::UpdateMapBuffEnd>(), 3);
}

TEST_F(MapBuffMgrTest, PushesBeforeLoginAndAfterLogoutAreIgnored) {
    // The guide must count as over here; otherwise the pushes would be ignored for that reason and
    // the test would prove nothing about login state.
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    EventTap<CEvent::UpdateMapBuffEnd> tap;
    Push({{1, Record(1, 0, kNow - 1, kNow + 60)}}, std::nullopt);
    EXPECT_EQ(tap.Count<CEvent::UpdateMapBuffEnd>(), 0);
    Login({{1}});
    // Logout empties the owned set at once and also shuts the manager to pushes, so a late one
    // cannot bring buffs back for a player who has left.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::LogoutEvent());
    EXPECT_TRUE(mgr->OwnerMapBuffs().empty());
    Push({{1, Record(1, 0, kNow - 1, kNow + 60)}}, std::nullopt);
    EXPECT_EQ(tap.Count<CEvent::UpdateMapBuffEnd>(), 0);
}

TEST_F(MapBuffMgrTest, TheBuffCardRequestHoldsItsLockUntilTheReply) {
    auto host = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), host);
    host->Respond("sendMessage", eng::HostResult::Ok());
    host->Respond("addCustomEvent", eng::HostResult::Ok());
    auto locks = InstallFake<FakeScreenLock>();
    auto dialogs = std::make_shared<FakeDialogs>();
    DialogsPort::Install(dialogs);
    // The turns are used up in order, one for each request: success, refusal, then no answer at
    // all.
    auto scenario = devserver::ParseScenario(
        R"({"commands": {"game.costBuffCard": {"turns": [{"code": 0}, {"code": 1}, {"action": "drop"}]}}})");
    ASSERT_TRUE(scenario) << scenario.error();
    devserver::DevServer server(std::move(*scenario));
    std::string why;
    ASSERT_TRUE(server.Start(0, &why)) << why;
    // Recording is switched on before the login, which gives the check on empty auth.Login bodies
    // its meaning.
    server.RecordRequestBodies(true);
    GameConnector::Instance()->InitSvrAddrInfo(server.Url());
    bool done = false;
    GameConnector::Instance()->Login(false, "", [&](auto&) { done = true; });
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return done; }, 1200));
    EXPECT_TRUE(server.RequestBodies("auth.Login").empty()) << "login bodies are never kept";

    // The inner lambda copies n, because n is a parameter of the outer one and is gone by the time
    // the predicate runs. locks outlives both and is taken by reference.
    const auto released = [&](size_t n) { return [&, n] { return locks->removed.size() >= n; }; };
    mgr->ReqCostBuffCard(7);
    ASSERT_EQ(locks->added.size(), 1u);
    // The lock goes on inside the request call, before any pumping, under the command's name and
    // with a limit of 5 s.
    EXPECT_EQ(locks->added[0], (std::pair<std::string, float>{"game.costBuffCard", 5.0f}));
    EXPECT_TRUE(locks->removed.empty()) << "held until the reply";
    ASSERT_TRUE(eng::test::PumpUntil(h, released(1), 1200));
    const auto bodies = server.RequestBodies("game.costBuffCard");
    ASSERT_EQ(bodies.size(), 1u);
    const auto item = bodies[0].Root().FindMember("itemId");
    ASSERT_NE(item, bodies[0].Root().MemberEnd());
    EXPECT_EQ(item->value.GetInt64(), 7);
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::IDLE));

    mgr->ReqCostBuffCard(8);  // code 1: logged only
    ASSERT_TRUE(eng::test::PumpUntil(h, released(2), 1200));
    EXPECT_EQ(dialogs->Of("message").size(), 1u);

    mgr->ReqCostBuffCard(9);  // no reply: the time-out (5 s of engine time) releases the lock
    ASSERT_TRUE(eng::test::PumpUntil(h, released(3), 1200, 0.001));
    EXPECT_EQ(dialogs->Of("message").size(), 1u);
    // All three endings release under the name the lock was added with.
    EXPECT_EQ(locks->removed, (std::vector<std::string>(3, "game.costBuffCard")));
}

}  // namespace
}  // namespace wendle::test
