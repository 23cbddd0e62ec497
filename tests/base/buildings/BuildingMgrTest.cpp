// The building registry: the login, the look-ups and counts, and the build and upgrade check with
// the sort key and build state the model derives from it.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/map/BaseMapBuildData.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Data.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "player/VipMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/UICommonTextDialog.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Rows: 14 the base centre; 2 an oil factory (2 allowed from level 1, 4 from level 3, at most 4);
// 17 a wall; 1201 a store of allowed count 0; 30 a lab needing a level-3 oil factory and two items;
// 44 a hero altar.
constexpr const char* kRows = R"(
    "14": {"id": 14, "model": 14, "order": 1, "quantity": [1],
           "costs": [{"time": 10}, {"time": 20, "r1": 100}, {"time": 30}, {"time": 40}, {"time": 50}, {"time": 60}]},
    "2": {"id": 2, "model": 2, "order": 5, "quantity": [2, 2, 4, 4], "group": 1, "category": "building",
          "costs": [{"time": 10, "r1": 50}, {"time": 20, "r1": 5000}, {"time": 30}]},
    "17": {"id": 17, "model": 17, "order": 9, "quantity": [10], "group": 3, "category": "building",
           "costs": [{"r1": 30, "r2": 20}]},
    "1201": {"id": 1201, "model": 3, "order": 4, "quantity": [0], "group": 1, "category": "building",
             "costs": [{"r1": 1}]},
    "30": {"id": 30, "model": 12, "order": 3, "quantity": [1], "group": 2, "category": "building", "blocked": true,
           "costs": [{"re": [[2, 1, 3]]}, {"items": [[10001, 2]]}, {"r1": 1, "r14": 5}]},
    "44": {"id": 44, "model": 44, "order": 7, "quantity": [2], "costs": [{"time": 5}]}
)";

// Sets only the three fields that every test needs; the rest keep the defaults of CJsonBuilding. A
// test that needs running timers writes begin_upgrade, realBeginUpgrade or start_repaire_time on
// the returned record before handing it to a login or a push.
std::shared_ptr<CJsonBuilding> Record(int64_t id, int32_t type, int32_t level) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = id;
    r->type = type;
    r->level = level;
    return r;
}

// Each test starts with the table of kRows, one item row, a fixed clock and an empty player, but
// with nobody logged in. The manager, SelfPlayerInfo and the login message share one `player`
// object, so a test can write to player->base2 or player->military after the login and the code
// under test reads the new value.
class BuildingMgrTest : public ::testing::Test {
protected:
    // The building table has to be in place before Login runs, because the registry skips a record
    // whose type has no row. With the config loaded later, the tests would start from an empty
    // registry.
    void SetUp() override {
        auto asset =
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "building.json",
                                               JCManager::EncodeAsset(std::string("{\"building\":{") + kRows + "}}"));
        JCManager::Instance()->AddConfig<JCBuilding>(asset);
        // A syntax error in kRows stops the test here. A fatal failure in SetUp keeps gtest from
        // running the test body, so the cause shows up once and not as a string of failed
        // look-ups.
        ASSERT_NE(JCManager::Instance()->GetConfig<JCBuilding>(), nullptr);
        // Item 10001 is the one that row 30 asks for at level 1, and that two tests add to the
        // costs of the oil factory.
        AddPropTable(R"("10001": {"id": 10001, "type": 1})");
        // Timer tests count from this instant. The test of the free builders writes the same
        // number out for its expiry and start times, so the two have to change together.
        Utility::SetServerTime(1767600000);
        player->user = std::make_shared<CJsonUser>();
        player->base2 = std::make_shared<CJsonBase>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        BagMgr::Install();
        mgr = BuildingMgr::Instance();
    }
    // Records pile up in player->building, which is not emptied between calls. A second Login in
    // one test therefore sends the earlier records again together with the new ones, and a record
    // under a known id replaces the old one. After mgr->Clear() a Login likewise brings back what
    // earlier Logins put in, but not what came only by a push.
    void Login(std::vector<std::shared_ptr<CJsonBuilding>> records) {
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = player;
        for (auto& r : records) {
            player->building[r->id] = r;
        }
        mgr->InitByLogin(login);
    }
    /// The fixture's loaded row, for a case that sets its config up before any building of the
    /// row exists: the buildings and the manager hand their rows out read-only.
    JCBuildingData& TableRow(int32_t type) {
        JCBuildingData* row = nullptr;
        const auto table = JCManager::Instance()->GetConfig<JCBuilding>();
        // EXPECT and not ASSERT, since the fatal macros of gtest return without a value and so
        // compile only in void functions.
        EXPECT_TRUE(table && table->GetItem(type, row) && row) << type;
        return *row;
    }
    // `level` is the level the building has now, and it is also the index of the cost row: level 0
    // asks about placing a new one and reads costs[0], level 1 asks about the step to level 2 and
    // reads costs[1]. Each call uses a new result node, so no code is left over from the check
    // before.
    int32_t Check(int32_t type, int32_t level) {
        auto row = mgr->GetBuildingConfig(type);
        EXPECT_NE(row, nullptr) << type;
        Data result(DATA_TYPE::Type_Dictionary);
        mgr->upgradeCheck(level, *row, result);
        return result.getInteger("error");
    }

    // Declared first, so it is built before the player and destroyed after it.
    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>();
    BuildingMgr* mgr = nullptr;
};

TEST_F(BuildingMgrTest, TheLoginFillsTheRegistrySkippingRecordsWithoutRow) {
    Login({Record(1, 14, 5), Record(2, 2, 1), Record(3, 2, 3), Record(4, 999, 1)});
    EXPECT_EQ(mgr->OwnBuildings().size(), 3u) << "the record without a row is skipped";
    EXPECT_EQ(mgr->GetBuilding(4), nullptr);
    ASSERT_NE(mgr->BaseCenter(), nullptr);
    EXPECT_EQ(mgr->BaseCenter()->Level(), 5);
    EXPECT_TRUE(mgr->HasBaseCenter());
    EXPECT_EQ(mgr->GetBuildingData(2), mgr->GetBuilding(2)) << "the first of the model, in registry order";
    // The second argument is the lowest level that counts. Of the two oil factories at levels 1
    // and 3, both reach 0 but only one reaches 2.
    EXPECT_EQ(mgr->GetBuildingCount(2, 0), 2);
    EXPECT_EQ(mgr->GetBuildingCount(2, 2), 1);
    EXPECT_EQ(mgr->BuildingMaxCount(mgr->GetBuildingConfig(2).get()), 4) << "quantity at min(5, 4) - 1";
    // The cast chooses the overload: BuildingMaxCount also takes a legacy Item pointer, and a bare
    // nullptr would be ambiguous.
    EXPECT_EQ(mgr->BuildingMaxCount(static_cast<const JCBuildingData*>(nullptr)), 0);
    Login({Record(2, 2, 2)});
    EXPECT_EQ(mgr->GetBuilding(2)->Level(), 2) << "a held building takes the new record";
    mgr->Clear();
    EXPECT_TRUE(mgr->OwnBuildings().empty());
    EXPECT_EQ(mgr->BaseCenter(), nullptr);
}

