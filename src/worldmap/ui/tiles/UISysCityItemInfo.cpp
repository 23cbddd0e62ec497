// One row of the system-city list: its texts, its picture and its jump.
#include "worldmap/ui/tiles/UISysCityItemInfo.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Shows one system city in a list row or header and jumps to it on a press. SetData keeps a copy
// of the city's config row and writes the position, distance, level picture and war tip.
// OnJumpClick later reads that copy, so it does nothing before the first filling. The jump button
// and the war tip are registered as optional, and a layout without them still works because both
// are checked before use.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISysCityItemInfo;
    eng::UiField jump = MemberComponentRef<eng::Button, &T::_btnJump>("_btnJump", "Button");
    jump.optional = true;
    eng::UiField tip = MemberObjectRef<&T::_declareTip>("_declareTip");
    tip.optional = true;
    table.Register<T>("UISysCityItemInfo", {MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                            MemberComponentRef<eng::Text, &T::_txtDistance>("_txtDistance", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtPosition>("_txtPosition", "Text"),
                                            std::move(jump), std::move(tip)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The listener is attached here and not in SetData, which may run many times and would add another
// jump on each filling.
void UISysCityItemInfo::Awake() {
    if (eng::Button* jump = _btnJump.get()) {
        jump->onClick.AddListener([this] { OnJumpClick(); });
    }
}

void UISysCityItemInfo::SetData(const JCSlgSystemCityData& data, eng::Vector2Int leaderPosition, bool declare) {
    // A copy is kept, so the jump does not depend on how long the caller's row lives.
    _data = data;
    // The coordinates come from the config table: a row cut short shows no position and no distance.
    if (data.coords.size() >= 2) {
        const int32_t x = data.coords[0];
        const int32_t y = data.coords[1];
        SetText(_txtPosition.get(), text::Format("({0},{1})", x, y));
        const float dx = static_cast<float>(x - leaderPosition.x);
        const float dy = static_cast<float>(y - leaderPosition.y);
        // Straight-line distance with the fraction dropped: a city at (10,20) and a leader at
        // (7,16) give 5, while offsets of 2 and 2 give 2.83 and show 2.
        const auto distance = static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
        SetText(_txtDistance.get(), Localization::GetText("slg_march_text_36", distance));
    } else {
        // The row can be filled again, so texts left from an earlier city are cleared.
        SetText(_txtPosition.get(), "");
        SetText(_txtDistance.get(), "");
    }
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), SLGHelpMgr::Icon(data.lv), SLGHelpMgr::IconRoot);
    SetShown(_declareTip.get(), declare);
}

void UISysCityItemInfo::OnJumpClick() {
    // The same length test as in SetData, since both coordinates are read by index below.
    if (!_data || _data->coords.size() < 2) {
        return;
    }
    // The camera is moved first; the two events then ask the screens over the map to close.
    SlgMapTileMgr::Instance()->JumpPos(eng::Vector2Int{_data->coords[0], _data->coords[1]});
    CEventManager::FireEvent(EventSender(this), CEvent::CloseCityMainUI());
    CEventManager::FireEvent(EventSender(this), CEvent::CloseOtherUI());
}

}  // namespace wendle
