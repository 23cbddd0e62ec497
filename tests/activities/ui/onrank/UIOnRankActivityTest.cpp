// The staged ranking activity's dialog and stage panel against the local server: the reveal once both sides are
// filled, the tab states of a running stage, the left countdown, the closing without a running event, the old
// form's mappings, and the stage panel's three tab states with their rank requests and task lists.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/onrank/OnRankUiFixture.h"
#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankActivityEndPanel.h"
#include "activities/ui/onrank/UIOnRankActivityLeftPanel.h"
#include "activities/ui/onrank/UIOnRankActivityStagePanel.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "activities/ui/onrank/UIStageBtnCtr.h"
#include "activities/ui/onrank/UIStageInfoItem.h"
#include "activities/ui/onrank/UIStageScoreList.h"
#include "activities/ui/onrank/UIStageTaskItem.h"
#include "app/ports/RankMgrPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "events/EventSender.h"
#include "player/RankMgr.h"
#include "player/TaskItemData.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Status = UIStageBtnCtr::TabBtnStatus;

// Helpers that let the tests read widgets without null checks of their own, and open the dialog up
// to the point where it is visible.
class UIOnRankActivityTest : public OnRankUiTest {
protected:
    // Tabs count from 1, as in btnStage1 to btnStage4. The result is null when the node or its
    // controller is missing.
    static UIStageBtnCtr* Tab(UIOnRankActivity* dlg, int tab) {
        eng::SceneObject* o = In(dlg, ("btnStage" + std::to_string(tab)).c_str());
        return o ? o->GetComponent<UIStageBtnCtr>() : nullptr;
    }
    // The marker keeps a missing label apart from one that is present but empty, a difference the
    // finished tab relies on.
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }
    // A missing widget counts as off. Only the widget's own flag is read, so a widget under a
    // hidden parent still counts as on.
    static bool On(const eng::Ref<eng::SceneObject>& o) { return o && o->ActiveSelf(); }
    template <class C>
    static bool On(const eng::Ref<C>& c) {
        return c && c->GameObject().ActiveSelf();
    }
    /// The ids of the shown task of each listed group, in list order.
    static std::vector<int32_t> ListedTasks(UIOnRankActivityStagePanel* panel) {
        std::vector<int32_t> ids;
        for (const auto& group : panel->Shown()) {
            TaskItemPtr task = group ? group->CurShowTask() : nullptr;
            // A group without a task is listed as 0 instead of being skipped, so the positions
            // still match the panel's order.
            ids.push_back(task ? task->id : 0);
        }
        return ids;
    }
    /// Waits for the stage rank reply of the running tab; the dialog is then shown.
    UIOnRankActivity* OpenRevealed(size_t turn) {
        UIOnRankActivity* dlg = OpenActivity(turn);
        EXPECT_NE(dlg, nullptr);
        if (dlg) {
            // Alpha 1 means that both sides have reported, so the first rank request has been
            // answered when this returns. Tests that count requests build on that.
            EXPECT_TRUE(net.Pump([&] { return dlg->Alpha() == 1.0f; }));
        }
        return dlg;
    }
};

