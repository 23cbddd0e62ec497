// One row of the Christmas task pages: its layout fields and its two reward slots.
#include "activities/ui/events/christmas/UIXmasTaskItem.h"

#include <string>

#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/TaskItemData.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

using T = UIXmasTaskItem;
using B = UICommonDailyTaskItem;

// Adds two fixed reward slots to the common task row. ShowRewards looks up the task currently
// shown, points up to two slots at its awards and lets ShowSlot draw or hide each. The other
// widgets belong to the base row and are only registered here under their layout names.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIXmasTaskItem", {MemberComponentRef<eng::Image, &B::_imgProp>("_imgProp", "Image"),
                                         MemberComponentRef<eng::Text, &B::_txtName>("_txtName", "Text"),
                                         MemberComponentRef<eng::Text, &B::_txtNumber>("_txtNumber", "Text"),
                                         MemberComponentRef<eng::Text, &B::_txtTask>("_txtTask", "Text"),
                                         MemberComponentRef<eng::Button, &B::_btnTask>("_btnTask", "Button"),
                                         MemberComponentRef<eng::Image, &B::_imgDone>("_imgDone", "Image"),
                                         MemberComponentRef<eng::Image, &T::_imgR1>("_imgR1", "Image"),
                                         MemberComponentRef<eng::Text, &T::_txtR1>("_txtR1", "Text"),
                                         MemberComponentRef<eng::Image, &T::_imgR2>("_imgR2", "Image"),
                                         MemberComponentRef<eng::Text, &T::_txtR2>("_txtR2", "Text")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// Slot `image`/`number` shows `award`, or hides without one.
void ShowSlot(eng::Image* image, eng::Text* number, const JCItemData* award) {
    // The image decides for the whole slot: without it the amount is not written either.
    if (!image) {
        return;
    }
    // Set on every call, so a slot hidden for a task with fewer awards comes back for the next
    // task that fills it.
    image->GameObject().SetActive(award != nullptr);
    if (!award) {
        return;
    }
    ImageRefHelperExt::SetSpriteFromReward(image, *award, false, 1);
    if (number) {
        number->SetText(std::to_string(award->number));
    }
}

}  // namespace

bool UIXmasTaskItem::Shipped() { return kShipped; }

void UIXmasTaskItem::ShowRewards() {
    // A missing config, current task or task data all end the same way: both slots stay null and
    // are hidden.
    TaskItemPtr task = Config() ? Config()->CurShowTask() : nullptr;
    // Held until the end of the method because the slots point into its awards instead of copying
    // them.
    const std::shared_ptr<const JCQuestData> cfg = task ? task->CfgData() : nullptr;
    // Awards after the second are not shown.
    const JCItemData* slots[2] = {nullptr, nullptr};
    if (cfg) {
        size_t i = 0;
        // The iterator and the counter advance together, and the loop stops at whichever ends
        // first. Three awards fill slots 0 and 1; a single award leaves slots[1] null, so the
        // second image is hidden.
        for (auto it = cfg->awards.begin(); it != cfg->awards.end() && i < 2; ++it, ++i) {
            slots[i] = &*it;
        }
    }
    ShowSlot(_imgR1.get(), _txtR1.get(), slots[0]);
    ShowSlot(_imgR2.get(), _txtR2.get(), slots[1]);
}

}  // namespace wendle
