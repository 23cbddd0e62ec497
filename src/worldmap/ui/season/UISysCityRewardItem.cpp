// One city of the system-city rewards.
#include "worldmap/ui/season/UISysCityRewardItem.h"

#include <memory>
#include <string>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UISysCityRewardItem;

// Shows one city as a row and turns a press on one of its package buttons into an event. SetData
// keeps a copy of the city and the tab flag; the listeners added in Awake lead to OnPackageClick,
// which reads both back and fires OnClickSysRewardPkg. UISysCityRewardRule answers that event by
// filling its package panel, so the row needs no pointer to the panel.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UISysCityRewardItem", {MemberComponentRef<eng::Text, &T::_txtCityName>("_txtCityName", "Text"),
                                              MemberComponentRef<eng::Button, &T::_btn1>("_btn1", "Button"),
                                              MemberComponentRef<eng::Button, &T::_btn2>("_btn2", "Button"),
                                              MemberComponentRef<eng::Button, &T::_btn3>("_btn3", "Button")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UISysCityRewardItem::Awake() {
    const eng::Ref<eng::Button> buttons[] = {_btn1, _btn2, _btn3};
    for (int32_t i = 0; i < 3; ++i) {
        if (eng::Button* b = buttons[i].get()) {
            // The index is captured by value, so each listener keeps its own number: the loop's 0,
            // 1 and 2 become packages 1, 2 and 3.
            b->onClick.AddListener([this, i] { OnPackageClick(i + 1); });
        }
    }
}

void UISysCityRewardItem::SetData(const JCSlgSystemCityData& data, bool firstReward) {
    _data = data;
    _firstReward = firstReward;
    const std::string name = data.extraData ? Localization::GetText(data.extraData->name) : std::string();
    widget_show::SetText(_txtCityName.get(), text::Format("{0}[Lv.{1}]", name, data.lv));
    widget_show::SetShown(_btn2.get(), firstReward);
}

void UISysCityRewardItem::OnPackageClick(int32_t index) {
    const eng::Ref<eng::Button> buttons[] = {_btn1, _btn2, _btn3};
    // The range check runs before the array is read, so an index of 0 or 4 gives no button and
    // ends the call, as does a click before SetData has stored a city.
    eng::Button* button = index >= 1 && index <= 3 ? buttons[index - 1].get() : nullptr;
    if (!button || !_data) {
        return;
    }
    // Root canvases are overlays here: the world point of a widget is its screen point.
    eng::Vector3 point = button->transform().position();
    // A button 120 wide at x 300 reports x 360; without a RectTransform the point stays at 300.
    if (const auto* rect = button->GameObject().GetComponent<eng::RectTransform>()) {
        point.x += rect->rect().width * 0.5F;
    }
    point.z = 0;
    // The event gets its own copy of the city because rows are reused: a later SetData overwrites
    // `_data`, while a handler may still hold the shared record.
    CEventManager::FireEvent(
        EventSender(this),
        CEvent::OnClickSysRewardPkg(std::make_shared<JCSlgSystemCityData>(*_data), index, _firstReward, point));
}

}  // namespace wendle
