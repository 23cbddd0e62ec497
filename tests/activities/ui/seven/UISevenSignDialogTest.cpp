// The seven-day event dialog against the local server, with the time zone pinned: the day and task tabs with their
// unlock at local midnight, the task order, the sale tab's request and day filter, the red dots, the points bar over
// its point rewards, the countdown and its end, and both rows' states and actions.
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/seven/UISevenPointItem.h"
#include "activities/ui/seven/UISevenSaleItem.h"
#include "activities/ui/seven/UISevenSignDialog.h"
#include "activities/ui/seven/UISevenTaskItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "foundation/design/AnyRef.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Drives the seven-day dialog through its own buttons, with quests built as JSON, a logged-in
// local server and fake bag, charge and dialog ports. SetUp fixes the server clock at 16:00 local
// on the first day, loads the quest table, logs in and waits for the activity reply, so a test can
// open the dialog at once. To see a later day, a test moves the clock and calls Reopen, then takes
// the dialog, tabs and rows afresh from what it returns. Times are in seconds, and the local
// midnights hold only under the fixture's pinned time zone.
constexpr int64_t kStart = 1799978400;         ///< 10:00 local (UTC+8) on the fixture day
// It is 14 hours (50400 s) after kStart. Day n opens at kDay2 + (n - 2) * 86400, so the tests use
// kDay2 + 86400 + 1 for day 3 and kDay2 + 3 * 86400 + 1 for day 5; the extra second puts the clock
// past the midnight itself.
constexpr int64_t kDay2 = 1800028800;          ///< the next local midnight
// 10080 minutes are 604800 s, counted from 10:00 and not from a midnight, so the event ends at
// 10:00 local on the eighth calendar day.
constexpr int64_t kEnd = kStart + 10080 * 60;  ///< seven days after the start

/// The quest rows of task list 20000: three point rewards, day 1 tab 1 (5 to 8) and tab 3 (11 running, 12 claimed),
/// day 2 tab 1 (9), day 3 tab 2 (10).
std::string Quests(int32_t secondTarget, bool points = true) {
    // One point reward. Its subGroup is its own id, so each reward forms a group of its own, and
    // "progress" in this table is the target to reach, not the points held. The award id matters
    // too: the dialog's HeroID is expected to be 1103, the award of the last reward.
    auto point = [](int32_t id, int32_t target, int32_t award) {
        return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) +
               R"(, "groupId": 20000, "progress": )" + std::to_string(target) + R"(, "awards": [{"type": 5, "id": )" +
               std::to_string(award) + R"(, "number": 1}], "extraData": {"subGroup": ")" + std::to_string(id) +
               R"(", "index": "0"}})";
    };
    // One task with target 3. The day goes into unlockArgs and the tab into index, which together
    // decide where the dialog lists it. Every task has two awards, hence the two rewards expected
    // in a row, and gotoFunc 11, which is the jump target whatever the task's id.
    auto task = [](int32_t id, int32_t day, int32_t tab) {
        return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) +
               R"(, "groupId": 20000, "progress": 3, "unlockArgs": [0, )" + std::to_string(day) +
               R"(], "awards": [{"type": 21, "number": 10}, {"type": 22, "number": 2}], "extraData": {"subGroup": "s)" +
               std::to_string(id) + R"(", "index": ")" + std::to_string(tab) + R"(", "contentKey": "task_)" +
               std::to_string(id) + R"(", "gotoFunc": "11"}})";
    };
    // The trailing comma belongs to this part, so that leaving the point rewards out still gives
    // valid JSON.
    const std::string points3 =
        points ? point(20001, 10, 1101) + "," + point(20002, secondTarget, 1102) + "," + point(20003, 40, 1103) + ","
               : std::string();
    return R"({"quest": {)" + points3 + task(5, 1, 1) + "," + task(6, 1, 1) + "," + task(7, 1, 1) + "," +
           task(8, 1, 1) + "," + task(9, 2, 1) + "," + task(10, 3, 2) + "," + task(11, 1, 3) + "," + task(12, 1, 3) +
           "}}";
}

class SevenSignTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // Only texts whose filled-in placeholders are checked get a real format. The other keys
        // come back as "T:" and the key, which is the form the expectations use.
        texts.texts = {{"battlepass_login_text_6", "Day {0}"},
                       {"limit_purchase_tip6", "{0}/{1}"},
                       {"limit_purchase_tip12", "Pay {0} {1} for {2}?"}};
        LoadQuests(20);
        ASSERT_TRUE(net.Start("quest-screens.json"));
        ASSERT_TRUE(net.LogIn());
        // This is 21600 s after kStart, 16:00 local on day 1: the event is running and day 2 is
        // still eight hours away.
        Utility::SetServerTime(1800000000);
        TaskMgr::Instance()->InitConfig();
        ActivityMgr::Instance()->ReqActivityConfig(false);
        // The reply comes in only while the network is pumped, so without this wait a test could
        // open the dialog before the activity's configuration is there.
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->ConfigReplied(); }));
        // Enough for the 40 that the purchase test spends; that test lowers it to 10 to be short
        // of the price.
        bag->owned[EType::TYPE_CREDIT] = 1000;
    }
    void TearDown() override {
        // The ports are global, so they are emptied here; otherwise the next test would find this
        // one's fakes.
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }
    // Only sets the table source. A test that wants other quests than SetUp's calls TaskMgr's
    // Clear first, then this, then InitConfig, so that the manager builds its groups from the new
    // table.
    void LoadQuests(int32_t secondTarget, bool points = true) {
        auto quest = eng::json::ParseRecord<JCQuest>(Quests(secondTarget, points));
        ASSERT_TRUE(quest) << quest.error();
        std::shared_ptr<JCQuest> table = *quest;
        auto normal = std::make_shared<JCNormal>();
        // The lambda holds both tables by shared pointer, so they live as long as the source does
        // and each call hands out the same objects.
        TaskMgr::Instance()->SetTableSource([table, normal] { return TaskMgr::Tables{table, normal}; });
    }
    UISevenSignDialog* Show() { return Open<UISevenSignDialog>(); }
    /// The dialog closed by its close button and opened again, as a player sees days opened since it was shown.
    UISevenSignDialog* Reopen() {
        // A failed click gives null, which the callers' ASSERT_NE turns into a test failure. The
        // earlier dialog pointer should be replaced by the result, as every caller does.
        if (!ui.Click("UISevenSignDialog/btnClose")) {
            return nullptr;
        }
        Run(0.1);
        return Show();
    }

    // Looks the child up by name under the tab's transform and gives null for an empty tab
    // reference or an absent child, so the helpers built on it can take either.
    static eng::SceneObject* Child(const eng::Ref<eng::Button>& tab, const char* name) {
        eng::Transform* t = tab ? tab->GameObject().transform().Find(name) : nullptr;
        return t ? &t->GameObject() : nullptr;
    }
    static std::string Label(const eng::Ref<eng::Button>& tab) {
        eng::SceneObject* o = Child(tab, UISevenSignDialog::kTabText);
        return o ? o->GetComponent<eng::Text>()->text() : "<none>";
    }
    // A missing object counts as not shown, so a false result means hidden or absent; the checks
    // that expect true are the ones that prove the child exists.
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveSelf(); }
    /// The ids the list was given, in its order (its views show only what the viewport holds).
    template <class Record>
    static std::vector<int32_t> Listed(ScrollViewFiller* list) {
        std::vector<int32_t> ids;
        const ScrollItemList& items = list->ItemsParams();
        for (int32_t i = 0; i < items.Count(); ++i) {
            // A task group has no single id of its own here, so it is named by the task it
            // currently shows; a sale row gives its own id.
            if constexpr (std::is_same_v<Record, TaskGroupData>) {
                ids.push_back(items.At(i).Shared<TaskGroupData>()->CurShowTask()->id);
            } else {
                ids.push_back(items.At(i).Shared<Record>()->id);
            }
        }
        return ids;
    }
    static std::vector<int32_t> TaskIds(ScrollViewFiller* list) { return Listed<TaskGroupData>(list); }
    static std::vector<int32_t> SaleIds(ScrollViewFiller* list) { return Listed<JCShopData>(list); }
    /// The view that shows item `index`, the list dragged as a player would until it shows in its viewport; null (a
    /// failure) when no drag brings it there.
    template <class Row>
    Row* RowAt(ScrollViewFiller* list, int32_t index) {
        // Kept outside the search because the views are matched against the item's data and not by
        // their position, which changes as the list is dragged.
        const AnyRef item = list->ItemsParams().At(index);
        const auto find = [list, &item]() -> Row* {
            // The active views are read anew on each call, since dragging changes which view shows
            // which item. A view of another type or one that is switched off is passed over, as it
            // may still hold an earlier item.
            for (const ScrollFillView& view : list->ActiveItems) {
                Row* row = view.As<Row>();
                if (!row || !view.GameObject()->ActiveSelf()) {
                    continue;
                }
                // Rows are compared by shared pointer, not by id, so a match means that the view
                // shows this very list entry.
                if constexpr (std::is_same_v<Row, UISevenTaskItem>) {
                    if (row->Task() == item.template Shared<TaskGroupData>()) {
                        return row;
                    }
                } else if (row->Shop() == item.template Shared<JCShopData>()) {
                    return row;
                }
            }
            return nullptr;
        };
        return DragToRow<Row>(ui, list->ScrollView.get(), find);
    }
    static std::string Sprite(const eng::Ref<eng::Button>& button) {
        // The sprite is told by the resource name its helper holds; without a button or helper the
        // name is empty.
        auto* helper = button ? button->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    bool Answered(const char* command) {
        return net.Pump([this, command] {
            // Both halves are needed: a command that was never sent is not being waited for
            // either, so the second test alone would pass at once. Together they mean sent and
            // answered.
            return net.Sent(command) > 0 && !GameConnector::Instance()->Network().IsWaittingMsg(command);
        });
    }

    // POSIX reverses the sign, so "CST-8" is eight hours east of UTC. It is declared first because
    // members are built in order and destroyed in reverse, which keeps the zone in force for the
    // login helper and the fakes.
    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    // The lambda runs while the fixture is being built, so the fake is in the port before SetUp
    // starts, and the member keeps it at hand for reading the recorded calls.
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
};

