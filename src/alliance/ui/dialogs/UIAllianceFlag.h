// The alliance's flag choice: the 105 flag cells made one per fixed step, the price and the change.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIAllianceFlagItem;
template <class Owner>
struct BoundWidget;

/// Opened with no context from the alliance's edit form. The current flag's cell is chosen as it is made; changing
/// to another flag costs credits, and choosing the current one only closes.
class UIAllianceFlag final : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIFlagChoice";  ///< layout
    static constexpr int64_t kDefaultCost = 200;                     ///< the price when the config names none

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The price in credits: the config's badge fee, or `kDefaultCost`.
    [[nodiscard]] static int64_t _changeCost();
    /// The change button's step.
    void OnClickConfirm();

    /// The cells made so far, in order.
    [[nodiscard]] const std::vector<UIAllianceFlagItem*>& Flags() const { return _flagList; }
    /// The chosen cell, or null.
    [[nodiscard]] UIAllianceFlagItem* Selected() const { return _selectItem; }
    [[nodiscard]] eng::Text* TxtCost() const { return _txtCost.get(); }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceFlag>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    eng::Routine BuildFlags();
    void OnClickFlagItem(UIAllianceFlagItem* item);
    void ClearFlags();

    eng::Ref<eng::SceneObject> _flagItem;     ///< the cell template
    eng::Ref<eng::SceneObject> _flagContent;  ///< where the cells go
    eng::Ref<eng::Text> _txtCost;             ///< the price
    std::vector<UIAllianceFlagItem*> _flagList;
    UIAllianceFlagItem* _selectItem = nullptr;
    int32_t _maxFlagCount = 105;
    int64_t _selfFlagIndex = -1;
    bool _isCanChange = false;
    eng::RoutineHandle building_;  ///< the running cell routine
};

}  // namespace wendle
