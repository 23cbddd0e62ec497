// BodyDef: the values a body is created from.
#pragma once

#include <any>
#include <cstdint>

#include "foundation/math/Vector2d.h"
#include "physics/rigid/collision/MassData.h"

namespace wendle::FixPhy {

/// A body's starting state; a body without mass is static until SetMassFromShapes gives it some.
struct BodyDef {
    FixPhy::MassData MassData;    ///< initial mass properties
    std::any UserData;            ///< owner's value
    Vector2d Position;            ///< origin in world coordinates
    int64_t Angle = 0;            ///< rotation
    Vector2d LinearVelocity;      ///< of the centre of mass
    int64_t AngularVelocity = 0;  ///< turning speed
    int64_t LinearDamping = 0;    ///< slows the linear velocity
    int64_t AngularDamping = 0;   ///< slows the angular velocity
    bool AllowSleep = true;       ///< may fall asleep at rest
    bool IsSleeping = false;      ///< starts asleep
    bool FixedRotation = false;   ///< never turns
    bool IsBullet = false;        ///< continuous collision against dynamic bodies too
};

}  // namespace wendle::FixPhy
