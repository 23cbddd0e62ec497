// The own place of the world-map ranking.
#include "activities/ui/events/world_rank/SlgOnRankPlace.h"

#include <memory>
#include <vector>

#include "app/ports/RankMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "player/RankMgr.h"

namespace wendle {
namespace {

// Works out the player's own place from the rank manager's last data and two limits in the normal
// config. `Own` reads score and rank, and moves the place down when the score is under the
// minimum.
const std::vector<int32_t>* Limits() {
    const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
    return normal ? &normal->normal.slgtopranklimit : nullptr;
}

}  // namespace

int32_t SlgOnRankPlace::TopCount() {
    const std::vector<int32_t>* limits = Limits();
    return limits && !limits->empty() ? (*limits)[0] : 0;
}

int64_t SlgOnRankPlace::MinScore() {
    const std::vector<int32_t>* limits = Limits();
    return limits && limits->size() > 1 ? (*limits)[1] : 0;
}

SlgOnRankPlace SlgOnRankPlace::Own(ERankType type, int32_t addEmpty) {
    auto* ranks = dynamic_cast<RankMgr*>(RankMgrPort::Current().get());
    SlgOnRankPlace own;
    own.score = ranks ? ranks->GetOwnScore(type) : 0;
    // Ranks count from 0, so a missing manager's -1 becomes place 0, the unranked case below.
    const int32_t place = (ranks ? ranks->GetOwnRank(type) : -1) + 1;
    if (place < 1) {
        own.shown = 0;
        own.rewardPlace = kUnrankedPlace;
        return own;
    }
    // With 3 reserved places empty, a low-scoring fifth player is shown as 8.
    own.shown = own.score < MinScore() ? place + addEmpty : place;
    own.rewardPlace = own.shown;
    return own;
}

}  // namespace wendle
