// The cross-server ore-war card: the ore-war card of group 20010, checked against its activity.
#include "battle/ui/modes/BattleCenterOresSSWar.h"

#include "activities/ActivityMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

bool BattleCenterOresSSWar::MayRequest() {
    ActivityMgr* activities = ActivityMgr::Instance();
    const JCActivityData* config = activities->GetConfigFromType(20010);
    if (!config) {
        return false;
    }
    if (activities->IsShowTime(config->id)) {
        widget_show::SetText(_txtInfo3.get(), Localization::GetText("ui_battle_center_jjc_tip"));
        return false;
    }
    return true;
}

}  // namespace wendle
