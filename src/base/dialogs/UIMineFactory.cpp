// The mine factory's dialog.
#include "base/dialogs/UIMineFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIMineInfo.h"
#include "base/dialogs/UIMineItem.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIConsumeItem.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Runs the mine factory dialog with two views that exclude each other: the mine slots with their
// production, and the upgrade of the mine type. OnUIEnable fetches the factory, starts on the slot
// view and subscribes to events, and RefreshContent redraws whichever view bShowUpgrade_ selects.
// Each view has a repeating tick for its remaining time, which its redraw cancels and restarts.
// Presses check state and costs, then send requests to BuildingMgr or AcademyMgr; the dialog
// redraws when their update events arrive, not when the request is sent.
constexpr int32_t kFactoryKind = static_cast<int32_t>(BUILDING_TYPE::BUILDING_MINE_FACTORY);
constexpr int32_t kMineKind = static_cast<int32_t>(BUILDING_TYPE::BUILDING_MINE);
constexpr const char* kQuickUpgrade = "btnQuickUpgrade";  ///< the quick upgrade, the last of the upgrade's buttons
constexpr const char* kTimeRow = "goTotalTime";           ///< the upgrade's total time row
constexpr const char* kMineUpgrade = "btnMineUpgrade";    ///< the mine upgrade, greyed when it cannot start
constexpr const char* kConsumeU = "goConsumeU";           ///< the upgrade's costs
constexpr const char* kSlotGrid = "svfSlots/goSlots";     ///< the mine-field slots' grid

/// The first mine-field slot, whose copies stand beside it.
std::string FirstSlot() { return std::string(kSlotGrid) + "/UIMineItem"; }

[[maybe_unused]] const bool kRegistered = [] {
    UIMineFactory::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;
/// Whole percent steps of `done` over `total`; 0 for a total below 1 rather than a division by zero.
float WholePercent(double done, double total) {
    // Rounds down, so the bar is full only when done reaches total: 1 of 3 gives floor(33.3) / 100
    // = 0.33, and 199 of 200 gives 0.99 and not 1.
    return total >= 1 ? static_cast<float>(std::floor(done * 100.0 / total) / 100.0) : 0.0f;
}

/// The buy-credits prompt of the mine factory; its answer does nothing, unlike the other home-base dialogs, which
/// open the payment screen.
void ShowBuyCredits() {
    UIPopupDialog::ShowBuyCredits([](EButtonType) {}, nullptr);
}

/// The shortfall of `keys` of a cost; its "total" is 0 when nothing is short.
::wendle::Data Shortfall(const JCBuildingCost& cost, bool withR6) {
    ::wendle::Data costs(DATA_TYPE::Type_Dictionary);
    // Amounts are entered under the names that CalcResourceNeed works on. With withR6 false the r6
    // entry is left out altogether, so a cost in r6 does not count toward the shortfall.
    costs.set("r1", cost.r1);
    costs.set("r2", cost.r2);
    costs.set("r5", cost.r5);
    if (withR6) {
        costs.set("r6", cost.r6);
    }
    ::wendle::Data need(DATA_TYPE::Type_Dictionary);
    BagMgr::Instance()->CalcResourceNeed(costs, need);
    return need;
}

}  // namespace

