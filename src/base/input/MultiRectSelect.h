// The map's two-finger rectangle selection: the scene component the gesture handler hands the
// fingers' rectangle to.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace wendle {

/// Found at "SceneObject/MapDefine/MultiRectSelect". It keeps the last rectangle it was given;
/// choosing the units inside it belongs to the map's rectangle selection.
class MultiRectSelect : public eng::Component {
public:
    /// Selects what lies in the rectangle spanned by the world points `a` and `b`.
    virtual void SetRectSelect(eng::Vector2 a, eng::Vector2 b);

    [[nodiscard]] eng::Vector2 LastCornerA() const { return a_; }
    [[nodiscard]] eng::Vector2 LastCornerB() const { return b_; }
    /// How often a rectangle was given.
    [[nodiscard]] int SelectCount() const { return count_; }

private:
    eng::Vector2 a_;
    eng::Vector2 b_;
    int count_ = 0;
};

}  // namespace wendle
