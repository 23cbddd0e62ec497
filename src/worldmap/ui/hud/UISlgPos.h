// The world-map HUD's position widget: the camera's grid cell, and the button that opens the coordinate jump.
#pragma once

#include "worldmap/ui/hud/UISlgMainCom.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Shows the camera's grid cell in two labels, rewritten when shown and at every fixed physics step while active;
/// its button opens the coordinate jump by name. It follows no events.
class UISlgPos : public UISlgMainCom {
public:
    /// Declares the widget's type to layouts (once).
    static void RegisterClass();

    static constexpr const char* kJumpDialog = "UISlgMapPosJump";  ///< what "btnPos" opens

    /// Writes the camera's cell into the two labels.
    void Refresh();

    eng::Text* _txtPosX = nullptr;  ///< "txtPosX": the camera's x
    eng::Text* _txtPosY = nullptr;  ///< "txtPosY": the camera's y

protected:
    void RegisterEvent() override {}
    void UnRegisterEvent() override {}
    void OnAwake() override;
    void OnShow() override { Refresh(); }
    void OnHide() override {}
    void OnDispose() override {}
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wendle
