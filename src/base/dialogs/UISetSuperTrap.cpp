// The super-trap dialog of a trap building.
#include "base/dialogs/UISetSuperTrap.h"

#include <algorithm>
#include <any>
#include <string>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/dialogs/MountInstall.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/dialogs/UITrapItem.h"
#include "base/dialogs/UITurretsInfo.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/SuperTrapMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UIConsumeItem.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupUseAccelerate.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

constexpr int32_t kTrapGroup = 13;

[[maybe_unused]] const bool kRegistered = [] {
    UISetSuperTrap::RegisterClass();
    return true;
}();

using widget_show::SetShown;

void Warn(const std::string& text) { UIPopupMessage::Show(text, EMessageTipsStyle::WARING); }

/// The manager's requests on a super trap, for the shared button steps.
struct TrapOps {
    static void Cancel(SuperTrapData& r) { SuperTrapMgr::Instance()->ReqCancelEquipTrap(r.TrapId()); }
    static void Complete(const eng::OrderedMap<int64_t, int32_t>* items, bool useCredits, SuperTrapData& r) {
        SuperTrapMgr::Instance()->ReqCompletedEquipTrap(items, useCredits, r.TrapId());
    }
};

}  // namespace

void UISetSuperTrap::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w =
        eng::WidgetTable({"txtTitle", "txtAttrPecU", "txtCreditsFee", "goReady", "goCancel", "btnCard", "btnClose",
                          "btnEquip", "btnCancel", "btnCredits", "imgArrow", "imgEmpty"});
    w.push_back({"goCurTurretInfo", K::Registered, "UITurretsInfo"});
    w.push_back({"goTargetTurretInfo", K::Registered, "UITurretsInfo"});
    w.push_back({"goConsume", K::Registered, "UIConsumeItem"});
    w.push_back({"sliderU", K::Slider, {}});
    // The list cells sit in a row (clones of the first join it), over the other widgets.
    w.push_back({"goItems", K::Go, {}, {"HorizontalLayoutGroup"}});
    w.push_back({"goItems/UITrapItem", K::Registered, "UITrapItem", {"Image", "Button"}});
    DialogRegistry::Register<UISetSuperTrap, CGameUI>(kResKey, true, std::move(w));
}

void UISetSuperTrap::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle = link->Get<eng::Text>("txtTitle");
    if (auto* cell = link->Get<UITrapItem>("UITrapItem")) {
        trapItems_.push_back(cell);
    }
    goCurTurretInfo = link->Get<UITurretsInfo>("goCurTurretInfo");
    goTargetTurretInfo = link->Get<UITurretsInfo>("goTargetTurretInfo");
    goReady = link->Get("goReady");
    goConsume = link->Get<UIConsumeItem>("goConsume");
    goCancel = link->Get("goCancel");
    sliderU = link->Get<eng::Slider>("sliderU");
    txtAttrPecU = link->Get<eng::Text>("txtAttrPecU");
    btnCard = link->Get("btnCard");
    txtCreditsFee = link->Get<eng::Text>("txtCreditsFee");
    imgArrow = link->Get("imgArrow");
    imgEmpty = link->Get("imgEmpty");
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
    link->AddClickEvent("btnEquip", [this] { OnClickStart(); });
    link->AddClickEvent("btnCancel", [this] { OnClickCancel(); });
    link->AddClickEvent("btnCard", [this] { OnClickCard(); });
    link->AddClickEvent("btnCredits", [this] { OnClickCredits(); });
}

void UISetSuperTrap::OnUIEnable() {
    if (uicontext && uicontext->customContex.has_value()) {
        const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
        buildingData_ = b ? *b : nullptr;
    }
    RefreshContent();
    CEventManager::UnregEventHandler(this);  // an open request reaching the shown dialog runs this again
    RegEventHandler<CEvent::TrapUpdateEnd>(
        [this](const EventSender&, const CEvent::TrapUpdateEnd&) { OnTrapUpdateEnd(); });
    RegEventHandler<CEvent::AcademyUpdateEnd>(
        [this](const EventSender&, const CEvent::AcademyUpdateEnd&) { RefreshContent(); });
    FireEvent(CEvent::UnSelectBuild{});
}

void UISetSuperTrap::OnUIDisable() {
    selectUnit_ = nullptr;
    CEventManager::UnregEventHandler(this);
    // Nothing shows the countdown while the dialog is hidden; the next enable's refresh reads it anew.
    CancelInvoke(&UISetSuperTrap::RefreshRemainTime);
}

bool UISetSuperTrap::CountdownRunning() const { return IsInvoking(&UISetSuperTrap::RefreshRemainTime); }

std::shared_ptr<SuperTrapData> UISetSuperTrap::Trap() const {
    return buildingData_ ? SuperTrapMgr::Instance()->GetTrapByBuildingId(buildingData_->BuildingId()) : nullptr;
}

void UISetSuperTrap::RefreshContent() {
    if (!buildingData_) {
        return;
    }
    if (txtTitle) {
        txtTitle->SetText(Localization::GetText("sp_tips26"));
    }
    RefreshUnits();
    RefreshTrapInfo();
}

void UISetSuperTrap::RefreshUnits() {
    if (!trapUnitsBuilt_) {
        trapUnitsBuilt_ = true;
        trapUnits_ = mount_install::SortedUnits(kTrapGroup);
    }
    mount_install::ShowCells(trapItems_, trapUnits_, "UITrapItem",
                             [this](const std::shared_ptr<UnitData>& u) { OnClickUnits(u); });
}

