// The defend-target dialog: its registration, the countdown before the deadline, the raid and its hand-over, the
// result by the final task's state, and every way out.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/newbie_operation/DefendTargetFixture.h"
#include "activities/ui/events/newbie_operation/UIOperationDefendTarget.h"
#include "activities/ui/events/newbie_operation/UIOperationDefendTargetAni.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIBPAwardItem.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Opens the real dialog on the data of the base fixture and reads its widgets by name through the
// dialog's UILink. The tab chosen at the opening decides the start: 0 shows the main view at once,
// 1 plays the planes and 2 the bombs before the result. Leaving the dialog disposes it, so the
// tests check the instance, the claims in `sent` and the done event together. Tests that loop over
// cases reset the tasks and let a moment pass after each dialog.
class UIOperationDefendTargetTest : public DefendTargetTest {
protected:
    // Null when the dialog has no UILink or the link gives nothing for the name. The helpers below
    // turn that into a value no correct widget would give.
    static eng::SceneObject* Widget(const UIOperationDefendTarget& d, const char* name) {
        UILink* link = d.GameObject().GetComponent<UILink>();
        return link ? link->Get(name) : nullptr;
    }
    static bool Shown(const UIOperationDefendTarget& d, const char* name) {
        eng::SceneObject* o = Widget(d, name);
        return o && o->ActiveSelf();
    }
    static std::string Text(const UIOperationDefendTarget& d, const char* name) {
        eng::SceneObject* o = Widget(d, name);
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // The raid's component sits on the animation widget, so it can be fetched even while the main
    // view is showing.
    static UIOperationDefendTargetAni* Raid(const UIOperationDefendTarget& d) {
        eng::SceneObject* o = Widget(d, "goAnimation");
        return o ? o->GetComponent<UIOperationDefendTargetAni>() : nullptr;
    }
    static std::string Sprite(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        // Empty both without an image and without a helper on it, so the bomb test treats that the
        // same as no picture.
        return helper ? helper->ResName() : "";
    }
    static float MaskAlpha(const UIOperationDefendTarget& d) {
        eng::SceneObject* o = Widget(d, "imgMask");
        // -1 lies outside the range of an alpha, so a missing mask fails both the comparison with
        // 0 and the one with 140/255.
        return o ? o->GetComponent<eng::Image>()->color().a : -1;
    }
    static bool Grey(const UIOperationDefendTarget& d) {
        eng::SceneObject* o = Widget(d, "imgBg");
        // The background counts as grey when it carries the shared grey material itself; its
        // colour is not looked at.
        return o && o->GetComponent<eng::Image>()->material() == UIUtils::UIGreyMat();
    }
    /// Steps frames until the raid hands over to the result (bounded).
    bool RaidEnds(const UIOperationDefendTarget& d) {
        return Until([&] { return Shown(d, "goMainUI"); }, 64 * 5);
    }
};

TEST_F(UIOperationDefendTargetTest, ItIsRegisteredOnTheDialogLayerAndItsInstanceLivesUntilItIsDisposed) {
    Tasks({2, 2}, 0);
    StartedAgo(10);
    OpensAndGoes<UIOperationDefendTarget>("UIOperationDefendTarget", CUILayer::DIALOGUE_WINDOW);
}

// One pre-task is running and one is rewarded, so both looks of a row appear at once. The final
// task is shown by its rewards and gets no row.
TEST_F(UIOperationDefendTargetTest, BeforeTheDeadlineItCountsDownWithTheTasksButNoResultAndNoRowForTheFinalTask) {
    Tasks({0, 2}, 0);
    StartedAgo(100);  // 500 s left
    UIOperationDefendTarget* d = OpenOn(0);
    ASSERT_NE(d, nullptr);
    Run(0.1);
    EXPECT_EQ(d->TabIndex(), 0);
    EXPECT_TRUE(Shown(*d, "goMainUI"));
    EXPECT_FALSE(Shown(*d, "goAnimation"));
    EXPECT_TRUE(Shown(*d, "goTitle"));
    // Still 500 although a tenth of a second has passed, since the text moves in whole seconds.
    EXPECT_EQ(Text(*d, "txtRemainTime"), Utility::ToSymbolTime(500));
    EXPECT_EQ(Text(*d, "txtTip"), "T:target_task_text_8");
    EXPECT_TRUE(Shown(*d, "goTip"));
    EXPECT_FALSE(Shown(*d, "btnReward"));
    EXPECT_FALSE(Shown(*d, "btnContinue"));
    EXPECT_TRUE(Shown(*d, "btnUnComplete"));
    EXPECT_TRUE(Shown(*d, "goAwardList"));
    EXPECT_FALSE(Grey(*d));

    // One row per pre-task in id order, none for 1303; a running task can be gone to, a finished one is marked.
    ASSERT_EQ(d->TaskRows().size(), 2u);
    // What a row shows: the go button and the open background for a running task, the mark and the
    // finished background for a completed one.
    struct Row {
        bool go, complete, bgUncomplete, bgComplete;
        eng::Color colour;
    };
    const Row rows[] = {{true, false, true, false, {255 / 255.0F, 227 / 255.0F, 187 / 255.0F}},
                        {false, true, false, true, {139 / 255.0F, 132 / 255.0F, 132 / 255.0F}}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        eng::SceneObject* row = d->TaskRows()[i].get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->ActiveSelf());
        EXPECT_EQ(row->parent(), Widget(*d, "goTaskList"));
        EXPECT_EQ(row->FindChild("btnGo")->ActiveSelf(), rows[i].go);
        EXPECT_EQ(row->FindChild("imgComplete")->ActiveSelf(), rows[i].complete);
        EXPECT_EQ(row->FindChild("imgBgUncomplete")->ActiveSelf(), rows[i].bgUncomplete);
        EXPECT_EQ(row->FindChild("imgBgComplete")->ActiveSelf(), rows[i].bgComplete);
        const auto* desc = row->FindChild("txtDesc")->GetComponent<eng::Text>();
        // The rows must follow the ids, so row 0 is 1301 and reads "T:task_1301(3/10)", and row 1
        // is 1302 with 10/10.
        const std::string id = std::to_string(1301 + i);
        EXPECT_EQ(desc->text(), "T:task_" + id + "(" + (i == 0 ? "3" : "10") + "/10)");
        EXPECT_FLOAT_EQ(desc->color().g, rows[i].colour.g);
        EXPECT_FLOAT_EQ(desc->color().b, rows[i].colour.b);
    }
    // The final task's rewards, unclaimed.
    ASSERT_EQ(d->AwardCells().size(), 2u);
    for (const auto& cell : d->AwardCells()) {
        auto* item = cell->GetComponent<UIBPAwardItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Status(), UIBPAwardItem::AwardStatus::Unsigned);
        EXPECT_EQ(cell->parent(), Widget(*d, "goContent"));
    }
    // The second cell must hold the second reward, so the cells keep the order of the task's award
    // list.
    EXPECT_EQ(d->AwardCells()[1]->GetComponent<UIBPAwardItem>()->Item().id, 32102);

    // With the tenth of a second from above, 2.1 seconds have passed, which leaves 498 on the
    // label.
    Run(2);
    EXPECT_EQ(Text(*d, "txtRemainTime"), Utility::ToSymbolTime(498)) << "once a second";

    // Closing before the deadline only puts the dialog away.
    EventTap<CEvent::OperationDefendTargetDone> done;
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(UIOperationDefendTarget::Instance(), nullptr);
    EXPECT_TRUE(Claims().empty());
    EXPECT_EQ(done.All().size(), 0u);
}

