// The attacker's block on a replay.
#include "battle/ui/hud/RePlayAttackInfo.h"

#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/ReplayPlayerFields.h"

namespace wendle {
namespace {

// Runs during static initialisation, so the type is shipped to the type table without a call from
// elsewhere.
[[maybe_unused]] const bool kShipped = [] {
    replay_player::Ship<RePlayAttackInfo>();
    return true;
}();

}  // namespace

void RePlayAttackInfo::Init() {
    // Writes the target straight into the counters, so the block opens on the current loot and
    // rolls only on later changes.
    SetRes(EndValues());
    ShowPlayer(BattleMgr::Instance()->PlayerAttacker());
}

void RePlayAttackInfo::OnResChangeEventHandler() {
    ReplayPlayerInfo::OnResChangeEventHandler();
    // The base's early return ends just its own call, so the mode is tested again to keep the
    // icons still as well.
    if (!IsLootFree(RecordedMode())) {
        PulseChanged(kPulseScale);
    }
}

eng::Vector3 RePlayAttackInfo::EndValues() const {
    const auto& res = BattleMgr::Instance()->PillageRes();
    return eng::Vector3(static_cast<float>(res[0]), static_cast<float>(res[1]), static_cast<float>(res[2]));
}

}  // namespace wendle
