// The panel of one turret or super trap.
#include "base/dialogs/UITurretsInfo.h"

#include <string>
#include <utility>

#include "base/dialogs/StarRow.h"
#include "base/dialogs/UIUnitKZItem.h"
#include "base/units/UnitData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"

namespace wendle {
namespace {

// Fills a panel for one unit from a single entry point: SetShowData stores the unit and
// RefreshContent redraws everything from it, so nothing is kept between units except the star
// images. Those are grown from the template star on the first draw and reused afterwards. The
// registration below ties the layout's names to the members, with the star pictures and strength
// labels numbered from 0.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UITurretsInfo;
    std::vector<eng::UiField> f = {MemberComponentRef<eng::Text, &T::txtUnitName>("txtUnitName", "Text"),
                                   MemberComponentRef<eng::Image, &T::imgIcon>("imgIcon", "Image"),
                                   MemberComponentRef<eng::Image, &T::imgStar>("imgStar", "Image")};
    for (size_t i = 0; i < 4; ++i) {
        // The lambdas take the index by value because they are stored in the table and run after
        // the loop has ended.
        f.push_back(SpriteName<T>(
            "sprStars" + std::to_string(i), [i](const T& t) { return t.sprStars[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprStars[i] = std::move(s); }));
    }
    for (size_t i = 0; i < UITurretsInfo::kKzCount; ++i) {
        f.push_back(ComponentRef<T, UIUnitKZItem>(
            "kzItems" + std::to_string(i), "UIUnitKZItem", [i](const T& t) { return t.kzItems[i].get(); },
            [i](T& t, UIUnitKZItem* k) { t.kzItems[i] = k; }));
    }
    table.Register<T>("UITurretsInfo", std::move(f));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UITurretsInfo::SetShowData(std::shared_ptr<UnitData> unit) {
    data_ = std::move(unit);
    RefreshContent();
}

void UITurretsInfo::RefreshContent() {
    if (!data_) {
        GameObject().SetActive(false);
        return;
    }
    UnitData& unit = *data_;
    if (txtUnitName) {
        txtUnitName->SetText(unit.Name());
    }
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), unit.BigIcon(), std::string(UnitData::BigIconRoot), true, 1);
    const int32_t level = unit.Level();
    // Level 15 gives tier 2 with 5 lit: stars 0 to 4 take sprStars[2] and the others sprStars[1].
    // Levels 10 and 20 still belong to the lower tier and light all ten of its stars.
    const size_t tier = level <= 10 ? 1 : level <= 20 ? 2 : 3;
    const int32_t lit = level <= 10 ? level : level <= 20 ? level - 10 : level - 20;
    star_row::Ensure(stars_, imgStar.get(), kStarCount);
    const int32_t maxLevel = unit.MaxLevel();
    for (size_t i = 0; i < stars_.size(); ++i) {
        eng::Image* star = stars_[i].get();
        if (!star) {
            continue;
        }
        const auto idx = static_cast<int32_t>(i);
        // Visibility follows the highest level, not the current one, so a unit with a maximum of 5
        // shows five stars at any level.
        star_row::Show(stars_, i, idx < maxLevel);
        star->SetSprite(sprStars[idx < lit ? tier : tier - 1]);
    }
    for (size_t i = 0; i < kzItems.size(); ++i) {
        if (UIUnitKZItem* kz = kzItems[i].get()) {
            kz->SetColorLabel(unit.GetKZColor(static_cast<int32_t>(i)), unit.GetKZLabel(static_cast<int32_t>(i)));
        }
    }
}

}  // namespace wendle
