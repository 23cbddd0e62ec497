// The find queries: units of a kind and of a side, the retreat ellipse and selection rectangle
// without the automatic air force, the grown tap box, and the order of building pictures.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleFindSystem.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"
#include "support/ports/BlankBattleMap.h"
#include "util/game/StringMap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Sets up a battle with hand-made units for the find queries. The manager is taken from ECSHelper
// while the members are initialised, so the harness has to be declared first.
struct Bench {
    BattleHarness h;
    eng::ecs::EntityManager& em;
    BattleFindSystem* find = nullptr;

    // The mode matters for taps: with Exercise the attacker's units are tried first, with
    // CampaignDefense the defender's.
    explicit Bench(EBattleGroupType mode = EBattleGroupType::Exercise) : em(*ECSHelper::EntityManager()) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = mode;
        h.Create(info);
        h.Step();
        find = BattleFindSystem::Instance();
    }
    // A visible battle unit of a side at world point `w` (its iso centre set to match).
    Entity Unit(bool attacker, int itemId, eng::Vector2 w, ItemSpecial special = ItemSpecial::None) {
        // VisibleState and HP are part of the set because the queries pass over units that lack
        // them; tests remove one to hide a unit.
        const Entity e = em.CreateEntity<HP, ConfigID, VisibleState, BattleEntityTag, Position, Size>();
        if (attacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        ConfigID& id = em.WriteComponent<ConfigID>(e);
        id.itemId = itemId;
        id.special = special;
        Position& p = em.WriteComponent<Position>(e);
        p.position = w;
        p.center = w;
        // World to iso is (y + x/2, y - x/2), so world (3, 3) has its centre at iso (4.5, 1.5).
        // GridMap uses the same formula, and the two must agree.
        p.centerIso = {w.y + w.x / 2.0f, w.y - w.x / 2.0f};
        em.WriteComponent<HP>(e).value = 10;
        return e;
    }
    // A tappable ground unit of a kind with a sprite box of `box` (pivot at its foot).
    Entity Ground(bool attacker, ItemType type, eng::Vector2 w, eng::Vector2 box = {1, 1}) {
        const Entity e = Unit(attacker, 1, w);
        em.WriteComponent<ConfigID>(e).type = type;
        Size& s = em.WriteComponent<Size>(e);
        s.value = box;
        // The pivot is the middle of the lower edge: a 1 x 1 box at (3, 3) covers x 2.5 to 3.5 and
        // y 3 to 4.
        s.pivot = {0.5f, 0};
        return e;
    }
    // A flying unit differs from a ground one in its ConfigID. The special value decides whether
    // it can be tapped, as the automatic air force cannot.
    Entity Air(bool attacker, eng::Vector2 w, eng::Vector2 box, ItemSpecial special = ItemSpecial::AirForce) {
        const Entity e = Unit(attacker, 2, w, special);
        ConfigID& c = em.WriteComponent<ConfigID>(e);
        c.air = true;
        c.type = ItemType::Army;
        c.landAir = ItemLandAir::Air;
        em.WriteComponent<Size>(e).value = box;
        return e;
    }
};

// A battle map of one grid cell per unit square; the cells of `buildings` hold those defender ids.
class GridMap final : public BlankBattleMap {
public:
    bool HasGrid() const override { return true; }
    eng::Rect GridRectIso() const override { return grid; }
    bool WorldPositionToGridIndex(eng::Vector2 w, int& index) const override {
        const eng::Vector2 iso{w.y + w.x / 2, w.y - w.x / 2};
        // A point off the grid returns false and leaves index as the caller had it.
        if (!grid.Contains(iso)) {
            return false;
        }
        // Column times 1000 plus row: iso (2, 2) gives 2002. The ten rows of this grid stay far
        // below 1000, so two cells cannot share an index.
        index = static_cast<int>(std::floor(iso.x - grid.x)) * 1000 + static_cast<int>(std::floor(iso.y - grid.y));
        return true;
    }
    int64_t GetGridObstacleId(int index) const override {
        const auto found = buildings.find(index);
        // 0 stands for a cell without a building, so a test building needs another id.
        return found == buildings.end() ? 0 : found->second;
    }

    eng::Rect grid{0, 0, 10, 10};
    // Keyed by the index from WorldPositionToGridIndex; get the key there rather than working it
    // out by hand.
    std::map<int, int64_t> buildings;
};

// Puts the map in the port for one scope and clears the port at the end, so a later test does not
// find this map.
struct MapInstalled {
    std::shared_ptr<GridMap> map = std::make_shared<GridMap>();
    MapInstalled() { BattleMapPort::Install(map); }
    ~MapInstalled() { BattleMapPort::Install(nullptr); }
};