// The dialog is opened directly here, because OpenActivity would wait for the config reply and
// miss the first report.
TEST_F(UIOnRankActivityTest, TheDialogStaysTransparentUntilBothSidesReport) {
    // The alpha each report leaves behind (the dialog handles each report before this owner).
    std::vector<std::pair<std::string, float>> seen;
    CEventOwner owner;
    auto note = [&](const char* side) {
        // A value of -1 would show that the dialog was gone at the time of the report. It cannot
        // be mistaken for a real alpha.
        UIOnRankActivity* d = mgr->Get<UIOnRankActivity>();
        seen.emplace_back(side, d ? d->Alpha() : -1.0f);
    };
    mgr->OpenUI("UIOnRankActivity", nullptr, false);
    ASSERT_TRUE(Until([this] { return mgr->Get<UIOnRankActivity>() && mgr->Get<UIOnRankActivity>()->IsShow(); }));
    // Registered only after the dialog is shown, so this handler sees the alpha the dialog has
    // already set for the same event.
    CEventManager::RegEventHandler<CEvent::LoadLeftPanelFinish>(
        &owner, [&](const EventSender&, const CEvent::LoadLeftPanelFinish&) { note("left"); });
    CEventManager::RegEventHandler<CEvent::LoadRightPanelFinish>(
        &owner, [&](const EventSender&, const CEvent::LoadRightPanelFinish&) { note("right"); });
    UIOnRankActivity* dlg = mgr->Get<UIOnRankActivity>();
    EXPECT_EQ(dlg->Alpha(), 0.0f);
    ASSERT_TRUE(net.Pump([&] { return seen.size() == 2; }));
    // The list checks order and effect together: after the left report the dialog is still
    // transparent, and the right report makes it visible.
    const std::vector<std::pair<std::string, float>> want = {{"left", 0.0f}, {"right", 1.0f}};
    EXPECT_EQ(seen, want) << "the config reply fills the left side; the stage ranking's reply the right";
}

// The first config reply has stage 3 running, which puts all three tab states on the screen at
// once.
TEST_F(UIOnRankActivityTest, WithStageThreeRunningTheTabsTakeTheirStatesAndTheLeftSideCountsToItsTailsEnd) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    const Status want[] = {Status::finished, Status::finished, Status::opening, Status::unOpen};
    for (int tab = 1; tab <= 4; ++tab) {
        UIStageBtnCtr* button = Tab(dlg, tab);
        ASSERT_NE(button, nullptr) << tab;
        EXPECT_EQ(button->Status(), want[tab - 1]) << tab;
        // The lock follows the state unOpen and the selection frame follows the running stage, so
        // each is expected on exactly one tab.
        EXPECT_EQ(On(button->_imgLock), tab == 4) << tab;
        EXPECT_EQ(On(button->_imgSelect), tab == 3) << tab;
    }
    UIOnRankActivityStagePanel* stage = dlg->StagePanel();
    ASSERT_TRUE(stage && stage->GameObject().ActiveSelf());
    EXPECT_FALSE(dlg->EndPanel()->GameObject().ActiveSelf());
    EXPECT_EQ(stage->CurTabIndex(), 3);
    EXPECT_EQ(stage->CurRankType(), ERankType::RANK_TYPE_TOPRANK_THIRD);
    // Stage 3 began an hour ago and runs a day with an hour's tail: the event ends a day from now.
    const int64_t end = UIOnRankActivity::GetTotalEndTimeByCurStageIndex(2);
    UIOnRankActivityLeftPanel* left = dlg->LeftPanel();
    // The countdown was started earlier than the clock is read here, so a difference of up to two
    // seconds is accepted.
    EXPECT_NEAR(static_cast<double>(left->RemainTime()), static_cast<double>(end - Utility::GetServerTime()), 2);
    EXPECT_EQ(Text(left->_txtAllEndTime), Utility::ToDHM(static_cast<int32_t>(left->RemainTime())));
    EXPECT_EQ(left->AwardList().size(), 2u) << "the total ranking's two rewards";
    // The running tab counts to the end of its running time.
    EXPECT_EQ(Text(stage->_txtRemainTime),
              "(" + Utility::ToDHM(static_cast<int32_t>(stage->RemainTime())) + "T:onRankTip_25)");
    EXPECT_EQ(Text(stage->_txtStageName), "T:onRankTip_10");
    // Three rewards identify the list of stage 3; the other stages have one each.
    EXPECT_EQ(stage->AwardList().size(), 3u);
}

