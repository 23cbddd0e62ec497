// What the own base follows of the server: its turrets and traps (the models made from the
// player copy, the look-ups by building on the map and through the home map port, the
// installation times the time bar shows, the turret and trap pushes), the hero pushes and the
// growth of the base.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/MapDefine.h"
#include "base/models/HostMap.h"
#include "base/ports/HeroQueries.h"
#include "base/ports/HomeMapPort.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/TurretsData.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// The number serves twice: it is the building type in the records and, because the row below gives
// the type a model equal to its id, also the art id that SetUp registers. If a row's model
// changes, the art has to be registered under the new number.
constexpr int32_t kPlatform = 10;
constexpr int32_t kTrapBase = 51;

constexpr const char* kBuildingRows = R"({"building": {
    "10": {"id": 10, "model": 10},
    "51": {"id": 51, "model": 51}
}})";

// Turret kinds 310 and 311, trap kinds 501 and 502; 399 has no row.
constexpr const char* kUnitRows = R"({"unit": {
    "310": {"id": 310, "model": 350, "productionTime": [600, 1200]},
    "311": {"id": 311, "model": 351, "productionTime": [3600]},
    "501": {"id": 501, "model": 501, "productionTime": [900]},
    "502": {"id": 502, "model": 502, "productionTime": [300]}
}})";

