// The battle center: the unlocked battle modes as tabs and cards, each card jumping to its mode.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class BattleCenterBase;
class ScrollViewEx;
class TabButtonGroup;
class UILink;
struct JCFunctionData;

/// Opened by the jump of function 10001 or by its name; an integer payload of its context is the 1-based number of
/// the tab to show (cleared once read). Its tabs are the unlocked children of 10001, its cards the unlocked children
/// of the selected tab, virtualised and pooled per function id. It keeps no game state: every card reads the managers
/// when it is filled.
class UIBattleCenter : public SingleInstanceUI<UIBattleCenter> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/BattleCenter/UIBattleCenter";  ///< layout
    static constexpr int32_t kBaseFuncID = 10001;  ///< `FuncID.BattleCenter`: the function whose children are tabs

    /// The template and card class of a function id.
    struct TempData {
        int32_t funcID = 0;
        std::string tempName = "goBaseTemp";
        std::string className = "BattleCenterBase";
    };

    UIBattleCenter();
    ~UIBattleCenter() override;
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Builds the tab buttons of the unlocked tabs.
    void ShowTab();
    /// Selects tab `index` (nothing when it is selected already) and fills its cards.
    void OnTabClick(int32_t index);
    /// Rebuilds the selected tab's card list.
    void InitShowList();
    /// The template and class of the card at list index `index`: the function's own entry, its base function's, else
    /// the plain card.
    [[nodiscard]] TempData GetTempData(int32_t index) const;
    /// The card table's entry of a function id, or null.
    [[nodiscard]] const TempData* FuncTemp(int32_t funcID) const;

    [[nodiscard]] const std::vector<int32_t>& TabFuncList() const { return _tabFuncList; }
    [[nodiscard]] const std::vector<int32_t>& ListData() const { return _listData; }
    [[nodiscard]] int32_t ShowTabIndex() const { return _showTabIndex; }
    /// The card table, in the order it was filled.
    [[nodiscard]] const std::vector<TempData>& FuncTempTable() const { return funcTempOrder_; }
    /// The card living on the list item of function `funcID` that is shown now, or null.
    [[nodiscard]] BattleCenterBase* ShownCard(int32_t funcID) const;
    /// The tab bar.
    [[nodiscard]] TabButtonGroup* TabBar() const { return _tabBtns.get(); }
    /// The card list.
    [[nodiscard]] ScrollViewEx* List() const { return _scrollView.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBattleCenter>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClose();
    void OnClickMask();  ///< the mask closes the dialog without its leaving event
    void OnFunctionUnlock();
    [[nodiscard]] eng::SceneObject* GetTemp(int32_t index) const;
    [[nodiscard]] eng::Vector2 ListSize(int32_t index) const;
    eng::RectTransform* GetItemTemp(int32_t index);
    void RecycleItem(int32_t index, eng::RectTransform* item);
    void UpdateList(int32_t index, eng::RectTransform* item);
    /// The selected tab's config row, or null.
    [[nodiscard]] JCFunctionData* CurTabFuncCfg() const;
    /// Lays the tab buttons side by side across a bar that has no layout group of its own.
    void SpreadTabs(size_t count) const;

    eng::Ref<UILink> _uiLink;                ///< the layout's widget binder
    eng::Ref<TabButtonGroup> _tabBtns;       ///< the tab bar
    eng::Ref<eng::SceneObject> _tabBtnTemp;  ///< the tab template
    eng::Ref<ScrollViewEx> _scrollView;      ///< the card list
    int32_t _baseFuncID = kBaseFuncID;       ///< the function whose children are the tabs
    std::vector<int32_t> _tabFuncList;       ///< tab function ids, in display order
    int32_t _showTabIndex = -1;              ///< 1-based number of the tab to show; -1 until the first show
    int32_t curTabFuncID_ = 0;               ///< the selected tab's function (`_curTabFuncCfg`, read when used)
    std::vector<int32_t> _listData;          ///< card function ids of the selected tab, in display order
    std::map<std::string, eng::Ref<eng::SceneObject>> _tempObj;  ///< card templates by name
    std::map<int32_t, TempData> _funcTemp;                       ///< the card table by function id
    std::vector<TempData> funcTempOrder_;                        ///< the card table in filling order
    /// The card on each list item object.
    std::map<const eng::SceneObject*, eng::Ref<BattleCenterBase>> _listItem;
    /// Recycled list item objects per function id.
    std::map<int32_t, std::vector<eng::Ref<eng::RectTransform>>> _listPool;
    int32_t itemsMade_ = 0;  ///< list items copied so far
};

}  // namespace wendle
