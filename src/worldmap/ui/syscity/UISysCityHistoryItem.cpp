// One capture of the system-city history.
#include "worldmap/ui/syscity/UISysCityHistoryItem.h"

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UISysCityHistoryItem;
using widget_show::SetText;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISysCityHistoryItem",
                      {MemberComponentRef<eng::Text, &T::_txtBelongNum>("_txtBelongNum", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtLv>("_txtLv", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtAllianceName>("_txtAllianceName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtData>("_txtData", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgProcess>("_imgProcess", "Image")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISysCityHistoryItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    // The filler hands the same record again on every refresh; a new list's record is drawn even when it has the
    // number shown, or a new reply would leave the row with the old capture.
    std::shared_ptr<SysCityHistoryData> data = param.Shared<SysCityHistoryData>();
    if (data && data != _data) {
        _data = std::move(data);
        refreshContent_();
    }
}

void UISysCityHistoryItem::refreshContent_() {
    SetText(_txtBelongNum.get(), Localization::GetText("slg_wound_36", _data->sequenceNumber));
    SetText(_txtLv.get(), std::to_string(_data->allianceLv));
    SetText(_txtAllianceName.get(), _data->serverInfo + _data->allianceName);
    SetText(_txtData.get(), Localization::GetText("slg_wound_37") + ":" + _data->date);
    if (eng::Image* bar = _imgProcess.get()) {
        bar->SetFillAmount(_data->fillAmount);
    }
}

}  // namespace wendle
