// The formation requests of one step.
#include "battle/systems/AttackFormationAdjustSystem.h"

#include <vector>

#include "battle/systems/BattleUnitAI.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/common/CommonUtils.h"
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

// The unit stays where it is: its straight move counts as arrived.
void Arrived(EntityManager& em, Entity e) {
    LinearMoveStatus arrived;
    arrived.arrive = true;
    AI::Put(em, e, arrived);
}

int32_t WholeDegrees(eng::Vector2 d) {
    // The fraction is cut before the wrap, giving whole degrees from 0 to 359: -30.6 becomes -30
    // and then 330, while -0.4 becomes 0.
    const int32_t a = eng::TruncToInt(eng::Atan2(d.y, d.x) * 57.29578f);
    return a < 0 ? a + 360 : a;
}

}  // namespace

void AttackFormationAdjustSystem::OnCreate() {
    BattleSystem::OnCreate();
    // Every request, not only those of blocks written this step: the cooling counts down at every
    // step, and which units share a block must not decide when a formation is allowed again.
    __setFormationQuery =
        &GetQuery(eng::ecs::QueryDesc()
                      .With<BattleEntityTag, SetAttackFormationRequest, NavAgentRequest, LockedTarget>()
                      .Without<ForbidAction>());
}

// Answers each enabled request in the step it is seen. The unit either gets a straight move and a
// turn towards its slot around the target, or is marked as arrived where it stands, so whoever
// waits for the arrival is not left hanging. Both ways leave the request disabled.
void AttackFormationAdjustSystem::Step() {
    EntityManager& em = Entities();
    // The units are gathered first, so the component writes below do not happen while the blocks
    // are being walked.
    std::vector<Entity> due;
    __setFormationQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            due.push_back(e);
        }
    });
    for (const Entity e : due) {
        SetAttackFormationRequest& req = em.WriteComponent<SetAttackFormationRequest>(e);
        float c = req.cooling;
        // The countdown may end below zero, which counts as ready: 0.05 left and a step of 0.1
        // give -0.05, and a request is accepted in that same step.
        if (c > 0) {
            c -= GlobalSetting::LOGIC_ELAPSE;
        }
        if (!req.enable) {
            req.cooling = c;
            continue;
        }
        if (c > 0) {
            req = {false, c};  // refused while the last accepted one cools down
            Arrived(em, e);
            continue;
        }
        // The cooling starts on acceptance, before the target and slot are checked, so a request
        // that ends without a move still uses it up.
        req = {false, GlobalSetting::FormationAdjustCooling};
        const Entity target = em.GetComponent<LockedTarget>(e).target;
        if (AI::IsNone(em, target)) {
            Arrived(em, e);
            continue;
        }
        const int32_t u = AI::Get<UniqueID>(em, e).id;
        int32_t j = -1;
        if (em.HasComponent<Attackers>(target)) {
            const auto list = em.ReadList<Attackers>(target);
            // A lone attacker has nobody to make room for, so the size test leaves j at -1.
            // Otherwise j is the unit's place in the target's attacker list, and the slot is
            // computed from it.
            for (size_t i = 0; list.size() > 1 && i < list.size(); ++i) {
                if (list[i].uniqueID == u) {
                    j = static_cast<int32_t>(i);
                    break;
                }
            }
        }
        // Covers a target without an attacker list, a lone attacker and a unit missing from the
        // list.
        if (j < 0) {
            Arrived(em, e);
            continue;
        }
        const eng::Vector2 own = AI::Get<Position>(em, e).position;
        const auto [usable, slot] =
            CommonUtils::RectifyAttackPosition(j, own, AI::Get<Position>(em, target).center, static_cast<uint16_t>(u));
        if (!usable) {
            Arrived(em, e);
            continue;
        }
        LinearMoveRequest move;
        move.enable = true;
        move.startPosition = own;
        move.endPosition = slot;
        AI::Put(em, e, move);
        RotateRequest turn;
        turn.endAngle = WholeDegrees(slot - own);
        turn.enable = true;
        AI::Put(em, e, turn);
        // The status is reset along with the new move, so an arrival left from an earlier one is
        // not taken for this one.
        AI::Put(em, e, LinearMoveStatus{});
    }
}

}  // namespace wendle
