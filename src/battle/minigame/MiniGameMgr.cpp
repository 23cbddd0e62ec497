// The lane-shooter map's manager: the map, its hero and the flag the whole mini battle reads.
#include "battle/minigame/MiniGameMgr.h"

namespace wendle {

void MiniGameMgr::ClearAll() {
    IsPlay = false;
    DropHero();
    bulletData.reset();
}

}  // namespace wendle
