// The new-year manager against the local server: the calendar box states by activity (display tail, claimed flag,
// missing key, duplicate rows), the claim replies, and the hub's red-dot pass through the activity port.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/NewYearMgr.h"
#include "activities/NianMgr.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/CollectSymbolMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "player/RedDotMgr.h"
#include "player/TaskMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Rows 1 and 2 share the function of activity 501 (row 1's box is claimed); row 3 is activity 502's, which is in
// its display tail; row 4's flag is 2; row 5's key is missing. Activity 505 has no row.
constexpr const char* kCalendar = R"({"calendar_rewards":{)"
                                  R"("1":{"ID":1,"group":7,"function":[1,20300]},)"
                                  R"("2":{"ID":2,"group":7,"function":[1,20300]},)"
                                  R"("3":{"ID":3,"group":7,"function":[1,20301]},)"
                                  R"("4":{"ID":4,"group":7,"function":[1,20302]},)"
                                  R"("5":{"ID":5,"group":7,"function":[1,20303]}}})";

// Counts the recounts asked of the collect-symbol port. SetUp installs none; the red-dot test
// installs this one and reads the count afterwards.
class CountingCollectSymbol final : public CollectSymbolMgrPort {
public:
    void UpdateRedDotCnt() override { ++counts; }
    int counts = 0;
};

class NewYearMgrTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs, so the ports are taken
    // out either way.
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(Registered<JCCalendarRewards>(kCalendar));
        ASSERT_TRUE(Registered<JCNormalLogin>(R"({"normal_login":{"20040":{"1":{"id":1,"day":1,"group":20040}}}})"));
        // The single quest row. The draw dot of the red-dot test depends on it: once the task
        // groups are cleared, that dot falls to 0.
        ASSERT_TRUE(Registered<JCQuest>(R"({"quest":{"9001":{"id":9001,"groupId":20043,"progress":1}}})"));
        ActivityMgr::InstallPort();
        NianMgr::InstallPort();
        ASSERT_TRUE(net.Start("hall-entries.json"));
        ASSERT_TRUE(net.LogIn());
        ActivityMgr::Instance()->ReqActivityConfig(false);
        // The configuration arrives with a reply, so the pump runs until activity 505 can be
        // found. Activity() dereferences its lookup without a check and relies on this wait.
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromId(505) != nullptr; }));
        mgr = NewYearMgr::Instance();
    }
    void TearDown() override {
        // The ports outlive the fixture object, so each one is emptied here; otherwise the next
        // test would start with this test's managers or counter.
        ActivityMgrPort::Install(nullptr);
        NianMgrPort::Install(nullptr);
        CollectSymbolMgrPort::Install(nullptr);
    }
    // Precondition: the id is in the loaded configuration, as 501 to 505 are after SetUp.
    static const JCActivityData& Activity(int64_t id) { return *ActivityMgr::Instance()->GetConfigFromId(id); }
    static int32_t Dot(const std::string& key) {
        return RedDotMgr::Instance()->GetCountFromType(NewYearMgr::kRedDotFunc, key);
    }

    // The harness has to be declared before the login helper, which is built from it; members are
    // destroyed in reverse order, so the helper goes first.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    NewYearMgr* mgr = nullptr;
};

