// The input of another player's base being visited: the player looks around and changes nothing.
#pragma once

#include "base/input/BaseMapHandler.h"

namespace wendle {

/// Every drag pans the camera; taps and long presses do nothing.
class ObserverHandler : public BaseMapHandler {
public:
    explicit ObserverHandler(IMapCommon* mapCommon);

    void Initialize(IMapCommon* mapCommon) override;
    void OnMouseDown(MouseEvent e) override;
    void OnLongPress(MouseEvent e) override;
    bool OnMouseClick(MouseEvent e) override;
    void OnBeginDrag(MouseEvent e) override;
    void OnDrag(MouseEvent e) override;
};

}  // namespace wendle
