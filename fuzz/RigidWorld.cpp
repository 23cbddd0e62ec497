// Fuzz target: the fixed-point rigid-body world under any scene. Bytes are read as a world box, a
// gravity, up to 24 bodies (circles, boxes, polygons of any vertices, edges; anywhere in the 64-bit
// plane and of any size, static, sleeping, bullets, sensors, filtered), up to 8 joints of every
// kind between them, and up to 64 steps with an edit before each (a body destroyed, moved, pushed,
// refiltered or added). Places and sizes take any 64-bit value, as a box outside the world must be
// refused whatever it is; speeds, forces, joint settings and the bodies joints hold stay within
// the range a game's world works in (hundreds of units), which the solver's sums assume. After every step the world's
// lists agree with its counts, every contact joins two live bodies, no overlap change waits in the broad phase (after a
// step of some time), and its bounds, stabbing counts and pairs are what its proxies' boxes give.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "foundation/math/FixedMath.h"
#include "foundation/math/Vector2d.h"
#include "physics/rigid/Body.h"
#include "physics/rigid/BodyDef.h"
#include "physics/rigid/collision/Contact.h"
#include "physics/rigid/Fixture.h"
#include "physics/rigid/FixtureDef.h"
#include "physics/rigid/joints/DistanceJoint.h"
#include "physics/rigid/joints/GearJoint.h"
#include "physics/rigid/joints/LineJoint.h"
#include "physics/rigid/joints/MouseJoint.h"
#include "physics/rigid/joints/PrismaticJoint.h"
#include "physics/rigid/joints/PulleyJoint.h"
#include "physics/rigid/joints/RevoluteJoint.h"
#include "physics/rigid/World.h"
#include "support/FuzzSupport.h"

using namespace wendle;
using namespace wendle::FixPhy;

namespace {

constexpr int64_t kOne = FixedMath::One;

/// The input's values as this target reads them.
class Reader : public fuzz::ByteReader {
public:
    using ByteReader::ByteReader;

