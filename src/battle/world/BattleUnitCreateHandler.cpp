// The default unit creation: the chosen card, placement requests, the defender side at the start,
// and the command system's inputs turned into units and orders.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "battle/world/BattleConst.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/legacy/Item.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/Log.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

// Positions travel in hundredths, truncated toward zero.
int ToHundredthsInt(float v) { return static_cast<int>(v * 100.0f); }

// The unit's collision radius in map units; 0 for an id without a row.
float UnitRadius(int unitType) {
    // The radius is only one part of the placement offset, so a throw from the id conversion or
    // the lookup ends here as 0 and the unit is still placed. The row holds hundredths: a radiusX
    // of 150 gives 1.5.
    try {
        const std::shared_ptr<Item> item = ConfigHelper::GetItem(ConfigExtends::ToItemId(unitType));
        return item ? static_cast<float>(item->radiusX) * 0.01f : 0.0f;
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error,
                           "BattleUnitCreateHandler: no radius for unit " + std::to_string(unitType) + ": " + e.what());
        return 0.0f;
    }
}

// Turns `v` by `degrees` clockwise in the map plane (x right, y up).
eng::Vector2 TurnClockwise(eng::Vector2 v, float degrees) {
    // The sine signs are those of a clockwise turn. For v = (0, 1) and 90 degrees, c is 0 and s is
    // 1, so the result is (1, 0): up becomes right. A negative angle turns counterclockwise.
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

// Creates through the factory; a record the config cannot make (an unknown id, a missing table) is
// logged and dropped so one bad record from the server cannot end the battle.
eng::ecs::Entity CreateOrDrop(std::string_view what, int64_t instanceId, int32_t configId, bool isAttacker,
                              eng::Vector2 position, int32_t level, int32_t angle, DefenseOrder::Order order) {
    try {
        return UnitFactory::CreateBattleUnit(instanceId, configId, isAttacker, position, level, "static",
                                             static_cast<int32_t>(CSortingLayer::Default), angle, order);
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error, std::string(what) + ": instance " + std::to_string(instanceId) +
                                                    " of config " + std::to_string(configId) +
                                                    " not created: " + e.what());
        // Callers test for the null entity to leave the record out of their counts and to skip
        // follow-up work such as sounds and guard places.
        return eng::ecs::Entity::Null();
    }
}

// Calls `fn` in ascending order of the record's own id, whatever order the map iterates in, so the
// creation order follows the ids. T appears in no parameter, so the caller has to name it. The
// list borrows raw pointers from the map's records, so `fn` must not remove records from the map.
template <class T, class M, class Fn>
void ForEachSortedById(const M& map, Fn&& fn) {
    std::vector<const T*> list;
    for (const auto& [id, record] : map) {
        (void)id;
        // Null records are dropped here, so the comparison and `fn` can dereference without a
        // check.
        if (record) {
            list.push_back(record.get());
        }
    }
    // Records with equal ids keep the map's order between them, because the sort is stable.
    std::stable_sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->id < b->id; });
    for (const T* r : list) {
        fn(*r);
    }
}

}  // namespace

// Registers five handlers under `this` as their owner. The first takes the player's local choice
// and turns it into session requests; the other four take the inputs that create units or give
// them orders. Each lambda captures `this`, so the registrations must be gone before the object
// is, which the destructor sees to.
BattleUnitCreateHandler::BattleUnitCreateHandler(EBattleGroupType mode) : __mode(mode) {
    using namespace CEvent;
    CEventManager::RegEventHandler<BattleEvt::CommonOperationEvent>(
        this, [this](const EventSender&, const BattleEvt::CommonOperationEvent& e) { OnBattleCommonEventHandler(e); });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnPlaceUnitEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnPlaceUnitEvent& e) {
            OnPlaceAttackerUnitEventHandler(e);
        });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnPlaceReinforceUnitsEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnPlaceReinforceUnitsEvent& e) {
            OnPlaceAttackerReinforceEventHandler(e);
        });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnUnitMoveToEvent>(
        this,
        [this](const EventSender&, const BattleInputCmdEvt::OnUnitMoveToEvent& e) { OnUnitMoveToEventHandler(e); });
    CEventManager::RegEventHandler<BattleInputCmdEvt::OnUnitAttackToEvent>(
        this, [this](const EventSender&, const BattleInputCmdEvt::OnUnitAttackToEvent& e) { OnUnitAttackToEvent(e); });
}

