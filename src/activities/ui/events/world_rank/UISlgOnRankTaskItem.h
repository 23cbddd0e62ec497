// One score task of the world-map ranking: its text, progress, rewards and the button of its state.
#pragma once

#include <cstdint>
#include <memory>

#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;

/// The task list's row template; its references are set in the layout. The parameter is a `TaskGroupData`, shown by
/// its current task. The row keeps the group and state it shows, so a refill with the same groups rebuilds nothing.
class UISlgOnRankTaskItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr int32_t kNoState = -100;  ///< `_curState` before the first refresh: no state the server sends

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTaskName;
    eng::Ref<eng::Text> _txtProgress;
    eng::Ref<eng::Image> _imgFill;            ///< progress bar
    eng::Ref<eng::SceneObject> _goContent;    ///< parent of the reward icons
    eng::Ref<eng::SceneObject> _goAwardItem;  ///< reward icon template
    eng::Ref<eng::Button> _btnGet;            ///< claim: completed, not claimed
    eng::Ref<eng::Button> _btnUnFinish;       ///< running
    eng::Ref<eng::Button> _btnGot;            ///< claimed

    ~UISlgOnRankTaskItem() override;

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// The claim button: jump to the task's feature while it runs, claim it once completed.
    void OnClickTake();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Task() const { return _task; }
    [[nodiscard]] int32_t Index() const { return _idx; }
    [[nodiscard]] int32_t CurState() const { return _curState; }
    /// The claim button (`_btnGet`), null while the layout has none.
    [[nodiscard]] eng::Button* ClaimButton() const { return _btnGet.get(); }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }
    [[nodiscard]] int32_t Draws() const { return draws_; }

    /// True once the row type is known to layouts.
    static bool Shipped();

protected:
    void Awake() override;

private:
    void Refresh();

    onrank::AwardCells _awardList;
    std::shared_ptr<TaskGroupData> _task;
    int32_t _idx = 0;
    int32_t _curState = kNoState;
    int32_t draws_ = 0;  ///< refreshes made
};

}  // namespace wendle
