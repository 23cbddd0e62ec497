// A day cell of the bandit chest's reward dialog.
#include "battle/ui/modes/UIBanditRewardItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/UICommonReward.h"

namespace wendle {
namespace {

// Draws one day of the chest: its label, its reward icon and a mask for a received day. The fields
// registered here connect the three widgets to the layout. SetReward stores the day and redraws
// the cell through OnUpdateUI, which also clears the mask, so SetDone has to be called after it.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIBanditRewardItem;
    table.Register<T>("UIBanditRewardItem",
                      {MemberComponentRef<eng::Text, &T::_txtDay>("_txtDay", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgDoneMask>("_imgDoneMask", "Image"),
                       MemberComponentRef<UICommonReward, &T::_rewardIcon>("_rewardIcon", "UICommonReward")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UIBanditRewardItem::SetReward(int32_t index, const JCItemData* reward) {
    _index = index;
    empty_ = reward == nullptr;
    // The item is copied, so the cell doesn't depend on the caller's pointer afterwards; a null
    // reward leaves a default item and sets empty_.
    _reward = reward ? *reward : JCItemData();
    OnUpdateUI();
}

void UIBanditRewardItem::OnUpdateUI() {
    if (_txtDay) {
        // Days are stored from 0 and shown from 1, so index 0 reads as day 1.
        _txtDay->SetText(Localization::GetText("battlepass_login_text_6", _index + 1));
    }
    SetDone(false);
    if (_rewardIcon) {
        // A day without items keeps its cell, with no reward in it.
        _rewardIcon->GameObject().SetActive(!empty_);
        if (!empty_) {
            _rewardIcon->SetReward(_reward, true);
        }
    }
}

void UIBanditRewardItem::SetDone(bool done) {
    if (_imgDoneMask) {
        _imgDoneMask->GameObject().SetActive(done);
    }
}

bool UIBanditRewardItem::Done() const { return _imgDoneMask && _imgDoneMask->GameObject().ActiveSelf(); }

}  // namespace wendle
