// The pay events' tiers against the local server: the login records, the tier reply filling each
// group in its order, the quest pushes, the first-found removal, and what logout keeps.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "activities/PayEventMgr.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/TaskItemData.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

constexpr const char* kCommand = "game.getQuestConfig";

// The config half of a tier. Only the id and group matter here, so the other fields keep their
// defaults.
JCQuestData Row(int32_t id, int32_t group) {
    JCQuestData row;
    row.id = id;
    row.groupId = group;
    return row;
}

// The player's half of a tier: a configured row is listed only when a quest with its id exists
// among the player's records.
std::shared_ptr<CJsonQuest> Quest(int32_t id, int32_t group, int32_t progress, int32_t state) {
    auto q = std::make_shared<CJsonQuest>();
    q->id = id;
    q->group = group;
    q->progress = progress;
    q->state = state;
    return q;
}

class PayEventMgrTest : public ::testing::Test {
protected:
    // InitConfig comes last because it builds from the records that the login brings. If a start
    // or login assertion fails, the test body is skipped but TearDown still runs.
    void SetUp() override {
        PayEventMgr::InstallPort();
        ASSERT_TRUE(net.Start("activity-entries.json"));
        ASSERT_TRUE(net.LogIn());
        mgr = PayEventMgr::Instance();
        PayEventMgrPort::Current()->InitConfig();
    }
    void TearDown() override { PayEventMgrPort::Install(nullptr); }

    /// The shown quest ids of a group's tiers, in order.
    std::vector<int32_t> Tiers(int32_t group) {
        // A group without a list and a group whose list is empty both give an empty result, so
        // tests that must tell them apart read the pointer from GetSelfPayEventTasks.
        std::vector<int32_t> ids;
        if (PayEventMgr::TierList* tiers = mgr->GetSelfPayEventTasks(group)) {
            for (const auto& tier : *tiers) {
                ids.push_back(tier->CurShowTask()->id);
            }
        }
        return ids;
    }

    eng::test::EngineHarness h;
    // Declared after the harness because it is built from it; members are constructed in this
    // order and destroyed in reverse.
    LocalServerLogin net{h};
    EventTap<CEvent::PayEventSuccess> tap;
    PayEventMgr* mgr = nullptr;
};

TEST_F(PayEventMgrTest, TheReplyFillsEachGroupInItsOrderAndLeavesOutTiersThePlayerHasNoQuestOf) {
    mgr->ReqGetQuestConfig(10101);
    const TcpNetwork& wire = GameConnector::Instance()->Network();
    // The sent count alone would be met before the answer arrives, so the wait also needs the
    // command to be no longer pending. Only then are the event and the tiers there to check.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kCommand) == 1 && !wire.IsWaittingMsg(kCommand); }));
    EXPECT_EQ(net.Body(kCommand), R"({"group":10101})");
    ASSERT_EQ(tap.Count<CEvent::PayEventSuccess>(), 1u);
    EXPECT_TRUE(tap.Of<CEvent::PayEventSuccess>()[0].success);

    // 900102 has no quest of the player's: that tier is left out. 10008 is not in the reply.
    EXPECT_EQ(Tiers(10001), (std::vector<int32_t>{900101}));
    EXPECT_EQ(Tiers(10004), (std::vector<int32_t>{900401}));
    EXPECT_TRUE(Tiers(10008).empty());
    EXPECT_EQ(mgr->GetSelfPayEventTasks(12345), nullptr);
    // The shown task joins both halves: progress 3 is the player's record, and 10 is the goal from
    // the config row.
    const TaskItemPtr shown = (*mgr->GetSelfPayEventTasks(10001))[0]->CurShowTask();
    EXPECT_EQ(shown->progress, 3);
    EXPECT_EQ(shown->Group(), 10001);
    EXPECT_EQ(shown->CfgData()->progress, 10);
}