// Both ways end without a message: a reply that names no event, and a failure reported while the
// dialog still waits.
TEST_F(UIOnRankActivityTest, WithoutARunningEventOrWithAFailedConfigRequestTheDialogClosesSilently) {
    // Four config replies are used up first. The fifth sets neither event id, so the dialog closes
    // itself and the lookup gives null.
    EXPECT_EQ(OpenActivity(5), nullptr) << "neither id set";
    // A failed request: the activity manager reports the failure while the dialog waits.
    mgr->OpenUI("UIOnRankActivity", nullptr, false);
    ASSERT_TRUE(Until([this] { return mgr->Get<UIOnRankActivity>() && mgr->Get<UIOnRankActivity>()->IsShow(); }));
    // The failure is fired by hand, so it arrives at a known moment while the dialog is open.
    CEventManager::FireEvent(EventSender(), CEvent::ActiveCenterFail(false));
    h.Frame();
    EXPECT_EQ(mgr->Get<UIOnRankActivity>(), nullptr);
    EXPECT_EQ(UIPopupTips::tips(), "");
}

// The old form uses its own rank types, task groups and reward stages. The same tabs must lead to
// them without the panels asking which form is running.
TEST_F(UIOnRankActivityTest, AnOldFormServerMapsToItsOwnTypesGroupsAndFinalStage) {
    UIOnRankActivity* dlg = OpenRevealed(4);
    ASSERT_NE(dlg, nullptr);
    // The fixture set this to true, so the change comes from the fourth config reply.
    EXPECT_FALSE(UIOnRankActivity::InNewServer());
    EXPECT_EQ(UIOnRankActivity::FitRankType(ERankType::RANK_TYPE_TOPRANK_SECOND),
              ERankType::RANK_TYPE_OLD_TOPRANK_SECOND);
    EXPECT_EQ(UIOnRankActivity::TabIndex2GroupID(2), 20029);
    // Tab 5 does not exist, and group 0 stands for no group.
    EXPECT_EQ(UIOnRankActivity::TabIndex2GroupID(5), 0);
    // Types that do not belong to this activity pass through unchanged in either form.
    EXPECT_EQ(UIOnRankActivity::FitRankType(ERankType::RANK_TYPE_BATTLE_ZONE_ARENA),
              ERankType::RANK_TYPE_BATTLE_ZONE_ARENA);
    EXPECT_EQ(dlg->StagePanel()->CurRankType(), ERankType::RANK_TYPE_OLD_TOPRANK_SECOND);
    auto dialogs = std::make_shared<FakeDialogs>();
    // The fake is installed after the dialog has opened, so it records just the click that
    // follows.
    DialogsPort::Install(dialogs);
    ASSERT_TRUE(ui.Click("_btnTotalRankList"));
    ASSERT_EQ(dialogs->calls.size(), 1u);
    const FakeDialogs::Call& open = dialogs->calls.front();
    EXPECT_EQ(open.texts, std::vector<std::string>{"UIOnRankResultList"});
    EXPECT_TRUE(open.needwait);
    ASSERT_TRUE(open.context.has_value());
    // The pointer form of any_cast gives null on a wrong type, which the next check reports, where
    // the other form would throw.
    const auto* args = std::any_cast<UIOnRankResultList::RankModelArguments>(&open.context->customContex);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->stage, 3211);
    EXPECT_EQ(args->rankType, ERankType::RANK_TYPE_OLD_TOPRANK);
}

// Two texts must be kept apart: onRankTip_18 for an end that has been reached before counting
// starts, and onRankTip_1 for a countdown that runs out on screen.
TEST_F(UIOnRankActivityTest, TheLeftCountdownShowsTheEndTextsAtAndPastItsEnd) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    UIOnRankActivityLeftPanel* left = dlg->LeftPanel();
    // An end equal to the current time counts as reached, so no countdown starts.
    left->UpdateRemainTime(Utility::GetServerTime());
    EXPECT_EQ(Text(left->_txtAllEndTime), "T:onRankTip_18") << "an end not after now";
    left->UpdateRemainTime(Utility::GetServerTime() + 2);
    ASSERT_TRUE(Until([&] { return Text(left->_txtAllEndTime) == "T:onRankTip_1"; }, 200));
    // Two more seconds would let a countdown that is still running overwrite the final text.
    h.RunFor(2.0, kDt);
    EXPECT_EQ(Text(left->_txtAllEndTime), "T:onRankTip_1") << "and it stays";
}

