// The story plots: the two matchers, choosing among matching plots, the shown marks per player and per campaign
// activity, and the plots' absence between log-out and the next login.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/GuideTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/TriggerPlotMgr.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Stands in for the campaign manager. The fixture keeps the shared pointer, so a test can change
// the activity after the manager has logged in and see the next event judged against the new one.
class Campaign final : public CampaignMgrPort {
public:
    int32_t GetCurCampaignActivityID() override { return activity; }
    int32_t activity = 900;
};

using Values = std::vector<int32_t>;

class TriggerPlotMgrTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the harness is up and the campaign double
    // exists when it is installed. The player record has to be in place too, because Login() hands
    // that same record to the manager.
    TriggerPlotMgrTest() {
        CampaignMgrPort::Install(campaign);
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(77);
        plots = std::make_shared<JCTriggerPlot>();
        guides = std::make_shared<JCTriggerPlotGuide>();
        mgr = TriggerPlotMgr::Instance();
        // The source copies the shared pointers on each call, so rows that Plot() and Step() add
        // later land in the same tables the manager gets. Both lambdas capture the fixture and
        // must not be called after it is gone.
        mgr->SetTableSource([this] { return TriggerPlotMgr::Tables{plots, guides}; });
        mgr->SetOpener([this](int32_t guide) { opened.push_back(guide); });
    }

    // Adds or replaces one plot row. The tests call this before Login(), after which AllPlotData()
    // has an entry for each row.
    void Plot(int32_t id, ETriggerPlotType type, Values value, int32_t dialogue) {
        JCTriggerPlotData row;
        row.id = id;
        row.type = static_cast<int32_t>(type);
        // Ids 10 and 12 get orders 90 and 88, so ranking by the highest order would choose 10
        // where the highest id chooses 12.
        row.order = 100 - id;  // a plain order that would pick the other plot if it were read
        row.value = std::move(value);
        row.dialogue_id = dialogue;
        plots->dialogue_trigger.InsertOrAssign(id, row);
    }
    // The next step is text in the table: nextGuideID() turns "122" into 122 and an empty string
    // into 0, the end of the chain.
    void Step(int32_t id, const char* next) {
        JCTriggerPlotGuideData row;
        row.id = id;
        row.extraData = std::make_shared<JCTriggerPlotGuideExData>();
        row.extraData->content = "line";
        row.extraData->next = next;
        guides->dialogue.InsertOrAssign(id, row);
    }
    // Replays a login with the current player record. The player id is not part of this reply, so
    // a test that switches player calls SetPlayerId() first.
    void Login() {
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin_Data>();
        login->data->player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
        mgr->InitByLogin(login);
    }
    // Reaches the manager through the event manager, not by a direct call. The tests read the
    // opened list straight afterwards, so they rely on the event being handled before FireEvent()
    // returns.
    static void Report(ETriggerPlotType type, Values value) {
        CEvent::TriggerPlotEvent e;
        e.plotType = type;
        e.triggerValue = std::make_shared<Values>(std::move(value));
        CEventManager::FireEvent(EventSender(), e);
    }

    eng::test::EngineHarness h;
    std::shared_ptr<Campaign> campaign = std::make_shared<Campaign>();
    std::shared_ptr<JCTriggerPlot> plots;
    std::shared_ptr<JCTriggerPlotGuide> guides;
    TriggerPlotMgr* mgr = nullptr;
    std::vector<int32_t> opened;
};

TEST_F(TriggerPlotMgrTest, TheCampaignMatcherWantsTheSameStageAndAtLeastTheProgressTheOthersEqualValues) {
    Plot(1, ETriggerPlotType::Campaign, {5, 3, 50}, 11);
    Plot(2, ETriggerPlotType::Battle, {7}, 21);
    Plot(3, ETriggerPlotType::Mission, {}, 31);
    Login();
    // Fatal on purpose: the next lines index three entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(mgr->AllPlotData().size(), 3u);
    const TriggerPlotData& campaignPlot = *mgr->AllPlotData()[0];
    const TriggerPlotData& battlePlot = *mgr->AllPlotData()[1];
    const TriggerPlotData& missionPlot = *mgr->AllPlotData()[2];
    struct Case {
        const TriggerPlotData* plot;
        Values value;
        bool accepted;
    };
    // For the campaign plot {5, 3, 50} the first two values must be equal and the third is a
    // minimum: 80 passes, 40 fails, and {5, 4, 90} fails despite its higher progress. A list that
    // is too short is refused. The other kinds compare whole lists, so {7, 7} does not match {7},
    // while empty matches empty.
    for (const Case& c :
         {Case{&campaignPlot, {5, 3, 50}, true}, Case{&campaignPlot, {5, 3, 80}, true},
          Case{&campaignPlot, {5, 3, 40}, false}, Case{&campaignPlot, {5, 4, 90}, false},
          Case{&campaignPlot, {5, 3}, false}, Case{&battlePlot, {7}, true}, Case{&battlePlot, {8}, false},
          Case{&battlePlot, {7, 7}, false}, Case{&battlePlot, {}, false}, Case{&missionPlot, {}, true}}) {
        SCOPED_TRACE(testing::PrintToString(c.value) + " for plot " + std::to_string(c.plot->ID()));
        EXPECT_EQ(c.plot->IsTrigger(c.value), c.accepted);
    }
}

