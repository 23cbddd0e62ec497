// The batch dialog of the super-weapon factory.
#include "base/dialogs/UIMultiCreateDialog.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <string>

#include "app/Global.h"
#include "base/dialogs/UISuperUnitItem.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperWeaponMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIMultiCreateDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;

/// Shows or hides the row a cost text sits in.
void ShowRow(eng::Text* t, bool on) {
    if (!t) {
        return;
    }
    eng::Transform* parent = t->transform().parent();
    SetShown(parent ? &parent->GameObject() : &t->GameObject(), on);
}

int64_t TimesSaturated(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

}  // namespace

void UIMultiCreateDialog::RegisterClass() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w =
        eng::WidgetTable({"txtName", "txtDesc", "txtBag", "txtNumber", "txtNeedTime", "goR1/txtR1Cnt", "goR2/txtR2Cnt",
                          "goR5/txtR5Cnt", "goR6/txtR6Cnt", "btnPay", "btnNotEnough", "btnSub", "btnAdd", "btnClose"});
    w.push_back({"UIUnitItem", K::Registered, "UISuperUnitItem", {"Image"}});
    w.push_back({"sliderCount", K::Slider, {}});
    DialogRegistry::Register<UIMultiCreateDialog, CGameUI>(kResKey, true, std::move(w));
}

void UIMultiCreateDialog::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    UIUnitItem = link->Get<UISuperUnitItem>("UIUnitItem");
    txtName = link->Get<eng::Text>("txtName");
    txtDesc = link->Get<eng::Text>("txtDesc");
    txtBag = link->Get<eng::Text>("txtBag");
    txtNumber = link->Get<eng::Text>("txtNumber");
    sliderCount = link->Get<eng::Slider>("sliderCount");
    txtNeedTime = link->Get<eng::Text>("txtNeedTime");
    txtR1Cnt = link->Get<eng::Text>("txtR1Cnt");
    txtR2Cnt = link->Get<eng::Text>("txtR2Cnt");
    txtR5Cnt = link->Get<eng::Text>("txtR5Cnt");
    txtR6Cnt = link->Get<eng::Text>("txtR6Cnt");
    btnPay = link->Get("btnPay");
    btnNotEnough = link->Get("btnNotEnough");
    if (sliderCount) {
        sliderCount->onValueChanged.AddListener([this](float v) { OnSliderChanged(v); });
    }
    link->AddClickEvent("btnSub", [this] { OnClickSub(); });
    link->AddClickEvent("btnAdd", [this] { OnClickAdd(); });
    link->AddClickEvent("btnPay", [this] { OnClickPay(); });
    link->AddClickEvent("btnNotEnough", [this] { OnClickNotEnough(); });
    link->AddClickEvent("btnClose", [this] { Back(); });
}

void UIMultiCreateDialog::OnUIEnable() {
    InitConfig();
    if (!config_) {
        eng::Logger::Write(eng::LogType::Error, "_config is null!!!");
        Close();
        return;
    }
    InitUI();
}

void UIMultiCreateDialog::InitConfig() {
    config_ = nullptr;
    if (uicontext && uicontext->customContex.has_value()) {
        if (const auto* unit = std::any_cast<std::shared_ptr<UnitData>>(&uicontext->customContex)) {
            config_ = *unit;
        }
    }
    remainNumber_ = kMaxBatch;
    payCount_ = 0;
}

void UIMultiCreateDialog::InitUI() {
    if (UIUnitItem) {
        UIUnitItem->SetShowData(config_, nullptr, UISuperUnitItemType::None);
    }
    if (txtName) {
        txtName->SetText(config_->Name());
    }
    if (txtDesc) {
        txtDesc->SetText(config_->Des());
    }
    if (txtBag) {
        txtBag->SetText(text::Format("{0}", SuperWeaponMgr::Instance()->GetHoldWeaponCntByType(config_->TypeID())));
    }
    UpdateNumber();
    UpdateSlider();
}

void UIMultiCreateDialog::UpdateNumber() {
    if (txtNumber) {
        txtNumber->SetText(std::to_string(payCount_));
    }
    UpdateCostInfo();
    UpdateButtonState();
}

void UIMultiCreateDialog::UpdateSlider() {
    if (sliderCount && remainNumber_ > 0) {
        sliderCount->SetValue(1.0f / static_cast<float>(remainNumber_) * static_cast<float>(payCount_));
    }
}

void UIMultiCreateDialog::UpdateCostInfo() {
    if (!config_) {
        return;
    }
    if (txtNeedTime) {
        // In 64 bits and held to the range: one unit's time times the batch must not wrap to a negative time.
        const int64_t total = TimesSaturated(config_->ProduceOneTime(), payCount_);
        txtNeedTime->SetText(Utility::ToSampleDayHourMin(
            static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max()))));
    }
    const std::shared_ptr<JCBuildingCost> cost = config_->Cost();
    if (!cost) {
        return;
    }
    const struct {
        eng::Text* text;
        int64_t amount;
        EType kind;
    } rows[] = {{txtR1Cnt, cost->r1, EType::TYPE_R1},
                {txtR2Cnt, cost->r2, EType::TYPE_R2},
                {txtR5Cnt, cost->r5, EType::TYPE_R5},
                {txtR6Cnt, cost->r6, EType::TYPE_R6}};
    for (const auto& r : rows) {
        ShowRow(r.text, r.amount > 0);
        if (r.amount > 0) {
            Global::SetTextContent(r.text, r.kind, TimesSaturated(r.amount, payCount_), true, "N0");
        }
    }
}

void UIMultiCreateDialog::UpdateButtonState() {
    const bool ok = SuperWeaponMgr::Instance()->CheckProduceLimit(config_.get(), payCount_);
    SetShown(btnPay, ok);
    SetShown(btnNotEnough, !ok);
}

void UIMultiCreateDialog::OnClickSub() {
    changeFromClick_ = true;
    payCount_ = std::max(0, payCount_ - 1);
    UpdateNumber();
    UpdateSlider();
    // A slider already at the value reports no change: the mark must not outlive this click and swallow the next
    // drag.
    changeFromClick_ = false;
}

void UIMultiCreateDialog::OnClickAdd() {
    changeFromClick_ = true;
    payCount_ = std::min(remainNumber_, payCount_ + 1);
    UpdateNumber();
    UpdateSlider();
    // A slider already at the value reports no change: the mark must not outlive this click and swallow the next
    // drag.
    changeFromClick_ = false;
}

void UIMultiCreateDialog::OnSliderChanged(float value) {
    if (changeFromClick_) {
        changeFromClick_ = false;
        return;
    }
    if (remainNumber_ <= 0) {
        return;
    }
    const double step = 1.0 / static_cast<double>(remainNumber_);
    payCount_ = static_cast<int32_t>(
        std::clamp(std::trunc(static_cast<double>(value) / step), 0.0, static_cast<double>(remainNumber_)));
    if (payCount_ <= 0) {
        payCount_ = 0;
        if (sliderCount) {
            sliderCount->SetValueWithoutNotify(0);
        }
    }
    UpdateNumber();
}

void UIMultiCreateDialog::OnClickPay() {
    if (remainNumber_ < 1 || payCount_ < 1) {
        return;
    }
    FireEvent(CEvent::MultiCreateConfirm(config_, payCount_));
    Close();
}

void UIMultiCreateDialog::OnClickNotEnough() {
    UIPopupMessage::Show(Localization::GetText("sp_tips25"), EMessageTipsStyle::ERROR);
}

}  // namespace wendle