// The dialog's widgets, each named once: the base view (the mine type, its upgrade tips and button, the production
// cost, the total time with its bar and quick finish, the first slot cell) and the upgrade view (the current and next
// level, the research cost and button, the running research's bar, fee and buttons), and the close button.
const BindTable<UIMineFactory>& UIMineFactory::Bindings() {
    static const BindTable<UIMineFactory> table = [] {
        using U = UIMineFactory;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Text("txtTitle", &U::txtTitle),
            Bind::Object("goBase", &U::goBase),
            Bind::Text("txtUpgradeTips", &U::txtUpgradeTips),
            Bind::Text("txtAttrPec", &U::txtAttrPec),
            Bind::Text("txtQuickFee", &U::txtQuickFee),
            Bind::Object("btnQuick", &U::btnQuick, &U::OnClickQuick),
            Bind::Object("goUpgrade", &U::goUpgrade),
            Bind::Object("goCur", &U::goCur),
            Bind::Object("goNext", &U::goNext),
            Bind::Object("goUUpgrade", &U::goUUpgrade),
            Bind::Object("btnUpgrade", &U::btnUpgrade, &U::OnClickUpgrade),
            Bind::Object("goUpdrading", &U::goUpdrading),
            Bind::Text("txtAttrPecU", &U::txtAttrPecU),
            Bind::Text("txtQUFee", &U::txtQUFee),
            Bind::OnClick("btnCancel", &U::OnClickCancel),
            Bind::OnClick(kQuickUpgrade, &U::OnClickQuickUpgrade),
            Bind::Text(std::string(kTimeRow) + "/txtTotalTime", &U::txtTotalTime),
            Bind::Widget(eng::WidgetRow{kMineUpgrade, K::Btn, {}}, &U::btnMineUpgrade, &U::OnClickMineUpgrade),
            Bind::Part("imgMine", &U::imgMine),
            Bind::Part("goConsumeP", &U::goConsumeP),
            Bind::Part(kConsumeU, &U::goConsumeU),
            Bind::Widget(eng::WidgetRow{FirstSlot(), K::Registered, "UIMineItem"}, &U::firstMineItem_),
            Bind::Widget(eng::WidgetRow{"sliderP", K::Slider, {}}, &U::sliderP),
            Bind::Widget(eng::WidgetRow{"sliderU", K::Slider, {}}, &U::sliderU),
        };
    }();
    return table;
}

// How the widgets are laid out: the total time's row, the mine upgrade's grey-out, and the mine-field slots in a grid
// that scrolls, the first slot's copies beside it, each slot holding its widgets inside its grid cell.
const LayoutHintTable& UIMineFactory::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        return LayoutHintTable{
            HintFor(kQuickUpgrade),
            {kTimeRow, K::Go, {}},
            GreyHint(kMineUpgrade),
            HintFor(kConsumeU),
            eng::WidgetRow{kSlotGrid, K::Go, {}, {"GridLayoutGroup"}},
            cell_rows::OneCellHint(FirstSlot()),
        };
    }();
    return hints;
}

void UIMineFactory::RegisterClass() {
    RegisterBoundWithHints<UIMineFactory, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIMineFactory::Awake() {
    CGameUI::Awake();
    if (firstMineItem_) {
        // The list starts with this single cell, and a size of 1 is what tells RefreshOwnedMine to
        // make the other slots.
        mineItems_.push_back(firstMineItem_);
    }
    MakeInfoCopies();
}

// Puts one copy of the mine info widget under the current-level and one under the next-level
// object. It may be called repeatedly: Awake and RefreshUpgrade both do so, and a copy that exists
// is kept while one that could not be made earlier is tried again.
void UIMineFactory::MakeInfoCopies() {
    if (!imgMine) {
        return;
    }
    const auto copyUnder = [this](eng::SceneObject* parent) -> UIMineInfo* {
        if (!parent) {
            return nullptr;
        }
        eng::SceneObject* copy = eng::Instantiate(imgMine->GameObject(), &parent->transform());
        if (!copy) {
            return nullptr;
        }
        // Puts the copy at its parent's origin, since the offset of the original belongs to
        // another place in the layout.
        copy->transform().SetLocalPosition({0, 0, 0});
        return copy->GetComponent<UIMineInfo>();
    };
    if (!upgradeCur_) {
        upgradeCur_ = copyUnder(goCur);
    }
    if (!upgradeNext_) {
        upgradeNext_ = copyUnder(goNext);
    }
}

void UIMineFactory::OnUIEnable() {
    data_ = BuildingMgr::Instance()->GetBuildingData(kFactoryKind);
    // Each showing starts on the slot view, even when the dialog was last hidden in the upgrade
    // view.
    bShowUpgrade_ = false;
    RefreshContent();
    // Removes this dialog's handlers before adding them, so enabling it twice in a row does not
    // make one event refresh it twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AcademyUpdateEnd>(
        [this](const EventSender&, const CEvent::AcademyUpdateEnd&) { RefreshContent(); });
    RegEventHandler<CEvent::Prebuild>([this](const EventSender&, const CEvent::Prebuild& e) {
        // The start of placing a mine closes the dialog; a Prebuild of another building kind
        // leaves it open.
        if (e.typeId == kMineKind) {
            Close();
        }
    });
    RegEventHandler<CEvent::BuildingUpdate>([this](const EventSender&, const CEvent::BuildingUpdate& e) {
        // The upgrade view shows no slots, so building updates are passed over there. OnClickClose
        // refreshes when it returns to the slots, which picks up what changed meanwhile.
        if (e.BType == kMineKind && !bShowUpgrade_) {
            RefreshContent();
        }
    });
}

