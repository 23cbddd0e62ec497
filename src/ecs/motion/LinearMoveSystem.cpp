// Straight-line moves with acceleration, speed cap, turn slowdown and braking.
#include "ecs/motion/LinearMoveSystem.h"

#include <cmath>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/mathtool.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"

namespace wendle {

void LinearMoveSystem::OnCreate() {
    requests_ =
        &GetQuery(eng::ecs::QueryDesc()
                      .With<Position, TranslateFixedArgs, TranslateVariable, LinearMoveSpeed, LinearMoveStatus>()
                      .Changed<LinearMoveRequest>()
                      .Without<ForbidAction>());
    moves_ = &GetQuery(eng::ecs::QueryDesc()
                           .With<Position, LinearMoveSpeed, LinearMoveStatus, TranslateFixedArgs, TranslateVariable>()
                           .Without<ForbidAction>());
}

void LinearMoveSystem::OnUpdate() {
    requests_->ForEachBlock([](eng::ecs::BlockView& b) {
        auto requests = b.Write<LinearMoveRequest>();
        const auto fixed = b.Read<TranslateFixedArgs>();
        const auto variable = b.Read<TranslateVariable>();
        auto speeds = b.Write<LinearMoveSpeed>();
        auto statuses = b.Write<LinearMoveStatus>();
        for (uint32_t i = 0; i < b.Count(); ++i) {
            LinearMoveRequest& req = requests[i];
            if (!req.enable) {
                continue;
            }
            LinearMoveSpeed& sp = speeds[i];
            const float acceleration = variable[i].runtime.acceleration;
            if (sp.value == 0) {
                sp.interpolationTime = 0;
            } else if (static_cast<float>(req.angleOffset) > fixed[i].slowdownAngleThreshold &&
                       fixed[i].turningSlowdown > 0 && sp.value > 0) {
                // Restart from the reduced speed; without acceleration there is no speed to restart from.
                sp.interpolationTime =
                    acceleration > 0 ? (1 - fixed[i].turningSlowdown) * sp.value / acceleration : 0.0f;
            }
            sp.direction = mathtool::normalize(req.endPosition - req.startPosition);
            sp.value = 0;
            LinearMoveStatus& st = statuses[i];
            st.enable = true;
            st.arrive = false;
            st.keepSpeedArrived = req.keepSpeedArrived;
            st.hasBrakeDis = req.hasBrakeDis;
            st.targetDisSq = 0;
            st.endPosition = req.endPosition;
            req = LinearMoveRequest{};
        }
    });
    moves_->ForEachBlock([](eng::ecs::BlockView& b) {
        const RotateStatus* turning = b.Has<RotateStatus>() ? b.Read<RotateStatus>().data() : nullptr;
        const auto fixed = b.Read<TranslateFixedArgs>();
        const auto variable = b.Read<TranslateVariable>();
        auto positions = b.Write<Position>();
        auto speeds = b.Write<LinearMoveSpeed>();
        auto statuses = b.Write<LinearMoveStatus>();
        constexpr float dt = GlobalSetting::LOGIC_ELAPSE;
        for (uint32_t i = 0; i < b.Count(); ++i) {
            if (turning && turning[i].enable) {
                continue;
            }
            LinearMoveStatus& st = statuses[i];
            if (!st.enable || st.arrive) {
                continue;
            }
            LinearMoveSpeed& sp = speeds[i];
            const auto& run = variable[i].runtime;
            sp.interpolationTime += dt;
            sp.value = run.acceleration * sp.interpolationTime;
            if (run.maxSpeed > 0 && sp.value > run.maxSpeed) {
                sp.value = run.maxSpeed;
            }
            eng::Vector2 p = positions[i].position + sp.direction * sp.value * dt;
            const eng::Vector2 end = st.endPosition;
            const bool xReached =
                std::fabs(sp.direction.x) <= 0.0001f || (sp.direction.x > 0 ? p.x >= end.x : p.x <= end.x);
            const bool yReached =
                std::fabs(sp.direction.y) <= 0.0001f || (sp.direction.y > 0 ? p.y >= end.y : p.y <= end.y);
            const eng::Vector2 left = end - p;
            const bool braking = st.hasBrakeDis && left.x * left.x + left.y * left.y <= fixed[i].brakeDisSq;
            if ((xReached || braking) && (yReached || braking)) {
                st.arrive = true;
                if (!(braking && !(xReached && yReached))) {
                    p = end;
                }
                if (!st.keepSpeedArrived) {
                    sp.interpolationTime = 0;
                    sp.value = 0;
                }
            }
            positions[i].position = p;
        }
    });
}

}  // namespace wendle
