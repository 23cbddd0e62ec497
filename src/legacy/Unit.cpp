// Unit: record reading, route delivery and requests, steering, speed, animation rows and the facing's frame.
#include "legacy/Unit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Data.h"
#include "config/legacy/Item.gen.h"
#include "engine/math/FloatMath.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityPerformerCtrl.h"
#include "legacy/Game.h"
#include "legacy/MilitaryUnit.h"
#include "legacy/Pathing.h"
#include "legacy/SkillStatus.h"

namespace wendle::legacy {
namespace {

// Degrees per radian, about 57.3: atan2 results are multiplied by it, and headings are divided by
// it before cos and sin.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void Unit::PreInitialize(const Data* data) {
    Entity::PreInitialize(data);
    // An empty dictionary stands in for a null record, so the reads below need no null checks.
    const Data empty(DATA_TYPE::Type_Dictionary);
    const Data& record = data ? *data : empty;
    if (record.hasProperty("a")) {
        Angle = record.getFloat("a");
    }
    const auto x = static_cast<float>(record.getInteger("x"));
    const auto y = static_cast<float>(record.getInteger("y"));
    SetTargetPoint(x, y);
    Frame = 0;
    StartingPoint = {x, y};
    // Lies far outside the -180 to 180 degrees that atan2 gives, so the first Render sees a
    // changed angle and records the row and angle.
    PreviousAngle = 999;
    TargetAngle = Angle;
    Return2StartCD = 0;
    // FrameOf looks directions up in this map; while it is empty, Render finds no frame to set.
    if (ItemConfig && ItemConfig->loopLength > 0) {
        m_dictFrameIdxMap = CommonUtil::GetXFlipFrameIdxMap(ItemConfig->loopLength);
    }
}

// A null point is stored but does not raise HasTargetPoint, nor does it lower a flag raised
// earlier. The distance kept is squared.
void Unit::SetTargetPoint(float x, float y) {
    TargetPoint = {x, y};
    if (!IsNullPoint(TargetPoint)) {
        HasTargetPoint = true;
        TargetDistance = CommonUtil::IsoDistanceSquared(Position, TargetPoint);
    }
}

void Unit::Attach() {
    if (!IsAttached) {
        Entity::Attach();
    }
}

void Unit::ExportData(ENTITY_DATA& data) const {
    Entity::ExportData(data);
    data.l = -1;
    data.a = eng::TruncToInt(TargetAngle);
}

// Sums the distance covered while the speed drops by r each frame, plus 10. For v = 20 and r = 2,
// n is 10 and the result is 200 - 110 + 10 = 100; for v = 6 and r = 2 it is 16, which is raised to
// 30.
float Unit::BrakeDistanceOf(float v, float r) {
    if (r == 0) {
        return 30;  // a unit that does not brake stops at the nearest distance
    }
    const float n = std::ceil(v / r);
    return std::max(30.0f, v * n - r * (n + 1) * n * 0.5f + 10);
}

void Unit::SetProps() {
    Entity::SetProps();
    const Item* row = ItemConfig.get();
    // MaxSpeed is kept in hundredths of a distance unit per frame, hence the addition times 100
    // here and the 0.01 in Move. It must be set before BrakeDistance, which is derived from it.
    MaxSpeed = eng::TruncToInt(static_cast<float>(row ? row->Get("maxSpeed", Level - 1) : 0) +
                               GetAddition(ADDITION_TYPE::ADDITION_MAX_SPEED) * 100);
    BrakeDistance = BrakeDistanceOf(static_cast<float>(MaxSpeed) * 0.01f, row ? row->breaks : 0);
    AttackRange = eng::TruncToInt(static_cast<float>(row ? row->Get("attackRange", Level - 1) : 0) +
                                  GetAddition(ADDITION_TYPE::ADDITION_ATTACK_RANGE));
    const int32_t skip = row ? row->animSkip : 0;
    // Move computes Frame % AnimSkip, so the value must never be 0.
    AnimSkip = std::clamp(skip == 0 ? 1 : skip, 1, 100);
}

void Unit::ResetTick() {
    Frame = 0;
    Return2StartCD = 0;
}

// The order matters: the target distance is refreshed before the target checks, reached waypoints
// are dropped before Move steers by the front one, and the previous position is stored only after
// Move has compared against it.
void Unit::TickFast() {
    ++Frame;
    if (HasTargetPoint) {
        TargetDistance = CommonUtil::IsoDistanceSquared(Position, TargetPoint);
    }
    // Counts down once per frame; a count of 3 raises the flag on the fourth tick.
    if (DisFrameCount < 1) {
        bNeedDispersion = true;
    } else {
        --DisFrameCount;
    }
    FindTarget(false);
    CheckTarget();
    (void)CheckDistance();
    // A loop, since several waypoints may lie within reach at once. Comparing squares spares the
    // root.
    while (!Waypoints.empty() &&
           CommonUtil::DistanceSquared(Position, Waypoints.front()) <= kArrivalDistance * kArrivalDistance) {
        Waypoints.pop_front();
    }
    Render(Move());
    PreviousX = X;
    PreviousY = Y;
    AfterMove();
}

// Steers, changes speed and steps the position for one frame, then answers the animation row for
// Render. Here c is the wanted speed, while Speed is the actual one that follows it.
int32_t Unit::Move() {
    const Item* row = ItemConfig.get();
    float c = static_cast<float>(MaxSpeed) * 0.01f;
    // The unit's attack-speed statuses quicken (or slow) its movement too.
    const float s = SkillStatus::CheckAmount(HV_SKILL_STATUS_TYPE::HV_SKILL_STATUS_ATTACK_SPEED_RATE, this,
                                             HV_STATUS_SOURCE_TYPE::HV_STATUS_SOURCE_TYPE_NORMAL);
    // With MaxSpeed 300 and a status sum of 0.2, c goes from 3 to 3.6; a sum of -1 or less gives
    // 0, never a negative speed.
    if (s != 0) {
        c = std::max(0.0f, c * (s + 1));
    }
    if (Stop()) {
        c = 0;
    }
    if (c > 0 && !Waypoints.empty()) {
        const eng::Vector2 w = Waypoints.front();
        TargetAngle = std::atan2(w.y - Position.y, w.x - Position.x) * kDegrees;
    } else if (HasTargetPoint && (TargetPoint.x != X || TargetPoint.y != Y)) {
        // Reached only when the unit is not exactly on its target point; on it there is no
        // direction to take, and the last TargetAngle stands.
        TargetAngle = std::atan2(TargetPoint.y - Position.y, TargetPoint.x - Position.x) * kDegrees;
    }
    // These types face their heading at once, so d below is 0 and turning never slows them.
    if (Type >= 300 && Type <= 309) {
        Angle = TargetAngle;
    }
    // Picks the shorter way round: from -170 to 170 the raw difference is 340, which becomes -20.
    int32_t d = eng::TruncToInt(TargetAngle - Angle);
    if (d >= 181) {
        d -= 360;
    } else if (d <= -180) {
        d += 360;
    }
    float t = 0;
    if (CanTurn()) {
        const int32_t turning = row ? row->turningAngle : 0;
        // A turn is limited to turningAngle per frame: with 15 and d = 40 the unit turns 15, and
        // once d is 15 or less it takes the target angle exactly.
        if (std::abs(d) > turning) {
            t = static_cast<float>(d < 1 ? -turning : turning);
        } else {
            Angle = TargetAngle;
        }
    }
    // With no wanted speed, no turn and no speed left, the frame ends on row 1, and bNotMoved
    // tells Render to leave the performer where it is.
    if (c == 0 && t == 0 && Speed == 0) {
        bNotMoved = true;
        return 1;
    }
    bNotMoved = false;
    Angle += t;
    // Uses the difference from before this frame's turn. A turningSlowdown of 1 makes the unit
    // turn with no wanted speed, 0.5 halves it, and other values leave it alone.
    if (std::abs(d) >= 10 && row) {
        if (row->turningSlowdown == 1.0f) {
            c = 0;
        } else if (row->turningSlowdown == 0.5f) {
            c *= 0.5f;
        }
    }
    const float acceleration = row ? row->acceleration : 0;
    const float breaks = row ? row->breaks : 0;
    if (Speed < c) {
        Speed = std::min(c, Speed + acceleration);
    } else if (Speed > c) {
        Speed = std::max(0.0f, Speed - breaks);
    }
    // The step follows the current facing, not TargetAngle, so a unit that is still turning moves
    // in a curve.
    const float rad = Angle / kDegrees;
    X += std::cos(rad) * Speed;
    Y += std::sin(rad) * Speed;
    Position = {X, Y};
    // The row advances on frames divisible by AnimSkip: with 3, on frames 3, 6, 9 and so on.
    int32_t nextRow = PreviousRow + (Frame % AnimSkip == 0 ? 1 : 0);
    const int32_t idleRows = row ? row->idleRows : 0;
    const int32_t moveRows = row ? row->moveRows : 0;
    if (X == PreviousX && Y == PreviousY) {
        return nextRow <= idleRows ? nextRow : 1;
    }
    Reorder(-1);
    if (moveRows == 0 && nextRow > idleRows) {
        return 1;
    }
    // Move rows follow the idle rows: with 1 idle and 8 move rows, walking cycles through rows 2
    // to 9 and wraps back to 2, while standing wraps to 1.
    if (nextRow > idleRows + moveRows) {
        return idleRows + 1;
    }
    return nextRow;
}

// Until the performer's model is ready nothing is recorded, so PreviousRow and PreviousAngle keep
// their values.
bool Unit::Render(int32_t row) {
    if (!Performer || !Performer->ModelInited) {
        return false;
    }
    if (!bNotMoved) {
        MovePerformer(Position);
    }
    if (row != PreviousRow || Angle != PreviousAngle) {
        PreviousRow = row;
        PreviousAngle = Angle;
        row = std::min(row, 1);
    }
    const int32_t k = DirectionIndex();
    bool flip = false;
    int32_t frame = 0;
    if (FrameOf(k, row, flip, frame)) {
        Performer->SetFlipX(flip);
        Performer->SetCurrentFrame(frame);
    }
    ShootAngle = k;
    return true;
}

// Divides the circle into loopLength equal sectors: with 32, each spans 11.25 degrees, and a
// normalised angle of 315 gives index 28. Without a config the index is 0.
int32_t Unit::DirectionIndex() const {
    const int32_t loopLength = ItemConfig ? ItemConfig->loopLength : 0;
    return eng::TruncToInt(CommonUtil::NormalizeAngle(-45 - Angle) * static_cast<float>(loopLength) / 360.0f);
}

bool Unit::FrameOf(int32_t direction, int32_t row, bool& flip, int32_t& frame) const {
    const int32_t* mapped = m_dictFrameIdxMap.Find(direction);
    if (!mapped) {
        return false;
    }
    const int32_t loopLength = ItemConfig ? ItemConfig->loopLength : 0;
    int32_t f = *mapped;
    // A negative entry means the mirrored picture of that frame: -5 shows frame 5 flipped, and
    // minus loopLength stands for frame 0.
    flip = f < 0;
    if (flip) {
        f = -f == loopLength ? 0 : -f;
    }
    // With 32 directions the rows lie 17 frames apart, so frame 5 of row 2 is 22; other loop
    // lengths ignore the row.
    frame = f + (loopLength == 32 ? 17 * (row - 1) : 0);
    return true;
}

// Takes a delivered route or refuses it with false. A unit that already has a target keeps it when
// the new route is not clearly shorter or leads to a wall, unless the route is for the unit it
// already targets.
bool Unit::SetWaypoints(const std::vector<eng::Vector2>& waypoints, Entity* target, bool retargeting) {
    (void)retargeting;
    std::shared_ptr<Building> b;
    std::shared_ptr<MilitaryUnit> u;
    if (target) {
        // Turns the raw pointer into an owning one; a target no shared pointer owns any more
        // counts as no target.
        if (std::shared_ptr<Entity> held = target->weak_from_this().lock()) {
            b = std::dynamic_pointer_cast<Building>(held);
            u = std::dynamic_pointer_cast<MilitaryUnit>(held);
        }
    }
    // Lowered before the refusal below, since the request has been answered either way.
    IsPathing = false;
    const bool sameUnit = u && u == TargetUnit;
    // The signed casts keep size minus 2 from wrapping when fewer than two waypoints remain. With
    // 10 left, a route of 8 is refused and one of 7 taken.
    const bool notShorter = static_cast<int64_t>(waypoints.size()) >= static_cast<int64_t>(Waypoints.size()) - 2;
    const bool toWall = b && b->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL);
    if (HasTarget && (notShorter || toWall) && !sameUnit) {
        return false;
    }
    // The wall look-up may drop the waypoint after the wall's; the route taken is the one it leaves.
    std::vector<eng::Vector2> route = waypoints;
    // For an attacker that is not a healer, a wall on the route replaces the requested target,
    // even a unit, because b is preferred over u below.
    if (IsAttacker && !(ItemConfig && ItemConfig->heal)) {
        if (const Pathing* grid = Game::Pathing()) {
            if (std::shared_ptr<Building> wall = grid->GetWallInPath(route)) {
                b = wall;
            }
        }
    }
    HasTarget = true;
    bAtTarget = false;
    Waypoints.assign(route.begin(), route.end());
    TargetBuilding.reset();
    TargetUnit.reset();
    if (!IsNullPoint(OldWaypointsFront)) {
        TargetPoint = OldWaypointsFront;
    }
    if (b) {
        TargetBuilding = b;
    } else {
        TargetUnit = u;
    }
    // A unit may have moved since the request, so its present position is aimed at rather than the
    // end of the route.
    if (TargetUnit) {
        SetTargetPoint(TargetUnit->Position.x, TargetUnit->Position.y);
    } else if (!Waypoints.empty()) {
        SetTargetPoint(Waypoints.back().x, Waypoints.back().y);
    }
    return true;
}

