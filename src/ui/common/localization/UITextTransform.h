// Reshapes the drawn characters of a text: scaled and raised along curves, spaced apart.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/BaseMeshEffect.h"

namespace eng {
class Text;
}

namespace wendle {

/// A mesh effect over a text's quads (four vertices per character, in character order). Each
/// character is scaled about its own centre by `ScaleCurve` and raised by `YCurve` (in font
/// sizes), both read at the middle of the character's share of the run (0..1); `ExtraSpace`
/// goes between neighbours. The run widens by the growth and the spaces, shared equally on both
/// sides, so it stays centred where it stood. Only positions change. With the defaults the text
/// is drawn unchanged.
class UITextTransform : public eng::BaseMeshEffect {
public:
    UITextTransform();

    // ---- layout fields ----
    eng::Ref<eng::Text> Text;        ///< read for its font size; its own object's text by default
    eng::AnimationCurve ScaleCurve;  ///< scale of a character by its place in the run (constant 1)
    eng::AnimationCurve YCurve;      ///< vertical offset in font sizes by place (constant 0)
    float ExtraSpace = 0;            ///< additional gap between neighbouring characters

    /// Set-up while authoring: `Text` becomes its own object's text widget.
    void Reset();

    void ModifyMesh(eng::VertexHelper& vh) override;

protected:
    void Awake() override;
};

}  // namespace wendle
