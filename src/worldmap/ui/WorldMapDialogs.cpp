// The registration of the world map's dialogs and components.
#include "worldmap/ui/WorldMapDialogs.h"

#include "worldmap/ui/reports/UISLGBattleLog.h"
#include "worldmap/ui/reports/UISLGBattleLogKill.h"

namespace wendle {

void RegisterWorldMapDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The report inbox.
    UISLGBattleLog::RegisterClass();
    UISLGBattleLogKill::RegisterClass();
}

}  // namespace wendle
