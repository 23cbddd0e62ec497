// The automatic air forces' machine and the geometry of their flights.
#include "battle/systems/AutoAirForceAI.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/systems/BattleUnitAI.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "engine/ecs/EntityManager.h"

namespace wendle {
namespace {

using AI = BattleUnitAI;
using eng::Vector2;
using eng::ecs::Entity;
using eng::ecs::EntityManager;
using State = BattleAutoAirForceFsm::State;

// Zero when the two vectors are parallel; the sign tells the side, so (1, 0) with (0, 1) gives 1
// and the reverse gives -1.
float Cross(Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; }
float LengthSq(Vector2 v) { return v.x * v.x + v.y * v.y; }

// The intersection of the line through a and b with the line through p and q, when it lies on
// both segments.
bool SegmentCrossing(Vector2 a, Vector2 b, Vector2 p, Vector2 q, Vector2& at) {
    const Vector2 d1 = b - a;
    const Vector2 d2 = q - p;
    const float det = Cross(d1, d2);
    // The limit is the smallest positive float, so only a determinant of exactly zero is refused;
    // this keeps the division below from dividing by zero.
    if (std::fabs(det) < std::numeric_limits<float>::denorm_min()) {
        return false;  // parallel lines
    }
    // Solves for how far along a to b the other line is met. With a (0, 0), b (4, 0), p (2, -1)
    // and q (2, 1), det is 8 and the numerator 4, so t is 0.5 and x is (2, 0).
    const float t = Cross(p - a, d2) / det;
    const Vector2 x{a.x + d1.x * t, a.y + d1.y * t};
    const float ab = LengthSq(d1);
    const float pq = LengthSq(d2);
    // x already lies on both lines, so it is on a segment when neither end is farther away than
    // the segment's own length. End points count as hits.
    if (LengthSq(x - a) <= ab && LengthSq(x - b) <= ab && LengthSq(x - p) <= pq && LengthSq(x - q) <= pq) {
        at = x;
        return true;
    }
    return false;
}

// Places the unit at `point`, its centre lifted by its offset as before.
void PlaceAt(EntityManager& em, Entity unit, Vector2 point) {
    if (!em.HasComponent<Position>(unit)) {
        return;
    }
    // The three values describe one place and have to change together. A centre of (2, 3) gives a
    // centerIso of (4, 2).
    Position& p = em.WriteComponent<Position>(unit);
    p.position = point;
    p.center = point + p.offset;
    p.centerIso = {p.center.y + p.center.x * 0.5f, p.center.y - p.center.x * 0.5f};
}

}  // namespace

SearchTargetRequest AutoAirForceAI::NextTargetSearch() {
    SearchTargetRequest s;
    s.enable = true;
    s.force = true;
    // SearchAtkPath tests this flag before it lists a unit for removal when no target was found.
    s.mustFind = true;
    s.rangeType = SearchRangeType::View;
    return s;
}

SearchTargetRequest AutoAirForceAI::InFlightSearch() {
    SearchTargetRequest s;
    s.enable = true;
    s.force = true;
    s.rangeType = SearchRangeType::Atk;
    return s;
}

Vector2 AutoAirForceAI::Direction(Vector2 s, Vector2 t) {
    const Vector2 d = t - s;
    const float len = std::sqrt(LengthSq(d));
    // The length check avoids dividing by zero; a difference of (3, 4) has length 5 and gives
    // (0.6, 0.8).
    return len > 0.00001f ? d / len : Vector2{};
}

Vector2 AutoAirForceAI::EdgePoint(Vector2 a, Vector2 b, const eng::Rect& rect) {
    const Vector2 corners[4] = {{rect.x, rect.y},
                                {rect.x, rect.y + rect.height},
                                {rect.x + rect.width, rect.y + rect.height},
                                {rect.x + rect.width, rect.y}};
    for (int i = 0; i < 4; ++i) {
        Vector2 at;
        // The modulo closes the outline: the last edge runs from corner 3 back to corner 0.
        if (SegmentCrossing(a, b, corners[i], corners[(i + 1) % 4], at)) {
            return at;
        }
    }
    return {};
}

void AutoAirForceAI::AIUpdateJob::Execute(Entity unit) const {
    EntityManager& m = *em;
    // The state found on entry stays in fsm while the locals move on, so RecordChange at the end
    // can be given both. One call runs one case; a new state takes effect on the next call.
    const BattleAutoAirForceFsm fsm = m.GetComponent<BattleAutoAirForceFsm>(unit);
    State state = fsm.state;
    State lastState = fsm.lastState;
    switch (fsm.state) {
        case State::Launching:
            AI::Put(m, unit, NextTargetSearch());
            state = State::SearchAtkPath;
            break;
        case State::Fly:
            // A target lost on the way changes nothing: the flight goes on to its edge point.
            if (AI::Get<NavAgentStatus>(m, unit).state == NavAgentStatus::State::None) {
                AI::Put(m, unit, NextTargetSearch());
                AI::Put(m, unit, AI::AttackOff());
                // The lock has to go, because SearchAtkPath takes whatever LockedTarget holds as
                // the next place to fly over.
                AI::Put(m, unit, LockedTarget{});
                state = State::SearchAtkPath;
            }
            break;
        case State::SearchAtkPath: {
            const SearchTargetRequest search = AI::Get<SearchTargetRequest>(m, unit);
            const Entity target = AI::Get<LockedTarget>(m, unit).target;
            // The state stays SearchAtkPath here, so the unit tests again on its next call; with a
            // removal list it is listed each time until it is gone.
            if (!search.find || AI::IsNone(m, target)) {
                if (destroyAirList && search.mustFind) {
                    destroyAirList->push_back(unit);
                }
                break;
            }
            const Vector2 t = AI::Get<Position>(m, target).position;
            Vector2 p = AI::Get<Position>(m, unit).position;
            // Launching leaves lastState alone, so this branch depends on the value it already
            // held.
            if (lastState == State::Launching) {
                // The first flight enters at the map edge on the unit's side of the target.
                const Vector2 d = Direction(t, p);
                // The line starts at the target and ends 100 units beyond the unit. On a map from
                // (0, 0) to (20, 20), with the target at (10, 10) and the unit at (10, 4), it runs
                // down to (10, -96) and meets the border at (10, 0).
                const Vector2 entry = EdgePoint(t, p + d * 100.0f, rect);
                PlaceAt(m, unit, entry);
                if (showAirList) {
                    showAirList->push_back(unit);
                }
                // Clearing this makes the entry happen once; later flights start from where the
                // unit is.
                lastState = State::None;
                // The heading below must be measured from the new place, not from the starting
                // point.
                p = entry;
            }
            const Vector2 d = Direction(p, t);
            NavAgentRequest fly;
            fly.enable = true;
            // Starting from the target rather than the unit leaves out the edge just entered. In
            // the example above the heading is (0, 1) and the flight ends at (10, 20).
            fly.point = EdgePoint(t, t + d * 100.0f, rect);
            AI::Put(m, unit, fly);
            AI::Put(m, unit, InFlightSearch());
            // The target only set the course. Its lock is dropped so that the in-flight search can
            // choose what to attack.
            AI::Put(m, unit, LockedTarget{});
            AI::Put(m, unit, AI::AttackOn());
            state = State::Fly;
            break;
        }
        default:
            break;
    }
    AI::RecordChange(m, unit, static_cast<int32_t>(state), static_cast<int32_t>(fsm.state));
    BattleAutoAirForceFsm& out = m.WriteComponent<BattleAutoAirForceFsm>(unit);
    out.state = state;
    out.lastState = lastState;
}

void AutoAirForceAI::ShowListed(eng::ecs::EntityManager& em, std::vector<eng::ecs::Entity>& showAirList) {
    // Units may have been destroyed since they were listed, hence the check. VisibleState also
    // brings a unit into the queries of BattleFindSystem, which require it.
    for (const eng::ecs::Entity e : showAirList) {
        if (em.Exists(e)) {
            em.AddComponent<VisibleState>(e);
        }
    }
    showAirList.clear();
}

}  // namespace wendle
