// The bullet upgrades a mini-game hero carries and hands to its successor.
#pragma once

#include <cstdint>

namespace wendle {

/// `BulletData`: a plain record built with all five values in this order.
struct BulletData {
    BulletData(float speed, float lifeTime, int32_t damage, float fireTime, int32_t fireCount)
        : speed(speed), lifeTime(lifeTime), damage(damage), fireTime(fireTime), fireCount(fireCount) {}

    float speed = 0;        ///< bullet speed
    float lifeTime = 0;     ///< 1.0 in the records the hero makes; bullets do not apply it
    int32_t damage = 0;     ///< damage per bullet
    float fireTime = 0;     ///< seconds between volleys
    int32_t fireCount = 0;  ///< bullets per volley
};

}  // namespace wendle
