// Scales an element uniformly by how far a target size overfills or underfills the screen.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace wendle {

/// The one implementation behind both registered forms of the component (common and game),
/// which differ only in the default base resolution. Only the base width is read: the screen is
/// measured in units in which it is that wide.
class AutoScaleFullScreenBase : public eng::Component {
public:
    // ---- layout fields ----
    eng::Vector2 BaseResolution;          ///< the layout's design resolution (only x is used)
    eng::Vector2 TargetResolution{0, 0};  ///< the size that should fill the screen
    bool refreshStart = false;            ///< refresh on start
    bool refreshEnable = false;           ///< refresh every time it is enabled

    /// Applies the scale (c, c, 0); leaves it when the target fills the screen along one side
    /// exactly and overfills the other or when nothing can be measured (a target or screen side
    /// of zero, logged once).
    void Refresh();

protected:
    explicit AutoScaleFullScreenBase(eng::Vector2 baseResolution) : BaseResolution(baseResolution) {}
    void Start() override;
    void OnEnable() override;

private:
    bool warned_ = false;  ///< the unmeasurable case was logged
};

/// The common form: base resolution 1280 x 720.
class AutoScaleFullScreen final : public AutoScaleFullScreenBase {
public:
    AutoScaleFullScreen() : AutoScaleFullScreenBase({1280, 720}) {}
};

namespace game {

/// The game's form: base resolution 1334 x 750.
class AutoScaleFullScreen final : public AutoScaleFullScreenBase {
public:
    AutoScaleFullScreen() : AutoScaleFullScreenBase({1334, 750}) {}
};

}  // namespace game

/// The scale factor for a screen of `w` x `h` pixels, base width `baseWidth` and target
/// `target`, in single precision; none when the scale is to stay as it is.
[[nodiscard]] std::optional<float> FullScreenScale(float w, float h, float baseWidth, eng::Vector2 target);

}  // namespace wendle
