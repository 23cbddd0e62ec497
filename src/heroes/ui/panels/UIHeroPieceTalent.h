// The talent piece of the fragment screen, whose content is fixed in its layout.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace wendle {

class HeroData;

/// Registered as "UIHeroPieceTalent". Showing a hero changes nothing.
class UIHeroPieceTalent : public eng::Component {
public:
    /// Registers the layout type (once).
    static void RegisterClass();
    void SetShowData(const std::shared_ptr<HeroData>& hero);
};

}  // namespace wendle
