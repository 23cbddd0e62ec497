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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

constexpr const char* kUnitItem = "UIUnitItem";  ///< the unit cell

// The initialiser runs during static initialisation, so the dialog is registered without anyone
// calling for it. The value itself is never read, hence the attribute.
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
    // The texts are bound as "goR1/txtR1Cnt" and the like, so hiding the parent takes the whole
    // row away and not just its number. A text without a parent is hidden itself.
    eng::Transform* parent = t->transform().parent();
    SetShown(parent ? &parent->GameObject() : &t->GameObject(), on);
}

// Multiplies without wrapping. The builtin reports overflow, and the signs of the factors then
// pick the end of the range: the largest int64 times 2 stays the largest int64, and times -2 gives
// the smallest.
int64_t TimesSaturated(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

}  // namespace

// The dialog's widgets, each named once: the unit's name, description and storage, the batch size, time and four
// cost rows, the confirm button and its stand-in, the minus, plus and close buttons, the unit's cell and the slider.
const BindTable<UIMultiCreateDialog>& UIMultiCreateDialog::Bindings() {
    // Built on the first call and kept, so registration during static initialisation finds a
    // finished table whatever order the files are initialised in.
    static const BindTable<UIMultiCreateDialog> table = [] {
        using U = UIMultiCreateDialog;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Text("txtName", &U::txtName),
            Bind::Text("txtDesc", &U::txtDesc),
            Bind::Text("txtBag", &U::txtBag),
            Bind::Text("txtNumber", &U::txtNumber),
            Bind::Text("txtNeedTime", &U::txtNeedTime),
            Bind::Text("goR1/txtR1Cnt", &U::txtR1Cnt),
            Bind::Text("goR2/txtR2Cnt", &U::txtR2Cnt),
            Bind::Text("goR5/txtR5Cnt", &U::txtR5Cnt),
            Bind::Text("goR6/txtR6Cnt", &U::txtR6Cnt),
            Bind::Object("btnPay", &U::btnPay, &U::OnClickPay),
            Bind::Object("btnNotEnough", &U::btnNotEnough, &U::OnClickNotEnough),
            Bind::OnClick("btnSub", &U::OnClickSub),
            Bind::OnClick("btnAdd", &U::OnClickAdd),
            Bind::OnClick("btnClose", &U::Back),
            Bind::Part(kUnitItem, &U::UIUnitItem),
            Bind::Widget(eng::WidgetRow{"sliderCount", K::Slider, {}}, &U::sliderCount),
        };
    }();
    return table;
}

// How the widgets are laid out: the unit cell drawn as a picture.
const LayoutHintTable& UIMultiCreateDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow unit = HintWithParts(kUnitItem, {"Image"});
        return LayoutHintTable{std::move(unit)};
    }();
    return hints;
}

