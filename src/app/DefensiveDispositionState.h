// The scene component "DefensiveDispositionState".
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// A scene component of the defence layout that does nothing on start or per frame; it is no state.
class DefensiveDispositionState final : public eng::Component {
protected:
    void Start() override {}
    void Update() override {}
};

}  // namespace wendle
