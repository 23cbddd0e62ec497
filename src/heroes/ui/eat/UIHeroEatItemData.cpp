// The consumable selection's entry.
#include "heroes/ui/eat/UIHeroEatItemData.h"

#include <utility>

#include "heroes/HeroData.h"
#include "heroes/UIHeroBagItemData.h"
#include "player/items/PropData.h"

namespace wendle {

void UIHeroEatItemData::SetData(std::shared_ptr<UIHeroBagItemData> item) {
    bagItem = std::move(item);
    // A hero counts as one unit and an item as its PropCount; a null item gives 0, which the cell
    // draws grey.
    showCount = bagItem && bagItem->isHero ? 1 : (bagItem ? bagItem->PropCount() : 0);
}

int64_t UIHeroEatItemData::ID() const { return bagItem ? bagItem->id : 0; }

// This is the value of a single unit; showCount is left to the caller. An entry whose hero or item
// data cannot be found is worth 0.
int64_t UIHeroEatItemData::EatExp() const {
    if (!bagItem) {
        return 0;
    }
    if (bagItem->isHero) {
        const std::shared_ptr<HeroData> hero = bagItem->GetHeroData();
        return hero ? hero->EatExp() : 0;
    }
    const std::shared_ptr<PropData> prop = bagItem->GetPropData();
    return prop ? prop->EatExp() : 0;
}

}  // namespace wendle
