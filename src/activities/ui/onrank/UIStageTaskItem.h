// One score task row of the ranking activity's stage panel: target, progress, rewards, state and claim.
#pragma once

#include <cstdint>
#include <memory>

#include "activities/ui/onrank/OnRankAwardStrip.h"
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

/// The task list's row template; its references are set in the layout. The parameter is a `TaskGroupData`, of
/// which the shown task is drawn.
class UIStageTaskItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtScoreNum;
    eng::Ref<eng::Text> _txtProgress;
    eng::Ref<eng::SceneObject> _goAwardItem;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _txtUnfinish;
    eng::Ref<eng::SceneObject> _txtUnStart;
    eng::Ref<eng::Button> _btnGet;
    eng::Ref<eng::SceneObject> _txtGot;

    void SetFillParam(const AnyRef& p, int32_t idx) override;
    void UpdateContent();
    /// Shows exactly one of the four state widgets; a value outside -1 to 2 changes nothing.
    void SetStatus(int32_t status);
    /// Claims the shown task.
    void OnClickGet();

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Data() const { return _data; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }

protected:
    void Awake() override;

private:
    int32_t _index = 0;
    std::shared_ptr<TaskGroupData> _data;
    onrank::AwardCells _awardList;
};

}  // namespace wendle
