// The rescue operation: its dialog's goals, countdown, battle and claim, and the hall button's text, dot and hiding.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/newbie_operation/OperationBtnInfoFill.h"
#include "activities/ui/events/newbie_operation/OperationRescueBeautyBtn.h"
#include "activities/ui/events/newbie_operation/UIOperationRescueBeauty.h"
#include "app/ports/BattleMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/scene/AssetObject.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "hall/ports/OperationBtnInfos.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

/// The config rows of list 14: targets 1 to 4; each task's jump is a type no jump knows (a no-op).
std::string QuestRows(int count) {
    std::string out = R"({"quest":{)";
    for (int i = 1; i <= count; ++i) {
        // Ids are 1400 plus the index, so the second entry reads id 1402, progress 2, index "2".
        // The comma goes before each entry but the first, which keeps the JSON valid for any
        // count.
        const std::string id = std::to_string(1400 + i);
        out += (i > 1 ? "," : "") + std::string("\"") + id + "\":{\"id\":" + id + R"(,"groupId":14,"progress":)" +
               std::to_string(i) + R"(,"extraData":{"subGroup":"14","index":")" + std::to_string(i) +
               R"(","gotoFunc":"99"}})";
    }
    return out + "}}";
}

// The request name under which the tests count the claims sent, read their body and check for a
// pending reply.
constexpr const char* kClaim = "game.receiveQuestReward";
constexpr int64_t kDuration = 3600;  ///< the scenario's variable started a minute before login: 3540 s left

// Each test calls LogIn first, then moves task states or the deadline, and only then opens the
// dialog or fills the button, because those read the state when they are shown. The ASSERT checks
// inside the helpers leave only the helper when they fail; the test that called it goes on.
class RescueBeautyTest : public ActivitiesUiTest {
protected:
    /// Logs in with `tasks` tasks in list 14 and, without `duration`, no row of the rescue's duration.
    void LogIn(int tasks = 4, bool duration = true) {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        // One slot for each goal, so the description shows which targets were filled in: "1/2/3/4"
        // with four tasks, "1/2/3/" with three.
        texts.texts["target_task_text_1"] = "{0}/{1}/{2}/{3}";
        ASSERT_TRUE(Registered<JCQuest>(QuestRows(tasks)));
        // The operation's duration sits in row 1 of newbieplayertarget, after the [0,0,600] row.
        // With `duration` the list is [[0,0,600],[0,0,3600]]; without it row 0 stands alone and
        // row 1 does not exist.
        ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"newbieplayertarget":[[0,0,600])" +
                                         (duration ? ",[0,0," + std::to_string(kDuration) + "]" : "") + "]}}"));
        ASSERT_TRUE(net.Start("rescue-beauty.json"));
        ASSERT_TRUE(net.LogIn());
        // Runs after the config tables are registered and the login is through, as the tests read
        // their tasks from TaskMgr straight afterwards.
        TaskMgr::Instance()->InitConfig();
    }
    static void State(int32_t id, ETaskState state) {
        // Changes the client's own task object with no server message, so a test can reach any
        // state the scenario does not send. The id must be one that LogIn created.
        TaskItemPtr task = TaskMgr::Instance()->GetTask(id);
        ASSERT_NE(task, nullptr) << id;
        task->CurState(static_cast<int32_t>(state));
    }
    /// Every task done and the final one claimable.
    static void Claimable() {
        for (int32_t id : {1401, 1402, 1403}) {
            State(id, ETaskState::QUEST_STAT_COMPLETED_REWARD);
        }
        // COMPLETED means done with the reward still waiting, while COMPLETED_REWARD on the three
        // before it means done and already collected. The claim needs this mix: the last task
        // waiting and no other one running.
        State(1404, ETaskState::QUEST_STAT_COMPLETED);
    }
    /// Moves the operation's start so that `left` seconds remain.
    static void LeaveSeconds(int64_t left) {
        std::shared_ptr<CJsonVar> var = UIOperationRescueBeauty::ReadVar();
        ASSERT_NE(var, nullptr);
        // The variable stores the start, not the end, so the start is worked back from the wanted
        // end. With left = 100 it becomes now - 3500, and 3500 + 100 gives the full 3600 s. Zero
        // or a negative value puts the deadline at or before now. The variable must exist, so this
        // comes after LogIn.
        var->last_time = Utility::GetServerTime() + left - kDuration;
    }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static std::vector<std::string> Time(const UIOperationRescueBeauty& d) {
        return {TextOf(d.TxtTimeH()), TextOf(d.TxtTimeM()), TextOf(d.TxtTimeS())};
    }
    // A null component counts as not shown.
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    /// Which goal cells show their "txtNum".
    static std::vector<bool> Nums(const UIOperationRescueBeauty& d) {
        // One entry per goal cell, in cell order. A cell without the child gives false, the same
        // as a hidden one.
        std::vector<bool> out;
        for (const auto& cell : d.ObjList()) {
            const eng::SceneObject* num = cell ? cell->FindChild("txtNum") : nullptr;
            out.push_back(num && num->ActiveSelf());
        }
        return out;
    }
    static std::vector<int32_t> Ids(const UIOperationRescueBeauty& d) {
        std::vector<int32_t> out;
        for (const TaskItemPtr& t : d.Tasks()) {
            out.push_back(t->id);
        }
        return out;
    }

    LocalServerLogin net{h};
};