TEST_F(SevenSignTest, FiveDayTabsOpenAtLocalMidnightsAndTheTaskTabsTakeTheSelectedDaysTitles) {
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->DayTabs().size(), 5u);
    ASSERT_EQ(d->TaskTabs().size(), 4u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Label(d->DayTabs()[i]), "Day " + std::to_string(i + 1));
    }
    EXPECT_EQ(d->DayClicking(), 1);
    EXPECT_EQ(d->TabClicking(), 1);
    eng::Ref<eng::Button> day1 = d->DayTabs()[0];
    eng::Ref<eng::Button> day2 = d->DayTabs()[1];
    // Not being interactable has two meanings here: the tab is already selected, as with day 1, or
    // its day is locked, as with day 2. The lock child and the gray state tell them apart.
    EXPECT_FALSE(day1->interactable()) << "the selected day";
    EXPECT_EQ(Child(day1, UISevenSignDialog::kTabText)->GetComponent<eng::Text>()->color(), (eng::Color{1, 1, 1, 1}));
    EXPECT_FALSE(Shown(Child(day1, UISevenSignDialog::kDayLock)));
    EXPECT_TRUE(d->IsDayUnlocked(1));
    // Day 2 waits for the local midnight after the start day.
    EXPECT_FALSE(d->IsDayUnlocked(2));
    EXPECT_FALSE(day2->interactable());
    EXPECT_TRUE(Shown(Child(day2, UISevenSignDialog::kDayLock)));
    EXPECT_TRUE(day2->GameObject().GetComponent<GrayGraphics>()->IsGray());
    const std::vector<std::string> day1Titles = {"T:newbie_goal_title_1", "T:newbie_goal_title_2",
                                                 "T:newbie_goal_title_3", "T:newbie_goal_gift_0"};
    // Task tabs have no lock, so only the selected one refuses a press. The fourth title is the
    // sale tab's.
    for (size_t t = 0; t < 4; ++t) {
        EXPECT_EQ(Label(d->TaskTabs()[t]), day1Titles[t]);
        EXPECT_EQ(d->TaskTabs()[t]->interactable(), t != 0) << "the selected tab is not interactable";
    }

    // Past that midnight, the dialog opened again shows day 2 open.
    Utility::SetServerTime(kDay2 + 1);
    d = Reopen();
    ASSERT_NE(d, nullptr);
    day1 = d->DayTabs()[0];
    day2 = d->DayTabs()[1];
    EXPECT_TRUE(d->IsDayUnlocked(2));
    EXPECT_TRUE(day2->interactable());
    EXPECT_FALSE(Shown(Child(day2, UISevenSignDialog::kDayLock)));
    EXPECT_FALSE(day2->GameObject().GetComponent<GrayGraphics>()->IsGray());
    // The colour of an open day that is not selected; the selected day's label is white.
    const eng::Color blue{78.0f / 255, 178.0f / 255, 230.0f / 255, 1};
    EXPECT_EQ(Child(day2, UISevenSignDialog::kTabText)->GetComponent<eng::Text>()->color(), blue);
    EXPECT_FALSE(d->IsDayUnlocked(3));

    ASSERT_TRUE(Press(ui, d->DayTabs()[1]));
    // Each day has three task titles of its own, numbered (day - 1) * 3 + tab: day 2 tab 1 gives
    // 4, and day 5 gives 13 for tab 1 and 15 for tab 3. The sale tab's title is the same on days 1
    // and 5.
    EXPECT_EQ(Label(d->TaskTabs()[0]), "T:newbie_goal_title_4");
    EXPECT_FALSE(day2->interactable());
    EXPECT_TRUE(day1->interactable());
    EXPECT_EQ(TaskIds(d->TaskList()), (std::vector<int32_t>{9}));
    // Day 5's task tabs, once it is open.
    Utility::SetServerTime(kDay2 + 3 * 86400 + 1);
    d = Reopen();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->DayTabs()[4]));
    EXPECT_EQ(Label(d->TaskTabs()[0]), "T:newbie_goal_title_13");
    EXPECT_EQ(Label(d->TaskTabs()[2]), "T:newbie_goal_title_15");
    EXPECT_EQ(Label(d->TaskTabs()[3]), "T:newbie_goal_gift_0");
}

