// The hero arena card: the season rank, the battles left and the line-up button.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

/// Function 10011: the rank of the hero arena season, the battles left today and "btnDef" for the line-up.
class BattleCenterJJC final : public BattleCenterBase {
public:
    void InitBase() override;
    void Show(int32_t funcID) override;

    eng::Ref<eng::Button> _btnSet;  ///< "btnDef"

private:
    /// The rank line (from the hero arena manager; no request).
    void OnRankSuccess();
    /// The count line.
    void SetBattleCount();
    void OnClickSet();
};

}  // namespace wendle