void UIMultiCreateDialog::RegisterClass() {
    RegisterBoundWithHints<UIMultiCreateDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIMultiCreateDialog::Awake() {
    CGameUI::Awake();
    // The listener is added here and not in OnUIEnable, where each further showing would add
    // another one.
    if (sliderCount) {
        sliderCount->onValueChanged.AddListener([this](float v) { OnSliderChanged(v); });
    }
}

void UIMultiCreateDialog::OnUIEnable() {
    // InitConfig must come first and the null test right after it, because InitUI reads `config_`
    // without testing it.
    InitConfig();
    if (!config_) {
        eng::Logger::Write(eng::LogType::Error, "_config is null!!!");
        Close();
        return;
    }
    InitUI();
}

void UIMultiCreateDialog::InitConfig() {
    // The old unit is dropped first, so a missing or wrong context leaves null and OnUIEnable
    // closes the dialog instead of showing the previous unit.
    config_ = nullptr;
    if (uicontext && uicontext->customContex.has_value()) {
        // The pointer form of any_cast gives null on another type instead of throwing. The type
        // must match exactly: only a `std::shared_ptr<UnitData>` is accepted.
        if (const auto* unit = std::any_cast<std::shared_ptr<UnitData>>(&uicontext->customContex)) {
            config_ = *unit;
        }
    }
    // The upper bound of the batch is the fixed maximum. Storage does not lower it;
    // UpdateButtonState judges that for each chosen count.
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

// Redraws what depends on the count except the slider. OnSliderChanged can therefore call it
// without moving the handle under the user's drag.
void UIMultiCreateDialog::UpdateNumber() {
    if (txtNumber) {
        txtNumber->SetText(std::to_string(payCount_));
    }
    UpdateCostInfo();
    UpdateButtonState();
}

void UIMultiCreateDialog::UpdateSlider() {
    // The slider runs from 0 to 1, so a count of 5 out of 20 becomes 0.25. The test keeps the
    // division away from zero.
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
        // The total is cut to the int32 range before the cast, since the formatter is handed a
        // 32-bit value.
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
        // Visibility follows the price of one unit and not the total, so at a count of 0 the rows
        // stay in place and show 0. With a unit price of 500 and a count of 3, the row shows 1500.
        ShowRow(r.text, r.amount > 0);
        if (r.amount > 0) {
            Global::SetTextContent(r.text, r.kind, TimesSaturated(r.amount, payCount_), true, "N0");
        }
    }
}

void UIMultiCreateDialog::UpdateButtonState() {
    const bool ok = SuperWeaponMgr::Instance()->CheckProduceLimit(config_.get(), payCount_);
    // The two buttons get opposite states from one check, so one of them is shown at any count.
    SetShown(btnPay, ok);
    SetShown(btnNotEnough, !ok);
}

void UIMultiCreateDialog::OnClickSub() {
    // SetValue in UpdateSlider comes back through OnSliderChanged, which would work the count out
    // again from a rounded float. A count of 7 is stored as about 0.34999999, which divided by
    // 0.05 truncates to 6. The mark makes the handler skip that report.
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
    // The count stops at the bound: at 20 a further press leaves 20.
    payCount_ = std::min(remainNumber_, payCount_ + 1);
    UpdateNumber();
    UpdateSlider();
    // A slider already at the value reports no change: the mark must not outlive this click and swallow the next
    // drag.
    changeFromClick_ = false;
}

void UIMultiCreateDialog::OnSliderChanged(float value) {
    if (changeFromClick_) {
        // The report caused by a click is used up here. The count is already set and drawn by the
        // click handler.
        changeFromClick_ = false;
        return;
    }
    if (remainNumber_ <= 0) {
        return;
    }
    // One unit's share of the slider, 0.05 for a batch of 20. Truncation drops the unfinished
    // step, so 0.37 gives 7.4 and then 7.
    const double step = 1.0 / static_cast<double>(remainNumber_);
    payCount_ = static_cast<int32_t>(
        std::clamp(std::trunc(static_cast<double>(value) / step), 0.0, static_cast<double>(remainNumber_)));
    if (payCount_ <= 0) {
        payCount_ = 0;
        if (sliderCount) {
            // A drag short of the first step counts as 0, so the handle is put back to the start.
            // SetValueWithoutNotify keeps this from calling the handler again.
            sliderCount->SetValueWithoutNotify(0);
        }
    }
    UpdateNumber();
}

void UIMultiCreateDialog::OnClickPay() {
    // With a count of 0 the press does nothing and the dialog stays open.
    if (remainNumber_ < 1 || payCount_ < 1) {
        return;
    }
    // The event goes out before Close, while the unit and the count are still those the user
    // confirmed.
    FireEvent(CEvent::MultiCreateConfirm(config_, payCount_));
    Close();
}

void UIMultiCreateDialog::OnClickNotEnough() {
    // Only a message: the count is kept and the dialog stays open, so the user can choose a
    // smaller batch.
    UIPopupMessage::Show(Localization::GetText("sp_tips25"), EMessageTipsStyle::ERROR);
}

}  // namespace wendle