TEST_F(TriggerPlotMgrTest, TheHighestIdOfTheMatchingPlotsOpensOnceAndHidesTheOthers) {
    Plot(10, ETriggerPlotType::Battle, {7}, 101);
    Plot(12, ETriggerPlotType::Battle, {7}, 121);
    // This id is higher than 12, so it would win if the kind were left out of the match.
    Plot(14, ETriggerPlotType::Mission, {7}, 141);  // same values, other kind
    Step(121, "122");
    Step(122, "");
    Login();
    Report(ETriggerPlotType::Battle, {7});
    // The opener receives the plot's dialogue id, 121, not the plot id 12.
    EXPECT_EQ(opened, Values{121});
    EXPECT_TRUE(mgr->AllPlotData()[1]->IsShowed());
    EXPECT_FALSE(mgr->AllPlotData()[0]->IsShowed());
    ASSERT_NE(mgr->GetGuideData(121), nullptr);
    EXPECT_EQ(mgr->GetGuideData(121)->nextGuideID(), 122);
    EXPECT_EQ(mgr->GetGuideData(122)->nextGuideID(), 0);
    EXPECT_EQ(mgr->GetGuideData(123), nullptr);

    // The highest id is chosen first and its shown mark is tested afterwards. Dropping shown plots
    // before choosing would open dialogue 101 here.
    Report(ETriggerPlotType::Battle, {7});
    EXPECT_EQ(opened, Values{121}) << "plot 12 was shown, and plot 10 is not tried";
    Report(ETriggerPlotType::Battle, {8});
    EXPECT_EQ(opened, Values{121});
}

TEST_F(TriggerPlotMgrTest, NothingOpensBetweenLogoutAndTheNextLogin) {
    Plot(10, ETriggerPlotType::Battle, {7}, 101);
    Login();
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    Report(ETriggerPlotType::Battle, {7});
    EXPECT_TRUE(opened.empty());
    // The event fired while logged out left no mark on plot 10, so the same values open it after
    // this login.
    Login();
    Report(ETriggerPlotType::Battle, {7});
    EXPECT_EQ(opened, Values{101});
}

TEST_F(TriggerPlotMgrTest, ACampaignPlotOpensOncePerCampaignActivityTheOthersOncePerPlayer) {
    Plot(20, ETriggerPlotType::Campaign, {5, 3, 50}, 201);
    Plot(21, ETriggerPlotType::Battle, {1}, 211);
    Login();
    Report(ETriggerPlotType::Campaign, {5, 3, 60});
    Report(ETriggerPlotType::Battle, {1});
    // Progress 70 still meets the minimum of 50, but plot 20 already carries its mark for activity
    // 900.
    Report(ETriggerPlotType::Campaign, {5, 3, 70});
    EXPECT_EQ(opened, (Values{201, 211}));
    // The campaign mark belongs to activity 900, so plot 20 opens again under 901. The battle
    // plot's mark ignores the activity and keeps it closed.
    campaign->activity = 901;
    Report(ETriggerPlotType::Campaign, {5, 3, 70});
    Report(ETriggerPlotType::Battle, {1});
    EXPECT_EQ(opened, (Values{201, 211, 201}));

    // The id changes before the login, so the marks are looked up for player 78, who has none.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(78);
    Login();
    Report(ETriggerPlotType::Battle, {1});
    EXPECT_EQ(opened, (Values{201, 211, 201, 211})) << "another player has marks of its own";
}

}  // namespace
}  // namespace wendle::test
