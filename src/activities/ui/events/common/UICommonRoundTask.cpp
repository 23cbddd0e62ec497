// The round task page's layout fields and its round counter.
#include "activities/ui/events/common/UICommonRoundTask.h"

#include <memory>
#include <string>

#include "activities/ui/events/common/UICommonDailyTaskItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using P = CommonTaskPage;
    using R = UICommonRoundTask;
    // The scroll list and the row template are declared in the base page, so their member pointers
    // are taken from it, while all three fields are registered under the derived type.
    table.Register<R>("UICommonRoundTask",
                      {MemberComponentRef<eng::Text, &R::_txtCount>("_txtCount", "Text"),
                       MemberComponentRef<ScrollViewFiller, &P::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                       MemberComponentRef<UICommonDailyTaskItem, &P::_taskItem>("_taskItem", "UICommonDailyTaskItem")});
}

// Runs the registration hand-over during static initialisation; the value itself has no use.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The counter is the only thing this page adds to the task list, so a layout without the text
// skips the lookup.
void UICommonRoundTask::OnListed() {
    eng::Text* count = _txtCount.get();
    if (!count) {
        return;
    }
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // The player data is tested first, so GetVar is called only once it is there. For list 20039
    // the name is "qg_20039": a stored value of 3 shows "3", and a missing variable shows the
    // first round.
    const std::shared_ptr<CJsonVar> var =
        player.PlayerData ? player.GetVar("qg_" + std::to_string(TaskType())) : nullptr;
    count->SetText(var ? std::to_string(var->value) : "1");
}

}  // namespace wendle
