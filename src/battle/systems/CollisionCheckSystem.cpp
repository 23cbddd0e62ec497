// The collision check's skip rules and shape tests.
#include "battle/systems/CollisionCheckSystem.h"

#include "battle/systems/ObstacleMineSystem.h"
#include "battle/systems/SkillObjectLogicSystem.h"
#include "battle/systems/SuperTrapSystem.h"
#include "battle/world/BattleTypes.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

namespace {

// Tests the units of both sides against the collision items collected for the step and hands each
// hit to the system that handles its kind. `Step` takes the items from `CollisionCollectSystem`,
// points the job at the result lists of the mine, skill object and trap systems, and runs it over
// the attackers, then the defenders. `Run` compares each unit with each item: side, air, arena
// path and group rules come first, the shape test last. Hits are only appended here, so the items
// must be collected before this runs.
bool IsArenaMode(int mode) {
    return mode == static_cast<int>(EBattleGroupType::BattleGroupHeroArena) ||
           mode == static_cast<int>(EBattleGroupType::BattleGroupHeroArena1);
}

// Whether the unit's group is one of the up to four packed in `filter`; a filter of 0 or less
// lets every unit through. The bytes of a filter that hold no group are 0, so units of no group
// always pass a filter of fewer than four groups.
bool GroupPasses(int32_t filter, ItemGroup group) {
    // A negative filter lets everyone through too, so a group packed into the top byte must stay
    // below 128 to leave the sign bit clear.
    if (filter <= 0) {
        return true;
    }
    const auto packed = static_cast<uint32_t>(filter);
    // Narrowed to a byte first, so a negative enum value is not widened to 32 bits and can still
    // match a byte of the filter.
    const auto g = static_cast<uint32_t>(static_cast<uint8_t>(group));
    // Lowest byte first: filter 1283 (5 * 256 + 3) holds 3, 5, 0 and 0, so group 5 matches at
    // shift 8 and group 4 fails.
    for (int shift = 0; shift < 32; shift += 8) {
        if (((packed >> shift) & 0xFFu) == g) {
            return true;
        }
    }
    return false;
}

}  // namespace

// `UniqueID` is not required here; `Run` still tests units without one and reports them with id 0.
eng::ecs::QueryDesc CollisionCheckSystem::UnitQuery(bool attackers) {
    eng::ecs::QueryDesc desc;
    desc.With<BattleEntityTag, Position, Size, ConfigID, VisibleState, HP>();
    if (attackers) {
        desc.With<AttackerTag>();
    } else {
        desc.With<DefenderTag>();
    }
    desc.Without<NotAsGoal, DeathState>();
    return desc;
}

void CollisionCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    attackerQuery = &GetQuery(UnitQuery(true));
    defenderQuery = &GetQuery(UnitQuery(false));
}

void CollisionCheckSystem::Step() {
    CollisionCollectSystem* collect = CollisionCollectSystem::Instance();
    if (!collect || collect->CollisionList().empty()) {
        return;
    }
    CollisionCheckJob job;
    job.battleMode = battleMode;
    job.items = collect->CollisionList();
    // A system that does not exist leaves its list null, and `Run` then drops the hits meant for
    // it.
    if (ObstacleMineSystem* mines = ObstacleMineSystem::Instance()) {
        job.mines = &mines->CollisionResults();
    }
    if (SkillObjectLogicSystem* objects = SkillObjectLogicSystem::Instance()) {
        job.skillObjs = &objects->CollisionResult();
    }
    if (SuperTrapSystem* traps = SuperTrapSystem::Instance()) {
        job.traps = &traps->CollisionResults();
    }
    // Must agree with the query run next, since `Run` compares this flag, not the unit's tag, with
    // the side an item targets.
    job.side = true;
    job.Run(*attackerQuery);
    job.side = false;
    job.Run(*defenderQuery);
}

void CollisionCheckSystem::CollisionCheckJob::Run(eng::ecs::Query& units) const {
    const bool arena = IsArenaMode(battleMode);
    units.ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto entities = view.Entities();
        const auto positions = view.Read<Position>();
        const auto sizes = view.Read<Size>();
        const auto configs = view.Read<ConfigID>();
        const bool hasId = view.Has<UniqueID>();
        const std::span<const UniqueID> ids = hasId ? view.Read<UniqueID>() : std::span<const UniqueID>{};
        for (uint32_t i = 0; i < view.Count(); ++i) {
            const ConfigID& config = configs[i];
            // Taken in the iso plane, like the footprints and item shapes it is tested with.
            const eng::Vector2 p = positions[i].distancePositionIso();
            for (const CollisionItem& item : items) {
                if (!side && item.type == CollisionType::SkillObjBySuperTrap) {
                    continue;  // traps only act on attackers
                }
                // Ground units pass the air test whatever `includeAir` says.
                if (item.targetIsAttacker != side || (config.air && !item.includeAir)) {
                    continue;
                }
                switch (item.type) {
                    case CollisionType::Mine:
                        // Mines and traps test the point even for buildings, and their `continue`
                        // goes to the next item, past the shared test below.
                        if (mines && CollisionContains(item.rect, p)) {
                            mines->push_back({entities[i], item.collision});
                        }
                        continue;
                    case CollisionType::SkillObjBySuperTrap:
                        if (traps && CollisionContains(item.rect, p)) {
                            // Names only the trap, so three units inside it add three equal
                            // entries.
                            traps->push_back({item.collision});
                        }
                        continue;
                    case CollisionType::SkillObjByHeroSkill:
                        // In the arena a unit on path 1 is skipped by an object of path 2. Units
                        // with path -1 and `AirForceAuto` units are hit from any path, and outside
                        // the arena paths do not matter.
                        if (arena && config.special != ItemSpecial::AirForceAuto && config.arenaPathNum != -1 &&
                            config.arenaPathNum != item.arenaPathNum) {
                            continue;
                        }
                        break;
                    case CollisionType::SkillObjBySuperWeapon:
                        if (!GroupPasses(item.groupFilter, config.group)) {
                            continue;
                        }
                        break;
                    case CollisionType::None:
                        continue;
                }
                // A building is hit by any overlap of its footprint, any other unit only at its point.
                const bool hit = config.type == ItemType::Building ? item.rect.Overlaps(sizes[i].rectIso)
                                                                   : CollisionContains(item.rect, p);
                if (hit && skillObjs) {
                    // Two kinds of object share this list, so the type goes along to tell them
                    // apart. A unit inside several shapes gets one entry for each.
                    skillObjs->push_back(
                        {entities[i], hasId ? static_cast<int32_t>(ids[i].id) : 0, item.collision, item.type});
                }
            }
        }
    });
}

}  // namespace wendle