// The first half opens the dialog with neither tasks nor variable and expects empty lists. The
// second half uses the two ends of the 64-bit range as the start.
TEST_F(UIOperationDefendTargetTest, WithoutTheOperationItOpensAsLaidOutAndFarOffStartsNeitherWrapNorFail) {
    UIOperationDefendTarget* d = OpenOn(0);  // no tasks, no variable
    ASSERT_NE(d, nullptr);
    Run(0.1);
    EXPECT_TRUE(d->TaskRows().empty());
    EXPECT_TRUE(d->AwardCells().empty());
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(UIOperationDefendTarget::Instance(), nullptr);
    Run(0.1);

    struct Case {
        int64_t start;  // the variable's `last_time`
        bool over;
    };
    // Added after the empty opening, which needs list 13 to have no tasks.
    Tasks({2, 2}, 0);
    for (const Case& c :
         {Case{std::numeric_limits<int64_t>::max(), false}, Case{std::numeric_limits<int64_t>::min(), true}}) {
        SCOPED_TRACE(c.start);
        auto var = std::make_shared<CJsonVar>();
        // Adding the 600 seconds to the largest value, or subtracting the present time from the
        // smallest, would leave the 64-bit range, so the dialog has to limit the result instead of
        // wrapping it.
        var->last_time = c.start;
        player->time_vars.InsertOrAssign("qg_13", var);
        d = OpenOn(0);
        ASSERT_NE(d, nullptr);
        Run(0.1);
        EXPECT_EQ(d->TimeOver(), c.over);
        // A start in the far future shows the largest 32-bit number of seconds, and one in the far
        // past shows no time at all.
        EXPECT_EQ(Text(*d, "txtRemainTime"), c.over ? "" : Utility::ToSymbolTime(std::numeric_limits<int32_t>::max()));
        // Each case needs a new dialog, because the remaining time is worked out for the start
        // found at the opening.
        d->Dispose();
        Run(0.1);
    }
}

