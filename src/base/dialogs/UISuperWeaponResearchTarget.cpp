// The running-research panel of the super-weapon research dialog.
#include "base/dialogs/UISuperWeaponResearchTarget.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/Global.h"
#include "base/dialogs/UIUnitResearchItem.h"
#include "base/research/AcademyData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Shows the research in progress with its stars, remaining time, progress bar and finishing price,
// or an idle look when there is none. RefreshUI is the single entry: it stores the research, sets
// the parts that stay fixed during a step and starts a repeating timer. The timer calls
// RefreshTime, which updates the parts that change and stops itself once the research is no longer
// running. The stored research is shared by the timer and by the two buttons, which pass it on to
// the unit research item's static functions.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISuperWeaponResearchTarget;
    using eng::Image;
    using eng::Text;
    std::vector<eng::UiField> f = {
        MemberComponentRef<eng::Button, &T::btnLevelFinish>("btnLevelFinish", "Button"),
        MemberComponentRef<eng::Button, &T::btnCancel>("btnCancel", "Button"),
        MemberComponentRef<Image, &T::imgIcon>("imgIcon", "Image"),
        MemberObjectRef<&T::starRoot>("starRoot"),
        MemberComponentRef<Text, &T::txtStateTip>("txtStateTip", "Text"),
        MemberComponentRef<Image, &T::timeBarBg>("timeBarBg", "Image"),
        MemberComponentRef<Image, &T::timeBarLight>("timeBarLight", "Image"),
        MemberComponentRef<Text, &T::txtRemainTime>("txtRemainTime", "Text"),
        MemberComponentRef<Text, &T::txtLevelFinishCreditCnt>("txtLevelFinishCreditCnt", "Text")};
    for (size_t i = 0; i < UISuperWeaponResearchTarget::kStarCount; ++i) {
        f.push_back(ComponentRef<T, Image>(
            "stars" + std::to_string(i), "Image", [i](const T& t) { return t.stars[i].get(); },
            [i](T& t, Image* img) { t.stars[i] = img; }));
    }
    for (size_t i = 0; i < 2; ++i) {
        f.push_back(SpriteName<T>(
            "starIcon" + std::to_string(i), [i](const T& t) { return t.starIcon[i]; },
            [i](T& t, eng::SpritePtr s) { t.starIcon[i] = std::move(s); }));
    }
    table.Register<T>("UISuperWeaponResearchTarget", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

void UISuperWeaponResearchTarget::Awake() {
    if (eng::Button* b = btnLevelFinish.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISuperWeaponResearchTarget::OnClickFinish));
    }
    if (eng::Button* b = btnCancel.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISuperWeaponResearchTarget::OnClickCancel));
    }
}

// Stops the ticks but keeps the research; only another RefreshUI starts them again.
void UISuperWeaponResearchTarget::OnDisable() { CancelInvoke(&UISuperWeaponResearchTarget::RefreshTime); }

bool UISuperWeaponResearchTarget::Ticking() const { return IsInvoking(&UISuperWeaponResearchTarget::RefreshTime); }

void UISuperWeaponResearchTarget::RefreshUI(std::shared_ptr<AcademyData> data) {
    data_ = std::move(data);
    const bool on = data_ != nullptr;
    SetShown(imgIcon.get(), on);
    SetShown(btnCancel.get(), on);
    SetShown(starRoot.get(), on);
    SetShown(btnLevelFinish.get(), on);
    // The old timer goes before either branch: the idle look must not be ticked, and a second
    // InvokeRepeating on top of the first would refresh twice per interval.
    CancelInvoke(&UISuperWeaponResearchTarget::RefreshTime);
    if (!on) {
        // Time and bar are reset by hand here, since no tick will do it without a research.
        SetText(txtStateTip.get(), Localization::GetText("sp_tips7"));
        SetText(txtRemainTime.get(), "00:00:00");
        SetTimeBarProgress(0);
        return;
    }
    AcademyData& d = *data_;
    SetText(txtStateTip.get(), d.Name() + Localization::GetText("sp_tips20"));
    SetStars(d.Level(), d.MaxLvel());
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), d.Icon(), std::string(AcademyData::IconRoot), true);
    InvokeRepeating(&UISuperWeaponResearchTarget::RefreshTime, kTickRate, kTickRate);
    // The first tick comes only after kTickRate, so this call fills time, bar and price at once
    // instead of leaving old values until then.
    RefreshTime();
}

void UISuperWeaponResearchTarget::SetStars(int32_t curLv, int32_t maxLv) {
    for (int32_t i = 0; i < kStarCount; ++i) {
        if (eng::Image* star = stars[static_cast<size_t>(i)].get()) {
            // Here slot 0 is the reached star and slot 1 the empty one, the reverse of sprStars on
            // the research card. At level 2 of at most 4, stars 0 and 1 use slot 0, stars 2 and 3
            // slot 1, and the rest are hidden.
            star->SetSprite(starIcon[i < curLv ? 0 : 1]);
            SetShown(star, i < maxLv);
        }
    }
}

// Takes a fraction, not a number out of 100: over a background 200 wide, 0.25 gives a light 50
// wide. The width is read on each call, so the bar follows a resized background.
void UISuperWeaponResearchTarget::SetTimeBarProgress(float percent) {
    eng::RectTransform* light = timeBarLight ? timeBarLight->rectTransform() : nullptr;
    const eng::RectTransform* bg = timeBarBg ? timeBarBg->rectTransform() : nullptr;
    if (light && bg) {
        light->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, bg->rect().width * percent);
    }
}

void UISuperWeaponResearchTarget::RefreshTime() {
    if (!data_) {
        return;
    }
    // When the step ends the timer cancels itself, and the last time and bar stay on screen until
    // RefreshUI is called again.
    if (!data_->IsUpgrading()) {
        CancelInvoke(&UISuperWeaponResearchTarget::RefreshTime);
        return;
    }
    // Filled by GetResearchRemainTime through a reference, so it holds the step's full length only
    // after that call.
    int32_t total = 0;
    const int32_t remaining = data_->GetResearchRemainTime(total);
    SetText(txtRemainTime.get(), Utility::ToAllDayHourMin(remaining));
    // In whole percents like every progress bar of the base; a step without time shows an empty bar rather than
    // dividing by zero.
    const double pec = total >= 1 ? std::floor((static_cast<double>(total) - remaining) * 100.0 / total) / 100.0 : 0.0;
    // With a total of 300 and 100 left, 200 * 100 / 300 is 66.67, which is floored to 66 and gives
    // 0.66.
    SetTimeBarProgress(static_cast<float>(pec));
    // Worked out from the same remaining time as the text above, so the price follows the
    // countdown at each tick.
    SetText(txtLevelFinishCreditCnt.get(), std::to_string(Global::TimeToCredits(remaining)));
}

// RefreshUI hides this button and the cancel button while no research is stored, so a click
// normally comes with data_ set.
void UISuperWeaponResearchTarget::OnClickFinish() { UIUnitResearchItem::Done(data_); }

void UISuperWeaponResearchTarget::OnClickCancel() { UIUnitResearchItem::Cancel(data_); }

}  // namespace wendle
