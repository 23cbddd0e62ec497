// Sizes its own rect to what its layout elements ask for.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

class RectTransform;

/// Per axis: leave the size alone, or set it to the object's min or preferred layout size.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    static constexpr uint32_t kKindContentSizeFitter = 1u << 12;  ///< kind marker of content size fitters
    ContentSizeFitter() { AddKind(kKindContentSizeFitter); }

    /// What an axis fits to.
    enum class FitMode : uint8_t {
        Unconstrained,  ///< the size is left alone
        MinSize,        ///< the minimum size
        PreferredSize,  ///< the preferred size
    };

    [[nodiscard]] FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m);
    [[nodiscard]] FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontal_ = FitMode::Unconstrained;  ///< width rule
    FitMode vertical_ = FitMode::Unconstrained;    ///< height rule
};

}  // namespace eng
