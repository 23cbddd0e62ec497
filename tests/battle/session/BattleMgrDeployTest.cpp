// The battle session's deployment: the deployable table, the drop check, the offline drops, the
// server's placement requests and replies, the instance look-ups, the retreat area, the layout
// save, and the hit-point reports sent to the server.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BattleMgrPort.h"
#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "BattleSessionBench.h"
#include "BattleSessionRowsFixture.h"
#include "config/items/ItemLookups.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/BattleHarness.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/ports/BlankBattleMap.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

using namespace battle_session;
using Mode = EBattleGroupType;
using Kind = UnitPlaceData::PlaceType;
using Placed = CEvent::BattleInputCmdEvt::OnPlaceUnitEvent;

// The record's own id is the map key, so a repeated id would replace the earlier unit. A container
// other than 0 puts the unit into the building with that id.
void AddUnit(CJsonPlayer& player, int64_t id, int32_t type, int32_t level, int64_t container = 0, int32_t source = 1) {
    auto unit = std::make_shared<CJsonUnit>();
    unit->id = id;
    unit->type = type;
    unit->lev = level;
    unit->container = container;
    unit->Source = source;
    player.units[id] = unit;
}

// The source is fixed at 4, the value the table test expects in the hero's entry. A buildId of 0
// makes a hero that is not stationed.
void AddHero(CJsonPlayer& player, int64_t id, int32_t type, int32_t level, int64_t buildId) {
    auto hero = std::make_shared<CJsonHero>();
    hero->id = id;
    hero->hero_type = type;
    hero->level = level;
    hero->build_id = buildId;
    hero->source = 4;
    player.hero[id] = hero;
}

void AddWeapon(CJsonPlayer& player, int64_t id, int32_t type, int32_t level, int32_t count) {
    auto weapon = std::make_shared<CJsonSuperWeapon>();
    weapon->id = id;
    weapon->type = type;
    weapon->lev = level;
    weapon->count = count;
    player.super_weapon[type] = weapon;  // the map is keyed by weapon type
}

// Three land units 302 (levels 1 to 3), one in a bunker, two land units 304, two air units 303, heroes 6001 (one
// stationed, one second of the type, one not stationed), weapons 5 (level 2, two shots) and 6
// (level 0), reinforcements, and a base centre of `baseLevel` (none when negative).
std::shared_ptr<CJsonPlayer> Army(int32_t baseLevel = 2) {
    auto player = std::make_shared<CJsonPlayer>();
    player->player_id = 1;
    // Level 0 still adds a centre, so Army(0) and Army(-1) are different cases: the capacity test
    // expects 0 and 0 for the first, 10 and 4 for the second.
    if (baseLevel >= 0) {
        auto center = std::make_shared<CJsonBuilding>();
        center->id = 50;
        center->type = 14;
        center->level = baseLevel;
        player->building[50] = center;
    }
    AddUnit(*player, 9001, 302, 1);
    AddUnit(*player, 9002, 302, 2);
    AddUnit(*player, 9003, 302, 3);
    AddUnit(*player, 9004, 302, 4, 50);  // in a building: not deployable
    AddUnit(*player, 9005, 304, 1);
    AddUnit(*player, 9006, 304, 1);
    AddUnit(*player, 9011, 303, 1);
    AddUnit(*player, 9012, 303, 1, 0, 9);  // meets the entry of source 1: counted there
    AddHero(*player, 7001, 6001, 12, 50);
    AddHero(*player, 7002, 6001, 3, 51);  // a second of the type: the first entry stands
    AddHero(*player, 7003, 6002, 5, 0);   // not stationed
    AddWeapon(*player, 81, 5, 2, 2);
    AddWeapon(*player, 82, 6, 0, 1);
    // A blank unit is enough here, because the tests ask whether reinforcements exist and never
    // look at what they contain.
    player->reinforcements[8000] = std::make_shared<CJsonUnit>();
    return player;
}

// The player id stays at its default. Tests that need a particular kind of defender set player_id
// on the result before they pass it on.
std::shared_ptr<CJsonPlayer> Nobody() { return std::make_shared<CJsonPlayer>(); }

// The table has one entry per type, holding the number of records and the population cost of a
// single unit. Type 302 has four records but a count of 3, because 9004 sits in a building. For
// the hero and the weapon, heroInstanceId carries the record id, 7001 and 81.
TEST(BattleMgrDeployTest, TheTableCountsDeployableUnitsStationedHeroesAndArmedWeapons) {
    eng::test::EngineHarness h;
    LoadSessionRows();
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Army(), Nobody());
    const auto& table = mgr.SelfPlaceUnits();
    struct Row {
        int32_t cfgId, count, population;
        Kind type;
        int64_t instance;
        int32_t source;
    };
    const std::vector<Row> rows = {
        {302, 3, 3, Kind::UnitLand, 0, 1}, {304, 2, 6, Kind::UnitLand, 0, 1},   {303, 2, 2, Kind::UnitAir, 0, 1},
        {6001, 1, 0, Kind::Hero, 7001, 4}, {5, 2, 0, Kind::SuperWeapon, 81, 0},
    };
    // The size is compared as well as the rows, so an extra entry for the hero 6002, which is not
    // stationed, or for the level 0 weapon 6 fails here.
    ASSERT_EQ(table.size(), rows.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cfgId);
        ASSERT_TRUE(table.count(row.cfgId));
        const UnitPlaceData& entry = *table.at(row.cfgId);
        EXPECT_EQ(entry.count, row.count);
        EXPECT_EQ(entry.population, row.population);
        EXPECT_EQ(entry.type, row.type);
        EXPECT_EQ(entry.heroInstanceId, row.instance);
        EXPECT_EQ(entry.source, row.source);
        EXPECT_EQ(entry.placed, 0);
    }
    EXPECT_TRUE(mgr.CanPlaceUnit());

    struct Capacity {
        int32_t baseLevel, land, air;
    };
    // Level 9 gives the same capacity as level 2. Having no centre at all gives 10 and 4, more
    // than a centre of level 0, which gives nothing.
    const std::vector<Capacity> capacities = {{2, 20, 8}, {9, 20, 8}, {-1, 10, 4}, {0, 0, 0}};
    for (const Capacity& c : capacities) {
        SCOPED_TRACE(c.baseLevel);
        // Prepared sets up the shared BattleMgr instance again, so the reference taken at the
        // start of the test reads the new capacities.
        Prepared(Mode::BattleGroupArena, Army(c.baseLevel), Nobody());
        EXPECT_EQ(mgr.MaxPopulation(), c.land);
        EXPECT_EQ(mgr.MaxAirPopulation(), c.air);
    }
    Prepared(Mode::BattleGroupArena, Nobody(), Nobody());
    EXPECT_FALSE(mgr.CanPlaceUnit());
}

