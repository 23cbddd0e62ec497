// The reward rows of a rank: in a reward group of the rank-reward table and in the world-battle reward table.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide rank-reward look-ups.
class RankRewardMgr : public Singleton<RankRewardMgr>, public AutoCreateSingletonAttribute {
public:
    /// The tables the look-ups read.
    struct Tables {
        std::shared_ptr<JCRankReward> rankReward;
        std::shared_ptr<JCSlgWorldBattleRewards> worldBattle;
    };
    using TableSource = std::function<Tables()>;

    void Initialize() override;
    void Uninitialize() override;
    /// Fetches both tables again from `source` (empty: the config registry).
    void SetTableSource(TableSource source);

    /// The rows of a reward group in table order, or null.
    [[nodiscard]] const std::vector<JCRankRewardData>* GetGroupFromID(int32_t groupId) const;
    /// The first row of the group whose band holds `rank`, or null.
    [[nodiscard]] const JCRankRewardData* GetGroupConfig(int32_t groupId, int32_t rank) const;
    /// That row's rewards, or null.
    [[nodiscard]] const std::vector<JCItemData>* GetRewardFromType(int32_t groupId, int32_t rank) const;
    /// The group's rows whose band starts above 50, in one list shared by every call.
    [[nodiscard]] std::vector<JCRankRewardData>& GetLastReward(int32_t groupId);
    /// The world-battle rows by id; null without the table.
    [[nodiscard]] const eng::OrderedMap<int32_t, JCSlgWorldBattleRewardsData>* GetSLGWorldBattleRewards() const;
    /// The first world-battle row whose band holds `rank`, or null.
    [[nodiscard]] const JCSlgWorldBattleRewardsData* GetSLGConfig(int32_t rank) const;
    /// The world-battle rows whose band starts at 51 or later, in one list shared by every call.
    [[nodiscard]] std::vector<JCSlgWorldBattleRewardsData>& GetSLGLastReward();

private:
    void Load();

    std::shared_ptr<JCRankReward> _rankRewardCfg;
    std::shared_ptr<JCSlgWorldBattleRewards> _slgWorldBattleRewards;
    std::vector<JCRankRewardData> _lastReward;
    std::vector<JCSlgWorldBattleRewardsData> _lastRewardSLG;
    TableSource source_;
};

}  // namespace wendle
