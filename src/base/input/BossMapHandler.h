// The input of the alliance boss map: the player only looks around.
#pragma once

#include "base/input/BaseMapHandler.h"

namespace wendle {

/// Every drag pans the camera; taps do nothing and a long press is only logged.
class BossMapHandler : public BaseMapHandler {
public:
    explicit BossMapHandler(IMapCommon* mapCommon);

    void Initialize(IMapCommon* mapCommon) override;
    void OnMouseDown(MouseEvent e) override;
    void OnLongPress(MouseEvent e) override;
    bool OnMouseClick(MouseEvent e) override;
    void OnBeginDrag(MouseEvent e) override;
    void OnDrag(MouseEvent e) override;
};

}  // namespace wendle