void UIMineFactory::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // Both ticks are cancelled whichever view was open, so neither goes on updating a hidden
    // dialog.
    CancelInvoke(&UIMineFactory::RefreshRemainTime);
    CancelInvoke(&UIMineFactory::RefreshUpgradeRemainTime);
}

bool UIMineFactory::TotalTicking() const { return IsInvoking(&UIMineFactory::RefreshRemainTime); }

// Asks BuildingMgr anew instead of using data_, so the answer does not depend on when the dialog
// was last enabled. A missing factory counts as not upgrading.
bool UIMineFactory::FactoryUpgrading() const {
    const auto factory = BuildingMgr::Instance()->GetBuildingData(kFactoryKind);
    return factory && factory->IsUpgrading();
}

void UIMineFactory::RefreshContent() {
    // Without a factory record the widgets keep their last state. RefreshOwnedMine relies on this
    // check, as it uses data_ without testing it.
    if (!data_) {
        return;
    }
    SetShown(goBase, !bShowUpgrade_);
    SetShown(goUpgrade, bShowUpgrade_);
    if (bShowUpgrade_) {
        SetText(txtTitle, Localization::GetText("upgrade_mine_btn"));
        RefreshUpgrade();
        return;
    }
    SetText(txtTitle, data_->GetSelfNameLv());
    RefreshMineInfo();
    RefreshOwnedMine();
}

void UIMineFactory::RefreshMineInfo() {
    mineAcademy_ = AcademyMgr::Instance()->GetAcademyData(AcademyData::MineTypeId);
    if (!mineAcademy_) {
        return;
    }
    if (imgMine) {
        imgMine->SetShowData(mineAcademy_);
    }
    const bool upgradable = mineAcademy_->Level() != mineAcademy_->MaxLvel();
    SetShown(txtUpgradeTips, upgradable);
    SetShown(btnMineUpgrade, upgradable);
    // The grey look follows the same FactoryUpgrading test that OnClickMineUpgrade makes, so
    // change the two together. At the top level the button is hidden and its grey state is left as
    // it is.
    if (auto* gray = btnMineUpgrade ? btnMineUpgrade->GetComponent<GrayGraphics>() : nullptr; gray && upgradable) {
        gray->SetGray(FactoryUpgrading());
    }
    const std::shared_ptr<UnitData> unit = mineAcademy_->AboutUnit();
    const std::shared_ptr<JCBuildingCost> cost = unit ? unit->Cost() : nullptr;
    if (goConsumeP && unit) {
        // A unit without a cost record still shows its production time, with zeros for the
        // resources.
        goConsumeP->SetContent(unit->ProduceOneTime(), cost ? cost->r1 : 0, cost ? cost->r2 : 0, cost ? cost->r5 : 0,
                               cost ? cost->r6 : 0, false);
    }
}

