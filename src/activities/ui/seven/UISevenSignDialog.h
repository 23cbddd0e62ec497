// The seven-day newcomer event dialog: day tabs, task tabs, the task or sale list, the points bar with its point
// rewards, the countdown and the red dots.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TaskGroupData;
class UISevenPointItem;
class UISevenSaleItem;
class UISevenTaskItem;
struct JCActivityData;
struct JCShopData;
template <class Owner>
struct BoundWidget;

/// Opened without a context by the hall's seven-day button while an activity of type 3200 is open. The tabs are made
/// once per dialog; each showing starts at day 1, tab 1.
class UISevenSignDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UISevenSignDialog";
    static constexpr int32_t kActivityType = 3200;  ///< the event's activity type
    static constexpr int32_t kShopGroup = 20000;    ///< the shop group of the sale offers
    static constexpr int32_t kSaleTab = 4;          ///< the task tab that lists the offers

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void OnClickDayTab(int32_t index);
    void OnClickTaskTab(int32_t index);
    void OnClickReturn() { Back(); }
    void OnClickClose() { Close(); }
    /// The hero of the final point reward, at its highest level.
    void OnClickInfo();

    /// Whether day `day` (1-based) is open at the current server time: its local midnight has passed.
    [[nodiscard]] bool IsDayUnlocked(int32_t day) const;
    /// The bar's fill over the point groups (each group's current task: progress and target).
    [[nodiscard]] static float PointsFill(const std::vector<std::shared_ptr<TaskGroupData>>& groups);

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] int32_t DayClicking() const { return _indexDayClicking; }
    [[nodiscard]] int32_t TabClicking() const { return _indexTabClicking; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& DayTabs() const { return _dayTabList; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Button>>& TaskTabs() const { return _tabList; }
    [[nodiscard]] const std::vector<eng::Ref<UISevenPointItem>>& PointList() const { return _pointList; }
    [[nodiscard]] ScrollViewFiller* TaskList() const { return _svfScrollView; }
    [[nodiscard]] ScrollViewFiller* SaleList() const { return _svfScrollViewSale; }
    [[nodiscard]] eng::Text* Timer() const { return _txtTimer; }
    [[nodiscard]] eng::Text* Points() const { return _txtPoint; }
    [[nodiscard]] eng::Image* Progress() const { return _imgProgress; }
    [[nodiscard]] int32_t HeroID() const { return _heroID; }

    /// The names of a tab's children, for tests and layouts.
    static const char* const kTabText;
    static const char* const kDayLock;
    static const char* const kDayDot;
    static const char* const kTabDot;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISevenSignDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void BuildPointRewards();
    void RefreshList();
    void UpdatePoints();
    void RefreshDots();
    void OnTimer();
    /// The point groups, sorted by their current tasks' ids.
    [[nodiscard]] static std::vector<std::shared_ptr<TaskGroupData>> PointGroups();

    eng::SceneObject* _goDayTab = nullptr;
    eng::Button* _btnDayTab = nullptr;
    eng::Button* _btnInfo = nullptr;
    eng::Text* _txtTimer = nullptr;
    eng::SceneObject* _goTab = nullptr;
    eng::Button* _btnTab = nullptr;
    eng::SceneObject* _goPointReward = nullptr;
    UISevenPointItem* _pointItem = nullptr;
    eng::Text* _txtPoint = nullptr;
    eng::Image* _imgProgress = nullptr;
    ScrollViewFiller* _svfScrollView = nullptr;
    UISevenTaskItem* _taskItem = nullptr;
    ScrollViewFiller* _svfScrollViewSale = nullptr;
    UISevenSaleItem* _saleItem = nullptr;
    int32_t _maxDay = 5;
    std::vector<eng::Ref<eng::Button>> _dayTabList;
    int32_t _indexDayClicking = 1;
    int32_t _maxTab = 4;
    std::vector<eng::Ref<eng::Button>> _tabList;
    int32_t _indexTabClicking = 1;
    std::vector<eng::Ref<UISevenPointItem>> _pointList;
    std::shared_ptr<JCActivityData> _config;
    int32_t _heroID = 0;
    std::vector<std::shared_ptr<TaskGroupData>> tasks_;  ///< the task list's groups
    std::vector<std::shared_ptr<JCShopData>> offers_;    ///< the sale list's rows
    bool noPointsLogged_ = false;                        ///< the missing point groups were logged
};

}  // namespace wendle
