// A cell of the turret list.
#include "base/dialogs/UITurretsItem.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/dialogs/StarRow.h"
#include "base/dialogs/UIUnitInfoDialog.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/CUIManager.h"

namespace wendle {
namespace {

// Adds four tier pictures to the base cell's layout fields and overrides how the stars and the
// info button behave. Up to level 10 the base class's star drawing is used; higher levels switch
// to ten stars whose pictures tell the tier.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UITurretsItem;
    std::vector<eng::UiField> sprites;
    for (size_t i = 0; i < 4; ++i) {
        sprites.push_back(SpriteName<T>(
            "sprStars" + std::to_string(i), [i](const T& t) { return t.sprStars[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprStars[i] = std::move(s); }));
    }
    table.Register<T>("UITurretsItem", UIMountItem::LayoutFields(std::move(sprites)));
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UITurretsItem::DrawStars(int32_t level) {
    if (level <= kStarCount) {
        ShowLevelStars(level);
        return;
    }
    const size_t tier = level <= 20 ? 2 : 3;
    // Level 23 gives tier 3 and base 20, so stars 0 to 2 take sprStars[3] and the other seven
    // sprStars[2].
    const int32_t base = level <= 20 ? 10 : 20;
    star_row::Ensure(stars_, imgStar.get(), kStarCount);
    for (size_t i = 0; i < stars_.size(); ++i) {
        eng::Image* star = stars_[i].get();
        if (!star) {
            continue;
        }
        star_row::Show(stars_, i, true);
        star->SetSprite(sprStars[static_cast<int32_t>(i) < level - base ? tier : tier - 1]);
    }
}

void UITurretsItem::OpenInfo() {
    if (CUIManager* mgr = CUIManager::Current()) {
        UIUnitInfoDialog::RegisterClass();
        // The dialog casts its context to exactly std::shared_ptr<UnitData>, so the any must hold
        // that type; tab 0 opens it without the next level's preview.
        mgr->OpenUI<UIUnitInfoDialog>(std::make_shared<UIContex>(0, std::any(Data())));
    }
}

}  // namespace wendle
