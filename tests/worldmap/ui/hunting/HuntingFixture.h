// Shared set-up of the hunting screens' tests: the player of "hunting.json" logged in with the hunting event open,
// its item, constants and monster rows entered, the ranking manager following the replies, and the event store page
// the program hosts on the shop tab.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/UICommonStore.h"
#include "app/ports/RankMgrPort.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/ui/warroom/WarRoomUiFixture.h"

namespace wendle::test {

/// Logged in on "hunting.json": 3 hunting items, 1 of 3 free searches used, the event running for another hour,
/// its shops holding goods.
class HuntingTest : public WarRoomUiTest {
protected:
    static constexpr int64_t kNow = 1800000000;  ///< the scenario's "serverTime"
    static constexpr int32_t kPassed = 4;
    static constexpr int32_t kOnce = 2;  ///< items of a single search
    static constexpr int32_t kPlus = 5;  ///< items of a plus search

    // The shop tab hosts the event screens' store page, as the program does.
    HuntingTest() { UICommonStore::RegisterClass(); }

    void SetUp() override {
        RankMgr::InstallPort();
        AddTable<JCProp>(PropTable());
        AddTable<JCNormal>(NormalTable());
        // Solo creeps of levels 1 to 30, and the hunting creep row 3 with 40 event points.
        std::string rows;
        for (int lv = 1; lv <= 30; ++lv) {
            const int id = 100 + lv;
            rows += R"(")" + std::to_string(id) + R"(":{"id":)" + std::to_string(id) + R"(,"group":1,"lv":)" +
                    std::to_string(lv) + R"(,"size":1},)";
        }
        std::string hunted = R"("2":{"id":2,"group":3,"lv":3,"size":1,"extraData":{"icon":"creep_b"}},)";
        hunted += R"("3":{"id":3,"group":3,"lv":2,"size":1,"extraData":{"icon":"creep_a"},)"
                  R"("main_reward":[{"type":1,"id":5,"number":3},{"type":74,"id":6,"number":40}]})";
        AddTable<JCSlgMapEnemy>(R"({"slg_map_enemy":{)" + (SoloCreeps() ? rows : std::string()) + hunted + "}}");
        SlgMapTileMgr::Instance()->_InitSlgMapEnemyCfg();
        // Four hunting quests, each its own chain, the first two with rewards.
        std::string quests;
        for (int id : {1, 3, 5, 9}) {
            quests += std::string(quests.empty() ? "" : ",") + R"(")" + std::to_string(id) + R"(":{"id":)" +
                      std::to_string(id) + R"(,"groupId":21003,"progress":10,)" +
                      (id <= 3 ? R"("awards":[{"type":1,"id":1,"number":5},{"type":1,"id":2,"number":7}],)" : "") +
                      R"("extraData":{"subGroup":")" + std::to_string(id) + R"(","index":"1"}})";
        }
        AddTable<JCQuest>(R"({"quest":{)" + quests + "}}");
        AddTable<JCRankReward>(R"({"rank_reward":{"21004":[)"
                               R"({"groupId":21004,"rank":[1,1],"rewards":[{"type":1,"id":1,"number":100}]},)"
                               R"({"groupId":21004,"rank":[2,2],"rewards":[{"type":1,"id":1,"number":50}]},)"
                               R"({"groupId":21004,"rank":[4,10],"rewards":[{"type":1,"id":1,"number":10},)"
                               R"({"type":1,"id":2,"number":3}]}]}})");
        RankRewardMgr::Instance()->SetTableSource({});
        // Five goods of the first shop and one of the second, each paid in credits.
        auto shop = std::make_shared<JCShop>();
        for (int32_t id : {210081, 210082, 210083, 210084, 210085, 210071}) {
            JCShopData row;
            row.id = id;
            row.group = id / 10;
            row.cost.type = 61;
            row.cost.number = 10;
            row.discount_price = 10;
            shop->shop.InsertOrAssign(id, row);
        }
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.Start(Scenario()));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        ActivityMgr::Instance()->ReqActivityConfig(false);
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromType(4101) != nullptr; }));
        RankMgr* ranks = Ranks();
        ranks->ListenToReplies();
        auto city = SlgCityInfoManager::Instance()->GetSelfCityInfo();
        city.passedMonsterLevel = kPassed;
        SlgCityInfoManager::Instance()->SetSelfCityInfo(city);
        texts.texts = {{"slg_hunting_08", "free "},
                       {"slg_hunting_04", "{0}/{1}"},
                       {"slg_hunting_06", "pts {0}"},
                       {"slg_map_text_39", "Lv.{0}"},
                       {"remain_time", "left "}};
    }
    void TearDown() override {
        SlgEnemyInfoManager::DestroyInstance();
        RankMgrPort::Install(nullptr);
    }
    [[nodiscard]] virtual const char* Scenario() const { return "hunting.json"; }
    /// The hunting item's row: a single search costs 2, a plus search 5.
    [[nodiscard]] virtual std::string PropTable() const { return R"({"prop":{"25207":{"id":25207,"args":[2,5]}}})"; }
    /// 3 free searches a day (4 items shown once used up), at most 3 own monsters, 20 items a day.
    [[nodiscard]] virtual std::string NormalTable() const {
        return R"({"normal":{"slgHuntingFree":[4,3],"slgHuntingAtt":[0,3],"slgHuntingDrop":[[25207,20]]}})";
    }
    /// Whether the solo creeps of levels 1 to 30 are configured.
    [[nodiscard]] virtual bool SoloCreeps() const { return true; }

    LocalServerLogin net{h};

    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }
    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }
    static void SetVar(const std::string& key, int32_t value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, var);
    }
};

}  // namespace wendle::test
