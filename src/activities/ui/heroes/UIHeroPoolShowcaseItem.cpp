// One reward of the hero pool showcase: its fields and the hero and fragment forms.
#include "activities/ui/heroes/UIHeroPoolShowcaseItem.h"

#include <memory>
#include <string>

#include "config/items/ItemLookups.h"
#include "config/items/JCProp.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIHeroPoolShowcaseItem;
using widget_show::SetShown;
using widget_show::SetText;

// Draws one reward as either a framed hero or a marked fragment with its count. The field table
// registered here ties the layout's references to the members, and SetConfig then switches the two
// forms and works on its own copy of the reward to choose the picture.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIHeroPoolShowcaseItem", {MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                                                 MemberComponentRef<eng::Image, &T::_imgHero>("_imgHero", "Image"),
                                                 MemberComponentRef<eng::Image, &T::_imgPatch>("_imgPatch", "Image"),
                                                 MemberObjectRef<&T::_goFrame>("_goFrame")});
}

// Runs during static initialisation, before any dialog is opened.
const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The call from UIHeroPoolShowcase::RegisterClass refers to this file, so the linker keeps it and
// its registration when linking from a static library.
bool UIHeroPoolShowcaseItem::Shipped() { return kShipped; }

std::vector<eng::WidgetRow> UIHeroPoolShowcaseItem::Widgets(const std::string& root) {
    eng::WidgetRow item{root, eng::WidgetKind::Registered, "UIHeroPoolShowcaseItem"};
    item.inactive = true;
    return {std::move(item)};
}

void UIHeroPoolShowcaseItem::SetConfig(const JCItemData& reward) {
    // Type and id are rewritten below, so the work is done on a clone.
    shown_ = reward.Clone();
    if (reward.type == kHeroKind) {
        SetShown(_goFrame.get(), true);
        SetShown(_imgPatch.get(), false);
        // A hero's picture is the item picture of its id.
        shown_.type = kItemKind;
    } else {
        SetShown(_goFrame.get(), false);
        SetShown(_imgPatch.get(), true);
        SetText(_txtCount.get(), std::to_string(reward.number));
        const std::shared_ptr<const JCPropData> prop = PropMgr::Instance()->GetPropConfig(reward.id);
        // A fragment is drawn with its hero's picture: an item whose row has heroId 12 is shown as
        // id 12. Without an item row the id becomes 0.
        shown_.id = prop ? prop->heroId : 0;
    }
    ImageRefHelperExt::SetSpriteFromReward(_imgHero.get(), shown_, false, 1);
}

}  // namespace wendle
