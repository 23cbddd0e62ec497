// The daily tasks panel inside a small test dialog: the milestone texts and their guard, the paid actions and
// their fees, the list's order and cells, the claims with their host event, the jumps and the activity time.
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/tasks/TasksFixture.h"
#include "hall/tasks/UIDailyTaskInfo.h"
#include "hall/tasks/UIDailyTaskItem.h"
#include "hall/tasks/UIDailyTaskTopAwardItem.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/DebugSwitch.h"
#include "support/EventTap.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

/// A dialog holding the panel as the achievement dialog does.
class DailyTaskProbe final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    UIDailyTaskInfo* daily = nullptr;

protected:
    void Awake() override {
        CGameUI::Awake();
        if (auto* link = GameObject().GetComponent<UILink>()) {
            daily = link->Get<UIDailyTaskInfo>("goDaily");
        }
    }
};

/// Activity type 7 ends at `end`.
class FakeActivities final : public ActivityMgrPort {
public:
    std::optional<int64_t> GetEndTimeFromType(int32_t activityType) override {
        // Types other than 7 have no end time. The end is read at each call, so a test can move it
        // and let the next refresh pick it up.
        return activityType == 7 ? std::optional<int64_t>(end) : std::nullopt;
    }
    // Zero lies long before the fixture's server time of 1767600000, so in a test that leaves it
    // alone the activity linked to kTopDone is already over.
    int64_t end = 0;
};

class UIDailyTaskInfoTest : public TasksTest {
protected:
    void SetUp() override {
        // The base logs in and builds the task lists the panel reads, and the activities are
        // installed before the dialog opens, so that the first fill already finds them.
        TasksTest::SetUp();
        ActivityMgrPort::Install(activities);
        DialogRegistry::Register<DailyTaskProbe, CGameUI>(
            "Test/DailyTaskProbe", true, {{"goDaily", eng::WidgetKind::Registered, "UIDailyTaskInfo"}});
        dlg = Open<DailyTaskProbe>();
        ASSERT_NE(dlg, nullptr);
        ASSERT_NE(dlg->daily, nullptr);
        panel = dlg->daily;
    }
    void TearDown() override {
        ActivityMgrPort::Install(nullptr);
        TasksTest::TearDown();
    }

    /// The cell showing the group whose current task is `id`, scrolled into view; null when not listed.
    UIDailyTaskItem* Cell(int32_t id) {
        const std::vector<int32_t> ids = ListedIds();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == id) {
                // The synthesised list shows one row: scroll row i to its top.
                ScrollViewFiller& svf = *panel->SvfDaily;
                // Row i starts after the border and i rows with their gaps: with a cell of 100, a
                // gap of 10 and a border of 5, row 2 is at 2 * 110 + 5 = 225.
                svf.ScrollView->content()->SetLocalPosition(
                    {0, (svf.CellSize + svf.CellSpace) * static_cast<float>(i) + svf.BorderSpace, 0});
                // Moving the content by hand needs a refresh to fill the cells for the new
                // position, and a frame for it to take effect, before the active cells are
                // searched.
                svf.RefreshItems(false);
                h.RunFrames(1);
            }
        }
        for (const ScrollFillView& v : panel->SvfDaily->ActiveItems) {
            // Cells are matched by the task they hold now rather than by row, and one without data
            // is passed over. A task that is not listed ends in null.
            auto* cell = v.As<UIDailyTaskItem>();
            if (cell && cell->Data() && cell->Data()->CurShowTask()->id == id) {
                return cell;
            }
        }
        return nullptr;
    }
    /// The path of the cell of `id` ("item_N").
    std::string CellPath(int32_t id) {
        UIDailyTaskItem* cell = Cell(id);
        return cell ? cell->GameObject().name() : std::string("<none>");
    }
    std::vector<int32_t> ListedIds() {
        std::vector<int32_t> ids;
        for (const auto& g : panel->SortedGroups()) {
            ids.push_back(g->CurShowTask()->id);
        }
        return ids;
    }
    // Changes the manager's own task. The tests follow it with TaskUpdate() to have the panel
    // redrawn. State 0 is running, 1 done and waiting to be claimed, 2 claimed.
    static void SetState(int32_t id, int32_t state) { TaskMgr::Instance()->GetTask(id)->CurState(state); }
    static void TaskUpdate() { CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate(false)); }
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveSelf(); }
    template <class C>
    static bool Shown(const eng::Ref<C>& c) {
        return c && c->GameObject().ActiveSelf();
    }
    /// Gives milestone cell `i` the button the synthesised layout leaves out; enabling binds it.
    void AddMilestoneButton(int i) {
        UIDailyTaskTopAwardItem& cell = *panel->TopAwdItems[i];
        eng::SceneObject* button = eng::SceneObject::Create("BtnBg", &cell.GameObject());
        button->AddComponent<eng::Image>();
        cell.BtnBg = button->AddComponent<eng::Button>();
        // The cell is already active, so switching it on alone would change nothing; switching it
        // off first gives the enabling that binds the new button.
        cell.GameObject().SetActive(false);
        cell.GameObject().SetActive(true);
    }
    /// The synthesised layout puts the list's first row over the milestones, the paid buttons and the template, and
    /// partly outside its viewport: unclip the viewport and hide the others (after the refresh that shows them) to
    /// press the row.
    void HideCovering() {
        if (auto* mask = panel->SvfDaily->ScrollView->Viewport()->GameObject().GetComponent<eng::RectMask2D>()) {
            mask->SetEnabled(false);
        }
        panel->DailyItem->GameObject().SetActive(false);
        for (const auto& cell : panel->TopAwdItems) {
            cell->GameObject().SetActive(false);
        }
        panel->BtnUpOnce->GameObject().SetActive(false);
        panel->BtnUpAll->GameObject().SetActive(false);
    }
    /// Takes the button of milestone cell `i` away again (the cells' default rects overlap).
    void RemoveMilestoneButton(int i) { panel->TopAwdItems[i]->BtnBg->GameObject().SetActive(false); }

    std::shared_ptr<FakeActivities> activities = std::make_shared<FakeActivities>();
    DailyTaskProbe* dlg = nullptr;
    UIDailyTaskInfo* panel = nullptr;
};