BattleUnitCreateHandler::~BattleUnitCreateHandler() { CEventManager::UnregEventHandler(this); }

// Ends event delivery while the object lives on; the current selection and the defender counts
// stay as they were.
void BattleUnitCreateHandler::Dispose() { CEventManager::UnregEventHandler(this); }

// Keeps at most one selection, a unit type or a super weapon, and sends it to the session on
// Create. No entity is made here: an attacker unit appears later, when
// OnPlaceAttackerUnitEventHandler gets its event.
void BattleUnitCreateHandler::OnBattleCommonEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) {
    using T = CEvent::BattleEvt::CommonOperationEvent::eType;
    switch (e.type) {
        case T::SelectCreateUnitType:
            // Choosing one kind clears the other. Create looks at the unit type first, so a unit
            // type left over would hide a weapon chosen after it.
            __selectCreateWeaponType = 0;
            __selectCreateUnitType = e.intValue;
            break;
        case T::SelectCreateSuperWeapon:
            __selectCreateUnitType = 0;
            __selectCreateWeaponType = e.intValue;
            break;
        case T::Create: {
            BattleSessionPort* session = BattleSessionPort::Current();
            if (!session) {
                return;
            }
            // Truncation pulls both signs toward zero: 1.239 becomes 123 and -1.239 becomes -123.
            const int x = ToHundredthsInt(e.vectorValue.x);
            const int y = ToHundredthsInt(e.vectorValue.y);
            if (__selectCreateUnitType > 0) {
                // The reinforcement card shares the unit-type field through a special value, so it
                // is told apart before the field is sent as a real unit type.
                if (__selectCreateUnitType == BattleConst::ReinforceSelectType) {
                    session->ReqPlaceReinforce(x, y);
                } else {
                    session->ReqPlaceUnit(__selectCreateUnitType, x, y);
                }
            } else if (__selectCreateWeaponType > 0) {
                session->ReqPlaceSuperWeapon(__selectCreateWeaponType, x, y);
            }
            break;
        }
        default:
            break;
    }
}

// Sends the same request as the Create event, but first asks the session how many of the weapon
// are placed and how many there are. True means that a request was sent, not that the weapon
// stands on the map.
bool BattleUnitCreateHandler::TryCreateSuperWeapon(eng::Vector2 pos) {
    if (__selectCreateWeaponType <= 0) {
        return false;
    }
    BattleSessionPort* session = BattleSessionPort::Current();
    int placed = 0;
    int count = 0;
    // The lookup fills `placed` and `count` before they are compared, thanks to the left-to-right
    // evaluation of ||. With 1 of 2 placed the request goes out; with 2 of 2 it does not.
    if (!session || !session->TryGetSelfPlaceUnit(__selectCreateWeaponType, placed, count) || placed >= count) {
        return false;
    }
    session->ReqPlaceSuperWeapon(__selectCreateWeaponType, ToHundredthsInt(pos.x), ToHundredthsInt(pos.y));
    return true;
}

