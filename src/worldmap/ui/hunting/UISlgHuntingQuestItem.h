// One hunting quest row: its text, progress, reward cells and the claim button by state.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;
class UIPropItem;

/// Set in the layout; the quest list fills it through `SetFillParam` and redraws it through `Refresh`.
class UISlgHuntingQuestItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kButtonRoot = "Assets/ArtResources/Textures/Atlas/Common/";

    /// A quest group other than the shown one, or the shown one changed in state or progress, is drawn; anything
    /// else is ignored.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Draws the group's shown quest again.
    void Refresh();
    /// Claims the shown quest when it is completed.
    void OnClickTake();

    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Rewards() const { return _rewardList; }
    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Task() const { return _task; }

    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::SceneObject> _goReward;
    eng::Ref<UIPropItem> _rewardItem;
    eng::Ref<eng::Button> _btnTask;
    eng::Ref<eng::Text> _txtButton;
    eng::Ref<eng::Text> _txtCount;

protected:
    void Awake() override;

private:
    std::shared_ptr<TaskGroupData> _task;
    int32_t _idx = 0;
    std::vector<eng::Ref<UIPropItem>> _rewardList;
    int32_t _curState = -1;
    bool _drawn = false;
};

}  // namespace wendle
