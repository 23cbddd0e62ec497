// The city tab of the alliance dialog: its fill from the alliance record and the command centre's row, and its button.
#include "alliance/ui/city/UIAllianceCity.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "app/ports/DialogsPort.h"
#include "config/JCManager.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceCity;
using widget_show::SetShown;

constexpr const char* kBuildingIcons = "Assets/ArtResources/Textures/Icons/Building/";

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceCity", {
                                            MemberComponentRef<eng::Image, &T::_imgIcon>("_imgIcon", "Image"),
                                            MemberComponentRef<eng::Image, &T::_imgBuilding>("_imgBuilding", "Image"),
                                            MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtCost>("_txtCost", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtAllRes>("_txtAllRes", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
                                            MemberComponentRef<eng::Text, &T::_txtBtn>("_txtBtn", "Text"),
                                            MemberComponentRef<eng::Button, &T::_btnAction>("_btnAction", "Button"),
                                        });
}

// The initialiser does the work: it hands RegisterFields to the type table during static
// initialisation, and the value itself is not read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetText;

}  // namespace

// The listener is added here and not in Show, which runs for every refresh and would stack up a
// further listener each time.
void UIAllianceCity::Awake() {
    if (_btnAction) {
        _btnAction->onClick.AddListener([this] { OnClickAction(); });
    }
}

// Fills the panel in one pass: alliance record, command centre, its config row, then cost and
// stock. The result is kept in _isOpenCity, which also steers the later click.
void UIAllianceCity::Show(const std::shared_ptr<UIAllianceOpenParam>& param) {
    GameObject().SetActive(true);
    _param = param ? param->baseData : nullptr;
    _centerBuilding = _param ? _param->GetBuildingData(static_cast<int16_t>(kCenterType)) : nullptr;
    if (!_centerBuilding) {
        return;  // an alliance without a centre record keeps what the panel showed before
    }
    const auto config = JCManager::Instance()->GetConfig<JCAllianceCenter>();
    // The table is keyed by the level written as text, so a centre of level 3 looks up "3".
    const JCCommandCenterData* row =
        config ? config->union_command_center.Find(std::to_string(_centerBuilding->level)) : nullptr;
    // The row shares the table's lifetime, so a reload of the tables cannot leave it dangling.
    _jcAllianceCenterCfg = row ? std::shared_ptr<const JCCommandCenterData>(config, row) : nullptr;
    // A level without a row costs 0 per hour, and a stock of 0 then already counts as enough.
    _costNum = _jcAllianceCenterCfg ? _jcAllianceCenterCfg->consumption_per_hour : 0;
    const std::shared_ptr<CJsonAllianceBase>& clan = _param->clan;
    const int64_t stock = clan ? clan->contribution : 0;
    // The stock has to cover one full hour, and an exact match is enough: at a cost of 300, a
    // stock of 299 keeps the city closed and 300 opens it.
    _isOpenCity = stock >= _costNum;

    SetText(_txtTip, Localization::GetText("union_city_close_tip", _costNum));
    // The tip's text is set in either case, but it is visible only while the city is closed.
    SetShown(_txtTip.get(), !_isOpenCity);
    SetText(_txtAllRes, std::to_string(stock));
    SetText(_txtCost, std::to_string(_costNum) + "/h");
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), "u_f" + std::to_string(clan ? clan->flag : 0));
    SetText(_txtName, clan ? clan->name : std::string());
    // Label and click read the same flag, so the button does what it says.
    SetText(_txtBtn, Localization::GetText(_isOpenCity ? "union_city_entry" : "union_contribute"));
    SetText(_txtLevel, Localization::GetText("level_single", clan ? clan->level : 0));
    // Levels above the top picture share it: level 3 gives basecenter_lv3, while level 7 is cut to
    // 5 and gives basecenter_lv5.
    const int32_t picture = std::min(_centerBuilding->level, kTopPicture);
    ImageRefHelperExt::SetSpriteDynamic(_imgBuilding.get(), "basecenter_lv" + std::to_string(picture), kBuildingIcons);
}

void UIAllianceCity::Hide() { GameObject().SetActive(false); }

// Acts on the flag worked out by the last Show and does not compare stock and cost again. After a
// change in the stock, Show has to run before the button changes its way.
void UIAllianceCity::OnClickAction() {
    if (!_isOpenCity) {
        DialogsPort::Current()->OpenUI("UIAllianceContribute", nullptr, false);
        return;
    }
    AllianceMgr::Instance()->InviteAllianceCity(_param);
}

}  // namespace wendle