// Row 0 is the running task 1301, the one whose go button is visible.
TEST_F(UIOperationDefendTargetTest, ARunningRowsGoButtonJumpsByTheTasksTarget) {
    Tasks({0, 2}, 0);
    StartedAgo(100);
    UIOperationDefendTarget* d = OpenOn(0);
    ASSERT_NE(d, nullptr);
    EventTap<CEvent::GotoEvent> jumps;
    auto* go = d->TaskRows()[0]->FindChild("btnGo")->GetComponent<eng::Button>();
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(Press(ui, go));
    const auto fired = jumps.Of<CEvent::GotoEvent>();
    ASSERT_EQ(fired.size(), 1u);
    // The "7" stored as text in the task's gotoFunc arrives as the number of the jump target.
    EXPECT_EQ(static_cast<int32_t>(fired[0].gotoType), 7);
}

// The deadline passes while the dialog is already open, which is different from opening it
// afterwards.
TEST_F(UIOperationDefendTargetTest, WhenTheCountdownEndsOpenClosingClaimsLikeContinue) {
    Tasks({0, 2}, 0);
    StartedAgo(kDuration - 2);  // 2 s left
    UIOperationDefendTarget* d = OpenOn(0);
    ASSERT_NE(d, nullptr);
    // The flag turns over by itself when the countdown ends, without a new showing.
    ASSERT_TRUE(Until([&] { return d->TimeOver(); }, 64 * 4));
    EXPECT_EQ(Text(*d, "txtRemainTime"), "");
    EXPECT_TRUE(Shown(*d, "goTitle")) << "the rest waits for the next showing";
    ASSERT_TRUE(ui.Click("btnClose"));
    // The final task is at state 0 and the time is over, so closing now claims 1303. The same
    // button claims nothing before the deadline.
    EXPECT_EQ(Claims(), std::vector<int32_t>{1303});
    EXPECT_EQ(UIOperationDefendTarget::Instance(), nullptr);
}

// The pre-tasks are done in all three cases, so the differences come from the final task alone.
// State 1 gives the reward view; 0 and -1 both give the lost one.
TEST_F(UIOperationDefendTargetTest, AfterTheDeadlineTheResultFollowsTheFinalTask) {
    struct Case {
        int32_t last;  // the state of 1303
        const char* tip;
        bool reward, proceed, awards, grey;
    };
    const Case cases[] = {
        {1, "T:target_task_text_12", true, false, true, false},
        {0, "T:target_task_text_13", false, true, false, true},
        {-1, "T:target_task_text_13", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        // The previous case's states must go from the player, the manager and the table before
        // Tasks builds the next ones.
        player->quests.clear();
        TaskMgr::Instance()->Clear();
        quest->quest.clear();
        Tasks({2, 2}, c.last);
        // Five seconds past the deadline, so the dialog opens straight into the result and no
        // countdown runs.
        StartedAgo(kDuration + 5);
        UIOperationDefendTarget* d = OpenOn(0);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->IsCanGetAward(), c.last == 1);
        EXPECT_FALSE(Shown(*d, "goTitle"));
        EXPECT_EQ(Text(*d, "txtRemainTime"), "");
        EXPECT_FALSE(Shown(*d, "btnUnComplete"));
        EXPECT_EQ(Text(*d, "txtTip"), c.tip);
        EXPECT_EQ(Shown(*d, "btnReward"), c.reward);
        EXPECT_EQ(Shown(*d, "btnContinue"), c.proceed);
        // The rewards are visible just when they can be claimed; a lost operation hides them and
        // greys the background.
        EXPECT_EQ(Shown(*d, "goAwardList"), c.awards);
        EXPECT_EQ(Grey(*d), c.grey);
        d->Dispose();
        Run(0.1);
    }
}

