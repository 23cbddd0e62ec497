// Edge indicators of a scroll view: shown while more content lies beyond an edge.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class ScrollRect;
}

namespace wendle {

/// Shows `Left`, `Right`, `Top` and `Bottom` (each optional) while the content reaches more
/// than `Thresh` past that edge of the viewport, on the axes the scroll view scrolls.
class ScrollRectEdgeTips : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::ScrollRect> ScrollView;  ///< watched; the nearest one up the tree when unset
    eng::Ref<eng::SceneObject> Left;       ///< shown while content lies beyond the left edge
    eng::Ref<eng::SceneObject> Right;      ///< beyond the right edge
    eng::Ref<eng::SceneObject> Top;        ///< beyond the top edge
    eng::Ref<eng::SceneObject> Bottom;     ///< beyond the bottom edge
    float Thresh = 10;                     ///< how far past an edge counts

    /// Shows or hides each indicator for where the content is now.
    void Refresh();

protected:
    void Awake() override;
    /// A copy takes the layout fields, references into the copied tree pointed at their copies.
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnValueChanged(eng::Vector2 position);

    eng::Ref<eng::ScrollRect> hooked_;  ///< the scroll view whose event calls us
};

}  // namespace wendle