// Creates one attacker unit, at the asked point or at a randomly shifted one, and queues its drop
// sound. The reinforcement handler calls it directly for each of its units, so both kinds of
// placement follow the same rules.
void BattleUnitCreateHandler::OnPlaceAttackerUnitEventHandler(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& e) {
    eng::Vector2 p = e.to;
    // With the flag off nothing is drawn from GRandom, so switching it also changes what later
    // draws in the battle return.
    if (__bornPositionRectify) {
        const float r = UnitRadius(e.unitType);
        const float len = std::sqrt(p.x * p.x + p.y * p.y);
        // The unit vector from the asked point toward the map's origin: p = (3, 4) has length 5
        // and gives (-0.6, -0.8). At the origin itself there is no direction, and the zero vector
        // avoids a division by zero; `q` then equals `p`.
        const eng::Vector2 u = len <= 0.00001f ? eng::Vector2{} : -p / len;
        // Both draws are made even when the direction is zero: they belong to the battle's sequence.
        const int a = GRandom::NextInt(ExpandAngle);
        // Taking off half of ExpandAngle centres the drawn angle on the direction to the origin,
        // so the unit can land to either side of it.
        const eng::Vector2 turned = TurnClockwise(u, static_cast<float>(a - ExpandAngle / 2));
        // The angle is drawn before the distance; swapping the two draws would give other
        // positions for the same random sequence. The distance starts at the unit's radius plus
        // MinBronPointExt, and the draw adds to that.
        const float d = r + MinBronPointExt + GRandom::NextFloat(MaxBronPointExt - MinBronPointExt);
        const eng::Vector2 q = p + turned * d;
        const eng::Vector2 rectified = BattleLogicHelper::RectifyPointIfObstacle(q, p);
        // If the shifted point is no valid place, `p` keeps the point that was asked for.
        if (BattleLogicHelper::CheckPlacePositionValid(rectified, false, false)) {
            p = rectified;
        }
    }
    const eng::ecs::Entity unit =
        CreateOrDrop("OnPlaceUnitEvent", e.instanceId, e.unitType, true, p, e.unitLv, 0, DefenseOrder::Order::Await);
    eng::ecs::EntityManager* entities = ECSHelper::EntityManager();
    // A dropped unit or a missing entity manager gives a null config, and no sound is queued.
    if (const ConfigID* config = unit.IsNull() || !entities ? nullptr : entities->TryGetComponent<ConfigID>(unit)) {
        SoundPlaySystem::QueueCommon(e.unitType, config->type, EVoiceType::UnitDrop);
    }
}

void BattleUnitCreateHandler::OnPlaceAttackerReinforceEventHandler(
    const CEvent::BattleInputCmdEvt::OnPlaceReinforceUnitsEvent& e) {
    BattleWorld* world = BattleWorld::Instance();
    if (!world) {
        return;
    }
    const std::shared_ptr<CJsonPlayer>& player = world->CreateInfo().playerAttack.PlayerData;
    if (!player) {
        return;
    }
    // The map's key serves as the instance id. All reinforcements get the same target point, and
    // with the position shift on each makes its own two draws, so the iteration order decides
    // which unit gets which offset.
    for (const auto& [instanceId, unit] : player->reinforcements) {
        if (!unit) {
            continue;
        }
        CEvent::BattleInputCmdEvt::OnPlaceUnitEvent place;
        place.unitType = unit->type;
        place.unitLv = unit->lev;
        place.instanceId = instanceId;
        place.to = e.to;
        OnPlaceAttackerUnitEventHandler(place);
    }
}

void BattleUnitCreateHandler::OnUnitMoveToEventHandler(const CEvent::BattleInputCmdEvt::OnUnitMoveToEvent& e) {
    BattleWorld* world = BattleWorld::Instance();
    eng::ecs::EntityManager* entities = ECSHelper::EntityManager();
    if (!world || !entities) {
        return;
    }
    const eng::ecs::Entity unit = world->GetEntity(static_cast<int>(e.uniqueId));
    // The input names the unit by id only, so it may be unknown or already gone. A unit without a
    // ManualOrder component takes no player orders and is left alone.
    if (unit.IsNull() || !entities->Exists(unit) || !entities->HasComponent<ManualOrder>(unit)) {
        return;
    }
    // Starts from a default order and replaces the whole component, so the target and flags of an
    // earlier attack order do not survive into the move.
    ManualOrder order;
    order.command = ManualOrder::Command::MoveTo;
    order.destination = e.to;
    entities->SetComponent(unit, order);
    if (const ConfigID* config = entities->TryGetComponent<ConfigID>(unit)) {
        SoundPlaySystem::QueueCommon(config->itemId, config->type, EVoiceType::UnitOrder);
    }
}