// Moves the goal from the building's position by half its size along one axis, chosen by the
// quarter the angle from start to goal falls in: at 30 degrees with sizeX 40, x grows by 20. The
// request is only recorded here; the route comes back later through SetWaypoints.
void Unit::GetWaypoints(Building* targetBuilding) {
    if (!targetBuilding) {
        return;
    }
    IsPathing = true;
    const eng::Vector2 start = CommonUtil::Screen2Iso(Position);
    eng::Vector2 goal = CommonUtil::Screen2Iso(targetBuilding->Position);
    float a = CommonUtil::Angle(start, goal);
    if (a < 0) {
        a += 360;
    }
    const Item* row = targetBuilding->ItemConfig.get();
    const float halfX = row ? static_cast<float>(row->sizeX) * 0.5f : 0;
    const float halfY = row ? static_cast<float>(row->sizeY) * 0.5f : 0;
    if (a > 45 && a <= 135) {
        goal.y += halfY;
    } else if (a > 135 && a <= 225) {
        goal.x -= halfX;
    } else if (a > 225 && a <= 315) {
        goal.y -= halfY;
    } else if ((a > 0 && a <= 45) || (a > 315 && a <= 360)) {
        goal.x += halfX;
    }
    if (Pathing* grid = Game::Pathing()) {
        grid->GetPath(start, goal, this, targetBuilding);
    }
}

