// The campaign card: whether the campaign is open, its stage and own points, the shop and rank buttons.
#pragma once

#include <cstdint>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

/// Function 11000: closed, its click shows a tip; open, it jumps and then closes the battle center.
class BattleCenterCampaign final : public BattleCenterBase {
public:
    void InitBase() override;
    void Show(int32_t funcID) override;
    void OnClickJump() override;

    bool isOpen = false;             ///< the campaign is open
    eng::Ref<eng::Button> _btnShop;  ///< "btnShop"
    eng::Ref<eng::Button> _btnRank;  ///< "btnRank"

private:
    void OnClickShop();
    void OnClickRank();
};

}  // namespace wendle
