// The ore-war cards: the lock outside an alliance and the mines of the own alliance from a fresh mine map.
#include "battle/ui/modes/BattleCenterOresWar.h"

#include <memory>
#include <vector>

#include "activities/OresWarMgr.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// Locks the card outside an alliance, and otherwise requests the mine map and fills the label when
// the success event arrives. Show registers the handler before it sends the request, and
// OnMineMapDataSuccess removes it, so one fill answers to one event. The virtual MayRequest can
// stop the request between the alliance check and the registration.
void BattleCenterOresWar::InitBase() {
    BattleCenterBase::InitBase();
    _txtInfo3 = WidgetOf<eng::Text>("txtInfo3");
}

void BattleCenterOresWar::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    SetInfo1("");
    _isInUnion = SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion();
    SetLock(!_isInUnion);
    if (!_isInUnion) {
        widget_show::SetText(_txtInfo3.get(), Localization::GetText("error_tips_4026"));
        SetInfo1("");
        return;
    }
    // A refusal sends nothing, and the label keeps its text or what the override has just written
    // to it.
    if (!MayRequest()) {
        return;
    }
    CEventManager::UnregEventHandler(this);  // one handler for the request of this fill
    CEventManager::RegEventHandler<CEvent::MineMapDataSuccess>(
        this, [this](const EventSender&, const auto&) { OnMineMapDataSuccess(); });
    OresWarMgr* ores = OresWarMgr::Instance();
    // The group is set on the shared manager before the request that carries the same group, since
    // another ore-war card may have left its own there.
    ores->SetGroupType(group_);
    ores->ReqMineMapData(1, group_);
}

void BattleCenterOresWar::OnMineMapDataSuccess() {
    // Removed at the first reply, so later mine map events no longer rewrite this card.
    CEventManager::UnregEventHandler(this);
    OresWarMgr* ores = OresWarMgr::Instance();
    const std::shared_ptr<std::vector<int32_t>>& occupied = ores->SelfOccupied();
    if (!occupied || occupied->empty()) {
        SetInfo1("");
        widget_show::SetText(_txtInfo3.get(), Localization::GetText("ui_battle_center_un_occupier"));
        return;
    }
    const int32_t type = ores->MineType();
    // Type 0 and type 1 have their own keys, and every other value takes the high one. With type 1
    // and a first entry of 3, "oreswar_level_low" is formatted with 3 and the result is placed
    // into the occupy text. Further entries are not shown.
    const char* levelKey = type == 0 ? "mine_title2" : (type == 1 ? "oreswar_level_low" : "oreswar_level_high");
    widget_show::SetText(_txtInfo3.get(), Localization::GetText("ui_battle_center_occupy",
                                                                Localization::GetText(levelKey, (*occupied)[0])));
}

}  // namespace wendle
