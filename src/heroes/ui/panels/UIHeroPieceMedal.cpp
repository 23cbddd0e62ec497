// The read-only medal piece.
#include "heroes/ui/panels/UIHeroPieceMedal.h"

#include "config/tables/TalentData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroData.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills the medal piece's icon, name and description from the hero passed to SetShowData.
// RegisterFields ties the three layout names to the members, and SetShowData looks the medal up
// through MedalMgr and writes it into them.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroPieceMedal;
    table.Register<T>("UIHeroPieceMedal", {MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
                                           MemberComponentRef<eng::Text, &T::txtName>("txtName", "Text"),
                                           MemberComponentRef<eng::Text, &T::txtDes>("txtDes", "Text")});
}

}  // namespace

void UIHeroPieceMedal::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

void UIHeroPieceMedal::SetShowData(const std::shared_ptr<HeroData>& hero) {
    const auto medal = hero ? MedalMgr::Instance()->GetMedalData(hero->GetMedal()) : nullptr;
    // A missing hero and a medal id without data both end here, before a widget is touched, so the
    // piece keeps what it showed last.
    if (!medal) {
        return;
    }
    if (imgIcon) {
        ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), medal->Icon(), medal->IconRoot());
    }
    widget_show::SetText(txtName.get(), medal->Name());
    const auto talent = medal->GetTalentSkill();
    // A medal without a talent skill still gets a description, the localized fallback text.
    widget_show::SetText(txtDes.get(), talent ? talent->Desc() : Localization::GetText("medal_text_48"));
}

}  // namespace wendle
