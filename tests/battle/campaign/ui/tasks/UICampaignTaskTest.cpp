// The dispatch tasks against the local server, opened through the campaign's function jump: the rows by server id
// with a collected task hidden in place, the refresh with its grey state, lock, slide-in and failure, an overdue task,
// the speed-up's fee and reward, the collect, and the hero choice with its ordered places, its level check, the heroes
// out on a task, the automatic choice and the confirmation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignTaskMgr.h"
#include "battle/campaign/ui/plays/CampaignPlaysFixture.h"
#include "battle/campaign/ui/tasks/CampaignChooseHeroItem.h"
#include "battle/campaign/ui/tasks/CampaignSelectHeroItem.h"
#include "battle/campaign/ui/tasks/UICampaignTask.h"
#include "battle/campaign/ui/tasks/UICampaignTaskChooseHero.h"
#include "battle/campaign/ui/tasks/UIcampaignTaskItem.h"
#include "config/tables/JCHero.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/records/CampaignRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "support/ListRows.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIScreenLock.h"
#include "ui/shared/BPAwardCellView.h"
#include "ui/shared/UIPopupCost.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Task 101 asks for two heroes of level 10; the others for one of level 1. 103 runs at 0.2 credits a second.
constexpr const char* kTasks = R"({"campaign_task": {
    "1": {"id": 101, "points": 11, "personal_points": 3, "time": 600, "cost_strength": 5, "hero": [2, 10],
          "cost_refresh": {"type": 61, "id": 0, "number": 5}, "rewards": [{"type": 61, "id": 0, "number": 1}],
          "cost_speedup": 0.5, "extraData": {"name": "task_101", "icon": "t_icon", "background": "t_bg"}},
    "2": {"id": 102, "points": 12, "personal_points": 4, "time": 600, "cost_strength": 5, "hero": [1, 1],
          "cost_refresh": {"type": 61, "id": 0, "number": 5}},
    "3": {"id": 103, "points": 13, "personal_points": 6, "time": 600, "cost_strength": 5, "hero": [1, 1],
          "cost_refresh": {"type": 61, "id": 0, "number": 5}, "cost_speedup": 0.2,
          "rewards": [{"type": 61, "id": 0, "number": 2}, {"type": 61, "id": 0, "number": 3}]},
    "4": {"id": 104, "points": 14, "personal_points": 7, "time": 600, "cost_strength": 5, "hero": [1, 1],
          "cost_refresh": {"type": 61, "id": 0, "number": 6}, "rewards": [{"type": 61, "id": 0, "number": 4}]}}})";
constexpr const char* kRefresh = "game.refreshCampaignDispatchTask";
constexpr const char* kSpeedUp = "game.speedUpCampaignDispatchTask";
constexpr const char* kStart = "game.startCampaignDispatchTask";
constexpr const char* kReward = "game.receiveCampaignReward";
// The play number SetUp hands to Jump, which opens UICampaignTask.
constexpr int32_t kTaskPlay = 3;

