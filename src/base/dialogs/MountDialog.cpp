// The mount dialog's steps, made for the turret and the super-trap dialogs.
#include "base/dialogs/MountDialog.h"

#include <any>
#include <string>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/dialogs/MountInstall.h"
#include "base/dialogs/UISetSuperTrap.h"
#include "base/dialogs/UISetTurrets.h"
#include "base/dialogs/UITrapItem.h"
#include "base/dialogs/UITurretsInfo.h"
#include "base/dialogs/UITurretsItem.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/TurretsData.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIConsumeItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;

void Warn(const std::string& text) { UIPopupMessage::Show(text, EMessageTipsStyle::WARING); }

constexpr const char* kSlider = "sliderU";  ///< the countdown's bar
constexpr const char* kItems = "goItems";   ///< the list the cells sit in

}  // namespace

// The rows every mount's table begins with, each named once: the title, the countdown's label and price, the ready and
// cancel panels, the speed-up card button and the four buttons that only click.
template <class Traits>
std::vector<BoundWidget<MountDialog<Traits>>> MountDialog<Traits>::HeadBindings() {
    using M = MountDialog;
    return {
        Bind::Text("txtTitle", &M::txtTitle),           Bind::Text("txtAttrPecU", &M::txtAttrPecU),
        Bind::Text("txtCreditsFee", &M::txtCreditsFee), Bind::Object("goReady", &M::goReady),
        Bind::Object("goCancel", &M::goCancel),         Bind::Object("btnCard", &M::btnCard, &M::OnClickCard),
        Bind::OnClick("btnClose", &M::OnClickClose),    Bind::OnClick("btnEquip", &M::OnClickStart),
        Bind::OnClick("btnCancel", &M::OnClickCancel),  Bind::OnClick("btnCredits", &M::OnClickCredits),
    };
}

// The rows every mount's table ends with: the current and target unit panels, the cost, the countdown's bar and the
// list's first cell.
template <class Traits>
std::vector<BoundWidget<MountDialog<Traits>>> MountDialog<Traits>::TailBindings() {
    using M = MountDialog;
    using K = eng::WidgetKind;
    // The cell's path is the list's name, a slash and the traits' cell name, which is also its
    // registered type; it must match the path in TailHints.
    return {
        Bind::Part("goCurTurretInfo", &M::goCurTurretInfo),
        Bind::Part("goTargetTurretInfo", &M::goTargetTurretInfo),
        Bind::Part("goConsume", &M::goConsume),
        Bind::Widget(eng::WidgetRow{kSlider, K::Slider, {}}, &M::sliderU),
        Bind::Widget(
            eng::WidgetRow{kItems + std::string("/") + Traits::kTexts.cellName, K::Registered, Traits::kTexts.cellName},
            &M::firstItem_),
    };
}

// How the tail's widgets are laid out: the list cells sit in a row after the bar (clones of the first join it), over
// the other widgets, and each cell is pressable.
template <class Traits>
std::vector<eng::WidgetRow> MountDialog<Traits>::TailHints() {
    using K = eng::WidgetKind;
    return {
        HintFor(kSlider),
        eng::WidgetRow{kItems, K::Go, {}, {"HorizontalLayoutGroup"}},
        HintWithParts(kItems + std::string("/") + Traits::kTexts.cellName, {"Image", "Button"}),
    };
}

template <class Traits>
void MountDialog<Traits>::Awake() {
    CGameUI::Awake();
    // The cell bound from the layout becomes entry 0 of items_, so the list given to ShowCells
    // starts with it; without one the list starts empty.
    if (firstItem_) {
        items_.push_back(firstItem_);
    }
}

template <class Traits>
void MountDialog<Traits>::OnUIEnable() {
    // A context without a payload keeps the building from before, while a payload of another type
    // clears it, and RefreshContent then returns at once.
    if (uicontext && uicontext->customContex.has_value()) {
        const auto* b = std::any_cast<std::shared_ptr<BuildingData>>(&uicontext->customContex);
        buildingData_ = b ? *b : nullptr;
    }
    RefreshContent();
    CEventManager::UnregEventHandler(this);  // an open request reaching the shown dialog runs this again
    using UpdateEnd = typename Traits::UpdateEnd;
    // The handlers capture this, so they rely on OnUIDisable to unregister them. A push of the
    // mount redraws only the panels.
    RegEventHandler<UpdateEnd>([this](const EventSender&, const UpdateEnd&) { OnUpdateEnd(); });
    // Research can change the levels in the list, so this push takes the full refresh, cells
    // included.
    RegEventHandler<CEvent::AcademyUpdateEnd>(
        [this](const EventSender&, const CEvent::AcademyUpdateEnd&) { RefreshContent(); });
    FireEvent(CEvent::UnSelectBuild{});
}

