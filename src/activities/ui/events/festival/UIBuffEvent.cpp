// The festival's buff page.
#include "activities/ui/events/festival/UIBuffEvent.h"

#include <memory>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/festival/UIFestiveBuffItem.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "player/RedDotMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UIBuffEvent;

// Each entry ties a layout field name to a member and the component type it is bound as;
// _goContent is bound as a plain object because only its transform is used, as the parent of the
// items.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIBuffEvent",
                      {MemberComponentRef<eng::Image, &T::_imgTop>("_imgTop", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDesc1>("_txtDesc1", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDesc2>("_txtDesc2", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDesc3>("_txtDesc3", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDouble>("_txtDouble", "Text"),
                       MemberObjectRef<&T::_goContent>("_goContent"),
                       MemberComponentRef<UIFestiveBuffItem, &T::_buffItem>("_buffItem", "UIFestiveBuffItem")});
}

// Registration is a side effect of initialising this constant during static initialisation, so no
// other code has to call RegisterFields; the value itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Maps 0-255 channels to the 0-1 range with full alpha, e.g. 228 becomes about 0.894. The float
// divisor matters, since integer division would turn everything below 255 into 0.
constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

/// The description key and the colour of descriptions 1 and 2 of a buff id; an id without rows shows its id in white.
struct BuffLook {
    std::string desc;
    eng::Color colour;
};
// The text keys do not follow the id order: 101 takes text 21 and 102 takes text 20.
BuffLook LookOf(int32_t id) {
    switch (id) {
        case 101:
            return {Localization::GetText("nationalday_act_text_21"), Rgb(255, 228, 42)};
        case 102:
            return {Localization::GetText("nationalday_act_text_20"), Rgb(255, 228, 42)};
        case 103:
            return {Localization::GetText("nationalday_act_text_22"), Rgb(255, 253, 222)};
        default:
            return {std::to_string(id), eng::Color{1, 1, 1, 1}};
    }
}

}  // namespace

std::string UIBuffEvent::EffectText(int32_t kind, int32_t value) {
    if (kind == 2) {
        return "x" + std::to_string(value);
    }
    // The value counts hundredths of a percent, so 5000 gives 50 and 1250 gives 12.5; floating
    // point keeps that fraction.
    return text::Format("+{0}%", static_cast<double>(value) * 0.01);
}

void UIBuffEvent::Awake() {
    if (UIFestiveBuffItem* tmpl = _buffItem.get()) {
        tmpl->GameObject().SetActive(false);  // only copied
    }
    // Must be set before InitUI, which reads the buff ids from it. Tab1 is the key under which
    // UIFestivalDialog files this page.
    _config = ActivityMgr::Instance()->GetFestivalConfig(EActivityFestival::Tab1);
    InitUI();
}

void UIBuffEvent::InitUI() {
    // Without a row only the items are skipped; the two fixed descriptions below are still set,
    // and the loops over _buffList simply find nothing.
    if (!_config) {
        eng::Logger::Write(eng::LogType::Error, "festival buff page: no buff activity row, the page stays empty");
    } else if (_buffItem && _goContent) {
        for (int32_t id : _config->args) {
            UIFestiveBuffItem* item = eng::Instantiate(*_buffItem, &_goContent->transform());
            if (!item) {
                continue;
            }
            // Awake hid the template before this ran, so each copy is switched on explicitly.
            item->GameObject().SetActive(true);
            item->SetIndex(id);
            // The id is stored beside the item so that UpdateTop can find the selected one by
            // comparing ids.
            _buffList.emplace_back(id, item);
        }
    }
    widget_show::SetText(_txtDesc1, Localization::GetText("nationalday_act_text_18"));
    widget_show::SetText(_txtDesc2, Localization::GetText("nationalday_act_text_19"));
}

void UIBuffEvent::OnShow() {
    // A selection arrives as an event carrying the buff id. Only the top part and the buttons are
    // redrawn, as choosing a buff leaves the items' statuses alone.
    CEventManager::RegEventHandler<CEvent::FestivalBuffImage>(
        this, [this](const EventSender&, const CEvent::FestivalBuffImage& e) {
            _index = e.index;
            UpdateTop();
        });
    // Reset before UpdateTop, which draws whatever _index names, so a selection from an earlier
    // showing does not carry over.
    _index = kFirstBuff;
    UpdateUI();
    UpdateTop();
    // Clicked before the event is fired, because the dialog's handler re-reads the red-dot counts
    // as they stand at that moment.
    RedDotMgr::Instance()->ClickRedDot(kRedDot);
    CEventManager::FireEvent(EventSender(this), CEvent::RefershFestivalDot());
}

void UIBuffEvent::UpdateUI() {
    for (const auto& [id, item] : _buffList) {
        if (UIFestiveBuffItem* i = item.get()) {
            i->UpdateUI();
        }
    }
}

void UIBuffEvent::UpdateTop() {
    // The buff id is part of the sprite name: 101 loads ui_gqhd_xskh_bg_101.
    ImageRefHelperExt::SetSpriteDynamic(_imgTop.get(), "ui_gqhd_xskh_bg_" + std::to_string(_index),
                                        UIFestiveBuffItem::kAtlas);
    const std::shared_ptr<MapBuffData> buff = MapBuffMgr::Instance()->GetMapBuffData(_index);
    // The period comes from the server's data, so a buff without any shows a fixed text instead of
    // dates.
    if (buff && buff->ServerData) {
        widget_show::SetText(_txtTimer, Utility::UtcToMonthDay(buff->ServerData->start, true) + "-" +
                                            Utility::UtcToMonthDay(buff->ServerData->expire, true));
    } else {
        widget_show::SetText(_txtTimer, Localization::GetText("limit_purchase_tip14"));
    }
    const BuffLook look = LookOf(_index);
    widget_show::SetText(_txtDesc3, look.desc);
    for (const eng::Ref<eng::Text>& t : {_txtDesc1, _txtDesc2}) {
        if (eng::Text* text = t.get()) {
            text->SetColor(look.colour);
        }
    }
    for (const auto& [id, item] : _buffList) {
        if (UIFestiveBuffItem* i = item.get()) {
            // Passes false for the selected item and true for the others: with 102 selected, 101
            // and 103 get true.
            i->UpdateButton(id != _index);
        }
    }
    const std::shared_ptr<const JCNonCombatBuffData> row = MapBuffMgr::Instance()->GetNonCombatBuffConfig(_index);
    // Both the kind at index 0 and the value at index 1 are read, hence at least two entries; {2,
    // 3} shows "x3".
    if (row && row->buff_args.size() >= 2) {
        widget_show::SetText(_txtDouble, EffectText(row->buff_args[0], row->buff_args[1]));
    }
}

}  // namespace wendle
