// The registration of the home base's and the player's dialogs.
#include "base/dialogs/BaseDialogs.h"

#include "base/dialogs/account/UIAccountDialog.h"
#include "base/dialogs/account/UIPopupLogout.h"
#include "base/dialogs/account/UISettingDialog.h"
#include "base/dialogs/backpack/UIBackpack.h"
#include "base/dialogs/backpack/UIGiftRewardPop.h"
#include "base/dialogs/backpack/UIPopUpChoiceProp.h"
#include "base/dialogs/backpack/UIPopUpUseProp.h"
#include "base/dialogs/backpack/UIPropsBagDialog.h"
#include "base/dialogs/backpack/UIUseResCard.h"
#include "base/dialogs/backpack/UIUseSpeedCard.h"
#include "base/dialogs/chat/UIChat.h"
#include "base/dialogs/UIBuildInfoDialog.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "base/dialogs/UIMineFactory.h"
#include "base/dialogs/UIMultiCreateDialog.h"
#include "base/dialogs/UIMultiStoreDialog.h"
#include "base/dialogs/UIProduceFactory.h"
#include "base/dialogs/UIProduceFactoryNew.h"
#include "base/dialogs/UIPromote.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/dialogs/UIRecycle.h"
#include "base/dialogs/UISetSuperTrap.h"
#include "base/dialogs/UISetTurrets.h"
#include "base/dialogs/UISlgUnitDetail.h"
#include "base/dialogs/UISuperFactory.h"
#include "base/dialogs/UISuperItemDialog.h"
#include "base/dialogs/UISuperWeaponResearch.h"
#include "base/dialogs/UIUnitInfoDialog.h"
#include "base/dialogs/UIUnitResearch.h"
#include "base/dialogs/UIUnitResearchNew.h"
#include "base/dialogs/vip/UIVIPDailyDialog.h"
#include "base/dialogs/vip/UIVIPNewDialog.h"
#include "base/dialogs/vip/UIVIPNewDialogActive.h"

namespace wendle {

void RegisterBaseDialogs() {
    UIVIPNewDialog::RegisterClass();
    UIVIPNewDialogActive::RegisterClass();
    UIVIPDailyDialog::RegisterClass();
    UIPopupLogout::RegisterClass();
    UIAccountDialog::RegisterClass();
    UISettingDialog::RegisterClass();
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
    // The chat and the busy queue.
    UIChat::RegisterClass();
    UIQueueBusyDialog::RegisterClass();
    // The items flying to the hall's counters.
    UIMainPropMoveAnimation::RegisterClass();
    // The multi-tab exchange store, opened by name from the store features' jumps.
    UIMultiStoreDialog::RegisterClass();
}

}  // namespace wendle
