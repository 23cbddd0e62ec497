// The cross-server arena card: the arena card of activity 20003 and rank type 6.
#include "battle/ui/modes/BattleCenterArenaGlobal.h"

#include "ui/common/localization/Localization.h"

namespace wendle {

void BattleCenterArenaGlobal::OnRankFailed() { SetInfo1(Localization::GetText("ui_battle_center_jjc_tip")); }

}  // namespace wendle