TEST_F(RescueBeautyTest, ARunningOperationCountsDownAndShowsItsGoalsOnceOnEveryShowing) {
    LogIn();
    // The Ref turns null once the dialog is destroyed, which is how the tests below notice that it
    // closed.
    eng::Ref<UIOperationRescueBeauty> d = Open<UIOperationRescueBeauty>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Ids(*d), (std::vector<int32_t>{1401, 1402, 1403, 1404}));
    // The index counts from zero, so 1 stands for task 1402.
    EXPECT_EQ(d->Index(), 1) << "the first running task";
    EXPECT_EQ(TextOf(d->TxtTaskDes()), "1/2/3/4");
    EXPECT_EQ(Nums(*d), (std::vector<bool>{true, false, true, true})) << "a task not yet started is no longer running";
    // 3600 s less the minute already gone leaves 3540 s, which is 59 minutes and 0 seconds.
    EXPECT_EQ(Time(*d), (std::vector<std::string>{"00", "59", "00"}));
    EXPECT_TRUE(Shown(d->BtnBattle()));
    EXPECT_FALSE(Shown(d->BtnRescue()));
    EXPECT_FALSE(Shown(d->TxtTimeDone()));
    // The start value ends in 00, so the very next tick has to borrow from the minutes. That makes
    // the check on "00:58" below meaningful at once.
    ASSERT_TRUE(Until([&] { return Time(*d)[2] != "00"; }));
    EXPECT_EQ(Time(*d)[0] + ":" + Time(*d)[1], "00:58") << "hours and minutes count down with the seconds";

    // Shown again while it exists (a dialog over it closed): the same goals, each task once.
    State(1402, ETaskState::QUEST_STAT_COMPLETED_REWARD);
    // Hiding and showing the same object runs its showing code a second time without creating a
    // new dialog; a list that was appended to instead of rebuilt would hold eight tasks here.
    d->GameObject().SetActive(false);
    EXPECT_FALSE(d->Counting()) << "hiding stops the countdown";
    d->GameObject().SetActive(true);
    EXPECT_EQ(Ids(*d), (std::vector<int32_t>{1401, 1402, 1403, 1404}));
    EXPECT_EQ(Nums(*d), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(d->Index(), 1) << "no task runs: the index keeps its value";
    EXPECT_TRUE(d->Counting());
}

