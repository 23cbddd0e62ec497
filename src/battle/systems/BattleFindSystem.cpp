// The find queries over the entities of the moment.
#include "battle/systems/BattleFindSystem.h"

#include <algorithm>

#include "battle/spatial/KDFilters.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/battle/UnitECSData.h"
#include "config/ConfigHelper.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// Left and bottom edges in, right and top out.
bool InHalfOpen(const eng::Rect& r, eng::Vector2 p) {
    // Two rectangles that share an edge never both claim a point on it, and one of zero width or
    // height contains nothing.
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

// The inverse of WorldToIso: iso (3, 1) becomes world (2, 2), which turns back into (3, 1).
eng::Vector2 IsoToWorld(eng::Vector2 iso) { return {iso.x - iso.y, (iso.x + iso.y) / 2.0f}; }
eng::Vector2 WorldToIso(eng::Vector2 w) { return {w.y + w.x / 2.0f, w.y - w.x / 2.0f}; }

BattleMapClickResult SideResult(bool isAttacker) {
    return isAttacker ? BattleMapClickResult::AttackerArmy : BattleMapClickResult::DefenderArmy;
}

}  // namespace

int BuildingInfo::CompareTo(const BuildingInfo& other) const {
    // Only exactly equal coordinates fall through to the next test, and 0 means the same position,
    // not the same building.
    if (position.y != other.position.y) {
        return position.y < other.position.y ? -1 : 1;
    }
    if (position.x != other.position.x) {
        return position.x < other.position.x ? -1 : 1;
    }
    return 0;
}

// Defined here because the header only forward-declares Query, and destroying the unique_ptr
// members needs the complete type.
BattleFindSystem::~BattleFindSystem() = default;

BattleFindSystem* BattleFindSystem::Instance() { return WorldSystem<BattleFindSystem>(); }

void BattleFindSystem::OnCreate() {
    BattleSystem::OnCreate();
    clickValid = true;
    // The two unit queries differ in the side tag alone. Requiring VisibleState leaves out units
    // not yet shown, and excluding UnitBuildingType keeps buildings out of every unit result.
    __attackerUnitQuery = std::make_unique<eng::ecs::Query>(Entities(), eng::ecs::QueryDesc()
                                                                            .With<HP>()
                                                                            .With<ConfigID>()
                                                                            .With<VisibleState>()
                                                                            .With<BattleEntityTag>()
                                                                            .With<AttackerTag>()
                                                                            .Without<UnitBuildingType>());
    __defenderUnitQuery = std::make_unique<eng::ecs::Query>(Entities(), eng::ecs::QueryDesc()
                                                                            .With<HP>()
                                                                            .With<ConfigID>()
                                                                            .With<VisibleState>()
                                                                            .With<BattleEntityTag>()
                                                                            .With<DefenderTag>()
                                                                            .Without<UnitBuildingType>());
    // No side tag is asked for here, yet FindBuilding reports every hit from this query as a
    // defender building.
    __buildingQuery = std::make_unique<eng::ecs::Query>(
        Entities(),
        eng::ecs::QueryDesc().With<HP>().With<CurrentState>().With<UnitBuildingType>().With<VisibleState>());
}

template <class Keep>
std::vector<eng::ecs::Entity> BattleFindSystem::Collect(eng::ecs::Query* query, Keep keep) {
    std::vector<eng::ecs::Entity> out;
    // The side queries are null until OnCreate has run; a look-up before that finds nothing.
    if (!query) {
        return out;
    }
    eng::ecs::EntityManager& em = Entities();
    // The entities are first copied to an array and then filtered in that order, so results keep
    // query order.
    for (const eng::ecs::Entity e : query->ToEntityArray()) {
        if (keep(em, e)) {
            out.push_back(e);
        }
    }
    return out;
}

std::vector<eng::ecs::Entity> BattleFindSystem::FindUnitsByType(int32_t type, bool isAttacker) {
    return Collect(Side(isAttacker), [type](eng::ecs::EntityManager& em, eng::ecs::Entity e) {
        // ConfigID can be read without a check because both side queries require it.
        return em.GetComponent<ConfigID>(e).itemId == type;
    });
}

