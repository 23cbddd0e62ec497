// A scene component kept for config experiments; its hooks do nothing.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

/// Placeholder component of the config layer; nothing in the game uses it.
class ConfigTest : public eng::Component {
public:
    void Awake() override {}
    void Start() override {}
};

}  // namespace wendle
