// The mini map's frame: a tap on it opens the world overview.
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Holds no state; a tap on its object opens "UISlgThumbnail" with no context.
class MiniMapClickHandler : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Enters the class and its layout fields in the layout type table (once).
    static void RegisterClass();
    void OnPointerClick(eng::PointerEventData& e) override;
};

}  // namespace wendle
