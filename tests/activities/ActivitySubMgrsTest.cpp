// The activity manager's start: the sub-managers it primes, in their order, and the red dots the
// arena and cross-server PvP managers write from the activity store and the function table.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityFundMgr.h"
#include "activities/ActivityMgr.h"
#include "activities/ActLinkGiftMgr.h"
#include "activities/ArenaGlobalMgr.h"
#include "activities/ArenaMgr.h"
#include "activities/MonthlyMgr.h"
#include "activities/SSPvPMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ports/FakeFunctionTree.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

constexpr int64_t kNow = 1767600000;

// `start` is in seconds, while `duration` and `delayEnd` are in minutes. With 10 and 5, the
// activity runs for 600 seconds and its display tail for 300 more.
JCActivityData Config(int32_t id, const char* kind, int64_t start, int32_t duration, int32_t delayEnd) {
    JCActivityData c;
    c.id = id;
    c.timeType = 1;
    c.startTime = start;
    c.durationTime = duration;
    c.delayEndTime = delayEnd;
    c.extraData = std::make_shared<JCActivityDataEx>();
    c.extraData->type = kind;
    return c;
}

using Notice = std::pair<int32_t, std::string>;

class ActivitySubMgrsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utility::SetServerTime(kNow);
        // Each node is keyed by its function id, and the second value of its pair is the unlock
        // flag that the tests switch. The start-up also writes dots for 10035 and 10077, which
        // have no node here.
        functions->nodes = {{10012, {0, true}}, {10013, {0, true}}, {10015, {0, true}}};
        // Installed before a test first asks for the activity manager, because making that manager
        // already writes red dots that depend on the function table.
        FunctionMgrPort::Install(functions);
    }
    void TearDown() override { FunctionMgrPort::Install(nullptr); }

    /// The keyed red-dot notices seen so far (the walk up to the parents left out).
    std::vector<Notice> Notices() const {
        std::vector<Notice> out;
        for (const CEvent::RedDotRefresh& e : tap.Of<CEvent::RedDotRefresh>()) {
            // Notices without a key come from the walk up to the parents. Dropping them leaves one
            // entry for each direct write, in the order of writing.
            if (!e.redDotKey.empty()) {
                out.emplace_back(e.funcID, e.redDotKey);
            }
        }
        return out;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<FakeFunctionTree> functions = std::make_shared<FakeFunctionTree>();
    // The tap exists before the test body starts, so it also records the notices raised while the
    // managers are being made.
    EventTap<CEvent::RedDotRefresh> tap;
};

TEST_F(ActivitySubMgrsTest, TheFirstAccessStartsTheSubManagersInTheirOrder) {
    // These checks make sure that the next call really is the first access. With a manager left
    // over from earlier, the notices of its creation would be absent from the list.
    ASSERT_FALSE(ActivityMgr::HasInstance());
    ASSERT_FALSE(ArenaMgr::HasInstance());
    ASSERT_FALSE(MonthlyMgr::HasInstance());
    // The result is not used: the access alone creates the manager and starts the sub-managers.
    ActivityMgr::Instance();
    EXPECT_TRUE(ActivityFundMgr::HasInstance());
    EXPECT_TRUE(ArenaGlobalMgr::HasInstance());
    EXPECT_TRUE(ArenaMgr::HasInstance());
    EXPECT_TRUE(SSPvPMgr::HasInstance());
    EXPECT_TRUE(MonthlyMgr::HasInstance());
    EXPECT_TRUE(ActLinkGiftMgr::HasInstance());
    // The cross-server arena first, then the arena, then cross-server PvP's two keys, then the
    // month cards' badge (once as the manager is made, once as the start-up primes it), and last
    // the linked gifts' dot.
    EXPECT_EQ(Notices(), (std::vector<Notice>{{10013, "base"},
                                              {10012, "base"},
                                              {10015, "num"},
                                              {10015, "PASS"},
                                              {10035, "base"},
                                              {10035, "base"},
                                              {10077, "num"}}));
}

