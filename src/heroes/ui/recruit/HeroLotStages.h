// The three pedestals on which the hero draw dialogs reveal a draw's rewards.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Life.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCItemData;
class UIHeroStageItem;

/// The layout's pedestal and two copies of it, side by side in the showcase: each draw resets them, then the
/// dialog reveals its rewards on them one by one.
class HeroLotStages {
public:
    static constexpr size_t kCount = 3;

    /// Makes the layout's pedestal `base` the first and two copies ("UIHeroStageItem1", "UIHeroStageItem2") the
    /// others, at height `y` in `showcase` (the pedestal's own parent without one); nothing without `base`.
    void Build(UIHeroStageItem* base, eng::SceneObject* showcase, float y);
    /// Pedestal `i` (null outside the three or when gone).
    [[nodiscard]] UIHeroStageItem* At(size_t i) const;
    /// Every pedestal back to its idle look.
    void Reset();
    /// Pedestal `i` shows `reward`, and lights up with `light`.
    void Reveal(size_t i, const JCItemData& reward, bool light);
    /// Pedestal `i` lights up.
    void Light(size_t i);

private:
    std::array<eng::Ref<UIHeroStageItem>, kCount> stages_;  ///< `_HeroStageArr`
};

}  // namespace wendle
