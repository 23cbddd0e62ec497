// The super-weapon stock and the carried set against the in-process local server: the merge of
// the local offsets, the factory's limits, the carry request and the stock pushes.
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperWeaponData.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/assets/Asset.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/TestPaths.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

// Base centre and the super-weapon factory: 20 storage and 6 carry places at level 1.
constexpr const char* kBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
    "50": {"id": 50, "model": 50, "superWeaponCap1": [20], "superWeaponCap2": [6], "costs": [{"time": 10}]}
}})";

// 701 takes 1 place, 702 takes 2; 703 has no super-weapon row; 704 is known but not in stock.
constexpr const char* kUnitRows = R"({"unit": {
    "701": {"id": 701, "group": 12, "storage": 1},
    "702": {"id": 702, "group": 12, "storage": 2},
    "703": {"id": 703, "group": 12, "storage": 1},
    "704": {"id": 704, "group": 12, "storage": 1}
}})";

// A stock record becomes a weapon only when its id has a row here. 703 is in the unit table alone,
// so its stock counts as 0; 704 has a row, so a later push can add it.
constexpr const char* kSuperRows = R"({"super_weapon": {
    "701": {"id": 701, "level": 1}, "702": {"id": 702, "level": 1}, "704": {"id": 704, "level": 1}
}})";