TEST_F(UIDailyTaskInfoTest, TheMilestonesShowTheirCountsStatesBarAndAwardText) {
    // Above 1000 the count is cut to whole thousands: 1500 gives "x1k" and 1000 stays "x1000". The
    // fourth milestone has two awards, 800 and 2500, and shows their sum, 3300, as "x3k".
    const char* counts[] = {"x1000", "x1k", "x25k", "x3k"};
    // The two arrays follow the logged-in states: the first milestone is claimed, so it has its
    // mark; the second is done, so it has the animation; the running ones have neither.
    const bool got[] = {true, false, false, false};
    const bool ani[] = {false, true, false, false};
    for (int i = 0; i < UIDailyTaskInfo::kTopCount; ++i) {
        SCOPED_TRACE(i);
        UIDailyTaskTopAwardItem& cell = *panel->TopAwdItems[i];
        EXPECT_EQ(cell.TxtCnt->text(), counts[i]);
        EXPECT_EQ(Shown(cell.ImgGot.get()), got[i]);
        EXPECT_EQ(Shown(cell.goAni.get()), ani[i]);
    }
    EXPECT_FLOAT_EQ(panel->SliProc->value(), 0.6f) << "the fourth task's progress";
    EXPECT_EQ(panel->TxtTopScore->text(), "60/100");
    JCItemData a;
    a.type = 1;
    a.id = 1;
    JCItemData b;
    b.type = 1;
    b.id = 2;
    // Unlike the count, the description lists the awards one by one, so 800 and 2500 appear as
    // "800" and "2k".
    EXPECT_EQ(panel->TopAwdItems[3]->awardsDesc->text(),
              Util::GetRewardName(a) + "X800, " + Util::GetRewardName(b) + "X2k");
    EXPECT_EQ(UIDailyTaskTopAwardItem::CountText(1001), "x1k");
    EXPECT_EQ(UIDailyTaskTopAwardItem::AwardNumberText(1000), "1000");
}

TEST_F(UIDailyTaskInfoTest, WithoutFourMilestoneTasksTheErrorIsLoggedAndThePartKept) {
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // Taken by reference: the erase below works on the manager's list, which the panel reads at
    // the next update.
    auto& tasks = TaskMgr::Instance()->GetSelfDailyTopTasks()->tasks;
    tasks.erase(tasks.begin());  // three left: a refresh would move "x1k" into the first cell
    TaskUpdate();
    EXPECT_TRUE(log.Contains("没有收到活跃度相关任务"));
    EXPECT_EQ(panel->TopAwdItems[0]->TxtCnt->text(), "x1000");
    // The bar shows the fourth milestone, which a list of three no longer has, so it must keep the
    // 60/100 drawn before.
    EXPECT_FLOAT_EQ(panel->SliProc->value(), 0.6f);
    EXPECT_EQ(ListedIds().size(), 4u) << "the list is refreshed all the same";
}

