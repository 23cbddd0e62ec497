// The registration of the hall's dialogs.
#include "hall/HallDialogs.h"

#include "hall/MapSceneUI.h"
#include "hall/tasks/UIHallAchievement.h"
#include "hall/UIBuildingRepairing.h"
#include "hall/UIGunFortress.h"
#include "hall/UIHallMain.h"
#include "hall/UIHallMainMarquee.h"
#include "hall/UIPopupLevelUp.h"
#include "hall/UITrophyEffect.h"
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
    UIHallMainMarquee::RegisterClass();
    // The weapon centre and its pages.
    UIWeaponCenter::RegisterClass();
    UIWeaponCenterDH::RegisterClass();
    UIWeaponCenterHC::RegisterClass();
    UIWeaponCenterYF::RegisterClass();
    UIWeaponCenterZP::RegisterClass();
    // The repair and fortress overlays and the trophy effect.
    UIBuildingRepairing::RegisterClass();
    UIGunFortress::RegisterClass();
    UITrophyEffect::RegisterClass();
}

}  // namespace wendle