// The hall's button and the rescue story open it by its registered name.
TEST_F(RescueBeautyTest, ItOpensByItsNameOnTheDialogueLayer) {
    LogIn();
    mgr->OpenUI("UIOperationRescueBeauty", nullptr, false);
    // Opening by name hands back no dialog, so the test waits until the manager knows it.
    ASSERT_TRUE(Until([this] { return mgr->Get<UIOperationRescueBeauty>() != nullptr; }, 10));
    // Compares addresses: the layer must be this very object, not an equal one.
    EXPECT_EQ(mgr->Get<UIOperationRescueBeauty>()->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    ASSERT_TRUE(ui.Click("btnClose"));
    h.Frame();
    EXPECT_EQ(mgr->Get<UIOperationRescueBeauty>(), nullptr) << "closing destroys it";
}

TEST_F(RescueBeautyTest, AClaimableFinalTaskShowsZerosTheDoneTextAndTheRescueButton) {
    LogIn();
    Claimable();
    LeaveSeconds(-100);  // past the deadline the claim still stands
    eng::Ref<UIOperationRescueBeauty> d = Open<UIOperationRescueBeauty>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsCanGetAward());
    EXPECT_EQ(Time(*d), (std::vector<std::string>{"00", "00", "00"}));
    EXPECT_TRUE(Shown(d->TxtTimeDone()));
    EXPECT_TRUE(Shown(d->BtnRescue()));
    EXPECT_FALSE(Shown(d->BtnBattle()));
    EXPECT_FALSE(d->Counting());
    // Two seconds are enough for a countdown past its deadline to tick and close the dialog, if
    // one were running.
    Run(2);
    EXPECT_NE(d.get(), nullptr) << "no countdown closes it";
    EXPECT_FALSE(eng::UiPresser::ReachPoint(d->BtnBattle()->GameObject(), "")) << "no battle while the reward waits";
    EXPECT_NE(d.get(), nullptr);
}

TEST_F(RescueBeautyTest, ARefusedClaimKeepsTheDialogAndAGrantedOneEndsTheOperation) {
    LogIn();
    Claimable();
    eng::Ref<UIOperationRescueBeauty> d = Open<UIOperationRescueBeauty>();
    ASSERT_NE(d, nullptr);
    // Must be listening before the first click, so that an event fired by the refused claim would
    // be caught too.
    EventTap<CEvent::OperationRescueBeautyDone> done;
    ASSERT_TRUE(ui.Click("btnRescue"));
    // Waits for both the sending and the end of the wait for its reply. Stopping at the sending
    // alone would check the dialog before the refusal had arrived.
    ASSERT_TRUE(
        net.Pump([&] { return net.Sent(kClaim) == 1 && !GameConnector::Instance()->Network().IsWaittingMsg(kClaim); }));
    // Only the final task is claimed, not the three before it.
    EXPECT_EQ(net.Body(kClaim), R"({"questId":1404})");
    Run(0.1);
    EXPECT_NE(d.get(), nullptr) << "code 1234 keeps the dialog";
    EXPECT_TRUE(Shown(d->BtnRescue()));
    EXPECT_TRUE(done.All().empty());

    // The same button works again after a refusal; the scenario grants this second request.
    ASSERT_TRUE(ui.Click("btnRescue"));
    ASSERT_TRUE(net.Pump([&] { return d.get() == nullptr; }));
    // The count runs over the whole test: one request for each press.
    EXPECT_EQ(net.Sent(kClaim), 2u);
    EXPECT_EQ(done.All().size(), 1u);
}

TEST_F(RescueBeautyTest, TheRescueButtonClaimsNothingWhileATaskRuns) {
    LogIn();
    eng::Ref<UIOperationRescueBeauty> d = Open<UIOperationRescueBeauty>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(eng::UiPresser::ReachPoint(d->BtnRescue()->GameObject(), "")) << "no rescue while a task runs";
    // Leaves time for a request to go out before the count is checked.
    Run(0.2);
    EXPECT_EQ(net.Sent(kClaim), 0u);
}

