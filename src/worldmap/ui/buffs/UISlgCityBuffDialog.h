// The city buff dialog: the battle and growth buff groups of the own city on two tabs, one row per group, and under
// the unfolded row the panel of the group's items.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class SlgCityBuffGroupData;
class TabButtonGroup;
class UISlgBuffPropItems;
class UISlgCityBuffItem;

/// Opened without context (the city pop-up's buff button).
class UISlgCityBuffDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/SlgCitySpcBuff/UISlgCityBuffDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The rows of the tab's groups, the unfolded panel under its row.
    void Refresh();
    /// A click on another tab selects it, folds every row and redraws.
    void OnTabClick(int32_t index);
    /// Unfolds the group, or folds it when it was the unfolded one, and redraws.
    void OnItemClick(const std::shared_ptr<SlgCityBuffGroupData>& group);
    /// Destroys the dialog and lets the map go.
    void OnClose();

    [[nodiscard]] const std::vector<eng::Ref<UISlgCityBuffItem>>& Items() const { return _items; }
    [[nodiscard]] const std::shared_ptr<SlgCityBuffGroupData>& OpenData() const { return _openData; }
    [[nodiscard]] UISlgBuffPropItems* PropItems() const { return _propItems.get(); }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgCityBuffDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<TabButtonGroup> _tabBtns;
    eng::Ref<UISlgCityBuffItem> _buffItem;
    eng::Ref<UISlgBuffPropItems> _propItems;
    eng::Ref<eng::SceneObject> _traContainer;
    std::vector<std::shared_ptr<SlgCityBuffGroupData>> _showList;
    std::shared_ptr<SlgCityBuffGroupData> _openData;
    std::vector<eng::Ref<UISlgCityBuffItem>> _items;
};

}  // namespace wendle
