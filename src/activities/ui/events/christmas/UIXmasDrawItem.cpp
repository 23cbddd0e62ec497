// One prize of the Christmas draw ring: its layout fields and its lottery.
#include "activities/ui/events/christmas/UIXmasDrawItem.h"

#include "activities/LotteryMgr.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

using B = UICommonDrawItem;

// Ties the common ring slot to the Christmas lottery: the base's two fields are registered under
// this type's name, and SetConfig adds the fixed lottery group.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UIXmasDrawItem>("UIXmasDrawItem",
                                   {MemberComponentRef<UIPropItem, &B::_propItem>("_propItem", "UIPropItem"),
                                    MemberComponentRef<eng::Text, &B::_txtLimit>("_txtLimit", "Text")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

bool UIXmasDrawItem::Shipped() { return kShipped; }

void UIXmasDrawItem::SetConfig(const JCItemData& reward) {
    // The one-argument SetConfig hides the base's two-argument one, so the base has to be named;
    // an unqualified call would not find it.
    UICommonDrawItem::SetConfig(reward, LotteryMgr::kXmasGroup);
}

}  // namespace wendle
