// One row of the system-city list: its texts and its reward buttons.
#include "worldmap/ui/citylist/UISysCityInfoItem.h"

#include <memory>
#include <string>

#include "app/Global.h"
#include "config/JCManager.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/gfx/Camera.h"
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
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/tiles/UISysCityItemInfo.h"

namespace wendle {
namespace {

using T = UISysCityInfoItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The strings are lookup keys: the list's row template asks for the type by this name and its
    // layout sets "_goCity" by the field's name, so renaming a member here means changing the
    // layout's key with it.
    table.Register<T>("UISysCityInfoItem",
                      {MemberComponentRef<UISysCityItemInfo, &T::_goCity>("_goCity", "UISysCityItemInfo"),
                       MemberComponentRef<eng::Text, &T::_txtCityName>("_txtCityName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtAddition>("_txtAddition", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtAlliance>("_txtAlliance", "Text"),
                       MemberComponentRef<eng::Button, &T::_goPkg1>("_goPkg1", "Button"),
                       MemberComponentRef<eng::Button, &T::_goPkg3>("_goPkg3", "Button")});
}

// Initialising this constant hands `RegisterFields` to the type table during static
// initialisation; the value itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Each listener passes its package number, 1 or 3, which `OnPkgClick` maps back to the same
// button; a button the layout left unset gets no listener.
void UISysCityInfoItem::Awake() {
    if (eng::Button* b = _goPkg1.get()) {
        b->onClick.AddListener([this] { OnPkgClick(1); });
    }
    if (eng::Button* b = _goPkg3.get()) {
        b->onClick.AddListener([this] { OnPkgClick(3); });
    }
}

// Runs before `SetBelongInfo` whenever the list fills or reuses a row: it resets the holder text,
// so the opposite order would overwrite the holder with "None".
void UISysCityInfoItem::SetBaseInfo(const JCSlgSystemCityData& config, eng::Vector2Int leaderPosition) {
    if (UISysCityItemInfo* city = _goCity.get()) {
        // False leaves the cell unmarked as a declared target, whatever the alliance has declared.
        city->SetData(config, leaderPosition, false);
    }
    const std::string name = config.extraData ? Localization::GetText(config.extraData->name) : std::string();
    widget_show::SetText(_txtCityName.get(), text::Format("{0}  Lv.{1}", name, config.lv));
    std::string addition;  // a row without effects shows none
    // Only the first entry is shown, its value divided by 100: 1500 reads as 15%. An id without an
    // effect row leaves the part before the colon empty.
    if (!config.city_effect.empty()) {
        const auto& [id, value] = *config.city_effect.begin();
        const auto table = JCManager::Instance()->GetConfig<JCSlgEffect>();
        const JCSlgEffectData* effect = table ? table->GetCfg(id) : nullptr;
        addition = text::Format("{0}:{1}%", effect ? Localization::GetText(effect->des) : std::string(), value / 100);
    }
    widget_show::SetText(_txtAddition.get(), addition);
    widget_show::SetText(_txtAlliance.get(), "None");
    // The row keeps its own copy for later taps; until it is set, `OnPkgClick` returns without
    // firing.
    _config = config;
}

void UISysCityInfoItem::SetBelongInfo(const CJsonSlgUnionBaseData* belong) {
    widget_show::SetText(_txtAlliance.get(), belong ? belong->name + SlgMapTileMgr::GetServiceInfoName(belong->serverId)
                                                    : Localization::GetText("slg_syscity_text_39"));
}

void UISysCityInfoItem::OnPkgClick(int32_t index) {
    // Any index other than 1 or 3 yields no button and ends the call below.
    eng::Button* button = index == 1 ? _goPkg1.get() : index == 3 ? _goPkg3.get() : nullptr;
    if (!button || !_config) {
        return;
    }
    eng::Vector3 point = button->transform().position();
    if (const auto* rect = button->GameObject().GetComponent<eng::RectTransform>()) {
        point.x -= rect->sizeDelta().x * 0.5F;  // the button's left edge
    }
    // Without a UI camera the point stays in world coordinates.
    if (const eng::Camera* camera = Global::uiCamera()) {
        point = camera->WorldToScreenPoint(point);
    }
    point.z = 0;
    // The event gets a fresh copy of the row, so its data stays the same when this item is later
    // refilled for another city.
    CEventManager::FireEvent(
        EventSender(this),
        CEvent::OnClickSysRewardPkg(std::make_shared<JCSlgSystemCityData>(*_config), index, true, point));
}

}  // namespace wendle
