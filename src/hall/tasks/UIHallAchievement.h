// The hall's task book: the achievements and the daily tasks, each tab with its count of claimable tasks.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class ScrollViewFiller;
class TabButtonGroup;
class UIDailyTaskInfo;
class UIHallMainRedItem;
class UILink;

/// Opened by name without a context from the hall's achievement button. Closing only hides it; each opening
/// shows the achievement tab again and scrolls its list to the first claimable achievement.
class UIHallAchievement final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Achievement/UIHallAchievement";  ///< layout
    static constexpr float kScrollSeconds = 2;  ///< the scroll to the first claim
    static constexpr int kStars = 3;            ///< the star marks of the achievement cell

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Shows tab `i` (0 achievements, 1 daily tasks); nothing when it is the current one.
    void OnClickTab(int32_t i);
    /// Both counters from the task manager.
    void RefreshRed();
    /// The achievement list, refilled, while tab 0 is current.
    void RefreshAchievement();
    /// The daily tasks panel, refreshed, while tab 1 is current.
    void RefreshDaily();
    /// The current tab.
    [[nodiscard]] int32_t Idx() const { return _idx; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] TabButtonGroup* Tabs() const { return _tabs.get(); }
    [[nodiscard]] ScrollViewFiller* Svf() const { return _svf.get(); }
    [[nodiscard]] UIHallMainRedItem* Red0() const { return _red0.get(); }
    [[nodiscard]] UIHallMainRedItem* Red1() const { return _red1.get(); }
    [[nodiscard]] eng::SceneObject* Item() const { return _item.get(); }
    [[nodiscard]] UIDailyTaskInfo* Daily() const { return _daily.get(); }

protected:
    void Awake() override;

private:
    static const BindTable<UIHallAchievement>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    int32_t _idx = 0;                   ///< `_idx`
    eng::Ref<TabButtonGroup> _tabs;     ///< the two tabs
    eng::Ref<ScrollViewFiller> _svf;    ///< the achievement list
    eng::Ref<UIHallMainRedItem> _red0;  ///< claimable achievements
    eng::Ref<UIHallMainRedItem> _red1;  ///< claimable daily tasks
    eng::Ref<eng::SceneObject> _item;   ///< the achievement cell template
    eng::Ref<UIDailyTaskInfo> _daily;   ///< the daily tasks panel
};

}  // namespace wendle