// Each test begins with the task dialog open on the server's four tasks and with five heroes
// loaded. Tests then either edit the client's records through Record and redraw with SetTaskView,
// or press real buttons and pump until the server has answered.
class UICampaignTaskTest : public CampaignPlaysTest {
protected:
    // Texts entered here carry placeholders, so an assertion can read the arguments the code
    // filled in, such as "campaign_text_213(13,6)". Keys without an entry come out as "T:" plus
    // the key. The constructor runs before SetUp, so both tables are in place when the dialog
    // opens.
    UICampaignTaskTest() {
        AddTable<JCCampaignTask>(kTasks);
        AddTable<JCHero>(R"({"hero": {"6001": {"id": 6001, "name": "Hero 1"}}})");
        for (const char* key : {"campaign_text_87", "campaign_text_213"}) {
            texts.texts[key] = std::string(key) + "({0},{1})";
        }
        texts.texts["campaign_text_95"] = "campaign_text_95({0})";
    }
    void SetUp() override {
        CampaignPlaysTest::SetUp();
        // Listed by level, highest first; 5003 is out on task 103.
        GiveHeroes({{5001, 30}, {5002, 12}, {5003, 20}, {5004, 12}, {5005, 5}});
        // A fatal failure in SetUp keeps the test body from running, so tests use dlg without
        // checking it again.
        dlg = Jump<UICampaignTask>(kTaskPlay);
        ASSERT_NE(dlg, nullptr);
    }
    // Loads heroes as pairs of id and level. They share type 6001, the one row of the hero table
    // above. The order of the pairs matters for equal levels: 5002 and 5004 are both level 12, and
    // the sorting and automatic-choice tests expect 5002 first.
    static void GiveHeroes(const std::vector<std::pair<int64_t, int64_t>>& heroes) {
        eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> records;
        for (const auto& [id, level] : heroes) {
            auto hero = std::make_shared<CJsonHero>();
            hero->id = id;
            hero->hero_type = 6001;
            hero->level = level;
            records.InsertOrAssign(id, hero);
        }
        HeroMgr::Instance()->InitHeroData(&records);
    }
    /// The row of task `id`.
    UIcampaignTaskItem* Row(int32_t id) {
        // Searches by task id because a row's position depends on the sorting. A row without a
        // task is skipped, but a hidden row still matches. A missing id records a failure and
        // yields null, so ask for tasks known to be listed.
        for (const auto& row : dlg->Rows()) {
            if (row && row->Task() && row->Task()->cJsonCampaignTaskItemData->id == id) {
                return row.get();
            }
        }
        ADD_FAILURE() << "no row of task " << id;
        return nullptr;
    }
    /// The server record of task `id`.
    static CJsonCampaignTaskItemData* Record(int32_t id) {
        // The dictionary is keyed by slot, hence the walk to find an id. The pointer leads into
        // the manager's own record: writing through it changes the client's state without a
        // request, and the rows are redrawn by a following SetTaskView. Null when no task has the
        // id, which is why the pumps below test it before reading the state.
        for (const auto& [slot, task] : CampaignTaskMgr::Instance()->GetCampaignTaskDataDic()) {
            if (task->cJsonCampaignTaskItemData->id == id) {
                return task->cJsonCampaignTaskItemData.get();
            }
        }
        return nullptr;
    }
    /// Presses `button` through the presser, its list first dragged until it shows.
    void Press(eng::Button* button) {
        // A fatal assertion leaves this helper alone, not the test that called it. Dragging the
        // list may take time, so a test that depends on exact seconds scrolls beforehand instead,
        // as the speed-up test does.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(PressShown(ui, button->GameObject()));
    }
    /// Opens the hero choice of task 101 through its row.
    UICampaignTaskChooseHero* Choose() {
        // Needs task 101 not yet started and enough energy, or the dispatch button opens nothing.
        // Returns null after a recorded failure if the dialog does not appear, so callers assert
        // on the result.
        Press(Row(101)->_btnDispatch.get());
        h.RunUntil([this] { return mgr->Get<UICampaignTaskChooseHero>() != nullptr; }, 10);
        UICampaignTaskChooseHero* choose = mgr->Get<UICampaignTaskChooseHero>();
        EXPECT_NE(choose, nullptr);
        return choose;
    }
    /// The ids of the heroes the slots show, "-" for an empty slot.
    static std::vector<std::string> SlotHeroes(const UICampaignTaskChooseHero& choose) {
        // A slot counts as filled when it both holds a hero and shows its hero item; a hero left
        // in a slot whose item is hidden reads "-". The result has one entry per slot, two for
        // task 101.
        std::vector<std::string> out;
        for (const auto& slot : choose.Slots()) {
            out.push_back(slot->Hero() && Shown(slot->_goHeroSetItem.get()) ? std::to_string(slot->Hero()->ID()) : "-");
        }
        return out;
    }
    void Click(UICampaignTaskChooseHero& choose, int64_t hero) {
        CampaignChooseHeroItem* cell = choose.CellOf(hero);
        ASSERT_NE(cell, nullptr) << hero;
        Press(cell->_btn.get());
    }
    // A hero without a cell reads as unchecked.
    static bool Checked(UICampaignTaskChooseHero& choose, int64_t hero) {
        CampaignChooseHeroItem* cell = choose.CellOf(hero);
        return cell && Shown(cell->_imgGou.get());
    }

