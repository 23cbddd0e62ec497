// The two recommended talents of a hero type at full level, for the hero book.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

class HeroData;
class UIHeroTalentCom;

/// Registered as "UIHeroBookTalent". Read-only.
class UIHeroBookTalent : public eng::Component {
public:
    // ---- layout fields ----
    std::vector<eng::Ref<UIHeroTalentCom>> talents;  ///< elements 0 and 1 are used

    /// Registers the layout type (once).
    static void RegisterClass();

    /// Each slot shows its recommended talent, or hides without one; nothing for no hero or config row.
    void SetShowData(const std::shared_ptr<HeroData>& hero);
};

}  // namespace wendle