// A drop has to pass two separate tests: the entry must have a unit left, and the cost must fit
// the capacity for land or air. Each refusal has its own tip, and the texts echo their key in
// brackets so that the tip shows which one was hit.
TEST(BattleMgrDeployTest, TheDropCheckRefusesEmptyEntriesFullCapacityAndUnknownTypes) {
    eng::test::EngineHarness h;
    EchoTexts texts{"[", "]"};
    LoadSessionRows();
    BattleMgr& mgr = *BattleMgr::Instance();
    struct Row {
        const char* name;
        int32_t baseLevel;
        std::vector<int32_t> drops;  // the earlier drops of the case
        int32_t type;
        std::string tip;
        int32_t land, air;  // the uses after the drop
    };
    // The costs are 3 for type 302, 6 for 304, 2 for 303 and 0 for a hero. Three drops of 302 use
    // 9 of 20, so the fourth is refused for want of units, not of room. At level 1, 302 and 304
    // also use 9, and another 304 would make 15, which is refused and leaves 9. A hero costs
    // nothing and so passes even with a capacity of 0.
    const std::vector<Row> rows = {
        {"all three placed", 2, {302, 302, 302}, 302, "[deploy_error_change_unit]", 9, 0},
        {"land past the capacity", 1, {302, 304}, 304, "[deploy_full_tip]", 9, 0},
        {"land up to the capacity", 1, {302}, 304, "", 9, 0},
        {"air up to the capacity", 1, {303}, 303, "", 0, 4},
        {"a hero without capacity", 0, {}, 6001, "", 0, 0},
        {"a land unit without capacity", 0, {}, 302, "[deploy_full_tip]", 0, 0},
        {"an unknown type", 2, {}, 444, "", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Prepared(Mode::Exercise, Army(row.baseLevel), Nobody());
        for (int32_t type : row.drops) {
            mgr.ReqPlaceUnit(type, 100, 100);
        }
        // The earlier drops of the row may have left a tip. Clearing it here ties the tip read
        // below to the one drop under test.
        UIPopupTips::Show("", 0);
        mgr.ReqPlaceUnit(row.type, 100, 100);
        EXPECT_EQ(UIPopupTips::tips(), row.tip);
        EXPECT_EQ(mgr.CurrentPopulation(), row.land);
        EXPECT_EQ(mgr.CurAirPopulation(), row.air);
    }
    // A weapon needs no capacity; its shots are counted by the battle screen.
    Prepared(Mode::Exercise, Army(0), Nobody());
    UIPopupTips::Show("", 0);
    mgr.ReqPlaceSuperWeapon(5, 0, 0);
    EXPECT_EQ(UIPopupTips::tips(), "");
    mgr.ReqPlaceSuperWeapon(6, 0, 0);  // level 0: no entry
    EXPECT_EQ(UIPopupTips::tips(), "");
}

// The message is built in the nested form in which a reply arrives: the response inside the TCP
// message, the state inside its data. A blank result is attached whatever the state is.
std::shared_ptr<CSTcpMsg> StateNotice(int32_t state) {
    auto rsp = std::make_shared<MsgNtfRspBattleState>();
    rsp->data = std::make_shared<MsgNtfRspBattleState_Data>();
    rsp->data->state = state;
    rsp->data->result = std::make_shared<CJsonBattleResult>();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    return msg;
}

// The notice goes through the event manager, so the session changes phase by its own handler and
// the tests need no access to its state. In these tests 1 starts observing, 2 starts the fight and
// 3 ends it.
void Notice(int32_t state) {
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgNtfEventBattleState(StateNotice(state)));
}

// A battle of `mode` on a bench whose command queue takes the session's inputs.
struct Field {
    // The battle is created first, then the session's ports are installed, and then the battle is
    // launched. The harness is kept by reference, so it must outlive the Field; the tests declare
    // it first.
    explicit Field(BattleHarness& bench, Mode mode) : h(bench) {
        h.Create(BattleHarness::EmptyPlayers(mode));
        BattleMgr::InstallPorts();
        h.Launch();
        // Both sides keep a fighter, so the end check lets the fight go on past the drops.
        h.KeepBothSidesStanding();
    }
    BattleHarness& h;
};

