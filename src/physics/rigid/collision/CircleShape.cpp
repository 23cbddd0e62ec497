// CircleShape: point and segment tests, box, mass and submerged area of a circle.
#include "physics/rigid/collision/CircleShape.h"

#include "physics/rigid/RigidMath.h"
#include "physics/rigid/Settings.h"

namespace wendle::FixPhy {

using FM = FixedMath;

bool CircleShape::TestPoint(const XForm2d& xf, const Vector2d& p) const {
    const Vector2d d = p - xf.FixMul(_position);
    return d.Dot(d) <= FM::FixMul(_radius, _radius);
}

bool CircleShape::TestSegment(const XForm2d& xf, int64_t& lambda, Vector2d& normal, const Segment& segment,
                              int64_t maxLambda) const {
    // Points P1 + t r with |P1 + t r - centre| = radius: t² rr + 2 t c + b = 0.
    const Vector2d s = segment.P1 - xf.FixMul(_position);
    const int64_t b = s.Dot(s) - FM::FixMul(_radius, _radius);
    if (b < 0) {
        return false;  // starts inside
    }
    const Vector2d r = segment.P2 - segment.P1;
    const int64_t c = s.Dot(r);
    const int64_t rr = r.Dot(r);
    const int64_t sigma = FM::FixMul(c, c) - FM::FixMul(rr, b);
    if (sigma < 0 || rr < Settings::Epsilon) {
        return false;
    }
    const int64_t a = -(c + FM::FixSqrt(sigma));
    if (a < 0 || a > FM::FixMul(maxLambda, rr)) {
        return false;
    }
    lambda = FM::FixDiv(a, rr);
    normal = RigidMath::Normalized(s + r.FixMul(lambda));
    return true;
}

void CircleShape::ComputeAABB(AABB& aabb, const XForm2d& xf) const {
    // Vector sums wrap: a circle beyond the 64-bit range gets a box whose corners cross, which
    // the broad phase refuses like any box outside the world.
    const Vector2d p = xf.FixMul(_position);
    const Vector2d r(_radius, _radius);
    aabb.LowerBound = p - r;
    aabb.UpperBound = p + r;
}

void CircleShape::ComputeMass(MassData& massData, int64_t denstity) const {
    const int64_t rr = FM::FixMul(_radius, _radius);
    massData.Mass = FM::FixMul(denstity, FM::FixMul(FM::Pi, rr));
    massData.Center = _position;
    // A disc about its centre has m r² / 2; moved to the body origin it gains m |p|².
    massData.I = FM::FixMul(massData.Mass, rr / 2 + _position.Dot(_position));
}

int64_t CircleShape::ComputeSubmergedArea(const Vector2d& normal, int64_t offset, const XForm2d& xf,
                                          Vector2d& c) const {
    const Vector2d p = xf.FixMul(_position);
    const int64_t l = -(normal.Dot(p) - offset);  // depth of the centre below the surface
    const int64_t rr = FM::FixMul(_radius, _radius);
    if (l < -_radius + Settings::Epsilon) {
        c = Vector2d::Zero;
        return 0;
    }
    if (l > _radius) {
        c = p;
        return FM::FixMul(FM::Pi, rr);
    }
    // The circular segment below the surface.
    const int64_t ll = FM::FixMul(l, l);
    const int64_t chordHalf = FM::FixSqrt(rr - ll);
    const int64_t area = FM::FixMul(rr, FM::FixAsin(FM::FixDiv(l, _radius)) + FM::PiOver2) + FM::FixMul(l, chordHalf);
    // Its centroid lies 2/3 (r² - l²)^1.5 / area below the centre, along the normal.
    const int64_t cube = FM::FixMul(rr - ll, chordHalf);
    const int64_t com = area == 0 ? 0 : -FM::FixDiv(cube * 2 / 3, area);
    c = p + normal.FixMul(com);
    return area;
}

int64_t CircleShape::ComputeSweepRadius(const Vector2d& pivot) const { return RigidMath::Length(_position - pivot); }

}  // namespace wendle::FixPhy
