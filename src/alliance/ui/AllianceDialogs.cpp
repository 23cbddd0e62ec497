// The registration of the alliance's dialogs.
#include "alliance/ui/AllianceDialogs.h"

#include "alliance/ui/city/UIAllianceBuildInfo.h"
#include "alliance/ui/city/UIAllianceBuildingDesc.h"
#include "alliance/ui/city/UIAllianceCity.h"
#include "alliance/ui/city/UIAllianceCityMain.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/war/UIAllianceWar.h"

namespace wendle {

void RegisterAllianceDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The alliance city: its tab (declared before the alliance dialog places its panels), its screen and the
    // building dialogs.
    UIAllianceCity::RegisterType();
    UIAllianceCityMain::RegisterClass();
    UIAllianceBuildInfo::RegisterClass();
    UIAllianceBuildingDesc::RegisterClass();
    // The alliance dialog with its start panel and information tabs.
    UIAlliance::RegisterClass();
    // The alliance war's hub and its stage panels.
    UIAllianceWar::RegisterClass();
}

}  // namespace wendle