template <class Traits>
void MountDialog<Traits>::OnUIDisable() {
    // The choice does not outlive a hide. If an installation is running, RefreshInfo takes the
    // selection from the record again on the next enable.
    selectUnit_ = nullptr;
    CEventManager::UnregEventHandler(this);
    // Nothing shows the countdown while the dialog is hidden; the next enable's refresh reads it anew.
    CancelInvoke(&MountDialog::RefreshRemainTime);
}

template <class Traits>
bool MountDialog<Traits>::CountdownRunning() const {
    return IsInvoking(&MountDialog::RefreshRemainTime);
}

template <class Traits>
std::shared_ptr<typename Traits::Record> MountDialog<Traits>::Mounted() const {
    // Click handlers ask here instead of using record_, which is only as fresh as the last
    // RefreshInfo.
    return buildingData_ ? Traits::Find(buildingData_->BuildingId()) : nullptr;
}

template <class Traits>
void MountDialog<Traits>::RefreshContent() {
    if (!buildingData_) {
        return;
    }
    if (txtTitle) {
        txtTitle->SetText(Localization::GetText(Traits::kTexts.title));
    }
    RefreshUnits();
    RefreshInfo();
}

template <class Traits>
void MountDialog<Traits>::RefreshUnits() {
    // A flag marks the list as built, so even an empty group is sorted only once. The cells are
    // still shown anew on each call.
    if (!unitsBuilt_) {
        unitsBuilt_ = true;
        units_ = mount_install::SortedUnits(Traits::kGroup);
    }
    mount_install::ShowCells(items_, units_, Traits::kTexts.cellName,
                             [this](const std::shared_ptr<UnitData>& u) { OnClickUnits(u); });
}

template <class Traits>
void MountDialog<Traits>::RefreshInfo() {
    // OnUpdateEnd calls this directly, without the building check in RefreshContent, so it needs
    // its own.
    if (!buildingData_) {
        return;
    }
    record_ = Mounted();
    // A null record goes on only for a mount that allows an empty slot and has a type chosen;
    // everything below must therefore allow for a null record_.
    if (!record_) {
        if constexpr (!Traits::kRules.emptySlot) {
            return;  // a building without its record shows what it showed
        } else if (!selectUnit_) {
            SetShown(goCurTurretInfo, false);
            SetShown(goTargetTurretInfo, false);
            SetShown(goReady, false);
            SetShown(goCancel, false);
            ShowSlotMarks(false, false);
            CancelInvoke(&MountDialog::RefreshRemainTime);
            return;
        }
    }
    // The arrow shows in both remaining cases; the empty mark takes the place of the current panel
    // when a first mount is being chosen.
    ShowSlotMarks(true, record_ == nullptr);
    SetShown(goCurTurretInfo, record_ != nullptr);
    bool replacing = false;
    if (record_) {
        if (goCurTurretInfo) {
            goCurTurretInfo->SetShowData(record_->GetUnitData());
        }
        // A running installation overrides the player's choice, so the target panel shows the type
        // being installed. OnUpdateEnd later compares this same selection to see whether it has
        // settled.
        if (record_->IsReplacing()) {
            selectUnit_ = record_->TargetUnitData();
            replacing = true;
        }
    }
    SetShown(goTargetTurretInfo, selectUnit_ != nullptr);
    if (selectUnit_ && goTargetTurretInfo) {
        goTargetTurretInfo->SetShowData(selectUnit_);
    }
    SetShown(goReady, !replacing);
    if (!replacing && goConsume) {
        // Without a selection the time and all amounts are 0; a selection without a cost keeps its
        // time but shows zero resources. The last two amounts stay 0 unless the mount's rules ask
        // for four costs.
        const std::shared_ptr<JCBuildingCost> cost = selectUnit_ ? selectUnit_->Cost() : nullptr;
        const bool four = Traits::kRules.fourCosts && cost;
        goConsume->SetContent(selectUnit_ ? selectUnit_->ProduceOneTime() : 0, cost ? cost->r1 : 0, cost ? cost->r2 : 0,
                              four ? cost->r5 : 0, four ? cost->r6 : 0, true);
    }
    SetShown(goCancel, replacing);
    // Stopping the old countdown first keeps a repeated refresh from scheduling a second one, and
    // ends it when the installation is over or cancelled.
    CancelInvoke(&MountDialog::RefreshRemainTime);
    if (!replacing) {
        return;
    }
    int32_t total = 0;
    // The call also fills total, which scales the bar.
    const int32_t remain = record_->GetReplaceRemainTime(total);  // replacing implies a record
    SetShown(btnCard, BagMgr::Instance()->HasAcceleratorCard() && Global::TimeToCredits(remain) > 0);
    // The remaining time and the moment it was read belong together: each tick works from this
    // pair, so set both or neither.
    replacingRemainTime_ = remain;
    replaceTotalTime_ = total;
    replacingStartTime_ = eng::Time::RealtimeSinceStartup();
    // Run once by hand because the first repeat comes only after kTickRate, and the labels would
    // show old values for that half second.
    RefreshRemainTime();
    InvokeRepeating(&MountDialog::RefreshRemainTime, kTickRate, kTickRate);
}