TEST_F(RescueBeautyTest, TheBattleButtonLeavesTheBattleThenJumpsToTheRunningTaskThenCloses) {
    LogIn();
    eng::Ref<UIOperationRescueBeauty> d = Open<UIOperationRescueBeauty>();
    ASSERT_NE(d, nullptr);
    std::vector<std::string> calls;
    // Records at the moment of the call whether the dialog still exists. It holds a pointer to the
    // Ref, not to the dialog, so it sees the Ref turn null if the dialog goes first.
    struct Battle final : BattleMgrPort {
        std::vector<std::string>* calls = nullptr;
        eng::Ref<UIOperationRescueBeauty>* dialog = nullptr;
        void ExitBattle() override { calls->push_back(dialog->get() ? "exit, open" : "exit, closed"); }
    };
    auto battle = std::make_shared<Battle>();
    battle->calls = &calls;
    battle->dialog = &d;
    BattleMgrPort::Install(battle);
    CEventOwner owner;
    // The handler writes to locals of this test by reference, so it is unregistered before they go
    // out of scope. The installed battle port points at the same locals and is taken out for the
    // same reason.
    CEventManager::RegEventHandler<CEvent::GotoEvent>(&owner, [&](const EventSender&, const CEvent::GotoEvent& e) {
        // A dialog can be disposed a little before its object is gone, so both are checked before
        // it counts as open.
        calls.push_back("goto " + std::to_string(static_cast<int32_t>(e.gotoType)) +
                        (d.get() && !d->disposed() ? ", open" : ", closed"));
    });
    ASSERT_TRUE(ui.Click("btnBattle"));
    h.Frame();
    // The 99 is the gotoFunc that QuestRows gives each task. Both steps must find the dialog open;
    // it closes after them.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit, open", "goto 99, open"}));
    EXPECT_EQ(d.get(), nullptr);
    CEventManager::UnregEventHandler(&owner);
    BattleMgrPort::Install(nullptr);
}

TEST_F(RescueBeautyTest, TheDialogClosesWhenTheTimeRunsOutOrWithoutItsVariableOrTasks) {
    LogIn();
    LeaveSeconds(2);
    eng::Ref<UIOperationRescueBeauty> d = Open<UIOperationRescueBeauty>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Time(*d), (std::vector<std::string>{"00", "00", "02"}));
    ASSERT_TRUE(Until([&] { return d.get() == nullptr; }, 64 * 4));

    LeaveSeconds(0);
    // The returned dialog is ignored, because it may already be gone; the manager is asked
    // instead.
    Open<UIOperationRescueBeauty>();
    EXPECT_EQ(mgr->Get<UIOperationRescueBeauty>(), nullptr) << "after the deadline: closed at its first step";

    // Gives the operation time again, so that the next closing can come only from the removed
    // variable and not from the deadline.
    LeaveSeconds(600);
    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar(UIOperationRescueBeauty::VarKey());
    ASSERT_EQ(UIOperationRescueBeauty::ReadVar(), nullptr);
    Open<UIOperationRescueBeauty>();
    EXPECT_EQ(mgr->Get<UIOperationRescueBeauty>(), nullptr) << "no variable: closed at once";
}

// Without the duration row no time is left: the dialog closes at its first step, and the gap is logged once.
TEST_F(RescueBeautyTest, AMissingDurationClosesTheDialogAndIsLoggedOnce) {
    LogIn(4, false);
    std::vector<std::string> lines;
    // `lines` is declared before the subscription and so outlives it, as the callback writes to
    // it. The filter keeps log lines from other code out of the count.
    const eng::Subscription listening = eng::Logger::AddListener([&lines](eng::LogType, std::string_view text) {
        if (text.find("rescue operation") != std::string_view::npos) {
            lines.emplace_back(text);
        }
    });
    // Both openings must close the dialog, but only the first may log.
    for (int i = 0; i < 2; ++i) {
        Open<UIOperationRescueBeauty>();
        EXPECT_EQ(mgr->Get<UIOperationRescueBeauty>(), nullptr);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"rescue operation: no duration in newbieplayertarget row 1"}));
}