// In the exercise mode no server is asked: the drop is counted at once and queued as a battle
// input, and the event follows when the battle steps. Coordinates are given in hundredths, so 150
// and -250 arrive as 1.5 and -2.5.
TEST(BattleMgrDeployTest, OfflineDropsSwitchToTheFightAndTakeTheNextRecordOfTheType) {
    BattleHarness bench;
    LoadSessionRows();
    Field field(bench, Mode::Exercise);
    EventTap<Placed, CEvent::BattleInputCmdEvt::OnPlaceWeaponEvent> tap;
    BattleMgr& mgr = Prepared(Mode::Exercise, Army(), Nobody());
    mgr.ReqBeReady();
    ASSERT_EQ(mgr.CurrentPhase(), BattlePhase::Observe);

    mgr.ReqPlaceUnit(302, 150, -250);
    EXPECT_EQ(mgr.CurrentPhase(), BattlePhase::Fighting) << "the first drop starts the fight";
    EXPECT_EQ(tap.Size(), 0u) << "applied at the next step";
    mgr.ReqPlaceUnit(302, 300, 400);
    mgr.ReqPlaceUnit(6001, 0, 0);
    mgr.ReqPlaceSuperWeapon(5, 700, 800);
    bench.Step();
    const auto placed = tap.Of<Placed>();
    // Four requests give three placements, because the weapon is reported by an event of its own.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].instanceId, 9001);
    EXPECT_EQ(placed[0].unitLv, 1);
    EXPECT_FLOAT_EQ(placed[0].to.x, 1.5f);
    EXPECT_FLOAT_EQ(placed[0].to.y, -2.5f);
    EXPECT_EQ(placed[1].instanceId, 9002) << "the second drop takes the second record";
    EXPECT_EQ(placed[1].unitLv, 2);
    EXPECT_EQ(placed[2].instanceId, 7001);
    EXPECT_EQ(placed[2].unitType, 6001);
    EXPECT_EQ(placed[2].unitLv, 12);
    ASSERT_EQ(tap.Count<CEvent::BattleInputCmdEvt::OnPlaceWeaponEvent>(), 1u);
    EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->placed, 2);
    // The index points at the next record to use. After 9001 and 9002 have gone it is 2, which is
    // the place of 9003.
    EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->index, 2);
    // Two units of type 302 at 3 each make 6, and the hero adds nothing.
    EXPECT_EQ(mgr.CurrentPopulation(), 6);
}

TEST(BattleMgrDeployTest, TheHeroArenaPlacesOwnHeroesAtOnceWhileObserving) {
    BattleHarness bench;
    Field field(bench, Mode::BattleGroupHeroArena);
    EventTap<Placed> tap;
    BattleMgr& mgr = Prepared(Mode::BattleGroupHeroArena, Army(), Nobody());
    // The int64_t argument selects the overload that takes an instance id; a plain 7001 would be
    // an int and be read as a unit type. This request is dropped and not kept for later, since one
    // event in total is expected after the observing phase begins.
    mgr.ReqPlaceUnit(int64_t{7001}, 10, 20);  // not yet observing
    Notice(1);
    mgr.ReqPlaceUnit(int64_t{7001}, 10, 20);
    mgr.ReqPlaceUnit(int64_t{9001}, 10, 20);  // a unit, not a hero
    bench.Step();
    ASSERT_EQ(tap.Size(), 1u);
    const Placed hero = tap.Of<Placed>()[0];
    EXPECT_EQ(hero.instanceId, 7001);
    EXPECT_EQ(hero.unitType, 6001);
    EXPECT_EQ(hero.unitLv, 12);
    EXPECT_FLOAT_EQ(hero.to.x, 0.1f);
    EXPECT_FLOAT_EQ(hero.to.y, 0.2f);
    Notice(2);
    // Hero 7002 belongs to the same army and has not been placed, so the phase is what keeps it
    // out.
    mgr.ReqPlaceUnit(int64_t{7002}, 10, 20);
    bench.Step();
    EXPECT_EQ(tap.Size(), 1u) << "only before the fight";
}

// These look-ups read the player's records and not the deployable table. Unit 9004, which is in a
// building, is therefore found at index 3 and counted, and the second hero 6001 is counted too,
// although the table has one.
TEST(BattleMgrDeployTest, InstanceLookUpsWalkTheRecordsOfTheType) {
    eng::test::EngineHarness h;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Army(), Nobody());
    struct Row {
        int32_t type, index;
        int64_t id;
    };
    // An index past the end gives 0, while a negative index gives the first record. Weapons and
    // unknown types have no instance here and also give 0.
    const std::vector<Row> rows = {
        {302, 0, 9001}, {302, 3, 9004}, {302, 4, 0}, {6001, 1, 7002}, {6001, -1, 7001}, {5, 0, 0}, {444, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type * 10 + row.index);
        EXPECT_EQ(mgr.GetInstanceId(true, row.type, row.index), row.id);
        EXPECT_EQ(mgr.GetInstanceId(false, row.type, row.index), 0) << "the defender owns nothing";
    }
    EXPECT_EQ(mgr.GetUnitsCount(true, 302), 4);
    EXPECT_EQ(mgr.GetUnitsCount(true, 6001), 2);
    EXPECT_EQ(mgr.GetUnitsCount(true, 5), 0);
}

class RetreatMap final : public BlankBattleMap {
public:
    // The area is reported as present whatever the battle is, so differences between the rows of
    // the test come from the mode, the defender and the phase.
    bool TryGetRetreatArea(Ellipse& area) const override {
        area = Ellipse{{0, 0}, 1000, 1000};
        return true;
    }
    // Each call is recorded in order, which lets the test tell a call that hides the area from no
    // call at all.
    void RenderRetreatArea(bool show) override { shown.push_back(show); }
    std::vector<bool> shown;
};

