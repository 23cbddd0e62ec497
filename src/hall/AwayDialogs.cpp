// The registration of the dialogs the alliance-city, visit and level-editing states open.
#include "hall/AwayDialogs.h"

#include "hall/UIAllianceCityMain.h"
#include "hall/UILevelEditing.h"
#include "hall/UIVisitPlayer.h"

namespace wendle {

void RegisterAwayDialogs() {
    UIAllianceCityMain::RegisterClass();
    UIVisitPlayer::RegisterClass();
    UILevelEditing::RegisterClass();
}

}  // namespace wendle
