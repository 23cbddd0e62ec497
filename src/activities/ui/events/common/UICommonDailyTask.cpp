// The daily task page's layout fields.
#include "activities/ui/events/common/UICommonDailyTask.h"

#include "activities/ui/events/common/UICommonDailyTaskItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/ScrollViewFiller.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using P = CommonTaskPage;
    using D = UICommonDailyTask;
    table.Register<D>("UICommonDailyTask",
                      {MemberComponentRef<eng::Text, &D::_txtTip>("_txtTip", "Text"),
                       MemberComponentRef<ScrollViewFiller, &P::_svfScrollView>("_svfScrollView", "ScrollViewFiller"),
                       MemberComponentRef<UICommonDailyTaskItem, &P::_taskItem>("_taskItem", "UICommonDailyTaskItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonDailyTask::~UICommonDailyTask() = default;

}  // namespace wendle
