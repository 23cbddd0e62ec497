// The backpack dialog: the player's items by bag tab, hero cards and equipment in a grid of rows
// of five, the chosen entry's information panel, the filters and the wallet.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/dialogs/backpack/UIBackpackRowItemData.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewEx;
class TabButtonGroup;
class UIBackpackItemInfoCom;
class UIBackpackRowItem;
class UIBackpackSiftCom;
template <class Owner>
struct BoundWidget;

/// Opened by its class name ("UIBackpack"); it reads nothing from its context. Closing it
/// disposes it, so the next opening starts on the first tab.
class UIBackpack final : public CGameUI {
public:
    static constexpr const char* kResKey = "Backpack/UIBackpack";  ///< layout

    ~UIBackpack() override;
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Chooses a tab by index (nothing when it is the current one).
    void OnSelectTab(int32_t index);
    /// The box-selection handler (`OnClickBox`).
    void ShowBoxInfo(const UIBackpackRowItemData& entry, eng::SceneObject* mark);
    /// Rebuilds the current tab's entries and fills the rows.
    void ShowContent();
    /// Fills the rows from the filter list or the tab's entries.
    void ShowBackpack();

    [[nodiscard]] int32_t CurSelectTabIdx() const { return _curSelectTabIdx; }
    [[nodiscard]] int64_t SelectID() const { return _selectID; }
    [[nodiscard]] const std::vector<UIBackpackRowData>& ListData() const { return _listData; }
    [[nodiscard]] const BackpackEntries& ShowBackpackData() const { return _showBackpackData; }
    [[nodiscard]] const std::shared_ptr<BackpackEntries>& SiftBackpackData() const { return _siftBackpackData; }
    /// The tab type of an index (0 beyond the list).
    [[nodiscard]] static int32_t TabTypeOf(int32_t index);

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Text* txtChargeNumber = nullptr;  ///< paid credits
    eng::Text* txtFreeNumber = nullptr;    ///< credits
    eng::Text* txtTicketCnt = nullptr;     ///< tickets
    eng::SceneObject* goEmpty = nullptr;
    TabButtonGroup* goTab = nullptr;
    ScrollViewEx* goPropList = nullptr;
    eng::SceneObject* goRowTemp = nullptr;  ///< the hidden row template
    UIBackpackItemInfoCom* goInfoCom = nullptr;
    UIBackpackSiftCom* goSiftContent = nullptr;
    eng::SceneObject* btnTabTemp = nullptr;  ///< the hidden tab template

protected:
    void Awake() override;

private:
    void RefreshWallet();
    void InitTabs();
    void UpdateList(int32_t rowIndex, eng::RectTransform* view);
    eng::RectTransform* GetItemTemp(int32_t rowIndex);
    void RecycleItem(int32_t rowIndex, eng::RectTransform* view);
    void PurchaseSuccess(int32_t buyShopID);
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBackpack>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickChargeMoney();
    void OnClickCharge2();

    int32_t _curSelectTabIdx = -1;                       ///< the chosen tab's index
    int64_t _selectID = 0;                               ///< the chosen entry's identity; 0 none
    BackpackEntries _showBackpackData;                   ///< the tab's unfiltered entries
    std::shared_ptr<BackpackEntries> _siftBackpackData;  ///< the filter's list; null: none
    std::vector<UIBackpackRowData> _listData;            ///< the rows on show
    /// The row component of each row view, looked up once per view (a view gone counts as none).
    std::map<const eng::SceneObject*, eng::Ref<UIBackpackRowItem>> _listItem;
    std::vector<eng::Ref<eng::RectTransform>> _listPool;   ///< row views taken back
    std::vector<eng::Ref<eng::SceneObject>> _listTabItem;  ///< tab buttons, by position
    eng::Ref<eng::SceneObject> _goSelect;                  ///< the selection mark on show
    int32_t rowsMade_ = 0;                                 ///< row views copied so far
};

}  // namespace wendle