TEST_F(UIOnRankActivityTest, AnUnopenedTabPreviewsItsTasksWithoutAskingForTheRanking) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    UIOnRankActivityStagePanel* stage = dlg->StagePanel();
    // Opening has already sent a request for the running stage, so the test compares with this
    // count and not with 0.
    const size_t asked = net.Sent(kRank);
    ASSERT_TRUE(Press(ui, Tab(dlg, 4)->_button));
    h.Frame();
    EXPECT_EQ(stage->Status(), Status::unOpen);
    EXPECT_FALSE(On(stage->_txtMyRankNum));
    EXPECT_FALSE(On(stage->_btnMyRank));
    EXPECT_FALSE(On(stage->_txtMyRankScore));
    // The unopened tab ends its text with onRankTip_24, where the running one uses onRankTip_25.
    EXPECT_EQ(Text(stage->_txtRemainTime),
              "(" + Utility::ToDHM(static_cast<int32_t>(stage->RemainTime())) + "T:onRankTip_24)");
    EXPECT_EQ(ListedTasks(stage), (std::vector<int32_t>{1801, 1802}));
    for (const auto& group : stage->Shown()) {
        // The preview shows the tasks as not started, and the row below therefore shows no claim
        // button.
        EXPECT_EQ(group->CurShowTask()->CurState(), static_cast<int32_t>(ETaskState::QUEST_STAT_NOT_START));
    }
    ScrollViewFiller* list = stage->_scrollViewFiller.get();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->ActiveItems.empty());
    UIStageTaskItem* row = list->ActiveItems.front().As<UIStageTaskItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(On(row->_txtUnStart));
    EXPECT_FALSE(On(row->_btnGet));
    // Half a second leaves room for a request that is sent late.
    h.RunFor(0.5, kDt);
    EXPECT_EQ(net.Sent(kRank), asked);
}

// A finished stage still shows its ranking, so the panel asks for it on every switch, while its
// countdown gives way to an end text.
TEST_F(UIOnRankActivityTest, AFinishedTabEndsItsCountdownAndAsksForItsRankingAgain) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    UIOnRankActivityStagePanel* stage = dlg->StagePanel();
    const size_t asked = net.Sent(kRank);
    ASSERT_TRUE(Press(ui, Tab(dlg, 2)->_button));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRank) == asked + 1 && Idle(kRank); }));
    EXPECT_EQ(Text(stage->_txtRemainTime), "");
    EXPECT_EQ(Text(stage->_txtEnd), "T:onRankTip_18");
    // Bodies are indexed from 0, so the earlier count is the index of the new request.
    const std::string body = net.Body(kRank, asked);
    // The parts are searched one by one, so the order of the fields in the body does not matter.
    for (const char* part : {R"("type":16)", R"("number":50)", R"("selfRank":true)", R"("isActivity":false)"}) {
        EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
    }
    EXPECT_EQ(ListedTasks(stage), (std::vector<int32_t>{1601}));
}