TEST_F(SevenSignTest, TasksListReadyFirstThenRunningThenClaimedAndTheDotsFollowTheClaimableTasks) {
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Shown(&d->TaskList()->GameObject()));
    EXPECT_FALSE(Shown(&d->SaleList()->GameObject()));
    // Neither table order nor id order: the ready 7 and 8 come first, then 6 running and 5
    // claimed.
    EXPECT_EQ(TaskIds(d->TaskList()), (std::vector<int32_t>{7, 8, 6, 5}));
    EXPECT_TRUE(Shown(Child(d->DayTabs()[0], UISevenSignDialog::kDayDot))) << "7 and 8 wait for their claims";
    EXPECT_TRUE(Shown(Child(d->TaskTabs()[0], UISevenSignDialog::kTabDot)));
    EXPECT_FALSE(Shown(Child(d->TaskTabs()[1], UISevenSignDialog::kTabDot)));
    EXPECT_FALSE(Shown(Child(d->TaskTabs()[3], UISevenSignDialog::kTabDot))) << "the sale tab never shows one";
    // Task 10 is claimable from the start but belongs to day 3, so its dot has to stay hidden
    // until that day opens.
    EXPECT_FALSE(Shown(Child(d->DayTabs()[2], UISevenSignDialog::kDayDot))) << "a locked day keeps its dot";
    // Day 3's claimable task shows its day's dot once the day is open.
    Utility::SetServerTime(kDay2 + 86400 + 1);
    d = Reopen();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->DayTabs()[2]));
    EXPECT_TRUE(Shown(Child(d->DayTabs()[2], UISevenSignDialog::kDayDot)));
    EXPECT_FALSE(Shown(Child(d->DayTabs()[1], UISevenSignDialog::kDayDot))) << "day 2 has nothing to claim";
    // Task 10 sits in tab 2, so the dot is there although the selected tab's list is empty.
    EXPECT_TRUE(Shown(Child(d->TaskTabs()[1], UISevenSignDialog::kTabDot)));
    EXPECT_TRUE(TaskIds(d->TaskList()).empty()) << "day 3 tab 1 holds no task";
}