TEST_F(UIDailyTaskInfoTest, ThePaidButtonsFollowWhatIsLeftToRaise) {
    struct Case {
        const char* what;
        int32_t running, done;  // the states given to the quality-1 and quality-2 tasks
        bool once, all;
    };
    // Tasks 503 and 504 keep their states throughout. 504 is of quality 4 and done, yet both
    // buttons go in the third case, so it does not count as something left to raise.
    const Case cases[] = {
        {"as logged in", 0, 1, true, true},
        {"only a done quality-2 task", 2, 1, true, true},
        {"every low task claimed", 2, 2, false, false},
        {"a running task alone offers both", 0, 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetState(kRunning, c.running);
        SetState(kDone, c.done);
        TaskUpdate();
        EXPECT_EQ(Shown(panel->BtnUpOnce), c.once);
        EXPECT_EQ(Shown(panel->BtnUpAll), c.all);
        EXPECT_EQ(Shown(panel->goTaskUp.get()), c.once || c.all);
        if (c.once) {
            EXPECT_EQ(panel->TxtOnceFee->text(), std::to_string(TaskMgr::Instance()->GetRefreshTaskFee(false)));
        }
        if (c.all) {
            EXPECT_EQ(panel->TxtAllFee->text(), std::to_string(TaskMgr::Instance()->GetRefreshTaskFee(true)));
        }
    }
}

TEST_F(UIDailyTaskInfoTest, RaiseOnceAsksTheServerAndAShortWalletOffersCreditsInstead) {
    ASSERT_TRUE(ui.Click("goDaily/BtnUpOnce"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeQualityQuest") == 1u; }));
    EXPECT_EQ(net.Body("game.upgradeQualityQuest"), R"({"groupId":2,"completedMaxQuality":false})");
    // The task starts at 1 of 10, so 2 can only have come from the pushed quests.
    ASSERT_TRUE(net.Pump([&] { return TaskMgr::Instance()->GetTask(kRunning)->progress == 2; }))
        << "the quests pushed with the reply reach the task";

    auto var = std::make_shared<CJsonVar>();
    var->value = 30;  // 30 refreshes at 5 credits against a wallet of 100
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("qg_2", var);
    TaskUpdate();
    EXPECT_EQ(panel->TxtOnceFee->text(), "50") << "the fee shown is capped";
    // The wallet of 100 would cover the 50 on show, but the purchase is weighed at the full 30 * 5
    // = 150, so the click leads to the credits dialog.
    ASSERT_TRUE(ui.Click("goDaily/BtnUpOnce"));
    EXPECT_EQ(dialogs->Of("buyCredits").size(), 1u);
    // Time for a request to go out if one were coming; the count of 1 is the first click's.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.upgradeQualityQuest"), 1u) << "nothing sent";
}

TEST_F(UIDailyTaskInfoTest, TheListIsSortedAndItsCellsShowQualityPointsAwardsAndState) {
    // The done tasks lead, 504 with quality 4 before 502 with quality 2. The others follow by
    // quality, so claimed 503 with quality 3 stands before running 501 with quality 1.
    EXPECT_EQ(ListedIds(), (std::vector<int32_t>{kTopDone, kDone, kClaimed, kRunning}));
    struct Case {
        int32_t id;
        eng::Color bg;
        std::vector<std::string> slots;  // the shown slots' texts, "" for a hidden slot
        bool get, usable, got;
    };
    // Activity points take the first slot when a task has them: 501 shows 5 points and then its
    // awards 20 and 30, while 502 has none and starts with its award 40. The claim button is
    // visible but dead on a running task, usable on a done one and replaced by the mark on a
    // claimed one.
    const Case cases[] = {
        {kRunning, {0, 1, 0}, {"5", "20", "30", ""}, true, false, false},
        {kDone, {0, 1, 1}, {"40", "", "", ""}, true, true, false},
        {kClaimed, {1, 0.239216f, 0.870588f}, {"50", "", "", ""}, false, false, true},
        {kTopDone, {1, 0.52549f, 0.031373f}, {"60", "", "", ""}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UIDailyTaskItem* cell = Cell(c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->imgIconBG->color().r, c.bg.r);
        EXPECT_EQ(cell->imgIconBG->color().g, c.bg.g);
        EXPECT_EQ(cell->imgIconBG->color().b, c.bg.b);
        for (int s = 0; s < UIDailyTaskItem::kAwardSlots; ++s) {
            EXPECT_EQ(Shown(cell->goAwdObj[s]), !c.slots[s].empty()) << "slot " << s;
            if (!c.slots[s].empty()) {
                EXPECT_EQ(cell->txtAwd[s]->text(), c.slots[s]) << "slot " << s;
            }
        }
        EXPECT_EQ(Shown(cell->btnGet), c.get);
        EXPECT_EQ(cell->btnGet->interactable(), c.usable);
        EXPECT_EQ(Shown(cell->goGot.get()), c.got);
    }
    EXPECT_EQ(Cell(kRunning)->txtContent->text(), "T:task_501");
    EXPECT_EQ(Cell(kRunning)->txtProc->text(), "1/10");
}

TEST_F(UIDailyTaskInfoTest, TheOrderPutsTheDoneNeighbourFirstThenQualityThenNoActivityThenId) {
    // Builds a task with just the fields the comparison needs, outside the manager, so the cases
    // do not depend on the scenario.
    auto task = [](int32_t id, int32_t state, int32_t quality, const char* activity) {
        auto row = std::make_shared<JCQuestData>();
        row->id = id;
        row->quality = quality;
        row->extraData = std::make_shared<JCQuestExtraData>();
        row->extraData->Activity = activity;
        auto t = std::make_shared<TaskItemData>();
        t->id = id;
        t->state = state;
        t->CfgData(row);
        return t;
    };
    struct Case {
        const char* what;
        std::shared_ptr<TaskItemData> x, y;
        bool xFirst;
    };
    // Where a rule is tested, the later rules often point the other way. In the fourth case x has
    // the higher id 2 and still wins, because y is tied to activity "7"; in the first, quality 1
    // beats quality 4 because its task is done.
    const Case cases[] = {
        {"done before running, whatever the quality", task(2, 1, 1, ""), task(1, 0, 4, ""), true},
        {"done before claimed", task(2, 2, 4, ""), task(1, 1, 1, ""), false},
        {"running and claimed go by quality", task(1, 0, 3, ""), task(2, 2, 2, ""), true},
        {"same state: no activity first", task(2, 0, 2, ""), task(1, 0, 2, "7"), true},
        {"then the lower id", task(2, 0, 2, ""), task(1, 0, 2, ""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UIDailyTaskInfo::ComesFirst(*c.x, *c.y), c.xFirst);
    }
}

TEST_F(UIDailyTaskInfoTest, ClaimsAskTheServerAndTheMilestoneTellsTheHost) {
    // Cells count from 0, so index 2 is the third milestone, 903, still running. Its click must
    // open the award text and send no claim.
    AddMilestoneButton(2);
    ASSERT_TRUE(ui.Click("TopAwdItems2/BtnBg"));
    EXPECT_TRUE(Shown(panel->TopAwdItems[2]->awardsDescTrans.get())) << "a running milestone shows its awards";
    Run(0.2);
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);

    RemoveMilestoneButton(2);
    AddMilestoneButton(1);
    // Logging in may already have sent host events, so the claim is measured against the count
    // taken just before it.
    const size_t hostEvents = net.host->CallCount("addCustomEvent");
    ASSERT_TRUE(ui.Click("TopAwdItems1/BtnBg"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1u; }));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":902})");
    ASSERT_EQ(net.host->CallCount("addCustomEvent"), hostEvents + 1);
    const auto& call = net.host->Calls().back();
    EXPECT_EQ(std::get<std::string>(call.args.at(0)), "dailyTaskAwd");
    // The second argument is a flat list of keys and values in turn; more pairs may follow the
    // task id.
    const auto& pairs = std::get<std::vector<std::string>>(call.args.at(1));
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], "taskId");
    EXPECT_EQ(pairs[1], "902");
    ASSERT_TRUE(net.Pump([&] { return Shown(panel->TopAwdItems[1]->ImgGot.get()); }))
        << "the pushed state reaches the cell through the task update";
    ASSERT_TRUE(net.Pump([&] { return TaskMgr::Instance()->CurRewardTaskId() == 0; }))
        << "the reply, after the push: a second claim is not sent while one waits";

    SetState(kTopDone, 2);  // the done task of quality 2 comes first, where the synthesised list shows it
    TaskUpdate();
    // With 504 claimed, 502 is the one done task left and moves to row 0, the row that is pressed.
    ASSERT_EQ(ListedIds().front(), kDone);
    HideCovering();
    ASSERT_TRUE(ui.Click("item_0/btnGet"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 2u; }));
    EXPECT_EQ(net.Body("game.receiveQuestReward", 1), R"({"questId":502})");
    EXPECT_EQ(net.host->CallCount("addCustomEvent"), hostEvents + 1) << "a list claim tells the host nothing";
}