// Gives the attacker an order to attack the target. The input is dropped without a message when
// either entity is gone, the target has no HP, the attacker takes no manual orders, or the
// attacker cannot hit the target's kind.
void BattleUnitCreateHandler::OnUnitAttackToEvent(const CEvent::BattleInputCmdEvt::OnUnitAttackToEvent& e) {
    BattleWorld* world = BattleWorld::Instance();
    eng::ecs::EntityManager* entities = ECSHelper::EntityManager();
    if (!world || !entities) {
        return;
    }
    const eng::ecs::Entity attacker = world->GetEntity(static_cast<int>(e.attackerId));
    const eng::ecs::Entity target = world->GetEntity(static_cast<int>(e.targetId));
    if (attacker.IsNull() || target.IsNull() || !entities->Exists(attacker) || !entities->Exists(target)) {
        return;
    }
    if (!entities->HasComponent<HP>(target) || !entities->HasComponent<ManualOrder>(attacker)) {
        return;
    }
    const ConfigID* from = entities->TryGetComponent<ConfigID>(attacker);
    const ConfigID* to = entities->TryGetComponent<ConfigID>(target);
    // Both fields are bit masks, and one shared bit is enough. An attacker mask of 1 against a
    // target mask of 2 gives 0 and the order is ignored; a mask of 3 against 2 gives 2 and it
    // stands.
    if (!from || !to || (static_cast<int>(from->toLandAir) & static_cast<int>(to->landAir)) == 0) {
        return;
    }
    ManualOrder order;
    order.command = ManualOrder::Command::Attack;
    // The destination is the target's centre at the time of the order. Without a Position the
    // default destination stays, and the order still carries the target entity.
    if (const Position* position = entities->TryGetComponent<Position>(target)) {
        order.destination = position->centerIso;
    }
    order.target = target;
    order.targetIsWall = to->special == ItemSpecial::Wall;
    order.isForce = e.force;
    // Copied out before SetComponent, so the sound call does not read through `from` after a write
    // to component storage.
    const int32_t itemId = from->itemId;
    const ItemType type = from->type;
    entities->SetComponent(attacker, order);
    SoundPlaySystem::QueueCommon(itemId, type, EVoiceType::UnitAttack);
}

void BattleUnitCreateHandler::CreateDefenderUnits(const battle::PlayerInfo& defender) {
    // Reset before the null check, so a defender without a record reports 0 and not the count of
    // an earlier call.
    defenderUnits_ = 0;
    if (!defender.PlayerData) {
        return;
    }
    ForEachSortedById<CJsonUnit>(defender.PlayerData->units, [&](const CJsonUnit& unit) {
        if (unit.lev < 1) {
            return;
        }
        try {
            if (ConfigExtends::ToArmyType(unit.type) == ArmyType::AirForce) {
                return;
            }
        } catch (const std::exception& err) {
            // The factory logs and refuses an id of no kind itself.
            (void)err;
        }
        const eng::Vector2 position = RecordMapPoint(unit.x, unit.y);
        // The status passes through uint32_t first, so a negative one wraps before it becomes an
        // order: -1 turns into 4294967295.
        const auto order = static_cast<DefenseOrder::Order>(static_cast<uint32_t>(unit.status));
        const eng::ecs::Entity made = CreateOrDrop("CreateDefenderUnits", unit.id, unit.type, false, position,
                                                   std::max(unit.lev, 1), unit.Angle(), order);
        if (!made.IsNull()) {
            ++defenderUnits_;
        }
    });
}