// A lost operation is claimed by either button, which ends it. A claimable one is claimed by the
// reward button alone: closing it disposes the dialog without a claim and without the done event.
TEST_F(UIOperationDefendTargetTest, EachWayOutDisposesAndOnlyALostOrClaimableResultClaimsTheFinalTask) {
    struct Case {
        const char* name;
        int32_t last;        // the state of 1303
        const char* button;  // pressed
        bool claims;         // 1303 is claimed
        bool finished;       // `DefendTargetFinish` for the claim
    };
    const Case cases[] = {
        {"lost, continue", 0, "btnContinue", true, false},
        {"lost, close", 0, "btnClose", true, false},
        {"claimable, reward", 1, "btnReward", true, true},
        {"claimable, close", 1, "btnClose", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->quests.clear();
        TaskMgr::Instance()->Clear();
        quest->quest.clear();
        // Claims reads everything recorded so far, so without this a case would also see the
        // claims of the ones before it.
        sent.clear();
        Tasks({2, -1}, c.last);
        StartedAgo(kDuration + 5);
        UIOperationDefendTarget* d = OpenOn(0);
        ASSERT_NE(d, nullptr);
        EventTap<CEvent::OperationDefendTargetDone> done;
        ASSERT_TRUE(ui.Click(c.button));
        EXPECT_EQ(UIOperationDefendTarget::Instance(), nullptr);
        // Exactly one claim for 1303 or none, so a button that claims twice fails as well.
        EXPECT_EQ(Claims(), c.claims ? std::vector<int32_t>{1303} : std::vector<int32_t>{});
        EXPECT_EQ(done.All().size(), c.claims ? 1u : 0u);
        if (c.claims) {
            // The flag has to be known before the reply arrives, because the tip depends on
            // whether the claim was for a won operation.
            EXPECT_EQ(TaskMgr::Instance()->DefendTargetFinish(), c.finished);
            // The reply: a lost operation's claim comes without the success tip, a won one's with it.
            UIPopupTips::Show("", 0);
            // The recording sender answers nothing, so the reply is made by hand and sent through
            // the event the network would raise.
            auto rsp = std::make_shared<MsgRspReceiveQuestReward>();
            rsp->code = 0;
            // Creates whatever type the reply's data pointer holds, so the test need not name it.
            rsp->data = std::make_shared<decltype(rsp->data)::element_type>();
            auto msg = std::make_shared<CSTcpMsg>();
            msg->Rsp = rsp;
            CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventReceiveQuestReward(msg));
            EXPECT_EQ(UIPopupTips::tips(), c.finished ? "T:continue_purchase_gift_success" : "");
        }
        Run(0.1);
    }
}

// The same lost way out as above, but with a real request and its reply in place of the recorded
// ones.
TEST_F(UIOperationDefendTargetTest, ClosingALostOperationSendsTheFinalClaimAndItsReplyShowsNoSuccessTip) {
    constexpr const char* kClaim = "game.receiveQuestReward";
    // Removes the recorder installed by the fixture; while it is there the claim would end up in
    // `sent` and not reach the server.
    TaskMgr::Instance()->SetSender({});  // to the server
    LocalServerLogin net{h};
    ASSERT_TRUE(net.Start("defend-target.json"));  // over for 10000 s, 1302 still running, 1303 not reached
    ASSERT_TRUE(net.LogIn());
    // Comes after the login and supplies the table rows that the server's quest states refer to.
    Tasks({2, 0}, 0);  // the rows; the states are the server's
    UIOperationDefendTarget* d = OpenOn(0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Shown(*d, "btnContinue"));
    // Emptied before the claim, so that the empty tip at the end tells something about this reply.
    UIPopupTips::Show("", 0);
    EventTap<CEvent::OperationDefendTargetDone> done;
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(UIOperationDefendTarget::Instance(), nullptr);
    EXPECT_EQ(done.All().size(), 1u);
    // Waiting for the send alone would be too early: the tip can be judged only once the reply is
    // no longer outstanding.
    ASSERT_TRUE(
        net.Pump([&] { return net.Sent(kClaim) == 1 && !GameConnector::Instance()->Network().IsWaittingMsg(kClaim); }));
    // The whole body is compared, so the claim carries the quest id and nothing else.
    EXPECT_EQ(net.Body(kClaim), R"({"questId":1303})");
    EXPECT_EQ(UIPopupTips::tips(), "");
}

