// The screen over the alliance city's map: its widgets, the event handlers, the title and the editing mode.
#include "alliance/ui/city/UIAllianceCityMain.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/city/UIAllianceCityFunButtonInfo.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/AllianceBuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHallMainRedItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using EditorKind = CEvent::AllianceCityInfo::eType;
using CityBuilding = CEvent::AllianceCityBuilding::eType;

using widget_show::SetText;

// Shared by the widget table and the layout hints, so both always name the same object; a hint
// under another name would not reach the bar that `_goBottom` is bound to.
constexpr const char* kBottom = "goBottom";  ///< the function bar

/// Calls the screen's countdown after each fixed step until the routine is stopped with the screen's routines.
eng::Routine EveryFixedStep(UIAllianceCityMain* screen) {
    // The loop has no exit of its own: `OnUIDisable` ends it through `StopAllRoutines`, which
    // keeps the raw `screen` pointer from being used by a disabled screen. Awaiting first means
    // the countdown is not touched before the next fixed step, and without the await the loop
    // would not give control back.
    for (;;) {
        co_await eng::WaitForFixedUpdate{};
        screen->RefreshCountDownTime();
    }
}

/// `value` rounded to two decimals, halves to even (the default rounding mode of `nearbyint`).
double RoundTwoDecimals(double value) { return std::nearbyint(value * 100) / 100; }

// Announces the departure by event, with no sender, and changes nothing on the screen itself.
// Callers that are in editing mode end it first.
void LeaveCity() {
    CEvent::GoAllianceCityEvent e;
    e.type = CEvent::GoAllianceCityEvent::eType::Out;
    CEventManager::FireEvent(EventSender(nullptr), e);
}

}  // namespace

// The screen's widgets, each named once: the alliance's level, name, resources and countdown, its icon and level bar,
// the visitor's mask, the chat button with its badge, the home button, the officers' build corner and the function
// bar.
const BindTable<UIAllianceCityMain>& UIAllianceCityMain::Bindings() {
    // Built once, on the first call, and then shared by reference. Child widgets are addressed by
    // path from their parent, so `chat` and `corner` serve as prefixes: the badge resolves to
    // "btnChat/imgChatRed".
    static const BindTable<UIAllianceCityMain> table = [] {
        using K = eng::WidgetKind;
        using D = UIAllianceCityMain;
        const std::string chat = "btnChat";
        const std::string corner = "goBotLeft";
        return BindTable<D>{
            Bind::Text("txtLv", &D::_level),
            Bind::Text("txtUnionName", &D::_name),
            Bind::Text("txtRes", &D::_resNum),
            Bind::Text("txtCountDown", &D::_countDown),
            Bind::Image("imgUnionIcon", &D::_allianceIcon),
            Bind::Image("imgProcess", &D::_levelUpProcess),
            Bind::Object("goMask", &D::_goMask),
            Bind::Button(chat, &D::_btnChat, &D::OnClickChat),
            Bind::Widget(eng::WidgetRow{chat + "/imgChatRed", K::Registered, "UIHallMainRedItem"}, &D::_chatTips),
            Bind::OnClick("btnHome", &D::OnClickHome),
            Bind::Object(corner, &D::_goBotLeft),
            Bind::Button(corner + "/btnBuild", &D::_btnBuild, &D::OnClickBuild),
            Bind::Object(kBottom, &D::_goBottom),
        };
    }();
    return table;
}

// How the widgets are laid out: the function bar carries its buttons' table.
const LayoutHintTable& UIAllianceCityMain::LayoutHints() {
    static const LayoutHintTable hints = {HintWithParts(kBottom, {"UIAllianceCityFunButtonInfo"})};
    return hints;
}

