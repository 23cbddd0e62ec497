// The registration of the hall's dialogs.
#include "hall/HallDialogs.h"

#include "hall/account/UIAccountDialog.h"
#include "hall/account/UIPopupLogout.h"
#include "hall/account/UISettingDialog.h"
#include "hall/base/UIMineFactory.h"
#include "hall/base/UIMultiCreateDialog.h"
#include "hall/base/UIProduceFactoryNew.h"
#include "hall/base/UISetSuperTrap.h"
#include "hall/base/UISetTurrets.h"
#include "hall/base/UISuperFactory.h"
#include "hall/base/UISuperItemDialog.h"
#include "hall/base/UISuperWeaponResearch.h"
#include "hall/base/UIUnitResearch.h"
#include "hall/base/UIUnitResearchNew.h"
#include "hall/MapSceneUI.h"
#include "hall/tasks/UIHallAchievement.h"
#include "hall/UIHallMain.h"
#include "hall/UIHallMainMarquee.h"
#include "hall/UIMainPropMoveAnimation.h"
#include "hall/UIMultiStoreDialog.h"
#include "hall/UIPopupLevelUp.h"
#include "hall/vip/UIVIPDailyDialog.h"
#include "hall/vip/UIVIPNewDialog.h"
#include "hall/vip/UIVIPNewDialogActive.h"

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
}

}  // namespace wendle
