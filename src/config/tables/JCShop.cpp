// The store offers' readers, the layout, quest and chapter display readers, and the rank band look-ups.
#include "config/items/ItemLookups.h"
#include "config/tables/DisplayInt.h"
#include "config/tables/JCShop.gen.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// Reads store offers, quests and rank rewards, with a fallback where an optional part is missing.
// Quota rules are lists read by position through At, which gives 0 past the end. The rank reads
// build on one another: GetRewardCfg gives an activity's bands, GetRankRewardCfg picks the first
// that holds the score, and the two reward reads return a list of that band. The spans and row
// pointers refer to the table's own data and must not outlive it.
int32_t At(const std::vector<int32_t>& list, size_t i) { return list.size() > i ? list[i] : 0; }

}  // namespace

std::string JCShopData::Title() const { return extraData ? extraData->title : std::string(); }
std::string JCShopData::Describe() const { return extraData ? extraData->describe : std::string(); }

// The empty optional tells a row without extra data from one whose icon text is empty, which Title
// and Describe do not.
std::optional<std::string> JCShopData::Icon() const {
    return extraData ? std::optional<std::string>(extraData->icon) : std::nullopt;
}

// The -1 keeps a missing rule apart from a stored type of 0; reading through At would give 0 for
// both.
int32_t JCShopData::QuotaType() const { return quota_rule.empty() ? -1 : quota_rule[0]; }
int32_t JCShopData::QuotaNumber() const { return At(quota_rule, 1); }
// A rule {1, 5, 0, 3600} reads as type 1, number 5 and gap 3600; a shorter {1, 5} gives a gap of
// 0.
int32_t JCShopData::QuotaGapTime() const { return At(quota_rule, 3); }
int32_t JCShopData::GroupQuotaNumber() const { return At(group_quota_rule, 1); }
// Just the exact text "1" counts; "01" or "true" reads as not hot.
bool JCShopData::IsHot() const { return extraData && extraData->isHot == "1"; }

int32_t JCShopData::Oder() const {
    return extraData ? DisplayInt(extraData->order, JCShop::kConfigKey, id, "extraData.order") : 0;
}

int32_t JCShopData::Batch() const {
    return extraData ? DisplayInt(extraData->batch, JCShop::kConfigKey, id, "extraData.batch") : 0;
}

int32_t JCShopData::PayPrice() const {
    // The first price that applies wins: a fixed discount price, then the discounts list, then the
    // plain cost. With discount_price 80 and a cost of 100 the result is 80, even if discounts is
    // filled. A 0 here means no fixed price, not a free offer.
    if (discount_price != 0) {
        return discount_price;
    }
    if (!discounts.empty()) {
        return ItemLookups::Current().GetDiscountsPrice(*this);
    }
    return static_cast<int32_t>(cost.number);
}

const JCShopData* JCShop::GetShopData(int32_t id) const { return shop.Find(id); }

int32_t JCRegularstoreData::Order() const {
    return extraData ? DisplayInt(extraData->sort, JCRegularstore::kConfigKey, id, "extraData.sort") : 0;
}

int32_t JCQuestData::Index() const {
    return extraData ? DisplayInt(extraData->index, JCQuest::kConfigKey, id, "extraData.index") : 0;
}

int32_t JCQuestData::Order() const {
    return extraData ? DisplayInt(extraData->order, JCQuest::kConfigKey, id, "extraData.order") : 0;
}

std::string JCQuestChapterData::Name() const {
    // An empty name gives an empty string without a text look-up.
    return extraData && !extraData->name.empty() ? LocalizationBridge::GetText(extraData->name, true) : std::string();
}

std::string JCQuestChapterData::Desc() const {
    return extraData && !extraData->desc.empty() ? LocalizationBridge::GetText(extraData->desc, true) : std::string();
}

std::string JCQuestChapterData::Banner() const { return extraData ? extraData->icon : std::string(); }
std::string JCQuestChapterData::BigIcon() const { return extraData ? extraData->bigicon : std::string(); }

// An unknown activity gives an empty span, so the loop in GetRankRewardCfg needs no check of its
// own.
std::span<const JCRankRewardData> JCRankReward::GetRewardCfg(int32_t activityID) const {
    const std::vector<JCRankRewardData>* rows = rank_reward.Find(activityID);
    return rows ? std::span<const JCRankRewardData>(*rows) : std::span<const JCRankRewardData>();
}

// Both ends of a band belong to it, and the first match in row order wins: with bands {1, 10} and
// {10, 20}, score 10 gives the first and 11 the second. A score in a gap between bands gives null.
const JCRankRewardData* JCRankReward::GetRankRewardCfg(int32_t activityID, int32_t score) const {
    for (const JCRankRewardData& row : GetRewardCfg(activityID)) {
        // A band of fewer than two values holds no score.
        if (row.rank.size() >= 2 && row.rank[0] <= score && score <= row.rank[1]) {
            // The loop variable is a reference into the table, so this address stays usable after
            // the return; a copied row would leave it dangling.
            return &row;
        }
    }
    return nullptr;
}

// An empty span can mean that no band holds the score or that the band has no rewards;
// GetRankRewardCfg tells the two apart.
std::span<const JCItemData> JCRankReward::GetRankRewards(int32_t activityID, int32_t score) const {
    const JCRankRewardData* row = GetRankRewardCfg(activityID, score);
    return row ? std::span<const JCItemData>(row->rewards) : std::span<const JCItemData>();
}

std::span<const JCItemData> JCRankReward::GetRankDailyRewards(int32_t activityID, int32_t score) const {
    const JCRankRewardData* row = GetRankRewardCfg(activityID, score);
    return row ? std::span<const JCItemData>(row->dailyRewards) : std::span<const JCItemData>();
}

}  // namespace wendle
