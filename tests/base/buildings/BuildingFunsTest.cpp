// The function buttons of a selected building: the one state list of a repair, an upgrade or a
// first build, the speed-up choice against the free allowance, the alliance help request, the
// normal buttons by type and VIP level, mines, the wall's second menu, bunkers and the final order.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/MonthlyCardPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/HomeBaseRevision.h"
#include "base/ports/HeroQueries.h"
#include "base/ports/HomeMapPort.h"
#include "base/units/UnitMgr.h"
#include "config/ConfigRevision.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/NormalConfigMgr.h"
#include "engine/assets/Asset.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeVipMgr.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;
using F = EBuildingFunType;
using Funs = std::vector<EBuildingFunType>;
// The fixed present for this file. Running timers are written as a start shortly before it, so the
// seconds left are exact.
constexpr int64_t kNow = 1767600000;

// Puts a config table in place from JSON text. `rows` has to be the whole document, with the
// table's own key on the outside, since nothing is wrapped around it here.
template <class Table>
void AddRows(const char* file, const std::string& rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

// Makes a row whose id equals its model number. Three empty cost rows set the top level to 3, but
// their time is 0, so an upgrade started in the record would be over at once; tests that need a
// running one set `cost.time` or use `Upgrading`. A repair takes 100 s at every level.
std::shared_ptr<JCBuildingData> Row(BT model) {
    auto row = std::make_shared<JCBuildingData>();
    row->id = static_cast<int32_t>(model);
    row->model = static_cast<int32_t>(model);
    row->costs = {JCBuildingCost{}, JCBuildingCost{}, JCBuildingCost{}};
    row->repairTime = {100};
    return row;
}

// Fills in the id and level alone, so the building starts without an upgrade, a repair or a
// production.
std::shared_ptr<CJsonBuilding> Record(int64_t id, int32_t level) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = id;
    r->level = level;
    return r;
}

/// A building whose upgrade has a set number of seconds left.
class Upgrading final : public BuildingData {
public:
    // The id is 7 because the hero fake and the bunker test look for that building. The record has
    // no upgrade start: the button code has to ask the virtual timer to learn of this upgrade.
    Upgrading(BT model, int32_t level, int32_t left) : BuildingData(7, Row(model), Record(7, level)), left_(left) {}
    int32_t GetUpgradeRemainTime() override { return left_; }

private:
    int32_t left_;
};

/// A kind whose upgrade runs on a timer of its own, which the test starts and ends.
class OwnTimer final : public BuildingData {
public:
    // Unlike `Upgrading`, its seconds can change between two asks on the same object while the
    // record stays untouched.
    explicit OwnTimer(BT model) : BuildingData(7, Row(model), Record(7, 1)) {}
    int32_t GetUpgradeRemainTime() override { return left; }
    int32_t left = 0;
};

class Cards final : public MonthlyCardPort {
public:
    // Answers for the one card type the repair rule needs and refuses any other, so a query with a
    // different type cannot pass by chance.
    bool IsMonthCardValid(int32_t storeIdType) override { return monthH && storeIdType == NormalConfigMgr::kMonthH; }
    bool monthH = false;
};

class Alliance final : public AlliancePort {
public:
    bool IsSendHelp(EAllianceHelpType type) override { return asked && type == EAllianceHelpType::Building; }
    bool asked = false;
};

class Functions final : public FunctionMgrPort {
public:
    // Says yes only when asked without a tip. Building the button list must not pop up a message,
    // so a call that wanted one would find the function closed and the test would fail.
    bool IsFuncUnlock(int32_t funcID, bool isShowTip) override { return !isShowTip && open.contains(funcID); }
    std::set<int32_t> open;
};

/// Hero 77 stands in building 7 and waits `relive` seconds to revive.
class Heroes final : public HeroQueries {
public:
    std::optional<int64_t> GetHeroInBuilding(int64_t buildingId) override {
        return buildingId == 7 ? std::optional<int64_t>(77) : std::nullopt;
    }
    int32_t GetHeroViewRange(int64_t) override { return 0; }
    int32_t GetHeroReliveTime(int64_t heroId) override { return heroId == 77 ? relive : 0; }
    int32_t relive = 0;
};

class Map final : public HomeMapPort {
public:
    bool IsSelectedUnit() override { return selected; }
    bool selected = false;
};

