// A small reward widget of the level rewards: its layout fields and the shown reward.
#include "activities/ui/quests/UILevelRewardPreview.h"

#include <string>

#include "config/items/JCItemData.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UILevelRewardPreview;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UILevelRewardPreview", {MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
                                               MemberComponentRef<eng::Image, &T::_imgUnit>("_imgUnit", "Image")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

bool UILevelRewardPreview::Shipped() { return kShipped; }

// Out of line, so the class's layout fields come with every program that uses it.
UILevelRewardPreview::~UILevelRewardPreview() = default;

void UILevelRewardPreview::UpdateUI(const JCItemData& reward) {
    widget_show::SetText(_txtNumber, std::to_string(reward.number));
    ImageRefHelperExt::SetSpriteDynamic(_imgUnit.get(), Util::GetPaintNameFromType(reward.type, reward.id),
                                        Util::GetPathRootFromType(reward.type, reward.id), false);
}

}  // namespace wendle
