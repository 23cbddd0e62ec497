// The rank-reward look-ups.
#include "player/RankRewardMgr.h"

#include <utility>

#include "config/JCManager.h"

namespace wendle {
namespace {

// A band is [first, last], both included; a band of fewer than two ranks holds none.
bool Holds(const std::vector<int32_t>& band, int32_t rank) {
    // Band {51, 100} holds 51 and 100 but not 101. The size test comes first because both ends are
    // read after it.
    return band.size() >= 2 && band[0] <= rank && rank <= band[1];
}

// An empty band gives 0, which keeps its row out of both last-reward lists.
int32_t FirstRank(const std::vector<int32_t>& band) { return band.empty() ? 0 : band[0]; }

}  // namespace

void RankRewardMgr::Initialize() {
    Singleton<RankRewardMgr>::Initialize();
    Load();
}

void RankRewardMgr::Uninitialize() { Singleton<RankRewardMgr>::Uninitialize(); }

void RankRewardMgr::SetTableSource(TableSource source) {
    source_ = std::move(source);
    Load();
}

// Starts from empty tables, so with neither a source nor a registry both members become null and
// the look-ups answer null or an empty list instead of using old rows.
void RankRewardMgr::Load() {
    Tables tables;
    if (source_) {
        tables = source_();
    } else if (JCManager* manager = JCManager::Instance()) {
        tables = {manager->GetConfig<JCRankReward>(), manager->GetConfig<JCSlgWorldBattleRewards>()};
    }
    _rankRewardCfg = tables.rankReward;
    _slgWorldBattleRewards = tables.worldBattle;
}

const std::vector<JCRankRewardData>* RankRewardMgr::GetGroupFromID(int32_t groupId) const {
    return _rankRewardCfg ? _rankRewardCfg->rank_reward.Find(groupId) : nullptr;
}

const JCRankRewardData* RankRewardMgr::GetGroupConfig(int32_t groupId, int32_t rank) const {
    if (const auto* rows = GetGroupFromID(groupId)) {
        // Where bands overlap, the earlier row of the table wins.
        for (const JCRankRewardData& row : *rows) {
            if (Holds(row.rank, rank)) {
                return &row;
            }
        }
    }
    return nullptr;
}

// Points into the table's row, so it should not be kept over a `SetTableSource` call.
const std::vector<JCItemData>* RankRewardMgr::GetRewardFromType(int32_t groupId, int32_t rank) const {
    const JCRankRewardData* row = GetGroupConfig(groupId, rank);
    return row ? &row->rewards : nullptr;
}

// Every call empties and refills the same list: a reference kept from group 1 shows group 2's rows
// after a call for group 2. The rows are copies, so changing them leaves the table alone. A band
// {50, 60} is left out, as its first rank is not above 50.
std::vector<JCRankRewardData>& RankRewardMgr::GetLastReward(int32_t groupId) {
    _lastReward.clear();
    if (const auto* rows = GetGroupFromID(groupId)) {
        for (const JCRankRewardData& row : *rows) {
            if (FirstRank(row.rank) > 50) {
                _lastReward.push_back(row);
            }
        }
    }
    return _lastReward;
}

const eng::OrderedMap<int32_t, JCSlgWorldBattleRewardsData>* RankRewardMgr::GetSLGWorldBattleRewards() const {
    return _slgWorldBattleRewards ? &_slgWorldBattleRewards->slg_worldbattle_rewards : nullptr;
}

const JCSlgWorldBattleRewardsData* RankRewardMgr::GetSLGConfig(int32_t rank) const {
    if (!_slgWorldBattleRewards) {
        return nullptr;
    }
    for (const auto& [id, row] : _slgWorldBattleRewards->slg_worldbattle_rewards) {
        if (Holds(row.rank, rank)) {
            return &row;
        }
    }
    return nullptr;
}

// Also refills one shared list, so copy the result if it must outlast the next call.
std::vector<JCSlgWorldBattleRewardsData>& RankRewardMgr::GetSLGLastReward() {
    _lastRewardSLG.clear();
    if (_slgWorldBattleRewards) {
        for (const auto& [id, row] : _slgWorldBattleRewards->slg_worldbattle_rewards) {
            if (FirstRank(row.rank) >= 51) {
                _lastRewardSLG.push_back(row);
            }
        }
    }
    return _lastRewardSLG;
}

}  // namespace wendle
