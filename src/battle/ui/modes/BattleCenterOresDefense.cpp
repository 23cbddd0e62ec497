// The PvE defence card: the defence level reached.
#include "battle/ui/modes/BattleCenterOresDefense.h"

#include <vector>

#include "battle/pve/BattlePlayerMgr.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

// Puts the first two numbers of the defence info for this group on the first line. Without a
// manager, or with fewer than two numbers, the line keeps what it held after the base Show.
constexpr int32_t kPolishDefense = 20005;  ///< `BattleGroupPolishDefense`

}  // namespace

void BattleCenterOresDefense::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    BattlePlayerMgr* ladders = BattlePlayerMgr::Instance();
    const std::vector<int32_t> info = ladders ? ladders->GetPVEDefenseInfo(kPolishDefense) : std::vector<int32_t>{};
    if (info.size() >= 2) {
        SetInfo1(Localization::GetText("ui_battle_center_jjc_num", info[0], info[1]));
    }
}

}  // namespace wendle