void UIMineFactory::RefreshOwnedMine() {
    mineDatas_ = data_->GetOwnedMines();
    // Ordering by building id keeps a mine in the same slot from one refresh to the next, whatever
    // order the data arrives in.
    std::stable_sort(mineDatas_.begin(), mineDatas_.end(),
                     [](const auto& a, const auto& b) { return a->BuildingId() < b->BuildingId(); });
    // Copies are made on the first refresh only; later ones find more than one cell. With no first
    // cell in the layout the list is empty and no slots are made.
    if (mineItems_.size() == 1) {
        eng::SceneObject& tmpl = mineItems_.front()->GameObject();
        for (int i = 1; i < kSlots; ++i) {
            eng::SceneObject* copy = eng::Instantiate(tmpl, tmpl.parent() ? &tmpl.parent()->transform() : nullptr);
            auto* cell = copy ? copy->GetComponent<UIMineItem>() : nullptr;
            if (!cell) {
                // Stops at the first copy that cannot be made and carries on with the cells there
                // are, since the loops below go by the list's size and not by kSlots.
                break;
            }
            copy->SetName("UIMineItem" + std::to_string(i));
            mineItems_.push_back(cell);
        }
    }
    const int32_t capacity = data_->GetCapacity();
    const auto onClick = [this](UIMineItem& item) { OnClickSlot(item); };
    for (size_t i = 0; i < mineItems_.size(); ++i) {
        if (i < mineDatas_.size()) {
            mineItems_[i]->SetShowData(mineDatas_[i], true, onClick);
        } else {
            // Cells past the owned mines are empty, and the flag separates usable from locked
            // ones. With 3 mines and a capacity of 5, cells 0 to 2 show mines, 3 and 4 get true,
            // and cells from 5 on get false.
            mineItems_[i]->SetShowData(nullptr, static_cast<int64_t>(i) < capacity, onClick);
        }
    }
    totalRemainTime_ = data_->GetTotalProduceMineRemainTime();
    const bool running = totalRemainTime_ > 0;
    // The text's parent is the whole time row, so its other contents disappear along with the
    // number.
    SetShown(txtTotalTime ? txtTotalTime->GameObject().parent() : nullptr, running);
    SetShown(btnQuick, running);
    // Cancelled before the decision, so a refresh during production does not add a second tick and
    // one after its end leaves none running.
    CancelInvoke(&UIMineFactory::RefreshRemainTime);
    if (running) {
        // Belongs to the totalRemainTime_ read just above: TotalLeft subtracts the time since this
        // moment from it, so the two must be renewed together.
        recordStartTime_ = eng::Time::RealtimeSinceStartup();
        InvokeRepeating(&UIMineFactory::RefreshRemainTime, kTickRate, kTickRate);
        // The first repeat comes only after kTickRate, so the texts are filled once by hand to
        // avoid showing old values until then.
        RefreshRemainTime();
    }
    const int32_t filled = data_->GetTotalMineCnt();
    const auto owned = static_cast<int32_t>(mineDatas_.size());
    // With 2 filled mines out of 5 owned the text begins with "2/5" and the bar stands at 0.4.
    // With no mines it reads "0/0" and WholePercent gives 0.
    SetText(txtAttrPec, text::Format("{0}/{1}", filled, owned) + Localization::GetText("mine_produced_txt"));
    if (sliderP) {
        sliderP->SetValue(WholePercent(filled, owned));
    }
}

// Counts down locally between refreshes without asking the data again. Elapsed time is rounded
// down, so a stored 60 s after 2.9 s gives 58. The result goes below 0 once the time has run out,
// which the callers use as the sign that it is over.
int64_t UIMineFactory::TotalLeft() const {
    const double elapsed = eng::Time::RealtimeSinceStartup() - recordStartTime_;
    return int64_t{totalRemainTime_} - static_cast<int64_t>(std::floor(elapsed));
}

void UIMineFactory::RefreshRemainTime() {
    const int64_t left = TotalLeft();
    // A remaining time of exactly 0 is still drawn; the row and the quick button go away on the
    // first tick below it. The slots themselves wait for the next full refresh.
    if (left < 0) {
        SetShown(btnQuick, false);
        SetShown(txtTotalTime ? txtTotalTime->GameObject().parent() : nullptr, false);
        CancelInvoke(&UIMineFactory::RefreshRemainTime);
        return;
    }
    SetText(txtTotalTime, Utility::ToDayHourMin(static_cast<int32_t>(left)));
    SetText(txtQuickFee, std::to_string(Global::TimeToCredits(static_cast<int32_t>(left))));
}

// Sorts the press by the slot's state, and the order matters: locked, then without a mine field,
// then filled, then in production, and what is left is an empty field that can start a mine. The
// field is tested for null before its state is asked.
void UIMineFactory::OnClickSlot(UIMineItem& item) {
    if (!item.Unlock()) {
        UIPopupTips::ShowLocalized("mine_locked_tip");
        return;
    }
    const std::shared_ptr<BuildingData> field = item.Data();
    if (!field) {
        if (data_) {
            data_->PresetMineField();
        }
        return;
    }
    // The answers below can come long after this call, so they capture the plain id and not the
    // cell or the building, which a refresh may have replaced by then.
    const int64_t id = field->BuildingId();
    if (field->IsMineFilled()) {
        UIPopupDialog::Open1(Localization::GetText("tip"), Localization::GetText("system_tips_43", field->Name()),
                             Localization::GetText("system_tips_44"), [id](EButtonType b) {
                                 // None stands for leaving the prompt without choosing; any other
                                 // answer confirms.
                                 if (b != EButtonType::None) {
                                     BuildingMgr::Instance()->ReqCancelProduceMine(id);
                                 }
                             });
        return;
    }
    // Neither filled nor empty means the mine is still being made. Such a press cancels it at
    // once, while a filled mine asks first.
    if (!field->IsEmptyMineField()) {
        BuildingMgr::Instance()->ReqCancelProduceMine(id);
        return;
    }
    const std::shared_ptr<UnitData> unit = mineAcademy_ ? mineAcademy_->AboutUnit() : nullptr;
    const std::shared_ptr<JCBuildingCost> cost = unit ? unit->Cost() : nullptr;
    if (!cost) {
        return;
    }
    // Only r1, r2 and r5 are measured for a mine, as the factory always has.
    const ::wendle::Data need = Shortfall(*cost, false);
    // Nothing is short, so production starts directly. Otherwise the purchase window is shown and
    // the request is sent only after it reports a purchase.
    if (need.getLongLong("total") == 0) {
        BuildingMgr::Instance()->ReqProduceMine(id);
        return;
    }
    UIPopupBuyResource::Show(
        need,
        [id](bool bought) {
            if (bought) {
                BuildingMgr::Instance()->ReqProduceMine(id);
            }
        },
        false);
}