std::vector<eng::ecs::Entity> BattleFindSystem::FindUnitsByType(eng::ecs::Entity source, bool isAttacker) {
    eng::ecs::EntityManager& em = Entities();
    // A destroyed source or one without a ConfigID gives an empty list. The source may belong to
    // either side; only its item id is used.
    const ConfigID* id = em.Exists(source) ? em.TryGetComponent<ConfigID>(source) : nullptr;
    return id ? FindUnitsByType(id->itemId, isAttacker) : std::vector<eng::ecs::Entity>{};
}

std::vector<eng::ecs::Entity> BattleFindSystem::FindAllAttackerUnits() {
    return Collect(__attackerUnitQuery.get(), [](eng::ecs::EntityManager&, eng::ecs::Entity) { return true; });
}

std::vector<eng::ecs::Entity> BattleFindSystem::FindAllDefenderUnits() {
    return Collect(__defenderUnitQuery.get(), [](eng::ecs::EntityManager&, eng::ecs::Entity) { return true; });
}

namespace {

// The world point an area query tests: the unit's distance position, back from iso; none for
// the automatic air force, which the area queries never return.
template <class Area>
bool InArea(eng::ecs::EntityManager& em, eng::ecs::Entity e, const Area& inside) {
    if (em.GetComponent<ConfigID>(e).special == ItemSpecial::AirForceAuto) {
        return false;
    }
    // Position is not part of the side queries, so a unit may lack it and then counts as outside
    // every area.
    const Position* p = em.TryGetComponent<Position>(e);
    return p && inside(IsoToWorld(p->distancePositionIso()));
}

}  // namespace

std::vector<eng::ecs::Entity> BattleFindSystem::FindAttackerUnitsInRetreatArea(const Ellipse& area) {
    // Capturing the area by reference is fine, since Collect has finished calling the filter
    // before it returns.
    return Collect(__attackerUnitQuery.get(), [&area](eng::ecs::EntityManager& em, eng::ecs::Entity e) {
        return InArea(em, e, [&area](eng::Vector2 w) { return area.Contains(w); });
    });
}

std::vector<eng::ecs::Entity> BattleFindSystem::FindAttackerUnitsInRectArea(const eng::Rect& area) {
    return Collect(__attackerUnitQuery.get(), [&area](eng::ecs::EntityManager& em, eng::ecs::Entity e) {
        return InArea(em, e, [&area](eng::Vector2 w) { return InHalfOpen(area, w); });
    });
}

std::vector<eng::ecs::Entity> BattleFindSystem::FindDefenderUnitsInRectArea(const eng::Rect& area) {
    return Collect(__defenderUnitQuery.get(), [&area](eng::ecs::EntityManager& em, eng::ecs::Entity e) {
        return InArea(em, e, [&area](eng::Vector2 w) { return InHalfOpen(area, w); });
    });
}

bool BattleFindSystem::CheckInClickArea(eng::ecs::Entity target, eng::Vector2 clickPos) {
    eng::ecs::EntityManager& em = Entities();
    // Null and destroyed entities are turned down here, which lets FindUnitInKDTree pass on its
    // search result unchecked.
    if (target.IsNull() || !em.Exists(target) || !em.HasComponent<HP>(target)) {
        return false;
    }
    const Position* p = em.TryGetComponent<Position>(target);
    const Size* s = em.TryGetComponent<Size>(target);
    if (!p || !s) {
        return false;
    }
    // The box is centred on the position sideways but reaches below it by only 0.3 of the pivot
    // height. At position (0, 0) with size (2, 3) and pivot.y 0.5, it runs from -1.05 to 1.05
    // across and from -0.5 to 2.6 upwards.
    const eng::Rect box(p->position.x - s->value.x / 2.0f - 0.05f,
                        p->position.y + s->value.y * (s->pivot.y * -0.3f) - 0.05f, s->value.x + 0.1f,
                        s->value.y + 0.1f);
    return InHalfOpen(box, clickPos);
}

