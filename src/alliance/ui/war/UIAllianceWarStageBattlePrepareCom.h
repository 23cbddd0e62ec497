// The alliance-war hub's panel of the stage before the battle (BattlePrepare): both cards, the cycle and the defence
// editor for a fighter.
#pragma once

#include "alliance/ui/war/AllianceWarStageCom.h"

namespace wendle {

/// The panel of the stage before the battle (BattlePrepare): both cards, the cycle and the defence editor for a
/// fighter.
class UIAllianceWarStageBattlePrepareCom : public AllianceWarStageCom {
protected:
    void OnAwake() override;
    void OnShow() override;
    void RegisterEvent() override;
};

}  // namespace wendle
