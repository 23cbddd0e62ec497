// Fixture: making the shape and proxy of a fixture, moving and refiltering its proxy.
#include "physics/rigid/Fixture.h"

#include <string>

#include "engine/core/Log.h"
#include "physics/rigid/Body.h"
#include "physics/rigid/collision/BroadPhase.h"
#include "physics/rigid/collision/CircleShape.h"
#include "physics/rigid/collision/EdgeShape.h"
#include "physics/rigid/collision/PolygonShape.h"
#include "physics/rigid/FixtureDef.h"

namespace wendle::FixPhy {

namespace {

// Type alone decides which derived record def is cast to, with no runtime check, so it must match
// the real object. A refused definition breaks out to the shared warning and a null result: a
// radius of 0 or less, fewer than three vertices, a polygon that Set rejects, or an edge whose
// ends coincide.
std::unique_ptr<Shape> MakeShape(const FixtureDef& def) {
    switch (def.Type) {
        case ShapeType::CircleShape: {
            const auto& circle = static_cast<const CircleDef&>(def);
            if (circle.Radius <= 0) {
                break;
            }
            return std::make_unique<CircleShape>(circle.LocalPosition, circle.Radius);
        }
        case ShapeType::PolygonShape: {
            const auto& polygon = static_cast<const PolygonDef&>(def);
            auto shape = std::make_unique<PolygonShape>();
            if (polygon.VertexCount < 3 || !shape->Set(polygon.Vertices.data(), polygon.VertexCount)) {
                break;
            }
            return shape;
        }
        case ShapeType::EdgeShape: {
            const auto& edge = static_cast<const EdgeDef&>(def);
            if (edge.Vertex1 == edge.Vertex2) {
                break;
            }
            return std::make_unique<EdgeShape>(edge.Vertex1, edge.Vertex2);
        }
        default:
            break;
    }
    eng::Logger::Write(eng::LogType::Warning,
                       "Fixture: definition of shape kind " + std::to_string(static_cast<int>(def.Type)) + " refused");
    return nullptr;
}

}  // namespace

// The shape is made first, so a refused definition returns before any proxy exists. A shape
// outside the world box still counts as success, but it keeps an Invalid proxy id, and neither
// Synchronize nor RefilterProxy gives it a proxy later.
bool Fixture::Create(BroadPhase& broadPhase, Body* body, const XForm2d& xf, const FixtureDef& def) {
    _shape = MakeShape(def);
    if (_shape == nullptr) {
        return false;
    }
    _type = def.Type;
    _isSensor = def.IsSensor;
    _body = body;
    Filter = def.Filter;
    UserData = def.UserData;
    Friction = def.Friction;
    Restitution = def.Restitution;
    Density = def.Density;
    AABB aabb;
    _shape->ComputeAABB(aabb, xf);
    _proxyId = broadPhase.InRange(aabb) ? broadPhase.CreateProxy(aabb, this) : BroadPhase::Invalid;
    return true;
}

// The proxy goes first because it carries this fixture as its user data. Resetting the id makes a
// second call skip the broad phase. The shape queries below dereference _shape, so they must not
// follow this call.
void Fixture::Destroy(BroadPhase& broadPhase) {
    if (_proxyId != BroadPhase::Invalid) {
        broadPhase.DestroyProxy(_proxyId);
        _proxyId = BroadPhase::Invalid;
    }
    _shape.reset();
}

// The box covers both ends of the motion, so a shape spanning x 0 to 1 at the first transform and
// 3 to 4 at the second gets a box from 0 to 4. On false the proxy is left where it was.
bool Fixture::Synchronize(BroadPhase& broadPhase, const XForm2d& transform1, const XForm2d& transform2) {
    if (_proxyId == BroadPhase::Invalid) {
        return false;
    }
    AABB aabb1;
    AABB aabb2;
    _shape->ComputeAABB(aabb1, transform1);
    _shape->ComputeAABB(aabb2, transform2);
    AABB aabb;
    aabb.Combine(aabb1, aabb2);
    if (!broadPhase.InRange(aabb)) {
        return false;
    }
    broadPhase.MoveProxy(_proxyId, aabb);
    return true;
}

void Fixture::RefilterProxy(BroadPhase& broadPhase, const XForm2d& xf) {
    if (_proxyId == BroadPhase::Invalid) {
        return;
    }
    // The new proxy may have another id, so an id read earlier through GetProxyId must not be kept
    // across this call.
    broadPhase.DestroyProxy(_proxyId);
    AABB aabb;
    _shape->ComputeAABB(aabb, xf);
    _proxyId = broadPhase.InRange(aabb) ? broadPhase.CreateProxy(aabb, this) : BroadPhase::Invalid;
}

int64_t Fixture::ComputeSubmergedArea(const Vector2d& normal, int64_t offset, Vector2d& c) const {
    return _shape->ComputeSubmergedArea(normal, offset, _body->GetXForm(), c);
}

bool Fixture::TestPoint(const Vector2d& p) const { return _shape->TestPoint(_body->GetXForm(), p); }

bool Fixture::TestSegment(int64_t& lambda, Vector2d& normal, const Segment& segment, int64_t maxLambda) const {
    return _shape->TestSegment(_body->GetXForm(), lambda, normal, segment, maxLambda);
}

}  // namespace wendle::FixPhy
