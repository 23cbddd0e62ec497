// The notice of the damaged buildings and its repair-all request.
#include "hall/UIBuildingRepairing.h"

#include <algorithm>
#include <any>
#include <string>

#include "app/Global.h"
#include "app/ports/MonthlyCardPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "engine/ui/Text.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Registers the notice during static initialization and fills it when it is enabled with a
// context. OnUIEnable keeps the building and calls ShowContent, which prices the longest remaining
// repair and leaves the result in _needCost. OnClickRepairing sends that flag with the building's
// id, so the fee shown and the charge requested come from the same pass.
[[maybe_unused]] const bool kRegistered = [] {
    UIBuildingRepairing::RegisterClass();
    return true;
}();

using widget_show::SetText;

}  // namespace

// The notice's widgets, each named once: the title, the description, the repair button's label, the fee, the two
// ways out (both destroy the notice) and the repair button.
const BindTable<UIBuildingRepairing>& UIBuildingRepairing::Bindings() {
    // RegisterClass needs this table during static initialization; as a function-local static it
    // is built on the first call, whatever order the globals are initialized in.
    static const BindTable<UIBuildingRepairing> table = [] {
        using U = UIBuildingRepairing;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Text("txt0", &U::_txtBtn),
            Bind::Text("txtFee", &U::_txtFee),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnCancel", &U::OnClickClose),
            Bind::OnClick("btnBuy", &U::OnClickRepairing),
        };
    }();
    return table;
}

void UIBuildingRepairing::RegisterClass() {
    DialogRegistry::RegisterBound<UIBuildingRepairing, CGameUI>(kResKey, true, Bindings());
}

void UIBuildingRepairing::Awake() {
    CGameUI::Awake();
    SetText(_txtTitle, Localization::GetText("damaged_buildings_title"));
    SetText(_txtBtn, Localization::GetText("btn_repairall"));
}

void UIBuildingRepairing::OnClickClose() { Dispose(); }

void UIBuildingRepairing::OnUIEnable() {
    if (uicontext && uicontext->customContex.has_value()) {
        // The pointer form of any_cast yields null for a payload of another type instead of
        // throwing; the texts are then still filled, but the repair button sends nothing.
        const auto* building = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
        _openParam = building ? *building : nullptr;
        ShowContent();
    }
    BuildingMgr::Instance()->IsShowedRepaired = true;  // also without a building: the hall's notice shows once
}

void UIBuildingRepairing::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIBuildingRepairing::ShowContent() {
    const std::vector<BuildingData*> damaged = BuildingMgr::Instance()->RepairingBuildings();
    // The longest repair counts, not the sum: 100, 250 and 40 give 250. With no damaged building
    // it stays 0.
    int32_t longest = 0;
    for (const BuildingData* b : damaged) {
        longest = std::max(longest, b->GetRepairRemainTime());
    }
    SetText(_txtDesc, Localization::GetText("damaged_buildings_des", static_cast<int32_t>(damaged.size()),
                                            Utility::ToDayHourMin(longest)));
    // Free time covers the repair up to and including its own length: with 300 free, 300 costs
    // nothing, while 301 is priced on all 301, not on the 1 left over.
    int32_t fee =
        SelfPlayerInfo::Instance()->GetPlayerInfo().GetVipFreeTime() < longest ? Global::TimeToCredits(longest) : 0;
    if (MonthlyCardPort::Current()->IsMonthCardValid(kMonthH)) {
        fee = 0;
        _needCost = false;
    } else {
        _needCost = fee > 0;
    }
    SetText(_txtFee, std::to_string(fee));
}

void UIBuildingRepairing::OnClickRepairing() {
    if (_openParam) {
        BuildingMgr::Instance()->ReqRepairing(_openParam->BuildingId(), true, _needCost);
    }
    Dispose();
}

}  // namespace wendle
