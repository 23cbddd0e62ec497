// The collision pass: which unit is reported against which area (sides, air, groups, arena lanes,
// buildings by footprint, half-open rectangles), and the list of areas a step collects.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/CollisionCheckSystem.h"
#include "battle/systems/CollisionCollectSystem.h"
#include "battle/systems/ObstacleMineSystem.h"
#include "battle/systems/SkillObjectLogicSystem.h"
#include "battle/systems/SuperTrapSystem.h"
#include "battle/world/BattleTypes.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Rect;
using eng::Vector2;
using eng::ecs::Entity;

// What a unit is, for the table.
struct UnitRow {
    // Chooses between AttackerTag and DefenderTag, and so which of the two side queries finds the
    // unit.
    bool attacker = true;
    // Given in iso coordinates, like the areas; MakeUnit() derives the world position from it.
    Vector2 iso;  // its point
    bool air = false;
    ItemType type = ItemType::Army;
    ItemGroup group = ItemGroup::ArmyInfantry;
    ItemSpecial special = ItemSpecial::None;
    // Compared with an area's arenaPathNum in the arena modes; -1 stands for a unit without a
    // lane.
    int8_t lane = 0;
    Rect footprint;  // a building's rectIso
};

// Builds a unit with the components that the collision query looks for. The two CreateEntity calls
// differ only in the side tag, which is a template argument and so cannot be chosen at run time.
Entity MakeUnit(eng::ecs::EntityManager& em, const UnitRow& u, uint16_t uniqueId) {
    const Entity e =
        u.attacker
            ? em.CreateEntity<BattleEntityTag, Position, Size, ConfigID, VisibleState, HP, UniqueID, AttackerTag>()
            : em.CreateEntity<BattleEntityTag, Position, Size, ConfigID, VisibleState, HP, UniqueID, DefenderTag>();
    Position& p = em.WriteComponent<Position>(e);
    p.centerIso = u.iso;
    // Iso back to world, the inverse of (y + x/2, y - x/2). Iso (4.5, 3.5) gives x = 4.5 - 3.5 = 1
    // and y = 8 / 2 = 4, and going forward again gives 4 + 0.5 and 4 - 0.5.
    p.center = {u.iso.x - u.iso.y, (u.iso.x + u.iso.y) * 0.5f};
    p.position = p.center;
    em.WriteComponent<Size>(e).rectIso = u.footprint;
    ConfigID& c = em.WriteComponent<ConfigID>(e);
    c.air = u.air;
    c.type = u.type;
    c.group = u.group;
    c.special = u.special;
    c.arenaPathNum = u.lane;
    em.WriteComponent<HP>(e).value = 10;
    em.WriteComponent<UniqueID>(e).id = uniqueId;
    return e;
}

// targetIsAttacker names the side that the area hits, not the side that owns it. The collision
// entity is left for the caller to fill in, and the defaults mean ground units only, no group
// filter and lane 0.
CollisionItem Item(CollisionType type, bool targetIsAttacker, Rect rect, bool includeAir = false,
                   int32_t groupFilter = 0, int8_t lane = 0) {
    CollisionItem item;
    item.type = type;
    item.targetIsAttacker = targetIsAttacker;
    item.rect = rect;
    item.includeAir = includeAir;
    item.groupFilter = groupFilter;
    item.arenaPathNum = lane;
    // An id unlike that of any unit here, so a result that took the area's id for the unit's would
    // show.
    item.uniqueId = 77;
    return item;
}

// One list for each kind of result. The job appends to them through pointers, so a Reports must
// outlive the run.
struct Reports {
    std::vector<CollisionMineResult> mines;
    std::vector<CollisionSkillObjResult> objects;
    std::vector<CollisionTrapResult> traps;
    [[nodiscard]] size_t Total() const { return mines.size() + objects.size() + traps.size(); }
};

