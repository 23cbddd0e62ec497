// The reinforcement request: held against capacity, the lent units' cells, the once-a-second wait and the send.
#include "alliance/ui/resources/UIAllianceSendHelp.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/dialogs/UIAllianceInvite.h"
#include "alliance/ui/reinforce/UnitItem.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitItemData.h"
#include "base/units/UnitMgr.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Fills the reinforcement request dialog whenever it is enabled and sends the player's message.
// OnUIEnable adds up the lent units, holds the sum against Capacity, makes or reuses the unit
// cells and, if a wait is left, starts OnTick once a second. Both work on `_endTime`, the seconds
// left. StopCountdown ends the ticking, whether the wait has run out or the dialog is disabled.
constexpr const char* kUnitRow = "goUnitItem";  ///< the unit row template

}  // namespace

// The mask and close button (both close), the message, the units held against the tower's capacity with its bar,
// the wait, the send button, and the unit rows' parent with the row template.
const BindTable<UIAllianceSendHelp>& UIAllianceSendHelp::Bindings() {
    // Built on the first call and shared by all dialogs of this class. The rows hold pointers to
    // members, not to an object, so one table fits each instance.
    static const BindTable<UIAllianceSendHelp> table = [] {
        using K = eng::WidgetKind;
        using U = UIAllianceSendHelp;
        return BindTable<U>{
            Bind::OnClick("imgMask", &U::Close),
            Bind::Widget(eng::WidgetRow{"inputField", K::Input, {}}, &U::_inputMsg),
            Bind::Text("txtCurNum", &U::_curHelpArm),
            Bind::Text("txtSendColdTime", &U::_txtColdTime),
            Bind::Widget(eng::WidgetRow{"sliderPower", K::Img, {}}, &U::_imagePowerSlider),
            Bind::Button("btnSend", &U::_btnSend, &U::OnClickSend),
            Bind::Object("goUnitItemContent", &U::_goUnitContent),
            Bind::OnClick("btnClose", &U::Close),
            Bind::Widget(eng::WidgetRow{kUnitRow, K::Registered, "UnitItem"}, &U::_goUnitItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the unit cell template is saved hidden, with its own widgets.
const LayoutHintTable& UIAllianceSendHelp::LayoutHints() {
    static const LayoutHintTable hints = PartHints(UnitItem::Widgets(kUnitRow, true), kUnitRow);
    return hints;
}

void UIAllianceSendHelp::RegisterClass() {
    RegisterBoundWithHints<UIAllianceSendHelp, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Takes the value of the first attribute in the tower's list, so the order of that list matters. A
// missing building manager counts like a missing tower. A result of 0 makes `held < capacity`
// false in OnUIEnable even when nothing is held.
int64_t UIAllianceSendHelp::Capacity() {
    BuildingMgr* buildings = BuildingMgr::Instance();
    const auto tower =
        buildings ? buildings->GetBuildingData(static_cast<int32_t>(BUILDING_TYPE::BUILDING_RADIO_TOWER)) : nullptr;
    if (!tower) {
        return 0;
    }
    const auto& attrs = tower->GetAttrDatas();
    return attrs.empty() ? 0 : attrs.front().CurValue;
}

void UIAllianceSendHelp::Awake() {
    CGameUI::Awake();
    if (_inputMsg) {
        // Set here and not in OnUIEnable, so enabling the dialog again does not overwrite what the
        // player has typed. The text goes in without raising the field's change callback.
        _inputMsg->SetTextWithoutNotify(Localization::GetText("reinforce_default"));
    }
}

void UIAllianceSendHelp::OnUIEnable() {
    _openParam = UIAllianceInvite::OpenParamOf(uicontext);
    _allSupportUnits = UnitMgr::Instance()->GetSupportUnit();
    // No tower, or one without attributes, takes nothing; the bar of a capacity of 0 stays empty.
    const int64_t capacity = Capacity();
    int64_t held = 0;
    for (const auto& record : _allSupportUnits) {
        if (record && record->unitData) {
            // The first factor is widened before the multiplication, so product and sum are worked
            // out in 64 bits: 100,000 units storing 50,000 each give 5,000,000,000, which 32 bits
            // could not hold. Records without unit data add nothing.
            held += int64_t{record->unitData->OnceStorage()} * record->count();
        }
    }
    if (_curHelpArm) {
        _curHelpArm->SetText(Localization::GetText("reinforce_now") + std::to_string(held) + "/" +
                             std::to_string(capacity));
    }
    if (_imagePowerSlider) {
        // The division is done in floating point, since whole numbers would give 0 for any partly
        // filled bar: 300 held of 1200 fills 0.25.
        _imagePowerSlider->SetFillAmount(
            capacity > 0 ? static_cast<float>(static_cast<double>(held) / static_cast<double>(capacity)) : 0.0f);
    }
    ShowSend(held < capacity);
    const int64_t self = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    // The wait is looked up under a key that ends in the player's own id, so player 42 reads
    // "union_c_f_r_42".
    _endTime = AllianceMgr::Instance()->GetVarEndTime("union_c_f_r_" + std::to_string(self));
    if (_txtColdTime) {
        _txtColdTime->SetText("");
    }
    // Cells from an earlier opening are all hidden first. If five were made then and three are
    // needed now, the last two stay hidden.
    for (UnitItem* cell : _listUnitItem) {
        cell->GameObject().SetActive(false);
    }
    const size_t shown = units_.Take(_allSupportUnits.size());
    for (size_t i = 0; i < shown; ++i) {
        UnitItem* cell = i < _listUnitItem.size() ? _listUnitItem[i] : nullptr;
        if (!cell) {
            eng::SceneObject* copy =
                _goUnitItem && _goUnitContent ? eng::Instantiate(*_goUnitItem, &_goUnitContent->transform()) : nullptr;
            cell = copy ? copy->GetComponent<UnitItem>() : nullptr;
            if (!cell) {
                // Stopping here keeps cell i matched to unit i. Skipping ahead would append the
                // next cell at the wrong position.
                break;
            }
            _listUnitItem.push_back(cell);
        }
        cell->GameObject().SetActive(true);
        cell->Show(_allSupportUnits[i], nullptr);
    }
    // A running wait overrides the capacity check above and hides the button.
    if (_endTime >= 1) {
        ShowSend(false);
        if (_txtColdTime) {
            _txtColdTime->SetText(Localization::GetText("reinforce_next") + Utility::ToDayHourMin(_endTime));
        }
        // Any earlier repeat is cancelled before a new one starts; two running together would take
        // two seconds off per second.
        StopCountdown();
        InvokeRepeating(&UIAllianceSendHelp::OnTick, 1.0f, 1.0f);
    }
}

void UIAllianceSendHelp::OnUIDisable() { StopCountdown(); }

void UIAllianceSendHelp::StopCountdown() { CancelInvoke(&UIAllianceSendHelp::OnTick); }

void UIAllianceSendHelp::OnTick() {
    if (_txtColdTime) {
        _txtColdTime->SetText(Localization::GetText("reinforce_next") + Utility::ToDayHourMin(_endTime));
    }
    if (_endTime < 1) {
        if (_txtColdTime) {
            _txtColdTime->SetText("");
        }
        ShowSend(true);
        StopCountdown();
    }
    // Lowered only after it has been shown. From 2, the ticks write 2 and then 1, and the third
    // finds 0, clears the line and stops. The lower limit keeps the value from going below 0 on
    // that last tick.
    _endTime = std::max(_endTime - 1, 0);
}

void UIAllianceSendHelp::ShowSend(bool shown) {
    if (_btnSend) {
        _btnSend->GameObject().SetActive(shown);
    }
}

// A missing input field is treated like an empty message: the player gets a tip and the dialog
// stays open. Otherwise the dialog closes right after the request is handed over, without looking
// at a result.
void UIAllianceSendHelp::OnClickSend() {
    const std::string message = _inputMsg ? _inputMsg->text() : std::string();
    if (message.empty()) {
        UIPopupTips::ShowLocalized("chat_null");
        return;
    }
    AllianceMgr::Instance()->ReqReinforcements(message);
    Close();
}

}  // namespace wendle