// Installs a fake for each outside source the buttons depend on and keeps a handle to it, so a
// test can flip one condition and ask again. `h` comes first among the members because the others,
// `vip` among them, are set up on top of a running harness.
class BuildingFunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utility::SetServerTime(kNow);
        // The player starts with an empty user, base and VIP record. The base has no `union_id`
        // yet, which the buttons read as being in no alliance.
        player->user = std::make_shared<CJsonUser>();
        player->base2 = std::make_shared<CJsonBase>();
        player->base2->vip2 = std::make_shared<CJsonVip>();
        // Shares the pointer instead of copying the player, so later writes through `player`, such
        // as joining an alliance, reach the code under test.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        MonthlyCardPort::Install(cards);
        AlliancePort::Install(alliance);
        FunctionMgrPort::Install(functions);
        HeroQueries::Install(heroes);
        HomeMapPort::Install(map);
    }
    static void SetVip(int32_t level) { SelfPlayerInfo::Instance()->SetCurVipLv(level); }
    /// A building of `model` at `level`, neither upgrading nor repairing.
    static std::shared_ptr<BuildingData> Idle(BT model, int32_t level = 1) {
        return std::make_shared<BuildingData>(7, Row(model), Record(7, level));
    }

    eng::test::EngineHarness h;
    std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
    std::shared_ptr<Cards> cards = std::make_shared<Cards>();
    std::shared_ptr<Alliance> alliance = std::make_shared<Alliance>();
    std::shared_ptr<Functions> functions = std::make_shared<Functions>();
    std::shared_ptr<Heroes> heroes = std::make_shared<Heroes>();
    std::shared_ptr<Map> map = std::make_shared<Map>();
};

TEST_F(BuildingFunsTest, ARepairWinsOverAnUpgradeAndMayBeFree) {
    vip->freeTime = 0;
    // The building has an upgrade with 500 s left and a repair with 90 s left. The repair decides
    // the whole list, so no cancel button for the upgrade appears.
    Upgrading both(BT::BUILDING_TANK_FACTORY, 2, 500);
    both.ServerData()->start_repaire_time = kNow - 10;  // 90 s of repair left
    ASSERT_TRUE(both.IsRepairing());
    EXPECT_EQ(both.GetBuildingFunTypes(false), (Funs{F::Common_Acc, F::Common_RepairsAll}));
    // The free speed-up applies when the time left is no more than the allowance, so 90 against 90
    // is free. It also changes places in the result: the paid button sorts before
    // `Common_RepairsAll`, the free one after it.
    vip->freeTime = 90;
    EXPECT_EQ(both.GetBuildingFunTypes(false), (Funs{F::Common_RepairsAll, F::Common_FreeAcc}));
    // Sets the allowance back to 0, so that only the card can be the reason for the free button.
    vip->freeTime = 0;
    cards->monthH = true;
    EXPECT_EQ(both.GetBuildingFunTypes(false), (Funs{F::Common_RepairsAll, F::Common_FreeAcc}))
        << "the large month card speeds every repair up for free";
}

TEST_F(BuildingFunsTest, UpgradesOfferCancelASpeedUpAndTheTypesButtons) {
    // With 300 s allowed, the cases use 300 and 301 s left to sit on both sides of the limit.
    vip->freeTime = 300;
    struct Case {
        const char* what;
        BT model;
        int32_t level, left;
        Funs funs;
    };
    // Level 0 marks a first build, which offers `Common_CancleBuild` and none of the type's
    // buttons. From level 1 on it is `Common_CancelUpgrade` followed by what the type still
    // allows. That can be less than when idle: the super-weapon factory loses its research button
    // here.
    const Case cases[] = {
        {"first build of a factory", BT::BUILDING_TANK_FACTORY, 0, 300, {F::Common_CancleBuild, F::Common_FreeAcc}},
        {"one second over the allowance", BT::BUILDING_WALL, 0, 301, {F::Common_Acc, F::Common_CancleBuild}},
        {"tank factory",
         BT::BUILDING_TANK_FACTORY,
         3,
         301,
         {F::Common_CancelUpgrade, F::Common_Acc, F::ZCGC_Set, F::ZCGC_Create}},
        {"infantry factory",
         BT::BUILDING_INFANTRY_FACTORY,
         3,
         300,
         {F::Common_CancelUpgrade, F::Common_FreeAcc, F::BY_Set, F::BY_Create}},
        {"recycling station, soldiers closed",
         BT::BUILDING_RECYCLING_STATION,
         3,
         300,
         {F::Common_CancelUpgrade, F::Common_FreeAcc, F::ZCHSZ_Injured}},
        {"airport", BT::BUILDING_AIRPORT, 3, 300, {F::Common_CancelUpgrade, F::Common_FreeAcc, F::KZB_Create}},
        {"radio tower",
         BT::BUILDING_RADIO_TOWER,
         3,
         300,
         {F::Common_CancelUpgrade, F::Common_FreeAcc, F::WXDJSQ_Union}},
        {"hero altar", BT::BUILDING_HERO_ALTAR, 3, 300, {F::Common_CancelUpgrade, F::Common_FreeAcc, F::YXJT_Enter}},
        {"super-weapon factory",
         BT::BUILDING_SUPERWEAPON_FACTORY,
         3,
         300,
         {F::Common_CancelUpgrade, F::Common_FreeAcc, F::CJGC_Create}},
        {"metal factory: nothing by type",
         BT::BUILDING_METAL_FACTORY,
         3,
         300,
         {F::Common_CancelUpgrade, F::Common_FreeAcc}},
    };
    for (const Case& c : cases) {
        Upgrading building(c.model, c.level, c.left);
        EXPECT_EQ(building.GetBuildingFunTypes(false), c.funs) << c.what;
    }
}