TEST_F(NewYearMgrTest, ABoxIsClaimableWhileOpenOutsideItsTailAndNotMarkedOne) {
    const struct {
        const char* what;
        int64_t activity;
        int32_t row;  // 0: none
        bool claimable;
    } cases[] = {
        {"two rows share the function: the first, claimed, decides", 501, 1, false},
        {"in its display tail, never claimed", 502, 3, false},
        {"values[ID] 2 is not 1", 503, 4, true},
        {"the variable lacks the key", 504, 5, true},
        {"no row for the activity", 505, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const JCCalendarRewardsData* row = mgr->GetConfigFromActivity(Activity(c.activity));
        // A missing row reads as ID 0, so activity 505 is compared like the others instead of
        // dereferencing null.
        EXPECT_EQ(row ? row->ID : 0, c.row);
        EXPECT_EQ(mgr->GetRewardState(Activity(c.activity)), c.claimable);
    }
    // Shows that case 502 is refused because of its tail: the activity is still open, so a check
    // of openness alone would make the box claimable.
    ASSERT_TRUE(ActivityMgr::Instance()->IsActivityOpen(502)) << "the tail still counts as open";
    EXPECT_TRUE(ActivityMgr::Instance()->IsShowTime(502));
    // Group 7 is the group of all the calendar rows; no variable exists for group 8, and the
    // lookup gives null.
    EXPECT_EQ(NewYearMgr::GetRewardVar(8), nullptr);
    ASSERT_NE(NewYearMgr::GetRewardVar(7), nullptr);
}

TEST_F(NewYearMgrTest, AClaimShowsItsRewardsAndRaisesTheEventAnEmptyReplyNothingAndARefusalItsCode) {
    EchoTexts texts("T:");
    EventTap<CEvent::BoxRewardsSuccess> tap;
    // The server answers the claims in order: a success, then code 0 without data, then a refusal
    // with code 5. The two claims of box 5 send the same body, so their order decides which reply
    // is tested.
    mgr->ReqBoxRewards(4);
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1; }));
    EXPECT_EQ(net.Body("game.receiveBoxRewards"), R"({"id":4})");
    EXPECT_NE(UIPopupTips::tips().find("6"), std::string::npos) << "the reward tip: " << UIPopupTips::tips();

    // A marker tip: had the empty reply shown a tip of its own, this text would be gone.
    UIPopupTips::Show("before");
    mgr->ReqBoxRewards(5);
    // An empty reply raises no event to wait for. The sent count is already 2 when the request
    // leaves, so the wait also needs the connector to stop expecting the reply.
    ASSERT_TRUE(net.Pump([&] {
        return net.Sent("game.receiveBoxRewards") == 2 &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.receiveBoxRewards");
    }));
    EXPECT_EQ(tap.Size(), 1u) << "code 0 without data: no event";
    EXPECT_EQ(UIPopupTips::tips(), "before") << "and no tip";

    mgr->ReqBoxRewards(5);
    ASSERT_TRUE(net.Pump([] { return UIPopupTips::tips() == "T:error_tips_5"; }));
    EXPECT_EQ(tap.Size(), 1u);
}

TEST_F(NewYearMgrTest, TheRedDotPassCountsSignInAndDrawThenAsksTheCollectSymbolAndYearBeastManagers) {
    auto collect = std::make_shared<CountingCollectSymbol>();
    CollectSymbolMgrPort::Install(collect);
    TaskMgr::Instance()->InitConfig();  // its own red-dot refresh runs the pass once
    // Drops the count of that first run, so the 1 expected below belongs to the explicit pass
    // alone.
    collect->counts = 0;
    // A planted wrong count. A pass that left out the year beast would leave 9 here instead of the
    // 1 checked below.
    RedDotMgr::Instance()->UpdateRedDotInfo(NewYearMgr::kRedDotFunc, "new_year_20304", 9);

    ActivityMgrPort::Current()->CheckNewYearDot();
    EXPECT_EQ(Dot("new_year_20040"), 1) << "today's day is not signed";
    EXPECT_EQ(Dot("new_year_20042"), 1) << "the draw task waits for its reward";
    EXPECT_EQ(collect->counts, 1);
    EXPECT_EQ(Dot("new_year_20304"), 1) << "the year beast recounted: its end reward is due";

    // Before the calendar's start and without the draw groups both count 0; a server day change runs the pass
    // again.
    Utility::SetServerTime(Utility::GetServerTime() - 60);
    TaskMgr::Instance()->Clear();
    // The checks follow without pumping the network: the day-change handler has done its recount
    // by the time the event call returns.
    CEventManager::FireEvent(EventSender(), CEvent::CrossDaysEvent());
    EXPECT_EQ(Dot("new_year_20040"), 0);
    EXPECT_EQ(Dot("new_year_20042"), 0);
    EXPECT_EQ(collect->counts, 2);
}

}  // namespace
}  // namespace wendle::test