TEST(BattleMgrDeployTest, TheRetreatAreaMattersOnlyAgainstRealPlayersDuringTheFight) {
    BattleHarness bench;
    Field field(bench, Mode::BattleGroupArena);
    auto map = std::make_shared<RetreatMap>();
    BattleMapPort::Install(map);
    BattleMgr& mgr = *BattleMgr::Instance();
    // A defender counts as a real player from the id 2^48 = 281474976710656 upward. The rows use
    // that id and the one just below it to hold the boundary in place.
    constexpr int64_t kFirstReal = int64_t{1} << 48;
    struct Row {
        Mode mode;
        int64_t defender;
        bool fighting, needed;
    };
    const std::vector<Row> rows = {
        {Mode::BattleGroupArena, kFirstReal - 1, true, false}, {Mode::BattleGroupArena, kFirstReal, true, true},
        {Mode::BattleGroupArena, kFirstReal, false, false},    {Mode::BattleGVG, kFirstReal, true, true},
        {Mode::CampaignPVE, kFirstReal, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode) * 10 + row.fighting);
        auto defender = Nobody();
        defender->player_id = row.defender;
        Prepared(row.mode, Nobody(), defender);
        // Calls made by the previous row or during the preparation are discarded, so the list
        // holds what the notice below causes.
        map->shown.clear();
        Notice(row.fighting ? 2 : 1);
        EXPECT_EQ(mgr.NeedCheckAttackerUnitsOutRetreatArea(), row.needed);
        // A battle that needs the area shows it exactly once. One that does not need it makes no
        // call, not even one to hide it.
        EXPECT_EQ(map->shown, row.needed ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_TRUE(mgr.CheckAttackerUnitsInSafeArea()) << "no attacker unit stands anywhere";
        EXPECT_TRUE(mgr.GetAttackerUnitsInRetreatArea().empty());
    }
    // The last row ran in the CampaignPVE mode and left the list empty, so the value read next
    // comes from this notice. The area is hidden at the end even if it was not shown.
    Notice(3);
    EXPECT_EQ(map->shown.back(), false) << "the end hides the area";

    // Attacker units inside and outside the area (radius 1000 about the origin), a defender
    // inside, and an automatic air force inside, which is never counted.
    eng::ecs::EntityManager& em = bench.World().Entities();
    // The position is written in three forms that must agree. For the point (100, 50) centerIso
    // becomes (50 + 50, 50 - 50) = (100, 0). Exactly one side tag is added, and that is what
    // separates attackers from defenders in the listing.
    const auto unit = [&](bool attacker, eng::Vector2 w, ItemSpecial special = ItemSpecial::None) {
        const eng::ecs::Entity e = em.CreateEntity<HP, ConfigID, VisibleState, BattleEntityTag, Position>();
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        em.WriteComponent<ConfigID>(e).special = special;
        Position& p = em.WriteComponent<Position>(e);
        p.position = w;
        p.center = w;
        p.centerIso = {w.y + w.x / 2.0f, w.y - w.x / 2.0f};
        em.WriteComponent<HP>(e).value = 10;
        return e;
    };
    // Of the four units, this is the one expected in the list: the others are too far out, on the
    // wrong side, or of the automatic kind.
    const eng::ecs::Entity inside = unit(true, {100, 50});
    (void)unit(true, {5000, 5000});
    (void)unit(false, {10, 10});
    (void)unit(true, {20, 20}, ItemSpecial::AirForceAuto);
    struct Listed {
        int64_t defender;
        int32_t notice;
        bool safe;
        std::vector<eng::ecs::Entity> listed;
    };
    // The list depends on position, side and kind, so it is the same in each row. The answer about
    // safety also asks whether the defender is real and the fight has begun, and it is false just
    // when both hold and a unit is listed.
    const std::vector<Listed> listed = {
        {kFirstReal, 2, false, {inside}},
        {kFirstReal - 1, 2, true, {inside}},  // listed, but nothing is lost by retreating
        {kFirstReal, 1, true, {inside}},
    };
    for (const Listed& row : listed) {
        SCOPED_TRACE(row.defender - kFirstReal + 10 * row.notice);
        auto defender = Nobody();
        defender->player_id = row.defender;
        // A new preparation replaces the session's players but leaves the units created above in
        // the bench's world, so they serve for each row.
        Prepared(Mode::BattleGroupArena, Nobody(), defender);
        Notice(row.notice);
        EXPECT_EQ(mgr.GetAttackerUnitsInRetreatArea(), row.listed);
        EXPECT_EQ(mgr.CheckAttackerUnitsInSafeArea(), row.safe);
    }
    // The installed map outlives the test's own pointer, so it is taken out here to keep it from
    // answering in later tests.
    BattleMapPort::Install(nullptr);
}

// The event is fired on each call, with both ids 0 because it stands for no single unit. The "all
// in" order is lifted only in the row where the three flags and the hero flag are all true.
TEST(BattleMgrDeployTest, TheDieOutOfEveryKindTellsTheMapThatAllUnitsAreGone) {
    BattleHarness bench;
    Field field(bench, Mode::BattleGroupArena);
    EventTap<CEvent::BattleEvt::OnSelfUnitDeadEvent> tap;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Army(), Nobody());
    struct Row {
        UnitDieoutState state;
        bool heroDieout;
        bool allInAfter;  // the "all in" order stands
    };
    const std::vector<Row> rows = {
        {UnitDieoutState{true, true, true}, false, true},  // a hero still stands
        {UnitDieoutState{true, true, false}, true, true},  // a controllable air unit still flies
        {UnitDieoutState{false, true, true}, true, true},  // a land unit still stands
        {UnitDieoutState{true, true, true}, true, false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The order is set again before each row, so that a row cannot pass on the value the one
        // before it left behind.
        BattleWorld::SetUnitAllIn(true);
        mgr.OnAttackerUnitDieout(rows[i].state, rows[i].heroDieout);
        EXPECT_EQ(BattleWorld::UnitAllIn(), rows[i].allInAfter);
        // The tap is not emptied between rows, so row i must bring the total to i + 1: one event
        // per call.
        ASSERT_EQ(tap.Size(), i + 1);
        EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSelfUnitDeadEvent>()[i].instanceId, 0);
        EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSelfUnitDeadEvent>()[i].configId, 0);
    }
    // The order is static state of BattleWorld and would otherwise carry over into the next test.
    BattleWorld::SetUnitAllIn(false);
}

