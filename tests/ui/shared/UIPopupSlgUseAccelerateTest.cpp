// The world-map speed-up pop-up: the recommendation, the suggested count and its maximum, the
// empty list, the end of the time, the reaction to an item use and the credit finish.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakeSlgUnitMgr.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "ui/shared/UIPopupSlgUseAccelerate.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Items of the production group (60 s, 120 s), the general group (300 s) and the research group.
constexpr const char* kRows = R"(
    "601": {"id": 601, "type": 1, "quality": 1, "group": 11001, "args": [60]},
    "602": {"id": 602, "type": 1, "quality": 1, "group": 11001, "args": [120]},
    "603": {"id": 603, "type": 1, "quality": 1, "group": 11000, "args": [300]},
    "604": {"id": 604, "type": 1, "quality": 1, "group": 11002, "args": [60]})";

// Gives the same queue state for whatever id is asked. Left empty, it stands for a building
// without a queue state.
class Buildings final : public BuildingGatePort {
public:
    std::optional<BuildingQueueState> GetBuildingQueues(int64_t id) override {
        asked.push_back(id);
        return queues;
    }
    std::optional<BuildingQueueState> queues;
    std::vector<int64_t> asked;
};

// Puts fakes behind the ports the pop-up talks to, so that a test sets up the world through them,
// clicks, and reads from `units` and `academy` what was sent. Items come in through the same
// update event the bag listens to.
class UIPopupSlgUseAccelerateTest : public PopupTest {
protected:
    UIPopupSlgUseAccelerateTest() {
        // The item table has to be in place before Own() pushes stacks, since a stack names its
        // item by type alone.
        AddPropTable(kRows);
        BuildingGatePort::Install(buildings);
    }
    ~UIPopupSlgUseAccelerateTest() override {
        SlgUnitMgrPort::Install(nullptr);
        SlgAcademyMgrPort::Install(nullptr);
        BuildingGatePort::Install(nullptr);
    }
    /// Owned stacks: id, item type, count.
    static void Own(const std::vector<std::tuple<int64_t, int32_t, int32_t>>& stacks) {
        ASSERT_NE(PropMgr::Instance(), nullptr);  // made before the push it listens to
        auto props = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>();
        // The stack id and the item type are different numbers: {1, 601, 3} is stack 1 holding
        // three items of type 601. Uses are later reported by stack id.
        for (const auto& [id, type, count] : stacks) {
            auto r = std::make_shared<CJsonProps>();
            r->id = id;
            r->type = type;
            r->count = count;
            (*props)[id] = r;
        }
        CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate(props, std::make_shared<std::vector<int64_t>>()));
    }
    static UIPopupSlgUseAccelerate* P() { return UIPopupSlgUseAccelerate::Instance(); }
    static bool Visible() { return P() && P()->IsShow(); }
    // `rt` is the time left in seconds, and the total is fixed at 600. One more frame runs after
    // the pop-up is visible, before tests read its contents.
    void Open(int32_t rt, ESlgAccGroup group = ESlgAccGroup::Produce, int64_t id = 9) {
        UIPopupSlgUseAccelerate::Show(rt, 600, id, group);
        ASSERT_TRUE(Until([] { return Visible(); }));
        Run(kDt);
    }

    // Each fake is installed while the members are initialised, before the constructor body, and
    // the returned pointer lets tests set its answers and read its calls.
    std::shared_ptr<FakeSlgUnitMgr> units = FakeSlgUnitMgr::Install();
    std::shared_ptr<FakeSlgAcademyMgr> academy = FakeSlgAcademyMgr::Install();
    std::shared_ptr<Buildings> buildings = std::make_shared<Buildings>();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    eng::test::UiDriver ui{h};
};

TEST_F(UIPopupSlgUseAccelerateTest, TheRecommendationUsesOwnGroupItemsFirstAndNeverMoreThanTheTimeLeft) {
    // Three 60 s items make 180 s and fit into 250 s. The 300 s general item would overshoot the
    // 70 s that remain, so it is owned but not recommended.
    Own({{1, 601, 3}, {2, 603, 1}});
    Open(250);
    ASSERT_EQ(P()->OwnProps().size(), 2u);
    EXPECT_EQ(P()->OwnProps()[0]->PropID(), 601);  // own group first, the general item last
    ASSERT_TRUE(ui.Click("btnQuickUse"));
    EXPECT_EQ(P()->ShowIdx(), 1);
    ASSERT_EQ(P()->RecProps().size(), 1u);
    EXPECT_EQ(P()->RecProps()[0]->PropID(), 601);
    EXPECT_EQ(P()->RecProps()[0]->Count(), 3);
    EXPECT_EQ(P()->RecTotalTime(), 180);
    EXPECT_EQ(P()->txtPropAccTime->text(), "T:speedup_tips2: 00:03:00");
    ASSERT_TRUE(ui.Click("btnUseQuc"));
    ASSERT_EQ(units->uses.size(), 1u);
    // The map is keyed by stack id, so the key is 1 and not the item type 601.
    EXPECT_EQ(units->uses[0].items, (std::map<int64_t, int32_t>{{1, 3}}));
    ASSERT_TRUE(ui.Click("btnClose"));  // back to the item view
    EXPECT_EQ(P()->ShowIdx(), 0);
    EXPECT_TRUE(Visible());
}

