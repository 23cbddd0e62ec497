// The season quests page of the world-battle hub: the quest list and the bar of quest-point chests above it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"
#include "player/TaskMgr.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UISLGQuestPointItem;
class UISystemGlobalQuestItem;

/// A page of the hub's layout. While shown it follows the task updates: the quests are sorted again, the visible
/// cells redrawn and the chests and bar redrawn in place; the chests themselves are rebuilt on every showing.
class UISystemGlobalQuest : public eng::Component, public CEventOwner {
public:
    /// The widgets of the page under `root`, for a layout made from a widget table.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);

    /// The list order of two shown-task states and ids: not started, claimable, running, claimed; then by id.
    [[nodiscard]] static bool ListsBefore(int32_t stateA, int32_t idA, int32_t stateB, int32_t idB);
    /// The bar's fill for point groups sorted by shown-task id: an equal share per chest, the share of the first
    /// chest not yet reached filled in proportion; full once the last one is reached.
    [[nodiscard]] static float BarFill(const TaskGroupList& points);

    void InitUI();
    void ClearList();
    void InitPoint();
    /// Sorts and lists the quests, redraws the visible cells, then the points.
    void UpdateScrollView();
    void UpdatePoint();

    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView.get(); }
    [[nodiscard]] const std::vector<eng::Ref<UISLGQuestPointItem>>& PointList() const { return _pointList; }

    eng::Ref<eng::Text> _txtPoint;
    eng::Ref<eng::Image> _imgProgress;
    eng::Ref<eng::SceneObject> _goPointReward;
    eng::Ref<UISLGQuestPointItem> _pointItem;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UISystemGlobalQuestItem> _taskItem;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<eng::Ref<UISLGQuestPointItem>> _pointList;
    TaskGroupList quests_;  ///< the list shown, kept while the list reads it
};

}  // namespace wendle
