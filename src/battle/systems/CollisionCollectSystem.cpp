// The collision collection: mines by their attack range, skill objects and traps by their size.
#include "battle/systems/CollisionCollectSystem.h"

#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

namespace {

// A square or rectangle of the given size centred on `center`.
eng::Rect Centred(eng::Vector2 center, float width, float height) {
    // The rectangle is stored by its low corner, so half the size comes off each axis: centre (10,
    // 4) with size 6 by 2 gives x 7, y 3 and reaches to 13 and 5.
    return {center.x - width * 0.5f, center.y - height * 0.5f, width, height};
}

// Has no default case: a value outside the three falls through the switch and becomes None, and
// the caller still lists that area.
CollisionType TypeOf(SkillObjParameters::CreateBy by) {
    switch (by) {
        case SkillObjParameters::CreateBy::HeroSkill:
            return CollisionType::SkillObjByHeroSkill;
        case SkillObjParameters::CreateBy::SuperWeapon:
            return CollisionType::SkillObjBySuperWeapon;
        case SkillObjParameters::CreateBy::SuperTrap:
            return CollisionType::SkillObjBySuperTrap;
    }
    return CollisionType::None;
}

}  // namespace

CollisionCollectSystem::~CollisionCollectSystem() = default;

CollisionCollectSystem* CollisionCollectSystem::Instance() { return WorldSystem<CollisionCollectSystem>(); }

void CollisionCollectSystem::OnCreate() {
    BattleSystem::OnCreate();
    collisionList.reserve(64);
    // UniqueID is not asked for here, so mines without one match as well; the collecting loop
    // tests for it block by block.
    mineQuery = &GetQuery(eng::ecs::QueryDesc()
                              .With<ConfigID, Position, BattleEntityTag, UnitBuildingType, FightVariable>()
                              .Without<DeathState>());
    skillObjQuery = &GetQuery(eng::ecs::QueryDesc().With<Position, SkillObjParameters>());
}

void CollisionCollectSystem::OnDestroy() { collisionList = {}; }

void CollisionCollectSystem::Step() {
    // Emptied before the query tests, so a step without areas leaves an empty list instead of the
    // areas of the step before. The order of the two calls below also fixes the list order.
    collisionList.clear();
    if (!mineQuery->IsEmpty()) {
        CollectMineJob();
    }
    if (!skillObjQuery->IsEmpty()) {
        CollectSkillObjJob();
    }
}

void CollisionCollectSystem::CollectMineJob() {
    mineQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto entities = view.Entities();
        const auto configs = view.Read<ConfigID>();
        const auto positions = view.Read<Position>();
        const auto fights = view.Read<FightVariable>();
        // Asked once per block, before the loop. Without the component the span stays empty and
        // must not be indexed, so the id falls back to 0.
        const bool hasId = view.Has<UniqueID>();
        const std::span<const UniqueID> ids = hasId ? view.Read<UniqueID>() : std::span<const UniqueID>{};
        for (uint32_t i = 0; i < view.Count(); ++i) {
            // The query matches buildings in general; the item id is what singles out the mines.
            if (configs[i].itemId != kMineItemId) {
                continue;
            }
            // The attack range is the full side of the square, not a radius: a range of 3 reaches
            // 1.5 to each side of the centre along the iso axes.
            const float side = fights[i].runtime.atkRange;
            CollisionItem item;
            // Mines act on the attackers' ground units, and the zero group filter below lets every
            // unit group through.
            item.targetIsAttacker = true;
            item.includeAir = false;
            item.type = CollisionType::Mine;
            item.uniqueId = hasId ? static_cast<int32_t>(ids[i].id) : 0;
            item.groupFilter = 0;
            item.collision = entities[i];
            item.rect = Centred(positions[i].centerIso, side, side);
            item.arenaPathNum = 0;
            collisionList.push_back(item);
        }
    });
}

void CollisionCollectSystem::CollectSkillObjJob() {
    skillObjQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto entities = view.Entities();
        const auto positions = view.Read<Position>();
        const auto params = view.Read<SkillObjParameters>();
        for (uint32_t i = 0; i < view.Count(); ++i) {
            const SkillObjParameters& p = params[i];
            CollisionItem item;
            item.targetIsAttacker = p.targetIsAttacker;
            item.includeAir = p.includeAir;
            // Unlike a mine, a skill object brings its own side, air flag, group filter and lane,
            // all copied from its parameters.
            item.type = TypeOf(p.createBy);
            item.uniqueId = p.instanceId;
            item.groupFilter = p.groupFilter;
            item.collision = entities[i];
            // The world position is turned into iso first, since the rectangle is compared with
            // iso points: world (4, 10) becomes (12, 8). Width and height are used unconverted, as
            // iso sizes. Mines skip this step because centerIso is already iso.
            item.rect = Centred(CollisionIsoOf(positions[i].position), p.width, p.height);
            item.arenaPathNum = p.arenaPathNum;
            collisionList.push_back(item);
        }
    });
}

}  // namespace wendle