TEST_F(PayEventMgrTest, QuestPushesUpdateTheRecordsAndTheTiersAndARemovalTakesTheFirstFound) {
    // One quest id configured as a tier of two groups.
    mgr->InitConfigFromServer({Row(900101, 10001), Row(900101, 10004), Row(900401, 10004), Row(1, 777)});
    EXPECT_EQ(Tiers(10001), (std::vector<int32_t>{900101}));
    EXPECT_EQ(Tiers(10004), (std::vector<int32_t>{900101, 900401}));

    auto changed = std::make_shared<eng::OrderedMap<int32_t, std::shared_ptr<CJsonQuest>>>();
    changed->InsertOrAssign(900401, Quest(900401, 10004, 5, 1));
    changed->InsertOrAssign(555, Quest(555, 3, 1, 0));  // not a pay-event group: ignored
    // 900101 is a tier of two groups, while 424242 is in none and must be passed over without
    // effect.
    auto del = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{900101, 424242});
    // The checks follow with no pumping between, so the manager has to handle the push inside this
    // call.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::TaskUpdate2(changed, del));

    EXPECT_TRUE(Tiers(10001).empty()) << "the first group in map order lost its tier";
    // One removed id takes one tier, not each match: 10004 still lists 900101, and still ahead of
    // 900401.
    EXPECT_EQ(Tiers(10004), (std::vector<int32_t>{900101, 900401}));
    EXPECT_EQ((*mgr->GetSelfPayEventTasks(10004))[1]->CurShowTask()->progress, 5);
    ASSERT_NE(mgr->GetServerTask(900401), nullptr);
    EXPECT_EQ(mgr->GetServerTask(900401)->progress, 5);
    EXPECT_NE(mgr->GetServerTask(900101), nullptr) << "the record stays";
    EXPECT_EQ(mgr->GetServerTask(555), nullptr);
}

TEST_F(PayEventMgrTest, TheActivityTypeFallsBackToTheFirstPayEventAndTheTypeOutlivesLogout) {
    struct Case {
        int32_t payType;
        int32_t activity;
    };
    // 10005 and 0 fall back to 10001; the other types map to themselves.
    for (const Case c : {Case{10005, 10001}, Case{10001, 10001}, Case{10004, 10004}, Case{10008, 10008},
                         Case{10009, 10009}, Case{20111, 20111}, Case{0, 10001}}) {
        mgr->SetPayType(c.payType);
        EXPECT_EQ(mgr->PayTypeActivity(), c.activity) << c.payType;
    }
    mgr->SetPayType(10004);
    PayEventMgrPort::Current()->Clear();
    EXPECT_EQ(mgr->PayType(), 10004);
    // Null rather than an empty list: the group entry itself is gone, while the chosen type above
    // is kept.
    EXPECT_EQ(mgr->GetSelfPayEventTasks(10001), nullptr) << "the groups went with the logout";
}

TEST_F(PayEventMgrTest, ASecondInitConfigChangesNothing) {
    mgr->InitConfigFromServer({Row(900101, 10001)});
    ASSERT_EQ(Tiers(10001), (std::vector<int32_t>{900101}));
    // This record is a marker: it came after the login, so a rebuild from the login records would
    // drop it. Finding it after the second InitConfig proves that nothing was rebuilt.
    mgr->UpdateServerPayEvent(*Quest(900999, 10001, 0, 0));
    PayEventMgrPort::Current()->InitConfig();
    EXPECT_EQ(Tiers(10001), (std::vector<int32_t>{900101}));
    EXPECT_NE(mgr->GetServerTask(900999), nullptr);

    // After a logout the next entry rebuilds from the login records.
    mgr->Clear();
    mgr->InitConfig();
    // The records return with InitConfig, but no tier rows have been given since the logout, so
    // the group shows nothing.
    EXPECT_TRUE(Tiers(10001).empty());
    // The marker is gone this time, which shows that Clear lets InitConfig do its work again.
    EXPECT_EQ(mgr->GetServerTask(900999), nullptr);
    EXPECT_NE(mgr->GetServerTask(900101), nullptr);
}

}  // namespace
}  // namespace wendle::test