    // Not owned here; set by SetUp.
    UICampaignTask* dlg = nullptr;
};

TEST_F(UICampaignTaskTest, RowsAreByServerIdHighestFirstAndACollectedTaskIsHiddenInItsPlace) {
    std::vector<int32_t> ids;
    for (const auto& task : dlg->Tasks()) {
        ids.push_back(task->cJsonCampaignTaskItemData->id);
    }
    // The table's keys run 1 to 4 while the server ids run 101 to 104; the list goes by the ids,
    // downwards.
    EXPECT_EQ(ids, (std::vector<int32_t>{104, 103, 102, 101}));
    ASSERT_EQ(dlg->Rows().size(), 4u);
    // Index 2 is task 102, already collected. Its row exists but is hidden, so rows and tasks keep
    // matching indices.
    const std::vector<bool> shown = {true, true, false, true};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Shown(dlg->Rows()[i].get()), shown[i]) << i;
    }
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "T:campaign_text_82");

    // Finished and waiting to be collected: the collect button stands in for the speed-up.
    UIcampaignTaskItem* done = Row(104);
    EXPECT_TRUE(Shown(done->_goNode2.get()));
    EXPECT_TRUE(Shown(done->_btnGet.get()));
    EXPECT_FALSE(Shown(done->_btnUpSpeed.get()));
    EXPECT_EQ(TextOf(done->_textTime.get()), "T:activity_20009_14");
    EXPECT_EQ(done->AwardStatus(), static_cast<int32_t>(BPAwardCellView::AwardStatus::Signed));
    EXPECT_EQ(TextOf(widget_show::ChildComponent<eng::Text>(done->_btnGet->GameObject(), "textBtnGet")),
              "T:btn_getres");

    // Still running: the speed-up is offered, the collect is not, and the row counts down. Its two
    // cells come from the two rewards of task 103 in kTasks.
    UIcampaignTaskItem* running = Row(103);
    EXPECT_TRUE(Shown(running->_btnUpSpeed.get()));
    EXPECT_FALSE(Shown(running->_btnGet.get()));
    EXPECT_TRUE(running->Counting());
    EXPECT_EQ(TextOf(running->_textDes.get()), "T:campaign_text_92");
    EXPECT_EQ(running->gridLayout->ChildCount(), 2u) << "one cell per reward";

    // Not started: the first node shows instead of the second, and the condition takes its numbers
    // from the task's "hero" pair, [2, 10].
    UIcampaignTaskItem* fresh = Row(101);
    EXPECT_TRUE(Shown(fresh->_goNode1.get()));
    EXPECT_FALSE(Shown(fresh->_goNode2.get()));
    EXPECT_EQ(TextOf(fresh->_textCondition.get()),
              "campaign_text_87(<color=#fedf36>2</color>,<color=#fedf36>10</color>)");
    EXPECT_EQ(TextOf(widget_show::ChildComponent<eng::Text>(fresh->_btnDispatch->GameObject(), "textButton")),
              "T:campaign_text_69");
    // One task in state 0 is enough to keep the refresh usable, although the other three have been
    // started.
    EXPECT_FALSE(dlg->_btnUpdate->IsGray()) << "task 101 is not started";
}