// Encodes the rows and registers them as Table under the config folder's path, so each test sees
// just the rows written above.
template <class Table>
void AddRows(const char* file, const char* rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

// Runs each test as a logged-in player. Derived fixtures change only the scenario and share the
// tables, the fakes and the login.
class SuperWeaponServerTest : public ::testing::Test {
protected:
    // Virtual so that a derived fixture can pick another server script. SetUp calls it once the
    // whole object is built, so the override is the one that answers.
    virtual const char* Scenario() const { return "superweapons.json"; }

    // The order matters: tables, dialogs and guide flag are in place before the server starts, and
    // the managers are plugged in before the login whose data they take. A failed ASSERT here also
    // keeps the test body from running.
    void SetUp() override {
        AddRows<JCBuilding>("building.json", kBuildingRows);
        AddRows<JCUnit>("unit.json", kUnitRows);
        AddRows<JCSuperWeapon>("super_weapon.json", kSuperRows);
        DialogsPort::Install(dialogs);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide

        ASSERT_TRUE(net.Start(Scenario()));
        supers = SuperWeaponMgr::Instance();
        // The storage and carry limits come from the factory building, so the building manager has
        // to be there beside the one under test.
        net.Plug<BuildingMgr>();
        net.Plug<SuperWeaponMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }

    size_t Sent() const { return net.Sent("game.setSuperWeaponBattleCarry"); }

    // Counts from 0 in the order of sending: Body(0) is the first carry request of the test.
    std::string Body(size_t i) const { return net.Body("game.setSuperWeaponBattleCarry", i); }

    // The returned pointer owns the unit. Where a test passes Unit(702).get(), the temporary lives
    // until the end of that statement, long enough for the call.
    static std::shared_ptr<UnitData> Unit(int32_t type) { return UnitMgr::Instance()->GetOnceUnitData(type); }

    // Declared before net, which takes a reference to it: members are built in this order and
    // destroyed in reverse, so the harness outlives the login.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    // Not owned. It is set in SetUp, after the server has started.
    SuperWeaponMgr* supers = nullptr;
};

TEST_F(SuperWeaponServerTest, TheLoginStockAndTheServersCarriedSet) {
    EXPECT_EQ(supers->SpawnWeapons().size(), 2u) << "703 has no super-weapon row";
    EXPECT_EQ(supers->GetOwnSuperWeaponCnt(701), 3);
    EXPECT_EQ(supers->GetHoldWeaponCntByType(702), 1);
    EXPECT_EQ(supers->GetHoldWeaponCntByType(703), 0);
    EXPECT_EQ(supers->GetCarryWeaponDic(), (SuperWeaponMgr::CarrySet{{701, 2}, {702, 1}}))
        << "counts of 0 and below are left out";
    EXPECT_TRUE(supers->IsAutoFill());
    EXPECT_EQ(supers->WeaponCapacity(), 20);
    EXPECT_EQ(supers->WeaponCarryCnt(), 6);
    // Places, not pieces: 2 of 701 at 1 place and 1 of 702 at 2 places make 4.
    EXPECT_EQ(supers->GetCurCarryCapacity(), 4);
    EXPECT_EQ(supers->GetCurProduceCapacity(), 5) << "3 x 1 + 1 x 2";
    // 5 of the 20 places are used and a 702 takes 2. Seven more give 5 + 14 = 19, which fits;
    // eight give 21, which does not. Without a unit there is nothing to measure, so any number
    // passes.
    EXPECT_TRUE(supers->CheckProduceLimit(Unit(702).get(), 7));
    EXPECT_FALSE(supers->CheckProduceLimit(Unit(702).get(), 8));
    EXPECT_TRUE(supers->CheckProduceLimit(nullptr, 1000));

    // After InstallPort other modules read the carried set through the port. It has to show the
    // same pairs as the manager itself.
    SuperWeaponMgr::InstallPort();
    EXPECT_EQ(SuperWeaponPort::Current()->GetCarryWeaponDic(), (eng::OrderedMap<int64_t, int32_t>{{701, 2}, {702, 1}}));
}

// One change by the player. The number is a difference to what is carried now, negative to carry
// fewer, and not a new total.
struct OffsetStep {
    int32_t type;
    int32_t number;
};
// merged is the set expected after all steps, on top of the login set of 2 x 701 and 1 x 702.
// valid tells whether offsets are expected to remain afterwards.
struct OffsetCase {
    const char* name;
    std::vector<OffsetStep> steps;
    SuperWeaponMgr::CarrySet merged;
    bool valid;
};
// Test names and failure lines show the case's name, not its bytes.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class SuperWeaponOffsetTest : public SuperWeaponServerTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(SuperWeaponOffsetTest, OffsetsMergeClampedToTheStock) {
    const OffsetCase& c = GetParam();
    EXPECT_FALSE(supers->IsValidCache());
    // Steps add up on the same offsets, so +1 and then -1 of one type cancel out.
    for (const OffsetStep& step : c.steps) {
        supers->SyncCarryWeapon(Unit(step.type), step.number);
    }
    // The clamp works both ways. For 701, 2 + 2 = 4 is cut to the 3 in stock; for 702, 1 - 3 = -2
    // is raised to 0, and the type stays in the set with count 0. A type that is not in stock adds
    // no entry.
    EXPECT_EQ(supers->GetCarryWeaponWithCache(), c.merged);
    EXPECT_EQ(supers->IsValidCache(), c.valid);
    // True in the cancelled case as well, where IsValidCache is false: the two answer different
    // questions and can't stand in for each other.
    EXPECT_TRUE(supers->EquipChanged());
    // None of the cases runs into the carry limit. The largest, two more of 701, comes to 4 + 2 =
    // 6 places, exactly the 6 there are.
    EXPECT_TRUE(dialogs->Of("message").empty());
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Merges, SuperWeaponOffsetTest,
                         ::testing::Values(OffsetCase{"MoreThanInStock", {{701, 2}}, {{701, 3}, {702, 1}}, true},
                                           OffsetCase{"FewerThanCarried", {{702, -3}}, {{701, 2}, {702, 0}}, true},
                                           OffsetCase{"TypeNotInStock", {{704, 1}}, {{701, 2}, {702, 1}}, true},
                                           OffsetCase{
                                               "BackAndForth", {{701, 1}, {701, -1}}, {{701, 2}, {702, 1}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuperWeaponServerTest, CarryingMoreThanInStockLeavesNothingMoreToCarry) {
    // The tap must exist before the change, since it records only what fires during its lifetime.
    EventTap<CEvent::SynEquipSuperWeaponCnt> tap;
    supers->SyncCarryWeapon(Unit(701), 2);
    ASSERT_EQ(tap.Size(), 1u);
    // The event carries the number asked for, 2, although the stock lets the count grow by just 1,
    // from 2 to 3.
    EXPECT_EQ(tap.Of<CEvent::SynEquipSuperWeaponCnt>()[0].number, 2);
    EXPECT_EQ(supers->GetEquipCnt(701), 3);
    EXPECT_EQ(supers->GetCanCarryCnt(701), 0);
    // The one 702 in stock is already carried, so nothing is left, whatever places are free.
    EXPECT_EQ(supers->GetCanCarryCnt(702), 0);
    EXPECT_EQ(supers->GetEquipCnt(704), 0) << "not in stock";

    // 3 x 1 + 1 x 2 = 5 places used of 6: two more of 702 do not fit.
    supers->SyncCarryWeapon(Unit(702), 1);
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));
    EXPECT_EQ(tap.Size(), 1u) << "a refused change fires nothing";
    EXPECT_EQ(supers->GetEquipCnt(702), 1);
}

TEST_F(SuperWeaponServerTest, TheCarryRequestSendsTheMergedSetAndAlwaysDropsTheOffsets) {
    // Nothing changed: nothing is sent.
    supers->ReqCarryWeapon();
    // These two offsets cancel, so the request that follows finds nothing to send and takes no
    // screen lock either.
    supers->SyncCarryWeapon(Unit(701), 1);
    supers->SyncCarryWeapon(Unit(701), -1);
    supers->ReqCarryWeapon();
    EXPECT_EQ(Sent(), 0u);
    EXPECT_TRUE(locks->added.empty());

    // Reply of code 0, a dropped turn (time-out), then code 2: each drops the offsets.
    for (size_t turn = 0; turn < 3; ++turn) {
        // Each turn starts from the server's set again, because the turn before dropped its
        // offsets. That makes the three outcomes comparable.
        supers->SyncCarryWeapon(Unit(702), -3);
        ASSERT_TRUE(supers->IsValidCache());
        supers->ReqCarryWeapon();
        // The released lock marks the end of a turn for all three outcomes, also for the time-out,
        // where no reply could be waited for.
        ASSERT_TRUE(Pump([&] { return locks->removed.size() == turn + 1; })) << "turn " << turn;
        EXPECT_FALSE(supers->IsValidCache()) << "turn " << turn;
        EXPECT_FALSE(supers->EquipChanged());
        // Even after the reply of code 0 the login set is back: the reply itself does not change
        // what is carried.
        EXPECT_EQ(supers->GetCarryWeaponWithCache(), (SuperWeaponMgr::CarrySet{{701, 2}, {702, 1}}));
        // The body holds the whole merged set instead of the difference, and 702 is sent with an
        // explicit 0.
        EXPECT_EQ(Body(turn), R"({"battleCarry":{"701":2,"702":0}})") << "turn " << turn;
    }
    EXPECT_EQ(locks->added[0], (std::pair<std::string, float>{"game.setSuperWeaponBattleCarry", 5.0F}));
}

TEST_F(SuperWeaponServerTest, StockPushesReplaceAddAndDelete) {
    EventTap<CEvent::SuperWeaponUpdateEnd> ends;
    CEventManager::FireEvent(EventSender(), CEvent::SuperWeaponUpdate(nullptr, nullptr));
    EXPECT_EQ(ends.Size(), 0u) << "an empty push fires nothing";

    // Keyed by weapon id. Records in this map replace or add, while the separate id list deletes.
    auto update = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperWeapon>>>();
    auto changed = std::make_shared<CJsonSuperWeapon>();
    changed->id = 701;
    changed->type = 701;
    changed->count = 9;
    auto added = std::make_shared<CJsonSuperWeapon>();
    added->id = 704;
    added->type = 704;
    added->count = 2;
    update->InsertOrAssign(701, changed);
    update->InsertOrAssign(704, added);
    CEventManager::FireEvent(
        EventSender(),
        CEvent::SuperWeaponUpdate(update, std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{702})));
    // Replacing, adding and deleting arrive in one push and end in a single event.
    EXPECT_EQ(ends.Size(), 1u);
    // The pushed count replaces the old one: 9, not 3 + 9.
    EXPECT_EQ(supers->GetHoldWeaponCntByType(701), 9);
    EXPECT_EQ(supers->GetHoldWeaponCntByType(704), 2);
    EXPECT_EQ(supers->GetHoldWeaponCntByType(702), 0);
    // The cached player record has to follow the manager's stock, or the two would disagree on
    // what the player owns.
    const auto& cached = SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->super_weapon;
    EXPECT_NE(cached.Find(704), nullptr);
    EXPECT_EQ(cached.Find(702), nullptr);
    EXPECT_EQ(supers->GetCanUnlockInfo(10).size(), 0u) << "the factory offers no research here";
}

