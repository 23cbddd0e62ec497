// The prop-use dialog: every item of one buff group, each used (or bought and used) for the opener's purpose, such
// as speeding up or recalling a march, with the opener's list going along with the request.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "worldmap/buffs/SlgCityBuffGroupData.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UISlgPropUseItem;

/// Context: `tabIndex` the buff group, `customContex` a `std::vector<int64_t>` (or a shared one) for the request.
class UISlgPropUse final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/SlgCitySpcBuff/UISlgPropUse";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// One cell per item of the group.
    void Refresh();

    [[nodiscard]] ESlgBuffGroup PropGroup() const { return _propGroup; }
    [[nodiscard]] const std::shared_ptr<std::vector<int64_t>>& Args() const { return _args; }
    [[nodiscard]] const std::vector<eng::Ref<UISlgPropUseItem>>& Items() const { return _items; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgPropUse>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<UISlgPropUseItem> _propItem;
    std::vector<eng::Ref<UISlgPropUseItem>> _items;
    ESlgBuffGroup _propGroup = ESlgBuffGroup::CollectSpeed;
    std::shared_ptr<std::vector<int64_t>> _args;
};

}  // namespace wendle