TEST_F(SevenSignTest, TaskRowsShowTheirStateAndTheirButtonGoesOrClaims) {
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    struct Case {
        int32_t tab;
        int32_t index;
        int32_t id;
        const char* label;
        const char* sprite;
        bool interactable;
    };
    // The cases cover the three states in turn: ready to claim, running and claimed. Tabs count
    // from 1 as in the quest table, list positions from 0.
    for (const Case& c : std::vector<Case>{{1, 0, 7, "T:continue_purchase_get", "btn_06", true},
                                           {3, 0, 11, "T:newbie_goal_go_0", "btn_02", true},
                                           {3, 1, 12, "T:levaward_awarded", "", false}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(Press(ui, d->TaskTabs()[c.tab - 1]));
        UISevenTaskItem* row = RowAt<UISevenTaskItem>(d->TaskList(), c.index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Task()->CurShowTask()->id, c.id);
        EXPECT_EQ(row->_txtButton->text(), c.label);
        EXPECT_EQ(row->_btnTask->interactable(), c.interactable);
        if (*c.sprite) {
            EXPECT_EQ(Sprite(row->_btnTask), c.sprite);
        }
        EXPECT_EQ(row->_txtDesc->text(), "T:task_" + std::to_string(c.id));
        EXPECT_EQ(row->_txtCount->text(), row->Task()->CurShowTask()->CurProgressTxt());
        EXPECT_EQ(row->RewardList().size(), 2u);
        EXPECT_TRUE(!row->_txtSale || !row->_txtSale->GameObject().ActiveSelf()) << "a layout may leave it out";
    }
    // A running task's button jumps to its feature; a ready one claims.
    EventTap<CEvent::GotoEvent> jumps;
    // The last case left tab 3 selected, so position 0 is the running task 11.
    UISevenTaskItem* running = RowAt<UISevenTaskItem>(d->TaskList(), 0);
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(PressIn(running->GameObject(), "_btnTask"));
    ASSERT_EQ(jumps.Count<CEvent::GotoEvent>(), 1u);
    // This 11 comes from the task's gotoFunc and not from its id, which happens to be the same
    // number.
    EXPECT_EQ(static_cast<int32_t>(jumps.Of<CEvent::GotoEvent>()[0].gotoType), 11);
    // Checked before the claim below, so it proves that the jump itself sent no claim.
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);
    ASSERT_TRUE(Press(ui, d->TaskTabs()[0]));
    UISevenTaskItem* ready = RowAt<UISevenTaskItem>(d->TaskList(), 0);
    ASSERT_NE(ready, nullptr);
    ASSERT_TRUE(PressIn(ready->GameObject(), "_btnTask"));
    // Waits for the reply and not just the send, so the claim has made its full round trip before
    // its body is compared.
    ASSERT_TRUE(Answered("game.receiveQuestReward"));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":7})");
}