// Walks through the codes of the table check: 0 pass, 1 no base centre, 2 level out of range, 3
// the highest count reached, 4 no more at this base level, 5 prerequisite, 6 resources, 8 items.
// The first obstacle found decides the code, so each case has to clear the steps that come before
// the one it aims at.
TEST_F(BuildingMgrTest, TheUpgradeCheckCodes) {
    EXPECT_EQ(Check(2, 0), 1) << "no base centre";
    Login({Record(1, 14, 2), Record(2, 2, 1), Record(3, 2, 1)});
    // 100 metal pays exactly for the base centre's step from level 1 and for the 50 of a new oil
    // factory, but not for the 5000 of the oil factory's step from level 1.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetR1(100);
    struct Case {
        const char* what;
        int32_t type;
        int32_t level;
        int32_t error;
    };
    // The base centre is at level 2, so the allowed count is quantity[min(2, size) - 1]. For the
    // oil factory that is quantity[1] = 2, and two are owned, which gives 4 and not 3 because its
    // list goes up to 4 later. For row 1201 it is quantity[0] = 0, which does not block the build.
    const Case cases[] = {
        {"at the top", 2, 3, 2},
        {"a negative level", 2, -1, 2},
        {"two allowed at level 2, two owned", 2, 0, 4},
        {"an allowed count of 0 passes the count step", 1201, 0, 0},
        {"a missing prerequisite level", 30, 0, 5},
        {"missing items", 30, 1, 8},
        {"missing resources", 2, 1, 6},
        {"affordable", 14, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.type, c.level), c.error) << c.what;
    }
    // The earlier records are sent again, so the oil factories now number 2 + 2 = 4, the largest
    // count in the row. That turns the code from 4 into 3.
    Login({Record(5, 2, 1), Record(6, 2, 1)});
    EXPECT_EQ(Check(2, 0), 3) << "four owned: no more at any level";

    // The count step concerns new buildings only: with four owned, a check at level 1 still gets
    // as far as the costs. The shortage it writes is 5000 - 100 = 4900 metal.
    Data result(DATA_TYPE::Type_Dictionary);
    mgr->upgradeCheck(1, *mgr->GetBuildingConfig(2), result);
    ASSERT_NE(result.getItem("resource"), nullptr);
    EXPECT_EQ(result.getItem("resource")->getLongLong("r1"), 4900);
}

// Works on the template objects from GetOnceBuildingData, which stand for a type and not for an
// owned building. UpgradeCheck stores the outcome in the model, and StateOrder, CanBuild and
// CheckResult read it from there, so they describe the last check and not the present state of the
// wallet.
TEST_F(BuildingMgrTest, TheModelDerivesItsOrderAndBuildStateFromTheCheck) {
    Login({Record(1, 14, 2), Record(2, 2, 1), Record(3, 2, 1)});
    auto store = mgr->GetOnceBuildingData(1201);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->CheckResult(), 0) << "no check yet";
    store->UpgradeCheck(0);
    EXPECT_EQ(store->StateOrder(), 4) << "passed: the row's order";
    EXPECT_TRUE(store->CanBuild());

    auto oil = mgr->GetOnceBuildingData(2);
    oil->UpgradeCheck(0);
    EXPECT_EQ(oil->CheckResult(), 4);
    // Code 4 replaces the row's order 5 by 1000000 plus the id 2, so a type that is full at this
    // base level sorts behind those that can be built.
    EXPECT_EQ(oil->StateOrder(), 1000002);
    EXPECT_FALSE(oil->CanBuild());
    EXPECT_EQ(oil->CanBuildCnt(), 0);

    auto lab = mgr->GetOnceBuildingData(30);
    lab->UpgradeCheck(0);
    // A missing prerequisite adds 10000000 to the id 30, which sorts the lab behind the oil
    // factory although its row has the smaller order, 3 against 5.
    EXPECT_EQ(lab->StateOrder(), 10000030);

    // The same template is checked again at another level. The code changes from 4 to 6, and the
    // sort key and CanBuild follow without a reset in between.
    oil->UpgradeCheck(1);
    EXPECT_EQ(oil->CheckResult(), 6);
    EXPECT_EQ(oil->StateOrder(), 5) << "missing resources keep the row's order";
    EXPECT_TRUE(oil->CanBuild());
    EXPECT_EQ(oil->MaxBuildingCount(), 2);
    EXPECT_EQ(oil->BuildingCount(), 2);

    auto wall = mgr->GetOnceBuildingData(17);
    PlayerInfo& live = SelfPlayerInfo::Instance()->GetPlayerInfo();
    live.SetR1(100);
    live.SetR2(90);
    EXPECT_EQ(wall->ContinuousBuildCnt(), 3) << "min(100 / 30, 90 / 20)";
    // 10 oil does not pay for one wall at 20, so the number of walls in a row drops to 0 however
    // much metal there is.
    live.SetR2(10);
    EXPECT_FALSE(wall->ContinuousBuildEnable());
    EXPECT_EQ(oil->ContinuousBuildCnt(), 0) << "only walls and mines";
}

// Fires the update event that the manager listens to and records which events come out of it.
// Every accepted push ends with BuildingUpdateEnd, even an empty one, while a push before the
// login or in the early tutorial fires nothing.
TEST_F(BuildingMgrTest, PushesFireTheirEventsInOrder) {
    using Tap = EventTap<CEvent::BuildingUpdate, CEvent::BuildingChange, CEvent::BuildingAdd, CEvent::BuildingDelete,
                         CEvent::BuildingUpdateEnd>;
    // `deletes` is optional so that a push can leave the deletion list null, which differs from
    // sending an empty list. Both kinds of push are used below.
    const auto push = [](std::vector<std::shared_ptr<CJsonBuilding>> updates,
                         std::optional<std::vector<int64_t>> deletes) {
        CEvent::UpdateBuildings e;
        e.updateBuildings = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>();
        for (auto& r : updates) {
            (*e.updateBuildings)[r->id] = r;
        }
        if (deletes) {
            e.deletBuildings = std::make_shared<std::vector<int64_t>>(*deletes);
        }
        CEventManager::FireEvent(EventSender(nullptr), e);
    };
    // Phase 999 lets pushes through; the end of this test sets phase 4 to show the opposite. Tests
    // that fire pushes set the phase themselves and do not rely on the fixture for it.
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<CJsonPlayer>();
    {
        // This tap lives in its own block so that it has stopped listening before the next one is
        // created after the login.
        Tap tap;
        push({Record(2, 2, 1)}, std::nullopt);
        EXPECT_EQ(tap.Size(), 0u) << "before login nothing happens";
    }
    Login({Record(1, 14, 2), Record(2, 2, 1)});
    Tap tap;
    push({Record(2, 2, 2)}, std::nullopt);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"BuildingUpdate", "BuildingChange", "BuildingUpdateEnd"}));
    EXPECT_EQ(tap.Of<CEvent::BuildingChange>()[0].data, mgr->GetBuilding(2)) << "the registry's object";
    EXPECT_EQ(mgr->GetBuilding(2)->Level(), 2);

    tap.Clear();
    // One push covers three outcomes: id 7 is new and has a row, id 8 has no row, and id 42 is to
    // be deleted but is not held. Only the first gives an event of its own before the closing
    // BuildingUpdateEnd.
    push({Record(7, 17, 1), Record(8, 999, 1)}, std::vector<int64_t>{42});
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"BuildingAdd", "BuildingUpdateEnd"}))
        << "a new id with a row is added; one without is dropped; an unheld deletion fires nothing";
    EXPECT_EQ(mgr->GetBuilding(8), nullptr);

    tap.Clear();
    push({}, std::nullopt);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"BuildingUpdateEnd"}));

    tap.Clear();
    push({}, std::vector<int64_t>{7});
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"BuildingDelete", "BuildingUpdateEnd"}));
    EXPECT_EQ(mgr->GetBuilding(7), nullptr);

    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(4);
    tap.Clear();
    // A level that would normally fire BuildingUpdate and BuildingChange, so the silence comes
    // from the tutorial phase and not from a push without effect.
    push({Record(2, 2, 3)}, std::nullopt);
    EXPECT_EQ(tap.Size(), 0u) << "ignored in the early tutorial";
}