// The rows go through EncodeAsset, so the manager receives them in the same form as a config
// asset, and the asset is named by the config folder plus the file name.
template <class Table>
void AddRows(const char* file, const char* rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

// Level 1 makes the building count as built. That matters to the observer case below, where only
// the trap base may be missing from the map.
std::shared_ptr<CJsonBuilding> Building(int64_t id, int32_t type, int32_t x, int32_t y) {
    auto b = std::make_shared<CJsonBuilding>();
    b->id = id;
    b->type = type;
    b->level = 1;
    b->x = x;
    b->y = y;
    return b;
}

// This describes a mounted turret with no installation running, since the producing fields stay
// untouched. The second argument is the id of the platform, not its building type; a caller who
// wants an installation sets the producing fields and begin_equip afterwards, as Player does for
// turret 1.
std::shared_ptr<CJsonTurrets> Turret(int64_t id, int64_t building, int32_t previous, int16_t level) {
    auto t = std::make_shared<CJsonTurrets>();
    t->id = id;
    t->building_id = building;
    t->previous_type = previous;
    t->previous_level = level;
    return t;
}

// Both levels follow from the kinds, so a kind of 0 goes with level 0. Trap(7, 8, 0, 501) gives
// previous 0 at level 0 and producing 501 at level 1, a first installation; Trap(7, 8, 501, 0)
// gives the reverse, a finished one.
std::shared_ptr<CJsonSuperTrap> Trap(int64_t id, int64_t building, int32_t previous, int32_t producing) {
    auto t = std::make_shared<CJsonSuperTrap>();
    t->id = id;
    t->building_id = building;
    t->previous_type = previous;
    t->previous_level = previous != 0 ? 1 : 0;
    t->producing_type = producing;
    t->producing_level = producing != 0 ? 1 : 0;
    return t;
}

class HostMapPushesTest : public ::testing::Test {
protected:
    // The tables and the art have to be in place before a test enters a map, because building the
    // map looks up the rows and sizes of its buildings. Nothing is loaded here yet; each test
    // decides on the mode, and so the map, through Enter or InitHostMap.
    void SetUp() override {
        AddRows<JCBuilding>("building.json", kBuildingRows);
        AddRows<JCUnit>("unit.json", kUnitRows);
        for (int32_t model : {kPlatform, kTrapBase}) {
            auto art = std::make_shared<Item>();
            art->id = model;
            art->sizeX = 40;
            Config::AddItem(model, art);
        }
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        // Every host map that MapDefine makes in these tests passes through this wrapper, which
        // hands it the recording factory after Make and before the map is returned for use. The
        // lambda keeps a bare pointer to the fixture, so it must not be called once the test is
        // over.
        MapDefine::Variants().Host = [this](const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode) {
            MapVariant v = HostMap::Make(info, mode);
            std::static_pointer_cast<HostMap>(v.map)->viewFactory = factory;
            return v;
        };
    }

    // Platforms 5 (turret 1, installing kind 311 since `now`) and 6 (turret 2 of a kind without
    // row), trap base 8 (trap 7 being installed for the first time since `now`).
    static std::shared_ptr<CJsonPlayer> Player(int64_t now) {
        // Each call makes new records, so a test may change them before loading without touching
        // another test. Turrets and traps refer to buildings by id: the second argument of Turret
        // and Trap has to match a key inserted here, or the look-up by building finds nothing.
        auto p = std::make_shared<CJsonPlayer>();
        p->base2 = std::make_shared<CJsonBase>();
        p->building.InsertOrAssign(5, Building(5, kPlatform, 100, 100));
        p->building.InsertOrAssign(6, Building(6, kPlatform, 300, 100));
        p->building.InsertOrAssign(8, Building(8, kTrapBase, 100, 300));
        // The turret has a mounted kind and a coming kind at once. The tests rely on the two
        // giving different answers: the model comes from kind 310 (350), while the time left comes
        // from kind 311 (3600 seconds).
        auto installing = Turret(1, 5, 310, 1);
        installing->producing_type = 311;
        installing->producing_level = 1;
        installing->begin_equip = now;
        p->turrets.InsertOrAssign(1, installing);
        p->turrets.InsertOrAssign(2, Turret(2, 6, 399, 1));
        auto trap = Trap(7, 8, 0, 501);
        trap->begin_equip = now;
        p->super_trap.InsertOrAssign(7, trap);
        return p;
    }
    // The installations begin at the server time read here, so nearly their whole duration is left
    // when the test looks. The reference is to the map MapDefine shows at that moment and not to a
    // copy, which lets a test fire events and then read their effect through it.
    HostMap& Enter(HostMapMode mode = HostMapMode::hostMap) {
        MapDefine::Instance()->InitHostMap(Player(Utility::GetServerTime()), mode);
        auto* map = dynamic_cast<HostMap*>(MapDefine::CurrentMap());
        EXPECT_NE(map, nullptr);
        return *map;
    }
    // The ASSERT macros of gtest can stand only in a function returning void, so the check sits in
    // this helper. The tests in this fixture that read log lines call it before they enter the
    // map.
    static void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }
    // A manager-side turret (or trap) model around `record`, as the pushes carry them.
    static std::shared_ptr<TurretsData> Pushed(std::shared_ptr<CJsonTurrets> record) {
        // Reading record->id beside std::move(record) is fine in either order of evaluation: the
        // move is only a cast here, and the pointer is taken over later, when make_shared
        // constructs the model. The null second argument means that the push brings nothing but
        // the id and the record, so the map has to find the row by the record's kind.
        return std::make_shared<TurretsData>(record->id, nullptr, std::move(record));
    }
    static std::shared_ptr<SuperTrapData> Pushed(std::shared_ptr<CJsonSuperTrap> record) {
        return std::make_shared<SuperTrapData>(record->id, nullptr, std::move(record));
    }

    // Members are destroyed in reverse order, so the harness, declared first, is set up before the
    // factory and outlives it.
    eng::test::EngineHarness harness;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
};

TEST_F(HostMapPushesTest, TurretsWithARowAreModelledAndThePlatformsHoldTheirs) {
    HostMap& map = Enter();
    // The player has two turret records, but only turret 1 becomes a model. Turret 2 is skipped
    // without ending the load, and its platform 6 then answers null like a building that never had
    // a turret.
    ASSERT_EQ(map.TurretsDic().size(), 1u) << "kind 399 has no row";
    std::shared_ptr<TurretsData> turret = map.GetTurretsByBuildingId(5);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->TurretsId(), 1);
    // 350 is the model of the mounted kind 310. Kind 311, still being installed, would give 351,
    // so the value shows that a running installation does not change the look yet.
    EXPECT_EQ(turret->ModelID(), 350);
    EXPECT_NE(turret->ServerData(), nullptr);
    EXPECT_EQ(map.GetTurretsByBuildingId(6), nullptr);
    EXPECT_EQ(map.GetTurretsByBuildingId(8), nullptr);
    ASSERT_NE(map.GetMapBuildData(5), nullptr);
    // Pointer equality is intended: the platform and the look-up have to share one model, or a
    // later push would update one and leave the other behind.
    EXPECT_EQ(map.GetMapBuildData(5)->turretData, turret);
    EXPECT_EQ(map.GetMapBuildData(6)->turretData, nullptr);
    EXPECT_EQ(map.GetMapBuildData(8)->turretData, nullptr) << "only platforms carry turrets";
}

