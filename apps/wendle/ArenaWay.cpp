// The arena reached from the hall's battle center as the arena roads reach it: its card and its first opponent.
#include "ArenaWay.h"

#include "battle/ui/modes/BattleCenterBase.h"
#include "battle/ui/modes/UIArenaCell.h"
#include "battle/ui/modes/UIArenaDialog.h"
#include "battle/ui/modes/UIBattleCenter.h"
#include "RoadSteps.h"

namespace wendle::app {

const BattleCenterBase* ArenaCard() {
    UIBattleCenter* center = RoadSteps::Dialog<UIBattleCenter>();
    const BattleCenterBase* card = center ? center->ShownCard(kArenaCard) : nullptr;
    return card && card->JumpButton() ? card : nullptr;
}

const UIArenaCell* FirstOpponent() {
    const UIArenaDialog* arena = RoadSteps::Dialog<UIArenaDialog>();
    const UIArenaCell* first = arena && !arena->RankItems().empty() ? arena->RankItems().front().get() : nullptr;
    return first && first->AttackButton() && first->ConfigBattle() ? first : nullptr;
}

}  // namespace wendle::app