TEST_F(BuildingMgrTest, BuildableNumbersFollowTheStoreTemplates) {
    Login({Record(1, 14, 2), Record(2, 2, 1)});
    // Kept as a reference because the test compares addresses later: a second call, and a call
    // after Clear, must return this very list and not an equal copy.
    const auto& resources = mgr->GetBuildingsByGroup(1);
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0]->TypeID(), 1201) << "sorted by order";
    EXPECT_EQ(resources[1]->TypeID(), 2);
    EXPECT_EQ(&mgr->GetBuildingsByGroup(1), &resources) << "built once";
    EXPECT_TRUE(mgr->GetBuildingsByGroup(2).empty()) << "a blocked row is not offered";
    // Group 1: one more oil factory (two allowed, one owned; short of metal still counts);
    // the store allows none. Group 3: ten walls.
    EXPECT_EQ(mgr->GetCanBuildCnt(1), 1);
    EXPECT_EQ(mgr->GetCanBuildCnt(3), 10);
    // The sum over the groups: 1 oil factory and 10 walls. Group 2 adds nothing because its only
    // row is blocked.
    EXPECT_EQ(mgr->GetCanBuildTotalCnt(true), 11);
    EXPECT_EQ(mgr->GetCanBuildCnt(9), 0) << "not a group";
    mgr->Clear();
    EXPECT_EQ(&mgr->GetBuildingsByGroup(1), &resources) << "the templates outlive the logout";
}

// The per-frame walks take the clock and the buffs once per call; what they list must still be
// what each building's own timer says at that moment.
TEST_F(BuildingMgrTest, TheTimerWalksListWhatEachBuildingsTimerSays) {
    const int64_t now = Utility::GetServerTime();
    struct Case {
        int64_t id;
        int64_t beginUpgrade;
        int64_t startRepair;
        bool upgrading;
        bool repairing;
    };
    // The oil factory at level 1 upgrades in 20 s; without a repair time a repair ends at its start.
    const Case cases[] = {
        {2, now - 5, 0, true, false},    // 15 s left
        {3, now - 20, 0, false, false},  // just finished
        {4, 0, now + 100, false, true},  // not upgrading; 100 s of repair left
        {5, now - 1, now, true, false},  // the repair ends now
        {6, now - 30, now - 5, false, false},
    };
    // The base centre has neither timer set, so it must appear in neither list.
    std::vector<std::shared_ptr<CJsonBuilding>> records{Record(1, 14, 2)};
    for (const Case& c : cases) {
        auto r = Record(c.id, 2, 1);
        // Both start fields get the same value here and in the other helpers that make an
        // upgrading record. A test that moves an upgrade's start has to move both.
        r->begin_upgrade = c.beginUpgrade;
        r->realBeginUpgrade = c.beginUpgrade;
        r->start_repaire_time = c.startRepair;
        records.push_back(r);
    }
    Login(records);
    std::vector<int64_t> upgrading;
    for (const auto& b : mgr->ConstructingBuildings()) {
        upgrading.push_back(b->BuildingId());
    }
    std::vector<int64_t> repairing;
    for (const auto& b : mgr->RepairingBuildings()) {
        repairing.push_back(b->BuildingId());
    }
    // The wanted lists are filled in the order of `cases`, which is the order of the ids. The
    // comparison below therefore checks the order of the walks as well as their members.
    std::vector<int64_t> wantUpgrading;
    std::vector<int64_t> wantRepairing;
    for (const Case& c : cases) {
        auto b = mgr->GetBuilding(c.id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetUpgradeRemainTime() >= 1, c.upgrading) << c.id;
        EXPECT_EQ(b->GetRepairRemainTime() >= 1, c.repairing) << c.id;
        if (c.upgrading) {
            wantUpgrading.push_back(c.id);
        }
        if (c.repairing) {
            wantRepairing.push_back(c.id);
        }
    }
    EXPECT_EQ(upgrading, wantUpgrading);
    EXPECT_EQ(repairing, wantRepairing);
    EXPECT_EQ(mgr->GetBuilding(2)->GetUpgradeRemainTime(), 15);
    EXPECT_EQ(mgr->GetBuilding(4)->GetRepairRemainTime(), 100);
}

// The buildable numbers count each type once per refresh; a building of a level below 0 is no
// owned building of its type there either, as in GetBuildingCount.
TEST_F(BuildingMgrTest, BuildableNumbersCountOnlyBuildingsOfLevelZeroOrMore) {
    // Building 3 is held by the registry but has level -1, so it takes up none of the two places
    // that base level 2 allows.
    Login({Record(1, 14, 2), Record(2, 2, 1), Record(3, 2, -1)});
    EXPECT_EQ(mgr->GetBuildingCount(2, 0), 1);
    EXPECT_EQ(mgr->GetCanBuildCnt(1), 1) << "two allowed, one counted";
    EXPECT_EQ(mgr->GetCanBuildTotalCnt(true), 11);
    EXPECT_EQ(mgr->GetBuildingCount(2, 0), 1) << "the kept numbers end with the refresh";
    // Level 0 is the lowest that counts. Both places are now taken, so group 1 offers 2 - 2 = 0
    // and the total falls from 11 to the 10 walls.
    mgr->GetBuilding(3)->SetLevel(0);
    EXPECT_EQ(mgr->GetBuildingCount(2, 0), 2);
    EXPECT_EQ(mgr->GetCanBuildTotalCnt(true), 10);
}

