// The turret dialog of a defence platform.
#include "base/dialogs/UISetTurrets.h"

#include <algorithm>
#include <any>
#include <string>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/dialogs/MountInstall.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/dialogs/UITurretsInfo.h"
#include "base/dialogs/UITurretsItem.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCBuilding.gen.h"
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

constexpr int32_t kTurretGroup = 5;

[[maybe_unused]] const bool kRegistered = [] {
    UISetTurrets::RegisterClass();
    return true;
}();

using widget_show::SetShown;

void Warn(const std::string& text) { UIPopupMessage::Show(text, EMessageTipsStyle::WARING); }

/// The manager's requests on a turret, for the shared button steps.
struct TurretOps {
    static void Cancel(TurretsData& r) { TurretsMgr::Instance()->ReqCancelEquipTurret(r.TurretsId()); }
    static void Complete(const eng::OrderedMap<int64_t, int32_t>* items, bool useCredits, TurretsData& r) {
        TurretsMgr::Instance()->ReqCompletedEquipTurret(items, useCredits, r.TurretsId());
    }
};

}  // namespace

void UISetTurrets::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = eng::WidgetTable({"txtTitle", "txtAttrPecU", "txtCreditsFee", "goReady", "goCancel",
                                                      "btnCard", "btnClose", "btnEquip", "btnCancel", "btnCredits"});
    w.push_back({"goCurTurretInfo", K::Registered, "UITurretsInfo"});
    w.push_back({"goTargetTurretInfo", K::Registered, "UITurretsInfo"});
    w.push_back({"goConsume", K::Registered, "UIConsumeItem"});
    w.push_back({"sliderU", K::Slider, {}});
    // The list cells sit in a row (clones of the first join it), over the other widgets.
    w.push_back({"goItems", K::Go, {}, {"HorizontalLayoutGroup"}});
    w.push_back({"goItems/UITurretsItem", K::Registered, "UITurretsItem", {"Image", "Button"}});
    DialogRegistry::Register<UISetTurrets, CGameUI>(kResKey, true, std::move(w));
}

void UISetTurrets::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    txtTitle = link->Get<eng::Text>("txtTitle");
    if (auto* cell = link->Get<UITurretsItem>("UITurretsItem")) {
        turretItems_.push_back(cell);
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
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
    link->AddClickEvent("btnEquip", [this] { OnClickStart(); });
    link->AddClickEvent("btnCancel", [this] { OnClickCancel(); });
    link->AddClickEvent("btnCard", [this] { OnClickCard(); });
    link->AddClickEvent("btnCredits", [this] { OnClickCredits(); });
}

void UISetTurrets::OnUIEnable() {
    if (uicontext && uicontext->customContex.has_value()) {
        const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
        buildingData_ = b ? *b : nullptr;
    }
    RefreshContent();
    CEventManager::UnregEventHandler(this);  // an open request reaching the shown dialog runs this again
    RegEventHandler<CEvent::TurretUpdateEnd>(
        [this](const EventSender&, const CEvent::TurretUpdateEnd&) { OnTurretUpdateEnd(); });
    RegEventHandler<CEvent::AcademyUpdateEnd>(
        [this](const EventSender&, const CEvent::AcademyUpdateEnd&) { RefreshContent(); });
    FireEvent(CEvent::UnSelectBuild{});
}

void UISetTurrets::OnUIDisable() {
    selectUnit_ = nullptr;
    CEventManager::UnregEventHandler(this);
    // Nothing shows the countdown while the dialog is hidden; the next enable's refresh reads it anew.
    CancelInvoke(&UISetTurrets::RefreshRemainTime);
}

bool UISetTurrets::CountdownRunning() const { return IsInvoking(&UISetTurrets::RefreshRemainTime); }

std::shared_ptr<TurretsData> UISetTurrets::Turret() const {
    return buildingData_ ? TurretsMgr::Instance()->GetTurretsByBuildingId(buildingData_->BuildingId()) : nullptr;
}

void UISetTurrets::RefreshContent() {
    if (!buildingData_) {
        return;
    }
    if (txtTitle) {
        txtTitle->SetText(Localization::GetText("btn_set_turret"));
    }
    RefreshUnits();
    RefreshTurretInfo();
}

void UISetTurrets::RefreshUnits() {
    if (!turretUnitsBuilt_) {
        turretUnitsBuilt_ = true;
        turretUnits_ = mount_install::SortedUnits(kTurretGroup);
    }
    mount_install::ShowCells(turretItems_, turretUnits_, "UITurretsItem",
                             [this](const std::shared_ptr<UnitData>& u) { OnClickUnits(u); });
}

