// Animates the points of a line renderer as a lagging, wobbling and jittering chain.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class LineRenderer;
class SceneObject;
class Transform;
}  // namespace eng

namespace wendle {

/// A beam or rope effect along its object's forward axis; the class name is kept as given (sic).
/// Each point follows the one before it with a lag (`GenSuiSpeed`), a wobble (`PingPong`,
/// `RaoDongSpeed`) and a random jitter (`SuiJi`, the engine's random source). It refreshes each
/// late frame while its renderer is seen or its transform changed, and rebuilds the chain after
/// every enabling.
class LineRebdererAni : public eng::Component {
public:
    /// The line renderer it drives comes with it.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    int32_t lengthOfLineRenderer = 20;  ///< number of points
    eng::Vector3 SuiJi;                 ///< per-axis amplitude of the random jitter
    eng::Vector3 PingPong;              ///< per-axis amplitude of the wobble
    float GenSuiSpeed = 3;              ///< how fast points follow their targets
    float RaoDongSpeed = 0.1f;          ///< wobble speed
    bool Scale = true;                  ///< scale the effect with the object
    float DingDianJuli = 1;             ///< length of the line before scaling

    // ---- state ----
    eng::Transform* _trans = nullptr;    ///< the object's transform
    eng::Ref<eng::LineRenderer> _lineR;  ///< the line renderer driven
    std::vector<eng::Vector3> posDian;   ///< the points, world space
    float _scale = 1;                    ///< the object's scale along its forward axis (with `Scale`)
    eng::Vector3 _offset;                ///< from the first point to the last one at rest
    bool _visable = false;               ///< its renderer is seen by a camera (sic)

    /// Recomputes the points and hands them to the line renderer.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace wendle