TEST_F(BuildingMgrTest, TheWalletsStorageTipShowsTheOwnedStoresIcon) {
    auto dialogs = std::make_shared<FakeDialogs>();
    DialogsPort::Install(dialogs);
    Login({Record(1, 14, 2)});
    BagMgr::Instance()->ShowBaseResTip(3, "t", "d");
    EXPECT_TRUE(dialogs->calls.empty()) << "no metal store owned: no tip";
    Login({Record(9, 1201, 2)});
    BagMgr::Instance()->ShowBaseResTip(3, "t", "d");
    ASSERT_EQ(dialogs->calls.size(), 1u);
    // Casting to a const reference reads the dialog's data in place. If the dialog was opened with
    // another type of context, any_cast throws and the test fails here.
    const auto& tip = std::any_cast<const CommonTextDialogData&>(dialogs->calls[0].context->customContex);
    EXPECT_EQ(tip.Icon, "metalstore_lv1.png");
    EXPECT_EQ(tip.IconRoot, "Assets/ArtResources/Textures/Icons/Building/");
}

// A new job fits if every job, taken from the longest down, gets a builder who is available at
// least that long. The privileged builders last as long as the privilege, the regular one has no
// end, and the third argument of GetBuildingFreeQueueCnt2 returns why a job was refused.
TEST_F(BuildingMgrTest, FreeBuildersMatchTheLongestJobsWithTheLongestAvailability) {
    // Two privileged builders for the 600 s the privilege has left.
    auto ranks = std::make_shared<JCVipConfig>();
    JCVipJX rank;
    rank.id = 1;
    rank.militaryrankextrabuild = 2;
    ranks->militaryrank.InsertOrAssign(1, rank);
    // The lambda holds its own shared pointer to the rank table, so the table stays alive for as
    // long as VipMgr keeps the source.
    VipMgr::Instance()->SetTableSource([ranks] { return VipMgr::Tables{std::make_shared<JCStore>(), ranks}; });
    player->military = std::make_shared<CJsonMilitaryRank>();
    player->military->expire_time = 1767600000 + 600;

    auto upgrading = [](int64_t id, int32_t remain) {
        auto r = Record(id, 2, 1);  // level 2 takes 5000 s: begun `5000 - remain` s ago
        // For `remain` = 100 the start lies 4900 s back, and for 5000 it is the present moment.
        // This agrees with the table only because the level-1 cost time is set to 5000 before the
        // Login.
        r->begin_upgrade = 1767600000 - (5000 - remain);
        r->realBeginUpgrade = r->begin_upgrade;
        return r;
    };
    TableRow(2).costs[1].time = 5000;
    Login({Record(1, 14, 2), upgrading(2, 100), upgrading(3, 5000)});
    ASSERT_EQ(mgr->GetUpgradingQueue().size(), 2u);
    // Shortest availability first: two privileged builders with 600 s each, then the regular one
    // with the largest int32_t value standing for no end.
    EXPECT_EQ(mgr->GetAllBuildingWorkers(), (std::vector<int32_t>{600, 600, 2147483647}));
    std::vector<BuildingMgr::BuildingPtr>* queue = nullptr;
    int32_t why = -1;
    // With the new job the times are 5000, 300 and 100 against builders with no end, 600 and 600.
    // Each job fits, so the reason is 0.
    EXPECT_TRUE(mgr->GetBuildingFreeQueueCnt2(queue, 300, why));
    EXPECT_EQ(why, 0);
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ((*queue)[0]->GetUpgradeRemainTime(), 100) << "sorted by time left";
    // Now 5000 takes the builder without end and 700 meets one with 600 s. A builder is idle, yet
    // the job is refused, and the reason is 2 and not 1.
    EXPECT_FALSE(mgr->GetBuildingFreeQueueCnt2(queue, 700, why));
    EXPECT_EQ(why, 2) << "a privileged builder would run out first";

    // The fixture's player is shared, so clearing the expiry takes effect without another login.
    // One builder is left for two running jobs, which gives reason 1.
    player->military->expire_time = 0;  // no privilege: one builder, busy
    EXPECT_FALSE(mgr->GetBuildingFreeQueueCnt2(queue, 10, why));
    EXPECT_EQ(why, 1);
    EXPECT_EQ(mgr->GetBuildingFreeQueueCnt(queue), 0);
}

TEST_F(BuildingMgrTest, UnlocksAndLevelLookUps) {
    Login({Record(1, 14, 2), Record(2, 2, 3), Record(3, 2, 1)});
    auto* unlocks = mgr->GetUnlockDatas(2);
    ASSERT_NE(unlocks, nullptr);
    // From base level 2 to 3 the oil factory's quantity goes from 2 to 4. The other rows have a
    // single quantity entry, which holds for every base level, so they never show up as an unlock.
    ASSERT_EQ(unlocks->size(), 1u) << "only the oil factory's number rises at level 3";
    EXPECT_EQ((*unlocks)[0].BuildType, 2);
    EXPECT_EQ((*unlocks)[0].CurLvCnt, 2);
    EXPECT_EQ((*unlocks)[0].NextLvCnt, 4);
    auto* none = mgr->GetUnlockDatas(4);
    // From level 4 to 5 the index stays on the last of the oil factory's four entries, so nothing
    // rises.
    ASSERT_NE(none, nullptr) << "an empty list, not null";
    EXPECT_TRUE(none->empty());

    BuildingMgr::BuildingPtr top;
    EXPECT_EQ(mgr->GetOwnBuildingMaxLv(2, top), 3);
    EXPECT_EQ(top, mgr->GetBuilding(2));
    // `top` still holds building 2 from the call before. The look-up has to reset it to null when
    // nothing of the type is owned.
    EXPECT_EQ(mgr->GetOwnBuildingMaxLv(99, top), 0);
    EXPECT_EQ(top, nullptr);
    EXPECT_EQ(mgr->GetBuildingDataFromCache(2), mgr->GetBuildingDataFromCache(2)) << "cached";
    EXPECT_EQ(mgr->GetBuildingDataFromCache(999), nullptr);
    EXPECT_EQ(mgr->LogLv2ShowLv(999, 40), 40);
    EXPECT_EQ(mgr->BaseCenter2ShowLv(2), 2);
    // The base centre has level 2, which reads the second entry: 20 from {10, 20}. The list {10}
    // has no second entry, so its last one, 10, is used.
    for (const auto& [cap, expected] :
         {std::pair{std::vector<int64_t>{10, 20}, 20}, std::pair{std::vector<int64_t>{10}, 10}}) {
        // The registry is emptied before the row changes, so that the base centre is built anew
        // from the changed row by the Login that follows.
        mgr->Clear();
        TableRow(14).deployCap = cap;
        Login({Record(1, 14, 2)});
        EXPECT_EQ(mgr->GetSetMaxUnitPeople(), expected) << "past the end: the last entry";
    }
    mgr->Clear();
    EXPECT_EQ(mgr->BaseCenter2ShowLv(2), 1) << "no base centre";
    EXPECT_EQ(mgr->GetSetMaxUnitPeople(), 0);
}

