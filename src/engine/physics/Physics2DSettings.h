// The flat-physics settings a scene carries: its gravity, in force while the scene's object is active.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {

class UiTypeTable;

/// Puts `gravity` into the engine's flat physics when enabled and the gravity that was in force back when
/// disabled, so a map that is shown brings its own gravity and takes it away again when hidden.
class Physics2DSettings final : public Component {
public:
    Vector2 gravity{0, -9.81F};  ///< the scene's flat gravity, world units per second per second

    /// Declares the type and its field to layouts (the flat physics ships it with its own types).
    static void RegisterType(UiTypeTable& table);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 before_;  // the gravity in force when this one came in
    bool applied_ = false;
};

}  // namespace eng
