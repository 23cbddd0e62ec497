// The step's deaths.
#include "battle/systems/UnitDeadCheckSystem.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/systems/EffectAdditionSystem.h"
#include "battle/systems/HeroTalentSystem.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/LogRecording.h"
#include "battle/world/ports/BattleMapPort.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigConst.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/Archetype.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

// Turns hit points below 1 into deaths, once per step. The collecting pass files each fallen unit
// by kind without destroying anything. The step then works through armies, heroes and buildings in
// that order, and for each kind sends all notices before it destroys the entities, since some
// receivers are handed the entity itself. A fallen bunker also releases its occupants while it
// still exists. The lists are members shared by both halves and are emptied at the end of the
// step.
constexpr int32_t kPillboxItem = 22;
constexpr int32_t kHeroBaseItem = 43;

// The death effect of a config id; none when its row is missing, so a bad row costs the effect
// and not the battle.
int32_t DeathEffect(int32_t configId) {
    try {
        return ConfigConst::GetDeathEffect(configId);
    } catch (const std::exception&) {
        // Zero is below the range AppendDeathEffect accepts, so nothing is queued for it.
        return 0;
    }
}

void AppendDeathEffect(int32_t effect, eng::Vector2 position) {
    NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance();
    if (effect <= 0 || !effects) {
        return;
    }
    effects->CreateEffectList.push_back(NormalEffectCreateInfo::BattleOneShot(effect, position, CSortingLayer::Layer1));
}

// A dying unit's sounds: its move loop stops and its death line plays (nothing without the
// sound system, or for a config without a sound table).
void RequestDeathSounds(const ConfigID& config) {
    SoundPlaySystem* sounds = SoundPlaySystem::Instance();
    if (!sounds) {
        return;
    }
    sounds->SoundMoveList.push_back(SoundMoveEvt{config.type, config.itemId, config.instanceId, false});
    SoundPlaySystem::QueueCommon(config.itemId, config.type, EVoiceType::UnitDead);
}

// The army sub-type of a config id; none when its row is missing, so a bad row costs the unit
// its sub-type rule and not the step.
UnitFactory::ArmySubType SubType(int32_t configId) {
    try {
        return UnitFactory::ToArmySubType(configId);
    } catch (const std::exception&) {
        return UnitFactory::ArmySubType::None;
    }
}

// The defender's army unit of instance id `instanceId`; null when none is on the field.
Entity FindDefenderArmy(eng::ecs::EntityManager& m, int64_t instanceId) {
    eng::ecs::Query query(m, eng::ecs::QueryDesc().With<BattleEntityTag, DefenderTag, ConfigID>());
    Entity found = Entity::Null();
    query.ForEach<const ConfigID>([&](Entity e, const ConfigID& id) {
        // The scan has no early exit, so the null test is what keeps the first match from being
        // overwritten by a later one.
        if (found.IsNull() && id.type == ItemType::Army && id.instanceId == instanceId) {
            found = e;
        }
    });
    return found;
}

// The order the defender's unit record gives the unit (Await without a record).
DefenseOrder::Order RecordOrder(int64_t instanceId) {
    const CJsonPlayer* defender = BattleWorld::SidePlayer(false);
    const std::shared_ptr<CJsonUnit>* unit = defender ? defender->units.Find(instanceId) : nullptr;
    // Two things can be missing here, the map entry and the record it points to, and both are
    // tested before the status is read.
    return unit && *unit ? static_cast<DefenseOrder::Order>(static_cast<uint32_t>((*unit)->status))
                         : DefenseOrder::Order::Await;
}

}  // namespace

void UnitDeadCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    // The change filter keeps the pass to units whose hit points were written, and units already
    // in DeathState are left out.
    __allUnitHpChangeQuery =
        &GetQuery(eng::ecs::QueryDesc().With<BattleEntityTag, HP>().Without<DeathState>().Changed<HP>());
    __deadArmyList.reserve(64);
    __deadHeroList.reserve(8);
    __destroyBuildingList.reserve(32);
    __deadUnitList.reserve(64);
}

void UnitDeadCheckSystem::OnEnterBattle(int mode) {
    (void)mode;
    __logEnable = LogRecording::LogWriteEnable();
}

void UnitDeadCheckSystem::OnExitBattle() { __logEnable = false; }

eng::Vector2 UnitDeadCheckSystem::RandomPillboxUnitBornPoint(eng::Vector2 positionIso, int uid) {
    // The two draws stand in separate statements so that x is always drawn before y; swapping them
    // would change the exit point for the same stream. A draw of 75 gives (75 - 50) * 0.6 * 0.01 =
    // 0.15, and a draw of 25 gives -0.15.
    const float dx = static_cast<float>(GRandom::NextInt(100, uid) - 50) * 0.6f * 0.01f;
    const float dy = static_cast<float>(GRandom::NextInt(100, uid) - 50) * 0.6f * 0.01f;
    const float a = positionIso.x + dx;
    const float b = positionIso.y + dy;
    // Converts from iso to plain coordinates. A centre of (10, 4) with offsets 0.15 and -0.15
    // gives a = 10.15 and b = 3.85, so the result is (6.3, 7), next to the centre's own (6, 7).
    return {a - b, (a + b) / 2};
}