// The overload for a legacy Item differs from the table check in two ways. It reads the quantity
// at min(level, size - 1), so base level 2 means the third entry and not the second, and it looks
// at resources before items. The codes themselves mean the same.
TEST_F(BuildingMgrTest, TheLegacyItemCheckTakesItsOwnIndexAndChecksResourcesBeforeItems) {
    // The legacy oil factory: quantity read at min(level, count - 1), one cost row missing both
    // metal and items, and a top row.
    Item oil;
    oil.id = 2;
    oil.quantity = {2, 2, 4, 4};
    COST_DATA build;
    COST_DATA costly;
    costly.r1 = 5000;
    costly.items = {{10001, 2}};
    oil.costsList = {build, costly};
    // Captures `oil` by reference, so the loop below can swap the quantity list and check the same
    // item again.
    const auto check = [&](int32_t level) {
        Data result(DATA_TYPE::Type_Dictionary);
        mgr->upgradeCheck(level, oil, result);
        return result.getInteger("error");
    };
    EXPECT_EQ(check(0), 1) << "no base centre";
    EXPECT_EQ(mgr->BuildingMaxCount(&oil), 0);
    Login({Record(1, 14, 2), Record(2, 2, 1), Record(3, 2, 1)});
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetR1(100);
    EXPECT_EQ(mgr->BuildingMaxCount(&oil), 4) << "index min(2, 3)";
    EXPECT_EQ(mgr->BuildingMaxCount(static_cast<const Item*>(nullptr)), 0);
    struct Case {
        const char* what;
        std::vector<int32_t> quantity;
        int32_t level;
        int32_t error;
    };
    // With the base centre at level 2 and two owned, the third entry decides. {1, 1, 2, 4} allows
    // 2 there but 4 later, hence 4; {2, 2, 2, 2} never allows more, hence 3. {0} falls back to its
    // only entry, and 0 does not block. Only two cost rows exist, so level 2 is already out of
    // range.
    const Case cases[] = {
        {"four allowed at index 2, two owned", {2, 2, 4, 4}, 0, 0},
        {"two allowed at index 2, two owned", {1, 1, 2, 4}, 0, 4},
        {"the cap reached", {2, 2, 2, 2}, 0, 3},
        {"nothing allowed passes the count step", {0}, 0, 0},
        {"resources are checked before items", {2, 2, 4, 4}, 1, 6},
        {"a negative level", {2, 2, 4, 4}, -1, 2},
        {"past the cost rows", {2, 2, 4, 4}, 2, 2},
    };
    for (const Case& c : cases) {
        oil.quantity = c.quantity;
        EXPECT_EQ(check(c.level), c.error) << c.what;
    }
    // The table's check reads the items first on the same row.
    TableRow(2).costs[1].items = {{10001, 2}};
    // Both checks now face a row that lacks metal and items alike. The table check answers 8 where
    // the legacy check answered 6.
    EXPECT_EQ(Check(2, 1), 8);

    Data result(DATA_TYPE::Type_Dictionary);
    mgr->upgradeCheck(1, oil, result);
    ASSERT_NE(result.getItem("resource"), nullptr);
    EXPECT_EQ(result.getItem("resource")->getLongLong("r1"), 4900) << "no buff on the legacy costs";
}

TEST_F(BuildingMgrTest, PowerShareStorageMaximaAndUnitPlaces) {
    struct Case {
        int64_t produced;
        int64_t consumed;
        int32_t percent;
    };
    // The share is produced * 100 / consumed, rounded down and held at 100: 1 of 3 gives 33, 2 of
    // 3 gives 66, and 5 of 3 stays at 100. No consumption counts as full power, which also keeps
    // the division away from 0.
    const Case cases[] = {{0, 0, 100}, {5, 3, 100}, {1, 3, 33}, {2, 3, 66}, {0, 7, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(BuildingMgr::PowerPercentage(c.produced, c.consumed), c.percent) << c.produced << "/" << c.consumed;
    }
    Login({Record(1, 14, 2), Record(2, 1201, 1)});
    EXPECT_EQ(mgr->GetPowerPercentage(), 100) << "nothing draws power";
    EXPECT_TRUE(mgr->IsPowerEnough());

    // Compression 20 raises the bases by a fifth; the stores add what they hold.
    player->base2->compress = 20;
    // The compression was written straight into the shared base record after the login, so the
    // maxima have to be worked out again by hand before the bag is read.
    mgr->_UpdateR125Max();
    BagMgr& bag = *BagMgr::Instance();
    EXPECT_EQ(bag.R1Max(), 12000);
    EXPECT_EQ(bag.R2Max(), 12000);
    EXPECT_EQ(bag.R5Max(), 120);

    EXPECT_EQ(mgr->GetMaxPeopleCnt(false, true), 0);
    EXPECT_EQ(mgr->GetMaxPeopleCnt(true, false), VipMgr::Instance()->GetPeopleCnt());
    EXPECT_TRUE(mgr->CanCollectBuildings().empty()) << "no resource building";
}

// Other parts of the program ask about buildings through this port. The test installs the
// manager's version and compares its answers with the registry, including the empty ones: no level
// and no data when nothing of the type is owned.
TEST_F(BuildingMgrTest, TheBuildingGateAnswersFromTheRegistry) {
    BuildingMgr::InstallPort();
    // Taken after InstallPort, so that the reference is to the manager's port and not to the one
    // it replaced.
    BuildingGatePort& gate = *BuildingGatePort::Current();
    EXPECT_EQ(gate.GetBuildingLevel(2), std::nullopt) << "nothing owned yet";
    EXPECT_EQ(gate.GetBuildingData(2), nullptr);
    Login({Record(1, 14, 2), Record(2, 2, 3), Record(3, 2, 1)});
    EXPECT_EQ(gate.GetBuildingLevel(2), 3) << "the first oil factory";
    auto first = gate.GetBuildingData(2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->BuildingId, 2);
    EXPECT_EQ(first->BuildingType, 2);
    EXPECT_EQ(first->Level, 3);
    EXPECT_FALSE(first->IsUpgrading());
    std::vector<BuildingDataPtr> all;
    gate.GetAllBuildingDatas(2, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->BuildingId, 3);
    EXPECT_EQ(gate.LogLv2ShowLv(999, 40), 40);
    EXPECT_EQ(gate.GetCanBuildTotalCnt(true), mgr->GetCanBuildTotalCnt(false));

    // A map building is found by its id, not by its kind.
    BaseMapBuildData onMap;
    // The id belongs to an oil factory while the model names the base centre. An answer of type 2
    // and level 1 can only come from the id.
    onMap.Id = 3;
    onMap.ModelID = 14;
    const auto state = gate.GetBuildingOfMapData(onMap);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->type, 2);
    EXPECT_EQ(state->level, 1);
    EXPECT_FALSE(state->upgrading);
    EXPECT_FALSE(state->repairing);
    onMap.Id = 99;
    EXPECT_EQ(gate.GetBuildingOfMapData(onMap), std::nullopt) << "not one of the player's";
    // The port is shared state that outlives the test. Installing a plain one keeps later tests
    // from reaching the manager through it.
    BuildingGatePort::Install(std::make_shared<BuildingGatePort>());
}

