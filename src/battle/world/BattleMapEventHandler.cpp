// The default map input of a battle: taps select own units, order the selection to move or
// attack, drop the chosen super weapon or ask for a placement; long presses count as taps on
// free ground, at most one every tenth of a second.
#include <algorithm>
#include <utility>

#include "battle/systems/BattleFindSystem.h"
#include "battle/world/BattleConst.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/ConfigExtends.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/presentation/CursorSystem.h"
#include "engine/core/Engine.h"
#include "engine/ecs/EntityManager.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

using eng::ecs::Entity;
using UCP = UnitCommandProcessor;

// Taps are timed on the engine's real clock: a slowed or paused battle must not change what a
// double tap is.
float RealNow() { return static_cast<float>(eng::Time::RealtimeSinceStartup()); }

bool IsHeroType(int unitType) {
    try {
        return ConfigExtends::ToItemType(unitType) == ItemType::Hero;
    } catch (const std::exception&) {
        return false;  // a number of no kind is no hero card
    }
}

}  // namespace

// All three callbacks capture `this` and are registered under it as the key, so they must be
// unregistered before the object goes away; both `Dispose` and the destructor do this with the
// same key.
BattleMapEventHandler::BattleMapEventHandler(EBattleGroupType mode) : __mode(mode) {
    using namespace CEvent;
    CEventManager::RegEventHandler<MapMouseEvent>(
        this, [this](const EventSender&, const MapMouseEvent& e) { OnMapMouseEventHandler(e); });
    CEventManager::RegEventHandler<BattleEvt::CommonOperationEvent>(
        this,
        [this](const EventSender&, const BattleEvt::CommonOperationEvent& e) { OnCommonOperationEventHandler(e); });
    CEventManager::RegEventHandler<RectSelect>(
        this, [this](const EventSender&, const RectSelect& e) { OnRectSelectEventHandler(e); });
}

BattleMapEventHandler::~BattleMapEventHandler() { CEventManager::UnregEventHandler(this); }

void BattleMapEventHandler::Dispose() {
    __selectUnits.clear();
    __selectUnits.shrink_to_fit();
    CEventManager::UnregEventHandler(this);
}

BattleUnitCreateHandler* BattleMapEventHandler::CreateHandler() const {
    BattleWorld* world = BattleWorld::Instance();
    return world ? world->UnitCreateHandler() : nullptr;
}

// False when there is no battle world or no create handler, and the tap then goes on to its
// ordinary meaning. True means that the tap is used up.
bool BattleMapEventHandler::TryCreateSuperWeapon(eng::Vector2 position) const {
    BattleUnitCreateHandler* create = CreateHandler();
    return create && create->TryCreateSuperWeapon(position);
}

bool BattleMapEventHandler::PlayerIsAttacker() const { return !BattleModeExtension::IsDefense(__mode); }

void BattleMapEventHandler::OnMapMouseEventHandler(const CEvent::MapMouseEvent& e) {
    using T = CEvent::MapMouseEvent::eType;
    BattleMapPort* map = BattleMapPort::Current();
    switch (e.type) {
        case T::MouseDown:
            __longPressTimer = 0;
            break;
        case T::MouseUp:
            __longPressTimer = 0;
            if (map) {
                map->SetEnableMovePosition(true);
            }
            break;
        // A timer of 0 means that no repeat interval is running, so the first long press after a
        // press or release passes at once. Only an event with `patchOver` starts the interval;
        // further ones are then dropped until `kLongPressRepeat` seconds have gone by.
        case T::LongPress: {
            const float now = RealNow();
            if (__longPressTimer != 0 && now - __longPressTimer < kLongPressRepeat) {
                return;
            }
            if (map && map->CameraIsDragMoving()) {
                return;
            }
            // Holding to place must not move the map as well. `MouseUp` turns the movement on
            // again, so the two calls belong together.
            if (map) {
                map->SetEnableMovePosition(false);
            }
            if (e.patchOver) {
                __longPressTimer = now;
            }
            OnMapClick(e.worldPosition, true);
            break;
        }
        case T::MouseClick:
            OnMapClick(e.worldPosition, false);
            break;
        default:
            break;
    }
}

