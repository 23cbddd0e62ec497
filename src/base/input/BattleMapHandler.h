// The input of a battle's base map before and during the fight: the player only looks around.
#pragma once

#include "base/input/BaseMapHandler.h"

namespace wendle {

/// Every drag pans the camera and glides out at its end, leaving the battle edge shown; taps and
/// long presses do nothing.
class BattleMapHandler : public BaseMapHandler {
public:
    explicit BattleMapHandler(IMapCommon* mapCommon);

    void Initialize(IMapCommon* mapCommon) override;
    void OnMouseDown(MouseEvent e) override;
    void OnLongPress(MouseEvent e) override;
    bool OnMouseClick(MouseEvent e) override;
    void OnBeginDrag(MouseEvent e) override;
    void OnDrag(MouseEvent e) override;
    void OnEndDrag(MouseEvent e) override;
};

}  // namespace wendle
