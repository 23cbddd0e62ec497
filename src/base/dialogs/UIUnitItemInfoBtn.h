// The info button of a unit cell: tells the cells that a press slid onto it.
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Fires `CEvent.PointerEnterUnitItemInfoBtn` when the pointer enters the button, so a press that slides from a
/// unit cell onto its info button ends there (every enabled cell hears it; cells not pressed ignore it). No state.
class UIUnitItemInfoBtn : public eng::Component, public eng::IPointerEnterHandler {
public:
    void OnPointerEnter(eng::PointerEventData& e) override;
};

}  // namespace wendle