    /// A length in the world's units: mostly small (0.001 to 65 units), sometimes (when `wild`)
    /// any raw value.
    int64_t Length(bool wild = true) {
        const auto form = Take<uint8_t>();
        if (form < 240 || !wild) {
            return int64_t{Take<uint16_t>()} * 1'000 + 1'000;
        }
        tookWild = true;
        return Take<int64_t>();
    }
    /// A coordinate: mostly within ±327 units, sometimes (when `wild`) any raw value.
    int64_t Coordinate(bool wild = true) {
        const auto form = Take<uint8_t>();
        if (form < 240 || !wild) {
            return int64_t{Take<int16_t>()} * 10'000;
        }
        tookWild = true;
        return Take<int64_t>();
    }
    bool tookWild = false;  ///< a raw value was given since this was last cleared
    /// A factor of 0 to 12.75 in steps of 0.05.
    int64_t Factor() { return int64_t{Take<uint8_t>()} * 50'000; }
    // Each of two values read in its own statement: the order of a call's arguments is the
    // compiler's, and every build must read an input the same way.
    /// A point of two Coordinates, x first.
    Vector2d Point(bool wild = true) {
        const int64_t x = Coordinate(wild);
        const int64_t y = Coordinate(wild);
        return {x, y};
    }
    /// A small offset of two 16-bit thousandths, x first.
    Vector2d Offset() {
        const int64_t x = int64_t{Take<int16_t>()} * 1'000;
        const int64_t y = int64_t{Take<int16_t>()} * 1'000;
        return {x, y};
    }
};

/// A body of the scene, and whether a raw 64-bit place or size made it (no joint holds those).
struct Made {
    Body* body;
    bool wild;
};

Made AddBody(World& world, Reader& in) {
    in.tookWild = false;
    BodyDef def;
    def.Position = in.Point();
    def.Angle = in.Take<int32_t>();
    def.LinearVelocity = in.Point(false);
    def.AngularVelocity = int64_t{in.Take<int16_t>()} * 10'000;
    def.LinearDamping = in.Factor();
    def.AngularDamping = in.Factor();
    const auto flags = in.Take<uint8_t>();
    def.AllowSleep = (flags & 1) != 0;
    def.IsSleeping = (flags & 2) != 0;
    def.FixedRotation = (flags & 4) != 0;
    def.IsBullet = (flags & 8) != 0;
    Body* body = world.CreateBody(def);
    fuzz::Check(body != nullptr, "a body is made outside a step");
    const auto shape = in.Take<uint8_t>();
    const auto setUp = [&](FixtureDef& fixture) {
        fixture.Density = (flags & 16) != 0 ? 0 : in.Factor();
        fixture.Friction = in.Factor();
        fixture.Restitution = in.Factor();
        fixture.IsSensor = (flags & 32) != 0;
        fixture.Filter.CategoryBits = in.Take<uint16_t>() | 1;
        fixture.Filter.MaskBits = (flags & 64) != 0 ? in.Take<uint16_t>() : 0xFFFF;
        fixture.Filter.GroupIndex = in.Take<int8_t>();
        body->CreateFixture(fixture);
    };
    switch (shape % 4) {
        case 0: {
            CircleDef circle;
            circle.LocalPosition = in.Offset();
            circle.Radius = in.Length();
            setUp(circle);
            break;
        }
        case 1: {
            PolygonDef box;
            const int64_t hx = in.Length();
            const int64_t hy = in.Length();
            box.SetAsBox(hx, hy);
            setUp(box);
            break;
        }
        case 2: {
            PolygonDef polygon;
            polygon.VertexCount = 3 + in.Take<uint8_t>() % 6;
            for (int32_t i = 0; i < polygon.VertexCount; ++i) {
                polygon.Vertices[static_cast<size_t>(i)] = in.Point();
            }
            setUp(polygon);
            break;
        }
        default: {
            EdgeDef edge;
            edge.Vertex1 = in.Point();
            edge.Vertex2 = in.Point();
            setUp(edge);
            break;
        }
    }
    if ((shape & 4) != 0) {
        body->SetMassFromShapes();
    }
    return {body, in.tookWild};
}

Body* Pick(const std::vector<Body*>& bodies, Reader& in) {
    return bodies.empty() ? nullptr : bodies[in.Take<uint8_t>() % bodies.size()];
}

void AddJoint(World& world, const std::vector<Body*>& bodies, std::vector<Joint*>& hinges, Reader& in) {
    // A gear couples two hinges on the ground, which outlive every body but their own; a gear
    // must not outlive its hinges, and a hinge on the ground dies only with the gear's body.
    const bool onGround = in.Take<uint8_t>() % 2 == 0;
    Body* a = onGround ? world.GetGroundBody() : Pick(bodies, in);
    Body* b = Pick(bodies, in);
    if (a == nullptr || b == nullptr) {
        return;
    }
    const Vector2d anchor = a->GetWorldCenter() + in.Offset();
    const Vector2d axis = in.Offset();
    Joint* made = nullptr;  // null for a definition the world refuses
    switch (in.Take<uint8_t>() % 7) {
        case 0: {
            RevoluteJointDef def;
            def.Initialize(a, b, anchor);
            def.EnableLimit = in.Take<uint8_t>() % 2 == 0;
            def.LowerAngle = -int64_t{in.Take<uint16_t>()} * 100;
            def.UpperAngle = int64_t{in.Take<uint16_t>()} * 100;
            def.EnableMotor = in.Take<uint8_t>() % 2 == 0;
            def.MotorSpeed = in.Coordinate(false);
            def.MaxMotorTorque = in.Length(false);
            made = world.CreateJoint(def);
            if (made != nullptr && onGround) {
                hinges.push_back(made);
            }
            break;
        }
        case 1: {
            PrismaticJointDef def;
            def.Initialize(a, b, anchor, axis == Vector2d::Zero ? Vector2d(kOne, 0) : axis);
            def.EnableLimit = in.Take<uint8_t>() % 2 == 0;
            def.LowerTranslation = -in.Length(false);
            def.UpperTranslation = in.Length(false);
            def.EnableMotor = in.Take<uint8_t>() % 2 == 0;
            def.MotorSpeed = in.Coordinate(false);
            def.MaxMotorForce = in.Length(false);
            made = world.CreateJoint(def);
            if (made != nullptr && onGround) {
                hinges.push_back(made);
            }
            break;
        }
        case 2: {
            DistanceJointDef def;
            def.Initialize(a, b, a->GetWorldCenter(), b->GetWorldCenter());
            def.FrequencyHz = in.Factor();
            def.DampingRatio = in.Factor();
            made = world.CreateJoint(def);
            break;
        }
        case 3: {
            PulleyJointDef def;
            const Vector2d groundAnchor2 = anchor + Vector2d(in.Coordinate(false), 0);
            const int64_t ratio = in.Factor();
            def.Initialize(a, b, anchor, groundAnchor2, a->GetWorldCenter(), b->GetWorldCenter(), ratio);
            made = world.CreateJoint(def);
            break;
        }
        case 4: {
            MouseJointDef def;
            def.Body1 = a;
            def.Body2 = b;
            def.Target = anchor;
            def.MaxForce = in.Length(false);
            def.FrequencyHz = in.Factor();
            def.DampingRatio = in.Factor();
            made = world.CreateJoint(def);
            break;
        }
        case 5: {
            if (hinges.size() < 2) {
                break;
            }
            GearJointDef def;
            def.Joint1 = hinges[in.Take<uint8_t>() % hinges.size()];
            def.Joint2 = hinges[in.Take<uint8_t>() % hinges.size()];
            def.Body1 = def.Joint1->GetBody2();
            def.Body2 = def.Joint2->GetBody2();
            def.Ratio = in.Coordinate(false);
            made = world.CreateJoint(def);
            break;
        }
        default: {
            LineJointDef def;
            def.Initialize(a, b, anchor, axis == Vector2d::Zero ? Vector2d(0, kOne) : axis);
            def.enableLimit = in.Take<uint8_t>() % 2 == 0;
            def.lowerTranslation = -in.Length(false);
            def.upperTranslation = in.Length(false);
            made = world.CreateJoint(def);
            break;
        }
    }
}

void CheckWorld(World& world, bool stepped) {
    std::set<const Body*> live;
    int32_t bodies = 0;
    for (const Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        live.insert(b);
        ++bodies;
    }
    fuzz::Check(bodies == world.GetBodyCount(), "the body list holds as many bodies as counted");
    int32_t contacts = 0;
    for (const Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        ++contacts;
        fuzz::Check(live.count(c->GetFixtureA()->GetBody()) == 1 && live.count(c->GetFixtureB()->GetBody()) == 1,
                    "a contact joins two live bodies");
        fuzz::Check(c->GetManifold()->PointCount >= 0 && c->GetManifold()->PointCount <= Settings::MaxManifoldPoints,
                    "a manifold has at most two points");
    }
    fuzz::Check(contacts == world.GetContactCount(), "the contact list holds as many contacts as counted");
    int32_t joints = 0;
    for (const Joint* j = world.GetJointList(); j != nullptr; j = j->GetNext()) {
        ++joints;
        fuzz::Check(live.count(j->GetBody1()) == 1 && live.count(j->GetBody2()) == 1, "a joint joins two live bodies");
    }
    fuzz::Check(joints == world.GetJointCount(), "the joint list holds as many joints as counted");
    // A step of no time solves nothing and commits nothing: new proxies' pairs wait for the next one.
    fuzz::Check(!stepped || world.GetBroadPhase().GetBufferedPairCount() == 0, "no overlap change waits after a step");
    fuzz::Check(world.GetBroadPhase().Validate(), "the broad phase's bounds and pairs are its proxies'");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    Reader in(data, size);
    const int64_t half = (in.Take<uint8_t>() % 2 == 0) ? 100 * kOne : in.Length();
    const AABB box{Vector2d(-half, -half), Vector2d(half, half)};
    const int64_t gx = in.Take<int8_t>() * kOne / 4;
    const int64_t gy = in.Take<int8_t>() * kOne / 4;
    const bool doSleep = in.Take<uint8_t>() % 2 == 0;
    auto world = std::make_unique<World>(box, Vector2d(gx, gy), doSleep);
    std::vector<Body*> bodies;
    std::vector<Body*> tame;  // the bodies joints may hold
    const auto add = [&] {
        const Made made = AddBody(*world, in);
        bodies.push_back(made.body);
        if (!made.wild) {
            tame.push_back(made.body);
        }
    };
    const int count = in.Take<uint8_t>() % 25;
    for (int i = 0; i < count; ++i) {
        add();
    }
    std::vector<Joint*> hinges;
    const int joints = in.Take<uint8_t>() % 9;
    for (int i = 0; i < joints; ++i) {
        AddJoint(*world, tame, hinges, in);
    }
    const int steps = in.Take<uint8_t>() % 65;
    for (int i = 0; i < steps && !in.Done(); ++i) {
        const auto edit = in.Take<uint8_t>();
        Body* body = Pick(bodies, in);
        switch (edit % 8) {
            case 1:
                if (body != nullptr) {
                    // Its joints go with it, and the gears on them; no hinge is used again.
                    hinges.clear();
                    std::erase(bodies, body);
                    std::erase(tame, body);
                    world->DestroyBody(body);
                }
                break;
            case 2:
                if (body != nullptr) {
                    const bool held = std::find(tame.begin(), tame.end(), body) != tame.end();
                    const Vector2d to = in.Point(!held);
                    (void)body->SetXForm(to, in.Take<int32_t>());
                }
                break;
            case 3:
                if (body != nullptr) {
                    body->ApplyForce(in.Point(false), body->GetWorldCenter());
                    body->ApplyImpulse(in.Point(false), body->GetPosition());
                }
                break;
            case 4:
                if (body != nullptr && body->GetFixtureList() != nullptr) {
                    world->Refilter(body->GetFixtureList());
                }
                break;
            case 5:
                if (bodies.size() < 32) {
                    add();
                }
                break;
            default:
                break;
        }
        const int64_t dts[] = {16'666, 1'000, 0, 100'000};
        const int32_t velocityIterations = 1 + in.Take<uint8_t>() % 10;
        const int32_t positionIterations = 1 + in.Take<uint8_t>() % 10;
        const int64_t dt = dts[edit / 8 % 4];
        world->Step(dt, velocityIterations, positionIterations);
        CheckWorld(*world, dt >= 1);
    }
    return 0;
}
