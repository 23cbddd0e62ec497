// The base of the scalers that keep a renderer's width proportional to a transform's scale.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

/// Sets the width multiplier of renderer `R` to `DefaultWidth` times the scale each scaler reads
/// from `Trans` (`MeasureScale`), each late frame in which `Trans` has changed (clearing its
/// changed flag, which every reader of that transform shares).
template <class R>
class WidthScaler : public eng::Component {
public:
    /// The renderer it drives comes with it.
    static void AddRequiredComponents(eng::SceneObject& o);
    /// The layout fields: the renderer as `rendererField` (of type `rendererType`), then "Trans"
    /// and "DefaultWidth".
    [[nodiscard]] static std::vector<eng::UiField> LayoutFields(std::string rendererField, std::string rendererType);

    // ---- layout fields (with the renderer, which each scaler names) ----
    eng::Ref<eng::Transform> Trans;  ///< the transform that gives the scale
    float DefaultWidth = 1;          ///< the width multiplier at scale 1

    float _currentScale = 1;  ///< the scale last computed

    /// Recomputes the scale; true when it changed, false also without `Trans` or without a scale
    /// to read.
    bool RefreshCurrentScale();
    /// Set-up while authoring: the own renderer and transform, and `DefaultWidth` from the
    /// renderer's width at the current scale.
    void Reset();

protected:
    void Awake() override;
    void LateUpdate() override;

    /// The renderer field of the scaler.
    [[nodiscard]] virtual eng::Ref<R>& Driven() = 0;
    [[nodiscard]] virtual const eng::Ref<R>& Driven() const = 0;
    /// The scale `trans` gives now; none when it cannot be read.
    [[nodiscard]] virtual std::optional<float> MeasureScale(const eng::Transform& trans) const = 0;
};

}  // namespace wendle