TEST_F(ActivitySubMgrsTest, TheArenaMarkersFollowTheConfigTheTailAndTheUnlock) {
    struct Case {
        const char* name;
        bool withConfig;
        int64_t start;  // 10 active minutes, 5 of tail
        bool unlocked;
        int32_t base;
    };
    // One minute after the start lies inside the 10 active minutes. Eleven minutes lies past them
    // but before minute 15, in the tail, where the dot is already off.
    const Case cases[] = {
        {"open config", true, kNow - 60, true, 1},
        {"in its display tail", true, kNow - 11 * 60, true, 0},
        {"no config between seasons", false, kNow, true, 0},
        {"function locked", true, kNow - 60, false, 0},
    };
    ActivityMgr* mgr = ActivityMgr::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tree is shared by all the cases, so the flags are set on each pass and not only for
        // the locked case.
        functions->nodes[10012].second = c.unlocked;
        functions->nodes[10013].second = c.unlocked;
        // Left empty for the case between seasons. The list is still handed over and must displace
        // the configs of the case before, or the dots would stay lit.
        std::vector<JCActivityData> configs;
        if (c.withConfig) {
            configs = {Config(1, "20002", c.start, 10, 5), Config(2, "20003", c.start, 10, 5)};
        }
        ASSERT_TRUE(mgr->InitConfigFromServer(configs));
        ArenaMgr::Instance()->UpdateRedDot();
        ArenaGlobalMgr::Instance()->UpdateRedDot();
        EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10012, "base"), c.base);
        EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10013, "base"), c.base);
    }
}

TEST_F(ActivitySubMgrsTest, CrossServerPvPWithoutItsQuestGroupCountsNoneAndStillWritesThePass) {
    ActivityMgr::Instance();
    // Sets the count to 1 first, so that the 0 read afterwards proves a write and not merely a dot
    // that was never set. The tap is cleared next, so this write's own notice is not counted.
    RedDotMgr::Instance()->UpdateRedDotInfo(SSPvPMgr::kFuncId, "num", 1);
    tap.Clear();
    SSPvPMgr::Instance()->UpdateRedDot();
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SSPvPMgr::kFuncId, "num"), 0);
    EXPECT_EQ(Notices(), (std::vector<Notice>{{10015, "num"}, {10015, "PASS"}}));

    // The shown quest of the group's last chain waits for its reward: "num" is 1; locked, 0.
    JCManager::Instance()->AddConfig<JCQuest>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "quest.json",
        JCManager::EncodeAsset(R"({"quest": {"920001": {"id": 920001, "groupId": 20009, "progress": 5}}})")));
    auto player = std::make_shared<CJsonPlayer>();
    auto quest = std::make_shared<CJsonQuest>();
    quest->id = 920001;
    // The group and id match the table row just added, and the progress equals the row's 5. With
    // the completed state this makes a finished quest whose reward has not been taken.
    quest->group = 20009;
    quest->progress = 5;
    quest->state = static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
    player->quests.InsertOrAssign(quest->id, quest);
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
    // Called once the quest table and the player's quests are both in place, so that the group can
    // be built from them.
    TaskMgr::Instance()->InitConfig();
    // Guards the next expectation: without the group the count would be 0 for the reason already
    // tested above.
    ASSERT_NE(TaskMgr::Instance()->GetTaskListGroupData(SSPvPMgr::kQuestGroup), nullptr);
    SSPvPMgr::Instance()->UpdateRedDot();
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SSPvPMgr::kFuncId, "num"), 1);
    // Only the lock changes. The quest still waits for its reward, so the fall to 0 comes from the
    // unlock flag alone.
    functions->nodes[10015].second = false;
    SSPvPMgr::Instance()->UpdateRedDot();
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(SSPvPMgr::kFuncId, "num"), 0);

    // Without the function in the table only "num" is written.
    functions->nodes.erase(10015);
    tap.Clear();
    SSPvPMgr::Instance()->UpdateRedDot();
    EXPECT_EQ(Notices(), (std::vector<Notice>{{10015, "num"}}));
}

}  // namespace
}  // namespace wendle::test