TEST_F(UICampaignTaskTest, TheRefreshWaitsForANewTaskAndSlidesTheListInOrShowsItsFailure) {
    // Without a task in state 0 the button is grey and sends nothing.
    Record(101)->state = 1;
    // The start time goes with the state: starting now leaves the full 600 seconds, so the row is
    // running and not overdue.
    Record(101)->startTime = Utility::GetServerTime();
    dlg->SetTaskView();
    EXPECT_TRUE(dlg->_btnUpdate->IsGray());
    ASSERT_TRUE(ui.Click("btnUpdate"));
    EXPECT_EQ(net.Sent(kRefresh), 0u);
    Record(101)->state = 0;
    dlg->SetTaskView();
    ASSERT_FALSE(dlg->_btnUpdate->IsGray());

    eng::Transform& content = dlg->_goScrollView->content()->GameObject().transform();
    ASSERT_TRUE(ui.Click("btnUpdate"));
    // Checked before anything is pumped, since the reply takes the lock away.
    EXPECT_TRUE(UIScreenLock::IsLocked()) << "under its lock";
    ASSERT_TRUE(Idle(kRefresh));
    EXPECT_EQ(net.Sent(kRefresh), 1u);
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "the reply removed it";
    float last = content.LocalPosition().x;
    // The offset is negative, so "just begun" means between -863 and -431.5.
    EXPECT_GE(last, UICampaignTask::kSlideFrom);
    EXPECT_LT(last, UICampaignTask::kSlideFrom / 2) << "the slide has just begun at -863";
    // Six steps of 1/16 second cover 0.375 seconds of the slide. At each one the position must be
    // a whole number and must not move back.
    for (int i = 0; i < 6; ++i) {
        Run(1.0 / 16);
        const float x = content.LocalPosition().x;
        EXPECT_EQ(x, std::round(x)) << "snapped";
        EXPECT_GE(x, last);
        last = x;
    }
    // Enough further time for the slide to end, which must be at exactly 0.
    Run(0.5);
    EXPECT_EQ(content.LocalPosition().x, 0.0F);

    // The second refresh is answered with a failure: a tip appears and the list stays at 0 instead
    // of sliding in again.
    ASSERT_TRUE(ui.Click("btnUpdate"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRefresh) == 2u; }));
    EXPECT_TRUE(TipShows("T:error_tips_7"));
    EXPECT_EQ(content.LocalPosition().x, 0.0F);
}

TEST_F(UICampaignTaskTest, AnOverdueTaskShowsTheCollectButtonAndItsSpeedUpDoesNothing) {
    // Task 103 lasts 600 seconds, so a start 599 seconds ago runs out while the test waits,
    // without a server message.
    Record(103)->startTime = Utility::GetServerTime() - 599;  // one second left
    dlg->SetTaskView();
    UIcampaignTaskItem* row = Row(103);
    ASSERT_TRUE(Until([&] { return Shown(row->_btnGet.get()); }));
    EXPECT_TRUE(Shown(row->_btnUpSpeed.get())) << "beside the speed-up";
    EXPECT_FALSE(row->Counting());
    EXPECT_EQ(row->AwardStatus(), static_cast<int32_t>(BPAwardCellView::AwardStatus::Unsigned))
        << "until the server says so";
    // With no time left the fee comes to 0 or less, and the press below neither asks for payment
    // nor sends a request.
    EXPECT_LE(row->Remaining(), 0);
    EXPECT_LE(UIcampaignTaskItem::SpeedUpFee(0.2, row->Remaining()), 0);
    Press(row->_btnUpSpeed.get());
    h.Frame();
    // The popup may never have been created, or may exist hidden; both mean that no payment was
    // asked for.
    EXPECT_TRUE(UIPopupCost::Instance() == nullptr || !UIPopupCost::Instance()->IsShow());
    EXPECT_EQ(net.Sent(kSpeedUp), 0u);
}

