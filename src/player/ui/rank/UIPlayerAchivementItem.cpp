// One achievement row.
#include "player/ui/rank/UIPlayerAchivementItem.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/SpriteListField.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIPlayerAchivementItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one task group as a list row and lets the player claim the reward of its current stage.
// The list hands a group to SetFillParam, which stores it and calls RefreshContent; enabling the
// row draws it again from the stored group. A click sends the claim through TaskMgr, and a
// successful reply leads back to RefreshContent. The drawing reads the group afresh each time, so
// the row keeps no copy of stage or progress.
constexpr int32_t kRunning = static_cast<int32_t>(ETaskState::QUEST_STAT_RUNNING);
constexpr int32_t kCompleted = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
constexpr int32_t kClaimed = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED_REWARD);

// Ties the field names used by a layout to the members of the row. A name changed here no longer
// matches layouts that carry the old one.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIPlayerAchivementItem",
        // The button first: a made-up layout puts it in the row's first line, clear of the next row.
        {MemberComponentRef<eng::Button, &T::btnGet>("btnGet", "Button"),
         MemberRefList<eng::Image, &T::imgStars>("imgStars"),
         SpriteListField::Make("sprStar", "UIPlayerAchivementItem",
                               [](eng::Component& c) { return &dynamic_cast<T&>(c).sprStar; }),
         MemberComponentRef<eng::Text, &T::txtTitle>("txtTitle", "Text"),
         MemberComponentRef<eng::Text, &T::txtContent>("txtContent", "Text"),
         MemberComponentRef<eng::Text, &T::txtFinish>("txtFinish", "Text"),
         MemberComponentRef<eng::Slider, &T::sliProc>("sliProc", "Slider"),
         MemberComponentRef<eng::Text, &T::txtProc>("txtProc", "Text"), MemberObjectRef<&T::goAwd>("goAwd"),
         MemberComponentRef<eng::Text, &T::txtAwdCnt>("txtAwdCnt", "Text"),
         Flag<T>(
             "TagSelf", [](const T& t) { return t.TagSelf; }, [](T& t, bool v) { t.TagSelf = v; })});
}

// The initialiser runs for its side effect during static initialisation, which is how the
// registration gets queued without a call from elsewhere; the value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The summed amounts of the credit awards of a stage.
int64_t CreditAmount(const TaskItemData& task) {
    const auto& row = task.CfgData();
    if (!row) {
        return 0;
    }
    // Awards of type 60 with 100, type 61 with 20 and type 3 with 5 give 120, as the last type is
    // not in kCreditTypes.
    int64_t sum = 0;
    for (const JCItemData& award : row->awards) {
        if (std::find(std::begin(T::kCreditTypes), std::end(T::kCreditTypes), award.type) !=
            std::end(T::kCreditTypes)) {
            sum += award.number;
        }
    }
    return sum;
}

}  // namespace

void UIPlayerAchivementItem::OnEnable() {
    if (eng::Button* button = btnGet.get()) {
        // Added on each enable and dropped in OnDisable; without that pairing a row switched off
        // and on would send one claim more per click each time.
        button->onClick.AddListener([this] { OnClick(); });
    }
    RefreshContent();
}

void UIPlayerAchivementItem::OnDisable() {
    if (eng::Button* button = btnGet.get()) {
        // Clears the whole list, so a listener that other code put on this button goes too.
        button->onClick.RemoveAllListeners();
    }
}

void UIPlayerAchivementItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<TaskGroupData> group = param ? param.Shared<TaskGroupData>() : nullptr;
    // Groups are compared by pointer, so being handed the same group again costs no redraw.
    if (!group || group == _data) {
        return;
    }
    _data = std::move(group);
    RefreshContent();
}

void UIPlayerAchivementItem::RefreshContent() {
    if (!_data) {
        return;
    }
    const TaskItemPtr task = _data->CurShowTask();
    // Needs exactly the lit and the unlit sprite; with any other number the stars keep their look.
    // With StarCnt 2 and three marks, marks 0 and 1 are lit and mark 2 is not. This stands before
    // the task check, so the stars follow the group even when it has no current stage.
    if (sprStar.size() == 2) {
        const int32_t lit = _data->StarCnt();
        for (size_t i = 0; i < imgStars.size(); ++i) {
            if (eng::Image* star = imgStars[i].get()) {
                star->SetSprite(static_cast<int32_t>(i) < lit ? sprStar[0] : sprStar[1]);
            }
        }
    }
    if (!task) {
        return;
    }
    SetText(txtTitle.get(), task->Title());
    SetText(txtContent.get(), task->Content());
    if (eng::Slider* slider = sliProc.get()) {
        slider->SetValue(task->CurProgress());
    }
    SetText(txtProc.get(), task->CurProgressTxt());
    const int32_t state = task->CurState();
    SetShown(txtFinish.get(), task->IsFinish());
    SetShown(sliProc.get(), state == kRunning);
    // For rows that are not the player's own, the button and the reward block stay as the layout
    // set them.
    if (!TagSelf) {
        return;
    }
    // A running stage shows the reward without the button, a completed one shows both, and a
    // claimed one shows neither.
    SetShown(btnGet.get(), state == kCompleted);
    SetShown(goAwd.get(), state != kClaimed);
    SetText(txtAwdCnt.get(), std::to_string(CreditAmount(*task)));
}

void UIPlayerAchivementItem::OnClick() {
    const TaskItemPtr task = _data ? _data->CurShowTask() : nullptr;
    if (!task) {
        return;
    }
    TaskMgr::Instance()->ReqReceiveQuestReward(
        task->id,
        [self = eng::Ref<UIPlayerAchivementItem>(this)](const std::shared_ptr<CSTcpMsg>& msg) {
            // The reply may come after the row is gone, hence the test of self. Code 0 means
            // success; on any other the row stays as drawn. The redraw uses the group the row
            // holds by then, which may differ from the one clicked.
            if (self && msg && msg->Rsp && msg->Rsp->code == 0) {
                self->RefreshContent();
            }
        },
        false);
}

}  // namespace wendle
