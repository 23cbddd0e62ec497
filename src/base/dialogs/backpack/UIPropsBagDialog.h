// The props bag: the player's special items in ten sections by bag type, under a header of the currencies.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/items/BagPropItemData.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIPropsBagItem;
template <class Owner>
struct BoundWidget;

/// Opened by type, without a context.
class UIPropsBagDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Bag/UIPropsBagDialog";  ///< layout
    static constexpr int32_t kSliverItem = 10000;                   ///< the item the silver count counts

    UIPropsBagDialog();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The currency header.
    void ShowChargeCurrency();
    /// Every section, in display order.
    void SetPropList();

    /// The sections in display order.
    [[nodiscard]] const eng::OrderedMap<ShowType, std::shared_ptr<BagPropItemData>>& BagDic() const { return _bagDic; }
    /// The section cells made so far.
    [[nodiscard]] const std::vector<eng::Ref<UIPropsBagItem>>& ListItem() const { return _listItem; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::SceneObject* scrollContent = nullptr;  ///< the sections' content
    eng::SceneObject* goListItem = nullptr;     ///< the section template
    eng::Text* txtChargeNumber = nullptr;       ///< paid credits
    eng::Text* txtFreeNumber = nullptr;         ///< credits
    eng::Text* txtTicketCnt = nullptr;          ///< tickets
    eng::Text* txtSliNumber = nullptr;          ///< the silver count

    using CGameUI::Dispose;

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPropsBagDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickChargeMoney();
    void OnClickCharge2();

    eng::OrderedMap<ShowType, std::shared_ptr<BagPropItemData>> _bagDic;  ///< the sections by bag type
    std::vector<eng::Ref<UIPropsBagItem>> _listItem;                      ///< the section cells
};

}  // namespace wendle