class SuperWeaponPushTest : public SuperWeaponServerTest {
protected:
    // This script sends a push of its own after the login; the test fires no event by hand.
    const char* Scenario() const override { return "superweapons_pushes.json"; }
};

TEST_F(SuperWeaponPushTest, TheServersPushChangesTheStockAndTheCarriedSet) {
    EventTap<CEvent::SuperWeaponUpdateEnd> ends;
    // The end event shows that the stock is updated, so the checks below must not run before it.
    ASSERT_TRUE(Pump([&] { return ends.Size() == 1u; }));
    EXPECT_EQ(supers->GetHoldWeaponCntByType(701), 9);
    EXPECT_EQ(supers->GetHoldWeaponCntByType(702), 0) << "deleted";
    EXPECT_EQ(supers->GetHoldWeaponCntByType(704), 2) << "added";
    // The same push carries the server's new carried set.
    EXPECT_EQ(supers->GetCarryWeaponDic(), (SuperWeaponMgr::CarrySet{{701, 4}}));
    EXPECT_FALSE(supers->IsAutoFill());
    // 9 in stock less the 4 now carried.
    EXPECT_EQ(supers->GetCanCarryCnt(701), 5);
    EXPECT_EQ(supers->GetCurProduceCapacity(), 11) << "9 x 1 + 2 x 1";
    const auto& cached = SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->super_weapon;
    EXPECT_EQ(cached.Find(702), nullptr);
    EXPECT_NE(cached.Find(704), nullptr);
}