TEST_F(RescueBeautyTest, FewerTasksThanGoalsFillOnlyWhatTheyHave) {
    LogIn(3);
    eng::Ref<UIOperationRescueBeauty> d = Open<UIOperationRescueBeauty>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Ids(*d), (std::vector<int32_t>{1401, 1402, 1403}));
    EXPECT_EQ(TextOf(d->TxtTaskDes()), "1/2/3/");
    // The second cell belongs to the running task; the fourth has no task at all, so its number
    // stays hidden as well.
    EXPECT_EQ(Nums(*d), (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(d->IsCanGetAward());
    // Three tasks still leave 1402 running, so the battle button works and closes the dialog as
    // usual.
    ASSERT_TRUE(Press(ui, d->BtnBattle()));
    h.Frame();
    EXPECT_EQ(d.get(), nullptr);
}

// ---- the hall's rescue button ----

class RescueBeautyBtnTest : public RescueBeautyTest {
protected:
    void SetUp() override {
        OperationBtnInfoFill::InstallPort();
        MakeButton();
    }
    // The port is global, so it is emptied again for the tests that follow.
    void TearDown() override { OperationBtnInfoPort::Install(nullptr); }
    /// The hall's rescue button: its timer text and its red dot.
    void MakeButton() {
        button = eng::SceneObject::Create("btnOperationRescueBeauty", nullptr);
        // Sets all three pointers anew, so it can be called again once the old button is
        // destroyed.
        timer = eng::SceneObject::Create("txtTimer", button)->AddComponent<eng::Text>();
        dot = eng::SceneObject::Create("imgRed", button);
    }
    /// Fills the button as the hall does on each showing, through the port.
    OperationRescueBeautyBtn* Fill() {
        OperationBtnInfoPort::Current()->SetInfo(EOperationBtn::RescueBeauty, *button);
        return button->GetComponent<OperationRescueBeautyBtn>();
    }
    // Puts visibility, text and dot in one string, so a single comparison covers all three. The
    // text is given even when the button is hidden.
    [[nodiscard]] std::string Look() const {
        return std::string(button->ActiveSelf() ? "shown" : "hidden") + ", \"" + timer->text() + "\", dot " +
               (dot->ActiveSelf() ? "on" : "off");
    }

    eng::SceneObject* button = nullptr;
    eng::Text* timer = nullptr;
    eng::SceneObject* dot = nullptr;
};

TEST_F(RescueBeautyBtnTest, TheButtonShowsItsTimeTextAndDotByTheTasksAndTheDeadline) {
    // `states` are changes on top of the start states set in the loop, `left` is the seconds to
    // the deadline, and `look` is the expected result of Look().
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, ETaskState>> states;
        int64_t left;
        const char* look;
    };
    using S = ETaskState;
    // A claimable reward outranks the deadline, so 100 and -100 seconds give the same look. It
    // counts only when no task is still running: with 1402 running the button shows 100 s as
    // 00:01:40 and no dot. Taking the final reward hides the button even with time left. LogIn
    // sets no text for target_task_text_2, so the expected string is its key behind "T:".
    const Case cases[] = {
        {"a running task counts down", {}, 3540, R"(shown, "00:59:00", dot off)"},
        {"claimable before the deadline",
         {{1402, S::QUEST_STAT_COMPLETED_REWARD},
          {1403, S::QUEST_STAT_COMPLETED_REWARD},
          {1404, S::QUEST_STAT_COMPLETED}},
         100,
         R"(shown, "T:target_task_text_2", dot on)"},
        {"claimable after the deadline",
         {{1402, S::QUEST_STAT_COMPLETED_REWARD},
          {1403, S::QUEST_STAT_COMPLETED_REWARD},
          {1404, S::QUEST_STAT_COMPLETED}},
         -100,
         R"(shown, "T:target_task_text_2", dot on)"},
        {"a running task before the claimable final one",
         {{1404, S::QUEST_STAT_COMPLETED}},
         100,
         R"(shown, "00:01:40", dot off)"},
        {"the final reward taken",
         {{1402, S::QUEST_STAT_COMPLETED_REWARD}, {1404, S::QUEST_STAT_COMPLETED_REWARD}},
         100,
         R"(hidden, "T:target_task_text_2", dot off)"},
        {"after the deadline with nothing to claim",
         {{1402, S::QUEST_STAT_COMPLETED_REWARD}},
         -1,
         R"(hidden, "T:target_task_text_2", dot off)"},
    };
    LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh button each time: the claimable flag is never reset.
        eng::DestroyImmediate(button);
        MakeButton();
        // The login is shared by all cases, so states set by one case would leak into the next
        // without this reset. 1401 is left out because no case changes it.
        State(1402, S::QUEST_STAT_RUNNING);
        State(1403, S::QUEST_STAT_NOT_START);
        State(1404, S::QUEST_STAT_NOT_START);
        for (const auto& [id, state] : c.states) {
            State(id, state);
        }
        LeaveSeconds(c.left);
        Fill();
        EXPECT_EQ(Look(), c.look);
    }
}