// A kind can be given as an item id or as a unit of that kind. Item 100 is shared by both sides, a
// building and a hidden unit, so the results show that side, building and visibility are each
// filtered.
TEST(BattleFindSystemTest, UnitsOfAKindAndOfASideAreFoundInQueryOrder) {
    Bench b;
    ASSERT_NE(b.find, nullptr);
    EXPECT_TRUE(b.find->clickValid);
    const Entity a1 = b.Unit(true, 100, {0, 0});
    const Entity a2 = b.Unit(true, 100, {1, 0});
    const Entity a3 = b.Unit(true, 200, {2, 0});
    const Entity d1 = b.Unit(false, 100, {3, 0});
    const Entity building = b.Unit(false, 100, {4, 0});
    b.em.AddComponent<UnitBuildingType>(building);
    const Entity hidden = b.Unit(true, 100, {5, 0});
    b.em.RemoveComponent<VisibleState>(hidden);

    EXPECT_EQ(b.find->FindUnitsByType(100, true), (std::vector<Entity>{a1, a2}));
    // Passing the unit a3 searches for its item, 200, and finds a3 itself. The null entity below
    // has no item and gives an empty list.
    EXPECT_EQ(b.find->FindUnitsByType(a3, true), (std::vector<Entity>{a3}));
    EXPECT_EQ(b.find->FindUnitsByType(100, false), (std::vector<Entity>{d1}));
    EXPECT_TRUE(b.find->FindUnitsByType(Entity{}, true).empty());
    // Four attackers were made; the hidden one is missing from the three.
    EXPECT_EQ(b.find->FindAllAttackerUnits().size(), 3u);
    EXPECT_EQ(b.find->FindAllDefenderUnits(), (std::vector<Entity>{d1}));
}

TEST(BattleFindSystemTest, AreaQueriesLeaveOutTheAutomaticAirForce) {
    Bench b;
    const Entity inside = b.Unit(true, 1, {2, 0});
    const Entity autoAir = b.Unit(true, 1, {2.5f, 0}, ItemSpecial::AirForceAuto);
    const Entity outside = b.Unit(true, 1, {9, 0});
    const Entity onRight = b.Unit(true, 1, {4, 1});
    const Entity onLeft = b.Unit(true, 1, {0, 1});
    (void)outside;
    (void)onRight;
    const Ellipse retreat{{2, 0}, 3, 1};
    // The automatic unit at (2.5, 0) lies close to the centre and is left out by its kind, not its
    // place. The points at height 1 are outside: even with 3 and 1 as half axes, (0, 1) gives 4/9
    // + 1, which is above 1.
    EXPECT_EQ(b.find->FindAttackerUnitsInRetreatArea(retreat), (std::vector<Entity>{inside}));
    // Left and bottom edges in, right and top out.
    const eng::Rect rect(0, -1, 4, 2.5f);
    // The rectangle runs from x 0 to 4 and y -1 to 1.5. The unit at x 0 is on the left edge and
    // counts, the one at x 4 is on the right edge and does not.
    EXPECT_EQ(b.find->FindAttackerUnitsInRectArea(rect), (std::vector<Entity>{inside, onLeft}));
    EXPECT_TRUE(b.find->FindDefenderUnitsInRectArea(rect).empty());
    (void)autoAir;
}

TEST(BattleFindSystemTest, ATapJustOutsideTheSpriteBoxStillHits) {
    Bench b;
    const Entity u = b.Unit(true, 1, {10, 10});
    Size& s = b.em.WriteComponent<Size>(u);
    s.value = {2, 2};
    s.pivot = {0.5f, 0};
    // The box: x 9 to 11, y 10 to 12, grown by 0.05.
    const struct {
        eng::Vector2 tap;
        bool hit;
    } cases[] = {{{8.96f, 10.5f}, true},
                 {{11.04f, 11}, true},
                 {{10, 9.96f}, true},
                 {{8.94f, 10.5f}, false},
                 {{10, 12.06f}, false}};
    // The grown box is x 8.95 to 11.05 and y 9.95 to 12.05. So 8.96 hits and 8.94 misses on the
    // left, and 12.06 is just above the top.
    for (const auto& c : cases) {
        EXPECT_EQ(b.find->CheckInClickArea(u, c.tap), c.hit) << c.tap.x << "," << c.tap.y;
    }
    b.em.RemoveComponent<HP>(u);
    // The tap is in the middle of the box, so the miss comes from the missing hit points. A null
    // entity is likewise answered with false.
    EXPECT_FALSE(b.find->CheckInClickArea(u, {10, 11}));
    EXPECT_FALSE(b.find->CheckInClickArea(Entity{}, {10, 11}));
}

