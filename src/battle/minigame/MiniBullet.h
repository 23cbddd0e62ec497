// A pooled bullet of the mini game: flies under the map's flat gravity and hurts the first enemy it touches.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/minigame/BulletData.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
class Rigidbody2D;
}  // namespace eng

namespace wendle {

class GameObjectPool;

/// `MiniBullet`: the component on the bullet template. A fired bullet's body takes its speed as gravity
/// scale; after `lifeTime` seconds, or on touching an enemy, it goes back to its pool.
class MiniBullet final : public eng::Component, public eng::ITriggerHandler2D {
public:
    float speed = 10;                            ///< the body's gravity scale once fired
    float lifeTime = 3;                          ///< seconds a bullet lives
    eng::Ref<eng::Rigidbody2D> rb;               ///< its flat physics body
    float startTime = 0;                         ///< game time when fired
    std::shared_ptr<GameObjectPool> bulletPool;  ///< the pool it returns to
    int32_t damage = 1;                          ///< damage it deals

    /// Fires the bullet from `pos`: speed and damage from `bulletData` when given, the pool kept, the clock
    /// started, the body's gravity scale set to the speed, the bullet shown.
    void ResetBullet(std::shared_ptr<GameObjectPool> pool, eng::Vector3 pos,
                     const std::optional<BulletData>& bulletData);
    /// Gives the bullet back to its pool; without one destroys it with the warning "BulletPool is not assigned.".
    void ReturnToPool();
    /// Whether the viewport point of `obj`'s world position lies in [0, 1] on x and y and in front of `cam`.
    [[nodiscard]] static bool IsObjectInCameraView(const eng::SceneObject& obj, const eng::Camera* cam);

    void OnTriggerEnter2D(eng::BoxCollider2D& other) override;

private:
    void Update() override;
};

}  // namespace wendle
