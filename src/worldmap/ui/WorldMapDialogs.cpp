// The registration of the world map's dialogs and components.
#include "worldmap/ui/WorldMapDialogs.h"

#include "worldmap/ui/hud/UISlgMain.h"
#include "worldmap/ui/hud/UISlgMapPosJump.h"
#include "worldmap/ui/hud/UISlgMapSearch.h"

namespace wendle {

void RegisterWorldMapDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The map's heads-up display and the panels it opens.
    UISlgMain::RegisterClass();
    UISlgMapPosJump::RegisterClass();
    UISlgMapSearch::RegisterClass();
}

}  // namespace wendle
