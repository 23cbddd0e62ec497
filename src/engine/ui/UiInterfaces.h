// Small interfaces of the UI toolkit: ray-cast filters, mesh modifiers and the layout roles.
#pragma once

#include "engine/math/Vector2.h"

namespace eng {

class VertexHelper;

/// A component that may refuse a ray cast at a screen point (alpha tests, masks, groups).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// False when a ray at `screenPoint` must not hit the graphic below.
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

/// A component that edits the vertices of its object's graphic after the graphic built them.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;  ///< edit `vh` in place
};

/// Sizes an object offers to layouts; a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}  ///< children's widths are known
    virtual void CalculateLayoutInputVertical() {}    ///< children's heights are known
    [[nodiscard]] virtual float MinWidth() const { return -1; }
    [[nodiscard]] virtual float PreferredWidth() const { return -1; }
    [[nodiscard]] virtual float FlexibleWidth() const { return -1; }
    [[nodiscard]] virtual float MinHeight() const { return -1; }
    [[nodiscard]] virtual float PreferredHeight() const { return -1; }
    [[nodiscard]] virtual float FlexibleHeight() const { return -1; }
    /// The element with the highest priority that has an opinion wins.
    [[nodiscard]] virtual int LayoutPriority() const { return 0; }
};

/// A component that sets rect sizes: widths first, then heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller of its children (layout groups).
class ILayoutGroup : public ILayoutController {};

/// A controller of its own object's size (fitters), run before the object's groups.
class ILayoutSelfController : public ILayoutController {};

/// An element that may ask layouts to leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    [[nodiscard]] virtual bool IgnoreLayout() const = 0;
};

}  // namespace eng
