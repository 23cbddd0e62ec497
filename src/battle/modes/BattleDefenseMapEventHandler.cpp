// The base-defence map input: own-unit selection and orders by taps.
#include "battle/modes/BattleDefenseMapEventHandler.h"

#include "battle/modes/DefenseModeRules.h"
#include "battle/systems/BattleFindSystem.h"

namespace wendle {

// Turns clicks on the map into orders for the player's own units, with the shared defence
// selection rules doing the work. A click is looked up in the find system and goes on as a ground,
// attacker or defender tap. Rectangle selection and the all-in switch act on the same selected
// units and last click time.
void BattleDefenseMapEventHandler::OnMapMouseEventHandler(const CEvent::MapMouseEvent& e) {
    if (e.type == CEvent::MapMouseEvent::eType::MouseClick) {
        OnMapClick(e.worldPosition, false);
    }
}

void BattleDefenseMapEventHandler::OnMapClick(eng::Vector2 position, bool isLongPress) {
    CheckSelectTargetValid();
    defense::Selection selection{__selectUnits, __lastClickTime};
    // Handled before the lookup, so a held press above a unit still orders a move. MoveTo's result
    // is dropped because an unused ground tap has no second meaning in this mode.
    if (isLongPress) {
        (void)selection.MoveTo(position);  // a held press counts as ground
        return;
    }
    BattleFindSystem* find = BattleFindSystem::Instance();
    // Without a find system the tap is ignored, ground taps included.
    if (!find) {
        return;
    }
    const BattleMapClickHit hit = find->GetClickResult(position);
    switch (hit.result) {
        case BattleMapClickResult::SceneMap:
            (void)selection.MoveTo(position);
            break;
        case BattleMapClickResult::AttackerArmy:
            selection.ClickAttacker(hit.entity);
            break;
        case BattleMapClickResult::DefenderArmy:
            selection.ClickDefender(hit.entity);
            break;
        default:
            break;
    }
}

void BattleDefenseMapEventHandler::OnRectSelectEventHandler(const CEvent::RectSelect& e) {
    CheckSelectTargetValid();
    defense::Selection{__selectUnits, __lastClickTime}.Rect(e);
}

void BattleDefenseMapEventHandler::OnCommonOperationEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) {
    if (e.type == CEvent::BattleEvt::CommonOperationEvent::eType::AllInSet) {
        defense::Selection{__selectUnits, __lastClickTime}.AllIn(e.boolValue);
    }
}

}  // namespace wendle
