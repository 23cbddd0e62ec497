// A cell of the card bag: an unworn card with the copies owned; its double tap asks to wear the card.
#pragma once

#include <cstdint>

#include "heroes/ui/cards/UIHeroCardItem.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace wendle {

/// Registered as "UIHeroCardPropItem" (a "UIHeroCardItem"); the bag list's filler gives it a `HeroCardData`.
class UIHeroCardPropItem final : public UIHeroCardItem, public IScrollViewFillItem {
public:
    /// The one double-tap action of every bag cell; the cards dialog sets it while it lives.
    static inline CardAction DoubleClickAction;

    /// Registers the layout type (once).
    static void RegisterClass();

    void SetFillParam(const AnyRef& param, int32_t index) override;
    void OnDoubleClick(const std::shared_ptr<HeroCardData>& data) override;
};

}  // namespace wendle