void BattleMapEventHandler::OnMapClick(eng::Vector2 position, bool isLongPress) {
    // A long press skips the hit search and keeps the default hit, so it never selects a unit or
    // orders an attack on one.
    BattleMapClickHit hit;
    if (!isLongPress) {
        BattleFindSystem* find = BattleFindSystem::Instance();
        if (!find) {
            return;  // no battle systems: nothing can be hit
        }
        hit = find->GetClickResult(position);
    }
    // Whether the selection is empty decides below between an order and a placement. Entities that
    // are gone must leave first, or a tap on free ground would be a move order for nobody instead
    // of a deployment.
    CheckSelectTargetValid();
    switch (hit.result) {
        case BattleMapClickResult::AttackerArmy: {
            // The order matters: without control of the battle no weapon is dropped, and a drop
            // that succeeds leaves the selection and the double-tap clock untouched.
            if (!BattleWorld::CanContrl() || TryCreateSuperWeapon(position)) {
                return;
            }
            const Entity t = hit.entity;
            const float now = RealNow();
            const bool doubleTap = now - __lastClickTime < __doubleClickTimeDelta;
            BattleFindSystem* find = BattleFindSystem::Instance();
            if (!__selectUnits.empty()) {
                // Three outcomes when something is selected. With A and t selected, a tap on t
                // narrows the selection to t. With t alone, a quick second tap widens it to the
                // units `FindUnitsByType` gives for t, and a slow one clears it. Each of them ends
                // the all-in state, since the selection was changed by hand.
                const bool onlyT = __selectUnits.size() == 1 && __selectUnits.front() == t;
                if (!onlyT) {
                    // Unselect before select: t may be in the old group, and the other order would
                    // leave it in the list but unmarked.
                    UCP::UnSelect(__selectUnits);
                    UCP::Select(t);
                    __selectUnits.assign(1, t);
                } else if (doubleTap) {
                    __selectUnits = find->FindUnitsByType(t, true);
                    UCP::Select(__selectUnits);
                } else {
                    UCP::UnSelect(t);
                    __selectUnits.clear();
                }
                BattleWorld::SetUnitAllIn(false);
            } else if (doubleTap) {
                __selectUnits = find->FindUnitsByType(t, true);
                UCP::Select(__selectUnits);
            } else {
                __selectUnits.push_back(t);
                UCP::Select(t);
            }
            // Set after each handled tap on an own unit, even one that cleared the selection, so a
            // quick tap right after clearing still counts as a double tap.
            __lastClickTime = now;
            break;
        }
        case BattleMapClickResult::DefenderArmy:
        case BattleMapClickResult::DefenderBuilding:
            // A selection turns the tap into an attack order. Without one the super weapon is
            // tried, and only when that fails is the player shown that nothing can be deployed
            // here.
            if (!__selectUnits.empty()) {
                UCP::SetAttckerCommandAtkTo(__selectUnits, hit.entity);
                if (CursorSystem* cursors = CursorSystem::Instance()) {
                    cursors->OnCursorAttack(hit.entity);
                }
            } else if (!TryCreateSuperWeapon(position)) {
                if (BattleMapPort* map = BattleMapPort::Current()) {
                    map->RenderMapAreaByLifeTime(true, 3);
                }
                BattleLogicHelper::ShowTip("deploy_error_wrong_place");
            }
            break;
        case BattleMapClickResult::SceneMap:
            if (!__selectUnits.empty()) {
                UCP::SetAttckerCommandMoveTo(__selectUnits, position);
                if (CursorSystem* cursors = CursorSystem::Instance()) {
                    cursors->OnCursorMove(position);
                }
            } else if (!TryCreateSuperWeapon(position) &&
                       BattleLogicHelper::CheckPlacePositionValid(position, true, true) && createUnitEnable) {
                CEvent::BattleEvt::CommonOperationEvent create;
                create.type = CEvent::BattleEvt::CommonOperationEvent::eType::Create;
                create.vectorValue = position;
                // This handler is itself registered for the event type it fires; `Create` falls
                // into the default branch there, so the tap is not handled twice.
                CEventManager::FireEvent(EventSender(), create);
            }
            break;
        default:
            break;
    }
}

void BattleMapEventHandler::OnCommonOperationEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) {
    using T = CEvent::BattleEvt::CommonOperationEvent::eType;
    switch (e.type) {
        case T::AllInSet:
            if (!e.boolValue) {
                UCP::UnSelect(__selectUnits);
                __selectUnits.clear();
                BattleWorld::SetUnitAllIn(false);
            } else {
                __selectUnits.clear();
                BattleFindSystem* find = BattleFindSystem::Instance();
                std::vector<Entity> all = find ? find->FindAllAttackerUnits() : std::vector<Entity>{};
                // With no attacker units found the selection stays empty and the all-in flag is
                // not raised.
                if (!all.empty()) {
                    BattleWorld::SetUnitAllIn(true);
                    __selectUnits = std::move(all);
                    UCP::Select(__selectUnits);
                }
            }
            break;
        case T::SelectCreateSuperWeapon:
            // A standing selection would turn the next tap on ground or on a defender into an
            // order before the super weapon is tried, so choosing the weapon drops it.
            ClearSelectUnits();
            break;
        case T::SelectCreateUnitType:
            // A hero already on the field is selected through its card. For any other card the
            // selection is cleared, so that the next tap on free ground asks for a placement
            // instead of a move.
            if (!IsSelectHero(e.intValue, true)) {
                ClearSelectUnits();
            }
            break;
        default:
            break;
    }
}