// One unit against one area in `mode`, both sides checked as the system does.
Reports CheckOne(const UnitRow& unit, CollisionItem item, int mode) {
    // A bare entity manager without a battle: the job needs only the units and the list of areas.
    eng::ecs::EntityManager em;
    // The item was taken by value, so the shared table row stays unchanged while the copy gets an
    // entity that exists in this manager.
    item.collision = em.CreateEntity<Position>();
    (void)MakeUnit(em, unit, 5);
    Reports out;
    const std::vector<CollisionItem> items{item};
    CollisionCheckSystem::CollisionCheckJob job;
    job.battleMode = mode;
    job.items = items;
    job.mines = &out.mines;
    job.skillObjs = &out.objects;
    job.traps = &out.traps;
    // Both sides write into the same lists. A unit carries one side tag and is found by one of the
    // two queries, so one area can give at most one report in total.
    for (const bool side : {true, false}) {
        eng::ecs::Query units(em, CollisionCheckSystem::UnitQuery(side));
        job.side = side;
        job.Run(units);
    }
    return out;
}

// A Rect is x, y, width and height, so this one covers 0 to 2 on both axes.
constexpr Rect kSquare{0, 0, 2, 2};
constexpr int kPlain = static_cast<int>(EBattleGroupType::BattleGroupHonor);
constexpr int kArena = static_cast<int>(EBattleGroupType::BattleGroupHeroArena);
constexpr int kArena1 = static_cast<int>(EBattleGroupType::BattleGroupHeroArena1);

