// The world-map HUD's position widget: the camera's grid cell, and the button that opens the coordinate jump.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "worldmap/ui/hud/UISlgMainCom.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Shows the camera's grid cell in two labels, rewritten when shown and at every fixed physics step while active;
/// its button opens the coordinate jump by name. It follows no events.
class UISlgPos : public UISlgMainCom {
public:
    /// Declares the widget's type to layouts (once).
    static void RegisterClass();

    static constexpr const char* kJumpDialog = "UISlgMapPosJump";  ///< what a press on the widget opens

    /// The widget's rows at `path` of its host's table: the button carrying it, its binder and its two labels.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Writes the camera's cell into the two labels.
    void Refresh();

    eng::Text* _txtPosX = nullptr;  ///< the camera's x
    eng::Text* _txtPosY = nullptr;  ///< the camera's y

protected:
    void RegisterEvent() override {}
    void UnRegisterEvent() override {}
    void BindOwnWidgets(UILink& link) override;
    void OnAwake() override;
    void OnShow() override { Refresh(); }
    void OnHide() override {}
    void OnDispose() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The widget's labels and what it binds to them.
    static const std::vector<BoundWidget<UISlgPos>>& Bindings();
};

}  // namespace wendle
