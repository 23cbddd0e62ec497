// The map's rectangle selection: the scene component the gesture handler hands the fingers'
// rectangle to, which selects the base's units inside it or hands the rectangle to the battle.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class LineRenderer;
}  // namespace eng

namespace wendle {

/// Found at "SceneObject/MapDefine/MultiRectSelect". The rectangle is a closed outline of five
/// points, lower-left first and upper-right third.
class MultiRectSelect : public eng::Component {
public:
    eng::Ref<eng::LineRenderer> _lineRenderer;  ///< draws the outline; optional
    float _visibleTimeLimit = 0.2f;             ///< seconds the box stays after a selection

    /// Selects what lies strictly inside the rectangle spanned by the world points `a` and `b`;
    /// true when units of the base were selected.
    virtual bool SetRectSelect(eng::Vector2 a, eng::Vector2 b);
    /// Draws the outline with the line drawer, or clears it.
    void RenderRect(bool visible);
    /// Strictly inside the last rectangle.
    [[nodiscard]] bool IsUnitInRect(eng::Vector2 worldPosition) const;

    [[nodiscard]] const std::vector<eng::Vector2>& RectPoints() const { return _rectPoints; }
    [[nodiscard]] float VisibleTime() const { return _visibleTime; }
    [[nodiscard]] eng::Vector2 LastCornerA() const { return a_; }
    [[nodiscard]] eng::Vector2 LastCornerB() const { return b_; }
    /// How often a rectangle was given.
    [[nodiscard]] int SelectCount() const { return count_; }

protected:
    /// Hides the box once its time has run out.
    void Update() override;

private:
    std::vector<eng::Vector2> _rectPoints;
    float _visibleTime = 0;
    eng::Vector2 a_;
    eng::Vector2 b_;
    int count_ = 0;
};

}  // namespace wendle
