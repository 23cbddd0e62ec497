// The read-only skill piece.
#include "heroes/ui/panels/UIHeroPieceSkill.h"

#include "config/tables/JCSkill.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Fills the skill piece from the hero passed to SetShowData. RegisterFields ties the layout names
// to the members; SetShowData then reads the skill's config row for icon, name and description,
// and the hero itself for the level.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroPieceSkill;
    table.Register<T>("UIHeroPieceSkill", {MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
                                           MemberComponentRef<eng::Text, &T::txtName>("txtName", "Text"),
                                           MemberComponentRef<eng::Text, &T::txtLv>("txtLv", "Text"),
                                           MemberComponentRef<eng::Text, &T::txtDes>("txtDes", "Text")});
}

}  // namespace

void UIHeroPieceSkill::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroPieceSkill::SetShowData(const std::shared_ptr<HeroData>& hero) {
    if (!hero) {
        return;
    }
    const JCSkillData* skill = hero->GetHeroSkill();
    // Without a skill row the image keeps its sprite and enabled state, while the name and
    // description below are cleared.
    if (skill && imgIcon) {
        imgIcon->SetEnabled(true);
        ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), skill->Icon(), JCSkillData::IconRoot());
    }
    widget_show::SetText(txtName.get(), skill ? skill->name() : std::string());
    // The level comes from the hero and not from the row, so it is written with or without one;
    // level 3 of 5 reads "Lv.3/5".
    widget_show::SetText(txtLv.get(), text::Format("Lv.{0}/{1}", hero->SkillLevel(), hero->SkillMaxLevel()));
    widget_show::SetText(txtDes.get(), skill ? skill->des() : std::string());
}

}  // namespace wendle