// True only for a hero card whose entity exists in the battle. A hero not yet placed, or one whose
// entity is gone, gives false, and the caller treats the card as one to deploy. True does not
// promise a changed selection, because `SetSelectPlayerUnit` may return early.
bool BattleMapEventHandler::IsSelectHero(int unitType, bool heroIsAttacker) {
    if (unitType == BattleConst::ReinforceSelectType || !IsHeroType(unitType)) {
        return false;
    }
    const BattleSessionPort* session = BattleSessionPort::Current();
    const BattleWorld* world = BattleWorld::Instance();
    if (!session || !world) {
        return false;
    }
    const int64_t instanceId = session->GetInstanceId(heroIsAttacker, unitType, -1);
    if (instanceId <= 0) {
        return false;
    }
    const Entity hero = world->GetEntity(instanceId, PlayerIsAttacker());
    eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    if (hero.IsNull() || !em || !em->Exists(hero)) {
        return false;
    }
    SetSelectPlayerUnit(unitType);
    return true;
}

// Keeps the old selection in the hero arena, and wherever no unit of that id is found.
void BattleMapEventHandler::SetSelectPlayerUnit(int configId) {
    if (__mode == EBattleGroupType::BattleGroupHeroArena) {
        return;
    }
    BattleFindSystem* find = BattleFindSystem::Instance();
    if (!find) {
        return;
    }
    std::vector<Entity> found = find->FindUnitsByType(configId, PlayerIsAttacker());
    if (found.empty()) {
        return;
    }
    // The old and new lists may share units. Unselecting first lets the later select mark them
    // again.
    UCP::UnSelect(__selectUnits);
    __selectUnits = std::move(found);
    UCP::Select(__selectUnits);
}

// Dead entities are dropped before the emptiness test, so `UnSelect` gets only existing ones. When
// nothing remains, the all-in flag is left as it is.
void BattleMapEventHandler::ClearSelectUnits() {
    CheckSelectTargetValid();
    if (__selectUnits.empty()) {
        return;
    }
    UCP::UnSelect(__selectUnits);
    __selectUnits.clear();
    BattleWorld::SetUnitAllIn(false);
}

// Order is not kept. With A, B, C selected and B gone, C is copied into B's place and the tail
// removed, leaving A, C. Without an entity manager the whole selection is dropped.
void BattleMapEventHandler::CheckSelectTargetValid() {
    const eng::ecs::EntityManager* em = ECSHelper::EntityManager();
    // From the back, so the entity swapped in has been looked at already.
    for (size_t i = __selectUnits.size(); i-- > 0;) {
        if (!em || !em->Exists(__selectUnits[i])) {
            __selectUnits[i] = __selectUnits.back();
            __selectUnits.pop_back();
        }
    }
}

// Clears the list without unselecting, as the units are gone; a selection made by hand is left to
// `CheckSelectTargetValid`.
void BattleMapEventHandler::OnAllUnitDieout() {
    if (BattleWorld::UnitAllIn()) {
        BattleWorld::SetUnitAllIn(false);
        __selectUnits.clear();
    }
}

void BattleMapEventHandler::OnRectSelectEventHandler(const CEvent::RectSelect& e) {
    CheckSelectTargetValid();
    BattleFindSystem* find = BattleFindSystem::Instance();
    if (!find) {
        return;
    }
    std::vector<Entity> found = find->FindAttackerUnitsInRectArea(eng::Rect::MinMax(e.leftDown, e.rightUp));
    // The new units are marked first, then only old ones outside the rectangle are unmarked. With
    // A, B selected and B, C found, A is unmarked and B stays marked throughout. An empty
    // rectangle clears the selection.
    UCP::Select(found);
    if (!__selectUnits.empty()) {
        for (const Entity old : __selectUnits) {
            if (std::find(found.begin(), found.end(), old) == found.end()) {
                UCP::UnSelect(old);
            }
        }
        __selectUnits.clear();
    }
    __selectUnits = std::move(found);
}

}  // namespace wendle
