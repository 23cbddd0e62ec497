// Turning units toward their requested heading.
#include "ecs/motion/RotateSystem.h"

#include <cmath>
#include <cstdlib>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/mathtool.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"

namespace wendle {
namespace {

int32_t Wrap360(int32_t a) { return ((a % 360) + 360) % 360; }

}  // namespace

void RotateSystem::OnCreate() {
    requests_ =
        &GetQuery(eng::ecs::QueryDesc().With<Rotate, RotateStatus>().Changed<RotateRequest>().Without<ForbidAction>());
    turns_ = &GetQuery(eng::ecs::QueryDesc().With<Rotate, RotateStatus>().Without<ForbidAction>());
}

void RotateSystem::OnUpdate() {
    still_.BeginUpdate();
    requests_->ForEachBlock([](eng::ecs::BlockView& b) {
        const auto rotates = b.Read<Rotate>();
        auto requests = b.Write<RotateRequest>();
        auto statuses = b.Write<RotateStatus>();
        const TranslateVariable* speeds = b.Has<TranslateVariable>() ? b.Read<TranslateVariable>().data() : nullptr;
        for (uint32_t i = 0, n = b.Count(); i < n; ++i) {
            RotateRequest& req = requests[i];
            if (!req.enable) {
                continue;
            }
            const int32_t d = mathtool::angleOffset(rotates[i].angle, req.endAngle);
            if (std::abs(d) > kMinTurnAngle) {
                const float speed = speeds ? speeds[i].runtime.rotateSpeed : 0.0f;
                RotateStatus& s = statuses[i];
                s.enable = true;
                s.startAngle = rotates[i].angle;
                s.shiftAngle = std::abs(d);
                s.shiftSymbol = d < 0 ? -1 : 1;
                s.interpolationTime = 0;
                // Without a turning speed the turn ends in the step it starts.
                s.totalTime = speed > 0 ? static_cast<float>(s.shiftAngle) / speed : 0.0f;
            }
            req = RotateRequest{};
        }
    });
    turns_->ForEachBlock([this](eng::ecs::BlockView& b) {
        // Read before the pass stamps the statuses: a block where no unit was turning after the
        // last pass, with statuses nobody wrote since (a request, a new or moved row or any other
        // writer stamps them), has no turn to step. Its columns are stamped all the same.
        const bool settled = still_.Held(b.GetBlock(), !b.DidChange<RotateStatus>());
        Rotate* __restrict rotates = b.Write<Rotate>().data();
        RotateStatus* __restrict statuses = b.Write<RotateStatus>().data();
        if (settled) {
            still_.Record(b.GetBlock(), true);
            return;
        }
        bool none = true;  // no unit of the block turns after this pass
        for (uint32_t i = 0, n = b.Count(); i < n; ++i) {
            RotateStatus& s = statuses[i];
            if (!s.enable) {
                continue;
            }
            const float t = s.interpolationTime + GlobalSetting::LOGIC_ELAPSE;
            if (t > s.totalTime) {
                rotates[i].angle = Wrap360(s.startAngle + s.shiftAngle * s.shiftSymbol);
                s.enable = false;
                s.interpolationTime = 0;
                continue;
            }
            const auto turned = static_cast<int32_t>(t / s.totalTime * static_cast<float>(s.shiftAngle));
            rotates[i].angle = Wrap360(turned * s.shiftSymbol + s.startAngle);
            s.interpolationTime = t;
            none = false;
        }
        still_.Record(b.GetBlock(), none);
    });
}

}  // namespace wendle