// ---- against the local server ----

constexpr const char* kDrops = R"({"commands": {
  "game.battleInput": {"turns": [
    {"data": {"unitId": 9001, "heroId": 0, "X": "$req.X", "Y": "$req.Y"}},
    {"code": 7},
    {"data": {"unitId": 9002, "heroId": 0, "X": 40000, "Y": 0}},
    {"data": {"unitId": 0, "heroId": 7001, "X": "$req.X", "Y": "$req.Y"}}]},
  "game.battleInputReinforcements": {"data": {"X": "$req.X", "Y": "$req.Y"}},
  "game.battleDeploy": {"data": {"unitId": 9001, "heroId": 0, "X": "$req.X", "Y": "$req.Y"}},
  "game.battleSuperWeapon": {"data": {"id": "$req.id", "x": "$req.x", "y": "$req.y"}},
  "game.battleInputUnits": {"turns": [
    {"data": {"data": [{"wave": 1, "units": [
      {"unitId": 9001, "heroId": 0, "X": 10, "Y": -20},
      {"unitId": 9001, "heroId": 0, "X": 10, "Y": -20},
      {"unitId": 0, "heroId": 7001, "X": 30, "Y": -40}]}]}},
    {"data": {"data": [{"wave": 2, "units": [
      {"unitId": 555, "heroId": 0, "X": 1, "Y": 1},
      {"unitId": 9002, "heroId": 0, "X": 1, "Y": 1}]}]}},
    {"code": 1056}]},
  "game.savePlayerBattleData": {"turns": [{"data": {"type": 5}}, {"code": 7}]}
}})";

// The path under test is request, reply, queued input, event. The request names the unit type
// alone; the reply chooses the instance, here 9001, and the level is then taken from that record.
TEST(BattleMgrDeployServerTest, AServerDropIsAppliedWhenTheReplyConfirmsIt) {
    Online o;
    ASSERT_TRUE(o.Start(kDrops));
    LoadSessionRows();
    Field field(o.battle, Mode::BattleGroupArena);
    EventTap<Placed> tap;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Army(), Nobody());

    mgr.ReqPlaceUnit(302, 1250, 3400);
    EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->placed, 0) << "nothing before the reply";
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Size() == 1; }, 400));
    const auto bodies = o.server->RequestBodies("game.battleInput");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].Root()["unitType"].GetInt(), 302);
    EXPECT_EQ(bodies[0].Root()["heroId"].GetInt64(), 0);
    EXPECT_EQ(bodies[0].Root()["X"].GetInt64(), 1250);
    // Y changes sign on its way to the server and again on its way back: 3400 is sent as -3400,
    // echoed as -3400, and placed at 34.0. Changing one side alone would mirror the drop.
    EXPECT_EQ(bodies[0].Root()["Y"].GetInt64(), -3400);
    const Placed first = tap.Of<Placed>()[0];
    EXPECT_EQ(first.instanceId, 9001);
    EXPECT_EQ(first.unitType, 302);
    EXPECT_EQ(first.unitLv, 1);
    EXPECT_FLOAT_EQ(first.to.x, 12.5f);
    EXPECT_FLOAT_EQ(first.to.y, 34.0f);
    EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->placed, 1);
    EXPECT_EQ(mgr.CurrentPopulation(), 3);

    // A refusal and a position outside the input range change nothing; the second says why.
    eng::test::LogCapture log;
    // Here n is the total number of requests so far, which selects the scripted reply: the second
    // is refused with code 7, the third places 9002 at X 40000, above the 16-bit maximum of 32767.
    for (size_t n = 2; n <= 3; ++n) {
        mgr.ReqPlaceUnit(302, 1, 1);
        ASSERT_TRUE(eng::test::PumpUntil(
            o.h, [&] { return o.server->RequestBodies("game.battleInput").size() == n; }, 400));
        // The battle is stepped before the counts are read, so an input queued by mistake would
        // have turned into an event by then.
        o.battle.Step(2);
        EXPECT_EQ(tap.Size(), 1u);
        EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->placed, 1);
        EXPECT_EQ(mgr.CurrentPopulation(), 3);
        EXPECT_EQ(log.Contains("a placement at 40000 lies outside the input range"), n == 3);
    }
    // An unknown type sends nothing and shows nothing: the next request is the hero's.
    UIPopupTips::Show("", 0);
    mgr.ReqPlaceUnit(444, 5, 6);
    EXPECT_EQ(UIPopupTips::tips(), "");
    // A hero goes by its instance id and is sent without a type.
    mgr.ReqPlaceUnit(6001, 5, 6);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Size() == 2; }, 400));
    // Four requests in total also prove that type 444 sent none. Had it done so, it would have
    // used up the hero's scripted reply and this count would be 5.
    ASSERT_EQ(o.server->RequestBodies("game.battleInput").size(), 4u);
    EXPECT_EQ(o.server->RequestBodies("game.battleInput")[3].Root()["unitType"].GetInt(), 0);
    EXPECT_EQ(o.server->RequestBodies("game.battleInput")[3].Root()["heroId"].GetInt64(), 7001);
    EXPECT_EQ(tap.Of<Placed>()[1].instanceId, 7001);
    EXPECT_EQ(tap.Of<Placed>()[1].unitLv, 12);
    EXPECT_EQ(mgr.SelfPlaceUnits().at(6001)->placed, 1);
}

