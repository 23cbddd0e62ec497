// The defender's block on a replay.
#include "battle/ui/hud/ReplayDefendInfo.h"

#include "battle/session/BattleMgr.h"
#include "battle/ui/hud/ReplayPlayerFields.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kShipped = [] {
    // The template fills the ten references through base-class members, so this class needs no
    // field list of its own.
    replay_player::Ship<ReplayDefendInfo>();
    return true;
}();

}  // namespace

void ReplayDefendInfo::Init() {
    // No roll here: the counters start at what the enemy side holds now, and later loot events
    // roll them on from there.
    SetRes(EndValues());
    ShowPlayer(BattleMgr::Instance()->PlayerDefender());
}

void ReplayDefendInfo::OnResChangeEventHandler() {
    ReplayPlayerInfo::OnResChangeEventHandler();
    // Repeats the base's test, whose return cannot stop this override; without it icons would
    // pulse beside counters held at zero.
    if (!IsLootFree(RecordedMode())) {
        PulseChanged(kPulseScale);
    }
}

eng::Vector3 ReplayDefendInfo::EndValues() const {
    const auto res = BattleMgr::Instance()->GetEnemyTotalRes();
    return eng::Vector3(static_cast<float>(res[0]), static_cast<float>(res[1]), static_cast<float>(res[2]));
}

}  // namespace wendle
