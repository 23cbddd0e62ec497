// The display object of a hero card.
#pragma once

#include "config/items/CItemData.h"

namespace wendle {

/// A hero card (kind `TYPE_HERO_CARD`; sic: the design's spelling); the base answers everything.
class CItemDataHearCard : public CItemData {
public:
    /// Base construction.
    explicit CItemDataHearCard(const JCItemData& item) : CItemData(item) {}
};

}  // namespace wendle