TEST(CollisionCheckSystemTest, ReportsAUnitAgainstAnAreaOnlyWhereTheRulesLetIt) {
    using T = CollisionType;
    UnitRow attacker;
    // The middle of kSquare. With the position never in doubt, a missing report in a row that
    // keeps this point comes from a rule and not from the geometry.
    attacker.iso = {1, 1};
    UnitRow defender = attacker;
    defender.attacker = false;
    UnitRow air = attacker;
    air.air = true;
    air.group = ItemGroup::ArmyAirForce;
    // For the group filter rows. Filter 0 and a negative filter let every group tried here
    // through, and filter 5 admits group 5 and also a unit of group None, but not group 1.
    auto grouped = [&](ItemGroup g) {
        UnitRow u = attacker;
        u.group = g;
        return u;
    };
    // For the lane rows. In both arena modes a hero skill's object in lane 1 skips a unit of lane
    // 2, but not one of lane -1 or an auto air force unit. A super weapon's object ignores lanes,
    // and so does the plain mode. The auto air force unit is also made an air unit, so its row has
    // to use an area that includes air.
    auto laned = [&](int8_t lane, ItemSpecial special = ItemSpecial::None) {
        UnitRow u = attacker;
        u.lane = lane;
        u.special = special;
        u.air = special == ItemSpecial::AirForceAuto;
        return u;
    };
    // For the edge rows. An area is closed on its low edges and open on its high ones: with
    // kSquare, 0 is inside on either axis and 2 is outside, so a point on a border shared by two
    // areas belongs to one of them.
    auto at = [&](Vector2 iso) {
        UnitRow u = attacker;
        u.iso = iso;
        return u;
    };
    // For the footprint rows. {1.5, 1.5, 3, 3} reaches from 1.5 to 4.5 and overlaps kSquare by 0.5
    // on each axis, so an object reports it. {2, 0, 3, 3} begins where kSquare ends, and touching
    // is not enough. A mine does not report the building even when the footprints overlap.
    auto building = [&](Rect footprint) {
        UnitRow u = attacker;
        u.type = ItemType::Building;
        u.iso = {9, 9};  // its point far outside: only the footprint can be hit
        u.footprint = footprint;
        return u;
    };
    // Groups are packed one to a byte: 1 in the lowest and 2 in the next, 1 + 512 = 513. The
    // infantry's group is 1 and the chariot's 2, so a chariot can pass only if the second byte is
    // read as well.
    const int32_t twoGroups = 1 | (2 << 8);
    struct Case {
        const char* what;
        UnitRow unit;
        CollisionItem item;
        int mode;
        // The expected number of reports in each list, in the order of the last three values of a
        // row. All three are given, so a report that lands in the wrong list fails too.
        size_t mines, objects, traps;
    };
    const Case cases[] = {
        {"attacker on a trap", attacker, Item(T::SkillObjBySuperTrap, true, kSquare), kPlain, 0, 0, 1},
        {"defender on a trap for defenders", defender, Item(T::SkillObjBySuperTrap, false, kSquare), kPlain, 0, 0, 0},
        {"defender on a trap for attackers", defender, Item(T::SkillObjBySuperTrap, true, kSquare), kPlain, 0, 0, 0},
        {"attacker on a mine", attacker, Item(T::Mine, true, kSquare), kPlain, 1, 0, 0},
        {"air over a mine", air, Item(T::Mine, true, kSquare), kPlain, 0, 0, 0},
        {"air in a ground-only object", air, Item(T::SkillObjByHeroSkill, true, kSquare), kPlain, 0, 0, 0},
        {"air in an object with air", air, Item(T::SkillObjByHeroSkill, true, kSquare, true), kPlain, 0, 1, 0},
        {"air on a ground-only trap", air, Item(T::SkillObjBySuperTrap, true, kSquare), kPlain, 0, 0, 0},
        {"attacker in an object for defenders", attacker, Item(T::SkillObjByHeroSkill, false, kSquare), kPlain, 0, 0,
         0},
        {"defender in an object for defenders", defender, Item(T::SkillObjByHeroSkill, false, kSquare), kPlain, 0, 1,
         0},
        {"an area of no kind", attacker, Item(T::None, true, kSquare), kPlain, 0, 0, 0},
        {"group 5 in filter 5", grouped(ItemGroup::GunTurret), Item(T::SkillObjBySuperWeapon, true, kSquare, false, 5),
         kPlain, 0, 1, 0},
        {"group None in filter 5", grouped(ItemGroup::None), Item(T::SkillObjBySuperWeapon, true, kSquare, false, 5),
         kPlain, 0, 1, 0},
        {"group 1 in filter 5", grouped(ItemGroup::ArmyInfantry),
         Item(T::SkillObjBySuperWeapon, true, kSquare, false, 5), kPlain, 0, 0, 0},
        {"second packed group", grouped(ItemGroup::ArmyChariot),
         Item(T::SkillObjBySuperWeapon, true, kSquare, false, twoGroups), kPlain, 0, 1, 0},
        {"group outside a packed filter", grouped(ItemGroup::FunVehicle),
         Item(T::SkillObjBySuperWeapon, true, kSquare, false, twoGroups), kPlain, 0, 0, 0},
        {"negative filter lets all through", grouped(ItemGroup::FunVehicle),
         Item(T::SkillObjBySuperWeapon, true, kSquare, false, -1), kPlain, 0, 1, 0},
        {"building partly under an object", building({1.5f, 1.5f, 3, 3}), Item(T::SkillObjByHeroSkill, true, kSquare),
         kPlain, 0, 1, 0},
        {"building touching an object's edge", building({2, 0, 3, 3}), Item(T::SkillObjByHeroSkill, true, kSquare),
         kPlain, 0, 0, 0},
        {"building footprint on a mine", building({1.5f, 1.5f, 3, 3}), Item(T::Mine, true, kSquare), kPlain, 0, 0, 0},
        {"soldier just outside", at({2.1f, 1}), Item(T::SkillObjByHeroSkill, true, kSquare), kPlain, 0, 0, 0},
        {"point on the low edges", at({0, 0}), Item(T::SkillObjByHeroSkill, true, kSquare), kPlain, 0, 1, 0},
        {"point on the high x edge", at({2, 1}), Item(T::SkillObjByHeroSkill, true, kSquare), kPlain, 0, 0, 0},
        {"point on the high y edge", at({1, 2}), Item(T::Mine, true, kSquare), kPlain, 0, 0, 0},
        {"point on a trap's low edge", at({0, 1}), Item(T::SkillObjBySuperTrap, true, kSquare), kPlain, 0, 0, 1},
        {"arena: own lane", laned(1), Item(T::SkillObjByHeroSkill, true, kSquare, false, 0, 1), kArena, 0, 1, 0},
        {"arena: other lane", laned(2), Item(T::SkillObjByHeroSkill, true, kSquare, false, 0, 1), kArena, 0, 0, 0},
        {"arena 1: other lane", laned(2), Item(T::SkillObjByHeroSkill, true, kSquare, false, 0, 1), kArena1, 0, 0, 0},
        {"arena: no lane", laned(-1), Item(T::SkillObjByHeroSkill, true, kSquare, false, 0, 1), kArena, 0, 1, 0},
        {"arena: auto air force", laned(2, ItemSpecial::AirForceAuto),
         Item(T::SkillObjByHeroSkill, true, kSquare, true, 0, 1), kArena, 0, 1, 0},
        {"arena: other lane, super weapon object", laned(2), Item(T::SkillObjBySuperWeapon, true, kSquare, false, 0, 1),
         kArena, 0, 1, 0},
        {"no arena: other lane", laned(2), Item(T::SkillObjByHeroSkill, true, kSquare, false, 0, 1), kPlain, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // Every row gets its own entity manager and lists, so rows cannot affect each other and
        // may be added in any order.
        const Reports r = CheckOne(c.unit, c.item, c.mode);
        EXPECT_EQ(r.mines.size(), c.mines) << c.what;
        EXPECT_EQ(r.objects.size(), c.objects) << c.what;
        EXPECT_EQ(r.traps.size(), c.traps) << c.what;
    }
}

TEST(CollisionCheckSystemTest, ResultsNameTheUnitTheAreaAndItsKindWithoutDeduplication) {
    eng::ecs::EntityManager em;
    UnitRow a;
    a.iso = {1, 1};
    const Entity first = MakeUnit(em, a, 3);
    const Entity second = MakeUnit(em, a, 4);
    CollisionItem object = Item(CollisionType::SkillObjBySuperWeapon, true, kSquare);
    object.collision = em.CreateEntity<Position>();
    CollisionItem mine = Item(CollisionType::Mine, true, kSquare);
    mine.collision = em.CreateEntity<Position>();
    CollisionItem trap = Item(CollisionType::SkillObjBySuperTrap, true, kSquare);
    trap.collision = em.CreateEntity<Position>();
    // The object is listed twice on purpose. Two units against these four areas must give two mine
    // reports, two trap reports and 2 x 2 = 4 object reports.
    const std::vector<CollisionItem> items{mine, object, trap, object};
    Reports out;
    CollisionCheckSystem::CollisionCheckJob job;
    // Only the attackers' side is run, since both units are attackers; the query below has to be
    // built for the same side.
    job.side = true;
    job.items = items;
    job.mines = &out.mines;
    job.skillObjs = &out.objects;
    job.traps = &out.traps;
    eng::ecs::Query units(em, CollisionCheckSystem::UnitQuery(true));
    job.Run(units);

    ASSERT_EQ(out.mines.size(), 2u);
    EXPECT_EQ(out.mines[0].target, first);
    EXPECT_EQ(out.mines[0].mine, mine.collision);
    EXPECT_EQ(out.mines[1].target, second);
    ASSERT_EQ(out.traps.size(), 2u);  // one per unit: the trap system fires it once
    EXPECT_EQ(out.traps[0].skillObj, trap.collision);
    ASSERT_EQ(out.objects.size(), 4u);  // the object listed twice is reported twice per unit
    // The expected result holds the unit, the unit's own id 3, the area's entity and its kind. The
    // area's id 77 does not appear in it.
    const CollisionSkillObjResult want{first, 3, object.collision, CollisionType::SkillObjBySuperWeapon};
    EXPECT_EQ(out.objects[0], want);
    EXPECT_EQ(out.objects[1], want);
    // Reports come unit by unit: the first unit's two object reports fill places 0 and 1, and the
    // second unit's begin at 2.
    EXPECT_EQ(out.objects[2].target, second);
    EXPECT_EQ(out.objects[2].targetUniqueId, 4);
}

// Each of the three units stands on the mine and breaks just one condition of UnitQuery: one has
// DeathState, one has NotAsGoal, one lacks VisibleState. A report would therefore show which
// condition was lost.
TEST(CollisionCheckSystemTest, DeadOrUntargetableUnitsAreNotChecked) {
    eng::ecs::EntityManager em;
    UnitRow a;
    a.iso = {1, 1};
    const Entity dead = MakeUnit(em, a, 1);
    em.AddComponent<DeathState>(dead);
    const Entity hidden = MakeUnit(em, a, 2);
    em.AddComponent<NotAsGoal>(hidden);
    const Entity unseen = MakeUnit(em, a, 3);
    em.RemoveComponent<VisibleState>(unseen);
    CollisionItem mine = Item(CollisionType::Mine, true, kSquare);
    const std::vector<CollisionItem> items{mine};
    std::vector<CollisionMineResult> mines;
    CollisionCheckSystem::CollisionCheckJob job;
    job.side = true;
    job.items = items;
    // The only area is a mine, so the lists for objects and traps are not set.
    job.mines = &mines;
    eng::ecs::Query units(em, CollisionCheckSystem::UnitQuery(true));
    job.Run(units);
    EXPECT_TRUE(mines.empty());
}

// ---- the collection in a running battle ----

struct CollectBench {
    // Must come before em, which is bound to this harness's world when the members are initialised
    // in order.
    BattleHarness h;
    eng::ecs::EntityManager& em;
    // Copies of the systems' lists, overwritten each time the systems named in the callback are
    // reached, so they show the latest step.
    std::vector<CollisionItem> collected;
    std::vector<CollisionMineResult> mineReports;
    std::vector<CollisionSkillObjResult> objectReports;

    CollectBench() : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.Step();
        h.KeepBothSidesStanding();
        // Holds this, so a CollectBench must not be copied or moved once built. The areas are
        // copied at the check system and the reports at a system that comes with both result lists
        // filled.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            if (s.Name() == "CollisionCheckSystem") {
                collected = CollisionCollectSystem::Instance()->CollisionList();
            } else if (s.Name() == "EffectAdditionSystem") {
                mineReports = ObstacleMineSystem::Instance()->CollisionResults();
                objectReports = SkillObjectLogicSystem::Instance()->CollisionResult();
            }
        };
    }
    // The item id decides whether a building counts as a mine: 24 does, while the 7 used further
    // down does not.
    Entity Mine(Vector2 centerIso, float atkRange, uint16_t uniqueId, int32_t itemId = 24) {
        const Entity e = em.CreateEntity<ConfigID, Position, BattleEntityTag, UnitBuildingType, FightVariable, UniqueID,
                                         DefenderTag>();
        em.WriteComponent<ConfigID>(e).itemId = itemId;
        em.WriteComponent<ConfigID>(e).type = ItemType::Building;
        em.WriteComponent<Position>(e).centerIso = centerIso;
        em.WriteComponent<FightVariable>(e).runtime.atkRange = atkRange;
        // If this value were used, the square would be 99 wide instead of the range given, and the
        // rectangle check would fail.
        em.WriteComponent<FightVariable>(e).original.atkRange = 99;  // only the runtime range counts
        em.WriteComponent<UniqueID>(e).id = uniqueId;
        return e;
    }
    Entity Object(Vector2 world, float width, float height, SkillObjParameters::CreateBy by, int32_t instanceId) {
        const Entity e = em.CreateEntity<Position, SkillObjParameters>();
        em.WriteComponent<Position>(e).position = world;
        // A decoy: an area built from it would lie around (50, 50), far from the one expected from
        // the world position.
        em.WriteComponent<Position>(e).centerIso = {50, 50};  // not what the area is measured from
        SkillObjParameters& p = em.WriteComponent<SkillObjParameters>(e);
        p.width = width;
        p.height = height;
        p.createBy = by;
        p.instanceId = instanceId;
        // The values from here on are meant to be recognised again in the collected item, which
        // shows that each one is passed on.
        p.targetIsAttacker = true;
        p.includeAir = true;
        p.groupFilter = 9;
        p.arenaPathNum = 2;
        return e;
    }
};

