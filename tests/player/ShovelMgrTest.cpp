// The treasure hunt: plots from the server variable, the level rows by richness, the wish, the task badge and the
// dig reply.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCDrop.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "events/catalog/CEvent.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/ShovelMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Checks the treasure hunt manager without a server: its level and drop tables are built by hand,
// the player's state is a time variable, and dig replies are passed straight to its callback. The
// fixture hands the tables over through a table source, so a test can change rows or the variable
// and the manager's next read sees it. Rewards that would be shown to the player land in a
// recording presenter, and the success event is caught by a tap.
class Rewards final : public IRewardPresenter {
public:
    void ShowWithDesc(const std::vector<JCItemData>& rewards, const std::string& desc) override {
        shown.push_back({rewards.size(), desc});
    }
    std::vector<std::pair<size_t, std::string>> shown;
};

JCItemData Item(int32_t id) {
    // Type and number are the same for all items, so the tests tell them apart by id alone.
    JCItemData item;
    item.type = 3;
    item.id = id;
    item.number = 1;
    return item;
}

class ShovelMgrTest : public ::testing::Test {
protected:
    ShovelMgrTest() {
        IRewardPresenter::Install(rewards);
        player = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        hunt = std::make_shared<JCTreasureHunt>();
        drop = std::make_shared<JCDrop>();
        JCDropData pool;
        pool.id = 70;
        // The first list has three entries and the second has one. A plot value of 3 picks the
        // first list's third entry, and 4 does not run on into the second list.
        pool.pool = {{Item(1), Item(2), Item(3)}, {Item(9)}};
        drop->drop.InsertOrAssign("70", pool);
        for (int32_t id = 1; id <= 8; ++id) {
            // Levels 6 and 8 are rich and the other six are not, which leaves a plain level
            // between the two for the upward search.
            Level(id, id == 6 || id == 8 ? 1 : 0);
        }
        mgr = ShovelMgr::Instance();
        // The source hands out the fixture's own table objects, so rows added or cleared later
        // need no second call.
        mgr->SetTableSource([this] { return ShovelMgr::Tables{hunt, drop}; });
    }
    ~ShovelMgrTest() override { IRewardPresenter::Install(nullptr); }
    void Level(int32_t id, int32_t rich) {
        JCTreasureHuntData row;
        row.id = id;
        row.rich = rich;
        row.dropId = 70;
        row.cost = {Item(500)};
        hunt->treasure_hunt.InsertOrAssign(id, row);
    }
    // Stores the hunt as the server sends it: the level in value, one number per plot in i64Values
    // and the wish under key 0 of the map. Each call puts a fresh variable in place of the last
    // one, so a wish does not carry over, and a wish of 0 leaves the map unset.
    void Var(int32_t level, std::vector<int64_t> plots, int64_t wish = 0) {
        auto var = std::make_shared<CJsonVar>();
        var->value = level;
        var->i64Values = std::make_shared<std::vector<int64_t>>(std::move(plots));
        if (wish != 0) {
            var->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
            var->I64MapValues->InsertOrAssign(0, wish);
        }
        player->time_vars.InsertOrAssign("treasure_hunt", var);
    }
    static std::shared_ptr<CSTcpMsg> DigReply(std::vector<JCItemData> items, bool desired) {
        auto rsp = std::make_shared<MsgRspHuntTreasure>();
        rsp->data = std::make_shared<MsgRspHuntTreasure_Data>();
        rsp->data->rewards = std::move(items);
        rsp->data->isDesired = desired;
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        return msg;
    }

    eng::test::EngineHarness h;
    EchoTexts texts;  // every key answers itself
    std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
    std::shared_ptr<CJsonPlayer> player;
    std::shared_ptr<JCTreasureHunt> hunt;
    std::shared_ptr<JCDrop> drop;
    ShovelMgr* mgr = nullptr;
};

