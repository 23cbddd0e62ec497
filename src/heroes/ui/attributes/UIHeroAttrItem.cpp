// The hero attribute row.
#include "heroes/ui/attributes/UIHeroAttrItem.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/text/AsciiText.h"
#include "heroes/ui/HeroUiSettings.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Fills one attribute row: a title, a value text and a strip of rating stars grown from a single
// template star. The SetShowContent overloads narrow down to the one taking a title string and an
// int count: the text-rating form parses its number, the enum form looks up the title, and the
// last one touches the widgets. Star objects stay in _stars between calls and are shown or hidden,
// so repeated fills clone only when a higher count is first asked for.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHeroAttrItem;
    table.Register<T>("UIHeroAttrItem", {MemberComponentRef<eng::Text, &T::txtTitle>("txtTitle", "Text"),
                                         MemberComponentRef<eng::Text, &T::txtAttrValue>("txtAttrValue", "Text"),
                                         MemberObjectRef<&T::goStar>("goStar")});
}

}  // namespace

void UIHeroAttrItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// UIHeroUpAttrItem takes its titles from here as well, so a changed key shows in both kinds of
// row. The switch has no default, which lets a compiler with enum-switch warnings on point to a
// kind added without a title.
std::string UIHeroAttrItem::GetTitle(EHeroAttrType type) {
    switch (type) {
        case EHeroAttrType::DPS:
            return Localization::GetText("herosys_8");
        case EHeroAttrType::Damage:
            return Localization::GetText("herosys_9");
        case EHeroAttrType::HP:
            return Localization::GetText("herosys_10");
        case EHeroAttrType::AttackRange:
            return Localization::GetText("herosys_11");
        case EHeroAttrType::Speed:
            return Localization::GetText("herosys_12");
        case EHeroAttrType::Score:
            return Localization::GetText("herosys_13");
        case EHeroAttrType::Level:
            return Localization::GetText("herosys_27");
    }
    return {};
}

void UIHeroAttrItem::SetTitle(const std::string& title) { widget_show::SetText(txtTitle.get(), title); }

void UIHeroAttrItem::SetShowContent(const std::string& title, const std::string& value, int32_t stars) {
    SetTitle(title);
    widget_show::SetText(txtAttrValue.get(), value);
    // A row without a template star still gets its title and value, which is why this test comes
    // after both.
    if (!goStar) {
        return;
    }
    // The template itself becomes star 0 on the first fill, so a rating of 1 needs no clone.
    if (_stars.empty()) {
        _stars.emplace_back(goStar.get());
    }
    // The rating comes from config text: a bounded count keeps a damaged row from cloning without end.
    const int32_t n = std::clamp(stars, 0, std::max(GetHeroUiSettings().maxRatingStars, 0));
    // Clones become siblings of the template; a template without a parent passes null as the
    // parent.
    eng::SceneObject* holder = goStar->parent();
    eng::Transform* parent = holder ? &holder->transform() : nullptr;
    // A first fill with 3 uses the template and clones two. A later fill with 2 shows indexes 0
    // and 1, and the loop below hides index 2, which stays in _stars for reuse.
    for (int32_t i = 0; i < n; ++i) {
        if (static_cast<size_t>(i) >= _stars.size()) {
            _stars.emplace_back(eng::Instantiate(*goStar, parent));
        }
        widget_show::SetShown(_stars[static_cast<size_t>(i)].get(), true);
    }
    // With n at 0 this starts at the template, so an unrated row shows no star.
    for (size_t i = static_cast<size_t>(n); i < _stars.size(); ++i) {
        widget_show::SetShown(_stars[i].get(), false);
    }
}

void UIHeroAttrItem::SetShowContent(EHeroAttrType type, const std::string& value, int32_t stars) {
    SetShowContent(GetTitle(type), value, stars);
}

void UIHeroAttrItem::SetShowContent(EHeroAttrType type, const std::string& value, const std::string& stars) {
    SetShowContent(type, value, ParseAsciiInt<int32_t>(stars).value_or(0));
}

}  // namespace wendle
