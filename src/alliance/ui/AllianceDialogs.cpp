// The registration of the alliance's dialogs.
#include "alliance/ui/AllianceDialogs.h"

#include "alliance/ui/boss/BossDamageAwardDialog.h"
#include "alliance/ui/city/UIAllianceBuildInfo.h"
#include "alliance/ui/city/UIAllianceBuildingDesc.h"
#include "alliance/ui/city/UIAllianceCityMain.h"
#include "alliance/ui/city/UIAllianceContribute.h"
#include "alliance/ui/city/UIAllianceDoAction.h"
#include "alliance/ui/city/UIAllianceHelp.h"
#include "alliance/ui/city/UIAllianceStore.h"
#include "alliance/ui/city/UIAllianceStoreLog.h"
#include "alliance/ui/city/UIAllianceSupply.h"
#include "alliance/ui/city/UIAllianceWarShip.h"
#include "alliance/ui/dialogs/UIAllianceEnterPwd.h"
#include "alliance/ui/dialogs/UIAllianceFlag.h"
#include "alliance/ui/dialogs/UIAllianceInvite.h"
#include "alliance/ui/dialogs/UIAllianceMessageSend.h"
#include "alliance/ui/dialogs/UIAllianceState.h"
#include "alliance/ui/dialogs/UIAllianceURank.h"
#include "alliance/ui/gifts/UIAllianceGift.h"
#include "alliance/ui/gifts/UIAllianceGiftPreview.h"
#include "alliance/ui/reinforce/UIAllianceReinforce.h"
#include "alliance/ui/resources/UIAllianceResDistribute.h"
#include "alliance/ui/resources/UIAllianceSendHelp.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/war/UIAllianceWar.h"
#include "alliance/ui/war/UIAllianceWarBattle.h"
#include "alliance/ui/war/UIAllianceWarBattleTip.h"
#include "alliance/ui/war/UIAllianceWarChangePerson.h"
#include "alliance/ui/war/UIAllianceWarDesc.h"
#include "alliance/ui/war/UIAllianceWarLog.h"
#include "alliance/ui/war/UIAllianceWarPlayer.h"
#include "alliance/ui/war/UIAllianceWarPopUp.h"
#include "alliance/ui/war/UIAllianceWarRewardSend.h"
#include "alliance/ui/war/UIAllianceWarStorage.h"
#include "alliance/ui/war/UIChatGVG.h"
#include "alliance/ui/war/UIMultiStoreDialogUnionWar.h"
#include "ui/shared/UIBuySomething.h"

namespace wendle {

void RegisterAllianceDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The alliance city's screen and building dialogs. The panels the alliance dialog places (the city and boss
    // tabs, the information tabs, the creation form, the log's row) ship their layout types from their own files.
    UIAllianceCityMain::RegisterClass();
    UIAllianceBuildInfo::RegisterClass();
    UIAllianceBuildingDesc::RegisterClass();
    // The boss tab's damage rewards.
    BossDamageAwardDialog::RegisterClass();
    // The alliance dialog with its start panel and information tabs.
    UIAlliance::RegisterClass();
    // The alliance war's hub and its stage panels.
    UIAllianceWar::RegisterClass();
    // The members' small dialogs: texts, units, resources, gifts, the flag and the log.
    UIAllianceEnterPwd::RegisterClass();
    UIAllianceFlag::RegisterClass();
    UIAllianceGift::RegisterClass();
    UIAllianceGiftPreview::RegisterClass();
    UIAllianceInvite::RegisterClass();
    UIAllianceMessageSend::RegisterClass();
    UIAllianceReinforce::RegisterClass();
    UIAllianceResDistribute::RegisterClass();
    UIAllianceSendHelp::RegisterClass();
    UIAllianceState::RegisterClass();
    UIAllianceURank::RegisterClass();
    // The alliance war's description, cycle log and call-up notice.
    UIAllianceWarDesc::RegisterClass();
    UIAllianceWarLog::RegisterClass();
    UIAllianceWarPopUp::RegisterClass();
    // The alliance war's storage and its hand-out to members.
    UIAllianceWarRewardSend::RegisterClass();
    UIAllianceWarStorage::RegisterClass();
    // The alliance war's own chat window and store.
    UIChatGVG::RegisterClass();
    UIMultiStoreDialogUnionWar::RegisterClass();
    // The alliance war's fighter count, fighter list, battle map and its fighter pop-up.
    UIAllianceWarBattle::RegisterClass();
    UIAllianceWarBattleTip::RegisterClass();
    UIAllianceWarChangePerson::RegisterClass();
    UIAllianceWarPlayer::RegisterClass();
    // The alliance city's services: donations, member actions, supply, warship, help, the stores and their log.
    UIAllianceContribute::RegisterClass();
    UIAllianceDoAction::RegisterClass();
    UIAllianceHelp::RegisterClass();
    UIAllianceStore::RegisterClass();
    UIAllianceStoreLog::RegisterClass();
    UIAllianceSupply::RegisterClass();
    UIAllianceWarShip::RegisterClass();
    // The credit donation's confirmation, a shared dialog nothing else here would link in.
    UIBuySomething::RegisterClass();
}

}  // namespace wendle
