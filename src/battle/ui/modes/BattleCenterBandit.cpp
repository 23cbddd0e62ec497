// The bandits card: the lock outside an alliance and whether the alliance has bandits to fight.
#include "battle/ui/modes/BattleCenterBandit.h"

#include "alliance/AllianceMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/UIPopupDialog.h"

namespace wendle {

void BattleCenterBandit::Show(int32_t funcID) {
    BattleCenterBase::Show(funcID);
    SetInfo1(Localization::GetText("error_tips_4026"));
    _isInUnion = SelfPlayerInfo::Instance()->GetPlayerInfo().IsInUnion();
    SetLock(!_isInUnion);
    if (_isInUnion) {
        const bool none = AllianceMgr::Instance()->GetAllianceBanditList().empty();
        SetInfo1(Localization::GetText(none ? "ui_battle_center_bandits_no" : "ui_battle_center_bandits_new"));
    }
}

void BattleCenterBandit::OnClickJump() {
    if (_isInUnion) {
        BattleCenterBase::OnClickJump();
        return;
    }
    // Outside an alliance the mode is offered through the alliance dialog.
    UIPopupDialog::Open1(Localization::GetText("tip"), Localization::GetText("oreswar_no_union"),
                         Localization::GetText("btn_open"), [](EButtonType button) {
                             if (button == EButtonType::Button1) {
                                 if (CUIManager* ui = CUIManager::Current()) {
                                     ui->OpenUI("UIAlliance", nullptr, true);
                                 }
                             }
                         });
}

}  // namespace wendle