TEST_F(BuildingMgrTest, ATaskJumpOpensTheLiveBuildingOnItsUpgradeView) {
    BuildingMgr::InstallPort();
    Login({Record(1, 14, 2), Record(2, 1201, 1)});
    // The argument is the row's model, not its type: row 1201 has model 3. The building's own id
    // is 2, which is what the registry is keyed by.
    const auto store = mgr->GetBuildingData(3);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->LastFunType(), EBuildingFunType::Common_Info) << "a fresh building opens on its information";

    // The metal-store target points at the store and opens its info dialog on the upgrade.
    auto dialogs = FakeDialogs::Install();
    TaskMgr::Instance()->GotoFunction("25");
    ASSERT_FALSE(dialogs->Of("open").empty());
    EXPECT_EQ(store->LastFunType(), EBuildingFunType::Common_Upgrade);
    // The port hands out its own data object, so the test reads it again after the jump to see
    // that the write reached the live building and not just a copy.
    EXPECT_EQ(BuildingGatePort::Current()->GetBuildingData(3)->LastFunType, 1) << "a later read sees the write";

    // A building the manager does not hold is left alone.
    BuildingGatePort::Current()->SetLastFunType(99, 0);
    EXPECT_EQ(store->LastFunType(), EBuildingFunType::Common_Upgrade);
    // Takes both replacements out again, so that neither the manager's port nor the fake dialogs
    // stay installed for the next test.
    BuildingGatePort::Install(std::make_shared<BuildingGatePort>());
    DialogsPort::Install(nullptr);
}

// The counts by type that the buildable numbers read are kept from push to push; after every
// change of the registry or of a level they are what a walk over the registry counts.
TEST_F(BuildingMgrTest, KeptTypeCountsMatchAFullWalkAfterEveryChange) {
    const auto push = [](std::vector<std::shared_ptr<CJsonBuilding>> updates, std::vector<int64_t> deletes) {
        CEvent::UpdateBuildings e;
        e.updateBuildings = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>();
        for (auto& r : updates) {
            (*e.updateBuildings)[r->id] = r;
        }
        // Unlike the push in the event test, this one always carries a deletion list, even if it
        // is empty.
        e.deletBuildings = std::make_shared<std::vector<int64_t>>(std::move(deletes));
        CEventManager::FireEvent(EventSender(nullptr), e);
    };
    const auto guidePhase = [](int32_t phase) {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(phase);
    };
    guidePhase(999);
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<CJsonPlayer>();
    Login({Record(1, 14, 2), Record(2, 2, 1), Record(3, 2, 1)});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in order on one registry and each starts from what the last one left. After
    // building 4 is set to -2 it is no longer counted, so deleting it must not lower the number
    // again: the oil factories stay at 1, building 3.
    const Case cases[] = {
        {"an oil factory added", [&] { push({Record(4, 2, 1)}, {}); }},
        {"a wall added", [&] { push({Record(5, 17, 1)}, {}); }},
        {"an oil factory deleted", [&] { push({}, {2}); }},
        {"an unheld id deleted", [&] { push({}, {99}); }},
        {"a level raised", [&] { push({Record(3, 2, 2)}, {}); }},
        {"a record below level 0", [&] { push({Record(3, 2, -1)}, {}); }},
        {"back to level 1", [&] { push({Record(3, 2, 1)}, {}); }},
        {"a level set below 0 outside a push", [&] { mgr->GetBuilding(4)->SetLevel(-2); }},
        {"a building below level 0 deleted", [&] { push({}, {4}); }},
        {"a record without row", [&] { push({Record(6, 999, 1)}, {}); }},
        {"added and deleted in one push", [&] { push({Record(7, 17, 1)}, {7}); }},
        {"the tutorial hides an oil factory",
         [&] {
             guidePhase(3);
             mgr->GuideUpdateBuildingData();
             // The phase goes back to 999 at once, because only GuideUpdateBuildingData needs to
             // see the tutorial. The building stays hidden until GuideGiveBackAll.
             guidePhase(999);
         }},
        {"the tutorial gives it back", [&] { mgr->GuideGiveBackAll(); }},
        {"a second login",
         [&] {
             Login({Record(8, 17, 1), Record(9, 1201, 1)});
         }},
        {"the registry cleared", [&] { mgr->Clear(); }},
    };
    for (const Case& c : cases) {
        c.change();
        // 999 has no row, so it shows that skipped records leave no count behind. Base centre, oil
        // factory, wall and store cover the types that the cases add and remove.
        for (int32_t type : {14, 2, 17, 1201, 999}) {
            EXPECT_EQ(mgr->KeptTypeCount(type), mgr->GetBuildingCount(type, 0)) << c.what << ", type " << type;
        }
    }
}

// One check after another: each sees only its own row's costs (an alliance row's r14 does not
// stay for the next row) and the model's result holds only its last check.
TEST_F(BuildingMgrTest, EachCheckSeesOnlyItsOwnCostsAndResult) {
    Login({Record(1, 14, 2), Record(2, 2, 1), Record(3, 2, 1)});
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetR1(100);
    // Level 2 reads the lab's third cost row, which names neither a prerequisite nor items. The
    // check therefore gets to the costs, where the contribution is short.
    EXPECT_EQ(Check(30, 2), 6) << "the alliance row's r14 is missing";
    EXPECT_EQ(Check(14, 1), 0) << "the base centre's row costs 100 metal and no r14";
    EXPECT_EQ(Check(30, 2), 6) << "and the alliance row still misses it";

    auto oil = mgr->GetOnceBuildingData(2);
    oil->UpgradeCheck(1);
    ASSERT_EQ(oil->CheckResult(), 6);
    ASSERT_NE(oil->UpgradeResult()->getItem("resource"), nullptr);
    // Exactly the price of the step. The template is the same object as before, so its result must
    // lose the shortage that the failed check wrote.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetR1(5000);
    oil->UpgradeCheck(1);
    EXPECT_EQ(oil->CheckResult(), 0);
    EXPECT_EQ(oil->UpgradeResult()->getItem("resource"), nullptr) << "the shortage of the check before is gone";
    EXPECT_FALSE(oil->UpgradeResult()->hasProperty("errorMsg"));
}

