// Straight-line moves with acceleration, speed cap, turn slowdown and braking.
#include "ecs/motion/LinearMoveSystem.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/mathtool.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"

namespace wendle {
namespace {

static_assert(offsetof(LinearMoveStatus, arrive) == offsetof(LinearMoveStatus, enable) + 1 && sizeof(bool) == 1,
              "the two flags lie side by side");

// Whether a unit moves: enabled and not arrived. The flags (each 0 or 1) are read as one word:
// one load and one test, not two of each, for the pass's commonest question. With two, the
// pass's speed swung by up to a sixth from one build to another with where its code came to lie.
bool Moves(const LinearMoveStatus& st) {
    constexpr unsigned char kMoving[2] = {1, 0};  // enabled, not arrived
    uint16_t flags = 0;
    uint16_t moving = 0;
    std::memcpy(&flags, reinterpret_cast<const unsigned char*>(&st) + offsetof(LinearMoveStatus, enable), 2);
    std::memcpy(&moving, kMoving, 2);
    return flags == moving;
}

}  // namespace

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
    still_.BeginUpdate();
    requests_->ForEachBlock([](eng::ecs::BlockView& b) {
        auto requests = b.Write<LinearMoveRequest>();
        const auto fixed = b.Read<TranslateFixedArgs>();
        const auto variable = b.Read<TranslateVariable>();
        auto speeds = b.Write<LinearMoveSpeed>();
        auto statuses = b.Write<LinearMoveStatus>();
        for (uint32_t i = 0, n = b.Count(); i < n; ++i) {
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
    moves_->ForEachBlock([this](eng::ecs::BlockView& b) {
        // Read before this pass stamps the statuses: a block whose units had all stopped or
        // arrived at the last pass, with statuses nobody wrote since (a new row, a moved row, a
        // request or any other writer stamps them; so did a last pass that stopped half-way), has
        // nothing to move. A turn holds back only a unit that still moves.
        const bool settled = still_.Held(b.GetBlock(), !b.DidChange<LinearMoveStatus>());
        const RotateStatus* turning = b.Has<RotateStatus>() ? b.Read<RotateStatus>().data() : nullptr;
        const auto fixed = b.Read<TranslateFixedArgs>();
        const auto variable = b.Read<TranslateVariable>();
        auto positions = b.Write<Position>();
        auto speeds = b.Write<LinearMoveSpeed>();
        auto statuses = b.Write<LinearMoveStatus>();
        if (settled) {
            still_.Record(b.GetBlock(), true);
            return;
        }
        constexpr float dt = GlobalSetting::LOGIC_ELAPSE;
        bool allStill = true;  // every unit of the block stopped or arrived after this pass
        // One loop for blocks with a turn column and one for those without, so no row asks which.
        const auto moveRows = [&](auto turns) {
            for (uint32_t i = 0, n = b.Count(); i < n; ++i) {
                LinearMoveStatus& st = statuses[i];
                if (!Moves(st)) {
                    continue;
                }
                if constexpr (decltype(turns)::value) {
                    if (turning[i].enable) {
                        allStill = false;
                        continue;
                    }
                }
                // The speed is worked out in locals and stored once.
                LinearMoveSpeed& sp = speeds[i];
                const auto& run = variable[i].runtime;
                float time = sp.interpolationTime + dt;
                float value = run.acceleration * time;
                if (run.maxSpeed > 0 && value > run.maxSpeed) {
                    value = run.maxSpeed;
                }
                const eng::Vector2 direction = sp.direction;
                eng::Vector2 p = positions[i].position + direction * value * dt;
                const eng::Vector2 end = st.endPosition;
                const bool xReached =
                    std::fabs(direction.x) <= 0.0001f || (direction.x > 0 ? p.x >= end.x : p.x <= end.x);
                const bool yReached =
                    std::fabs(direction.y) <= 0.0001f || (direction.y > 0 ? p.y >= end.y : p.y <= end.y);
                const eng::Vector2 left = end - p;
                const bool braking = st.hasBrakeDis && left.x * left.x + left.y * left.y <= fixed[i].brakeDisSq;
                if ((xReached || braking) && (yReached || braking)) {
                    st.arrive = true;
                    if (!(braking && !(xReached && yReached))) {
                        p = end;
                    }
                    if (!st.keepSpeedArrived) {
                        time = 0;
                        value = 0;
                    }
                } else {
                    allStill = false;
                }
                sp.interpolationTime = time;
                sp.value = value;
                positions[i].position = p;
            }
        };
        if (turning) {
            moveRows(std::true_type{});
        } else {
            moveRows(std::false_type{});
        }
        still_.Record(b.GetBlock(), allStill);
    });
}

}  // namespace wendle