TEST_F(SevenSignTest, TheSaleTabAsksForItsRowsAndListsTheSelectedDaysOffersByOrder) {
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    // kSaleTab counts from 1, the tab vector from 0.
    ASSERT_TRUE(Press(ui, d->TaskTabs()[UISevenSignDialog::kSaleTab - 1]));
    EXPECT_TRUE(Shown(&d->SaleList()->GameObject()));
    EXPECT_FALSE(Shown(&d->TaskList()->GameObject()));
    // The press sends the request, but its reply is handled only inside the Pump below, so the
    // list has to be empty here.
    EXPECT_TRUE(SaleIds(d->SaleList()).empty()) << "empty until the rows arrive";
    ASSERT_TRUE(net.Pump([d] { return !SaleIds(d->SaleList()).empty(); }));
    EXPECT_EQ(net.Sent("game.getShopConfig"), 1u);
    EXPECT_EQ(net.Body("game.getShopConfig"), R"({"group":20000})");
    // Day 1: 504 (order 5) before 501 and 505 (order 1, by id); 502 is day 3's, 503 names no day.
    EXPECT_EQ(SaleIds(d->SaleList()), (std::vector<int32_t>{504, 501, 505}));
    Utility::SetServerTime(kDay2 + 86400 + 1);
    d = Reopen();
    ASSERT_NE(d, nullptr);
    // The rows fetched for day 1 are filtered again for each selected day: day 3 keeps only 502
    // and day 2 keeps nothing. Since the count of requests stays at 1 across the reopening, the
    // rows outlive the dialog's closing.
    ASSERT_TRUE(Press(ui, d->DayTabs()[2]));
    ASSERT_TRUE(Press(ui, d->TaskTabs()[UISevenSignDialog::kSaleTab - 1]));
    EXPECT_EQ(SaleIds(d->SaleList()), (std::vector<int32_t>{502}));
    ASSERT_TRUE(Press(ui, d->DayTabs()[1]));
    ASSERT_TRUE(Press(ui, d->TaskTabs()[UISevenSignDialog::kSaleTab - 1]));
    EXPECT_TRUE(SaleIds(d->SaleList()).empty());
    EXPECT_EQ(net.Sent("game.getShopConfig"), 1u) << "held rows are not asked for again";
}