// The cost step of the table check answers as the wallet's shortage of the row's costs does: a
// pass exactly when the wallet finds nothing missing, else error 6 with the wallet's shortage,
// at each resource's edge, for owned amounts below 0 and for an alliance row's contribution.
TEST_F(BuildingMgrTest, TheCostStepAnswersAsTheWalletsShortage) {
    Login({Record(1, 14, 2)});
    // References into the loaded table, so that the amounts set here are those the check reads.
    // Only the base centre is logged in, so no wall or lab exists yet that was built from the old
    // amounts.
    JCBuildingCost& wall = TableRow(17).costs[0];  // checked at level 0
    wall.r1 = 30;
    wall.r2 = 20;
    wall.r5 = 7;
    wall.r6 = 4;
    JCBuildingCost& lab = TableRow(30).costs[2];  // an alliance row: r1 1, r14 5
    auto alliance = InstallFake<FakeAlliance>();
    PlayerInfo& live = SelfPlayerInfo::Instance()->GetPlayerInfo();
    struct Case {
        const char* what;
        int32_t type;
        int32_t level;
        int64_t r1, r2, r5, r6, r14;
        int64_t unionId;
        int32_t error;
    };
    // For each resource the amounts lie on the price or one below it, because a wrong comparison
    // shows only at the edge. The last three cases concern the alliance row: it passes with no
    // metal at all although its r1 is 1, and the same contribution of 5 is worth nothing when the
    // player's union id is 0.
    const Case cases[] = {
        {"every resource exactly owned", 17, 0, 30, 20, 7, 4, 0, 0, 0},
        {"one metal short", 17, 0, 29, 20, 7, 4, 0, 0, 6},
        {"one oil short", 17, 0, 30, 19, 7, 4, 0, 0, 6},
        {"one uranium short", 17, 0, 30, 20, 6, 4, 0, 0, 6},
        {"one r6 short", 17, 0, 30, 20, 7, 3, 0, 0, 6},
        {"metal below 0 counts as none", 17, 0, -5, 20, 7, 4, 0, 0, 6},
        {"plenty of everything", 17, 0, 1000, 1000, 1000, 1000, 0, 0, 0},
        {"the contribution exactly owned", 30, 2, 0, 0, 0, 0, 5, 8, 0},
        {"one contribution short", 30, 2, 0, 0, 0, 0, 4, 8, 6},
        {"no contribution outside an alliance", 30, 2, 0, 0, 0, 0, 5, 0, 6},
    };
    for (const Case& c : cases) {
        live.SetR1(c.r1);
        live.SetR2(c.r2);
        live.SetR5(c.r5);
        live.SetR6(c.r6);
        alliance->r14 = c.r14;
        player->base2->union_id = c.unionId;
        // What the wallet finds missing of the row's costs (no buffs run: the costs as they are).
        const JCBuildingCost& cost = c.type == 17 ? wall : lab;
        Data costs(DATA_TYPE::Type_Dictionary);
        // A row with a contribution price asks for no metal or oil, so these two go in as 0. The
        // wallet is then asked about the same costs that the check uses.
        costs.set("r1", int64_t{cost.r14 > 0 ? 0 : cost.r1});
        costs.set("r2", int64_t{cost.r14 > 0 ? 0 : cost.r2});
        costs.set("r5", int64_t{cost.r5});
        costs.set("r6", int64_t{cost.r6});
        // The key is left out for ordinary rows, since the comparison below looks at which keys
        // exist and not only at their values.
        if (cost.r14 > 0) {
            costs.set("r14", int64_t{cost.r14});
        }
        Data need(DATA_TYPE::Type_Dictionary);
        BagMgr::Instance()->CalcResourceNeed(costs, need);
        // Tests the case table itself: the wallet has to agree with the expected code before the
        // manager's answer is compared with it.
        ASSERT_EQ(need.getLongLong("total") != 0, c.error == 6) << c.what;

        Data result(DATA_TYPE::Type_Dictionary);
        mgr->upgradeCheck(c.level, *mgr->GetBuildingConfig(c.type), result);
        EXPECT_EQ(result.getInteger("error"), c.error) << c.what;
        const Data* shortage = result.getItem("resource");
        ASSERT_EQ(shortage != nullptr, c.error == 6) << c.what;
        if (shortage) {
            for (const char* key : {"r1", "r2", "r5", "r6", "r14", "total"}) {
                // Presence is compared apart from the amount, so a key written with 0 where the
                // wallet writes none makes the test fail.
                EXPECT_EQ(shortage->hasProperty(key), need.hasProperty(key)) << c.what << ", " << key;
                EXPECT_EQ(shortage->getLongLong(key), need.getLongLong(key)) << c.what << ", " << key;
            }
        }
    }
}

// The model keeps the code of its last check beside the result, and a passed check's result
// node for the next check: after every check, whatever it found before, the result is what a
// check into an empty node writes, and the kept code is its "error" (0 for a template without
// a row).
TEST_F(BuildingMgrTest, TheModelsResultAndCodeAreThoseOfItsLastCheckAlone) {
    Login({Record(1, 14, 2), Record(2, 2, 1), Record(3, 2, 1)});
    PlayerInfo& live = SelfPlayerInfo::Instance()->GetPlayerInfo();
    auto oil = mgr->GetOnceBuildingData(2);
    struct Case {
        const char* what;
        int32_t level;
        int64_t r1;
        int32_t error;
    };
    // The order matters, since each case is meant to follow a certain outcome: a pass after a
    // shortage, a pass after a pass, then a failure after a pass, where leftovers of a reused node
    // would show. 4999 is one metal below the price of 5000.
    const Case cases[] = {
        {"two owned of two allowed", 0, 0, 4},
        {"missing metal", 1, 0, 6},
        {"affordable", 1, 5000, 0},
        {"affordable again", 1, 5000, 0},
        {"at the top after a pass", 3, 5000, 2},
        {"affordable after the top", 1, 5000, 0},
        {"missing metal after a pass", 1, 4999, 6},
        {"a negative level", -1, 0, 2},
    };
    for (const Case& c : cases) {
        live.SetR1(c.r1);
        oil->UpgradeCheck(c.level);
        ASSERT_NE(oil->UpgradeResult(), nullptr);
        Data fresh(DATA_TYPE::Type_Dictionary);
        EXPECT_EQ(mgr->upgradeCheck(c.level, *oil->LocCfg(), fresh), c.error) << c.what;
        // Compares the whole text of both nodes, so any key that an earlier check left in the
        // model's node is noticed, whatever its name.
        EXPECT_EQ(oil->UpgradeResult()->toString(), fresh.toString()) << c.what;
        EXPECT_EQ(oil->UpgradeResult()->getInteger("error"), c.error) << c.what;
        EXPECT_EQ(oil->CheckResult(), c.error) << c.what;
        // Missing resources alone do not stop a building from being offered. Each of the other
        // failures in this table does.
        EXPECT_EQ(oil->CanBuild(), c.error < 1 || c.error == 6) << c.what;
    }
    // A model without a config row. The check has nothing to compare, so it writes no "error" at
    // all, and the kept code stays 0.
    BuildingData bare(0, nullptr, nullptr);
    bare.UpgradeCheck(0);
    EXPECT_FALSE(bare.UpgradeResult()->hasProperty("error"));
    EXPECT_EQ(bare.CheckResult(), 0) << "no row: nothing checked";
}

