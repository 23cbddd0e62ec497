// One award cell of the hero-arena end screen.
#include "battle/ui/results/HeroAwardItem.h"

#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills one award cell in one of two looks: a single full icon for a reward item, or a left and a
// right icon for a named sprite. Each Init sets the visibility of all three icons, so a cell can
// be filled again in the other look without icons left over from the first.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = HeroAwardItem;
    table.Register<T>("HeroAwardItem", {MemberComponentRef<eng::Text, &T::value>("value", "Text"),
                                        MemberComponentRef<eng::Image, &T::icon_left>("icon_left", "Image"),
                                        MemberComponentRef<eng::Image, &T::icon_right>("icon_right", "Image"),
                                        MemberComponentRef<eng::Image, &T::icon_full>("icon_full", "Image")});
}

// Its initialiser ships RegisterFields during static initialisation; the value itself is not used.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void HeroAwardItem::Init(const JCItemData& item) {
    SetShown(icon_full.get(), true);
    ImageRefHelperExt::SetSpriteFromReward(icon_full.get(), item);
    // Hides the pair that the other Init may have shown on this cell.
    SetShown(icon_left.get(), false);
    SetShown(icon_right.get(), false);
    if (value) {
        value->SetText(std::to_string(item.number));
    }
}

void HeroAwardItem::Init(const std::string& iconStr, int32_t number) {
    SetShown(icon_full.get(), false);
    // Both halves get the same sprite from the same folder.
    for (eng::Image* icon : {icon_left.get(), icon_right.get()}) {
        SetShown(icon, true);
        ImageRefHelperExt::SetSpriteDynamic(icon, iconStr, kIconFolder);
    }
    // The label is optional; without it only the icons change.
    if (value) {
        value->SetText(std::to_string(number));
    }
}

}  // namespace wendle