// Follows the plane raid in stages: two arrivals without a fade, the third one starting it, the
// half second it lasts, and the hand-over to the main view.
TEST_F(UIOperationDefendTargetTest, TheRaidFadesAtTheThirdOfFourArrivalsAndTheResultShowsHalfASecondLater) {
    Tasks({2, 2}, 1);
    StartedAgo(kDuration + 1);
    // A fixed seed makes the random parts of the raid the same on each run.
    eng::RandomSource::Current().InitState(7);
    // Tab 1 is the won raid, the one with planes.
    UIOperationDefendTarget* d = OpenOn(1);
    ASSERT_NE(d, nullptr);
    UIOperationDefendTargetAni* raid = Raid(*d);
    ASSERT_NE(raid, nullptr);
    ASSERT_EQ(raid->_airPlaneList.size(), 4u);
    EXPECT_FALSE(Shown(*d, "goMainUI"));
    EXPECT_TRUE(Shown(*d, "goAnimation"));
    // The mask is clear during the raid and reaches 140/255 only with the result.
    EXPECT_FLOAT_EQ(MaskAlpha(*d), 0);
    EXPECT_EQ(Text(*d, "txtTip"), "T:target_task_text_12") << "the result is drawn behind the raid";

    // Every plane flies from where it stood by (1360, -1040, 0).
    const std::vector<eng::Vector3> from = raid->AirplaneBasePos();
    eng::CanvasGroup* group = raid->_canvasGroup.get();
    ASSERT_NE(group, nullptr);
    // Stopping at exactly two arrivals gives the last moment at which the group must still be
    // fully opaque.
    ASSERT_TRUE(Until([&] { return raid->AirplaneFinishCnt() == 2; }, 64 * 4));
    EXPECT_FLOAT_EQ(group->alpha(), 1) << "no fade after two arrivals";
    ASSERT_TRUE(Until([&] { return raid->AirplaneFinishCnt() == 3; }, 64 * 2));
    const eng::Vector3 at = raid->_airPlaneList[0]->transform().LocalPosition();
    // The plane has to stand exactly at its base plus the flight, so a base of (0, 0) would end at
    // (1360, -1040).
    EXPECT_FLOAT_EQ(at.x, from[0].x + 1360);
    EXPECT_FLOAT_EQ(at.y, from[0].y - 1040);
    // 0.4 seconds is less than the half second of the fade, so the group is partly transparent
    // while the main view is still hidden.
    Run(0.4);
    EXPECT_LT(group->alpha(), 1);
    EXPECT_FALSE(Shown(*d, "goMainUI")) << "the fade takes half a second";
    ASSERT_TRUE(Until([&] { return Shown(*d, "goMainUI"); }, 16));
    EXPECT_FALSE(Shown(*d, "goAnimation"));
    EXPECT_NEAR(MaskAlpha(*d), 140 / 255.0F, 1e-4);
}