template <class Traits>
void MountDialog<Traits>::RefreshRemainTime() {
    const int32_t rt = mount_install::RemainNow(replacingRemainTime_, replacingStartTime_);
    mount_install::ShowRemain(txtAttrPecU, txtCreditsFee, sliderU, rt, replaceTotalTime_);
    // Zero still counts as running; the ticks stop at the first value below it. The panels stay as
    // they are until a refresh, such as the one a push brings.
    if (rt < 0) {
        CancelInvoke(&MountDialog::RefreshRemainTime);
    }
}

template <class Traits>
void MountDialog<Traits>::OnClickUnits(const std::shared_ptr<UnitData>& unit) {
    if (!unit || !buildingData_) {
        return;
    }
    // Level 0 means not yet researched: the tap only warns and the earlier choice stays.
    if (unit->Level() < 1) {
        Warn(Localization::GetText("enable_unlock_txt2", unit->Name()));
        return;
    }
    const std::shared_ptr<Record> mounted = Mounted();
    if (!mounted && !Traits::kRules.emptySlot) {
        return;
    }
    // Busy is tested before same type, so during an installation any researched type gives the
    // busy tip. An empty slot skips both tests.
    if (mounted) {
        if (mounted->IsReplacing()) {
            Warn(Localization::GetText(Traits::kTexts.busyTip));
            return;
        }
        if (mount_install::SameUnit(mounted->GetUnitData().get(), unit.get())) {
            Warn(Localization::GetText(Traits::kTexts.sameTip));
            return;
        }
    }
    // Choosing sends nothing; it only redraws the target panel and the cost until the equip button
    // is pressed.
    selectUnit_ = unit;
    RefreshInfo();
}

template <class Traits>
void MountDialog<Traits>::OnClickStart() {
    if (!buildingData_) {
        return;
    }
    if (!selectUnit_) {
        Warn(Localization::GetText("turret_tip"));
        return;
    }
    // Asked only once a type is chosen, because a full queue may open the queue dialog.
    if (Traits::QueueFull()) {
        return;
    }
    if constexpr (Traits::kRules.levelLimit) {
        // A type without a config has limit 0 and sets no bar. With limit 5, a level 4 building
        // gets the warning naming 5, and a level 5 building passes.
        const int32_t limit = selectUnit_->LocConfig() ? selectUnit_->LocConfig()->superWeaponLimit : 0;
        if (buildingData_->Level() < limit) {
            Warn(Localization::GetText("sp_tips24", limit));
            return;
        }
    }
    // With an empty slot no record is needed: the slot takes its first mount this way.
    if (!Traits::kRules.emptySlot && !Mounted()) {
        return;
    }
    // ReqEquip is handed over as the step to run once the resources suffice, rather than called
    // here.
    mount_install::EquipWhenPaid(this, selectUnit_.get(), &MountDialog::ReqEquip);
}

template <class Traits>
void MountDialog<Traits>::OnBuyResourceAnswer(bool ok) {
    // Only a pop-up that reports the resources are there lets the installation go; one that did not buy them
    // would send a request the server refuses.
    if (ok) {
        ReqEquip();
    }
}

template <class Traits>
void MountDialog<Traits>::ReqEquip() {
    // Checked again because a pop-up's answer can come after a hide dropped the selection or the
    // close button dropped the building.
    if (buildingData_ && selectUnit_) {
        Traits::Equip(selectUnit_->TypeID(), buildingData_->BuildingId());
    }
}

template <class Traits>
void MountDialog<Traits>::OnClickCancel() {
    // Passes the lookup itself, not a record, so the helper can fetch the current one when it
    // needs it.
    mount_install::AskCancel<Traits>(this, &MountDialog::Mounted);
}

template <class Traits>
void MountDialog<Traits>::OnClickCard() {
    mount_install::ChooseCards<Traits>(this, &MountDialog::Mounted);
}

template <class Traits>
void MountDialog<Traits>::OnClickCredits() {
    // Unlike cancel and card, this takes the record as it is at the click, which may be null.
    mount_install::FinishForCredits<Traits>(Mounted());
}

template <class Traits>
void MountDialog<Traits>::OnClickClose() {
    // Cleared before closing, so a late answer finds no building and sends nothing. Other ways of
    // hiding keep it.
    buildingData_ = nullptr;
    Close();
}

template <class Traits>
void MountDialog<Traits>::OnUpdateEnd() {
    // The settled selection is dropped before the refresh, so the target panel no longer shows the
    // finished type in the same redraw.
    if (selectUnit_ && buildingData_ && mount_install::Settled(Mounted(), selectUnit_.get())) {
        selectUnit_ = nullptr;
    }
    RefreshInfo();
}

// The member bodies live in this source file, so each kind of mount needs its instantiation here;
// a new traits type without one fails to link.
template class MountDialog<SuperTrapMount>;
template class MountDialog<TurretMount>;

}  // namespace wendle
