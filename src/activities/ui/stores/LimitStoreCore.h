// What the limited store dialog and page share: the tabs of the store activities, the balances and the rows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class ScrollRect;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CEventOwner;
class LimitPurchaseRow;
class TabButtonGroup;
class UILink;
struct JCShopData;
template <class Owner>
struct BoundWidget;

/// The differences of the two forms, as data the form gives its core.
struct LimitStoreForm {
    bool page = false;  ///< page: the tab group, the first open tab, its own row type
};

/// Every config of the store activity is a tab; a tab's rows are the server rows of the shop group it names. The
/// rows come from the store manager when the selected tab's goods arrive.
class LimitStoreCore {
public:
    static constexpr int32_t kLimitStore = 10010;  ///< `EActivityType.LimitStore`

    LimitStoreCore(CEventOwner* owner, LimitStoreForm form);
    ~LimitStoreCore();
    LimitStoreCore(const LimitStoreCore&) = delete;
    LimitStoreCore& operator=(const LimitStoreCore&) = delete;

    /// The widgets of the dialog (`page` false) or the page that the core binds, for the host's table, with the
    /// hidden tab and row templates.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(bool page);

    /// Fills the widgets from the core's table, over the host's link, and hides the templates (the page also hooks
    /// its tab group).
    void Bind(UILink* link);
    /// Subscribes to the goods, purchase and user-data events, then builds the tabs and the balances.
    void OnShow();
    /// Destroys the rows (the dialog also its tab buttons) and drops every handler.
    void OnHide();

    /// `InitConfig`: the store activity's configs by `Oder` descending, then id.
    void InitConfig();
    /// `InitTab`: the tab buttons, then the first selection.
    void InitTab();
    /// `InitUI`: the two balances.
    void InitUI();
    /// Selects tab `index` and asks for its goods.
    void OnClickTab(int32_t index);
    /// The goods of a shop group arrived (any group).
    void OnCreateShopList(int32_t group);
    /// Any purchase succeeded: the tip, then every row filled again in place.
    void OnShopPurchaseSuccess();
    /// Destroys the rows.
    void ClearPurchaseList();

    [[nodiscard]] const std::vector<JCActivityData>& ActivityConfigs() const { return _activityConfigs; }
    [[nodiscard]] const std::vector<eng::Ref<LimitPurchaseRow>>& Rows() const { return _purchaseItemList; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& TabButtons() const { return _btnTabList; }
    [[nodiscard]] int32_t IndexClicking() const { return _indexClicking; }
    [[nodiscard]] TabButtonGroup* Group() const { return _goTabContent.get(); }
    /// The two balances.
    [[nodiscard]] eng::Text* TxtFreeCount() const { return _txtFreeCount.get(); }
    [[nodiscard]] eng::Text* TxtRechargeCount() const { return _txtRechargeCount.get(); }

private:
    /// The widgets of a form, each named once, and what the core binds to them.
    static const std::vector<BoundWidget<LimitStoreCore>>& Bindings(bool page);
    void InitScrollView();
    void OnScrollViewSort();
    /// The label and the open check of a tab button.
    void Label(eng::SceneObject& btn, const JCActivityData& config);

    CEventOwner* owner_;
    LimitStoreForm form_;
    std::vector<JCActivityData> _activityConfigs;                            ///< the tabs in tab order
    std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> _shopConfigs;  ///< the store manager's own list
    int32_t _indexClicking = 0;                                              ///< the selected tab
    std::vector<eng::Ref<LimitPurchaseRow>> _purchaseItemList;               ///< rows in list order
    std::vector<eng::Ref<eng::SceneObject>> _btnTabList;  ///< dialog: the tab buttons of this showing

    eng::Ref<eng::Text> _txtFreeCount;
    eng::Ref<eng::Text> _txtRechargeCount;
    eng::Ref<eng::SceneObject> _goTab;       ///< dialog: the tab buttons' parent
    eng::Ref<TabButtonGroup> _goTabContent;  ///< page: the tab group
    eng::Ref<eng::SceneObject> _btnTab;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _rowTemplate;
    eng::Ref<eng::ScrollRect> _scrollView;
};

}  // namespace wendle