// Decides the fate of one unit and files it for the step. Only component values are written here;
// destroying entities is left to Step, so the pointers fetched at the top are not upset by
// entities moving in storage.
void UnitDeadCheckSystem::CollectDeadJob(Entity e) {
    eng::ecs::EntityManager& m = Entities();
    if (m.GetComponent<HP>(e).value >= 1) {
        return;
    }
    const ConfigID* config = m.TryGetComponent<ConfigID>(e);
    // A type other than None implies a config, which is why the branches below may dereference it.
    // A unit that matches no branch still gets 0 hit points and a report, but enters none of the
    // three death lists.
    const ItemType type = config ? config->type : ItemType::None;
    const bool isAttacker = m.HasComponent<AttackerTag>(e);
    const Position* position = m.TryGetComponent<Position>(e);
    const int32_t configId = config ? config->configId : 0;
    const int64_t instanceId = config ? config->instanceId : 0;
    const UniqueID* unique = m.TryGetComponent<UniqueID>(e);
    const uint16_t uniqueId = unique ? unique->id : 0;

    if (type == ItemType::Army) {
        RequestDeathSounds(*config);
        __deadArmyList.push_back({e, configId, instanceId, isAttacker, position ? position->center : eng::Vector2{}});
    } else if (type == ItemType::Hero) {
        HeroTalentSystem* talents = GetWorld().GetExistingSystem<HeroTalentSystem>();
        // Entries are taken in list order. A revival ends the method at once, so later entries are
        // not looked at, while triggers queued by earlier entries stay queued.
        for (const TalentBuffer& entry : m.ReadList<TalentBuffer>(e)) {
            if (entry.trigger != TalentTrigger::AtDeath) {
                continue;
            }
            TalentTriggerInfo info;
            info.type = entry.type;
            info.from = entry.from;
            info.sourceUniqueId = uniqueId;
            info.centerIso = position ? position->centerIso : eng::Vector2{};
            info.isAttacker = isAttacker;
            info.toLandAir = config ? config->toLandAir : ItemToLandAir{};
            info.targetIsAir = config && config->air;
            info.talentBuffArgs = entry.value;
            info.eftId = entry.effectId;
            const ATKVariable* atk = m.TryGetComponent<ATKVariable>(e);
            switch (entry.type) {
                case TalentBuffType::DeadReborn:
                case TalentBuffType::DeadReborn2:
                    // The talent stage revives it: no death, no report this step.
                    info.target = e;
                    if (talents) {
                        talents->TalentTriggerList().push_back(info);
                    }
                    m.WriteComponent<HP>(e).value = 0;
                    // Leaves before the death sounds and the hero list, so Step neither tells the
                    // session about this hero nor destroys it.
                    return;
                case TalentBuffType::DeadBlast:
                    // The attack value is copied into the trigger now, because the hero is
                    // destroyed later in this same step.
                    info.atk = atk ? atk->runtime : 0;
                    if (talents) {
                        talents->TalentTriggerList().push_back(info);
                    }
                    break;
                case TalentBuffType::DeadAttack: {
                    const RuntimeData* runtime = m.TryGetComponent<RuntimeData>(e);
                    // Needs a recorded killer that has an attack value. Otherwise no trigger is
                    // queued and the hero simply dies.
                    if (runtime && m.HasComponent<ATKVariable>(runtime->killer)) {
                        info.target = runtime->killer;
                        info.atk = atk ? atk->runtime : 0;
                        if (const ATKAddition* addition = m.TryGetComponent<ATKAddition>(e)) {
                            info.atkAddition = *addition;
                        }
                        if (talents) {
                            talents->TalentTriggerList().push_back(info);
                        }
                    }
                    break;
                }
                default:
                    break;
            }
        }
        // Placed after the talent loop, so a hero that is revived makes no death sound.
        RequestDeathSounds(*config);
        __deadHeroList.push_back({e, configId, instanceId, isAttacker, position ? position->center : eng::Vector2{}});
    } else if (type == ItemType::Building) {
        BuildingDestroyInfo info;
        info.entity = e;
        info.configId = configId;
        info.instanceId = instanceId;
        info.itemId = config->itemId;
        // Step reads this flag to skip the death effect, and the bunker release to let nobody out,
        // for a building that began the battle as a ruin.
        info.isDestroyedBorn = m.GetComponent<HP>(e).isDeadStateAtBorn;
        info.position = position ? position->position : eng::Vector2{};
        __destroyBuildingList.push_back(info);
    }

    // Overkill is levelled to 0: a unit at -35 ends at 0, the same value the report carries.
    m.WriteComponent<HP>(e).value = 0;
    // Feeds only the log line in Step; a unit without a unique id is entered as 0.
    __deadUnitList.push_back(uniqueId);
    if (BattleReportSystem* report = BattleReportSystem::Instance()) {
        BattleUnitHpEvent event;
        event.instanceId = instanceId;
        event.hp = 0;
        event.unitType = type;
        event.configId = configId;
        event.isAttacker = isAttacker;
        report->HpChangeReportList().push_back(event);
    }
}