namespace {

// Sends a server push through the event manager, the way the manager normally gets it, and not by
// a direct call. It has no effect before a login or in the early tutorial, so callers log in and
// set the phase first.
void Push(std::vector<std::shared_ptr<CJsonBuilding>> updates, std::vector<int64_t> deletes) {
    CEvent::UpdateBuildings e;
    e.updateBuildings = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>();
    for (auto& r : updates) {
        (*e.updateBuildings)[r->id] = r;
    }
    e.deletBuildings = std::make_shared<std::vector<int64_t>>(std::move(deletes));
    CEventManager::FireEvent(EventSender(nullptr), e);
}

// An oil factory whose upgrade began at `begin`, a point in time and not a duration. How long it
// still runs follows from its level: 20 s in all from level 1, 30 s from level 2.
std::shared_ptr<CJsonBuilding> Upgrading(int64_t id, int32_t level, int64_t begin) {
    auto r = Record(id, 2, level);
    r->begin_upgrade = begin;
    r->realBeginUpgrade = begin;
    return r;
}

// Turns a walk's list into ids. The tests keep lists across changes that delete buildings, and ids
// can still be compared then, while the pointers might no longer be valid.
std::vector<int64_t> Ids(const std::vector<BuildingData*>& list) {
    std::vector<int64_t> ids;
    for (const auto& b : list) {
        ids.push_back(b->BuildingId());
    }
    return ids;
}

}  // namespace

// The timer walks keep what they read of the registry from frame to frame; every change of the
// registry, of a record or of a level between two walks is seen by the next one, which lists
// what each building's own timer says then.
TEST_F(BuildingMgrTest, TheTimerWalksSeeEveryChangeBetweenTwoWalks) {
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<CJsonPlayer>();
    const int64_t now = Utility::GetServerTime();
    // The oil factory's upgrade from level 1 takes 20 s, from level 2 30 s.
    auto repairing = Record(4, 2, 1);
    repairing->start_repaire_time = now + 100;
    // At the start building 2 has 15 s of upgrade left, 3 is idle and 4 has 100 s of repair left.
    Login({Record(1, 14, 2), Upgrading(2, 1, now - 5), Record(3, 2, 1), repairing});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Building 3 shows why the level matters: started 1 s ago it is listed, moved back to 25 s ago
    // its 20 s are over and it drops out, and raised to level 2 the upgrade takes 30 s, so 5 s are
    // left and it is listed again.
    const Case cases[] = {
        {"a push starts an upgrade", [&] { Push({Upgrading(3, 1, now - 1)}, {}); }},
        {"a record's upgrade stopped and a repair started in place",
         [&] {
             // Writes to the record behind the manager's back, with no push and no event. The next
             // walk has to notice it all the same.
             mgr->GetBuilding(2)->ServerData()->begin_upgrade = 0;
             mgr->GetBuilding(2)->ServerData()->start_repaire_time = now + 10;
         }},
        {"a record's start moved back in place",
         [&] {
             mgr->GetBuilding(3)->ServerData()->begin_upgrade = now - 25;
             mgr->GetBuilding(3)->ServerData()->realBeginUpgrade = now - 25;
         }},
        {"a level raised: the longer upgrade runs on", [&] { mgr->GetBuilding(3)->SetLevel(2); }},
        {"a push deletes the upgrading building", [&] { Push({}, {3}); }},
        {"a push adds a repairing building",
         [&] {
             auto r = Record(5, 2, 1);
             r->start_repaire_time = now + 50;
             Push({r}, {});
         }},
        {"the tutorial hides an oil factory",
         [&] {
             GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(3);
             mgr->GuideUpdateBuildingData();
             GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
         }},
        {"the tutorial gives it back", [&] { mgr->GuideGiveBackAll(); }},
        {"a push replaces a record by an upgrading one", [&] { Push({Upgrading(4, 1, now - 2)}, {}); }},
        {"a second login adds an upgrading building", [&] { Login({Upgrading(6, 1, now - 3)}); }},
        {"the registry cleared", [&] { mgr->Clear(); }},
    };
    // These first walks are part of the test: they fill what the manager keeps between walks, so
    // that every change below meets kept data that has become out of date.
    std::vector<int64_t> upgrading = Ids(mgr->ConstructingBuildings());
    std::vector<int64_t> repairs = Ids(mgr->RepairingBuildings());
    ASSERT_EQ(upgrading, (std::vector<int64_t>{2}));
    ASSERT_EQ(repairs, (std::vector<int64_t>{4}));
    for (const Case& c : cases) {
        c.change();
        std::vector<int64_t> wantUpgrading;
        std::vector<int64_t> wantRepairs;
        // The expected lists come from asking each building in the registry for its own timers,
        // without the walks under test.
        for (const auto& [id, b] : mgr->OwnBuildings()) {
            if (b->GetUpgradeRemainTime() >= 1) {
                wantUpgrading.push_back(id);
            }
            if (b->GetRepairRemainTime() >= 1) {
                wantRepairs.push_back(id);
            }
        }
        const std::vector<int64_t> nowUpgrading = Ids(mgr->ConstructingBuildings());
        const std::vector<int64_t> nowRepairs = Ids(mgr->RepairingBuildings());
        EXPECT_EQ(nowUpgrading, wantUpgrading) << c.what;
        EXPECT_EQ(nowRepairs, wantRepairs) << c.what;
        // Makes sure that each case moves at least one building in or out of a list. Without this,
        // a case with no effect would pass even if the walks kept returning old lists.
        EXPECT_TRUE(nowUpgrading != upgrading || nowRepairs != repairs) << c.what << " changes what is listed";
        upgrading = nowUpgrading;
        repairs = nowRepairs;
    }
}

// The level report after every push asks for the first hero altar; the kept answer follows every
// change of the registry.
TEST_F(BuildingMgrTest, TheKeptHeroAltarIsTheFirstAltarAfterEveryChange) {
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = std::make_shared<CJsonPlayer>();
    Login({Record(1, 14, 2), Record(2, 2, 1)});
    struct Case {
        const char* what;
        std::function<void()> change;
        int64_t altar;  // 0: none
    };
    // The altar wanted is the first in the registry, not the highest: building 8 has level 3, yet
    // 7 stays the answer until it is deleted. Buildings 7 and 8 came by push and are not in the
    // records that Login sends, so after the Clear the login brings only building 9 as an altar.
    const Case cases[] = {
        {"no altar yet", [] {}, 0},
        {"a push adds one", [&] { Push({Record(7, 44, 1)}, {}); }, 7},
        {"a second one comes after it", [&] { Push({Record(8, 44, 3)}, {}); }, 7},
        {"a push raises the first one's level", [&] { Push({Record(7, 44, 2)}, {}); }, 7},
        {"the first one deleted", [&] { Push({}, {7}); }, 8},
        {"the registry cleared", [&] { mgr->Clear(); }, 0},
        {"a login brings one", [&] { Login({Record(9, 44, 1)}); }, 9},
    };
    for (const Case& c : cases) {
        c.change();
        const auto altar = mgr->HeroAltar();
        // Compared with the general look-up by model, which must name the same object. The id is
        // checked as well, so that the two cannot agree on a wrong building.
        EXPECT_EQ(altar, mgr->GetBuildingData(44)) << c.what;
        EXPECT_EQ(altar ? altar->BuildingId() : 0, c.altar) << c.what;
    }
}

}  // namespace
}  // namespace wendle::test
