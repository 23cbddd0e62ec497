// Hands its object back to the scene-object pools a fixed time after it was enabled.
#pragma once

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace wendle {

/// Every enabling cancels a pending hand-back and schedules a new one `DestroyTime` seconds of
/// game time ahead, so an object taken from its pool again gets a full delay. Disabling leaves
/// the pending call alone: it still hands the object back when it comes (a second hand-back of
/// a parked object is harmless).
class AutoDestroyObject : public eng::Component {
public:
    // ---- layout fields ----
    float DestroyTime = 1;  ///< seconds from enabling to the hand-back

    /// Takes the component of `go` (adds one when it has none), sets `DestroyTime` to `time` and
    /// restarts its timer; null for a null or destroyed object.
    static AutoDestroyObject* AutoDestroy(eng::SceneObject* go, float time);
    /// As the long form with unit scale and no rotation.
    static eng::SceneObject* Spawn(std::string_view resKey, float t, eng::Transform* parent, eng::Vector3 pos);
    /// Takes an object from the pool of `resKey` under `parent` at the local pose given and
    /// schedules its hand-back after `t` seconds; null (nothing scheduled) when the pool gives none.
    static eng::SceneObject* Spawn(std::string_view resKey, float t, eng::Transform* parent, eng::Vector3 pos,
                                   eng::Vector3 scale, eng::Quaternion rot);

    /// Hands the object to the pools: back to the pool that made it, or destroyed.
    void DoDestroy();

protected:
    void OnEnable() override;

private:
    void Restart();
};

}  // namespace wendle