// Unit types are their own row ids, so the campaign defence's group filter finds their rows.
class UnitRowIds final : public ItemLookups {
public:
    std::optional<int32_t> GetUnitConfigId(int32_t typeId) override { return typeId; }
};

// The deployment is tried first in the arena mode, where no request may leave, and then in the
// campaign defence, where the player is the defender.
TEST(BattleMgrDeployServerTest, ACampaignDefenderComesFromTheOwnRecordAndIsDeployedOnTheReply) {
    Online o;
    ASSERT_TRUE(o.Start(kDrops));
    LoadSessionRows();
    Field field(o.battle, Mode::CampaignDefense);
    using Deployed = CEvent::BattleInputCmdEvt::OnDeployUnitEvent;
    EventTap<Deployed> tap;
    ItemLookups::Install(std::make_shared<UnitRowIds>());
    // The own record is placed in the player cache before the defence is prepared, because the
    // table is built from it.
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = Army();
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Army(), Nobody());
    mgr.ReqDeployUnit(302, 1, 1);
    o.battle.Step(2);
    EXPECT_TRUE(o.server->RequestBodies("game.battleDeploy").empty()) << "only the campaign defence modes deploy";

    // The attacker is blank, so a table built from the attacking side would be empty and the check
    // for type 302 would fail.
    Prepared(Mode::CampaignDefense, Nobody(), Army());
    ASSERT_TRUE(mgr.SelfPlaceUnits().count(302)) << "the table comes from the own record";
    mgr.ReqDeployUnit(302, 1250, 3400);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Size() == 1; }, 400));
    const auto bodies = o.server->RequestBodies("game.battleDeploy");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].Root()["unitType"].GetInt(), 302);
    EXPECT_EQ(bodies[0].Root()["Y"].GetInt64(), -3400);
    const Deployed deployed = tap.Of<Deployed>()[0];
    EXPECT_EQ(deployed.instanceId, 9001);
    EXPECT_EQ(deployed.unitLv, 1);
    // The deployment follows the same rule as a drop: -3400 comes back from the server and is
    // turned into 34.0.
    EXPECT_FLOAT_EQ(deployed.to.y, 34.0f);
    EXPECT_EQ(mgr.SelfPlaceUnits().at(302)->placed, 1);
    EXPECT_EQ(mgr.CurrentPopulation(), 3);
}

// The two requests treat Y differently. Reinforcements send 400 as -400 and turn the reply back to
// 4.0, while the weapon sends 600 unchanged and lands at 6.0. Sharing one conversion between them
// would mirror one of the two.
TEST(BattleMgrDeployServerTest, ReinforcementsGoOnceAndTheWeaponKeepsItsY) {
    Online o;
    ASSERT_TRUE(o.Start(kDrops));
    LoadSessionRows();
    Field field(o.battle, Mode::BattleGroupArena);
    EventTap<CEvent::BattleInputCmdEvt::OnPlaceReinforceUnitsEvent, CEvent::BattleInputCmdEvt::OnPlaceWeaponEvent> tap;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Army(), Nobody());
    EXPECT_TRUE(mgr.AttackerHasReinforce());
    mgr.ReqPlaceReinforce(300, 400);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Size() == 1; }, 400));
    // The confirmed reply sets the flag, and from then on AttackerHasReinforce answers false
    // although the player's record still held a reinforcement at the start.
    EXPECT_TRUE(mgr.ReinforcementsPlaced());
    EXPECT_FALSE(mgr.AttackerHasReinforce());
    mgr.ReqPlaceReinforce(300, 400);
    const auto reinforce = o.server->RequestBodies("game.battleInputReinforcements");
    ASSERT_EQ(reinforce.size(), 1u) << "the reinforcements go once";
    EXPECT_EQ(reinforce[0].Root()["Y"].GetInt(), -400);
    const auto arrived = tap.Of<CEvent::BattleInputCmdEvt::OnPlaceReinforceUnitsEvent>()[0];
    EXPECT_FLOAT_EQ(arrived.to.x, 3.0f);
    EXPECT_FLOAT_EQ(arrived.to.y, 4.0f);

    mgr.ReqPlaceSuperWeapon(5, 500, 600);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Size() == 2; }, 400));
    const auto weapon = o.server->RequestBodies("game.battleSuperWeapon");
    ASSERT_EQ(weapon.size(), 1u);
    EXPECT_EQ(weapon[0].Root()["id"].GetInt(), 5);
    EXPECT_EQ(weapon[0].Root()["y"].GetInt64(), 600);
    EXPECT_FLOAT_EQ(tap.Of<CEvent::BattleInputCmdEvt::OnPlaceWeaponEvent>()[0].to.y, 6.0f);
}