TEST_F(RescueBeautyBtnTest, TheCountdownTicksAndHidesTheButtonAtTheEnd) {
    LogIn();
    LeaveSeconds(10);
    OperationRescueBeautyBtn* info = Fill();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Look(), R"(shown, "00:00:10", dot off)");
    ASSERT_TRUE(Until([&] { return timer->text() != "00:00:10"; }));
    // Leaves the last digit open, so the check holds even if more than one second passed before
    // the text was read.
    EXPECT_EQ(timer->text().substr(0, 7), "00:00:0") << timer->text();
    ASSERT_TRUE(Until([&] { return !button->ActiveSelf(); }, 64 * 12));
    // A countdown that ends while the button is up clears the text, whereas a button filled after
    // the deadline, as in the table above, carries the target_task_text_2 text.
    EXPECT_EQ(Look(), R"(hidden, "", dot off)");
    EXPECT_FALSE(info->Counting());
}

TEST_F(RescueBeautyBtnTest, WithoutItsVariableOrOnceTheOperationIsDoneTheButtonHides) {
    LogIn();
    Fill();
    ASSERT_TRUE(button->ActiveSelf());
    // Fired directly, with no dialog and no claim, to show that the button itself reacts to the
    // event.
    CEventManager::FireEvent(EventSender(this), CEvent::OperationRescueBeautyDone());
    EXPECT_FALSE(button->ActiveSelf()) << "the claim's event hides it";

    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar(UIOperationRescueBeauty::VarKey());
    // The event has just hidden the button. Without showing it again, the last check would pass
    // even if Fill did nothing.
    button->SetActive(true);
    Fill();
    EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(RescueBeautyBtnTest, TheClaimableFlagOutlivesAStateThatGoesBack) {
    LogIn();
    Claimable();
    // Past the deadline only the claimable state can keep the button visible, so the final check
    // depends on the flag alone.
    LeaveSeconds(-10);
    OperationRescueBeautyBtn* info = Fill();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsEndTaskDown());
    State(1404, ETaskState::QUEST_STAT_NOT_START);
    // Fills the same button again, so the component with its flag is still there; a new button
    // would start without it and hide.
    Fill();
    EXPECT_EQ(Look(), R"(shown, "T:target_task_text_2", dot on)") << "seen claimable once, it stays";
}

}  // namespace
}  // namespace wendle::test
