// The rows of a reward list.
#include "battle/campaign/ui/rewards/UIRewardDisplayList.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIRewardDisplayList;

// Turns a span of reward bands into rows, each a copy of the template filled by its own
// UIRewardDisplayItem. The base class's Refill works with the template and container that Slots
// names, and calls back here to fill a row.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIRewardDisplayList",
                      {MemberObjectRef<&T::_template>("_template"), MemberObjectRef<&T::_goContent>("_goContent")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIRewardDisplayList::RegisterClass() {}

void UIRewardDisplayList::UpdateList(std::span<const JCRankRewardData> rows, int64_t score) {
    // A row is shown once its text and icons are set; a copy without the item component is left as
    // it was made.
    Refill(rows, [score](eng::SceneObject* node, const JCRankRewardData& row) {
        if (auto* item = node->GetComponent<UIRewardDisplayItem>()) {
            item->RefreshInfo(row, score);
            widget_show::SetShown(node, true);
        }
    });
}

}  // namespace wendle
