// The help row: its title, progress text and fill, the own request without a button, and the help click.
#include "alliance/ui/city/UIAllianceHelpItem.h"

#include <string>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceHelpItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"

namespace wendle {
namespace {

using T = UIAllianceHelpItem;

// Ties each layout field to its quoted name and component type under the row's registered type
// name, the one the help dialog's template row asks for.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIAllianceHelpItem", {MemberComponentRef<eng::Image, &T::_imgSlider>("_imgSlider", "Image"),
                                             MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                                             MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text"),
                                             MemberComponentRef<eng::Button, &T::_btnHelp>("_btnHelp", "Button")});
}

// Exists only so that its initialiser runs and hands the registration to the type table during
// static initialisation; nothing reads the value.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

int32_t UIAllianceHelpItem::_maxHelpTime() { return AllianceMgr::Instance()->GetMaxHelpTime(); }

void UIAllianceHelpItem::Awake() {
    if (_btnHelp) {
        // Bound once: a copy of the template carries no listener of its own.
        _btnHelp->onClick.RemoveAllListeners();
        _btnHelp->onClick.AddListener([this] { OnClickHelp(); });
    }
}

// Stores the row's data, then draws it. The index is ignored, and a null param keeps the previous
// request and its drawing.
void UIAllianceHelpItem::SetFillParam(const AnyRef& param, int32_t) {
    if (!param) {
        return;
    }
    _showData = param.Shared<UIAllianceHelpItemData>();
    ShowContent();
}

// Each widget is optional and drawn on its own. With 3 helpers and a maximum of 10 the text reads
// "3/10" and the bar fills to 0.3.
void UIAllianceHelpItem::ShowContent() {
    if (!_showData || !_showData->svrData) {
        return;
    }
    const AllianceHelpData& help = *_showData->svrData;
    const int32_t helped = static_cast<int32_t>(help.helpd.size());
    // Read once per draw, so the text and the bar use the same maximum.
    const int32_t max = _maxHelpTime();
    if (_txtDesc) {
        _txtDesc->SetText(std::to_string(helped) + "/" + std::to_string(max));
    }
    if (_imgSlider) {
        // Without a satellite nobody may help: an empty bar rather than a division by zero.
        _imgSlider->SetFillAmount(max > 0 ? static_cast<float>(helped) / static_cast<float>(max) : 0.0f);
    }
    if (_btnHelp) {
        // Set both ways on each draw, so a row refilled from the player's own request to another
        // member's gets its button back.
        _btnHelp->GameObject().SetActive(!SelfPlayerInfo::Instance()->IsSelfWithPlayerID(help.player_id));
    }
    if (_txtTitle) {
        _txtTitle->SetText(_showData->Name() + ":" + Localization::GetText("send_cd_help"));
    }
}

// Sends only the key and leaves the row as drawn; the dialog refills its list on the help events.
void UIAllianceHelpItem::OnClickHelp() {
    if (_showData) {
        AllianceMgr::Instance()->ReqHelp(_showData->helpKey);
    }
}

}  // namespace wendle