// Three replies are scripted in turn: a wave that lists 9001 twice along with the hero 7001, a
// wave that begins with the unknown id 555, and a refusal with code 1056.
TEST(BattleMgrDeployServerTest, WavesPlaceEachIdOnceAndStopAtAnUnknownId) {
    Online o;
    ASSERT_TRUE(o.Start(kDrops));
    LoadSessionRows();
    Field field(o.battle, Mode::BattleGroupPolishDefense);
    EventTap<Placed, CEvent::BattleEvt::OnDefenseWaveSuccess> tap;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Army(), Nobody());
    EXPECT_FALSE(mgr.ReqPlaceUnits({})) << "waves belong to the defence modes";
    Prepared(Mode::BattleGroupPolishDefense, Army(), Nobody());
    // The wave sent carries just its number. The units that get placed are those named in the
    // reply.
    auto wave = std::make_shared<MsgReqBattleMultiInput_Data>();
    wave->wave = 1;
    ASSERT_TRUE(mgr.ReqPlaceUnits({wave}));
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Count<Placed>() == 2; }, 400));
    // The repeated 9001 is skipped, so two ids remain, in the order of the reply. A unit and a
    // hero share this one list.
    EXPECT_EQ(mgr.DefensePlaceUnits(), (std::vector<int64_t>{9001, 7001}));
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnDefenseWaveSuccess>()[0].waveIndex, 1);
    EXPECT_EQ(o.server->RequestBodies("game.battleInputUnits").size(), 1u);
    EXPECT_EQ(o.server->RequestBodies("game.battleInputUnits")[0].Root()["data"][0]["wave"].GetInt(), 1);

    // In this reply 555 comes before 9002, so the valid unit behind it is not placed either. The
    // wave still counts as a success, which is why the test can wait for the second success event.
    ASSERT_TRUE(mgr.ReqPlaceUnits({wave}));
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Count<CEvent::BattleEvt::OnDefenseWaveSuccess>() == 2; }, 400));
    o.battle.Step(2);
    EXPECT_EQ(tap.Count<Placed>(), 2u) << "the unknown id stops the reply";
    EXPECT_EQ(mgr.DefensePlaceUnits().size(), 2u);

    // The wait below ends at the first tip that is not empty, so an old tip would end it before
    // the refusal arrived.
    UIPopupTips::Show("", 0);
    // The dialogs are replaced before the request goes out, so that the clouds opened on leaving
    // the battle are recorded.
    auto dialogs = FakeDialogs::Install();
    ASSERT_TRUE(mgr.ReqPlaceUnits({wave}));
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return !UIPopupTips::tips().empty(); }, 400));
    EXPECT_EQ(UIPopupTips::tips(), "[connection_unavailable]");
    EXPECT_EQ(dialogs->Of("cloudsOpen").size(), 1u) << "and the battle is left";
}

TEST(BattleMgrDeployServerTest, TheLayoutIsSavedOnlyWithAKindSet) {
    Online o;
    ASSERT_TRUE(o.Start(kDrops));
    BattleMgr& mgr = *BattleMgr::Instance();
    // No kind has been set yet, so the session still has its starting value of 13. The lock list
    // shows that nothing went out, since a save that is sent adds a lock under the name of its
    // command.
    mgr.ReqSavePlayerBattleData({}, {});
    EXPECT_TRUE(o.locks->added.empty()) << "kind 13 sends nothing";
    mgr.SetCurPlayerDataType(5);
    auto unit = std::make_shared<CJsonUnit>();
    unit->type = 302;
    mgr.ReqSavePlayerBattleData({{7, unit}}, {});
    ASSERT_EQ(o.locks->added.size(), 1u);
    EXPECT_EQ(o.locks->added[0], (std::pair<std::string, float>{"game.savePlayerBattleData", 5.0f}));
    // The lock is released once the reply has been handled, so the tip and the request body can be
    // read after this wait.
    ASSERT_TRUE(o.Released(1));
    EXPECT_EQ(UIPopupTips::tips(), "[union_modify_success]");
    EXPECT_EQ(UIPopupTips::color(), (eng::Color{1, 1, 1, 1}));
    const auto bodies = o.server->RequestBodies("game.savePlayerBattleData");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].Root()["type"].GetInt(), 5);
    // The map's key becomes the member name in the JSON, so the unit stored under 7 is found under
    // the text "7".
    EXPECT_EQ(bodies[0].Root()["units"]["7"]["type"].GetInt(), 302);

    // The editor below the battle saves through the port, which reaches the same request.
    BattleMgr::InstallPorts();
    auto building = std::make_shared<CJsonBuilding>();
    building->x = 120;
    building->y = -340;
    BattleMgrPort::Current()->ReqSavePlayerBattleData({}, {{4, building}});
    ASSERT_TRUE(o.Released(2));
    // The second scripted reply has code 7, and the code becomes part of the text key.
    EXPECT_EQ(UIPopupTips::tips(), "[error_tips_7]");
    const auto sent = o.server->RequestBodies("game.savePlayerBattleData");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].Root()["buildings"]["4"]["x"].GetInt(), 120);
    // A layout is stored as it stands: y goes out as -340, without the change of sign that drops
    // have.
    EXPECT_EQ(sent[1].Root()["buildings"]["4"]["y"].GetInt(), -340);
}

// The side is fixed to the attacker, so the values end up under atkerUnits, the member that
// ReportedUnits reads.
BattleUnitHpEvent Hp(int64_t id, float hp) {
    BattleUnitHpEvent e;
    e.instanceId = id;
    e.hp = hp;
    e.unitType = ItemType::Army;
    e.isAttacker = true;
    return e;
}

// JSON member names are text, so the ids are converted back to numbers before they are compared.
std::set<int64_t> ReportedUnits(const eng::json::JsonTree& body) {
    std::set<int64_t> ids;
    for (const auto& member : body.Root()["atkerUnits"].GetObject()) {
        ids.insert(std::stoll(member.name.GetString()));
    }
    return ids;
}

