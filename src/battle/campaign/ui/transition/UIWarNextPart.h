// The next-part dialog: three tips, a progress image, a level and a progress number, and a close button.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Reachable by class name only; its widgets keep what the layout gives them.
class UIWarNextPart final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/War/UIWarNextPart";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<eng::Text> _txtTip1;
    eng::Ref<eng::Text> _txtTip2;
    eng::Ref<eng::Text> _txtTip3;
    eng::Ref<eng::Image> _imgProgress;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtProNumber;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIWarNextPart>>& Bindings();
};

}  // namespace wendle