TEST_F(HostMapPushesTest, TheHomeMapPortAnswersTheShownMapsTurretUntilTheMapIsGone) {
    // The port is reached through HomeMapPort::Current() and not through the map, and its answer
    // is a value in an optional, so the caller holds no pointer into the map.
    Enter();
    std::optional<HomeMapTurret> turret = HomeMapPort::Current()->GetTurretsByBuildingId(5);
    ASSERT_TRUE(turret.has_value());
    EXPECT_EQ(turret->ModelID, 350);
    EXPECT_FALSE(HomeMapPort::Current()->GetTurretsByBuildingId(6).has_value());
    // After Dispose the port itself must still be callable. It answers with an empty optional for
    // platform 5, which had a turret a moment before.
    MapDefine::Instance()->Dispose();
    EXPECT_FALSE(HomeMapPort::Current()->GetTurretsByBuildingId(5).has_value());
}

TEST_F(HostMapPushesTest, ATrapIsModelledFromThePlayerCopyByItsBaseWithTheInstallingKindFirst) {
    HostMap& map = Enter();
    std::shared_ptr<SuperTrapData> trap = map.GetTrapDataByBuildingId(8);
    ASSERT_NE(trap, nullptr);
    EXPECT_EQ(trap->TrapId(), 7);
    ASSERT_NE(trap->LocalCfg(), nullptr);
    // Trap 7 has previous kind 0 and producing kind 501, so the row can come only from the
    // producing side. Turret 1 above is the other case, with a mounted kind whose model is shown
    // while the next one is installed.
    EXPECT_EQ(trap->LocalCfg()->id, 501) << "nothing mounted yet: the kind being installed";
    EXPECT_EQ(map.GetTrapDataByBuildingId(5), nullptr);
}

// The upper bounds are the first productionTime of the kind being installed: 3600 for turret kind
// 311 and 900 for trap kind 501. Ten seconds of slack below each allow for a slow run. The bar's
// GetRemainTime has to agree with whichever replacement runs, and a building without one gives 0.
TEST_F(HostMapPushesTest, TheTimeBarShowsTheInstallationLeftOfTheTurretOrTheTrap) {
    HostMap& map = Enter();
    auto platform = map.GetMapBuildData(5);
    auto idle = map.GetMapBuildData(6);
    auto trapBase = map.GetMapBuildData(8);
    ASSERT_TRUE(platform && idle && trapBase);
    // The clock may tick between the load and the read.
    EXPECT_GE(platform->GetTurretReplaceTime(), 3590);
    EXPECT_LE(platform->GetTurretReplaceTime(), 3600);
    EXPECT_EQ(platform->GetRemainTime(), platform->GetTurretReplaceTime());
    EXPECT_EQ(platform->GetTrapReplaceTime(), 0) << "a platform has no trap";
    EXPECT_GE(trapBase->GetTrapReplaceTime(), 890);
    EXPECT_LE(trapBase->GetTrapReplaceTime(), 900);
    EXPECT_EQ(trapBase->GetRemainTime(), trapBase->GetTrapReplaceTime());
    EXPECT_EQ(trapBase->GetTurretReplaceTime(), 0);
    EXPECT_EQ(idle->GetRemainTime(), 0);
    EXPECT_EQ(idle->GetHeroReliveTime(), 0) << "not a hero base";
}