TEST_F(SevenSignTest, SaleRowsShowQuotaPriceAndSoldOutAndBuyAfterTheConfirmation) {
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->TaskTabs()[UISevenSignDialog::kSaleTab - 1]));
    // Waits for all three of day 1's offers, because the rows below are picked by position.
    ASSERT_TRUE(net.Pump([d] { return SaleIds(d->SaleList()).size() == 3; }));
    UISevenSaleItem* soldOut = RowAt<UISevenSaleItem>(d->SaleList(), 0);  // 504: 2 of 2 bought
    ASSERT_NE(soldOut, nullptr);
    EXPECT_EQ(soldOut->_txtSale->text(), "2/2");
    EXPECT_EQ(soldOut->_txtButton->text(), "T:nationalday_act_text_46");
    EXPECT_FALSE(soldOut->_btnTask->interactable());
    // A sold-out row shows a text in place of a price, so the currency image beside it is hidden.
    EXPECT_FALSE(soldOut->_imgMoney->GameObject().ActiveSelf());
    UISevenSaleItem* discounted = RowAt<UISevenSaleItem>(d->SaleList(), 1);  // 501: 40 instead of 100
    ASSERT_NE(discounted, nullptr);
    EXPECT_EQ(discounted->_txtSale->text(), "0/2");
    // The button carries the price to pay, 40, while the original 100 moves to the count text. An
    // offer without a discount has its cost, 100, on the button, as 502 shows further down.
    EXPECT_EQ(discounted->_txtButton->text(), "40");
    EXPECT_EQ(discounted->_txtCount->text(), "T:continue_purchase_original 100");
    EXPECT_TRUE(discounted->_btnTask->interactable());
    EXPECT_TRUE(discounted->_imgMoney->GameObject().ActiveSelf());
    EXPECT_EQ(discounted->_txtDesc->text(), "T:shop_title_501");
    EXPECT_EQ(discounted->RewardList().size(), 2u);

    ASSERT_TRUE(PressIn(discounted->GameObject(), "_btnTask"));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    // The confirmation's second text is limit_purchase_tip12 filled in: {0} is the discounted
    // price, {1} the currency's name and {2} the offer's title.
    EXPECT_EQ(dialogs->Of("open1")[0].texts,
              (std::vector<std::string>{"T:limit_purchase_tip4", "Pay 40 T:resource_type60 for T:shop_title_501?",
                                        "T:btn_ok"}));
    // Pressing the row's button only asks; the purchase is sent once the confirming button is
    // pressed.
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    // The reply updates the row already on screen, from 0/2 to 1/2, so the same row pointer serves
    // for the next press.
    ASSERT_TRUE(net.Pump([discounted] { return discounted->_txtSale->text() == "1/2"; }));
    EXPECT_EQ(net.Sent("game.shopPurchase"), 1u);
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":501,"num":1})");

    // Short of the price: the top-up offer, and nothing is bought.
    bag->owned[EType::TYPE_CREDIT] = 10;
    // Drops the first confirmation from the record, so that an empty result below speaks for the
    // second press alone. The purchase count is not reset and therefore has to stay at 1.
    dialogs->calls.clear();
    ASSERT_TRUE(PressIn(discounted->GameObject(), "_btnTask"));
    EXPECT_TRUE(dialogs->Of("open1").empty());
    EXPECT_EQ(net.Sent("game.shopPurchase"), 1u);

    // Day 3's offer has no discount: the cost on the button.
    Utility::SetServerTime(kDay2 + 86400 + 1);
    d = Reopen();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->DayTabs()[2]));
    ASSERT_TRUE(Press(ui, d->TaskTabs()[UISevenSignDialog::kSaleTab - 1]));
    UISevenSaleItem* plain = RowAt<UISevenSaleItem>(d->SaleList(), 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Shop()->id, 502);
    EXPECT_EQ(plain->_txtButton->text(), "100");
    EXPECT_TRUE(plain->_btnTask->interactable());
}

TEST_F(SevenSignTest, ThePointRewardsStandInGroupOrderAndTheBarFillsBySegment) {
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->PointList().size(), 3u);
    const std::vector<int32_t> ids = {20001, 20002, 20003};
    // The rewards are expected in rising target order, 10, 20 and 40, because the bar's segments
    // run from one target to the next.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d->PointList()[i]->Task()->CurShowTask()->id, ids[i]);
        EXPECT_TRUE(d->PointList()[i]->GameObject().ActiveSelf());
    }
    EXPECT_EQ(d->Points()->text(), "15");
    // Each reward owns a third of the bar, however many points it spans. With 15 points the first
    // third is full and the second is half full, (15 - 10) / (20 - 10), so the fill is 1/3 + 1/6 =
    // 0.5 and not 15/40.
    EXPECT_FLOAT_EQ(d->Progress()->fillAmount(), 0.5f);
    EXPECT_EQ(d->HeroID(), 1103);

    struct Case {
        int32_t points;
        float fill;
    };
    for (const Case& c : std::vector<Case>{{15, 0.5f}, {20, 2.0f / 3}, {40, 1.0f}, {0, 0.0f}}) {
        SCOPED_TRACE(c.points);
        // Every group gets the same total, as all three rewards count the same points. PointsFill
        // is then called directly on the changed groups, with no need to show the dialog again.
        for (const auto& group : TaskMgr::Instance()->GetSevenPointConfig()) {
            group->CurShowTask()->progress = c.points;
        }
        EXPECT_FLOAT_EQ(UISevenSignDialog::PointsFill(TaskMgr::Instance()->GetSevenPointConfig()), c.fill);
    }
}

