// One festival buff of the buff page.
#include "activities/ui/events/festival/UIFestiveBuffItem.h"

#include <memory>
#include <string>

#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIFestiveBuffItem;

// Shows one buff with its name, icon and status, and reports a tap on it by event. SetIndex stores
// the buff id, and UpdateUI derives everything else from it: the text key, the sprite name and the
// player's map buff, whose time window is compared with the server time. UpdateButton is separate
// from that path and is driven from outside this class. This function binds the layout's field
// names to the members.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIFestiveBuffItem", {MemberComponentRef<eng::Button, &T::_btnBuff>("_btnBuff", "Button"),
                                            MemberComponentRef<eng::Image, &T::_imgBuffIcon>("_imgBuffIcon", "Image"),
                                            MemberComponentRef<eng::Text, &T::_txtDesc1>("_txtDesc1", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtDesc2>("_txtDesc2", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace

// The keys do not follow the order of the ids, so they cannot be computed from them. The result is
// never null, which lets UpdateUI look at its first character without a check.
const char* UIFestiveBuffItem::NameKey(int32_t id) {
    switch (id) {
        case 101:
            return "nationalday_act_text_14";
        case 102:
            return "nationalday_act_text_13";
        case 103:
            return "nationalday_act_text_15";
        default:
            return "";
    }
}

void UIFestiveBuffItem::Awake() {
    if (eng::Button* b = _btnBuff.get()) {
        b->onClick.AddListener([this] { OnClickBuff(); });
    }
}

void UIFestiveBuffItem::SetIndex(int32_t index) {
    _index = index;
    UpdateUI();
}

// The status is worked out only when this runs; a buff that starts or expires later keeps its old
// text until the next call.
void UIFestiveBuffItem::UpdateUI() {
    const char* key = NameKey(_index);
    // An id without a name row shows the id itself.
    widget_show::SetText(_txtDesc1, *key ? Localization::GetText(key) : std::to_string(_index));
    // The id is part of the sprite name, so buff 101 asks for "ui_gqhd_xskh_icon_101" in the
    // festival atlas.
    ImageRefHelperExt::SetSpriteDynamic(_imgBuffIcon.get(), "ui_gqhd_xskh_icon_" + std::to_string(_index), kAtlas);
    const std::shared_ptr<MapBuffData> buff = MapBuffMgr::Instance()->GetMapBuffData(_index);
    // A raw pointer into the buff, valid because `buff` keeps its owner alive to the end of this
    // method. A missing buff and one without server data are treated alike.
    const CJsonMapBuff* data = buff ? buff->ServerData.get() : nullptr;
    const int64_t now = Utility::GetServerTime();
    // Both ends count as running. With start 100 and expire 200, times 100 and 200 are running, 99
    // is not started and 201 is over.
    if (data && data->start <= now && now <= data->expire) {
        SetBuff(true, false);
    } else if (data && now < data->start) {
        SetBuff(false, false);
    } else {
        SetBuff(false, true);
    }
}

void UIFestiveBuffItem::SetBuff(bool active, bool over) {
    // `active` wins, so `over` matters only for a buff that is not running.
    const char* key = active ? "nationalday_act_text_16" : over ? "limit_purchase_tip14" : "nationalday_act_text_17";
    widget_show::SetText(_txtDesc2, Localization::GetText(key));
}

void UIFestiveBuffItem::UpdateButton(bool active) {
    if (eng::Button* b = _btnBuff.get()) {
        b->SetInteractable(active);
    }
    if (eng::Text* t = _txtDesc2.get()) {
        t->SetColor(active ? Rgb(134, 134, 134) : Rgb(255, 222, 169));
    }
}

void UIFestiveBuffItem::OnClickBuff() {
    CEventManager::FireEvent(EventSender(this), CEvent::FestivalBuffImage(_index));
}

}  // namespace wendle
