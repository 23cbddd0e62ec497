// The registration of the hall's dialogs.
#include "hall/HallDialogs.h"

#include "hall/account/UIAccountDialog.h"
#include "hall/account/UIPopupLogout.h"
#include "hall/account/UISettingDialog.h"
#include "hall/backpack/UIBackpack.h"
#include "hall/backpack/UIGiftRewardPop.h"
#include "hall/backpack/UIPopUpChoiceProp.h"
#include "hall/backpack/UIPopUpUseProp.h"
#include "hall/backpack/UIPropsBagDialog.h"
#include "hall/backpack/UIUseResCard.h"
#include "hall/backpack/UIUseSpeedCard.h"
#include "hall/base/UIBuildInfoDialog.h"
#include "hall/base/UIMineFactory.h"
#include "hall/base/UIMultiCreateDialog.h"
#include "hall/base/UIProduceFactory.h"
#include "hall/base/UIProduceFactoryNew.h"
#include "hall/base/UIPromote.h"
#include "hall/base/UIRecycle.h"
#include "hall/base/UISetSuperTrap.h"
#include "hall/base/UISetTurrets.h"
#include "hall/base/UISlgUnitDetail.h"
#include "hall/base/UISuperFactory.h"
#include "hall/base/UISuperItemDialog.h"
#include "hall/base/UISuperWeaponResearch.h"
#include "hall/base/UIUnitInfoDialog.h"
#include "hall/base/UIUnitResearch.h"
#include "hall/base/UIUnitResearchNew.h"
#include "hall/chat/UIChat.h"
#include "hall/MapSceneUI.h"
#include "hall/tasks/UIHallAchievement.h"
#include "hall/UIBuildingRepairing.h"
#include "hall/UIGunFortress.h"
#include "hall/UIHallMain.h"
#include "hall/UIHallMainMarquee.h"
#include "hall/UIMainPropMoveAnimation.h"
#include "hall/UIMultiStoreDialog.h"
#include "hall/UIPopupLevelUp.h"
#include "hall/UIQueueBusyDialog.h"
#include "hall/UITrophyEffect.h"
#include "hall/vip/UIVIPDailyDialog.h"
#include "hall/vip/UIVIPNewDialog.h"
#include "hall/vip/UIVIPNewDialogActive.h"
#include "hall/weapons/UIWeaponCenter.h"
#include "hall/weapons/UIWeaponCenterDH.h"
#include "hall/weapons/UIWeaponCenterHC.h"
#include "hall/weapons/UIWeaponCenterYF.h"
#include "hall/weapons/UIWeaponCenterZP.h"

namespace wendle {

void RegisterHallDialogs() {
    UIHallMain::RegisterClass();
    MapSceneUI::RegisterClass();
    UIPopupLevelUp::RegisterClass();
    UIHallAchievement::RegisterClass();
    UIVIPNewDialog::RegisterClass();
    UIVIPNewDialogActive::RegisterClass();
    UIVIPDailyDialog::RegisterClass();
    UIPopupLogout::RegisterClass();
    UIAccountDialog::RegisterClass();
    UISettingDialog::RegisterClass();
    UIHallMainMarquee::RegisterClass();
    UIMainPropMoveAnimation::RegisterClass();
    UIUnitResearch::RegisterClass();
    UISuperItemDialog::RegisterClass();
    UISuperWeaponResearch::RegisterClass();
    UIMineFactory::RegisterClass();
    UISetTurrets::RegisterClass();
    UISetSuperTrap::RegisterClass();
    UISuperFactory::RegisterClass();
    UIMultiCreateDialog::RegisterClass();
    // The production and research buildings' tabbed dialogs, opened by name from the building menus and task jumps.
    UIProduceFactoryNew::RegisterClass();
    UIUnitResearchNew::RegisterClass();
    // The multi-tab exchange store, opened by name from the store features' jumps.
    UIMultiStoreDialog::RegisterClass();
    // The backpack and its item pop-ups.
    UIBackpack::RegisterClass();
    UIPropsBagDialog::RegisterClass();
    UIPopUpUseProp::RegisterClass();
    UIPopUpChoiceProp::RegisterClass();
    UIGiftRewardPop::RegisterClass();
    UIUseResCard::RegisterClass();
    UIUseSpeedCard::RegisterClass();
    // The base buildings' information, production, promotion, recycling and unit dialogs.
    UIBuildInfoDialog::RegisterClass();
    UIProduceFactory::RegisterClass();
    UIPromote::RegisterClass();
    UIRecycle::RegisterClass();
    UISlgUnitDetail::RegisterClass();
    UIUnitInfoDialog::RegisterClass();
    // The weapon centre and its pages.
    UIWeaponCenter::RegisterClass();
    UIWeaponCenterDH::RegisterClass();
    UIWeaponCenterHC::RegisterClass();
    UIWeaponCenterYF::RegisterClass();
    UIWeaponCenterZP::RegisterClass();
    // The chat, the repair and fortress overlays, the busy queue and the trophy effect.
    UIChat::RegisterClass();
    UIBuildingRepairing::RegisterClass();
    UIGunFortress::RegisterClass();
    UIQueueBusyDialog::RegisterClass();
    UITrophyEffect::RegisterClass();
}

}  // namespace wendle