// In the upgrade view the close button goes back to the slots; a second press then closes the
// dialog.
void UIMineFactory::OnClickClose() {
    if (bShowUpgrade_) {
        bShowUpgrade_ = false;
        RefreshContent();
        return;
    }
    Close();
}

void UIMineFactory::OnClickMineUpgrade() {
    // The button stays pressable while it is grey, so the refusal is made here.
    if (FactoryUpgrading()) {
        return;
    }
    bShowUpgrade_ = true;
    RefreshContent();
}

void UIMineFactory::OnClickQuick() {
    const int64_t left = TotalLeft();
    if (left < 0) {
        return;
    }
    // The price is worked out again at the press, as the label may be up to one tick old. The time
    // is held within 32 bits before the narrowing cast.
    const int32_t credits = Global::TimeToCredits(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, credits, 0)) {
        BuildingMgr::Instance()->ReqCompletedProduceMine();
        return;
    }
    ShowBuyCredits();
}

void UIMineFactory::RefreshUpgrade() {
    if (!data_) {
        return;
    }
    const std::shared_ptr<AcademyData> record = AcademyMgr::Instance()->GetAcademyData(AcademyData::MineTypeId);
    if (record) {
        // Fills in copies that Awake could not make; existing ones are kept.
        MakeInfoCopies();
        if (upgradeCur_) {
            upgradeCur_->SetShowData(record);
        }
        nextRecord_ = AcademyMgr::Instance()->GetOnceAcademyData(AcademyData::MineTypeId);
        if (nextRecord_) {
            // The raised level is set on the separately fetched nextRecord_, so record keeps the
            // real one. Level 4 of 10 previews 5, and level 10 of 10 previews 10 again instead of
            // going past the top.
            nextRecord_->SetLevel(std::min(record->Level() + 1, record->MaxLvel()));
            if (upgradeNext_) {
                upgradeNext_->SetShowData(nextRecord_);
            }
        }
    }
    const bool researching = record && record->IsResearching();
    // The cost part and the running part exclude each other, and without a record both are hidden.
    SetShown(goUUpgrade, record && !researching);
    if (record && !researching && goConsumeU) {
        // At the top level there is no further step to pay for, so the cost row is cleared to
        // zeros instead of keeping the amounts of the step before.
        if (record->Level() >= record->MaxLvel()) {
            goConsumeU->SetContent(0, 0, 0, 0, 0, false);
            goConsumeU->SetR88(0, false);
        } else if (const std::shared_ptr<JCBuildingCost> cost = record->Cost()) {
            goConsumeU->SetContent(cost->time, cost->r1, cost->r2, cost->r5, cost->r6, true);
            // In an items entry, index 0 is the item's id and index 1 the amount, as the check in
            // OnClickUpgrade shows. IsNeedProp must be asked before reading the first entry.
            goConsumeU->SetR88(cost->IsNeedProp() ? cost->items[0][1] : 0, true);
        }
    }
    SetShown(goUpdrading, researching);
    // Cancelled on each redraw, so there is one tick while research runs and none once it has
    // ended or been cancelled.
    CancelInvoke(&UIMineFactory::RefreshUpgradeRemainTime);
    if (researching) {
        InvokeRepeating(&UIMineFactory::RefreshUpgradeRemainTime, kTickRate, kTickRate);
        RefreshUpgradeRemainTime();
    }
}

