// ShapePolygon: building on a shared definition and turning its points and edges into place.
#include "physics/grid/ShapePolygon.h"

#include <algorithm>

#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapeFreeList.h"

namespace wendle {

using F = FixedMath;
using wrapping::Mul;

// Builds a polygon on a shared definition and keeps a turned and scaled copy of its points and
// edges. InitShape or DuplicateShape picks the definition and sizes the arrays, and
// UpdateTransform then fills them, so a placement must follow before the copies are read.
ShapePolygon* ShapePolygon::Alloc() { return ShapeFreeList<ShapePolygon>::Get().Alloc(); }

void ShapePolygon::RecycleSelf() { ShapeFreeList<ShapePolygon>::Get().Recycle(this); }

int64_t ShapePolygon::BoundRaidus() const { return Def ? F::FixMul(Def->Radius, Scale) : 0; }

void ShapePolygon::SizeArrays() {
    // Reassigning only on a different count keeps the storage of a reused shape; its old values
    // stay until the next placement overwrites them.
    if (Points.size() != Def->Points.size()) {
        Points.assign(Def->Points.size(), Vector2d{});
    }
    if (Edges.size() != Def->Edges.size()) {
        Edges.assign(Def->Edges.size(), PolygonEdgeInfo{});
    }
}

void ShapePolygon::InitShape(const ShapeDefine& sd) {
    // A definition of another kind makes Def null, even if one was set before.
    Def = dynamic_cast<ShapePolygonDefine*>(sd.Meta.get());
    if (!Def) {
        return;
    }
    Def->CalcEdgeRadiusIfNeeded();
    SizeArrays();
}

void ShapePolygon::DuplicateShape(const CollisionShape& cs) {
    if (const auto* other = dynamic_cast<const ShapePolygon*>(&cs)) {
        Def = other->Def;
        if (Def) {
            Def->CalcEdgeRadiusIfNeeded();
            SizeArrays();
        }
    }
}

void ShapePolygon::UpdateTransform(const Vector2d& pos, int64_t scale, int64_t angle) {
    CollisionShape::UpdateTransform(pos, scale, angle);
    Scale = scale;
    if (angle != Angle) {
        Angle = angle;
        Rot = Vector2d::CreateRotation(angle);
    }
    if (!Def) {
        return;
    }
    // The box encloses the bounding circle, so it doesn't depend on the angle: radius 3 at scale 2
    // gives a side of 12.
    const int64_t side = Mul(F::FixMul(Def->Radius, Scale), int64_t{2});
    Aabb = AABB2d::FromCenterSize(Pos, Vector2d(side, side));
    UpdatePointsEdge();
}

void ShapePolygon::UpdatePointsEdge() {
    // Scaling (cos, sin) first lets one rotation both turn and scale each point. Pos is not added.
    const Vector2d s = Rot.FixMul(Scale);
    const size_t points = std::min(Points.size(), Def->Points.size());
    for (size_t i = 0; i < points; ++i) {
        Points[i] = Def->Points[i].Rotated(s.x, s.y);
    }
    // A definition read with fewer edges than points updates only the edges it has.
    const size_t edges = std::min({Points.size(), Edges.size(), Def->Edges.size()});
    for (size_t i = 0; i < edges; ++i) {
        const PolygonEdgeInfo& base = Def->Edges[i];
        // Normals are turned but not scaled, which keeps their length; the projections are scaled
        // but not turned.
        Edges[i].Normal = base.Normal.Rotated(Rot);
        Edges[i].ProjMin = F::FixMul(base.ProjMin, Scale);
        Edges[i].ProjMax = F::FixMul(base.ProjMax, Scale);
    }
}

}  // namespace wendle
