// The ores war against the local server: paging, the map requests and their replies, the hold
// requests' refetch, the config look-ups, and the answers it gives the battle and the item look-ups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityItemLookups.h"
#include "activities/OresWarMgr.h"
#include "battle/session/OresWarPort.h"
#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

constexpr const char* kMap = "union.MineMapData";

class OresWarMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(net.Start("activity-entries.json"));
        ASSERT_TRUE(net.LogIn());
        ores = OresWarMgr::Instance();
        ores->SetGroupType(OresWarMgr::kStraddleMiningWarfare);
    }
    void TearDown() override {
        OresWarPort::Install(nullptr);
        ItemLookups::Install(nullptr);
    }
    void Settle(const char* command, size_t count) {
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        ASSERT_TRUE(net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); })) << command;
    }
    template <class T>
    static void Add(const char* file, const char* rows) {
        JCManager::Instance()->AddConfig<T>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    EventTap<CEvent::MineMapDataSuccess, CEvent::MineSuccessOpenDialog> tap;
    OresWarMgr* ores = nullptr;
};

TEST_F(OresWarMgrTest, MapRepliesSetThePagesAndHoldRepliesFetchTheCurrentPageAgain) {
    std::vector<std::string> logged;
    const eng::Subscription listening = eng::Logger::AddListener([&logged](eng::LogType, std::string_view text) {
        if (text.starts_with("ores: ")) {
            logged.emplace_back(text);
        }
    });
    // The page argument is not read: the request carries the current page.
    ores->ReqMineMapData(7, 0);
    Settle(kMap, 1);
    EXPECT_EQ(net.Body(kMap), R"({"union_id":0,"union_name":null,"group":20010,"area_ids":[1]})");
    EXPECT_EQ(ores->PagesNumber(), 5);
    EXPECT_EQ(ores->MineType(), 2);
    ASSERT_NE(ores->SelfOccupied(), nullptr);
    EXPECT_EQ(*ores->SelfOccupied(), (std::vector<int32_t>{3}));
    ASSERT_EQ(ores->GetMineMap().size(), 1u);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"MineMapDataSuccess"}));

    // With 5 pages the page wraps at both ends.
    struct Case {
        int32_t set;
        int32_t page;
    };
    for (const Case c : {Case{6, 1}, Case{0, 5}, Case{3, 3}, Case{-4, 5}, Case{5, 5}}) {
        ores->SetStrongholds(c.set);
        EXPECT_EQ(ores->Strongholds(), c.page) << c.set;
    }
    ores->SetStrongholds(2);
    EXPECT_EQ(ores->GetOccupyPercent(70001), 40);
    EXPECT_EQ(ores->GetOccupyPercent(0), 0) << "the player's own alliance has no share";

    // An occupation accepted: the current page again, of the current mode.
    ores->ReqMineOccupy(2, 1);
    Settle("union.MineOccupy", 1);
    EXPECT_EQ(net.Body("union.MineOccupy"),
              R"({"union_id":0,"union_name":null,"battleground_id":1,"group":20010,"mining_area":2})");
    Settle(kMap, 2);
    EXPECT_EQ(net.Body(kMap, 1), R"({"union_id":0,"union_name":null,"group":20010,"area_ids":[2]})");
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"MineMapDataSuccess", "MineMapDataSuccess"}));
    // A page count below 1 counts as one page, so the paging stays on page 1.
    EXPECT_EQ(ores->PagesNumber(), 1);
    ores->SetStrongholds(0);
    EXPECT_EQ(ores->Strongholds(), 1);
    ores->SetStrongholds(2);
    EXPECT_EQ(ores->Strongholds(), 1);

    // A reply without map data keeps the map and says nothing.
    ores->ReqMineMapData(7, OresWarMgr::kMiningWarfare);
    Settle(kMap, 3);
    EXPECT_EQ(net.Body(kMap, 2), R"({"union_id":0,"union_name":null,"group":20004,"area_ids":[1]})");
    ASSERT_EQ(ores->GetMineMap().size(), 1u);
    EXPECT_EQ(ores->GetMineMap().at(2).layout, (std::vector<int32_t>{4}));
    EXPECT_EQ(ores->PagesNumber(), 1);
    EXPECT_EQ(tap.All().size(), 2u);
    // Each reply with map data tells its page, page count and mine type in the log.
    EXPECT_EQ(logged, (std::vector<std::string>{"ores: page 1/5 type 2", "ores: page 2/1 type 1"}));
}

TEST_F(OresWarMgrTest, TheOpeningRequestFiresTheDialogEventAndTheBattleAsksThroughThePort) {
    ores->ReqMineMapDataOpen();
    Settle(kMap, 1);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"MineSuccessOpenDialog"}));

    OresWarMgr::InstallPort();
    OresWarPort::Current()->ReqMineMapData(1, nullptr);
    Settle(kMap, 2);
    EXPECT_EQ(net.Body(kMap, 1), R"({"union_id":0,"union_name":null,"group":20010,"area_ids":[1]})");
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"MineSuccessOpenDialog", "MineMapDataSuccess"}));

    // The state request hands its reply to the caller.
    int state = -1;
    ores->ReqMineState(1, 3, [&state](const std::shared_ptr<CSTcpMsg>& reply) { state = reply && reply->Rsp ? 1 : 0; });
    Settle("union.MineState", 1);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(net.Body("union.MineState"),
              R"({"union_id":0,"union_name":null,"battleground_id":3,"group":20010,"mining_area":1})");
}

TEST_F(OresWarMgrTest, TheLookUpsReadTheTablesAndAnIndexOutsideTheLayoutHasLevelZero) {
    EXPECT_EQ(ores->GetLevelFromArr(1, 0), 0) << "no table";
    EXPECT_EQ(ores->OccupyCDCost(), nullptr);
    Add<JCAllianceArea>("union_mining_area.json",
                        R"({"union_mining_area": {"20010": {"1": {"area_id": 1, "layout": [3, 5, 7]}},
                                                  "20004": {"1": {"area_id": 1, "layout": [2]}}}})");
    Add<JCAllianceStrongHold>("union_mining_stronghold.json",
                              R"({"union_mining_stronghold": {"20010": [{"level": 5, "type": 2},
                                                                        {"level": 5, "type": 1}]}})");
    ores->InitConfig();

    struct Case {
        int32_t page;
        int32_t hold;
        int32_t level;
    };
    for (const Case c : {Case{1, 0, 3}, Case{1, 2, 7}, Case{1, 3, 0}, Case{1, -1, 0}, Case{0, 0, 0}, Case{2, 0, 0}}) {
        EXPECT_EQ(ores->GetLevelFromArr(c.page, c.hold), c.level) << c.page << "/" << c.hold;
    }
    EXPECT_EQ(ores->GetLevelFromArr(1, 0, OresWarMgr::kMiningWarfare), 2);

    // The item look-ups ask the manager.
    ActivityItemLookups::Install();
    EXPECT_EQ(ItemLookups::Current().GetLevelFromArr(1, 1, OresWarMgr::kStraddleMiningWarfare), 5);

    // The row of that level and of the current mine type (1 until a map says otherwise).
    ASSERT_NE(ores->GetConfigFromLevel(20010, 5), nullptr);
    EXPECT_EQ(ores->GetConfigFromLevel(20010, 5)->type, 1);
    EXPECT_EQ(ores->GetConfigFromLevel(20010, 4), nullptr);
    EXPECT_EQ(ores->GetConfigFromLevel(20004, 5), nullptr);
}

}  // namespace
}  // namespace wendle::test