class SuperWeaponNoFactoryTest : public SuperWeaponServerTest {
protected:
    const char* Scenario() const override { return "superweapons_nofactory.json"; }
};

// Both limits are 0 without the factory, so one more of anything is too much. Carrying fewer is
// let through without that check.
TEST_F(SuperWeaponNoFactoryTest, WithoutAFactoryOnlyCarryingFewerPasses) {
    EXPECT_EQ(supers->WeaponCapacity(), 0);
    EXPECT_EQ(supers->WeaponCarryCnt(), 0);
    EXPECT_FALSE(supers->CheckProduceLimit(Unit(701).get(), 1));

    // Clear the server's set so that carrying fewer starts from nothing.
    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar(SuperWeaponMgr::kCarryVar);
    supers->SyncCarryWeapon(Unit(701), 1);
    ASSERT_EQ(dialogs->Of("message").size(), 1u) << "refused";
    EXPECT_FALSE(supers->IsValidCache());
    // Nothing is carried, yet the offset of -1 is kept and counts as a change. The message count
    // stays at the 1 from the refusal above.
    supers->SyncCarryWeapon(Unit(701), -1);
    EXPECT_EQ(dialogs->Of("message").size(), 1u) << "carrying fewer passes";
    EXPECT_TRUE(supers->IsValidCache());
}

}  // namespace
}  // namespace wendle::test
