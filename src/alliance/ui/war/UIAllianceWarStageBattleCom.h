// The alliance-war hub's panel of the battle stage (Battle): both cards, the cycle and the war battle screen.
#pragma once

#include "alliance/ui/war/AllianceWarStageCom.h"

namespace wendle {

/// The panel of the battle stage (Battle): both cards, the cycle and the war battle screen.
class UIAllianceWarStageBattleCom : public AllianceWarStageCom {
public:
    /// Opens the war battle screen, as its button does.
    void ShowBattleMap();

protected:
    void OnAwake() override;
    void OnShow() override;
    void RegisterEvent() override;
};

}  // namespace wendle