TEST_F(HostMapPushesTest, TurretPushesAreModelledFromCopiesAndKeptInThePlayerCopy) {
    DebugOn();
    HostMap& map = Enter();
    // The record is kept in a variable so that its address can be compared later with what the map
    // stored. Platform 6 is free for it: turret 2 stands there in the player copy but has no row
    // and so no model.
    auto record = Turret(3, 6, 311, 1);
    CEventManager::FireEvent(EventSender(), CEvent::TurretAdd(Pushed(record)));
    ASSERT_NE(map.GetTurretsByBuildingId(6), nullptr);
    EXPECT_EQ(map.GetTurretsByBuildingId(6)->TurretsId(), 3);
    ASSERT_TRUE(map.player()->turrets.Contains(3));
    // Find returns a pointer to the stored shared pointer, so one dereference gives the record's
    // address. If the map kept the pushed object itself, a later change by the sender would slip
    // into the player copy without an event.
    EXPECT_NE(*map.player()->turrets.Find(3), record) << "the map keeps a copy";
    EXPECT_NE(map.GetTurretsByBuildingId(6)->ServerData(), record);

    {
        eng::test::LogCapture log;
        // Kind 399 has no row, so the add must be refused as a whole: neither the models nor the
        // player copy may contain turret 4, or the two would disagree from then on.
        CEventManager::FireEvent(EventSender(), CEvent::TurretAdd(Pushed(Turret(4, 6, 399, 1))));
        EXPECT_TRUE(log.Contains("地图添加炮塔数据失败"));
        EXPECT_FALSE(map.TurretsDic().Contains(4));
        EXPECT_FALSE(map.player()->turrets.Contains(4));
    }
    {
        eng::test::LogCapture log;
        // Turret 1 is already held with mounted kind 310. The repeated add is logged as a
        // duplicate but not dropped, so the model's previous kind goes from 310 to 311.
        CEventManager::FireEvent(EventSender(), CEvent::TurretAdd(Pushed(Turret(1, 5, 311, 2))));
        EXPECT_TRUE(log.Contains("添加炮塔数据异常，存在相同ID的炮塔数据：1"));
        EXPECT_EQ(map.GetTurretsByBuildingId(5)->PreviousType(), 311) << "the held model takes the new record";
    }

    // A change has to reach both places, the model and the player copy: level 1 becomes 3 in each.
    // For the unknown id 9 the change must not act as an add.
    CEventManager::FireEvent(EventSender(), CEvent::TurretChange(Pushed(Turret(3, 6, 311, 3))));
    EXPECT_EQ(map.GetTurretsByBuildingId(6)->Level(), 3);
    EXPECT_EQ((*map.player()->turrets.Find(3))->previous_level, 3);
    CEventManager::FireEvent(EventSender(), CEvent::TurretChange(Pushed(Turret(9, 6, 311, 1))));
    EXPECT_FALSE(map.player()->turrets.Contains(9)) << "a change of an unknown turret adds nothing";
}

TEST_F(HostMapPushesTest, ASecondAddOfAHeldTurretUpdatesThePlatformsModelSoLaterChangesReachIt) {
    DebugOn();
    std::shared_ptr<CJsonPlayer> player = Player(Utility::GetServerTime());
    // Turret 2 is removed so that turret 7 is the one record for platform 6. Kind 310 has a row,
    // so this time the platform gets its model while the map is loaded and not from a push, which
    // is the case under test.
    player->turrets.Remove(2);
    player->turrets.InsertOrAssign(7, Turret(7, 6, 310, 1));
    MapDefine::Instance()->InitHostMap(player, HostMapMode::hostMap);
    auto* map = dynamic_cast<HostMap*>(MapDefine::CurrentMap());
    ASSERT_NE(map, nullptr);
    std::shared_ptr<BaseMapBuildData> platform = map->GetMapBuildData(6);
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->turretData, nullptr);
    ASSERT_EQ(platform->turretData->TurretsId(), 7);

    // The capture starts after the map has been entered, so the count below covers the two pushes
    // and nothing from the load.
    eng::test::LogCapture log;
    // The level climbs from 1 to 2 by the add and to 3 by the change. Had the add put a second
    // model into the dictionary, the change would land on that one and the platform would stay
    // behind.
    CEventManager::FireEvent(EventSender(), CEvent::TurretAdd(Pushed(Turret(7, 6, 310, 2))));
    EXPECT_EQ(platform->turretData->Level(), 2) << "the add reaches the model the platform holds";
    CEventManager::FireEvent(EventSender(), CEvent::TurretChange(Pushed(Turret(7, 6, 310, 3))));
    EXPECT_EQ(platform->turretData->Level(), 3);
    EXPECT_EQ(map->GetTurretsByBuildingId(6), platform->turretData) << "one model for the turret";
    // The lines are counted because finding one would not be enough: the repeated add has to log
    // the duplicate exactly once, and the change of the same turret must not log it again.
    size_t duplicates = 0;
    for (const auto& [type, line] : log.Messages()) {
        duplicates += line.find("添加炮塔数据异常，存在相同ID的炮塔数据：7") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(duplicates, 1u);
}