void UnitDeadCheckSystem::OnDestroyInfantryBunker(const BuildingDestroyInfo& info) {
    const BattleSessionPort* session = BattleSessionPort::Current();
    eng::ecs::EntityManager& m = Entities();
    // The bunker entity must still exist here, because its centre and unique id are read from it
    // further down.
    if (info.isDestroyedBorn || !session || !m.Exists(info.entity)) {
        return;
    }
    std::vector<int64_t> ids;
    int32_t level = 0;
    if (!session->GetPillboxUnitInfo(info.instanceId, false, ids, level) || ids.empty()) {
        return;
    }
    // The order matters because each released unit takes two draws from the bunker's stream: the
    // lowest kept id gets the first pair. Another order would hand the same exit points to
    // different units.
    std::sort(ids.begin(), ids.end());
    std::vector<std::pair<Entity, int64_t>> kept;
    for (const int64_t id : ids) {
        const Entity unit = FindDefenderArmy(m, id);
        // A unit that is not found, has no hit points or is no longer accepted by the session is
        // passed over and left as it is, not destroyed.
        if (unit.IsNull() || !m.HasComponent<HP>(unit) ||
            !session->CheckInstanceIDValid(id, false, static_cast<int>(ItemType::Army))) {
            continue;
        }
        bool keep = false;
        switch (SubType(m.GetComponent<ConfigID>(unit).configId)) {
            case UnitFactory::ArmySubType::Doctor:
                // Doctors run on a state machine of their own, so the general one is not looked
                // for on them.
                if (m.HasComponent<BattleDoctorFsm>(unit)) {
                    m.WriteComponent<BattleDoctorFsm>(unit).state = BattleDoctorFsm::State::Idle;
                    keep = true;
                }
                break;
            // With keep still false, the aircraft is destroyed below.
            case UnitFactory::ArmySubType::AutoAirForce:
                break;
            // Also covers None, so a unit whose config row is missing is released like an ordinary
            // one.
            default:
                if (m.HasComponent<BattleUnitFsm>(unit)) {
                    m.WriteComponent<BattleUnitFsm>(unit).state = BattleUnitFsm::State::Idle;
                    keep = true;
                }
                break;
        }
        if (keep) {
            kept.emplace_back(unit, id);
        } else {
            // The loop walks its own vector of ids and each lookup has already finished its query,
            // so destroying here disturbs no running pass.
            m.DestroyEntity(unit);
        }
    }
    const Position* bunker = m.TryGetComponent<Position>(info.entity);
    // Centre and id are copied to plain values before the loop below adds and removes components,
    // since such changes can move entities in storage and leave the pointers stale.
    const eng::Vector2 centerIso = bunker ? bunker->centerIso : eng::Vector2{};
    const UniqueID* bunkerId = m.TryGetComponent<UniqueID>(info.entity);
    // Without a unique id the draws come from stream 0.
    const int uid = bunkerId ? bunkerId->id : 0;
    for (const auto& [unit, id] : kept) {
        const eng::Vector2 exit = RandomPillboxUnitBornPoint(centerIso, uid);
        // The unit index asks for VisibleState as well as Position; without them a released unit
        // would not be collected there.
        m.AddComponent<VisibleState>(unit);
        m.RemoveComponent<InProtectedArea>(unit);
        DefenseOrder order;
        order.order = RecordOrder(id);
        m.AddComponent<DefenseOrder>(unit, order);
        Position position;
        position.position = exit;
        m.AddComponent<Position>(unit, position);
        GuardPlace guard;
        // The same draw as the position, so the unit's guard point is the spot where it came out.
        guard.position = exit;
        m.AddComponent<GuardPlace>(unit, guard);
    }
}