TEST(CollisionCollectSystemTest, ListsMinesFirstThenObjectsWithTheirSquares) {
    CollectBench b;
    using By = SkillObjParameters::CreateBy;
    // The objects are made before the mine, so finding the mine at place 0 shows that the order
    // comes from the collection and not from creation.
    const Entity object = b.Object({2, 0}, 2.5f, 1.0f, By::HeroSkill, 40);
    const Entity trap = b.Object({0, 0}, 3, 3, By::SuperTrap, 41);
    const Entity mine = b.Mine({4, 4}, 1.5f, 12);
    (void)b.Mine({8, 8}, 1.5f, 13, 7);  // a building that is no mine
    // It has the right item id and lacks nothing but life. With this one and the other building
    // left out, three areas remain of the five entities.
    const Entity dead = b.Mine({8, 8}, 1.5f, 14);
    b.em.AddComponent<DeathState>(dead);
    b.h.Step();

    ASSERT_EQ(b.collected.size(), 3u);
    const CollisionItem& m = b.collected[0];
    EXPECT_EQ(m.type, CollisionType::Mine);
    EXPECT_EQ(m.collision, mine);
    EXPECT_EQ(m.uniqueId, 12);
    EXPECT_TRUE(m.targetIsAttacker);
    EXPECT_FALSE(m.includeAir);
    // The square is centred on the mine and its side is the attack range: 4 - 1.5 / 2 = 3.25. The
    // range is the full width and not a radius.
    EXPECT_EQ(m.rect, (Rect{3.25f, 3.25f, 1.5f, 1.5f}));

    const CollisionItem& o = b.collected[1];
    EXPECT_EQ(o.collision, object);
    EXPECT_EQ(o.type, CollisionType::SkillObjByHeroSkill);
    EXPECT_EQ(o.uniqueId, 40);
    EXPECT_EQ(o.groupFilter, 9);
    EXPECT_EQ(o.arenaPathNum, 2);
    EXPECT_TRUE(o.includeAir);
    // World (2, 0) is iso (1, -1).
    EXPECT_EQ(o.rect, (Rect{1 - 1.25f, -1 - 0.5f, 2.5f, 1.0f}));
    // The trap follows the hero skill's object, as they were created; the kind of area comes from
    // createBy.
    EXPECT_EQ(b.collected[2].collision, trap);
    EXPECT_EQ(b.collected[2].type, CollisionType::SkillObjBySuperTrap);

    b.h.Step();  // nothing lingers from the step before
    EXPECT_EQ(b.collected.size(), 3u);
}

TEST(CollisionCollectSystemTest, AnAttackerOnAMineIsReportedInTheSameStep) {
    CollectBench b;
    const Entity mine = b.Mine({4, 4}, 2, 12);
    eng::ecs::EntityManager& em = b.em;
    UnitRow u;
    // The mine covers 3 to 5 on both axes, with range 2 around (4, 4), so this point lies inside.
    u.iso = {4.5f, 3.5f};
    const Entity unit = MakeUnit(em, u, 30);
    b.h.Step();
    // A single step is enough: the area is collected, checked and handed to the mine system before
    // the callback copies the results.
    ASSERT_EQ(b.mineReports.size(), 1u);
    EXPECT_EQ(b.mineReports[0].target, unit);
    EXPECT_EQ(b.mineReports[0].mine, mine);
    // A mine is reported to the mine system alone and leaves the skill objects' list empty.
    EXPECT_TRUE(b.objectReports.empty());
}

}  // namespace
}  // namespace wendle::test
