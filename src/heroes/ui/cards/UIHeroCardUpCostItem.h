// A cost cell of the card upgrade: one card and how many copies of it the upgrade consumes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class HeroCardData;
class HeroCardItem;

/// Registered as "UIHeroCardUpCostItem"; filled with a `std::vector<int64_t>` of card ids, one per copy.
class UIHeroCardUpCostItem final : public eng::Component, public IScrollViewFillItem {
public:
    /// Whether the player holds every card of the current upgrade; the upgrade dialog sets it before filling.
    static inline bool IsEnough = true;

    // ---- layout fields ----
    eng::Ref<HeroCardItem> _equipItem;
    eng::Ref<eng::Text> _txtCount;

    /// Registers the layout type (once).
    static void RegisterClass();

    void SetFillParam(const AnyRef& param, int32_t index) override;

    [[nodiscard]] const std::shared_ptr<HeroCardData>& EquipData() const { return _equipData; }

private:
    std::shared_ptr<HeroCardData> _equipData;
};

}  // namespace wendle
