// The world map's coordinate jump: two fields for a target cell and a button that moves the camera there.
#pragma once

#include <vector>

#include "engine/math/Vector2Int.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class InputField;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Opened by the HUD's position widget with no context; it starts on the camera's cell. Each change of a field's
/// text is taken at once: empty counts as 0, a text that is no whole number changes nothing, a number is capped at
/// 999 and written back; there is no lower limit, the map refuses a cell off it. The send button jumps and disposes
/// the dialog; the close and cancel buttons and the mask dispose it.
class UISlgMapPosJump : public SingleInstanceUI<UISlgMapPosJump> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/SlgMamBookmark/UISlgMapPosJump";  ///< layout
    static constexpr int32_t kMaxCell = 999;  ///< the largest value a field takes

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Starts on the camera's cell.
    void OnUIEnable() override;
    /// Drops the dialog's subscriptions (it holds none of its own).
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The target cell.
    [[nodiscard]] eng::Vector2Int ShowPos() const { return _showPos; }

    eng::InputField* _inputX = nullptr;            ///< target x
    eng::InputField* _inputY = nullptr;            ///< target y
    eng::Vector2Int _showPos;                      ///< the target cell
    eng::Vector2Int _maxSize{kMaxCell, kMaxCell};  ///< the largest accepted value per axis

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgMapPosJump>>& Bindings();

    /// A field's new text for axis `axis` (0 x, 1 y).
    void OnChanged(int axis, const std::string& text);
    void OnSend();  ///< jumps, then disposes the dialog
};

}  // namespace wendle