// Creates the defender's buildings by ascending id, then the super traps. On the guide map every
// non-null building record is tried, trap bases included, and the trap pass is left out.
void BattleUnitCreateHandler::CreateDefenderBuildings(const battle::PlayerInfo& defender, bool guideMap) {
    defenderBuildings_ = 0;
    if (!defender.PlayerData) {
        return;
    }
    // Compared with building types, not with the battle mode of the same number. The first pass
    // leaves this type out and the second requires it, so both must use the same value.
    constexpr int32_t kSuperTrapBase = 51;
    ForEachSortedById<CJsonBuilding>(defender.PlayerData->building, [&](const CJsonBuilding& building) {
        // Only a negative hit_point excludes a building; one with exactly 0 is still created.
        if (!guideMap && (building.hit_point < 0 || building.type == kSuperTrapBase)) {
            return;
        }
        const eng::Vector2 position = RecordMapPoint(building.x, building.y);
        const eng::ecs::Entity made = CreateOrDrop("CreateDefenderBuildings", building.id, building.type, false,
                                                   position, building.level, 0, DefenseOrder::Order::Await);
        if (!made.IsNull()) {
            ++defenderBuildings_;
        }
    });
    if (guideMap) {
        return;
    }
    // Then the super traps, in the record's order, each on its trap base.
    const CJsonPlayer& player = *defender.PlayerData;
    for (const auto& [id, trap] : player.super_trap) {
        (void)id;
        std::shared_ptr<CJsonBuilding> base;
        // The base is looked up in the record, not among the created entities, because the first
        // pass made none for it. A trap whose building is missing or of another type is skipped.
        if (!trap || !player.building.TryGetValue(trap->building_id, base) || !base || base->type != kSuperTrapBase) {
            continue;
        }
        // The trap takes its place from the base record, and its type and level from its own.
        // Traps do not add to defenderBuildings_.
        UnitFactory::CreateSuperTrap(trap->previous_type, trap->previous_level, RecordMapPoint(base->x, base->y));
    }
}

void BattleUnitCreateHandler::CreateDefenderHero(const battle::PlayerInfo& defender) {
    defenderHeroes_ = 0;
    if (!defender.PlayerData) {
        return;
    }
    const CJsonPlayer& player = *defender.PlayerData;
    ForEachSortedById<CJsonHero>(player.hero, [&](const CJsonHero& hero) {
        // Only -1 excludes a hero, unlike the buildings, where any negative value does. A hero
        // with 0 hit points is still created.
        if (hero.level < 1 || hero.hit_point == -1) {
            return;
        }
        // The hero's own coordinates are the fallback; a building found under build_id replaces
        // them, and only then does the hero get a guard place below.
        int64_t x = hero.x;
        int64_t y = hero.y;
        bool hasBase = false;
        std::shared_ptr<CJsonBuilding> base;
        if (player.building.TryGetValue(hero.build_id, base) && base) {
            x = base->x;
            y = base->y;
            hasBase = true;
        }
        const eng::Vector2 position = RecordMapPoint(x, y);
        const eng::ecs::Entity made = CreateOrDrop("CreateDefenderHero", hero.id, hero.hero_type, false, position,
                                                   std::max(hero.level, 1), 0, DefenseOrder::Order::Await);
        if (made.IsNull()) {
            return;
        }
        ++defenderHeroes_;
        if (hasBase) {
            if (eng::ecs::EntityManager* entities = ECSHelper::EntityManager()) {
                // Goes through the two diagonal map axes and back. For position (4, 3), a is 4.4
                // and b is 0.4, so baseCenter is (4, 2.4): taking 0.6 off both axes moves the
                // point straight down by 0.6 and leaves x unchanged.
                const float a = position.y + position.x / 2 - 0.6f;
                const float b = position.y - position.x / 2 - 0.6f;
                GuardPlace guard;
                guard.hasHeroBase = true;
                guard.position = position;
                guard.baseCenter = {a - b, (a + b) / 2};
                entities->SetComponent(made, guard);
            }
        }
    });
}

}  // namespace wendle
