// The pop-up over a tapped empty cell that offers to move the own city there.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/Vector2Int.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;

/// Opened by the map's tile selection with the tapped grid cell (`eng::Vector2Int`) as payload.
class UISlgOpenMoveCity final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/UISlgOpenMoveCity";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills the pop-up from the context's cell; nothing without one.
    void SetInfo();
    /// Starts the placement at the cell; refused with "slg_map_text_88" while the move button is grey.
    void OnBtnMoveInfo();
    /// Hides the empty-cell marker and disposes the pop-up.
    void OnBtnClose();

    [[nodiscard]] eng::Vector2Int pos() const { return _pos; }
    /// Whether the move button is grey (the truce).
    [[nodiscard]] bool MoveGray() const;
    [[nodiscard]] eng::Text* TxtPos() const { return _txtPos.get(); }

    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Text> _txtInfoShow;
    eng::Ref<eng::SceneObject> _goMainNode;
    eng::Ref<eng::SceneObject> _btnMoveInfo;

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgOpenMoveCity>& Bindings();

    eng::Vector2Int _pos;
    eng::Ref<GrayGraphics> graphics_;  ///< `graphics`: the move button's grey-out
};

}  // namespace wendle