TEST_F(HostMapPushesTest, TrapPushesKeepThePlayerCopyInStep) {
    DebugOn();
    HostMap& map = Enter();
    // Base 8 already has trap 7, so after this push two traps name the same base. The end of the
    // test depends on that.
    auto record = Trap(11, 8, 502, 0);
    CEventManager::FireEvent(EventSender(), CEvent::TrapAdd(Pushed(record)));
    ASSERT_TRUE(map.player()->super_trap.Contains(11));
    EXPECT_NE(*map.player()->super_trap.Find(11), record) << "the map keeps a copy";
    {
        eng::test::LogCapture log;
        CEventManager::FireEvent(EventSender(), CEvent::TrapAdd(Pushed(Trap(12, 8, 399, 0))));
        EXPECT_TRUE(log.Contains("地图添加陷阱数据失败"));
        EXPECT_FALSE(map.player()->super_trap.Contains(12));
    }
    // Trap 7 goes from being installed (0, 501) to mounted (501, 0), which is how the end of an
    // installation looks in the record.
    CEventManager::FireEvent(EventSender(), CEvent::TrapChange(Pushed(Trap(7, 8, 501, 0))));
    EXPECT_EQ((*map.player()->super_trap.Find(7))->previous_type, 501);
    CEventManager::FireEvent(EventSender(), CEvent::TrapChange(Pushed(Trap(13, 8, 501, 0))));
    EXPECT_FALSE(map.player()->super_trap.Contains(13)) << "a change of an unknown trap adds nothing";
    // The pushed record has both kinds at 0 and is still enough: the trap to delete is found by
    // its id. With 7 gone, the look-up for base 8 comes to trap 11.
    CEventManager::FireEvent(EventSender(), CEvent::TrapDelete(Pushed(Trap(7, 8, 0, 0))));
    EXPECT_FALSE(map.player()->super_trap.Contains(7));
    EXPECT_EQ(map.GetTrapDataByBuildingId(8)->TrapId(), 11);
}

// The hero models live above the base: the map reads the record a pushed model holds through
// the hero queries, which this stand-in answers with the record of the next push.
class PushedHeroRecord final : public HeroQueries {
public:
    std::shared_ptr<CJsonHero> next;
    // The hero model is ignored, so the events below can carry null. The test sets next before
    // each event to say which record that push stands for.
    std::shared_ptr<CJsonHero> ServerRecordOf(const std::shared_ptr<HeroData>&) override { return next; }
};

TEST_F(HostMapPushesTest, HeroPushesKeepThePlayerCopyAndTheMapsHeroInStep) {
    auto heroes = std::make_shared<PushedHeroRecord>();
    HeroQueries::Install(heroes);
    HostMap& map = Enter();
    auto hero = [](int64_t id, int32_t level, int64_t building) {
        auto h = std::make_shared<CJsonHero>();
        h->id = id;
        h->level = level;
        h->build_id = building;
        return h;
    };
    heroes->next = hero(40, 1, 0);
    CEventManager::FireEvent(EventSender(), CEvent::HeroAdd(nullptr));
    ASSERT_TRUE(map.player()->hero.Contains(40));
    EXPECT_NE(*map.player()->hero.Find(40), heroes->next) << "the map keeps a copy";
    // This is where heroes differ from turrets: a repeated turret add updates the held model,
    // while a repeated hero add leaves level 1 standing although the push says 9. A new level
    // arrives through HeroChange.
    heroes->next = hero(40, 9, 0);
    CEventManager::FireEvent(EventSender(), CEvent::HeroAdd(nullptr));
    EXPECT_EQ((*map.player()->hero.Find(40))->level, 1) << "a second add of a known hero changes nothing";

    heroes->next = hero(40, 3, 0);
    CEventManager::FireEvent(EventSender(), CEvent::HeroChange(nullptr));
    EXPECT_EQ((*map.player()->hero.Find(40))->level, 3);
    heroes->next = hero(41, 3, 0);
    CEventManager::FireEvent(EventSender(), CEvent::HeroChange(nullptr));
    EXPECT_FALSE(map.player()->hero.Contains(41)) << "a change of an unknown hero adds nothing";

    heroes->next = hero(40, 3, 0);
    CEventManager::FireEvent(EventSender(), CEvent::HeroDelete(nullptr));
    EXPECT_FALSE(map.player()->hero.Contains(40));
    heroes->next = nullptr;  // a push without a record is dropped
    // No expectation follows, since the check is that a null record passes through the handler
    // without a crash.
    CEventManager::FireEvent(EventSender(), CEvent::HeroDelete(nullptr));
    HeroQueries::Install(nullptr);
}

