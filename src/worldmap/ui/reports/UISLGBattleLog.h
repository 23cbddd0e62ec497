// The world-map report inbox: the reports of two tabs as a recycling list of cells beside the shown report.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/reports/SlgBattleLogData.h"

namespace eng {
class RectTransform;
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewEx;
class TabButtonGroup;
class UILink;
class UISLGBattleLogPanel;
class UISLGBattleLogTab;

/// Tab 0 lists the battle and scout reports, tab 1 the gathering reports, highest id first; the selected one is
/// shown in the panel. Opened by function 10078's jump; `args[0]` of the context, an integer, is the manager index
/// of the report to select first (used once). Closing destroys it.
class UISLGBattleLog : public SingleInstanceUI<UISLGBattleLog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/SLGBattleLog/UISLGBattleLog";  ///< layout

    UISLGBattleLog();
    ~UISLGBattleLog() override;
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    using CGameUI::Dispose;
    /// Closes and destroys the dialog; its cells stop reporting to it.
    void Dispose() override;

    /// Selects tab `index` (its list position resets to 0 when it changes), then draws it unless an opening index
    /// waits for the list reply.
    void OnTabTypeClick(int32_t index);
    /// Rebuilds the current tab's list and shows the selected report.
    void ShowContent();
    void InitLogList();
    /// Clears the panel, then shows the report at list position `dataIndex` when there is one.
    void ShowLogInfo(int32_t dataIndex);
    /// The read-all button shows while battle or scout reports are to be looked at.
    void RefreshReadBtnState();
    /// Every known cell refreshes its badge.
    void RefreshTabList();
    /// A cell was clicked: selects its position unless it is selected already.
    void OnTabLogClick(int32_t idx);
    /// Marks the current tab's reports read and claims every reward when one is unclaimed.
    void OnClickRead();
    void OnAllBattleLogs();
    void OnAllBattleLog();
    void OnGetRewardLog(int64_t id);

    [[nodiscard]] const std::vector<int32_t>& AllLogData() const { return _allLogData; }
    [[nodiscard]] int32_t TabIdx() const { return _tabIdx; }
    [[nodiscard]] int32_t CtxIdx() const { return _ctxIdx; }
    [[nodiscard]] const std::vector<std::vector<ESlgBattleLogType>>& TabTypes() const { return _tabTypes; }
    [[nodiscard]] UISLGBattleLogPanel* Panel() const { return _logContent.get(); }
    [[nodiscard]] ScrollViewEx* List() const { return _scrollView.get(); }
    [[nodiscard]] TabButtonGroup* Tabs() const { return _tabTypeGroup.get(); }
    /// The cell shown at list position `idx`, or null.
    [[nodiscard]] UISLGBattleLogTab* CellAt(int32_t idx) const;
    /// Cell objects copied from the template so far.
    [[nodiscard]] int32_t CellsMade() const { return cellsMade_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The widgets and what the dialog binds to them.
    static const BindTable<UISLGBattleLog>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    [[nodiscard]] eng::Vector2 ListSize(int32_t idx) const;
    eng::RectTransform* GetItemTemp(int32_t idx);
    void RecycleItem(int32_t idx, eng::RectTransform* obj);
    void UpdateList(int32_t idx, eng::RectTransform* obj);

    eng::Ref<UILink> _uiLink;                   ///< the dialog's widget binder
    eng::Ref<TabButtonGroup> _tabTypeGroup;     ///< "goTypeTabs"
    eng::Ref<eng::SceneObject> _goEmpty;        ///< "goEmpty"
    eng::Ref<eng::RectTransform> _goLogTemp;    ///< "goLogTab": the cell template, whose size every cell has
    eng::Ref<UISLGBattleLogPanel> _logContent;  ///< "goLogInfo"
    eng::Ref<ScrollViewEx> _scrollView;         ///< "goTabScroll"
    std::vector<int32_t> _allLogData;           ///< manager indices of the current tab, in display order
    std::map<const eng::RectTransform*, eng::Ref<UISLGBattleLogTab>> _listItem;  ///< the cell of each object
    std::vector<eng::Ref<eng::RectTransform>> _listPool;                         ///< recycled cell objects
    std::vector<std::vector<ESlgBattleLogType>> _tabTypes;                       ///< report kinds per tab
    int32_t _ctxIdx = -1;  ///< the opening context's manager index, −1 when none
    int32_t _tabIdx = 0;   ///< the selected list position
    int32_t cellsMade_ = 0;
};

}  // namespace wendle
