// One team of the defender list.
#include "worldmap/ui/syscity/UISysCityDefendItem.h"

#include <string>
#include <utility>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISysCityDefendItem;
using widget_show::SetText;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISysCityDefendItem", {MemberComponentRef<eng::Text, &T::_txtNum>("_txtNum", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtTeamCnt>("_txtTeamCnt", "Text"),
                                              MemberComponentRef<eng::Text, &T::_txtAttack>("_txtAttack", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISysCityDefendItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    // The filler hands the same record again on every refresh; a new list's record is drawn even when it has the
    // number shown, or a new reply would leave the row with the old team's owner and counts.
    std::shared_ptr<SysCityDefendInfo> info = param.Shared<SysCityDefendInfo>();
    if (info && info != _data) {
        _data = std::move(info);
        refreshContent_();
    }
}

void UISysCityDefendItem::refreshContent_() {
    SetText(_txtNum.get(), std::to_string(_data->sqNum));
    SetText(_txtName.get(), _data->userName);
    SetText(_txtTeamCnt.get(), std::to_string(_data->teamCnt));
    SetText(_txtAttack.get(), std::to_string(_data->attackCnt));
}

}  // namespace wendle