void UIAllianceCityMain::RegisterClass() {
    RegisterBoundWithHints<UIAllianceCityMain, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIAllianceCityMain::Awake() {
    SingleInstanceUI::Awake();
    // The bar's component sits on the bound object itself. It stays null when the object or the
    // component is absent, which is why later uses test it. The bar starts hidden because no
    // building is selected yet.
    _funBtnInfo = _goBottom ? _goBottom->GetComponent<UIAllianceCityFunButtonInfo>() : nullptr;
    SetShown(_goBottom.get(), false);
}

void UIAllianceCityMain::OnUIEnable() {
    if (uicontext && uicontext->customContex.has_value()) {
        // The pointer form of `any_cast` gives null for a payload of another type instead of
        // throwing. In that case, or without a payload, the record already held is kept. This has
        // to come before the refreshes below, which read `_openParam`.
        if (const auto* city = std::any_cast<std::shared_ptr<CJsonAllianceInfo>>(&uicontext->customContex)) {
            _openParam = *city;
        }
    }
    RegEventHandler<CEvent::SelectBuild>(
        [this](const EventSender&, const CEvent::SelectBuild& e) { OnEventSelectBuilding(e.data); });
    RegEventHandler<CEvent::UnSelectBuild>(
        [this](const EventSender&, const CEvent::UnSelectBuild&) { OnEventUnselectBuilding(); });
    RegEventHandler<CEvent::AllianceInfo>(
        [this](const EventSender&, const CEvent::AllianceInfo& e) { AllianceInfo(e.allianceInfo); });
    RegEventHandler<CEvent::PlayerBaseUpdate>(
        [this](const EventSender&, const CEvent::PlayerBaseUpdate&) { OnPlayerDataChange(); });
    RegEventHandler<CEvent::AllianceCityInfo>([this](const EventSender&, const CEvent::AllianceCityInfo& e) {
        OnEditorUpdate(static_cast<int32_t>(e.type));
    });
    RegEventHandler<CEvent::AllianceCityBuilding>(
        [this](const EventSender&, const CEvent::AllianceCityBuilding& e) { OnUpgrade(static_cast<int32_t>(e.type)); });
    RegEventHandler<CEvent::AllianceBuildingUpdate>(
        [this](const EventSender&, const CEvent::AllianceBuildingUpdate& e) { OnBuildingUpdate(e.BuildingId); });
    // Started on each enable and stopped on each disable, so one countdown loop runs at a time. It
    // idles while the target is 0.
    StartRoutine(EveryFixedStep(this));
    _selectBuild = nullptr;
    RefreshAllianceState();
    RefreshChatTips();
    ShowTitle();
}

// Undoes what `OnUIEnable` set up. The handlers capture `this`, so they must not outlive the
// enabled screen, and a second enable would otherwise register them twice.
void UIAllianceCityMain::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopAllRoutines();
}

void UIAllianceCityMain::RefreshAllianceState() {
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    _isInAlliance = player.IsInUnion();
    if (_isInAlliance) {
        // The city counts as the player's own when both alliance ids match; a missing record makes
        // it a visited one.
        _isMineAllianceCity = _openParam && player.UnionId() == _openParam->union_id;
        _mineRank = AllianceMgr::Instance()->GetMineAllianceRank();
        // The comparison is strict: rank 4 sees the build corner, rank 3 does not. The corner
        // follows the rank, while the build button inside it follows the editing mode in
        // `SetBuildingState`.
        SetShown(_goBotLeft.get(), _mineRank > kOfficerRank);
    }
    SetShown(_goMask.get(), !_isMineAllianceCity);
    // Comes last and puts the screen into its resting state: no countdown, bar closed, build
    // button shown.
    SetBuildingState(false);
}

void UIAllianceCityMain::RefreshChatTips() {
    if (_chatTips) {
        _chatTips->SetRedCnt(0);
    }
}

void UIAllianceCityMain::ShowTitle() {
    // The title data lives in the nested `clan` record. Without it the widgets keep what they
    // showed before.
    const std::shared_ptr<CJsonAllianceBase> clan = _openParam ? _openParam->clan : nullptr;
    if (!clan) {
        return;
    }
    SetText(_level, std::to_string(clan->level));
    if (_levelUpProcess) {
        // An alliance without a next level (or a record without one) shows an empty bar, not a division by zero.
        const double fill =
            clan->next_exp != 0 ? RoundTwoDecimals(static_cast<double>(clan->exp) / clan->next_exp) : 0.0;
        _levelUpProcess->SetFillAmount(static_cast<float>(fill));
    }
    SetText(_name, _openParam->union_name);
    SetText(_resNum, std::to_string(clan->contribution));
    ImageRefHelperExt::SetSpriteDynamic(_allianceIcon.get(), "u_f" + std::to_string(clan->flag));
}

void UIAllianceCityMain::ShowBottom(bool shown) { SetShown(_goBottom.get(), shown); }

void UIAllianceCityMain::SetBuildingState(bool isInBuilding) {
    // Leaving clears both times: a target of 0 stops the countdown, and a cleared last value lets
    // the next session draw its first second. Entering leaves them alone, because `OnEditorUpdate`
    // has set the target just before.
    if (!isInBuilding) {
        _targetCountDownTime = 0;
        _endCountDownTime = 0;
    }
    _isInBuilding = isInBuilding;
    ShowBottom(false);
    SetShown(_countDown.get(), isInBuilding);
    SetShown(_btnBuild.get(), !isInBuilding);
}

