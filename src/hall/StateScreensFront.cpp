// The level editor's and the visit header's own routines, as the game states wait for them.
#include "hall/StateScreensFront.h"

#include <utility>

#include "hall/UILevelEditing.h"
#include "hall/UIVisitPlayer.h"

namespace wendle {

eng::Routine StateScreensFront::ShowLevelEditor(std::shared_ptr<CJsonPlayer> record) {
    return UILevelEditing::ShowUI(std::move(record));
}

eng::Routine StateScreensFront::ShowVisitPlayer(std::shared_ptr<CJsonPlayer> player) {
    return UIVisitPlayer::ShowVisitPlayer(std::move(player));
}

void StateScreensFront::InstallPort() { StateScreensPort::Install(std::make_shared<StateScreensFront>()); }

}  // namespace wendle
