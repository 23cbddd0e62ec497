// The Christmas other-task page: its layout fields and its activation.
#include "activities/ui/events/christmas/UIXmasOther.h"

#include "activities/ui/events/christmas/UIXmasTask.h"
#include "activities/ui/events/christmas/UIXmasTaskItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle {
namespace {

using P = CommonTaskPage;

// Shows a fixed task list on the common round task page. The class adds only its registration and
// its list id; the work of an activation is left to UIXmasTask::Activate, which gets this page and
// that id.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UIXmasOther>(
        "UIXmasOther", {MemberComponentRef<eng::Text, &UICommonRoundTask::_txtCount>("_txtCount", "Text"),
                        MemberComponentRef<ScrollViewFiller, &P::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                        MemberComponentRef<UICommonDailyTaskItem, &P::_taskItem>("_taskItem", "UIXmasTaskItem")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    // The row field is declared with the common daily item type, but the layout names
    // UIXmasTaskItem, so that type's registration is needed too.
    return UIXmasTaskItem::Shipped();
}();

}  // namespace

bool UIXmasOther::Shipped() { return kShipped; }

// Replaces the inherited OnShow without calling it, so whatever an activation needs has to happen
// in Activate.
void UIXmasOther::OnShow() { UIXmasTask::Activate(*this, kTasks); }

}  // namespace wendle