TEST_F(UIDailyTaskInfoTest, JumpsFireTheGotoEventExceptHeroRecruitmentBeforeTheAltar) {
    // Each jump from the first row, where the synthesised list shows it; done tasks come first.
    struct Case {
        const char* what;
        int32_t first;  // the task made the only done one
        int32_t jumps;  // the jump type fired; 0: none
    };
    const Case cases[] = {
        {"hero recruitment without a hero altar", kRunning, 0},
        {"a jump that is no number", kClaimed, 0},
        {"a plain jump", kTopDone, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t id : {kRunning, kDone, kClaimed, kTopDone}) {
            // One done task among claimed ones comes first whatever its quality, so even 501 with
            // quality 1 lands in row 0 ahead of 504 with quality 4.
            SetState(id, id == c.first ? 1 : 2);
        }
        TaskUpdate();
        ASSERT_EQ(ListedIds().front(), c.first);
        HideCovering();
        EventTap<CEvent::GotoEvent> tap;
        ASSERT_TRUE(ui.Click("item_0/btnBg"));
        if (c.jumps == 0) {
            EXPECT_EQ(tap.Count<CEvent::GotoEvent>(), 0u);
        } else {
            ASSERT_EQ(tap.Count<CEvent::GotoEvent>(), 1u);
            EXPECT_EQ(tap.Of<CEvent::GotoEvent>()[0].gotoType, static_cast<EGotoFunctionType>(c.jumps));
        }
    }
    // The loop ends with 504 done and the rest claimed, so this one change leaves four claimed
    // tasks, ordered by quality.
    SetState(kTopDone, 2);
    TaskUpdate();
    EventTap<CEvent::GotoEvent> tap;
    ASSERT_EQ(ListedIds().front(), kTopDone) << "every task claimed: the highest quality first";
    HideCovering();
    ASSERT_TRUE(ui.Click("item_0/btnBg"));
    EXPECT_EQ(tap.Count<CEvent::GotoEvent>(), 0u) << "a claimed task does not jump";
}

