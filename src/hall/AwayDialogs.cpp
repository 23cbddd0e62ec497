// The registration of the dialogs the visit and level-editing states open.
#include "hall/AwayDialogs.h"

#include "hall/UILevelEditing.h"
#include "hall/UIVisitPlayer.h"

namespace wendle {

void RegisterAwayDialogs() {
    UIVisitPlayer::RegisterClass();
    UILevelEditing::RegisterClass();
}

}  // namespace wendle