BattleMapClickHit BattleFindSystem::GetClickResult(eng::Vector2 position) {
    BattleMapClickHit hit;
    // Invalid differs from the SceneMap answer for free ground, so a caller can tell taps that are
    // switched off from taps that hit nothing.
    if (!clickValid) {
        hit.result = BattleMapClickResult::Invalid;
        return hit;
    }
    // The order of the tests decides between overlapping things: a flying unit wins over ground
    // units of both sides, and any unit wins over a building.
    if (CheckClickAttackerAirforce(position, hit)) {
        return hit;
    }
    // The player's own side first: the defender in a defense battle.
    const BattleWorld* world = BattleWorld::Instance();
    // Without a battle world the attacker counts as the player's side.
    const bool ownIsAttacker = !(world && world->IsDefenseMode());
    // The other side is searched only when the player's own side has no hit.
    if (FindUnitInKDTree(position, ownIsAttacker, hit) || FindUnitInKDTree(position, !ownIsAttacker, hit)) {
        return hit;
    }
    if (FindBuilding(position, hit)) {
        return hit;
    }
    return BattleMapClickHit{};
}

bool BattleFindSystem::CheckClickAttackerAirforce(eng::Vector2 position, BattleMapClickHit& hit) {
    const UnitKDTreeSystem* index = UnitKDTreeSystem::Instance();
    if (!index) {
        return false;
    }
    eng::ecs::EntityManager& em = Entities();
    // Nodes of both sides are tried in list order and the first hit wins, with no preference for
    // the player's side as ground units have.
    for (const AirforceNode& node : index->AirforceNodes()) {
        // The index holds its own list of entities, so each one is checked for existence and hit
        // points before it can be hit.
        if (!em.Exists(node.entity) || !em.HasComponent<HP>(node.entity)) {
            continue;
        }
        const ConfigID* id = em.TryGetComponent<ConfigID>(node.entity);
        // A node without a ConfigID is not taken for automatic air force and can still be tapped.
        if (id && id->special == ItemSpecial::AirForceAuto) {
            continue;
        }
        const Size* size = em.TryGetComponent<Size>(node.entity);
        const eng::Vector2 v = size ? size->value : eng::Vector2{};
        // Unlike the ground unit's box, this one is centred on the node both ways. Without a Size
        // it shrinks to a square of 0.1 around the centre.
        const eng::Rect box(node.center.x - v.x / 2.0f - 0.05f, node.center.y - v.y / 2.0f - 0.05f, v.x + 0.1f,
                            v.y + 0.1f);
        if (InHalfOpen(box, position)) {
            hit = {SideResult(node.isAttacker), node.entity};
            return true;
        }
    }
    return false;
}

bool BattleFindSystem::FindUnitInKDTree(eng::Vector2 position, bool side, BattleMapClickHit& hit) {
    UnitKDTreeSystem* index = UnitKDTreeSystem::Instance();
    if (!index) {
        return false;
    }
    // A search names the searching side and looks among the other one.
    const bool searcher = !side;
    // The index is searched in iso coordinates, while CheckInClickArea below compares in world
    // coordinates; mixing them up would shift every tap.
    const eng::Vector2 iso = WorldToIso(position);
    // Heroes come before army units. Each kind offers one candidate from the search, and if the
    // tap misses its box the next kind is tried.
    for (const ItemType kind : {ItemType::Hero, ItemType::Army}) {
        KDFilter_OnlyItemType only;
        only.only = kind;
        const eng::ecs::Entity found =
            index->GetKDTreeProxy().FindRadiusTarget(only, searcher, iso, ClickSearchRangeSq);
        if (CheckInClickArea(found, position)) {
            hit = {SideResult(side), found};
            return true;
        }
    }
    return false;
}