TEST_F(UIDailyTaskInfoTest, ALinkedActivityShowsItsTimeLeftUntilItEnds) {
    // Set before the update, because the cell takes the end time over when it is filled, as
    // TmpEndTime() shows.
    activities->end = Utility::GetServerTime() + 7200;
    TaskUpdate();
    UIDailyTaskItem* cell = Cell(kTopDone);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->TmpEndTime(), activities->end);
    EXPECT_EQ(cell->txtTime->text(), Utility::ToDHM(static_cast<int32_t>(activities->end - Utility::GetServerTime())));
    EXPECT_EQ(Cell(kDone)->txtTime->text(), "") << "no activity";
    // The clock is moved one second past the end and no task update is fired: the cell has to
    // notice by itself within the 0.6 seconds run.
    Utility::SetServerTime(activities->end + 1);
    Run(0.6);
    EXPECT_EQ(cell->txtTime->text(), "") << "cleared once the activity ends";

    // 2^40 seconds overflow an int32_t: its low 32 bits are zero, so a plain narrowing would turn
    // the time left into about 0 and not a long time. The value has to be limited to INT32_MAX,
    // 2147483647, before it is narrowed.
    activities->end = Utility::GetServerTime() + (int64_t{1} << 40);  // an end far beyond 32 bits of seconds
    TaskUpdate();
    cell = Cell(kTopDone);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->txtTime->text(), Utility::ToDHM(INT32_MAX)) << "held to the longest time the text shows";
}

}  // namespace
}  // namespace wendle::test
