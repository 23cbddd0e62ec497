// The compact block of a hero's six attribute rows with their star ratings.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

class HeroData;
class UIHeroAttrItem;

/// Registered as "UIHeroAttrCom2". Its rows are set in the layout.
class UIHeroAttrCom2 : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIHeroAttrItem> dps;
    eng::Ref<UIHeroAttrItem> damage;
    eng::Ref<UIHeroAttrItem> hp;
    eng::Ref<UIHeroAttrItem> range;
    eng::Ref<UIHeroAttrItem> speed;
    eng::Ref<UIHeroAttrItem> score;

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Fills the six rows; nothing for no hero or a hero without its config row.
    void ShowAttr(const std::shared_ptr<HeroData>& hero);
    /// Only the score row, without stars.
    void SetScore(int64_t value);
};

}  // namespace wendle
