// The world-map buff item list: every item of every buff group by name, each with a button that uses one.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class UISlgBuffItem;
template <class Owner>
struct BoundWidget;

/// Opened by its registered name; every showing rebuilds the list.
class UISlgBuffDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/SlgCitySpcBuff/UISlgBuffDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The item ids of every group in declaration order, one cell each; cells past them hidden.
    void Refresh();

    [[nodiscard]] const std::vector<eng::Ref<UISlgBuffItem>>& Cells() const { return _itemList; }

protected:
    void Awake() override;

private:
    /// The list's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgBuffDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<UISlgBuffItem> _buffItem;
    eng::Ref<eng::SceneObject> _goContent;
    std::vector<eng::Ref<UISlgBuffItem>> _itemList;
};

}  // namespace wendle