TEST_F(ShovelMgrTest, PlotsAreDugWithTheirPoolRewardOrClosedWithTheLevelsRichFlag) {
    EXPECT_TRUE(mgr->GetSoilList().empty()) << "no variable";
    EXPECT_EQ(mgr->GetWishID(), 0);
    // Level 6 is rich. A plot value of 0 is a closed plot; any other value is a dug one and counts
    // the pool's entries from 1.
    Var(6, {0, 3, 0, 4}, 1205);
    const std::vector<ShovelSoilData> plots = mgr->GetSoilList();
    ASSERT_EQ(plots.size(), 4u);
    EXPECT_FALSE(plots[0].Open());
    EXPECT_TRUE(plots[0].Rich());
    EXPECT_TRUE(plots[1].Open());
    EXPECT_EQ(plots[1].Reward().id, 3);
    // The level is still rich here, but a dug plot does not carry the flag.
    EXPECT_FALSE(plots[1].Rich());
    EXPECT_FALSE(plots[2].Open());
    EXPECT_TRUE(plots[2].Rich());
    EXPECT_TRUE(plots[3].Open()) << "an entry beyond the pool is dug";
    EXPECT_EQ(plots[3].Reward().id, 0) << "without a reward";
    ASSERT_NE(plots[0].Cost(), nullptr);
    // The cost comes from the level row, whose single cost item has id 500.
    EXPECT_EQ(plots[0].Cost()->id, 500);
    EXPECT_EQ(mgr->GetWishID(), 1205);
    EXPECT_EQ(mgr->ClickingWish(), 1);

    // No row has id 99, yet the plot is still listed, just without a rich flag and without a cost.
    Var(99, {0});
    EXPECT_EQ(mgr->GetConfig(), nullptr);
    EXPECT_FALSE(mgr->GetSoilList()[0].Rich());
    EXPECT_EQ(mgr->GetSoilList()[0].Cost(), nullptr);
}

TEST_F(ShovelMgrTest, TheNextRichLevelIsSoughtUpwardsWithinTheRowCount) {
    ASSERT_NE(mgr->GetNextConfigFromRich(5, 1), nullptr);
    EXPECT_EQ(mgr->GetNextConfigFromRich(5, 1)->id, 6);
    // From 7 the search goes up to 8 and does not turn back to the nearer rich level 6.
    EXPECT_EQ(mgr->GetNextConfigFromRich(7, 1)->id, 8);
    EXPECT_EQ(mgr->GetConfigFromRich(1)->id, 6);
    // Both lookups give the lowest level with the asked flag: 1 of the six plain ones, 6 of the
    // two rich ones.
    EXPECT_EQ(mgr->GetConfigFromRich(0)->id, 1);
    EXPECT_EQ(mgr->GetConfigFromRich(2), nullptr);
    hunt->treasure_hunt.clear();
    for (int32_t id = 1; id <= 4; ++id) {
        Level(id, 0);
    }
    // With four rows a start at 5 is already past the row count; the next check starts at 1 and
    // finds no rich row on the way. Both end in null.
    EXPECT_EQ(mgr->GetNextConfigFromRich(5, 1), nullptr);
    EXPECT_EQ(mgr->GetNextConfigFromRich(1, 1), nullptr);
}

TEST_F(ShovelMgrTest, ADigReplyShowsItsRewardsWithTheWishedTextAndFiresTheSuccess) {
    EventTap<CEvent::HuntTreasureSuccess> tap;
    mgr->OnHuntTreasureCallback(DigReply({}, false));
    EXPECT_TRUE(rewards->shown.empty()) << "an empty dig shows nothing";
    // The event reports the finished dig even when there was nothing to show.
    ASSERT_EQ(tap.Count<CEvent::HuntTreasureSuccess>(), 1u);

    mgr->OnHuntTreasureCallback(DigReply({Item(1), Item(2)}, true));
    mgr->OnHuntTreasureCallback(DigReply({Item(3)}, false));
    ASSERT_EQ(rewards->shown.size(), 2u);
    // The texts echo their keys, so the key itself shows which text was chosen: 27 for a wished
    // reward, 26 for any other.
    EXPECT_EQ(rewards->shown[0], std::make_pair(size_t{2}, std::string("treasure_hunt_27")));
    EXPECT_EQ(rewards->shown[1], std::make_pair(size_t{1}, std::string("treasure_hunt_26")));
    const auto fired = tap.Of<CEvent::HuntTreasureSuccess>();
    ASSERT_EQ(fired.size(), 3u);
    // Index 1 is the first dig with rewards, since the empty dig fired index 0.
    ASSERT_TRUE(fired[1].rewards);
    EXPECT_EQ(fired[1].rewards->size(), 2u);

    mgr->OnHuntTreasureCallback(nullptr);
    // A null message is ignored: the count stays at the three replies before it.
    EXPECT_EQ(tap.Count<CEvent::HuntTreasureSuccess>(), 3u);
}

}  // namespace
}  // namespace wendle::test
