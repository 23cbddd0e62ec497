// The hero content of the wide hero cards.
#include "heroes/ui/cells/HeroCardView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "heroes/HeroData.h"
#include "heroes/UIHeroBagItemData.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UICommonBreakLv.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

using widget_show::SetShown;
using widget_show::SetText;

// Draws a hero on a card and supplies the layout fields that card classes share. CardFields lists
// those fields, and ShowHero fills them from a record, going through SetStars for the star row;
// SetQuality paints the frame separately. Star objects gather in _stars, with goStar as the first,
// and are hidden instead of destroyed when fewer are needed.
std::vector<eng::UiField> HeroCardView::CardFields() {
    using namespace eng::fields;
    using T = HeroCardView;
    // The card may have no frame button; the code takes its absence, but the layouts made here carry one.
    eng::UiField bg = MemberComponentRef<eng::Button, &T::btnBg>("btnBg", "Button");
    eng::UiField badge = MemberComponentRef<UICommonBreakLv, &T::imgBreak>("imgBreak", "UICommonBreakLv");
    // A layout may leave the badge out, which is why ShowHero tests imgBreak before using it.
    badge.optional = true;
    std::vector<eng::UiField> out;
    out.push_back(std::move(bg));
    out.push_back(MemberObjectRef<&T::goHero>("goHero"));
    out.push_back(MemberComponentRef<eng::Image, &T::imgHeroIcon>("imgHeroIcon", "Image"));
    out.push_back(MemberComponentRef<eng::Image, &T::imgHeroType>("imgHeroType", "Image"));
    out.push_back(MemberObjectRef<&T::goUpgrade>("goUpgrade"));
    out.push_back(MemberComponentRef<eng::Text, &T::txtHeroName>("txtHeroName", "Text"));
    out.push_back(MemberComponentRef<eng::Text, &T::txtHeroLv>("txtHeroLv", "Text"));
    out.push_back(MemberObjectRef<&T::goStar>("goStar"));
    out.push_back(MemberObjectRef<&T::goFight>("goFight"));
    out.push_back(std::move(badge));
    return out;
}

void HeroCardView::Awake() {
    // The empty test keeps goStar from being entered twice when SetStars has already added it.
    if (goStar && _stars.empty()) {
        _stars.emplace_back(goStar.get());
    }
}

void HeroCardView::ShowHero(UIHeroBagItemData& record) {
    SetShown(imgHeroIcon.get(), true);
    ImageRefHelperExt::SetSpriteDynamic(imgHeroIcon.get(), record.GetIconName(), record.GetIconPath());
    SetShown(goUpgrade.get(), false);
    // The portrait comes from the record itself and is drawn by now, so a record without a hero
    // still shows it; the name, level and stars then keep their earlier content.
    const std::shared_ptr<HeroData> hero = record.GetHeroData();
    if (!hero) {
        return;
    }
    const std::string& typeIcon = hero->TypeIcon();
    // An empty icon name hides the badge, and no sprite is requested for it.
    SetShown(imgHeroType.get(), !typeIcon.empty());
    if (!typeIcon.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(imgHeroType.get(), typeIcon, std::string(HeroData::TypeIconRoot));
    }
    SetText(txtHeroName.get(), hero->NormalName());
    SetText(txtHeroLv.get(), hero->GetLevelText(true));
    // The lower number wins: star 7 with a cap of 6 draws 6.
    SetStars(std::min(hero->Star(), hero->StarMax()));
    SetShown(goFight.get(), hero->BuildingID() > 0);
    if (imgBreak) {
        imgBreak->SetLevel(hero->Level(), hero->Star());
    }
}

void HeroCardView::SetStars(int32_t count) {
    if (!goStar) {
        return;
    }
    // The star comes from the server and the cap from a config row: the row never holds more than its ten.
    count = std::clamp(count, 0, kStarRow);
    // Covers a call that comes before Awake. Otherwise the first copy would take index 0 and
    // goStar itself would never be switched.
    if (_stars.empty()) {
        _stars.emplace_back(goStar.get());
    }
    // Copies go under goStar's own parent, so they become its siblings.
    eng::SceneObject* holder = goStar->parent();
    eng::Transform* parent = holder ? &holder->transform() : nullptr;
    // With one star made and a count of 4, three copies are added. A later count of 2 adds none,
    // and the loop below hides the last two.
    while (static_cast<int32_t>(_stars.size()) < count) {
        _stars.emplace_back(eng::Instantiate(*goStar, parent));
    }
    for (size_t i = 0; i < _stars.size(); ++i) {
        SetShown(_stars[i].get(), static_cast<int32_t>(i) < count);
    }
}

void HeroCardView::SetQuality(int32_t quality) {
    eng::Image* frame = btnBg ? btnBg->GameObject().GetComponent<eng::Image>() : nullptr;
    if (frame) {
        // Quality 4 picks "yxjt_4", while a negative one falls back to "yxjt_0".
        ImageRefHelperExt::SetSpriteDynamic(frame, "yxjt_" + std::to_string(std::max(quality, 0)), kQualityRoot);
    }
}

}  // namespace wendle
