// A pooled bullet of the mini game: flies under the map's flat gravity and hurts the first enemy it touches.
#include "battle/minigame/MiniBullet.h"

#include <utility>

#include "battle/minigame/Enemy.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/common/GameObjectPool.h"

namespace wendle {

// Fires a pooled bullet and takes it back. `ResetBullet` sets the position, pool, clock and body
// before it shows the bullet, so an active bullet does not run on the values of its last flight.
// From then on either the lifetime in `Update` or contact with an enemy ends it, both through
// `ReturnToPool`, which relies on the pool given at firing.
void MiniBullet::ResetBullet(std::shared_ptr<GameObjectPool> pool, eng::Vector3 pos,
                             const std::optional<BulletData>& bulletData) {
    if (bulletData) {
        speed = bulletData->speed;
        damage = bulletData->damage;
    }
    transform().SetPosition(pos);
    bulletPool = std::move(pool);
    startTime = static_cast<float>(eng::Time::time());
    if (eng::Rigidbody2D* body = rb.get()) {
        body->gravityScale = speed;
        // A bullet taken back from the pool starts again from rest.
        body->velocity = {};
    }
    GameObject().SetActive(true);
}

void MiniBullet::ReturnToPool() {
    if (bulletPool) {
        bulletPool->RCycle(&GameObject());
        return;
    }
    eng::Logger::Write(eng::LogType::Warning, "BulletPool is not assigned.");
    eng::Destroy(&GameObject());
}

bool MiniBullet::IsObjectInCameraView(const eng::SceneObject& obj, const eng::Camera* cam) {
    if (!cam) {
        return false;
    }
    const eng::Vector3 v = cam->WorldToViewportPoint(obj.transform().position());
    // The centre of the view, (0.5, 0.5), passes and an x of 1.2 is off the right edge. The z test
    // refuses points behind the camera, whose x and y can still fall in range.
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0;
}

void MiniBullet::Update() {
    if (static_cast<float>(eng::Time::time()) - startTime > lifeTime) {
        ReturnToPool();
    }
}

void MiniBullet::OnTriggerEnter2D(eng::BoxCollider2D& other) {
    Enemy* enemy = other.GameObject().GetComponent<Enemy>();
    if (!enemy) {
        return;
    }
    // An enemy out of view or without health takes no damage, yet the bullet is spent on it all
    // the same.
    if (IsObjectInCameraView(enemy->GameObject(), eng::Camera::main()) && enemy->currentHealth > 0) {
        enemy->TakeDamage(damage);
    }
    ReturnToPool();
}

}  // namespace wendle
