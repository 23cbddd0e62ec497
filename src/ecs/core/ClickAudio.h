// The click sound of a clickable UI element.
#pragma once

#include <string>

#include "config/ConfigEnums.gen.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Plays `AudioName` in `audioGroup` at the sound manager's listener node with `Volume` when its
/// element is clicked.
class ClickAudio final : public eng::Component, public eng::IPointerClickHandler {
public:
    std::string AudioName = "click";                     ///< the sound to play
    float Volume = 1;                                    ///< its volume
    AudioGroupType audioGroup = AudioGroupType::Effect;  ///< its sound group

    void OnPointerClick(eng::PointerEventData& e) override;
};

}  // namespace wendle