TEST_F(UIOnRankActivityTest, TheRunningTabListsTheLowerTargetFirstAndShowsTheOwnPlace) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    UIOnRankActivityStagePanel* stage = dlg->StagePanel();
    // Targets 5000 (1701) and 1000 (1702).
    EXPECT_EQ(ListedTasks(stage), (std::vector<int32_t>{1702, 1701}));
    // Places are sent as an index from 0 and shown from 1: index 98 becomes place 99.
    EXPECT_EQ(Text(stage->_txtMyRankNum), "place 99") << "the first reply holds place index 98";
    EXPECT_EQ(Text(stage->_txtMyRankScore), "score 4321");
    // A reply of another type changes nothing.
    Ranks()->_ReqRankData(ERankType::RANK_TYPE_TOPRANK_FIRST, nullptr, false);
    // This request uses up the server's second rank reply, so that the press further down receives
    // the third. The count is 2 because opening the dialog sent the first.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRank) == 2 && Idle(kRank); }));
    h.Frame();
    EXPECT_EQ(Text(stage->_txtMyRankNum), "place 99");
    // The third reply holds no place: place 0.
    ASSERT_TRUE(Press(ui, Tab(dlg, 3)->_button));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRank) == 3 && Idle(kRank); }));
    h.Frame();
    // Place 0 stands for no place. It replaces the earlier 99, so an old place does not remain on
    // the screen.
    EXPECT_EQ(Text(stage->_txtMyRankNum), "place 0");
}

// A failure must still complete the right side, as the dialog would otherwise wait for a report
// that never comes.
TEST_F(UIOnRankActivityTest, AFailedStageRankingReportsTheSideFilledWithoutTheOwnPlace) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    UIOnRankActivityStagePanel* stage = dlg->StagePanel();
    // The two presses use up the second and third rank replies, so the next request is the fourth.
    for (int tab : {2, 1}) {
        const size_t n = net.Sent(kRank) + 1;
        ASSERT_TRUE(Press(ui, Tab(dlg, tab)->_button));
        ASSERT_TRUE(net.Pump([&] { return net.Sent(kRank) == n && Idle(kRank); }));
    }
    // The tap starts after those presses and so does not count their reports.
    EventTap<CEvent::LoadRightPanelFinish> tap;
    ASSERT_TRUE(Press(ui, Tab(dlg, 3)->_button));  // the fourth request, which the server never answers
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRank) == 4; }));
    h.RunFor(0.5, kDt);
    // Without an answer there is no report, which shows that the one below comes from the failure.
    EXPECT_TRUE(tap.Of<CEvent::LoadRightPanelFinish>().empty());
    CEventManager::FireEvent(EventSender(), CEvent::RankFail(0));
    EXPECT_EQ(tap.Of<CEvent::LoadRightPanelFinish>().size(), 1u);
    EXPECT_FALSE(On(stage->_txtMyRankNum));
    EXPECT_FALSE(On(stage->_btnMyRank));
    // A failure nobody waits for changes nothing.
    CEventManager::FireEvent(EventSender(), CEvent::RankFail(0));
    // The first failure ended the wait, so the count stays at 1.
    EXPECT_EQ(tap.Of<CEvent::LoadRightPanelFinish>().size(), 1u);
}

// The state is first set by hand to see each widget, then drawn from the real task to claim it.
TEST_F(UIOnRankActivityTest, ATaskRowShowsOneStateWidgetAndClaimsItsShownTask) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    ScrollViewFiller* list = dlg->StagePanel()->_scrollViewFiller.get();
    ASSERT_TRUE(list && !list->ActiveItems.empty());
    UIStageTaskItem* row = list->ActiveItems.front().As<UIStageTaskItem>();
    ASSERT_NE(row, nullptr);
    // The first row is task 1702, because the lower target comes first.
    EXPECT_EQ(Text(row->_txtScoreNum), "target 1000");
    EXPECT_EQ(row->AwardList().size(), 1u);
    // The four flags stand for the row's widgets: not started, unfinished, claim button and taken.
    // Each row of the table expects exactly one to be on.
    struct Case {
        int32_t status;
        bool unStart, unfinish, get, got;
    };
    const Case cases[] = {{-1, true, false, false, false},
                          {0, false, true, false, false},
                          {1, false, false, true, false},
                          {2, false, false, false, true},
                          {7, false, false, false, true}};  // another value changes nothing
    // The order of the cases matters: 7 is not a known state and leaves the widgets as the case
    // before, 2, has set them.
    for (const Case& c : cases) {
        row->SetStatus(c.status);
        EXPECT_EQ(On(row->_txtUnStart), c.unStart) << c.status;
        EXPECT_EQ(On(row->_txtUnfinish), c.unfinish) << c.status;
        EXPECT_EQ(On(row->_btnGet), c.get) << c.status;
        EXPECT_EQ(On(row->_txtGot), c.got) << c.status;
    }
    // The loop left the row showing the taken mark. This draws it from its task again, which is
    // waiting for its claim.
    row->UpdateContent();
    ASSERT_TRUE(On(row->_btnGet)) << "1702 waits for its reward";
    ASSERT_TRUE(Press(ui, row->_btnGet));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1 && Idle("game.receiveQuestReward"); }));
    EXPECT_NE(net.Body("game.receiveQuestReward").find(R"("questId":1702)"), std::string::npos);
    // The change to taken comes with the quest update and not with the click, so the test keeps
    // the network running until it shows.
    ASSERT_TRUE(net.Pump([&] { return On(row->_txtGot); })) << "the quest update redraws the list";
}