TEST_F(BuildingFunsTest, AKindsOwnUpgradeTimerIsAskedOnEveryAsk) {
    vip->freeTime = 300;
    // The two answers expected from a wall. `WQ_All` is there only while idle, so a list kept too
    // long would be seen in either direction.
    const Funs idle{F::Common_Info, F::Common_Upgrade, F::WQ_All};
    const Funs upgrading{F::Common_CancelUpgrade, F::Common_FreeAcc};
    // The record has no upgrade in either building: only the kind's own timer tells.
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, Funs>> asks;  // the timer's seconds left, then the buttons
    };
    // The building may keep its list between asks, but nothing in the record changes here. A check
    // of the record alone would go on giving the first answer. Both starting states are tried,
    // since either could be the one that was kept, and a single second left still counts as
    // upgrading.
    const Case cases[] = {
        {"idle first", {{0, idle}, {0, idle}, {120, upgrading}, {120, upgrading}, {0, idle}}},
        {"upgrading first", {{120, upgrading}, {0, idle}, {0, idle}, {1, upgrading}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so no list carries over from the case before.
        OwnTimer wall(BT::BUILDING_WALL);
        for (size_t i = 0; i < c.asks.size(); ++i) {
            wall.left = c.asks[i].first;
            EXPECT_EQ(wall.GetBuildingFunTypes(false), c.asks[i].second) << "ask " << i;
        }
    }
}

TEST_F(BuildingFunsTest, HelpIsAskedOnlyInAnAllianceAndOnlyOnce) {
    Upgrading building(BT::BUILDING_WALL, 2, 100);
    // With no allowance the 100 s left have to be paid for, which keeps the speed-up button the
    // same in all three checks; only the help button comes and goes.
    vip->freeTime = 0;
    EXPECT_EQ(building.GetBuildingFunTypes(false), (Funs{F::Common_CancelUpgrade, F::Common_Acc})) << "no alliance";
    // Any id other than 0 counts as a membership. Help is then offered until the alliance port
    // says that it was already asked for.
    player->base2->union_id = 12;
    EXPECT_EQ(building.GetBuildingFunTypes(false), (Funs{F::Common_CancelUpgrade, F::Common_Acc, F::Common_ReqHelp}));
    alliance->asked = true;
    EXPECT_EQ(building.GetBuildingFunTypes(false), (Funs{F::Common_CancelUpgrade, F::Common_Acc}));
}

TEST_F(BuildingFunsTest, HeroBasesOfferRevivalWhileTheirHeroWaits) {
    auto base = Idle(BT::BUILDING_HERO_BASE);
    EXPECT_EQ(base->GetBuildingFunTypes(false), (Funs{F::Common_Info, F::Common_Upgrade, F::YXDZ_Hero}));
    // One second of waiting is enough for the revival button. The hero button stays beside it,
    // since the hero still stands in the building.
    heroes->relive = 1;
    EXPECT_EQ(base->GetBuildingFunTypes(false),
              (Funs{F::Common_Info, F::Common_Upgrade, F::YXDZ_Hero, F::YXDZ_Hero_ReLive}));
    // Has id 7 too, so it finds the same waiting hero and offers both hero buttons during the
    // upgrade.
    Upgrading upgrading(BT::BUILDING_HERO_BASE, 2, 1000);
    EXPECT_EQ(upgrading.GetBuildingFunTypes(false),
              (Funs{F::Common_CancelUpgrade, F::Common_Acc, F::YXDZ_Hero, F::YXDZ_Hero_ReLive}));
}

TEST_F(BuildingFunsTest, NormalButtonsByType) {
    struct Case {
        BT model;
        Funs funs;
    };
    // Most kinds start with the info and upgrade buttons and add their own; the satellite has only
    // its own three. Compared with the upgrade lists above, the super-weapon factory has its
    // research button back.
    const Case cases[] = {
        {BT::BUILDING_OIL_FACTORY, {F::Common_Info, F::Common_Upgrade, F::YJ_Collect}},
        {BT::BUILDING_DEFENCE_PLATFORM, {F::Common_Info, F::Common_Upgrade, F::JZ_Replace}},
        {BT::BUILDING_SATELLITE, {F::JDWX_Fight, F::JDWX_Exercise, F::JDWX_Find}},
        {BT::BUILDING_DEFENCE_LAB, {F::Common_Info, F::Common_Upgrade, F::FYSYS_Reserach}},
        {BT::BUILDING_WALL, {F::Common_Info, F::Common_Upgrade, F::WQ_All}},
        {BT::BUILDING_INFANTRY_TRAINDINGCAMP, {F::Common_Info, F::Common_Upgrade, F::BBXLY_Reserach}},
        {BT::BUILDING_INFANTRY_FACTORY, {F::Common_Info, F::Common_Upgrade, F::BY_Set, F::BY_Create}},
        {BT::BUILDING_TANK_FACTORY, {F::Common_Info, F::Common_Upgrade, F::ZCGC_Set, F::ZCGC_Create}},
        {BT::BUILDING_BATTAL_LAB, {F::Common_Info, F::Common_Upgrade, F::ZZSYS_Reserach}},
        {BT::BUILDING_WEAPON_CENTER, {F::Common_Info, F::Common_Upgrade, F::WQZX_Weapon}},
        {BT::BUILDING_HERO_ARENA, {F::Common_Info, F::Common_Upgrade, F::YXJJC_Enter, F::YXJJC_Defense}},
        {BT::BUILDING_SUPERWEAPON_FACTORY, {F::Common_Info, F::Common_Upgrade, F::CJGC_Research, F::CJGC_Create}},
        {BT::BUILDING_SUPERTRAP_BASE, {F::Common_Info, F::Common_Upgrade, F::CJXJ_Set}},
        {BT::BUILDING_RECYCLING_STATION, {F::Common_Info, F::Common_Upgrade}},  // soldiers closed
        {BT::BUILDING_MISSILE, {F::Common_Info, F::Common_Upgrade}},
        {BT::BUILDING_BASE_CENTER, {F::Common_Info, F::Common_Upgrade}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Idle(c.model)->GetBuildingFunTypes(false), c.funs) << static_cast<int32_t>(c.model);
    }
    // Level 3 equals the number of cost rows, so there is no next level to pay for and only the
    // upgrade button goes.
    EXPECT_EQ(Idle(BT::BUILDING_WALL, 3)->GetBuildingFunTypes(false), (Funs{F::Common_Info, F::WQ_All}))
        << "at the top level no upgrade";
}

TEST_F(BuildingFunsTest, VipLevelPicksCollectOrCollectAll) {
    auto metal = Idle(BT::BUILDING_METAL_FACTORY);
    SetVip(0);
    EXPECT_EQ(metal->GetBuildingFunTypes(false), (Funs{F::Common_Info, F::Common_Upgrade, F::JSYLC_Collect}));
    // VIP level 1 is enough to swap the single collect button for the one that collects
    // everything; the two do not appear together.
    SetVip(1);
    EXPECT_EQ(metal->GetBuildingFunTypes(false), (Funs{F::Common_Info, F::Common_Upgrade, F::JSYLC_All}));
    EXPECT_EQ(Idle(BT::BUILDING_OIL_FACTORY)->GetBuildingFunTypes(false),
              (Funs{F::Common_Info, F::Common_Upgrade, F::YJ_All}));
}

TEST_F(BuildingFunsTest, AnOverloadedPowerStationOnlyStops) {
    auto station = Idle(BT::BUILDING_POWER_STATION);
    EXPECT_EQ(station->GetBuildingFunTypes(false), (Funs{F::Common_Info, F::Common_Upgrade, F::FDC_Overload}));
    // Ten seconds into the overload, the stop button replaces the whole list, info and upgrade
    // included.
    station->ServerData()->start_produce_time = kNow - 10;
    ASSERT_TRUE(station->IsOverload());
    EXPECT_EQ(station->GetBuildingFunTypes(false), (Funs{F::FDC_Stop}));
}

TEST_F(BuildingFunsTest, MinesAndTheMineFactory) {
    // A filled mine has nothing left to do and an unfilled one can only be filled. Without a
    // record its state is unknown, so it offers nothing.
    auto filled = Idle(BT::BUILDING_MINE);
    filled->ServerData()->is_filled = 1;
    EXPECT_TRUE(filled->GetBuildingFunTypes(false).empty());
    auto empty = Idle(BT::BUILDING_MINE);
    EXPECT_EQ(empty->GetBuildingFunTypes(false), (Funs{F::DL_Create}));
    BuildingData bare(9, Row(BT::BUILDING_MINE), nullptr);
    EXPECT_TRUE(bare.GetBuildingFunTypes(false).empty()) << "no record";
    Upgrading upgradingMine(BT::BUILDING_MINE, 1, 100);
    EXPECT_EQ(upgradingMine.GetBuildingFunTypes(false), (Funs{F::DL_Create})) << "a mine has only its one button";

    auto factoryRow = Row(BT::BUILDING_MINE_FACTORY);
    // One capacity entry for level 1 allows two mine fields. No mines exist in this test, so both
    // count as unset and `DLGC_Set` is offered. The idle factory below has no capacity at all and
    // therefore nothing left to set.
    factoryRow->capacity = {2};
    BuildingData factory(8, factoryRow, Record(8, 1));
    ASSERT_EQ(factory.GetUnsetMineFieldCnt(), 2);
    EXPECT_EQ(factory.GetBuildingFunTypes(false),
              (Funs{F::Common_Info, F::Common_Upgrade, F::DLGC_Create, F::DLGC_Set}));
    EXPECT_EQ(Idle(BT::BUILDING_MINE_FACTORY)->GetBuildingFunTypes(false),
              (Funs{F::Common_Info, F::Common_Upgrade, F::DLGC_Create}))
        << "every mine field set";
}

TEST_F(BuildingFunsTest, OnlyTheWallHasASecondMenuInItsOwnOrder) {
    // The expected order is part of the check: the comparison is of whole vectors, so the same
    // buttons in another order would fail.
    const Funs wall = {F::WQ_QuickUpgrade, F::WQ_AllUpgrade, F::WQ_Rotate};
    EXPECT_EQ(Idle(BT::BUILDING_WALL)->GetBuildingFunTypes(true), wall);
    for (BT model : {BT::BUILDING_TANK_FACTORY, BT::BUILDING_MINE, BT::BUILDING_BASE_CENTER}) {
        EXPECT_TRUE(Idle(model)->GetBuildingFunTypes(true).empty()) << static_cast<int32_t>(model);
    }
    auto building = Idle(BT::BUILDING_WALL);
    // Keeps the address of the returned list, not its content. The building owns one list and
    // fills it again on each ask, so a caller that still holds the first menu sees it turn into
    // the second. Copy the list to keep it.
    const BuildingData::FunList* first = &building->GetBuildingFunTypes(false);
    EXPECT_EQ(&building->GetBuildingFunTypes(true), first) << "one list, refilled";
    EXPECT_EQ(*first, wall);
}

TEST_F(BuildingFunsTest, BunkersTakeOutTheirUnitsAndTakeInTheSelectedOnes) {
    AddRows<JCUnit>("unit.json", R"({"unit": {"300": {"id": 300, "model": 300}}})");
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    // Unit 41 sits in building 7, the bunker, and 42 in building 8. Only the first may count,
    // which the assertion on `GetInFortressCnt` makes sure of before the buttons are checked.
    for (int64_t id : {41, 42}) {
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = id;
        unit->type = 300;
        unit->container = id == 41 ? 7 : 8;
        player->units[id] = unit;
    }
    auto bunker = Idle(BT::BUILDING_INFANTRY_BUNKER);
    // Asked before the units are loaded and with nothing selected, so only the view button is
    // added to the common ones.
    EXPECT_EQ(bunker->GetBuildingFunTypes(false), (Funs{F::Common_Info, F::Common_Upgrade, F::JQBL_View}));
    UnitMgr::Instance()->InitByLogin(login);
    ASSERT_EQ(UnitMgr::Instance()->GetInFortressCnt(7), 1);
    // `JQBL_AllOut` comes from the unit inside and `JQBL_AllIn` from the selection on the map. The
    // selection and the loaded units both changed since the last ask, and the same building has to
    // show both.
    map->selected = true;
    EXPECT_EQ(bunker->GetBuildingFunTypes(false),
              (Funs{F::Common_Info, F::Common_Upgrade, F::JQBL_AllOut, F::JQBL_AllIn, F::JQBL_View}));
    // Shares id 7 with the bunker, so the same unit counts as inside. During an upgrade the units
    // can still move in and out, but the view button is gone.
    Upgrading upgrading(BT::BUILDING_INFANTRY_BUNKER, 2, 1000);
    EXPECT_EQ(upgrading.GetBuildingFunTypes(false),
              (Funs{F::Common_CancelUpgrade, F::Common_Acc, F::JQBL_AllOut, F::JQBL_AllIn}));
}

TEST_F(BuildingFunsTest, SoldierFeatureAndWorldMapDefence) {
    AddRows<JCBuilding>("building.json",
                        R"({"building": {"14": {"id": 14, "model": 14, "costs": [{}, {}, {}, {}, {}, {}]}}})");
    // Sets the base-centre level at which soldiers open to 5, and the centre below is given
    // exactly that level. The config goes in before the login that builds the centre from it.
    AddRows<JCNormal>("normal.json", R"({"normal": {"slgSlodierProduce": 5}})");
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    // Level 5 of six cost rows: high enough for soldiers, and still one below the top, so the
    // centre keeps its upgrade button in the checks that follow.
    auto centre = Record(1, 5);
    centre->type = 14;
    player->building[1] = centre;
    BuildingMgr::Instance()->InitByLogin(login);
    ASSERT_NE(BuildingMgr::Instance()->BaseCenter(), nullptr);
    EXPECT_EQ(Idle(BT::BUILDING_RECYCLING_STATION)->GetBuildingFunTypes(false),
              (Funs{F::Common_Info, F::Common_Upgrade, F::ZCHSZ_Injured}))
        << "soldiers open at base-centre level 5";

    auto base = BuildingMgr::Instance()->BaseCenter();
    EXPECT_EQ(base->GetBuildingFunTypes(false), (Funs{F::Common_Info, F::Common_Upgrade}));
    // Opens the one function behind the defence button. The centre's list changes between two asks
    // although neither its record nor its level did.
    functions->open = {10074};
    EXPECT_EQ(base->GetBuildingFunTypes(false), (Funs{F::Common_Info, F::Common_Upgrade, F::ZHZX_SlgDefense}));
    EXPECT_EQ(Idle(BT::BUILDING_RADIO_TOWER)->GetBuildingFunTypes(false),
              (Funs{F::Common_Info, F::Common_Upgrade, F::WXDJSQ_Union}))
        << "only the base centre";
}

// A building's buttons are asked on every panel refresh; whatever the list was made from changes
// between two asks must show in the second.
// A refresh asks both lists of a building in turn, and then they share one inline test: after each
// change, both answer as a building made afresh with a copy of the record does.
TEST_F(BuildingFunsTest, BothListsAskedInTurnFollowEveryChange) {
    using Row4 = std::tuple<EBuildingAttrType, int64_t, int64_t, int64_t>;
    // Copies the attribute rows into tuples, which compare by value. That allows the rows of two
    // separate buildings to be checked against each other in one step.
    const auto rows = [](BuildingData& b) {
        std::vector<Row4> out;
        for (const BuildingAttrData& r : b.GetAttrDatas()) {
            out.emplace_back(r.AttrType, r.CurValue, r.NextValue, r.MaxValue);
        }
        return out;
    };
    // The change is a plain function pointer, so its lambda can capture nothing and has to work
    // through the building it is given or through global state.
    struct Case {
        const char* what;
        BT model;
        void (*change)(BuildingData&);
    };
    // Several cases differ from the start only in their high bits. `1 << 32` has 32 zero bits at
    // the bottom and looks like 0 when narrowed, and level 65537 looks like 1 in 16 bits. A quick
    // comparison of cut-down values would take them for no change and keep an old list.
    const Case cases[] = {
        {"nothing", BT::BUILDING_WALL, [](BuildingData&) {}},
        {"VIP level 1", BT::BUILDING_METAL_FACTORY, [](BuildingData&) { SetVip(1); }},
        {"VIP level 1 at a wall", BT::BUILDING_WALL, [](BuildingData&) { SetVip(1); }},
        {"the level written in place", BT::BUILDING_METAL_FACTORY, [](BuildingData& b) { b.ServerData()->level = 2; }},
        {"the level set", BT::BUILDING_POWER_STATION, [](BuildingData& b) { b.SetLevel(3); }},
        {"an upgrade started", BT::BUILDING_TANK_FACTORY,
         [](BuildingData& b) {
             // Both starts are the same, so no time counts as skipped: 10 of the level's 100 s are
             // gone and 90 remain.
             b.ServerData()->begin_upgrade = kNow - 10;
             b.ServerData()->realBeginUpgrade = kNow - 10;
         }},
        {"a repair started", BT::BUILDING_WALL,
         [](BuildingData& b) { b.ServerData()->start_repaire_time = kNow - 10; }},
        {"an overload started", BT::BUILDING_POWER_STATION,
         [](BuildingData& b) { b.ServerData()->start_produce_time = kNow - 10; }},
        {"a start written below 0", BT::BUILDING_WALL, [](BuildingData& b) { b.ServerData()->begin_upgrade = -5; }},
        {"a start whose low half is 0", BT::BUILDING_WALL,
         [](BuildingData& b) { b.ServerData()->start_repaire_time = int64_t{1} << 32; }},
        {"a production start whose low half is 0", BT::BUILDING_POWER_STATION,
         [](BuildingData& b) { b.ServerData()->start_produce_time = int64_t{kNow} << 32; }},
        {"a level alike in its low half", BT::BUILDING_METAL_FACTORY,
         [](BuildingData& b) { b.ServerData()->level = 1 + (1 << 16); }},
        {"a new record at another level", BT::BUILDING_WALL,
         [](BuildingData& b) { b.SetServerData(Record(7, 2), false); }},
        {"the record taken away", BT::BUILDING_METAL_FACTORY, [](BuildingData& b) { b.SetServerData(nullptr, false); }},
        {"the home base moved on", BT::BUILDING_POWER_STATION, [](BuildingData&) { HomeBaseRevision::Bump(); }},
        {"the config moved on", BT::BUILDING_METAL_FACTORY, [](BuildingData&) { ConfigRevision::Bump(); }},
        {"a level past 16 bits kept, then written back in place", BT::BUILDING_WALL,
         [](BuildingData& b) {
             // 70001 does not fit in 16 bits. The asks that follow let the building keep its lists
             // at this level before the level returns to 1.
             b.SetLevel(70001);
             for (int ask = 0; ask < 2; ++ask) {
                 (void)b.GetBuildingFunTypes(false);
                 (void)b.GetAttrDatas();
             }
             // Written into the record past `SetLevel`, so the building is not told of the change
             // and has to notice it on the next ask.
             b.ServerData()->level = 1;
         }},
        {"the second menu asked", BT::BUILDING_WALL, [](BuildingData& b) { (void)b.GetBuildingFunTypes(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The VIP level lives outside the building and some cases raise it, so each case has to
        // start by setting it back.
        SetVip(0);
        // Built in a lambda that runs at once, so the finished row can be const. The building and
        // its fresh twin share it, which leaves the record and the kept lists as the only
        // difference between them.
        const auto row = [&] {
            auto r = Row(c.model);
            for (JCBuildingCost& cost : r->costs) {
                cost.time = 100;  // each level takes 100 s, so a started upgrade runs
            }
            // One value per level, different at each, so attribute rows kept from another level
            // would not match. The cycle time alone is the same throughout.
            r->hp = {10, 20, 30};
            r->capacity = {100, 200, 300};
            r->produce = {5, 6, 7};
            r->cycleTime = {60, 60, 60};
            r->speedRate = {0.1, 0.2, 0.3};
            return r;
        }();
        BuildingData building(7, row, Record(7, 1));
        // Asks both lists in turn and several times, so that they are not only made but also
        // answered from what was kept before the change comes.
        for (int ask = 0; ask < 3; ++ask) {  // the lists made, then kept
            (void)building.GetBuildingFunTypes(false);
            (void)rows(building);
        }
        c.change(building);
        // The second round matters as well: the first ask after a change may rebuild a list, and
        // the next one must not fall back to the old one.
        for (int ask = 0; ask < 2; ++ask) {
            SCOPED_TRACE(ask);
            // The twin gets a deep copy, so its `SetLevel` below writes into its own record and
            // leaves the tested one alone. A building whose record was taken away gets a twin
            // without one.
            const auto copy = building.ServerData()
                                  ? std::make_shared<CJsonBuilding>(building.ServerData()->DeepClone())
                                  : std::shared_ptr<CJsonBuilding>();
            // Has never been asked before, so its answers are worked out from the present state
            // and serve as the expected value. No list has to be written down for each case.
            BuildingData fresh(7, row, copy);
            fresh.SetLevel(building.Level());  // a template keeps its level
            EXPECT_EQ(building.GetBuildingFunTypes(false), fresh.GetBuildingFunTypes(false));
            EXPECT_EQ(rows(building), rows(fresh));
        }
    }
}

TEST_F(BuildingFunsTest, EveryChangeBetweenTwoAsksShows) {
    // Here both lists are spelled out, unlike the comparison with a fresh building above. An error
    // that a fresh building would share shows up only this way.
    struct Case {
        const char* what;
        BT model;
        void (*change)(BuildingData&);
        Funs before, after;
    };
    // Some cases expect the same list before and after. They guard the other side: a production
    // start means nothing to a tank factory, and an overload that was stopped again has to leave
    // no trace. Taking the record away removes the upgrade button, while `WQ_All` needs no record.
    const Case cases[] = {
        {"VIP level 1",
         BT::BUILDING_METAL_FACTORY,
         [](BuildingData&) { SetVip(1); },
         {F::Common_Info, F::Common_Upgrade, F::JSYLC_Collect},
         {F::Common_Info, F::Common_Upgrade, F::JSYLC_All}},
        {"the top level",
         BT::BUILDING_WALL,
         [](BuildingData& b) { b.SetLevel(3); },
         {F::Common_Info, F::Common_Upgrade, F::WQ_All},
         {F::Common_Info, F::WQ_All}},
        {"a new record at the last cost row",
         BT::BUILDING_WALL,
         [](BuildingData& b) { b.SetServerData(Record(7, 3), false); },
         {F::Common_Info, F::Common_Upgrade, F::WQ_All},
         {F::Common_Info, F::WQ_All}},
        {"a repair started in the record",
         BT::BUILDING_WALL,
         [](BuildingData& b) { b.ServerData()->start_repaire_time = kNow - 10; },
         {F::Common_Info, F::Common_Upgrade, F::WQ_All},
         {F::Common_Acc, F::Common_RepairsAll}},
        {"an upgrade started in the record",
         BT::BUILDING_TANK_FACTORY,
         [](BuildingData& b) {
             b.ServerData()->begin_upgrade = kNow - 10;
             b.ServerData()->realBeginUpgrade = kNow - 10;
         },
         {F::Common_Info, F::Common_Upgrade, F::ZCGC_Set, F::ZCGC_Create},
         {F::Common_CancelUpgrade, F::Common_Acc, F::ZCGC_Set, F::ZCGC_Create}},
        {"an overload started",
         BT::BUILDING_POWER_STATION,
         [](BuildingData& b) { b.ServerData()->start_produce_time = kNow - 10; },
         {F::Common_Info, F::Common_Upgrade, F::FDC_Overload},
         {F::FDC_Stop}},
        {"the record's level written in place",
         BT::BUILDING_WALL,
         [](BuildingData& b) { b.ServerData()->level = 3; },
         {F::Common_Info, F::Common_Upgrade, F::WQ_All},
         {F::Common_Info, F::WQ_All}},
        {"a new record with a repair running",
         BT::BUILDING_WALL,
         [](BuildingData& b) {
             // The new record has the old id and level and differs only in its repair start, so
             // comparing ids and levels would not be enough to see the change.
             auto repairing = Record(7, 1);
             repairing->start_repaire_time = kNow - 10;
             b.SetServerData(repairing, false);
         },
         {F::Common_Info, F::Common_Upgrade, F::WQ_All},
         {F::Common_Acc, F::Common_RepairsAll}},
        {"the record taken away",
         BT::BUILDING_WALL,
         [](BuildingData& b) { b.SetServerData(nullptr, false); },
         {F::Common_Info, F::Common_Upgrade, F::WQ_All},
         {F::Common_Info, F::WQ_All}},
        {"an oil factory at VIP level 1",
         BT::BUILDING_OIL_FACTORY,
         [](BuildingData&) { SetVip(1); },
         {F::Common_Info, F::Common_Upgrade, F::YJ_Collect},
         {F::Common_Info, F::Common_Upgrade, F::YJ_All}},
        {"a started overload stopped again",
         BT::BUILDING_POWER_STATION,
         [](BuildingData& b) {
             // Asks once while the overload runs, so the building has kept the stop button by the
             // time the start goes back to 0.
             b.ServerData()->start_produce_time = kNow - 10;
             EXPECT_EQ(b.GetBuildingFunTypes(false), (Funs{F::FDC_Stop}));
             b.ServerData()->start_produce_time = 0;
         },
         {F::Common_Info, F::Common_Upgrade, F::FDC_Overload},
         {F::Common_Info, F::Common_Upgrade, F::FDC_Overload}},
        {"the top level, with the rows asked at it",
         BT::BUILDING_WALL,
         [](BuildingData& b) {
             // Asks for the attribute rows first after the level change. The two lists share one
             // test for changes, so answering the rows must not make the old button list look up
             // to date.
             b.SetLevel(3);
             (void)b.GetAttrDatas();
         },
         {F::Common_Info, F::Common_Upgrade, F::WQ_All},
         {F::Common_Info, F::WQ_All}},
        {"the level written in place into a new record asked once",
         BT::BUILDING_WALL,
         [](BuildingData& b) {
             // The ask in between lets the building keep a list for the new record. The level is
             // then changed inside that same record, so its address tells nothing.
             b.SetServerData(Record(7, 1), false);
             EXPECT_EQ(b.GetBuildingFunTypes(false), (Funs{F::Common_Info, F::Common_Upgrade, F::WQ_All}));
             b.ServerData()->level = 3;
         },
         {F::Common_Info, F::Common_Upgrade, F::WQ_All},
         {F::Common_Info, F::WQ_All}},
        {"a production started in a factory",
         BT::BUILDING_TANK_FACTORY,
         [](BuildingData& b) { b.ServerData()->start_produce_time = kNow - 10; },
         {F::Common_Info, F::Common_Upgrade, F::ZCGC_Set, F::ZCGC_Create},
         {F::Common_Info, F::Common_Upgrade, F::ZCGC_Set, F::ZCGC_Create}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The VIP level is shared by all cases and two of them raise it, so it goes back to 0
        // before each building is made.
        SetVip(0);
        auto row = Row(c.model);
        for (JCBuildingCost& cost : row->costs) {
            cost.time = 100;  // each level takes 100 s, so a started upgrade runs
        }
        auto building = std::make_shared<BuildingData>(7, std::move(row), Record(7, 1));
        // The first ask makes the list and the second may answer from the kept one; both have to
        // agree before the change is applied.
        EXPECT_EQ(building->GetBuildingFunTypes(false), c.before);
        EXPECT_EQ(building->GetBuildingFunTypes(false), c.before) << "asked again unchanged";
        c.change(*building);
        EXPECT_EQ(building->GetBuildingFunTypes(false), c.after);
    }

    // The second menu shares the list object: the first menu after it is the first menu again.
    auto wall = Idle(BT::BUILDING_WALL);
    // Takes a copy on purpose. A reference would name the shared list and turn into the second
    // menu on the next line, and the later comparison would prove nothing.
    const Funs first = wall->GetBuildingFunTypes(false);
    EXPECT_EQ(wall->GetBuildingFunTypes(true), (Funs{F::WQ_QuickUpgrade, F::WQ_AllUpgrade, F::WQ_Rotate}));
    EXPECT_EQ(wall->GetBuildingFunTypes(false), first);
    EXPECT_EQ(&wall->GetBuildingFunTypes(false), &wall->GetBuildingFunTypes(true)) << "one list";

    // A repair's speed-up follows the month card and the clock on every ask.
    auto repairing = Idle(BT::BUILDING_WALL);
    // The repair starts right now, so all 100 s are left, twice the allowance of 50, and the
    // speed-up has to be paid for.
    repairing->ServerData()->start_repaire_time = kNow;
    vip->freeTime = 50;
    EXPECT_EQ(repairing->GetBuildingFunTypes(false), (Funs{F::Common_Acc, F::Common_RepairsAll}));
    // Only the clock moves. With 50 s left the repair just meets the allowance and becomes free,
    // although nothing in the building or its record was written.
    Utility::SetServerTime(kNow + 50);
    EXPECT_EQ(repairing->GetBuildingFunTypes(false), (Funs{F::Common_RepairsAll, F::Common_FreeAcc}));
    // Turns the clock back to show that the choice is worked out on each ask: 100 s are left again
    // and the paid button returns.
    Utility::SetServerTime(kNow);
    EXPECT_EQ(repairing->GetBuildingFunTypes(false), (Funs{F::Common_Acc, F::Common_RepairsAll}));
    // The card makes the repair free with all 100 s still left, so neither the clock nor the
    // allowance can be the cause.
    cards->monthH = true;
    EXPECT_EQ(repairing->GetBuildingFunTypes(false), (Funs{F::Common_RepairsAll, F::Common_FreeAcc}));
}

}  // namespace
}  // namespace wendle::test