TEST_F(HostMapPushesTest, AnObservedBaseFollowsNoTurretOrTrapPush) {
    HostMap& map = Enter(HostMapMode::observer);
    // On the own base the same add of turret 3 to platform 6 is taken in, so its absence here
    // comes from the mode. The trap deletion tests the other direction: what was loaded has to
    // stay.
    CEventManager::FireEvent(EventSender(), CEvent::TurretAdd(Pushed(Turret(3, 6, 311, 1))));
    CEventManager::FireEvent(EventSender(), CEvent::TrapDelete(Pushed(Trap(7, 8, 0, 0))));
    EXPECT_FALSE(map.TurretsDic().Contains(3));
    EXPECT_FALSE(map.player()->turrets.Contains(3));
    EXPECT_TRUE(map.player()->super_trap.Contains(7));
}

TEST_F(HostMapPushesTest, TheEndOfTheMapDropsItsTurrets) {
    HostMap& map = Enter();
    // Without this precondition the checks after the clearing would also pass on a map that never
    // had a turret.
    ASSERT_FALSE(map.TurretsDic().empty());
    // The map is cleared directly and not through MapDefine::Dispose, so the reference remains
    // usable for the look-ups that follow.
    map.ClearMapData();
    EXPECT_TRUE(map.TurretsDic().empty());
    EXPECT_EQ(map.GetTurretsByBuildingId(5), nullptr);
    EXPECT_EQ(map.GetTrapDataByBuildingId(8), nullptr);
}

TEST_F(HostMapPushesTest, AGrownBaseRebuildsTheOwnBaseAtItsNewSizeOnly) {
    struct Case {
        HostMapMode mode;
        int32_t pushed;
        int32_t level;
        uint16_t x;
    };
    // The map is 44 cells wide at expansion 0 and 50 at expansion 2. Each case starts from Player
    // with expansion 0, so a push of 2 is growth and a push of 0 is not; the observer gets the
    // same push of 2 and must stay at 44.
    const Case cases[] = {
        {HostMapMode::hostMap, 2, 2, 50},
        {HostMapMode::hostMap, 0, 0, 44},   // not larger
        {HostMapMode::observer, 2, 0, 44},  // another player's base
    };
    for (const Case& c : cases) {
        HostMap& map = Enter(c.mode);
        auto base = std::make_shared<CJsonBase>();
        base->ex_pansion = c.pushed;
        CEventManager::FireEvent(EventSender(), CEvent::PlayerBaseUpdate(base));
        IMapDataControl* shown = MapDefine::CurrentMap();
        // The address must not change, because whoever holds the map would otherwise go on with
        // the old one after a growth.
        ASSERT_EQ(shown, &map) << "rebuilt in place";
        EXPECT_EQ(shown->ExpandNumber(), c.level) << c.pushed;
        EXPECT_EQ(shown->XNumber(), c.x) << c.pushed;
        ASSERT_NE(shown->Grid(), nullptr);
        EXPECT_EQ(shown->Grid()->MapSize().x, c.x) << "the grid follows the size";
        EXPECT_NE(shown->Handler(), nullptr);
        // The own base shows its three buildings after the push. The observer shows two, since the
        // trap base is left out in that mode.
        EXPECT_EQ(shown->MapBuildDic().size(), c.mode == HostMapMode::observer ? 2u : 3u);
    }
}

}  // namespace
}  // namespace wendle::test