// The dialogs are recorded and not opened, so the test can check the arguments each button passes
// on.
TEST_F(UIOnRankActivityTest, TheRulesAndRankingButtonsOpenTheirDialogsWithTheShownStage) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    auto dialogs = std::make_shared<FakeDialogs>();
    DialogsPort::Install(dialogs);
    ASSERT_TRUE(Press(ui, dlg->LeftPanel()->_btnTip));
    ASSERT_TRUE(Press(ui, dlg->StagePanel()->_btnMyRank));
    ASSERT_TRUE(Press(ui, dlg->StagePanel()->_btnDetail));
    // The calls are recorded in the order of the presses: the rules notice, the ranking, the
    // stage's score list.
    ASSERT_EQ(dialogs->calls.size(), 3u);
    EXPECT_EQ(dialogs->calls[0].texts, std::vector<std::string>{"UINoticeDialog"});
    const auto* notice = std::any_cast<NoticeDialogData>(&dialogs->calls[0].context->customContex);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title, "T:onRankTip_19");
    EXPECT_EQ(notice->desc, "T:onRankTip_20");
    // The notice opens without the wait flag, while the two ranking dialogs below set it.
    EXPECT_FALSE(dialogs->calls[0].needwait);
    const auto* rank = std::any_cast<UIOnRankResultList::RankModelArguments>(&dialogs->calls[1].context->customContex);
    ASSERT_NE(rank, nullptr);
    // 3204 is the key of stage 3's place rewards, and the score list further down gets the same
    // value.
    EXPECT_EQ(rank->stage, 3204);
    EXPECT_EQ(rank->rankType, ERankType::RANK_TYPE_TOPRANK_THIRD);
    EXPECT_TRUE(dialogs->calls[1].needwait);
    const auto* rules = std::any_cast<UIStageScoreList::StageScoreArguments>(&dialogs->calls[2].context->customContex);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->stage, 3204);
    // The group of stage 3's tasks goes along with the stage, so the score list needs no mapping
    // of its own.
    EXPECT_EQ(rules->taskGroup, 20017);
    EXPECT_EQ(rules->status, Status::opening);
    EXPECT_TRUE(dialogs->calls[2].needwait);
}

TEST_F(UIOnRankActivityTest, ATabOutsideTheFourStagesShowsAnEmptyStageAndAsksForNothing) {
    UIOnRankActivity* dlg = OpenRevealed(1);
    ASSERT_NE(dlg, nullptr);
    UIOnRankActivityStagePanel* stage = dlg->StagePanel();
    const size_t asked = net.Sent(kRank);
    // The values next to the valid range 1 to 4 on both sides.
    for (int tab : {0, 5}) {
        // No button exists for these tabs, so the event a button would send is fired directly.
        CEventManager::FireEvent(EventSender(), CEvent::SelectTabBtn(tab, Status::opening));
        EXPECT_TRUE(stage->Shown().empty()) << tab;
        EXPECT_TRUE(stage->AwardList().empty()) << tab;
        EXPECT_EQ(Text(stage->_txtStageName), "") << tab;
        EXPECT_FALSE(On(stage->_txtMyRankNum)) << tab;
    }
    h.RunFor(0.5, kDt);
    EXPECT_EQ(net.Sent(kRank), asked);
    // A tab without a stage maps to the type of the total ranking.
    EXPECT_EQ(UIOnRankActivityStagePanel::TabIndex2RankType(5), ERankType::RANK_TYPE_TOPRANK);
}

