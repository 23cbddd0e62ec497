// Test support for the grid collision world: owners with a plain transform and a typed object,
// placed as circles, rectangles or points, and a step that follows the written-back moves.
#pragma once

#include <cstdint>
#include <deque>

#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"
#include "physics/grid/CollisionManager.h"
#include "physics/grid/SimCollider.h"

namespace wendle::test {

constexpr int64_t kOne = FixedMath::One;

/// A transform the test moves and the manager writes back to, counting the write-backs.
struct PlainTransform : ISimTransform {
    Vector2d pos;
    int64_t angle = 0;
    int writes = 0;
    [[nodiscard]] Vector2d Pos() const override { return pos; }
    void SetPos(const Vector2d& p) override {
        pos = p;
        ++writes;
    }
    [[nodiscard]] int64_t Angle() const override { return angle; }
    void SetAngle(int64_t a) override { angle = a; }
    [[nodiscard]] int64_t Scale() const override { return FixedMath::One; }
};

/// The object a collider carries.
struct Unit {
    int id = 0;
    int32_t priority = 0;
};

/// Camp, masks and flags of a body; by default everything detects and collides with everything.
struct BodyOptions {
    ColliderFlag flag = ColliderFlag::None;
    uint32_t camp = 0;
    CampCheckType cct = CampCheckType::All;
    uint32_t mask = 1;
    uint32_t targetMask = 1;
    uint32_t cmask = 1;
    uint32_t targetCMask = 1;
};

/// One owner: its transform, its object and its collider.
struct Body {
    PlainTransform transform;
    Unit unit;
    SimCollider* collider = nullptr;

    /// Moves the transform and tells the collider.
    void MoveTo(const Vector2d& p) {
        transform.pos = p;
        Follow();
    }
    /// Places the shape where the transform is and marks the collider changed.
    void Follow() {
        collider->UpdateTransform();
        collider->SetDirty();
    }
};

/// A manager of width × height cells with its bodies.
class World {
public:
    explicit World(int32_t width = 10, int32_t height = 10, uint32_t edgeMask = 0) {
        manager.Initialize(width, height, edgeMask);
    }

    /// A circle of `radius` at p.
    Body& Circle(const Vector2d& p, int64_t radius, const BodyOptions& options = {}) {
        Body& b = Make(p, options);
        b.collider->SetCircle(radius, false);
        return Ready(b);
    }
    /// A rectangle of full `size` at p.
    Body& Rect(const Vector2d& p, const Vector2d& size, const BodyOptions& options = {}) {
        Body& b = Make(p, options);
        b.collider->SetRect(size, false);
        return Ready(b);
    }
    /// A point at p.
    Body& Point(const Vector2d& p, const BodyOptions& options = {}) {
        Body& b = Make(p, options);
        b.collider->SetShapeType(ShapeType::Point);
        return Ready(b);
    }

    /// One step, then every shape follows its transform (changed ones marked dirty).
    void Step() {
        manager.UpdateFrame();
        for (Body& b : bodies) {
            if (b.collider && b.collider->IsValid &&
                (b.transform.pos != b.collider->_pos || b.transform.angle != b.collider->_angle)) {
                b.Follow();
            }
        }
    }

    CollisionManager manager;
    std::deque<Body> bodies;

private:
    Body& Make(const Vector2d& p, const BodyOptions& options) {
        Body& b = bodies.emplace_back();
        b.unit.id = static_cast<int>(bodies.size());
        b.transform.pos = p;
        SimCollider* c = manager.AddCollider();
        b.collider = c;
        c->Flag = options.flag;
        c->Cct = options.cct;
        c->SetCamp(options.camp);
        c->Mask = options.mask;
        c->TargetMask = options.targetMask;
        c->CMask = options.cmask;
        c->TargetCMask = options.targetCMask;
        c->UserData = &b.unit;
        c->Transform = &b.transform;
        return b;
    }
    static Body& Ready(Body& b) {
        b.collider->IsEnable = true;
        b.collider->Ready();
        return b;
    }
};

/// A point from units given as doubles (exact for the test's values).
inline Vector2d At(double x, double y) { return {x, y}; }

}  // namespace wendle::test