void UIMineFactory::RefreshUpgradeRemainTime() {
    const std::shared_ptr<AcademyData> record = AcademyMgr::Instance()->GetAcademyData(AcademyData::MineTypeId);
    // The record is fetched again on each tick, and the tick ends itself when it is gone.
    if (!record) {
        CancelInvoke(&UIMineFactory::RefreshUpgradeRemainTime);
        return;
    }
    int32_t total = 0;
    // The call also fills total, the full length of the research. With a total of 600 s and 150 s
    // remaining the bar stands at 450 / 600 = 0.75; a total of 0 leaves it empty.
    const int32_t remaining = record->GetResearchRemainTime(total);
    SetText(txtAttrPecU, Utility::ToDayHourMin(remaining));
    if (sliderU) {
        sliderU->SetValue(WholePercent(static_cast<double>(total) - remaining, total));
    }
    SetText(txtQUFee, std::to_string(Global::TimeToCredits(remaining)));
}

void UIMineFactory::OnClickUpgrade() {
    const std::shared_ptr<AcademyData> record = AcademyMgr::Instance()->GetAcademyData(AcademyData::MineTypeId);
    if (!record || !data_) {
        return;
    }
    // Refused before the cost is looked at, with a tip, because the upgrade button is not hidden
    // at the top level.
    if (record->Level() >= record->MaxLvel()) {
        UIPopupTips::ShowLocalized("base_uperr_fully");
        return;
    }
    const std::shared_ptr<JCBuildingCost> cost = record->Cost();
    if (!cost) {
        return;
    }
    // The item is checked on its own and first, because Shortfall measures resources and not
    // items: offering to buy resources would not help a player who lacks the item.
    if (cost->IsNeedProp() &&
        !BagMgr::Instance()->CheckResEnough(EType::TYPE_ITEM, cost->items[0][1], cost->items[0][0])) {
        UIPopupMessage::Show(Localization::GetText("not_enough_silicon_2"), EMessageTipsStyle::ERROR);
        return;
    }
    // Unlike the production of a mine, the research also counts r6.
    const ::wendle::Data need = Shortfall(*cost, true);
    const int32_t typeId = record->TypeId();
    if (need.getLongLong("total") == 0) {
        AcademyMgr::Instance()->ReqUpgradeAcademy(typeId, nullptr);
        return;
    }
    UIPopupBuyResource::Show(
        need,
        [typeId](bool bought) {
            if (bought) {
                AcademyMgr::Instance()->ReqUpgradeAcademy(typeId, nullptr);
            }
        },
        false);
}

void UIMineFactory::OnClickCancel() {
    const std::shared_ptr<AcademyData> record = AcademyMgr::Instance()->GetAcademyData(AcademyData::MineTypeId);
    if (!record || !record->IsResearching()) {
        return;
    }
    // The cost is used for the prompt's text only, where r1 and r2 read 0 if there is none. The
    // cancel request itself needs just the type id, copied so that the answer does not rely on the
    // record.
    const std::shared_ptr<JCBuildingCost> cost = record->Cost();
    const int32_t typeId = record->TypeId();
    UIPopupDialog::Open1(
        Localization::GetText("tip"),
        Localization::GetText("cancel_upgrade_mine", record->Name(), cost ? cost->r1 : 0, cost ? cost->r2 : 0),
        Localization::GetText("btn_cancel_upgrade"), [typeId](EButtonType b) {
            if (b != EButtonType::None) {
                AcademyMgr::Instance()->ReqCancelUpgradeAcademy(typeId);
            }
        });
}

void UIMineFactory::OnClickQuickUpgrade() {
    const std::shared_ptr<AcademyData> record = AcademyMgr::Instance()->GetAcademyData(AcademyData::MineTypeId);
    if (!record) {
        return;
    }
    const int32_t remaining = record->GetResearchRemainTime();
    // Research with less than a second left, or none at all, costs nothing to wait for, so no
    // request is sent. OnClickQuick differs in letting a remaining time of 0 through.
    if (remaining < 1) {
        return;
    }
    const int32_t credits = Global::TimeToCredits(remaining);
    // The credits are only compared here, not deducted; the request names the research type and
    // leaves out the price. Too few credits lead to the prompt instead.
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, credits, 0)) {
        AcademyMgr::Instance()->ReqCompletedUpgradeAcademy(record->TypeId());
        return;
    }
    ShowBuyCredits();
}

}  // namespace wendle