TEST_F(UICampaignTaskTest, TheSpeedUpChargesItsTruncatedFeeAndAnnouncesTheReward) {
    // 0.2 * 499 is 99.8, cut to 99 and not rounded to 100.
    EXPECT_EQ(UIcampaignTaskItem::SpeedUpFee(0.2, 499), 99) << "truncated";
    // 0.5 * 2^40 is far above what an int32_t holds, so the fee stops at INT32_MAX instead of
    // wrapping.
    EXPECT_EQ(UIcampaignTaskItem::SpeedUpFee(0.5, int64_t{1} << 40), INT32_MAX);
    eng::SceneObject& speedUp = Row(103)->_btnUpSpeed->GameObject();
    ASSERT_TRUE(eng::UiPresser::ReachPoint(speedUp, "") || ui.ScrollTo(speedUp, ""));  // the drag takes its time
    // Set after the scrolling, so the drag cannot use up the seconds. 0.2 * 501 is 100.2 and 0.2 *
    // 500 is 100, so either moment gives a fee of 100; at 499 it would already be 99.
    Record(103)->startTime = Utility::GetServerTime() - 99;  // 501 s left, 500 by the time the press lands
    ASSERT_TRUE(ui.Click(speedUp, ""));
    ASSERT_TRUE(Until([] { return UIPopupCost::Instance() && UIPopupCost::Instance()->IsShow(); }));
    EXPECT_EQ(TextOf(UIPopupCost::Instance()->txtDesc), "campaign_text_95(100)");
    EXPECT_EQ(TextOf(UIPopupCost::Instance()->txtTitle), "T:tip");
    ASSERT_TRUE(ui.Click("btnBuy"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kSpeedUp) == 1u; }));
    // The request has the same shape as the start request, with an empty hero map.
    EXPECT_EQ(net.Body(kSpeedUp), R"({"id":103,"heroIds":{}})");
    ASSERT_TRUE(net.Pump([&] { return !Messages().empty(); }));
    // The points and personal points of task 103 in kTasks.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"campaign_text_213(13,6)|1000"}));
    ASSERT_TRUE(Until([] { return UIPopupReward::Instance() && UIPopupReward::Instance()->IsShow(); }))
        << "the task's rewards";
    // State 2 arrives in a push of its own, so it is awaited separately from the reward.
    ASSERT_TRUE(net.Pump([&] { return Record(103) && Record(103)->state == 2; })) << "the task push";
}

TEST_F(UICampaignTaskTest, TheCollectNamesTheStageAndOnlyTheWaitingRowAnnouncesIt) {
    // A row whose collect failed: no reward event came, so it still waits; the next event ends the wait.
    UIcampaignTaskItem* failed = Row(101);
    // Sets the waiting flag by hand, as a press would, but without sending a request.
    failed->isGetAward = true;
    h.Frame();
    EXPECT_TRUE(failed->isGetAward);
    UIcampaignTaskItem* row = Row(104);
    Press(row->_btnGet.get());
    // The flag goes up with the press, before the server answers; the reward event takes it down.
    EXPECT_TRUE(row->isGetAward);
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kReward) == 1u; }));
    EXPECT_EQ(net.Body(kReward), R"({"id":104,"stage":2,"type":3})");
    ASSERT_TRUE(net.Pump([&] { return !Messages().empty(); }));
    EXPECT_EQ(Messages().front(), "campaign_text_213(14,7)|1000");
    // One reward event clears the flag of both rows, including the one whose own collect never
    // succeeded.
    EXPECT_FALSE(row->isGetAward);
    EXPECT_FALSE(failed->isGetAward);
}

TEST_F(UICampaignTaskTest, TheStageCountdownGoesOnBelowZeroWithAnEmptyTime) {
    texts.texts["stage_7_desc3"] = "desc({0})";
    // The text entered just above is picked up here, as SetTime writes the broadcast line.
    dlg->SetTime(2);
    EXPECT_EQ(TextOf(dlg->_txtBroadcast.get()), "desc(" + Utility::ToDHM(2) + ")");
    EXPECT_TRUE(Shown(dlg->_txtBroadcast.get()));
    // Two seconds set and about four passed leave roughly -2: the countdown does not stop at zero,
    // and the line stays with its time blank.
    Run(4.01);
    EXPECT_LT(dlg->RemainTime(), -1);
    EXPECT_EQ(TextOf(dlg->_txtBroadcast.get()), "desc()");
    // Setting zero outright hides the line, unlike running down past zero.
    dlg->SetTime(0);
    EXPECT_FALSE(Shown(dlg->_txtBroadcast.get()));
}

