// The display object of a hero.
#pragma once

#include "config/items/CItemData.h"

namespace wendle {

/// A hero (kind `TYPE_HERO`); the base answers everything.
class CItemDataHero : public CItemData {
public:
    /// Base construction.
    explicit CItemDataHero(const JCItemData& item) : CItemData(item) {}
};

}  // namespace wendle
