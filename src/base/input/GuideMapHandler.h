// The input of the tutorial map: the player only looks around, and confirms or cancels the
// buildings the tutorial steps place.
#pragma once

#include "base/input/BaseMapHandler.h"

namespace wendle {

/// Every drag pans the camera; taps do nothing and a long press is only logged. A confirm
/// sends nothing (the tutorial decides what follows); a cancel removes the tutorial building.
class GuideMapHandler : public BaseMapHandler {
public:
    explicit GuideMapHandler(IMapCommon* mapCommon);

    void Initialize(IMapCommon* mapCommon) override;
    void OnMouseDown(MouseEvent e) override;
    void OnLongPress(MouseEvent e) override;
    bool OnMouseClick(MouseEvent e) override;
    void OnBeginDrag(MouseEvent e) override;
    void OnDrag(MouseEvent e) override;
    void SetPreCreateBuildState(const BuildRef& data) override;
    void OnConfirmBuild(const BuildRef& data) override;
    void OnCancelPreBuild(const BuildRef& data) override;
};

}  // namespace wendle