// Values collect in a pending record, which a tick sends when the cooling is over. A login is
// different: it sends what has been gathered in the whole fight, including values already
// reported.
TEST(BattleMgrDeployServerTest, ReportsGoAtMostOncePerCoolingDuringTheFightAndTheWholeRecordAfterALogin) {
    Online o;
    ASSERT_TRUE(o.Start(R"({"commands": {}})"));
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Nobody(), Nobody());
    mgr.ReqReportBattleHP({Hp(1, 5)});
    mgr.Tick();
    EXPECT_FALSE(mgr.HpReportCache().HaveData()) << "nothing is collected outside the fight";

    Notice(2);
    constexpr int kSteps = 60;
    const double start = eng::Time::RealtimeSinceStartup();
    // Each step reports a new id, with 100 - i hit points. Because no id is reported twice by the
    // test, an id found twice later must have been sent twice.
    for (int i = 1; i <= kSteps; ++i) {
        mgr.ReqReportBattleHP({Hp(i, 100.0f - static_cast<float>(i))});
        mgr.Tick();
        o.h.Frame(0.02);
    }
    const double elapsed = eng::Time::RealtimeSinceStartup() - start;
    // This is the most reports the elapsed time allows: one at the start and one for each cooling
    // of about 0.1 seconds. The divisor is slightly smaller to leave room for rounding. For 1.2
    // seconds, 1.2 / 0.0999 is 12.01, so at most 13.
    const size_t most = static_cast<size_t>(elapsed / 0.0999) + 1;
    // The last reports may still be on their way when the loop ends, so the test waits for all but
    // one of the possible number before it counts.
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return o.server->RequestBodies("game.battleHpEvent").size() >= most - 1; }, 400));
    const auto bodies = o.server->RequestBodies("game.battleHpEvent");
    EXPECT_LE(bodies.size(), most);
    // Every id is sent once or still waits in the pending record.
    std::set<int64_t> seen;
    size_t total = 0;
    for (const auto& body : bodies) {
        const auto ids = ReportedUnits(body);
        total += ids.size();
        seen.insert(ids.begin(), ids.end());
    }
    // Values gathered after the last report have not been sent. Adding them must bring both
    // figures to 60: fewer distinct ids would mean a lost value, a larger total a repeated one.
    for (const auto& [id, hp] : mgr.HpReportCache().atkerUnits) {
        (void)hp;
        seen.insert(id);
        ++total;
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kSteps));
    EXPECT_EQ(total, static_cast<size_t>(kSteps)) << "no id is sent twice";

    // After a re-login during the fight the whole record goes in one report, as a copy that the
    // later values do not change.
    CEventManager::FireEvent(EventSender(), CEvent::LoginSuccessEvent{});
    // This value arrives after the login has started the report but before the report is read.
    // Finding 60 ids and not 61 shows that the report was copied at the login.
    mgr.ReqReportBattleHP({Hp(kSteps + 1, 1)});
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return o.server->RequestBodies("game.battleHpEvent").size() == bodies.size() + 1; }, 400));
    const auto whole = o.server->RequestBodies("game.battleHpEvent").back();
    EXPECT_EQ(ReportedUnits(whole).size(), static_cast<size_t>(kSteps));
    // Id 7 was reported with 100 - 7 = 93 hit points, and the number is sent as an integer.
    EXPECT_EQ(whole.Root()["atkerUnits"]["7"].GetInt(), 93);
}

// The server answers the first report by closing the connection, so the value of id 1 has been
// received but never confirmed. The report after the login has to contain it again.
TEST(BattleMgrDeployServerTest, AfterTheServerClosesDuringTheFightTheReLoginReportsTheWholeRecordOnce) {
    Online o;
    ASSERT_TRUE(o.Start(R"({"commands": {"game.battleHpEvent": {"turns": [
        {"action": "close", "closeCode": 1001, "reason": "restart"}, {"code": 0}]}}})"));
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, Nobody(), Nobody());
    Notice(2);
    mgr.ReqReportBattleHP({Hp(1, 50)});
    GameConnector& connector = *GameConnector::Instance();
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h,
        [&] {
            // The tick is called inside the wait because it sends the report that makes the server
            // close the connection.
            mgr.Tick();
            return connector.State() != GameConnector::ConnectionState::Online;
        },
        400));
    ASSERT_EQ(o.server->RequestBodies("game.battleHpEvent").size(), 1u);

    // While the connection is down the pending values wait.
    mgr.ReqReportBattleHP({Hp(2, 40)});
    // Five frames of 0.2 seconds are far longer than the cooling, so it is the lost connection
    // that holds the value back.
    o.h.RunFrames(5, 0.2);
    mgr.Tick();
    EXPECT_TRUE(mgr.HpReportCache().HaveData()) << "nothing is sent while offline";

    bool done = false;
    connector.Login(true, "", [&](auto&) { done = true; });
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return done && o.server->RequestBodies("game.battleHpEvent").size() >= 2; }, 1200));
    // A few more frames give a second, unwanted report the chance to arrive before the requests
    // are counted.
    o.h.RunFrames(3, 0.001);
    const auto bodies = o.server->RequestBodies("game.battleHpEvent");
    ASSERT_EQ(bodies.size(), 2u) << "one report after the login";
    EXPECT_EQ(ReportedUnits(bodies[1]), (std::set<int64_t>{1, 2}))
        << "the whole record, the value sent before included";
    // Both values are the ones last reported: 50 from before the close and 40 from the time
    // without a connection.
    EXPECT_EQ(bodies[1].Root()["atkerUnits"]["1"].GetInt(), 50);
    EXPECT_EQ(bodies[1].Root()["atkerUnits"]["2"].GetInt(), 40);
}

}  // namespace
}  // namespace wendle::test