TEST_F(UICampaignTaskTest, ShortEnergyRefusesTheDispatch) {
    // One below the task's "cost_strength" of 5, so the dispatch is turned down before the hero
    // choice opens.
    CampaignMgr::Instance()->SetEnergy(4, 0);
    Press(Row(101)->_btnDispatch.get());
    h.Frame();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:campaign_text_183|1000"}));
    EXPECT_EQ(mgr->Get<UICampaignTaskChooseHero>(), nullptr);
}

TEST_F(UICampaignTaskTest, AFullChoiceGivesItsLastPlaceAndAFreedPlaceIsFilledFirst) {
    UICampaignTaskChooseHero* choose = Choose();
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(TextOf(choose->_txtDesc.get()), "campaign_text_87(<color=#fedf36>2</color>,<color=#fedf36>10</color>)");
    std::vector<int64_t> order;
    for (const auto& hero : choose->AllHeroDatas()) {
        order.push_back(hero->ID());
    }
    EXPECT_EQ(order, (std::vector<int64_t>{5001, 5003, 5002, 5004, 5005})) << "by level, equal levels as listed";
    EXPECT_EQ(SlotHeroes(*choose), (std::vector<std::string>{"-", "-"}));

    Click(*choose, 5001);
    Click(*choose, 5002);
    EXPECT_EQ(SlotHeroes(*choose), (std::vector<std::string>{"5001", "5002"}));
    // Both places are taken, so the third hero replaces the one in the last place, 5002, and 5001
    // stays.
    Click(*choose, 5004);
    EXPECT_EQ(SlotHeroes(*choose), (std::vector<std::string>{"5001", "5004"}));
    EXPECT_FALSE(Checked(*choose, 5002)) << "the replaced hero's check mark goes";
    EXPECT_TRUE(Checked(*choose, 5004));

    // The slots show the chosen heroes packed in order of place. 5004 keeps the second place but
    // moves up to the first slot, because the first place is now empty.
    Press(choose->Slots()[0]->_btnCancell.get());
    EXPECT_EQ(SlotHeroes(*choose), (std::vector<std::string>{"5004", "-"}));
    EXPECT_FALSE(Checked(*choose, 5001));
    // 5002 takes the free first place and so shows ahead of 5004, although it was picked later.
    Click(*choose, 5002);
    EXPECT_EQ(SlotHeroes(*choose), (std::vector<std::string>{"5002", "5004"})) << "the freed first place";
}

