// The comparison of the world-map soldiers one production building trains: their cells and six attribute bars of
// the selected one against the largest values of the soldier table.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class BuildingData;
class SlgUnitData;
class UISlgUnitAttribute;
class UISlgUnitItem;
template <class Owner>
struct BoundWidget;

/// Opened with the building's `BuildingData` as context. The cells carry the dialog's selection callback, so a click
/// selects directly.
class UISlgUnitDetail final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Factory/UISlgUnitDetail";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] const std::vector<UISlgUnitItem*>& Items() const { return _unitItems; }
    [[nodiscard]] UISlgUnitItem* SelectedItem() const { return _selected; }
    /// `_at1` ... `_at6`: the six attribute bars.
    std::array<UISlgUnitAttribute*, 6> bars{};

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgUnitDetail>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void UpdateList();
    void SelectFirst();
    void OnSelectSlgUnitItem(UISlgUnitItem& item);
    void UpdateAttributeList();

    std::shared_ptr<BuildingData> _buildingData;                ///< the building whose soldiers show
    std::vector<std::shared_ptr<SlgUnitData>> _canProduceList;  ///< its trainable soldiers
    std::vector<UISlgUnitItem*> _unitItems;                     ///< the cells made so far
    UISlgUnitItem* _selected = nullptr;                         ///< the highlighted cell
    UISlgUnitItem* _template = nullptr;                         ///< the hidden cell template
    eng::SceneObject* _content = nullptr;                       ///< the cells' parent
};

}  // namespace wendle