TEST_F(UIPopupSlgUseAccelerateTest, TheSuggestionLeavesNoTimeOverAndTheMaximumCoversTheRest) {
    Own({{1, 601, 10}});
    Open(250);
    // The suggestion rounds down and the maximum rounds up: 250 / 60 gives 4 items for 240 s, and
    // a fifth covers the last 10 s. Ten are owned, so here the time sets the limit and not the
    // stack.
    EXPECT_EQ(P()->SelCnt(), 4);
    EXPECT_EQ(P()->SingleMaxCnt(), 5);
    EXPECT_EQ(P()->txtSelCnt->text(), "4");
    EXPECT_EQ(P()->txtAccTime->text(), "T:speedup_tips3" + Utility::ToSampleHMS(240));
    ASSERT_TRUE(ui.Click("btnUse"));
    // The first click goes from 4 to 5, and the second changes nothing.
    ASSERT_TRUE(ui.Click("btnAdd"));
    ASSERT_TRUE(ui.Click("btnAdd"));  // stops at the maximum
    EXPECT_EQ(P()->SelCnt(), 5);
    ASSERT_TRUE(ui.Click("btnUse"));
    ASSERT_EQ(units->uses.size(), 2u);
    EXPECT_EQ(units->uses[0].items, (std::map<int64_t, int32_t>{{1, 4}}));
    EXPECT_EQ(units->uses[1].items, (std::map<int64_t, int32_t>{{1, 5}}));
    // The building id and the group are passed on as they were given to Show.
    EXPECT_EQ(units->uses[1].building, 9);
    EXPECT_EQ(units->uses[1].group, ESlgAccGroup::Produce);
    ASSERT_TRUE(ui.Click("btnDec"));
    EXPECT_EQ(P()->SelCnt(), 4);
}

TEST_F(UIPopupSlgUseAccelerateTest, WithoutItemsTheEmptyTextShowsAndNothingIsUsed) {
    Open(250);
    EXPECT_TRUE(P()->txtEmpty->ActiveSelf());
    EXPECT_TRUE(P()->UseGrey());
    EXPECT_EQ(P()->SelCnt(), 0);
    // The greyed button still takes the click, so it is the handler that must send nothing.
    ASSERT_TRUE(ui.Click("btnUse"));
    EXPECT_TRUE(units->uses.empty());
    ASSERT_TRUE(ui.Click("btnQuickUse"));
    // With nothing to recommend, the quick use button gives a tip and the item view stays.
    EXPECT_EQ(UIPopupTips::tips(), "T:speedup_tips6");
    EXPECT_EQ(P()->ShowIdx(), 0);
}

TEST_F(UIPopupSlgUseAccelerateTest, TheTimeRunningOutDestroysThePopUpInEitherView) {
    Own({{1, 601, 1}});
    for (int view : {0, 1}) {
        // 61 s leaves room for the single 60 s item. Without a recommendation the second view
        // would not open, and its case could not be tested.
        Open(61);
        if (view == 1) {
            ASSERT_TRUE(ui.Click("btnQuickUse"));
            ASSERT_EQ(P()->ShowIdx(), 1);
        }
        // The pointer is kept for comparison and never dereferenced, since the pop-up it names is
        // destroyed during the run.
        UIPopupSlgUseAccelerate* dlg = P();
        // The run is bounded well past 61 s, so a pop-up that stays open fails the test instead of
        // hanging it.
        EXPECT_TRUE(h.RunUntil([dlg] { return P() != dlg; }, 400, 0.25)) << view;
        EXPECT_EQ(P(), nullptr) << view;
    }
}