// The lower y comes first, and x settles a tie: (1, 1), then (0, 2), then (5, 2). The tap on
// building pictures relies on the smaller y being in front.
TEST(BattleFindSystemTest, BuildingPicturesAreOrderedByHeightThenAcross) {
    std::vector<BuildingInfo> infos(3);
    infos[0].position = {5, 2};
    infos[0].id = 1;
    infos[1].position = {1, 1};
    infos[1].id = 2;
    infos[2].position = {0, 2};
    infos[2].id = 3;
    std::sort(infos.begin(), infos.end());
    EXPECT_EQ(infos[0].id, 2);
    EXPECT_EQ(infos[1].id, 3);
    EXPECT_EQ(infos[2].id, 1);
    // An entry compared with itself must give 0; std::sort needs an order in which no element
    // comes before itself.
    EXPECT_EQ(infos[1].CompareTo(infos[1]), 0);
}

// The tap at (3, 3.4) falls on a defender's hero and an attacker's flying unit at once. The flying
// unit wins in the first part; in the second, two heroes share one spot and the mode decides the
// side.
TEST(BattleFindSystemTest, TapsFindFlyingUnitsBeforeGroundUnitsAndTheOwnSideFirst) {
    const eng::Vector2 tap{3, 3.4f};
    {
        Bench b;
        const Entity hero = b.Ground(false, ItemType::Hero, {3, 3});
        const Entity air = b.Air(true, {3, 3.5f}, {1, 1});
        // Taps search a tree built during a step, so units created since the last step would not
        // be found.
        b.h.Step();
        const BattleMapClickHit hit = b.find->GetClickResult(tap);
        EXPECT_EQ(hit.result, BattleMapClickResult::AttackerArmy);
        EXPECT_EQ(hit.entity, air);
        // The automatic air force takes no taps: the hero under it is found.
        b.em.WriteComponent<ConfigID>(air).special = ItemSpecial::AirForceAuto;
        // No step lies between the change of kind and this tap, so the unit's kind is read at the
        // tap and not taken from the tree.
        EXPECT_EQ(b.find->GetClickResult(tap).entity, hero);
        b.find->clickValid = false;
        // With clickValid off the answer is Invalid, which differs from SceneMap, the answer for a
        // valid tap that hits nothing.
        EXPECT_EQ(b.find->GetClickResult(tap).result, BattleMapClickResult::Invalid);
        b.find->clickValid = true;
        EXPECT_EQ(b.find->GetClickResult({50, 50}).result, BattleMapClickResult::SceneMap);
        EXPECT_TRUE(b.find->GetClickResult({50, 50}).entity.IsNull());
    }
    const struct {
        EBattleGroupType mode;
        BattleMapClickResult result;
        bool attackerWins;
    } sides[] = {{EBattleGroupType::Exercise, BattleMapClickResult::AttackerArmy, true},
                 {EBattleGroupType::CampaignDefense, BattleMapClickResult::DefenderArmy, false}};
    for (const auto& c : sides) {
        Bench b(c.mode);
        const Entity own = b.Ground(true, ItemType::Hero, {3, 3});
        const Entity enemy = b.Ground(false, ItemType::Hero, {3, 3});
        b.h.Step();
        const BattleMapClickHit hit = b.find->GetClickResult(tap);
        EXPECT_EQ(hit.result, c.result) << static_cast<int>(c.mode);
        EXPECT_EQ(hit.entity, c.attackerWins ? own : enemy);
    }
}

// Being nearest is not enough; the tap must also lie in the unit's grown box. The search goes from
// the own hero to the own army and then to the other side.
TEST(BattleFindSystemTest, AHeroOutsideItsTapBoxGivesWayToTheArmyThenTheOtherSide) {
    Bench b;
    // The tree finds the hero nearest, but its box is a sliver: the tap misses it.
    const Entity hero = b.Ground(true, ItemType::Hero, {3, 3}, {0.01f, 0.01f});
    // Its box covers x 2.9 to 3.9 and y 3 to 4 and holds the tap at (3, 3.2). The hero's sliver,
    // grown by 0.05, ends near y 3.06.
    const Entity army = b.Ground(true, ItemType::Army, {3.4f, 3}, {1, 1});
    // This box holds the tap as well, so the army's win below is due to its side and not to a miss
    // here.
    const Entity enemyHero = b.Ground(false, ItemType::Hero, {3, 3.1f}, {1, 1});
    b.h.Step();
    EXPECT_EQ(b.find->GetClickResult({3, 3.2f}).entity, army);
    b.em.RemoveComponent<HP>(army);  // gone from the answer though still in this step's tree
    const BattleMapClickHit hit = b.find->GetClickResult({3, 3.2f});
    EXPECT_EQ(hit.result, BattleMapClickResult::DefenderArmy);
    EXPECT_EQ(hit.entity, enemyHero);
    (void)hero;
}

