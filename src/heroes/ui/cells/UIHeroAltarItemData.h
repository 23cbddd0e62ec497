// The record of one hero-altar list item: the two bag entries it stacks.
#pragma once

#include <memory>

namespace wendle {

class UIHeroBagItemData;

/// The entries of the top and the bottom cell.
struct UIHeroAltarItemData {
    std::shared_ptr<UIHeroBagItemData> itemA;  ///< the top cell's entry
    std::shared_ptr<UIHeroBagItemData> itemB;  ///< the bottom cell's entry
};

}  // namespace wendle
