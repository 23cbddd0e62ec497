// One mine-field slot of the mine factory.
#include "base/dialogs/UIMineItem.h"

#include <string>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/research/AcademyData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Binds the slot's layout fields and turns a field record plus an unlock flag into the slot's
// visible state. SetShowData stores both and redraws; the redraw starts a repeating tick for a
// started production, and the tick cancels itself at zero. Disabling the component also cancels
// it.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIMineItem;
    table.Register<T>("UIMineItem", {MemberComponentRef<eng::Button, &T::btnBg>("btnBg", "Button"),
                                     MemberComponentRef<eng::Image, &T::imgMineIcon>("imgMineIcon", "Image"),
                                     MemberObjectRef<&T::goLock>("goLock"), MemberObjectRef<&T::goFree>("goFree"),
                                     MemberObjectRef<&T::goCancel>("goCancel"), MemberObjectRef<&T::goSet>("goSet"),
                                     MemberComponentRef<eng::Text, &T::txtRemainTime>("txtRemainTime", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UIMineItem::SetShowData(std::shared_ptr<BuildingData> data, bool unlock, ClickHandler onClick) {
    onClick_ = std::move(onClick);
    if (eng::Button* b = btnBg.get()) {
        // Slots are refilled on redraws, so old listeners go first; otherwise one tap would call
        // the handler several times. The listener reads the stored handler at tap time and skips
        // an empty one.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>([this] {
            if (onClick_) {
                onClick_(*this);
            }
        }));
    }
    data_ = std::move(data);
    bUnlock_ = unlock;
    RefreshContent();
}

// A hidden slot shows no countdown; the dialog's next refresh starts it again.
void UIMineItem::OnDisable() { CancelInvoke(&UIMineItem::RefreshTime); }

bool UIMineItem::Ticking() const { return IsInvoking(&UIMineItem::RefreshTime); }

void UIMineItem::RefreshContent() {
    // Stopping the old tick first keeps repeated redraws from stacking ticks, and leaves none
    // running when the new state needs no countdown.
    CancelInvoke(&UIMineItem::RefreshTime);
    const bool producing = data_ && data_->ProduceMineRemainTime() > 0;
    // Busy implies a non-null record, which the icon code below relies on.
    const bool busy = producing || (data_ && data_->IsMineFilled());
    SetShown(imgMineIcon.get(), busy);
    if (busy) {
        if (const std::shared_ptr<AcademyData> mine = data_->MineAcademy()) {
            ImageRefHelperExt::SetSpriteDynamic(imgMineIcon.get(), mine->Icon(), std::string(AcademyData::IconRoot),
                                                true);
        }
    }
    SetShown(goLock.get(), !bUnlock_);
    // With no record, an unlocked slot shows goSet and a locked one only goLock. A busy record
    // beyond the capacity shows goLock and goCancel together.
    SetShown(goFree.get(), data_ && !busy && bUnlock_);
    SetShown(goCancel.get(), busy);
    SetShown(goSet.get(), !data_ && bUnlock_);
    SetShown(txtRemainTime.get(), producing);
    if (!producing) {
        return;
    }
    // A production with time left that has not started shows its time without counting down.
    if (data_->IsStartProduceMine()) {
        InvokeRepeating(&UIMineItem::RefreshTime, kTickRate, kTickRate);
    }
    // The first tick comes only after half a second, so the text is drawn now. This follows the
    // scheduling so that a time already at zero can cancel it.
    RefreshTime();
}

void UIMineItem::RefreshTime() {
    if (!data_) {
        return;
    }
    const int32_t left = data_->ProduceMineRemainTime();
    if (txtRemainTime) {
        txtRemainTime->SetText(Utility::ToDayHourMin(left));
    }
    // Only the tick stops here; the icon and the other parts stay as they are until the next
    // SetShowData.
    if (left == 0) {
        CancelInvoke(&UIMineItem::RefreshTime);
    }
}

}  // namespace wendle
