// The alliance gifts' display order and the rewards of a drawn gift.
#include <gtest/gtest.h>

#include "engine/json/RecordMapper.h"
#include "net/messages/AllianceMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle::test {
namespace {

using Gifts = std::vector<std::shared_ptr<CJsonAllianceGift>>;

// Gifts built in memory or parsed from JSON go through the gift helpers of two replies, and only
// the ids that come out are compared. States 0 (open) and 1 (drawn) are the ones shown, open gifts
// first and each group by ascending expiration; states 2 and 3 drop out. The reward lookup is
// tested apart, on a parsed reply in which one id occurs twice.
std::shared_ptr<CJsonAllianceGift> Gift(int64_t id, int16_t state, int64_t expiration) {
    auto gift = std::make_shared<CJsonAllianceGift>();
    gift->id = id;
    gift->state = state;
    gift->expiration = expiration;
    return gift;
}

// A null entry becomes -1, so a null left in a result shows as a wrong id instead of crashing the
// comparison.
std::vector<int64_t> Ids(const Gifts& gifts) {
    std::vector<int64_t> ids;
    for (const auto& g : gifts) {
        ids.push_back(g ? g->id : -1);
    }
    return ids;
}

TEST(MsgRspAllianceGiftsTest, ShownGiftsAreTheOpenThenTheDrawnOnesEachByExpiration) {
    // The low 32 bits of this value are 0. Cut to 32 bits, kFar + 5 and 5 would tie and kFar would
    // sort ahead of 5, whereas the full values give 5, kFar, kFar + 5.
    constexpr int64_t kFar = int64_t{1} << 40;  // a 32-bit difference would turn these round
    struct Case {
        const char* what;
        Gifts gifts;
        std::vector<int64_t> shown;
    } cases[] = {
        {"one gift of each state", {Gift(1, 0, 10), Gift(2, 1, 10), Gift(3, 2, 10), Gift(4, 3, 10)}, {1, 2}},
        {"open ones by expiration, a drawn one after them",
         {Gift(1, 0, 2000), Gift(2, 0, 1000), Gift(3, 1, 500)},
         {2, 1, 3}},
        {"drawn ones by expiration too", {Gift(1, 1, 30), Gift(2, 0, 40), Gift(3, 1, 20)}, {2, 3, 1}},
        {"equal expirations keep their order", {Gift(5, 0, 7), Gift(4, 0, 7), Gift(3, 0, 7)}, {5, 4, 3}},
        {"64-bit expirations far apart", {Gift(1, 0, kFar + 5), Gift(2, 0, 5), Gift(3, 0, kFar)}, {2, 3, 1}},
        {"null gifts are skipped", {nullptr, Gift(1, 0, 3), nullptr}, {1}},
        {"no gifts", {}, {}},
    };
    for (const Case& c : cases) {
        MsgRspAllianceGifts::Data data;
        data.gifts = c.gifts;
        EXPECT_EQ(Ids(data.GetShowGifts()), c.shown) << c.what;
        EXPECT_EQ(Ids(data.gifts), Ids(c.gifts)) << c.what << ": the reply's own list is left as it is";
    }
}

TEST(MsgRspAllianceGiftsTest, GiftSortLeavesOnlyTheOpenAndDrawnGiftsInPlace) {
    Gifts list{Gift(1, 2, 1), Gift(2, 1, 5), Gift(3, 3, 1), Gift(4, 0, 9), Gift(5, 0, 8)};
    // Works on the list itself: gifts 1 and 3 (states 2 and 3) go, open 5 and 4 follow by
    // expirations 8 and 9, and drawn 2 comes last although its expiration is 5.
    MsgRspAllianceGifts::Data::GiftSort(list);
    EXPECT_EQ(Ids(list), (std::vector<int64_t>{5, 4, 2}));

    Gifts target{Gift(9, 1, 0)};
    // Only picks by state and does not sort: gift 1 (expiration 5) stays ahead of gift 3
    // (expiration 2), and gift 9, already in the target, is kept whatever its state.
    MsgRspAllianceGifts::Data::GetStateList(0, {Gift(1, 0, 5), Gift(2, 1, 1), Gift(3, 0, 2)}, target);
    EXPECT_EQ(Ids(target), (std::vector<int64_t>{9, 1, 3})) << "appended in list order";
}

TEST(MsgRspAllianceGiftsTest, GetRewardGivesTheRewardsOfTheDrawnGiftOfThatIdOnly) {
    MsgRspAllianceGetGift::Data data;
    ASSERT_TRUE(eng::json::FromJson(R"({"gifts":[
        {"id":1,"state":0,"rewards":[{"id":100,"number":1}]},
        {"id":2,"state":1,"rewards":[{"id":200,"number":2},{"id":201,"number":3}]},
        null,
        {"id":2,"state":1,"rewards":[{"id":202,"number":4}]}]})",
                                    data));
    struct Case {
        int64_t id;
        std::vector<int32_t> rewardIds;
    } cases[] = {
        {1, {}},               // still in state 0
        {2, {200, 201, 202}},  // every drawn gift of the id, in order
        {3, {}},               // no gift of that id
    };
    for (const Case& c : cases) {
        std::vector<int32_t> ids;
        // The null entry between the two gifts of id 2 must be stepped over, not end the search,
        // or reward 202 would be lost.
        for (const JCItemData& item : data.GetReward(c.id)) {
            ids.push_back(item.id);
        }
        EXPECT_EQ(ids, c.rewardIds) << "gift " << c.id;
    }
}

}  // namespace
}  // namespace wendle::test
