// The tutorial battle's map input.
#include "battle/modes/BattleGuideLogicHandler.h"

#include "battle/systems/BattleFindSystem.h"
#include "battle/world/BattleLogicHelper.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/presentation/CursorSystem.h"
#include "engine/core/Engine.h"
#include "events/CEventManager.h"

namespace wendle {
namespace {

// Translates the tutorial's map gestures into move and attack orders for the selected units, or
// into a Create event when none are selected. Clicks and held presses both end in OnMapClick.
// __longPressTimer holds the time of the last repeated tap, and 0 means that no press is being
// held.
float RealNow() { return static_cast<float>(eng::Time::RealtimeSinceStartup()); }

}  // namespace

void BattleGuideMapEventHandler::SetSelectUnit(eng::ecs::Entity unit) {
    __selectUnits.clear();
    __selectUnits.push_back(unit);
}

void BattleGuideMapEventHandler::OnMapMouseEventHandler(const CEvent::MapMouseEvent& e) {
    using T = CEvent::MapMouseEvent::eType;
    switch (e.type) {
        case T::MouseDown:
        case T::MouseUp:
            // Both ends of a press reset the timer, so the first LongPress of the next hold acts
            // at once.
            __longPressTimer = 0;
            break;
        case T::LongPress: {
            const float now = RealNow();
            // With the 0.1 s repeat, a hold first reported at 5.00 taps then, ignores a report at
            // 5.06 and taps again at 5.12.
            if (__longPressTimer == 0 || now - __longPressTimer > kLongPressRepeat) {
                __longPressTimer = now;
                OnMapClick(e.worldPosition, true);
            }
            break;
        }
        case T::MouseClick:
            OnMapClick(e.worldPosition, false);
            break;
        case T::Drag: {
            const float now = RealNow();
            // A drag repeats taps just while a long press has started the timer. A plain drag
            // leaves it at 0 and gives no order.
            if (__longPressTimer != 0 && now - __longPressTimer > kLongPressRepeat) {
                __longPressTimer = now;
                OnMapClick(e.worldPosition, true);
            }
            break;
        }
        default:
            break;
    }
}

void BattleGuideMapEventHandler::OnMapClick(eng::Vector2 position, bool isLongPress) {
    (void)isLongPress;  // a held press is a tap like any other here
    CheckSelectTargetValid();
    BattleFindSystem* find = BattleFindSystem::Instance();
    if (!find) {
        return;
    }
    const BattleMapClickHit hit = find->GetClickResult(position);
    switch (hit.result) {
        case BattleMapClickResult::SceneMap:
            // Selected units take the ground tap as a move. Creation is considered just with an
            // empty selection, and needs both valid ground and createUnitEnable.
            if (!__selectUnits.empty()) {
                UnitCommandProcessor::SetAttckerCommandMoveTo(__selectUnits, position);
                if (CursorSystem* cursors = CursorSystem::Instance()) {
                    cursors->OnCursorMove(position);
                }
            } else if (BattleLogicHelper::CheckPlacePositionValid(position, false, false) && createUnitEnable) {
                CEvent::BattleEvt::CommonOperationEvent create;
                create.type = CEvent::BattleEvt::CommonOperationEvent::eType::Create;
                create.vectorValue = position;
                CEventManager::FireEvent(EventSender(), create);
            }
            break;
        case BattleMapClickResult::DefenderArmy:
        case BattleMapClickResult::DefenderBuilding:
            // A tap on the enemy with nothing selected does nothing; it does not fall back to
            // creating a unit.
            if (!__selectUnits.empty()) {
                UnitCommandProcessor::SetAttckerCommandAtkTo(__selectUnits, hit.entity);
                if (CursorSystem* cursors = CursorSystem::Instance()) {
                    cursors->OnCursorAttack(hit.entity);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace wendle