// Samples the bomb routine at each step and compares the whole record afterwards, so a failure
// shows which bomb and step went wrong.
TEST_F(UIOperationDefendTargetTest, ThreeBombsStartInSteps3And5And7ShowEightPicturesEachAndTheRoutineEndsInStep15) {
    Tasks({2, 2}, 0);
    StartedAgo(kDuration + 1);
    UIOperationDefendTarget* d = OpenOn(2);
    ASSERT_NE(d, nullptr);
    UIOperationDefendTargetAni* raid = Raid(*d);
    ASSERT_NE(raid, nullptr);
    ASSERT_EQ(raid->_imgBombAnimation.size(), 3u);
    // Per bomb, the picture it shows in each step (empty: hidden or not started), and when each step came.
    std::vector<std::vector<std::string>> shown(3);
    std::vector<double> at;
    // One millisecond per frame is far shorter than the shortest wait of 0.1 seconds, so two steps
    // cannot properly fall into one frame.
    constexpr double kStep = 1.0 / 1000;
    double t = 0;
    // 3000 frames are three seconds. The fifteenth step is due at 1.9 seconds, so the limit stops
    // the loop only if the routine hangs.
    for (int frame = 0; frame < 3000 && raid->BombsRunning(); ++frame) {
        h.Frame(kStep);
        t += kStep;
        // The number of recorded times equals the steps seen so far, so frames without a new step
        // are skipped.
        if (raid->BombSteps() == static_cast<int32_t>(at.size())) {
            continue;
        }
        ASSERT_EQ(raid->BombSteps(), static_cast<int32_t>(at.size()) + 1) << "one step at a time";
        at.push_back(t);
        for (size_t b = 0; b < 3; ++b) {
            // The pictures are read in the very frame of the step, before a later one can replace
            // them.
            eng::Image* bomb = raid->_imgBombAnimation[b].get();
            shown[b].push_back(bomb->GameObject().ActiveSelf() ? Sprite(bomb) : "");
        }
    }
    const int32_t seen = static_cast<int32_t>(at.size());
    EXPECT_FALSE(raid->BombsRunning());
    EXPECT_EQ(seen, 15);
    // The step in which each bomb shows its first picture, counted from 1.
    const size_t first[] = {3, 5, 7};
    for (size_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        for (size_t step = 1; step <= 15; ++step) {
            // The picture due in this step: none before the bomb starts and once its eight are shown.
            const size_t frame = step >= first[b] ? step - first[b] + 1 : 0;
            // The first bomb starts in step 3: step 3 gives picture 1, step 10 gives picture 8 and
            // step 11 would be the ninth, so it is hidden. The third one starts in step 7, shows
            // its eighth in step 14 and is hidden in step 15, where the routine ends.
            const std::string due = frame >= 1 && frame <= 8 ? "explosion_" + std::to_string(frame) : std::string();
            EXPECT_EQ(shown[b][step - 1], due) << "step " << step;
        }
    }
    // The steps' timing: 0.1, 0.3, 0.5, 0.7, 0.9 s, then every 0.1 s (each wait may end up to a frame late).
    for (size_t i = 0; i < at.size(); ++i) {
        // Index 4 is the last of the 0.2 second gaps and gives 0.9. Index 5 gives 1.0, and index
        // 14 gives 1.9.
        const double due = i < 5 ? 0.1 + 0.2 * static_cast<double>(i) : 0.9 + 0.1 * static_cast<double>(i - 4);
        EXPECT_NEAR(at[i], due, 0.025) << "step " << i + 1;
    }
    // The raid hands over to the result after the bombs as well, here to the lost one because 1303
    // is at state 0.
    EXPECT_TRUE(RaidEnds(*d));
    EXPECT_EQ(Text(*d, "txtTip"), "T:target_task_text_13");
}

// With one plane a third arrival cannot happen, so a fixed threshold of three would leave the raid
// without an end.
TEST_F(UIOperationDefendTargetTest, ARaidWithOnePlaneStillFadesOnceItHasArrived) {
    Tasks({2, 2}, 0);
    StartedAgo(kDuration + 1);
    UIOperationDefendTarget* d = OpenOn(1);
    ASSERT_NE(d, nullptr);
    // The raid of the opening runs to its end first, so its planes cannot add to the count of the
    // one started by hand.
    ASSERT_TRUE(RaidEnds(*d));
    UIOperationDefendTargetAni* raid = Raid(*d);
    // Cuts the list down to its first plane, which brings the threshold for the fade down to 1.
    raid->_airPlaneList.resize(1);
    EXPECT_EQ(raid->FadeAfter(), 1);
    // Tapped after the first raid has ended, so the single event awaited below belongs to the
    // replay.
    EventTap<CEvent::OperationDefendTargetAniDone> done;
    raid->PlayAnimation(false);
    ASSERT_TRUE(Until([&] { return done.All().size() == 1; }, 64 * 4));
    EXPECT_EQ(raid->AirplaneFinishCnt(), 1);
}

// Runs the routine by hand in two stages: it asks for the dialog, then it must go on waiting until
// the dialog really exists.
TEST_F(UIOperationDefendTargetTest, ShowFaceOpensOnTabZeroBehindTheWaitingScreenAndEndsOnceTheDialogExists) {
    Tasks({2, 2}, 0);
    StartedAgo(10);
    // The fake records the request without making a dialog, which holds the routine in its waiting
    // state for as long as the test needs.
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    // Shared with the running routine, so the flag stays valid for both sides whichever finishes
    // first.
    auto ended = std::make_shared<bool>(false);
    RunRoutine(UIOperationDefendTarget::ShowFace(), ended);
    h.RunFrames(2);
    const auto opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].texts[0], "UIOperationDefendTarget");
    EXPECT_TRUE(opened[0].needwait);
    ASSERT_TRUE(opened[0].context.has_value());
    // Tab 0 opens the main view directly, without a raid.
    EXPECT_EQ(opened[0].context->tabIndex, 0);
    EXPECT_FALSE(*ended) << "the dialog is still loading";
    // Creates the real dialog past the fake port; its existence is what lets the routine finish.
    Open<UIOperationDefendTarget>();
    ASSERT_TRUE(h.RunUntil([&] { return *ended; }, 5));
    // This fixture does not remove the fake by itself, so the test does it once the routine has
    // ended.
    DialogsPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
