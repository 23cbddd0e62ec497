// RigidScene: small builders of rigid-body test worlds (boxes, circles, a ground) and a state digest.
#pragma once

#include <cstdint>
#include <memory>

#include "physics/rigid/Body.h"
#include "physics/rigid/BodyDef.h"
#include "physics/rigid/FixtureDef.h"
#include "physics/rigid/World.h"

namespace wendle::FixPhy::test {

inline constexpr int64_t kOne = FixedMath::One;
inline constexpr int64_t kDt = 16'666;  // 1/60 s, truncated

/// A world over (-100, -100)..(100, 100) with gravity (0, -10) and sleeping on.
inline std::unique_ptr<World> MakeWorld(bool doSleep = true, Vector2d gravity = Vector2d(0, -10 * kOne)) {
    const AABB box{Vector2d(-100 * kOne, -100 * kOne), Vector2d(100 * kOne, 100 * kOne)};
    return std::make_unique<World>(box, gravity, doSleep);
}

/// A static box of half sizes hx, hy centred at (x, y).
inline Body* AddStaticBox(World& world, int64_t x, int64_t y, int64_t hx, int64_t hy) {
    BodyDef def;
    def.Position = Vector2d(x, y);
    Body* body = world.CreateBody(def);
    PolygonDef box;
    box.SetAsBox(hx, hy);
    body->CreateFixture(box);
    return body;
}

/// A dynamic circle of density 1 at (x, y).
inline Body* AddCircle(World& world, int64_t x, int64_t y, int64_t radius, bool bullet = false) {
    BodyDef def;
    def.Position = Vector2d(x, y);
    def.IsBullet = bullet;
    Body* body = world.CreateBody(def);
    CircleDef circle;
    circle.Radius = radius;
    circle.Density = kOne;
    circle.Friction = 300'000;
    body->CreateFixture(circle);
    body->SetMassFromShapes();
    return body;
}

/// A dynamic box of density 1 at (x, y).
inline Body* AddBox(World& world, int64_t x, int64_t y, int64_t hx, int64_t hy, int64_t angle = 0) {
    BodyDef def;
    def.Position = Vector2d(x, y);
    def.Angle = angle;
    Body* body = world.CreateBody(def);
    PolygonDef box;
    box.SetAsBox(hx, hy);
    box.Density = kOne;
    box.Friction = 300'000;
    body->CreateFixture(box);
    body->SetMassFromShapes();
    return body;
}

/// A 64-bit FNV-1a digest of every body's raw position, angle and velocities, in list order.
inline uint64_t Digest(const World& world) {
    uint64_t h = 14'695'981'039'346'656'037ULL;
    const auto mix = [&h](int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xFFU;
            h *= 1'099'511'628'211ULL;
        }
    };
    for (const Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        mix(b->GetPosition().x);
        mix(b->GetPosition().y);
        mix(b->GetAngle());
        mix(b->GetLinearVelocity().x);
        mix(b->GetLinearVelocity().y);
        mix(b->GetAngularVelocity());
    }
    return h;
}

}  // namespace wendle::FixPhy::test