void UISetSuperTrap::RefreshTrapInfo() {
    if (!buildingData_) {
        return;
    }
    trapData_ = Trap();
    if (!trapData_ && !selectUnit_) {
        SetShown(goCurTurretInfo, false);
        SetShown(goTargetTurretInfo, false);
        SetShown(goReady, false);
        SetShown(goCancel, false);
        SetShown(imgArrow, false);
        SetShown(imgEmpty, false);
        CancelInvoke(&UISetSuperTrap::RefreshRemainTime);
        return;
    }
    SetShown(imgArrow, true);
    SetShown(goCurTurretInfo, trapData_ != nullptr);
    SetShown(imgEmpty, trapData_ == nullptr);
    bool replacing = false;
    if (trapData_) {
        if (goCurTurretInfo) {
            goCurTurretInfo->SetShowData(trapData_->GetUnitData());
        }
        if (trapData_->IsReplacing()) {
            selectUnit_ = trapData_->TargetUnitData();
            replacing = true;
        }
    }
    SetShown(goTargetTurretInfo, selectUnit_ != nullptr);
    if (selectUnit_ && goTargetTurretInfo) {
        goTargetTurretInfo->SetShowData(selectUnit_);
    }
    SetShown(goReady, !replacing);
    if (!replacing && goConsume) {
        const std::shared_ptr<JCBuildingCost> cost = selectUnit_ ? selectUnit_->Cost() : nullptr;
        goConsume->SetContent(selectUnit_ ? selectUnit_->ProduceOneTime() : 0, cost ? cost->r1 : 0, cost ? cost->r2 : 0,
                              cost ? cost->r5 : 0, cost ? cost->r6 : 0, true);
    }
    SetShown(goCancel, replacing);
    CancelInvoke(&UISetSuperTrap::RefreshRemainTime);
    if (!replacing) {
        return;
    }
    int32_t total = 0;
    const int32_t remain = trapData_->GetReplaceRemainTime(total);  // replacing implies a record
    SetShown(btnCard, BagMgr::Instance()->HasAcceleratorCard() && Global::TimeToCredits(remain) > 0);
    replacingRemainTime_ = remain;
    replaceTotalTime_ = total;
    replacingStartTime_ = eng::Time::RealtimeSinceStartup();
    RefreshRemainTime();
    InvokeRepeating(&UISetSuperTrap::RefreshRemainTime, kTickRate, kTickRate);
}

void UISetSuperTrap::RefreshRemainTime() {
    const int32_t rt = mount_install::RemainNow(replacingRemainTime_, replacingStartTime_);
    mount_install::ShowRemain(txtAttrPecU, txtCreditsFee, sliderU, rt, replaceTotalTime_);
    if (rt < 0) {
        CancelInvoke(&UISetSuperTrap::RefreshRemainTime);
    }
}

void UISetSuperTrap::OnClickUnits(const std::shared_ptr<UnitData>& unit) {
    if (!unit || !buildingData_) {
        return;
    }
    if (unit->Level() < 1) {
        Warn(Localization::GetText("enable_unlock_txt2", unit->Name()));
        return;
    }
    if (const std::shared_ptr<SuperTrapData> trap = Trap()) {
        if (trap->IsReplacing()) {
            Warn(Localization::GetText("sp_tips27"));
            return;
        }
        if (mount_install::SameUnit(trap->GetUnitData().get(), unit.get())) {
            Warn(Localization::GetText("sp_tips28"));
            return;
        }
    }
    selectUnit_ = unit;
    RefreshTrapInfo();
}

void UISetSuperTrap::OnClickStart() {
    if (!buildingData_) {
        return;
    }
    if (!selectUnit_) {
        Warn(Localization::GetText("turret_tip"));
        return;
    }
    SuperTrapMgr::TrapList queue;
    if (SuperTrapMgr::Instance()->GetTrapFreeQueueCnt(&queue) < 1) {
        if (!queue.empty()) {
            UIQueueBusyDialog::ShowTrap(queue, nullptr);
        }
        return;
    }
    const int32_t limit = selectUnit_->LocConfig() ? selectUnit_->LocConfig()->superWeaponLimit : 0;
    if (buildingData_->Level() < limit) {
        Warn(Localization::GetText("sp_tips24", limit));
        return;
    }
    // No record is needed: an empty slot takes its first trap this way.
    mount_install::EquipWhenPaid(this, selectUnit_.get(), &UISetSuperTrap::ReqEquip);
}

void UISetSuperTrap::OnBuyResourceAnswer(bool ok) {
    // Only a pop-up that reports the resources are there lets the installation go; one that did not buy them
    // would send a request the server refuses.
    if (ok) {
        ReqEquip();
    }
}

void UISetSuperTrap::ReqEquip() {
    if (buildingData_ && selectUnit_) {
        SuperTrapMgr::Instance()->ReqEquipTrap(selectUnit_->TypeID(), buildingData_->BuildingId());
    }
}

void UISetSuperTrap::OnClickCancel() { mount_install::AskCancel<TrapOps>(this, &UISetSuperTrap::Trap); }

void UISetSuperTrap::OnClickCard() { mount_install::ChooseCards<TrapOps>(this, &UISetSuperTrap::Trap); }

void UISetSuperTrap::OnClickCredits() { mount_install::FinishForCredits<TrapOps>(Trap()); }

void UISetSuperTrap::OnClickClose() {
    buildingData_ = nullptr;
    Close();
}

void UISetSuperTrap::OnTrapUpdateEnd() {
    if (selectUnit_ && buildingData_ && mount_install::Settled(Trap(), selectUnit_.get())) {
        selectUnit_ = nullptr;
    }
    RefreshTrapInfo();
}

}  // namespace wendle