TEST_F(UICampaignTaskTest, ALowHeroIsRefusedAndAHeroOutOnATaskOnlyLosesItsMask) {
    UICampaignTaskChooseHero* choose = Choose();
    ASSERT_NE(choose, nullptr);
    // Level 5 against the required 10: a message, and nothing is selected.
    Click(*choose, 5005);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:campaign_text_208|1000"}));
    EXPECT_EQ(choose->Selection().Count(), 0u);

    CampaignChooseHeroItem* away = choose->CellOf(5003);
    ASSERT_NE(away, nullptr);
    EXPECT_TRUE(Shown(away->_imgMask.get()));
    EXPECT_EQ(TextOf(away->_txtJinX.get()), "T:campaign_text_209");
    // Level 20 would qualify, but 5003 is out on task 103. The click removes the mask and leaves
    // the cell in PreSelect, without selecting the hero; the one message counted below is still
    // that of 5005.
    Click(*choose, 5003);
    EXPECT_FALSE(Shown(away->_imgMask.get()));
    EXPECT_EQ(away->ButtonType(), EHeroCampaignChooseType::PreSelect);
    EXPECT_EQ(choose->Selection().Count(), 0u);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(UICampaignTaskTest, TheAutomaticChoiceFillsTheMissingPlacesWithTheLowestQualifiedLevels) {
    UICampaignTaskChooseHero* choose = Choose();
    ASSERT_NE(choose, nullptr);
    Click(*choose, 5001);
    // One place is missing. 5005 is below level 10 and 5003 is away, so the lowest that qualify
    // are 5002 and 5004, both level 12, and the first listed wins.
    Press(choose->_textBtnChoose->GameObject().GetComponent<eng::Button>());
    EXPECT_EQ(SlotHeroes(*choose), (std::vector<std::string>{"5001", "5002"})) << "5002 before 5004, as listed";
    EXPECT_TRUE(Checked(*choose, 5002));
    EXPECT_FALSE(Checked(*choose, 5004));

    Press(choose->Slots()[0]->_btnCancell.get());
    EXPECT_EQ(SlotHeroes(*choose), (std::vector<std::string>{"5002", "-"})) << "the rest move up";
    // This frees the second place, which 5002 still held while showing in the first slot. The
    // first place was freed before it.
    Press(choose->Slots()[0]->_btnCancell.get());
    ASSERT_EQ(choose->Selection().Count(), 0u);
    // 5002 is chosen first and gets the second place; 5004 follows into the first, so it shows in
    // front.
    Press(choose->_textBtnChoose->GameObject().GetComponent<eng::Button>());
    // The two freed places are taken back, the most recently freed (the second) first.
    EXPECT_EQ(SlotHeroes(*choose), (std::vector<std::string>{"5004", "5002"}));

    // Too few heroes that qualify: at level 25 only 5001, as 5003 is away.
    choose->Dispose();
    h.Frame();
    // Find takes the table's key, 1, not the task id 101.
    JCCampaignTaskData* row = JCManager::Instance()->GetConfig<JCCampaignTask>()->campaign_Task.Find(1);
    ASSERT_NE(row, nullptr);
    row->hero = {2, 25};
    choose = Choose();
    ASSERT_NE(choose, nullptr);
    Press(choose->_textBtnChoose->GameObject().GetComponent<eng::Button>());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:campaign_text_212|1000"}));
    // The automatic choice is all or nothing: 5001 qualifies, but it is not placed when the second
    // hero cannot be found.
    EXPECT_EQ(choose->Selection().Count(), 0u);
}

TEST_F(UICampaignTaskTest, TheConfirmationStartsTheTaskOnceAndClosesTheChoice) {
    UICampaignTaskChooseHero* choose = Choose();
    ASSERT_NE(choose, nullptr);
    // Picked before 5002 on purpose: the request must list the heroes by place, not by id.
    Click(*choose, 5004);
    eng::Button* sure = choose->_textBtnSure->GameObject().GetComponent<eng::Button>();
    Press(sure);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:campaign_text_212|1000"})) << "one hero short";
    Click(*choose, 5002);
    Press(sure);
    // Nothing is pumped between the two presses, so the second falls while the first request is
    // unanswered. With no screen lock to swallow it, the dialog itself must refuse it, as the
    // single request counted below shows.
    Press(sure);  // while the first waits
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "no lock";
    ASSERT_TRUE(net.Pump([&] { return mgr->Get<UICampaignTaskChooseHero>() == nullptr; }));
    EXPECT_EQ(net.Sent(kStart), 1u);
    EXPECT_EQ(net.Body(kStart), R"({"id":101,"heroIds":{"5004":true,"5002":true}})");
    EXPECT_EQ(Messages().back(), "T:campaign_text_74|1000");
    // The closing of the dialog and the new state are awaited separately; the redraw has to follow
    // the state, or the row would still show the task as not started.
    ASSERT_TRUE(net.Pump([&] { return Record(101) && Record(101)->state == 1; }));
    dlg->SetTaskView();
    EXPECT_TRUE(Shown(Row(101)->_btnUpSpeed.get())) << "the task runs";
}

}  // namespace
}  // namespace wendle::test
