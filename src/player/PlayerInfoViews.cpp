// The views of another player that a player info holds: freshness by kind and the achievements of the more-details
// view.
#include <map>

#include "engine/core/Engine.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"

namespace wendle {
namespace {

// Decides which of two age limits a stored view gets, and serves as the only place that sorts
// kinds into them. Views are kept per kind in `_playerTypeData`: `UpdatePlayerTypeData` stamps and
// stores them, and `GetPlayerTypeData` measures their age from that stamp and asks the player
// manager for a new one. The more-details kind also feeds the achievement groups.
bool ShortLived(EPlayerDataType type) {
    return type == EPlayerDataType::PLAYER_DATA_ZONE_ARENA || type == EPlayerDataType::PLAYER_DATA_ARENA ||
           type == EPlayerDataType::PLAYER_DATA_POLISH_BLITZKRIEG;
}

}  // namespace

std::shared_ptr<CJsonPlayer> PlayerInfo::GetPlayerTypeData(EPlayerDataType pType, bool bUpdate) {
    (void)bUpdate;
    // `find` rather than `[]`, so asking for a kind never stored adds no empty entry.
    auto it = _playerTypeData.find(pType);
    std::shared_ptr<CJsonPlayer> view = it == _playerTypeData.end() ? nullptr : it->second;
    if (view) {
        const double limit = ShortLived(pType) ? _UpdateInterval2 : _UpdateInterval;
        // An age exactly equal to the limit still counts as fresh.
        if (eng::Time::RealtimeSinceStartup() - view->LastUpdateTime <= limit) {
            return view;
        }
    }
    PlayerManager::Instance()->ReqPlayerData(pType, PlayerId(), nullptr, true);
    // May be null or out of date: the caller gets what is stored now.
    return view;
}

void PlayerInfo::UpdatePlayerTypeData(EPlayerDataType pType, const std::shared_ptr<CJsonPlayer>& p) {
    if (!p) {
        return;
    }
    // The stamp is written into the view object itself, so everyone sharing it sees the new time.
    p->LastUpdateTime = static_cast<float>(eng::Time::RealtimeSinceStartup());
    _playerTypeData[pType] = p;
    if (pType != EPlayerDataType::PLAYER_DATA_MORE) {
        return;
    }
    // Once built, the groups are updated in place with all quests of the view, not just those of
    // group 1.
    if (_achTasks) {
        const std::map<int32_t, std::shared_ptr<CJsonQuest>> all(p->quests.begin(), p->quests.end());
        for (const auto& group : *_achTasks) {
            if (group) {
                group->Update(all);
            }
        }
        return;
    }
    TaskMgr::QuestList achievements;
    for (const auto& [id, quest] : p->quests) {
        if (quest && quest->group == 1) {
            achievements.push_back(quest);
        }
    }
    _achTasks = std::make_shared<TaskGroups>(TaskMgr::Instance()->CreateGroupDatas(achievements));
}

// Reads the info's own `PlayerData`, not the stored views, and returns an empty list without it.
std::vector<std::shared_ptr<CJsonQuest>> PlayerInfo::GetPlayerMissionData(int32_t group) const {
    std::vector<std::shared_ptr<CJsonQuest>> list;
    if (!PlayerData) {
        return list;
    }
    for (const auto& [id, quest] : PlayerData->quests) {
        if (quest && quest->group == group) {
            list.push_back(quest);
        }
    }
    return list;
}

}  // namespace wendle