TEST_F(SevenSignTest, APointTargetOfZeroGivesAFiniteFill) {
    // Throws away the groups that SetUp built, so that InitConfig makes them again from a table
    // whose targets are 10, 0 and 40.
    TaskMgr::Instance()->Clear();
    LoadQuests(0);
    TaskMgr::Instance()->InitConfig();
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    const float fill = d->Progress()->fillAmount();
    EXPECT_TRUE(std::isfinite(fill));
    EXPECT_GE(fill, 0.0f);
    EXPECT_LE(fill, 1.0f);
    // Two thirds are full and the last runs from 10 to 40: with 15 points it is 5/30 full, so the
    // fill is 2/3 + 1/3 * 1/6 = 13/18.
    EXPECT_FLOAT_EQ(fill, 13.0f / 18) << "the empty segment counts as reached: 5 of the last 30 points";
}

TEST_F(SevenSignTest, WithoutPointRewardsThePointsStayEmptyThePreviewDoesNothingAndItIsLoggedOnce) {
    TaskMgr::Instance()->Clear();
    LoadQuests(20, false);
    TaskMgr::Instance()->InitConfig();
    // Starts after the quests are loaded, so only messages from showing and using the dialog are
    // counted.
    eng::test::LogCapture log;
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->PointList().empty());
    EXPECT_EQ(d->Points()->text(), "");
    EXPECT_FLOAT_EQ(d->Progress()->fillAmount(), 0.0f);
    EXPECT_EQ(d->HeroID(), 0);
    // Two tab changes give the dialog further chances to log the missing rewards; the count below
    // has to stay at one all the same.
    ASSERT_TRUE(Press(ui, d->TaskTabs()[1]));
    ASSERT_TRUE(Press(ui, d->TaskTabs()[0]));
    size_t logged = 0;
    for (const auto& [type, text] : log.Messages()) {
        logged += text.find("no point reward") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, 1u);
    EXPECT_EQ(TaskIds(d->TaskList()), (std::vector<int32_t>{7, 8, 6, 5})) << "the tasks list as before";
}

TEST_F(SevenSignTest, TheCountdownIsWrittenASecondAfterShowingAndItsEndClosesWithoutTheDialogBelow) {
    RegisterTestDialogs();
    // Opened first so that there is a dialog below which an ordinary close would bring back.
    ASSERT_NE(Open<UIB>(), nullptr);
    UISevenSignDialog* d = Show();
    ASSERT_NE(d, nullptr);
    const std::string before = d->Timer()->text();
    Run(0.5);
    EXPECT_EQ(d->Timer()->text(), before) << "nothing before the first second";
    // Together with the 0.5 s before, this makes 1.1 s, just past the first tick.
    Run(0.6);
    // Worked out from the current server time, as the clock may have moved during the run. About
    // 583200 s are left, which is 6 days and 18 hours.
    const int64_t left = kEnd - Utility::GetServerTime();
    EXPECT_EQ(d->Timer()->text(), Utility::ToDHM(static_cast<int32_t>(left)));
    // One second before the end; 2.1 s leave room for the ticks that pass it and for the close
    // that follows.
    Utility::SetServerTime(kEnd - 1);
    Run(2.1);
    EXPECT_FALSE(d->IsShow());
    UIB* below = mgr->Get<UIB>();
    // Either outcome will do: the dialog below is gone, or it still exists but stays hidden.
    EXPECT_TRUE(!below || !below->IsShow()) << "closed without restoring the dialog below";
}

}  // namespace
}  // namespace wendle::test
