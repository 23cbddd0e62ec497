// One candidate or selected entry of the consumable selection: a hero or a fragment item, and the units it stands
// for.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

class UIHeroBagItemData;

/// In a candidate list `showCount` is the units still available; in a bar slot, the units selected.
class UIHeroEatItemData {
public:
    std::shared_ptr<UIHeroBagItemData> bagItem;  ///< the hero (`isHero`, the hero id) or the fragment item
    int32_t showCount = 0;                       ///< the units this entry stands for

    /// Takes the entry: one unit of a hero, the owned count of an item.
    void SetData(std::shared_ptr<UIHeroBagItemData> item);
    /// The entry's id (`bagItem.id`); 0 without one.
    [[nodiscard]] int64_t ID() const;
    /// The experience of one unit: the hero's when consumed, or the fragment item's.
    [[nodiscard]] int64_t EatExp() const;
};

}  // namespace wendle