void UnitDeadCheckSystem::CreateRuin(const BuildingDestroyInfo& info) {
    DestroyState ruin;
    try {
        ruin = ConfigConst::GetDestroyStateKey(info.itemId);
    } catch (const std::exception&) {
        return;  // no sprite to show: the building leaves no ruin
    }
    // A kind without an overlay returns before any entity is created.
    if (!ruin.hasOverlay) {
        return;
    }
    EntitySetter setter(Entities());
    const Entity sprite = setter.CreateEntity(Archetype::GetArchetype(Archetype::E_Archetype::BuildingDestroySprite));
    if (!UnitFactory::SetDefSpriteBaseComponent(setter, sprite, info.position,
                                                PListSpriteConst::Const().plist_building_bottom, ruin.spriteKey,
                                                CSortingLayer::Bottom, 0, EffectDestroyStyle::Manual,
                                                EffectPlayStyle::Fixed, 0, 0, 0.5f, ruin.scale, 10, 1, 1, 1, 0)) {
        // The entity is created before it is filled, so a failed fill has to take it away again or
        // an incomplete sprite would remain.
        setter.Destroy(sprite);
    }
}

void UnitDeadCheckSystem::Step() {
    eng::ecs::EntityManager& m = Entities();
    // Walks an array of entities instead of the query itself, because collecting writes the very
    // hit points that the query's change filter watches.
    for (const Entity e : __allUnitHpChangeQuery->ToEntityArray()) {
        CollectDeadJob(e);
    }

    const BattleWorld* world = BattleWorld::Instance();
    if (!__deadUnitList.empty() && __logEnable && world && world->WorldPhase() == BattlePhase::Fighting) {
        // Sorted, so the line does not depend on the order the units are stored in.
        std::sort(__deadUnitList.begin(), __deadUnitList.end());
        // Deaths of units 12 and 7 give "UnitDeadCollect:[7][12]".
        std::string line = "UnitDeadCollect:";
        for (const uint16_t id : __deadUnitList) {
            line += "[" + std::to_string(id) + "]";
        }
        LogRecording::DebugLog(line);
    }

    BattleSessionPort* session = BattleSessionPort::Current();
    // The session hears of every army death before the first of these entities is destroyed in the
    // next loop.
    for (const ArmyDeadInfo& dead : __deadArmyList) {
        if (session) {
            session->OnUnitDead(dead.instanceId, dead.isAttacker, dead.configId);
        }
        AppendDeathEffect(DeathEffect(dead.configId), dead.position);
    }
    for (const ArmyDeadInfo& dead : __deadArmyList) {
        // Skips a handle that is no longer alive by the time its turn comes.
        if (m.Exists(dead.entity)) {
            m.DestroyEntity(dead.entity);
        }
    }
    EffectAdditionSystem* additions = EffectAdditionSystem::Instance();
    for (const HeroDeadInfo& dead : __deadHeroList) {
        if (additions) {
            // Is handed the entity itself, so it has to run before the loop that destroys the
            // heroes. Unlike armies, heroes queue no death effect here.
            additions->OnHeroDead(dead.entity);
        }
        if (session) {
            session->OnUnitDead(dead.instanceId, dead.isAttacker, dead.configId);
        }
    }
    for (const HeroDeadInfo& dead : __deadHeroList) {
        if (m.Exists(dead.entity)) {
            m.DestroyEntity(dead.entity);
        }
    }
    // Buildings come after the army removal, so an occupant that died in this same step has
    // already been destroyed when a fallen bunker looks for its units.
    for (const BuildingDestroyInfo& building : __destroyBuildingList) {
        if (session) {
            session->OnBuildingDestroy(building.instanceId);
        }
        if (building.itemId == kPillboxItem) {
            // Reads the bunker's components and therefore runs before the buildings are destroyed
            // below.
            OnDestroyInfantryBunker(building);
            if (additions) {
                additions->OnPillboxDestroy(building.entity, building.instanceId);
            }
        } else if (additions && building.itemId == kHeroBaseItem) {
            additions->OnHeroBaseDestroy(building.entity, building.instanceId);
        }
        // Only the effect is tied to this flag: a building that was a ruin from the start still
        // gets its ruin sprite and still leaves the map.
        if (!building.isDestroyedBorn) {
            AppendDeathEffect(DeathEffect(building.configId), building.position);
        }
        CreateRuin(building);
        if (BattleMapPort* map = BattleMapPort::Current()) {
            map->RemoveBuilding(building.instanceId, true);
        }
    }
    for (const BuildingDestroyInfo& building : __destroyBuildingList) {
        if (m.Exists(building.entity)) {
            m.DestroyEntity(building.entity);
        }
    }

    if (BattleReportSystem* report = BattleReportSystem::Instance()) {
        // Sent on every step while the report system exists, with false on a step without deaths,
        // and before the lists are cleared, since it is worked out from them. A revived hero is in
        // no list and does not count.
        report->HasDeadUnitFlag(!__deadArmyList.empty() || !__deadHeroList.empty() || !__destroyBuildingList.empty());
    }
    __deadArmyList.clear();
    __deadHeroList.clear();
    __destroyBuildingList.clear();
    __deadUnitList.clear();
}

}  // namespace wendle