void UISetTurrets::RefreshTurretInfo() {
    if (!buildingData_) {
        return;
    }
    turretData_ = Turret();
    if (!turretData_) {
        return;
    }
    SetShown(goCurTurretInfo, true);
    if (goCurTurretInfo) {
        goCurTurretInfo->SetShowData(turretData_->GetUnitData());
    }
    const bool replacing = turretData_->IsReplacing();
    if (replacing) {
        selectUnit_ = turretData_->TargetUnitData();
    }
    SetShown(goTargetTurretInfo, selectUnit_ != nullptr);
    if (selectUnit_ && goTargetTurretInfo) {
        goTargetTurretInfo->SetShowData(selectUnit_);
    }
    SetShown(goReady, !replacing);
    if (!replacing && goConsume) {
        const std::shared_ptr<JCBuildingCost> cost = selectUnit_ ? selectUnit_->Cost() : nullptr;
        goConsume->SetContent(selectUnit_ ? selectUnit_->ProduceOneTime() : 0, cost ? cost->r1 : 0, cost ? cost->r2 : 0,
                              0, 0, true);
    }
    SetShown(goCancel, replacing);
    CancelInvoke(&UISetTurrets::RefreshRemainTime);
    if (!replacing) {
        return;
    }
    int32_t total = 0;
    const int32_t remain = turretData_->GetReplaceRemainTime(total);
    SetShown(btnCard, BagMgr::Instance()->HasAcceleratorCard() && Global::TimeToCredits(remain) > 0);
    replacingRemainTime_ = remain;
    replaceTotalTime_ = total;
    replacingStartTime_ = eng::Time::RealtimeSinceStartup();
    RefreshRemainTime();
    InvokeRepeating(&UISetTurrets::RefreshRemainTime, kTickRate, kTickRate);
}

void UISetTurrets::RefreshRemainTime() {
    const int32_t rt = mount_install::RemainNow(replacingRemainTime_, replacingStartTime_);
    mount_install::ShowRemain(txtAttrPecU, txtCreditsFee, sliderU, rt, replaceTotalTime_);
    if (rt < 0) {
        CancelInvoke(&UISetTurrets::RefreshRemainTime);
    }
}

void UISetTurrets::OnClickUnits(const std::shared_ptr<UnitData>& unit) {
    if (!unit || !buildingData_) {
        return;
    }
    if (unit->Level() < 1) {
        Warn(Localization::GetText("enable_unlock_txt2", unit->Name()));
        return;
    }
    const std::shared_ptr<TurretsData> turret = Turret();
    if (!turret) {
        return;
    }
    if (turret->IsReplacing()) {
        Warn(Localization::GetText("turret_tip2"));
        return;
    }
    if (mount_install::SameUnit(turret->GetUnitData().get(), unit.get())) {
        Warn(Localization::GetText("turret_tip3"));
        return;
    }
    selectUnit_ = unit;
    RefreshTurretInfo();
}

void UISetTurrets::OnClickStart() {
    if (!buildingData_) {
        return;
    }
    if (!selectUnit_) {
        Warn(Localization::GetText("turret_tip"));
        return;
    }
    TurretsMgr::TurretList queue;
    if (TurretsMgr::Instance()->GetTurretFreeQueueCnt(&queue) < 1) {
        if (!queue.empty()) {
            UIQueueBusyDialog::ShowTurret(queue, nullptr);
        }
        return;
    }
    if (!Turret()) {
        return;
    }
    mount_install::EquipWhenPaid(this, selectUnit_.get(), &UISetTurrets::ReqEquip);
}

void UISetTurrets::OnBuyResourceAnswer(bool ok) {
    // Only a pop-up that reports the resources are there lets the installation go; one that did not buy them
    // would send a request the server refuses.
    if (ok) {
        ReqEquip();
    }
}

void UISetTurrets::ReqEquip() {
    if (buildingData_ && selectUnit_) {
        TurretsMgr::Instance()->ReqEquipTurret(selectUnit_->TypeID(), buildingData_->BuildingId());
    }
}

void UISetTurrets::OnClickCancel() { mount_install::AskCancel<TurretOps>(this, &UISetTurrets::Turret); }

void UISetTurrets::OnClickCard() { mount_install::ChooseCards<TurretOps>(this, &UISetTurrets::Turret); }

void UISetTurrets::OnClickCredits() { mount_install::FinishForCredits<TurretOps>(Turret()); }

void UISetTurrets::OnClickClose() {
    buildingData_ = nullptr;
    Close();
}

void UISetTurrets::OnTurretUpdateEnd() {
    if (selectUnit_ && buildingData_ && mount_install::Settled(Turret(), selectUnit_.get())) {
        selectUnit_ = nullptr;
    }
    RefreshTurretInfo();
}

}  // namespace wendle