void UIAllianceCityMain::RefreshCountDownTime() {
    if (_targetCountDownTime <= 0) {
        return;
    }
    const int64_t remaining = _targetCountDownTime - Utility::GetServerTime();
    // Fixed steps come more often than the seconds change, so the text is rewritten only when the
    // remaining value differs from the last one. With a target of 1300 and a server time of 1000
    // it is 300, and further steps within that second stop here.
    if (remaining == _endCountDownTime) {
        return;
    }
    _endCountDownTime = remaining;
    // A clock that jumped far back cannot overflow the 32-bit time text.
    const int64_t shown = std::clamp<int64_t>(remaining, 0, std::numeric_limits<int32_t>::max());
    SetText(_countDown, Util::GetTimeShow(static_cast<int32_t>(shown), "mm:ss"));
    // Also true for negative values, so a step that arrives late still ends the session; at -2 the
    // text shows zero. `SetBuildingState` zeroes the target, so the next step returns at the top
    // and the exit request goes out once per session.
    if (remaining < 1) {
        SetBuildingState(false);
        AllianceMgr::Instance()->ReqExitEditing();
    }
}

void UIAllianceCityMain::OnClickChat() { DialogsPort::Current()->OpenUI("UIChat", nullptr, true); }

void UIAllianceCityMain::OnClickBuild() {
    // Only the flag: the screen changes when the server grants the mode.
    _isInBuilding = true;
    AllianceMgr::Instance()->ReqEnterEditing();
}

void UIAllianceCityMain::OnClickHome() {
    // In editing mode the first press ends the mode and stays in the city; a second press leaves.
    // The flag is already set while the enter request is pending, so a press in that time takes
    // this branch too.
    if (_isInBuilding) {
        UIPopupTips::ShowLocalized("union_city_build_tip3");
        AllianceMgr::Instance()->ReqExitEditing();
        SetBuildingState(false);
        return;
    }
    LeaveCity();
}

void UIAllianceCityMain::OnPlayerDataChange() {
    // Player updates arrive for many reasons; while the player still belongs to an alliance they
    // change nothing here. Otherwise a running editing session is ended before the city is left.
    if (SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion()) {
        return;
    }
    if (_isInBuilding) {
        AllianceMgr::Instance()->ReqExitEditing();
        SetBuildingState(false);
    }
    LeaveCity();
}

void UIAllianceCityMain::AllianceInfo(const std::shared_ptr<CJsonAllianceInfo>& record) {
    // Records of other alliances are ignored. As the id is unchanged, a newer record cannot alter
    // whose city this is, so redrawing the title is enough.
    if (!record || !_openParam || record->union_id != _openParam->union_id) {
        return;
    }
    _openParam = record;
    ShowTitle();
}

void UIAllianceCityMain::OnEventSelectBuilding(const std::shared_ptr<BaseMapBuildData>& data) {
    ShowBottom(true);
    if (_funBtnInfo && data) {
        _selectBuild = data;
        // The bar receives the editing flag at the moment of selection; a later change of mode
        // reaches it through a new selection.
        _funBtnInfo->SetData(data, _isInBuilding);
    }
}

void UIAllianceCityMain::OnEventUnselectBuilding() {
    _selectBuild = nullptr;
    ShowBottom(false);
}

void UIAllianceCityMain::OnEditorUpdate(int32_t type) {
    // Sent for every type, before the type is examined, so a selection made under the previous
    // mode is not carried into the next one.
    CEventManager::FireEvent(EventSender(this), CEvent::ResetSelectBuild());
    if (type != static_cast<int32_t>(EditorKind::EnterEditing)) {
        return;
    }
    // The end is fixed on the server clock when the mode is granted, not when the button is
    // pressed, so waiting for the answer costs no editing time. At server time 1000 a session of
    // 300 seconds ends at 1300.
    _targetCountDownTime = Utility::GetServerTime() + _allCountDownTime;
    UIPopupTips::ShowLocalized("union_city_build_tip2");
    SetBuildingState(true);
}

void UIAllianceCityMain::OnUpgrade(int32_t type) {
    if (type == static_cast<int32_t>(CityBuilding::Upgrade)) {
        RefreshSelected();
    }
}

void UIAllianceCityMain::OnBuildingUpdate(int64_t buildingId) {
    // Updates of buildings other than the selected one do not concern the bar.
    if (_selectBuild && _selectBuild->Id == buildingId) {
        RefreshSelected();
    }
}

void UIAllianceCityMain::RefreshSelected() {
    if (!_isMineAllianceCity || !_selectBuild || !_funBtnInfo) {
        return;
    }
    // Looks the building up again by id, since the update may have replaced the object the bar
    // holds. When none is found the bar keeps its content; passing null on would leave it nothing
    // to draw.
    if (std::shared_ptr<AllianceBuildingData> building = AllianceMgr::Instance()->GetBuildingData(_selectBuild->Id)) {
        _funBtnInfo->RefreshData(building);
    }
}

}  // namespace wendle