TEST_F(UIPopupSlgUseAccelerateTest, AnItemUseRereadsTheTimerUnlessTheContextHasNoId) {
    Own({{1, 604, 5}});
    // The research has 100 s left of 900, unlike the 250 of 600 passed to Show, so the checks can
    // tell a reread timer from the original one.
    academy->research = SlgAcademyView{42, true, 100, 900};
    Open(250, ESlgAccGroup::Research, 0);
    CEventManager::FireEvent(EventSender(), CEvent::SlgItemSpeedUpSuccess());
    EXPECT_TRUE(academy->asked.empty());  // id 0: ignored
    // Closed and waited for, so that the next show starts from a hidden pop-up with a real id.
    P()->Close();
    ASSERT_TRUE(Until([] { return !Visible(); }));

    Open(250, ESlgAccGroup::Research, 42);
    ASSERT_TRUE(ui.Click("btnUse"));
    ASSERT_EQ(units->uses.size(), 1u);
    EXPECT_EQ(units->uses[0].building, 42);  // the research's config id
    CEventManager::FireEvent(EventSender(), CEvent::SlgItemSpeedUpSuccess());
    EXPECT_EQ(academy->asked, std::vector<int32_t>{42});
    EXPECT_EQ(P()->Context()->RemainTime, 100);
    EXPECT_EQ(P()->Context()->TotalTime, 900);
    // 100 / 60 rounds down to 1, where the original 250 s would have suggested 4.
    EXPECT_EQ(P()->SelCnt(), 1);  // suggested afresh for 100 s

    // A second show of the shown pop-up keeps one subscription.
    UIPopupSlgUseAccelerate::Show(250, 600, 42, ESlgAccGroup::Research);
    Run(kDt);
    // Cleared so that the count covers the next event alone. A doubled subscription would ask
    // twice.
    academy->asked.clear();
    CEventManager::FireEvent(EventSender(), CEvent::SlgItemSpeedUpSuccess());
    EXPECT_EQ(academy->asked.size(), 1u);

    // Once the research is no longer running, the same event destroys the pop-up at once, without
    // a frame in between.
    academy->research->upgrading = false;
    CEventManager::FireEvent(EventSender(), CEvent::SlgItemSpeedUpSuccess());
    EXPECT_EQ(P(), nullptr);
}

TEST_F(UIPopupSlgUseAccelerateTest, TooFewCreditsOpenTheRecommendedPurchaseAndEnoughFinishTheQueue) {
    // The queue has 200 s left while the pop-up counts down from 250, so the expected price shows
    // that the queue's own time is charged.
    buildings->queues = BuildingQueueState{true, 200, 600, false, 0, 0};
    const int32_t price = Global::SlgTime2Credits(200);
    bag->owned[EType::TYPE_CREDIT] = price - 10;
    Open(250);
    ASSERT_TRUE(ui.Click("btnQuick"));
    EXPECT_TRUE(units->completes.empty());
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "recommend");
    ASSERT_TRUE(dialogs->calls[0].item.has_value());
    // The purchase dialog is given the full price, not the 10 credits that are missing.
    EXPECT_EQ(dialogs->calls[0].item->number, price);

    // Owning exactly the price is enough.
    bag->owned[EType::TYPE_CREDIT] = price;
    ASSERT_TRUE(ui.Click("btnQuick"));
    ASSERT_EQ(units->completes.size(), 1u);
    EXPECT_EQ(units->completes[0], std::make_pair(int64_t{9}, 0));
    // The fake holds the reply callback until the test calls it. A nonzero result keeps the
    // pop-up, and zero destroys it.
    units->pending(1);  // a failed finish leaves it open
    EXPECT_NE(P(), nullptr);
    units->pending(0);
    EXPECT_EQ(P(), nullptr);
}

TEST_F(UIPopupSlgUseAccelerateTest, AResearchIsFinishedThroughTheResearchManagerAtItsOwnPrice) {
    academy->research = SlgAcademyView{42, true, 300, 900};
    bag->owned[EType::TYPE_CREDIT] = Global::SlgTime2Credits(300);
    Open(250, ESlgAccGroup::Research, 42);
    ASSERT_TRUE(ui.Click("btnQuick"));
    EXPECT_EQ(academy->completes, std::vector<int32_t>{42});
    EXPECT_TRUE(units->completes.empty());
    // Asserted first because back() on an empty list is undefined.
    ASSERT_FALSE(bag->checks.empty());
    EXPECT_EQ(bag->checks.back().needV, Global::SlgTime2Credits(300));  // the research's time, not the countdown
    academy->pending(0);
    EXPECT_EQ(P(), nullptr);

    academy->research->upgrading = false;  // nothing to finish
    Open(250, ESlgAccGroup::Research, 42);
    ASSERT_TRUE(ui.Click("btnQuick"));
    // Still the one call from before: the button takes the click, but a research that is not
    // running sends no second finish.
    EXPECT_EQ(academy->completes.size(), 1u);
}

}  // namespace
}  // namespace wendle::test
