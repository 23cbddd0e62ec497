// The Christmas draw page: its layout fields, its ring of copies and what it changes of the event draw page.
#include "activities/ui/events/christmas/UIXmasDraw.h"

#include <string>

#include "activities/LotteryMgr.h"
#include "activities/ui/events/christmas/EActivityXmas.h"
#include "activities/ui/events/christmas/UIXmasDrawItem.h"
#include "activities/ui/seven/UISevenPointItem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIXmasDraw;
using B = UICommonDraw;

// Turns the common draw page into the Christmas one by overriding the points where they differ:
// the lottery group and task list, the row for a draw count, the milestone spacing and the owned
// item count. The layout fields of the base and of this page are registered together under one
// type name. The ring is made at run time, by copying a single hidden template along the path that
// RingStep describes.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIXmasDraw",
        {MemberComponentRef<eng::Button, &B::_btnDrawOnce>("_btnDrawOnce", "Button"),
         MemberComponentRef<eng::Button, &B::_btnDrawTen>("_btnDrawTen", "Button"),
         MemberComponentRef<eng::Text, &B::_txtOnceCost>("_txtOnceCost", "Text"),
         MemberComponentRef<eng::Text, &B::_txtOnceTen>("_txtOnceTen", "Text"),
         MemberComponentRef<eng::Text, &B::_txtCount>("_txtCount", "Text"),
         MemberComponentRef<UIXmasDrawItem, &T::_drawItem>("_drawItem", "UIXmasDrawItem"),
         MemberObjectRef<&B::_scrollView>("_scrollView"), MemberObjectRef<&B::_goLayout>("_goLayout"),
         MemberObjectRef<&B::_anim>("_anim"), MemberComponentRef<eng::Text, &T::_txtSockCount>("_txtSockCount", "Text"),
         MemberObjectRef<&B::_goPoint>("_goPoint"),
         MemberComponentRef<UISevenPointItem, &B::_pointItem>("_pointItem", "UISevenPointItem"),
         MemberComponentRef<eng::Image, &B::_imgProgress>("_imgProgress", "Image"),
         MemberComponentRef<eng::Text, &B::_txtPoint>("_txtPoint", "Text")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    // The ring template is a UIXmasDrawItem, so the page refers to that type's registration as
    // well as its own.
    return UIXmasDrawItem::Shipped();
}();

}  // namespace

bool UIXmasDraw::Shipped() { return kShipped; }

// Four steps right, three down, four left and two up, after a zero step for the first copy.
// Relative to the template, copy 4 is at (470, 0), copy 7 at (470, -339), copy 11 at (0, -339) and
// copy 13 at (0, -113), one step below copy 0, so the ring closes without two copies on one spot.
eng::Vector2 UIXmasDraw::RingStep(size_t i) {
    if (i == 0) {
        return {0, 0};
    }
    if (i <= 4) {
        return {117.5f, 0};
    }
    if (i <= 7) {
        return {0, -113};
    }
    if (i <= 11) {
        return {-117.5f, 0};
    }
    return {0, 113};
}

void UIXmasDraw::BuildRing() {
    // Sized before the template is checked, so the array has MAX_COUNT entries even when nothing
    // can be copied; null marks a slot without a copy.
    _imgArr.assign(MAX_COUNT, nullptr);
    UIXmasDrawItem* tmpl = _drawItem.get();
    if (!tmpl) {
        return;
    }
    tmpl->GameObject().SetActive(false);
    eng::SceneObject* parent = _goLayout.get();
    // The position adds up over the loop, because RingStep gives offsets from the previous copy
    // and not from the template.
    eng::Vector3 at = tmpl->transform().LocalPosition();
    for (size_t i = 0; i < static_cast<size_t>(MAX_COUNT); ++i) {
        UIXmasDrawItem* copy = eng::Instantiate(*tmpl, parent ? &parent->transform() : nullptr);
        if (!copy) {
            // The slots from here on stay null.
            break;
        }
        // The template was hidden above, so each copy is switched on explicitly.
        copy->GameObject().SetActive(true);
        const eng::Vector2 step = RingStep(i);
        at = {at.x + step.x, at.y + step.y, at.z};
        copy->transform().SetLocalPosition(at);
        _imgArr[i] = copy;
    }
}

void UIXmasDraw::OnShow() {
    UICommonDraw::OnShow();
    // The page fills itself on every activation: the milestones are rebuilt each time its tab is selected.
    SetConfig(LotteryMgr::kXmasGroup, Xmas::kDrawTasks);
}

const JCLotteryData* UIXmasDraw::DrawRow(int32_t count) const {
    return LotteryMgr::Instance()->GetXmasConfigFromCount(count);
}

float UIXmasDraw::MilestoneY(size_t i, size_t /*n*/) const { return kMilestoneStep * static_cast<float>(i + 1); }

// The row and the icon flag are not used, so the count is written even when no lottery row was
// found.
void UIXmasDraw::ShowOwned(const JCLotteryData* /*row*/, bool /*withIcons*/) {
    widget_show::SetText(_txtSockCount.get(), std::to_string(PropMgr::Instance()->GetPropsCountById(kSock)));
}

}  // namespace wendle
