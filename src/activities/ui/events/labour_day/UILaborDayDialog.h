// The labour-day event dialog: seven pages behind a tab strip, the configs each page is given, and the event's
// countdown that closes the dialog at its end.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "activities/ui/events/common/EventTabStrip.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonDailyTask;
class UICommonRoundTask;
class UICommonStore;
class UILaborDayBomb;
template <class Owner>
struct BoundWidget;

/// Opened by name; closing hides it and keeps it, with the tab last selected. Its pages are components of its own
/// layout; each showing hands them the event's configs again and builds the tab buttons anew.
class UILaborDayDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/LaborDay/UILaborDayDialog";  ///< layout
    static constexpr int32_t kLaborDay = 3310;     ///< `EActivityType.LaborDay`
    static constexpr int32_t kDaily = 20038;       ///< `EActivityLaborDay.Daily`
    static constexpr int32_t kRound = 20039;       ///< `EActivityLaborDay.Round`
    static constexpr int32_t kFight = 20044;       ///< `EActivityLaborDay.Fight`, also the score and reward group
    static constexpr int32_t kStoreDaily = 20047;  ///< `EActivityLaborDay.StoreDaily`
    static constexpr int32_t kStoreLimit = 20048;  ///< `EActivityLaborDay.StoreLimit`
    static constexpr int32_t kStoreCoin = 20049;   ///< `EActivityLaborDay.StoreCoin`
    static constexpr int32_t kRankType = 22;       ///< `ERankType.RANK_TYPE_LABOR_DAY`
    static constexpr int32_t kRedDotFunc = 10076;  ///< `FuncID.LaborDay`, the tab badges' function
    static constexpr int32_t kPages = 7;           ///< tabs and pages

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Hands the pages their configs, builds the tabs, selects the last tab and starts the countdown.
    void OnUIEnable() override;
    /// Destroys the tab buttons, ends the subscriptions and the countdown.
    void OnUIDisable() override;

    /// Selects tab `index`: its button greyed out, its mark and colour, its page alone shown.
    void OnClickTab(int32_t index);
    void OnClickClose() { Close(); }
    /// Opens the full ranking.
    void OnRankRewardClick();
    /// Shows the time left; at the end asks for the activity configs again and closes.
    void OnTimer();
    void InitConfig() {}
    void InitView() {}

    /// The tab buttons of this showing, in tab order (`_btnTabList`).
    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& Tabs() const { return strip_.Tabs(); }
    [[nodiscard]] const EventTabStrip& Strip() const { return strip_; }
    /// The page objects in tab order (`_eventList`).
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Pages() const { return _eventList; }
    [[nodiscard]] int32_t IndexClicking() const { return _indexClicking; }
    /// The remaining-time text.
    [[nodiscard]] eng::Text* TimerText() const { return _txtTimer.get(); }
    /// The parent of the tab buttons.
    [[nodiscard]] eng::SceneObject* TabRow() const { return _goTab; }
    [[nodiscard]] UICommonDailyTask* DailyTaskPage() const { return _commonDailyTask.get(); }
    [[nodiscard]] UICommonRoundTask* RoundTaskPage() const { return _commonRoundTask.get(); }
    [[nodiscard]] UILaborDayBomb* BombPage() const;
    [[nodiscard]] UICommonStore* StorePage() const;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Fills the page list and hands the tab strip its row and template.
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UILaborDayDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Hands every page its configs, in the order the pages expect them.
    void SetUpPages();

    eng::Ref<eng::Text> _txtTimer;                       ///< the remaining time
    eng::Ref<eng::SceneObject> _commonStore;             ///< the store page
    eng::Ref<eng::SceneObject> _commonFight;             ///< the fight page
    eng::Ref<eng::SceneObject> _commonRank;              ///< the rank page
    eng::Ref<UICommonDailyTask> _commonDailyTask;        ///< the daily task page
    eng::Ref<UICommonRoundTask> _commonRoundTask;        ///< the round task page
    eng::Ref<eng::SceneObject> _commonStoreCoin;         ///< the coin store page
    eng::Ref<eng::SceneObject> _laboralDayBomb;          ///< the bomb page (sic)
    eng::SceneObject* _goTab = nullptr;                  ///< `_goTab`, the tab buttons' parent
    eng::Button* _btnTab = nullptr;                      ///< `_btnTab`, the tab button template
    EventTabStrip strip_;                                ///< `_btnTabList`
    std::vector<eng::Ref<eng::SceneObject>> _eventList;  ///< `_eventList`
    int32_t _indexClicking = 0;                          ///< `_indexClicking`
    std::optional<JCActivityData> _config;               ///< `_config`, a copy: the manager's list may be replaced
};

}  // namespace wendle