// Inside the grid the map's cell names the building; in the margin around it the still pictures
// are searched instead. Both ways are tried with one hidden building and one entity without sprite
// data.
TEST(BattleFindSystemTest, BuildingsAreFoundByTheirCellOrByTheirPictureInTheMargin) {
    Bench b;
    // Declared after the bench, so the port is cleared before the harness is torn down.
    MapInstalled installed;
    // Item 7's still picture: 200 x 300 pixels, its offset (-100, 200): the rectangle
    // (x - 1, y - 1, 2, 3) around the building's position.
    auto item = std::make_shared<Item>();
    item->id = 7;
    auto state = std::make_shared<STATE_DATA>();
    state->nOffsetX = -100;
    // The sign is turned over: -200 puts the upper edge 2 above the position, and the height of
    // 300 pixels reaches down to 1 below it.
    state->nOffsetY = -200;
    state->nOW = 200;
    state->nOH = 300;
    item->m_data.stateList["static"] = state;
    // The item is registered before it is parsed into sprite data. Item 8 gets neither, which is
    // why its entity has no picture.
    Config::AddItem(7, item);
    ConfigHelper::TryParseUnitECSData(7);
    const auto building = [&](int64_t instanceId, eng::Vector2 w) {
        const Entity e = b.em.CreateEntity<HP, CurrentState, UnitBuildingType, VisibleState, ConfigID, Position>();
        b.em.WriteComponent<ConfigID>(e).itemId = 7;
        b.em.WriteComponent<Position>(e).position = w;
        // Has to name the same state as the entry in stateList, since that entry holds the
        // picture's offset and size.
        b.em.WriteComponent<CurrentState>(e).stateKey = GetStringMapKey("static");
        // Makes the instance id known to the world, so the id found in a grid cell can be turned
        // back into this entity.
        BattleWorld::Instance()->OnNewUnit(instanceId, false, e);
        return e;
    };
    const Entity onCell = building(41, {0, 2});
    const Entity low = building(42, {-4, 6.2f});
    const Entity high = building(43, {-4, 6.4f});
    const Entity unknown = b.em.CreateEntity<HP, CurrentState, UnitBuildingType, VisibleState, ConfigID, Position>();
    b.em.WriteComponent<ConfigID>(unknown).itemId = 8;  // no sprite data: never collected
    // The cell of world (0, 2) is iso (2, 2).
    int cell = 0;
    ASSERT_TRUE(installed.map->WorldPositionToGridIndex({0, 2}, cell));
    // World (0, 2) is iso (2, 2), cell 2002, and that cell now names instance 41.
    installed.map->buildings[cell] = 41;
    const BattleMapClickHit hit = b.find->GetClickResult({0, 2});
    EXPECT_EQ(hit.result, BattleMapClickResult::DefenderBuilding);
    EXPECT_EQ(hit.entity, onCell);
    // Hidden, it is neither found on its cell nor among the pictures.
    b.em.RemoveComponent<VisibleState>(onCell);
    // The cell still names 41, so the building is dropped because it is not visible. The tap does
    // not fall through to another building either.
    EXPECT_EQ(b.find->GetClickResult({0, 2}).result, BattleMapClickResult::SceneMap);

    // World (-5, 7.5) is iso (5, 10): outside the grid, inside the one-unit margin. Both
    // pictures hold it; the smaller y wins.
    const eng::Vector2 margin{-5, 7.5f};
    // The pictures cover x -5 to -3, with y 5.2 to 8.2 for the low one and 5.4 to 8.4 for the high
    // one. The tap sits on their left edge, which counts as inside. The last tap, (-6, 8.5), is
    // iso (5.5, 11.5), 1.5 past the grid and so beyond the margin.
    const BattleMapClickHit picture = b.find->GetClickResult(margin);
    EXPECT_EQ(picture.result, BattleMapClickResult::DefenderBuilding);
    EXPECT_EQ(picture.entity, low);
    EXPECT_EQ(b.find->BuildingCollect().size(), 2u) << "the hidden one and the one without sprite data are left out";
    // Beyond the margin nothing is a building.
    EXPECT_EQ(b.find->GetClickResult({-6, 8.5f}).result, BattleMapClickResult::SceneMap);
    (void)high;
}

}  // namespace
}  // namespace wendle::test