bool BattleFindSystem::FindBuilding(eng::Vector2 position, BattleMapClickHit& hit) {
    const BattleMapPort* map = BattleMapPort::Current();
    if (!map || !map->HasGrid()) {
        return false;
    }
    const eng::Rect grid = map->GridRectIso();
    const eng::Vector2 iso = WorldToIso(position);
    eng::ecs::EntityManager& em = Entities();
    int cell = 0;
    // First the cell under the tap is asked for its building. The grid's bounds are tested in iso,
    // but the cell look-up takes the world position. The cell is used only when both succeed.
    if (InHalfOpen(grid, iso) && map->WorldPositionToGridIndex(position, cell)) {
        const int64_t obstacle = map->GetGridObstacleId(cell);
        const BattleWorld* world = BattleWorld::Instance();
        if (obstacle > 0 && world) {
            const eng::ecs::Entity building = world->GetEntity(obstacle, false);
            // A building that is gone or not visible does not end the search; the tap goes on to
            // the picture test.
            if (!building.IsNull() && em.Exists(building) && em.HasComponent<VisibleState>(building)) {
                hit = {BattleMapClickResult::DefenderBuilding, building};
                return true;
            }
        }
    }
    // A picture may reach past its footprint and past the grid's edge: the margin of one unit.
    const eng::Rect grown(grid.x, grid.y, grid.width + 1.0f, grid.height + 1.0f);
    if (!InHalfOpen(grown, iso)) {
        return false;
    }
    std::vector<BuildingInfo> infos = BuildingCollect();
    // The first picture containing the tap wins, so where pictures overlap the building with the
    // lower y is chosen. The stable sort keeps query order for equal positions.
    std::stable_sort(infos.begin(), infos.end());
    for (const BuildingInfo& info : infos) {
        if (InHalfOpen(info.rect, position)) {
            hit = {BattleMapClickResult::DefenderBuilding, info.entity};
            return true;
        }
    }
    return false;
}

std::vector<BuildingInfo> BattleFindSystem::BuildingCollect() {
    std::vector<BuildingInfo> infos;
    if (!__buildingQuery) {
        return infos;
    }
    eng::ecs::EntityManager& em = Entities();
    const auto& pool = ConfigHelper::UnitStatePool();
    for (const eng::ecs::Entity e : __buildingQuery->ToEntityArray()) {
        const ConfigID* id = em.TryGetComponent<ConfigID>(e);
        const Position* p = em.TryGetComponent<Position>(e);
        // The building query requires neither component, so both are checked before use.
        if (!id || !p) {
            continue;
        }
        const auto data = pool.find(id->itemId);
        if (data == pool.end()) {
            continue;
        }
        // A state the sprite data does not know draws no picture to tap.
        const int32_t state = em.GetComponent<CurrentState>(e).stateKey;
        // The picture is taken from sprite 0, and its size from frame 0, of the current state, so
        // the tap box follows the state but not the running animation.
        const auto offset = data->second.stateSpriteOffsetMap.find(StateAndSpriteIndexKey(state, 0));
        const auto frame =
            data->second.stateSpriteFrameClipDataMap.find(StateAndSpriteIndexAndFrameIndexKey(state, 0, 0));
        // Both look-ups can fail on their own, and neither iterator may be read before this test.
        if (offset == data->second.stateSpriteOffsetMap.end() ||
            frame == data->second.stateSpriteFrameClipDataMap.end()) {
            continue;
        }
        const eng::Vector2 o = offset->second;
        const eng::Vector2 z = frame->second.srcSize;
        BuildingInfo info;
        info.position = p->position;
        // Sprite values are scaled by 0.01, and the offset marks the picture's left and top edges.
        // At position (5, 5) with offset (-100, 50) and size (200, 150), the box starts at (4, 4),
        // is 2 wide and 1.5 high, and its top lies at 5.5.
        info.rect = eng::Rect(p->position.x + o.x * 0.01f, p->position.y - (z.y * 0.01f - o.y * 0.01f), z.x * 0.01f,
                              z.y * 0.01f);
        info.id = id->itemId;
        info.entity = e;
        infos.push_back(info);
    }
    return infos;
}

}  // namespace wendle
