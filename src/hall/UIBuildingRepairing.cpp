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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBuildingRepairing::RegisterClass();
    return true;
}();

using widget_show::SetText;

}  // namespace

void UIBuildingRepairing::RegisterClass() {
    DialogRegistry::Register<UIBuildingRepairing, CGameUI>(
        kResKey, true, eng::WidgetTable({"txtTitle", "txtDesc", "txt0", "txtFee", "btnClose", "btnCancel", "btnBuy"}));
}

void UIBuildingRepairing::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _txtTitle = _uiLink->Get<eng::Text>("txtTitle");
    _txtDesc = _uiLink->Get<eng::Text>("txtDesc");
    _txtBtn = _uiLink->Get<eng::Text>("txt0");
    _txtFee = _uiLink->Get<eng::Text>("txtFee");
    _uiLink->AddClickEvent("btnClose", [this] { Dispose(); });
    _uiLink->AddClickEvent("btnCancel", [this] { Dispose(); });
    _uiLink->AddClickEvent("btnBuy", [this] { OnClickRepairing(); });
    SetText(_txtTitle, Localization::GetText("damaged_buildings_title"));
    SetText(_txtBtn, Localization::GetText("btn_repairall"));
}

void UIBuildingRepairing::OnUIEnable() {
    if (uicontext && uicontext->customContex.has_value()) {
        const auto* building = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
        _openParam = building ? *building : nullptr;
        ShowContent();
    }
    BuildingMgr::Instance()->IsShowedRepaired = true;  // also without a building: the hall's notice shows once
}

void UIBuildingRepairing::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIBuildingRepairing::ShowContent() {
    const std::vector<BuildingMgr::BuildingPtr> damaged = BuildingMgr::Instance()->RepairingBuildings();
    int32_t longest = 0;
    for (const BuildingMgr::BuildingPtr& b : damaged) {
        longest = std::max(longest, b->GetRepairRemainTime());
    }
    SetText(_txtDesc, Localization::GetText("damaged_buildings_des", static_cast<int32_t>(damaged.size()),
                                            Utility::ToDayHourMin(longest)));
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
