// The find queries over the entities of the moment.
#include "battle/systems/BattleFindSystem.h"

#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

struct FindSlot {
    BattleFindSystem* instance = nullptr;
};

// Left and bottom edges in, right and top out.
bool InHalfOpen(const eng::Rect& r, eng::Vector2 p) {
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

eng::Vector2 IsoToWorld(eng::Vector2 iso) { return {iso.x - iso.y, (iso.x + iso.y) / 2.0f}; }

}  // namespace

int BuildingInfo::CompareTo(const BuildingInfo& other) const {
    if (position.y != other.position.y) {
        return position.y < other.position.y ? -1 : 1;
    }
    if (position.x != other.position.x) {
        return position.x < other.position.x ? -1 : 1;
    }
    return 0;
}

BattleFindSystem::~BattleFindSystem() {
    if (eng::HasGlobal<FindSlot>() && eng::Global<FindSlot>().instance == this) {
        eng::Global<FindSlot>().instance = nullptr;
    }
}

BattleFindSystem* BattleFindSystem::Instance() {
    return eng::HasGlobal<FindSlot>() ? eng::Global<FindSlot>().instance : nullptr;
}

void BattleFindSystem::OnCreate() {
    BattleSystem::OnCreate();
    eng::Global<FindSlot>().instance = this;
    clickValid = true;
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
    __buildingQuery = std::make_unique<eng::ecs::Query>(
        Entities(),
        eng::ecs::QueryDesc().With<HP>().With<CurrentState>().With<UnitBuildingType>().With<VisibleState>());
}

template <class Keep>
std::vector<eng::ecs::Entity> BattleFindSystem::Collect(eng::ecs::Query* query, Keep keep) {
    std::vector<eng::ecs::Entity> out;
    if (!query) {
        return out;
    }
    eng::ecs::EntityManager& em = Entities();
    for (const eng::ecs::Entity e : query->ToEntityArray()) {
        if (keep(em, e)) {
            out.push_back(e);
        }
    }
    return out;
}

std::vector<eng::ecs::Entity> BattleFindSystem::FindUnitsByType(int32_t type, bool isAttacker) {
    return Collect(Side(isAttacker), [type](eng::ecs::EntityManager& em, eng::ecs::Entity e) {
        return em.GetComponent<ConfigID>(e).itemId == type;
    });
}

std::vector<eng::ecs::Entity> BattleFindSystem::FindUnitsByType(eng::ecs::Entity source, bool isAttacker) {
    eng::ecs::EntityManager& em = Entities();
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
    const Position* p = em.TryGetComponent<Position>(e);
    return p && inside(IsoToWorld(p->distancePositionIso()));
}

}  // namespace

std::vector<eng::ecs::Entity> BattleFindSystem::FindAttackerUnitsInRetreatArea(const Ellipse& area) {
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
    if (target.IsNull() || !em.Exists(target) || !em.HasComponent<HP>(target)) {
        return false;
    }
    const Position* p = em.TryGetComponent<Position>(target);
    const Size* s = em.TryGetComponent<Size>(target);
    if (!p || !s) {
        return false;
    }
    const eng::Rect box(p->position.x - s->value.x / 2.0f - 0.05f,
                        p->position.y + s->value.y * (s->pivot.y * -0.3f) - 0.05f, s->value.x + 0.1f,
                        s->value.y + 0.1f);
    return InHalfOpen(box, clickPos);
}

}  // namespace wendle
