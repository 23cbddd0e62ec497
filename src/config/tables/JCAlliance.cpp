// The alliance tables' look-ups: costs as display items, the impeachment delay, gift reward levels and rows by level.
#include "config/items/CItemData.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/core/Log.h"

namespace wendle {

std::shared_ptr<CItemData> JCAllianceConfig::GetImpeachCost() const {
    return CItemData::Create(union_config.UNION_IMPEACH_PRESIDENT_COST);
}

std::shared_ptr<CItemData> JCAllianceConfig::FlagChangeCost() const {
    return CItemData::Create(union_config.UNION_CHANGE_BADGE_FEE);
}

std::shared_ptr<CItemData> JCAllianceConfig::CreatAllianceCost() const {
    return CItemData::Create(union_config.CREAT_UNION_CHARGE_METAL);
}

// Turns seconds into whole days and drops the rest: 172800 gives 2, 100000 gives 1, and anything
// from 0 to 86399 gives 0.
int32_t JCAllianceConfig::ImpeachTime() const { return union_config.IMPEACH_PRESIDENT_TIME / 86400; }

std::shared_ptr<CItemData> JCAllianceConfig::GetHelpReward() const {
    // The help reward is the one cost here held through a pointer. It is tested before it is
    // dereferenced, and callers get null when it is unset.
    return union_config.HELP_REWARD ? CItemData::Create(*union_config.HELP_REWARD) : nullptr;
}

const JCAllianceStoreData* JCAllianceStore::GetStoreCfg(int32_t level) const {
    // The store is keyed by the level's decimal text, so the number has to be converted before the
    // look-up.
    return union_store.Find(std::to_string(level));
}

const JCAllianceWorShipData* JCAllianceWorShip::GetCfg(int32_t level) const {
    return union_worship.Find(std::to_string(level));
}

// Turns the gift rows, which hold one array element per reward level, into one record per reward
// level. The map is built on the first call and kept, so later changes to union_gift do not show
// in it.
const eng::OrderedMap<int32_t, AllianceRewardData>& JCAllianceGift::UnionRewardData() {
    if (_unionRewardData) {
        return *_unionRewardData;
    }
    // The map is created before the empty check, so an empty table also leaves a cached, empty
    // result behind.
    _unionRewardData = std::make_shared<eng::OrderedMap<int32_t, AllianceRewardData>>();
    if (union_gift.empty()) {
        return *_unionRewardData;
    }
    // The first gift row decides how many reward levels there are.
    const size_t levels = union_gift.front().req_exp.size();
    size_t skipped = 0;
    for (size_t i = 0; i < levels; ++i) {
        // Reward levels count from 1 and the arrays from 0: level 1 reads element 0.
        const auto rewardLevel = static_cast<int32_t>(i + 1);
        // The level is added before any row is looked at, so it exists even if no row turns out to
        // have an entry for it.
        AllianceRewardData& data = _unionRewardData->FindOrAdd(rewardLevel);
        data.rewardLevel = rewardLevel;
        for (const JCAllianceGiftData& row : union_gift) {
            // Both arrays must reach index i. A row with three req_exp values and two drop_id
            // values adds nothing to level 3, so an exp is never taken without its drop.
            if (row.req_exp.size() <= i || row.drop_id.size() <= i) {
                ++skipped;  // this row has nothing for the level
                continue;
            }
            data.exp = row.req_exp[i];  // the last gift row's value stays
            data.listGiftDropID.push_back(row.drop_id[i]);
        }
    }
    // One line reports the total after the loops, instead of one line per gap. A row missing two
    // levels counts twice.
    if (skipped > 0) {
        eng::Logger::Write(eng::LogType::Error, "union_gift: " + std::to_string(skipped) +
                                                    " gift row entries lack a reward level's req_exp or drop_id; "
                                                    "those rows are left out of that level");
    }
    return *_unionRewardData;
}

int32_t JCAllianceGift::GetUpExp(int32_t rewardLevel) {
    const auto& levels = UnionRewardData();
    // The sum is made in 64 bits, because adding 1 to the largest 32-bit level would overflow
    // before the comparison.
    if (rewardLevel < 0 || static_cast<int64_t>(rewardLevel) + 1 >= static_cast<int64_t>(levels.size())) {
        return -1;
    }
    const AllianceRewardData* next = levels.Find(rewardLevel + 1);
    return next ? next->exp : -1;
}

// The pointer leads into the cached map and stays the property of this table.
const AllianceRewardData* JCAllianceGift::GetRewardCfg(int32_t rewardLevel) {
    return UnionRewardData().Find(rewardLevel);
}

const JCAllianceGiftData* JCAllianceGift::GetGiftCfg(int32_t giftLeve) const {
    // The argument is a position counted from 0, unlike the reward levels above; a position
    // outside the rows gives null.
    if (giftLeve < 0 || static_cast<size_t>(giftLeve) >= union_gift.size()) {
        return nullptr;
    }
    return &union_gift[static_cast<size_t>(giftLeve)];
}

// This table is keyed by the number itself, so no text conversion is needed.
const JCAllianceWarConfigData* JCAllianceWarConfig::GetCfg(int32_t num) const { return union_war_rewards.Find(num); }

}  // namespace wendle
