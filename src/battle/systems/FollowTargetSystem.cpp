// The follower's step.
#include "battle/systems/FollowTargetSystem.h"

#include <algorithm>
#include <cmath>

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

constexpr float kReplan = 0.2f;

float DistanceSq(eng::Vector2 a, eng::Vector2 b) {
    const eng::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// 0 inside the rectangle, else the squared distance to its nearest edge point.
float DistanceSqToRect(eng::Vector2 p, const eng::Rect& r) {
    const eng::Vector2 nearest{std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
    return DistanceSq(p, nearest);
}

}  // namespace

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

void FollowTargetSystem::OnCreate() {
    BattleSystem::OnCreate();
    __followQuery = &GetQuery(eng::ecs::QueryDesc().With<NavAgentRequest, PursueTarget>().Without<ForbidAction>());
}

void FollowTargetSystem::Step() {
    EntityManager& em = Entities();
    for (const Entity e : __followQuery->ToEntityArray()) {
        Follow(em, e);
    }
}

void FollowTargetSystem::Follow(EntityManager& em, Entity e) {
    PursueTarget pt = em.GetComponent<PursueTarget>(e);
    if (pt.stopManual) {
        NavAgentRequest stop;
        stop.stopNavAgentAndReset = true;
        em.WriteComponent<NavAgentRequest>(e) = stop;
        em.WriteComponent<PursueTarget>(e) = PursueTarget{};
        return;
    }
    if (!pt.enable || pt.flee || AI::IsNone(em, pt.target)) {
        return;
    }
    const eng::Vector2 s = AI::Get<Position>(em, e).distancePositionIso();
    const eng::Vector2 t = AI::Get<Position>(em, pt.target).distancePositionIso();
    const bool building = AI::Get<ConfigID>(em, pt.target).type == ItemType::Building;
    const Size size = AI::Get<Size>(em, pt.target);
    const FightFixedArgs fixed = AI::Get<FightFixedArgs>(em, e);
    float d = 0;
    if (building && fixed.isCloseAtk) {
        d = DistanceSqToRect(s, size.rectIso);
    } else if (building) {
        d = DistanceSq(s, size.rectIso.center());
    } else {
        d = DistanceSq(s, t);
    }
    pt.arrived = d <= pt.stopDistanceSq;
    const NavAgentStatus::State nav = AI::Get<NavAgentStatus>(em, e).state;
    if (pt.arrived) {
        if (nav == NavAgentStatus::State::Moving) {
            NavAgentStatus arrived;
            arrived.state = NavAgentStatus::State::Arrived;
            AI::Put(em, e, arrived);
        }
    } else if (pt.fleeDistanceSq > 0 && d > pt.fleeDistanceSq) {
        pt.flee = true;  // escaped: given up
    } else if (nav == NavAgentStatus::State::None || std::fabs(t.x - pt.lastPursuePoint.x) > kReplan ||
               std::fabs(t.y - pt.lastPursuePoint.y) > kReplan) {
        pt.lastPursuePoint = t;
        NavAgentRequest move;
        move.enable = true;
        move.point = !fixed.isAirForce && building ? RectifyPosition(s, t, size) : t;
        move.pointIsIso = true;
        move.ignoreBrakeDis = true;
        em.WriteComponent<NavAgentRequest>(e) = move;
    }
    em.WriteComponent<PursueTarget>(e) = pt;
}

}  // namespace wendle
