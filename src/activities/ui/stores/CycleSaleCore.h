// What the cycle sale dialog and page share: the packs of their shop group as rows, bought in order, one a day.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CEventOwner;
class UICycleSaleItem;
class UILink;
struct JCShopData;
template <class Owner>
struct BoundWidget;

/// The differences of the two forms, as data the form gives its core.
struct CycleSaleForm {
    bool page = false;  ///< page: one balance, no log lines, and a rebuild instead of a close after a purchase
};

/// The server records each purchase in the pack's variable; every build derives the buttons from them afresh.
class CycleSaleCore {
public:
    static constexpr int32_t kPackGroup = 20008;  ///< `EStoreGroupType.CycleSale`

    /// `onPurchased` runs after the success tip (the dialog closes itself; the page passes none and rebuilds).
    CycleSaleCore(CEventOwner* owner, CycleSaleForm form, std::function<void()> onPurchased);
    ~CycleSaleCore();
    CycleSaleCore(const CycleSaleCore&) = delete;
    CycleSaleCore& operator=(const CycleSaleCore&) = delete;

    /// The widgets of the dialog (`page` false) or the page that the core binds, for the host's table, with the
    /// hidden row template.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(bool page);

    /// Fills the widgets and wires the clicks from the core's table, over the host's link; sets the title and hides
    /// the row template.
    void Bind(UILink* link);
    /// Subscribes to purchase successes, takes the packs and builds the rows.
    void OnShow();
    /// Destroys the rows and drops every handler.
    void OnHide();

    void InitConfig();
    void OnUpdateUI();
    void ClearList();
    void OnClickRecharge();
    void OnClickInfo();
    void OnShopPurchaseSuccess();

    /// True when the next pack may be bought today: nothing bought yet (0), or bought on another local day.
    [[nodiscard]] static bool CheckLastTime(int64_t lastTime);

    [[nodiscard]] const std::vector<eng::Ref<UICycleSaleItem>>& Rows() const { return _itemList; }

private:
    /// The widgets of a form, each named once, and what the core binds to them.
    static const std::vector<BoundWidget<CycleSaleCore>>& Bindings(bool page);

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtRechargeCount;
    eng::Ref<eng::Text> _txtFreeCount;  ///< dialog only
    CEventOwner* owner_;
    CycleSaleForm form_;
    std::function<void()> onPurchased_;
    std::vector<std::shared_ptr<JCShopData>> _configs;
    std::vector<eng::Ref<UICycleSaleItem>> _itemList;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _rowTemplate;
};

}  // namespace wendle
