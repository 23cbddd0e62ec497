// The follower's step.
#include "battle/systems/FollowTargetSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "battle/systems/BattleUnitAI.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/math/FloatMath.h"

namespace wendle {
namespace {

using AI = BattleUnitAI;
using eng::ecs::Entity;
using eng::ecs::EntityManager;

// Steers units toward the target held in their PursueTarget. Step walks the queried blocks,
// carries out manual stops itself, skips pursuits that are disabled, given up or without a target,
// and hands the others to Follow. Follow measures the distance, updates a copy of the pursuit and
// returns a move request when a new path is due, using RectifyPosition to aim ground units at a
// building's edge. Step then stores the request and the copy.
constexpr float kReplan = 0.2f;

// Left squared to save the root, so results may only be compared with squared limits such as
// stopDistanceSq and fleeDistanceSq.
float DistanceSq(eng::Vector2 a, eng::Vector2 b) {
    const eng::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// 0 inside the rectangle, else the squared distance to its nearest edge point.
float DistanceSqToRect(eng::Vector2 p, const eng::Rect& r) {
    // Clamping each axis gives the nearest point: for a rectangle from 0 to 4 on both axes, (6, 1)
    // clamps to (4, 1) and the result is 4. The rectangle's minimum must not exceed its maximum,
    // or std::clamp is undefined.
    const eng::Vector2 nearest{std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
    return DistanceSq(p, nearest);
}

}  // namespace

// Turns the direction from `start` to `center` into whole degrees from 0 to 359 and picks one of
// four sides by quarter. With `start` (0, 0), `center` (10, 0) and sizeX 4 the angle is 0, so the
// point lies on the low-x side, at x = 8 plus the inset.
eng::Vector2 FollowTargetSystem::RectifyPosition(eng::Vector2 start, eng::Vector2 center, const Size& size) {
    int32_t a = eng::TruncToInt(eng::Atan2(center.y - start.y, center.x - start.x) * 57.29578f);
    if (a > 180) {
        a -= 360;
    } else if (a < -179) {
        a += 360;
    }
    if (a < 0) {
        a += 360;
    }
    constexpr float inset = GlobalSetting::Building_Edge_Offset;
    // The quarter around 0 wraps, hence the two tests: 316 to 359 and 0 to 45 take the low-x side,
    // 46 to 135 low y, 136 to 225 high x, and the remaining 226 to 315 high y.
    if (a < 46 || a > 315) {
        return {center.x - size.sizeX / 2 + inset, center.y};
    }
    if (a <= 135) {
        return {center.x, center.y - size.sizeY / 2 + inset};
    }
    if (a <= 225) {
        return {center.x + size.sizeX / 2 - inset, center.y};
    }
    return {center.x, center.y + size.sizeY / 2 - inset};
}

namespace {

// What a follower's step reads of itself: its block's values, or their defaults.
struct Follower {
    Entity entity;
    Position position;
    FightFixedArgs fixed;
    NavAgentStatus::State nav;
};

// One follower's step after its held target: updates `pt`, marks the follower arrived, and
// returns the move request when a new path is due.
std::optional<NavAgentRequest> Follow(EntityManager& em, const Follower& follower, PursueTarget& pt) {
    const eng::Vector2 s = follower.position.distancePositionIso();
    const eng::Vector2 t = AI::Get<Position>(em, pt.target).distancePositionIso();
    const bool building = AI::Get<ConfigID>(em, pt.target).type == ItemType::Building;
    const Size size = AI::Get<Size>(em, pt.target);
    const FightFixedArgs& fixed = follower.fixed;
    float d = 0;
    // Close attackers measure to the building's nearest edge, other units to its centre. For a
    // rectangle from 0 to 4 on both axes and a follower at (6, 2), that is 4 against 16, so the
    // same stop distance ends the two approaches at different places.
    if (building && fixed.isCloseAtk) {
        d = DistanceSqToRect(s, size.rectIso);
    } else if (building) {
        d = DistanceSq(s, size.rectIso.center());
    } else {
        d = DistanceSq(s, t);
    }
    pt.arrived = d <= pt.stopDistanceSq;
    const NavAgentStatus::State nav = follower.nav;
    if (pt.arrived) {
        // Only a moving agent is switched to Arrived; for other states the status is not written
        // again.
        if (nav == NavAgentStatus::State::Moving) {
            NavAgentStatus arrived;
            arrived.state = NavAgentStatus::State::Arrived;
            AI::Put(em, follower.entity, arrived);
        }
    } else if (pt.fleeDistanceSq > 0 && d > pt.fleeDistanceSq) {
        // Step skips a pursuit with this flag set, so the chase does not resume by itself when the
        // target comes back into range. A fleeDistanceSq of 0 or less turns giving up off.
        pt.flee = true;  // escaped: given up
    } else if (nav == NavAgentStatus::State::None || std::fabs(t.x - pt.lastPursuePoint.x) > kReplan ||
               std::fabs(t.y - pt.lastPursuePoint.y) > kReplan) {
        // Keeps the target's own position, not the edge point sent below, because the next steps
        // compare it with the target's position again. It changes only with a new path, so slow
        // movement adds up: a target moving 0.15 a step along one axis causes a new path at the
        // second step, at 0.3.
        pt.lastPursuePoint = t;
        NavAgentRequest move;
        move.enable = true;
        move.point = !fixed.isAirForce && building ? FollowTargetSystem::RectifyPosition(s, t, size) : t;
        move.pointIsIso = true;
        move.ignoreBrakeDis = true;
        return move;
    }
    return std::nullopt;
}

}  // namespace

void FollowTargetSystem::OnCreate() {
    BattleSystem::OnCreate();
    // Units with ForbidAction are left out altogether, so even a manual stop waits until that
    // component is gone.
    __followQuery = &GetQuery(eng::ecs::QueryDesc().With<NavAgentRequest, PursueTarget>().Without<ForbidAction>());
}

void FollowTargetSystem::Step() {
    EntityManager& em = Entities();
    // The pass makes and destroys no entity, so the record tables stay where they are.
    const eng::ecs::RecordTables records = em.Records();
    // Block by block: a follower's own values are read from its block's columns; a column is taken
    // for writing at its block's first write, so the block counts as written as entity by entity.
    __followQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto entities = view.Entities();
        const auto pursuits = view.Read<PursueTarget>();
        const Position* positions = view.Has<Position>() ? view.Read<Position>().data() : nullptr;
        const FightFixedArgs* fixed = view.Has<FightFixedArgs>() ? view.Read<FightFixedArgs>().data() : nullptr;
        const NavAgentStatus* navs = view.Has<NavAgentStatus>() ? view.Read<NavAgentStatus>().data() : nullptr;
        std::span<PursueTarget> pursuitsOut;
        std::span<NavAgentRequest> requestsOut;
        const auto writePursuit = [&](uint32_t i, const PursueTarget& pt) {
            if (pursuitsOut.empty()) {
                pursuitsOut = view.Write<PursueTarget>();
            }
            pursuitsOut[i] = pt;
        };
        const auto writeRequest = [&](uint32_t i, const NavAgentRequest& request) {
            if (requestsOut.empty()) {
                requestsOut = view.Write<NavAgentRequest>();
            }
            requestsOut[i] = request;
        };
        for (uint32_t i = 0; i < view.Count(); ++i) {
            PursueTarget pt = pursuits[i];
            // Tested before the other flags, so a stop also works on a pursuit that is disabled or
            // has been given up. The pursuit goes back to its defaults, which drops the old target
            // and its last pursue point.
            if (pt.stopManual) {
                NavAgentRequest stop;
                stop.stopNavAgentAndReset = true;
                writeRequest(i, stop);
                writePursuit(i, PursueTarget{});
                continue;
            }
            if (!pt.enable || pt.flee || AI::IsNone(records, pt.target)) {
                continue;
            }
            const Follower follower{entities[i], positions ? positions[i] : Position{},
                                    fixed ? fixed[i] : FightFixedArgs{}, navs ? navs[i].state : NavAgentStatus{}.state};
            if (const std::optional<NavAgentRequest> move = Follow(em, follower, pt)) {
                writeRequest(i, *move);
            }
            // Written even without a move request, since Follow may have changed `arrived` or
            // `flee`.
            writePursuit(i, pt);
        }
    });
}

}  // namespace wendle