// The end panel needs the rankings of four stages and the total one. It gathers them by type and
// draws once when the set is complete.
TEST_F(UIOnRankActivityTest, TheEndPanelDrawsOnceAllFiveRankTypesAreIn) {
    UIOnRankActivity* dlg = OpenActivity(3);
    ASSERT_NE(dlg, nullptr);
    UIOnRankActivityEndPanel* end = dlg->EndPanel();
    ASSERT_TRUE(end->GameObject().ActiveSelf());
    EXPECT_FALSE(dlg->StagePanel()->GameObject().ActiveSelf());
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRank) == 5; }));
    const char* types[] = {R"("type":15)", R"("type":16)", R"("type":17)", R"("type":18)", R"("type":19)"};
    // The requests go out in ascending order of their types, so the index of the body decides
    // which type is expected.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NE(net.Body(kRank, i).find(types[i]), std::string::npos) << net.Body(kRank, i);
    }
    // Fed by hand from here: no further request goes out.
    RankMgrPort::Install(nullptr);
    end->UpdateUI();
    // Type 17 comes twice: these five events hold only four different types, so a panel that
    // merely counted replies would draw too early.
    for (int type : {19, 17, 17, 15, 18}) {
        CEventManager::FireEvent(EventSender(), CEvent::RankSuccess(type));
        EXPECT_EQ(end->Draws(), 0) << type;
    }
    // Type 16 is the last one missing and completes the set.
    CEventManager::FireEvent(EventSender(), CEvent::RankSuccess(16));
    EXPECT_EQ(end->Draws(), 1);
    ASSERT_EQ(end->StageRows().size(), 4u);
    const char* names[] = {"T:onRankTip_8", "T:onRankTip_9", "T:onRankTip_10", "T:onRankTip_11"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Text(end->StageRows()[i]->_txtStageName), names[i]);
    }
    // Type 19 was reported first and still stands last, so the collection is ordered by type and
    // not by arrival.
    EXPECT_EQ(end->Collected().back().type, 19);
    // No own place is known here, and the label then shows 0.
    EXPECT_EQ(Text(end->_txtRank), "total place 0");
    EXPECT_EQ(end->AwardList().size(), 2u);
    EXPECT_EQ(dlg->Alpha(), 1.0f);
    // The set is already complete, so a further reply must not draw the rows a second time.
    CEventManager::FireEvent(EventSender(), CEvent::RankSuccess(15));
    EXPECT_EQ(end->Draws(), 1) << "a later reply draws nothing";
}

// With one ranking missing the set never completes. A failure has to reveal the dialog, or it
// would stay invisible while open.
TEST_F(UIOnRankActivityTest, WithTypeEighteenNeverAnsweredAFailedRankingRevealsTheDialog) {
    UIOnRankActivity* dlg = OpenActivity(3);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRank) == 5; }));
    // Gives the other replies time to arrive, so the zero draws below are due to the missing type
    // alone.
    h.RunFor(0.5, kDt);
    EXPECT_EQ(dlg->EndPanel()->Draws(), 0);
    EXPECT_EQ(dlg->Alpha(), 0.0f);
    CEventManager::FireEvent(EventSender(), CEvent::RankFail(0));
    EXPECT_EQ(dlg->EndPanel()->Draws(), 0) << "nothing is drawn";
    EXPECT_EQ(dlg->Alpha(), 1.0f);
}

}  // namespace
}  // namespace wendle::test