void Unit::GetWaypoints(eng::Vector2 targetPoint, MilitaryUnit* targetUnit) {
    IsPathing = true;
    if (Pathing* grid = Game::Pathing()) {
        grid->GetPath(CommonUtil::Screen2Iso(Position), CommonUtil::Screen2Iso(targetPoint), this, targetUnit);
    }
}

// Standby also frees the unit for a new route, as SetWaypoints refuses none while HasTarget is
// false. The target pointers and waypoints are left as they are.
void Unit::ChangeBehavior(UNIT_BEHAVIOR behavior) {
    eBehavior = behavior;
    Return2StartCD = 0;
    if (behavior == UNIT_BEHAVIOR::BEHAVIOR_STANDBY) {
        HasTarget = false;
        bAtTarget = true;
        bUseAI = true;
    }
}

// Waypoints and TargetPoint are kept, so the unit may go on along its old route until another is
// delivered.
void Unit::TargetGone(bool retargeting) {
    (void)retargeting;
    HasTarget = false;
    bAtTarget = false;
    bUseAI = true;
    TargetBuilding.reset();
    TargetUnit.reset();
}

bool UnitBiz::UnitIsActionAttack(const Entity* entity) {
    return entity && (entity->Type == 6001 || entity->Type == 6003);
}

}  // namespace wendle::legacy
