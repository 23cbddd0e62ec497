// The hall's defend-target button: hidden without an operation or once it is over, the countdown, the result at the
// deadline with the dialog on the raid, and the pre-task rule.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/newbie_operation/DefendTargetFixture.h"
#include "activities/ui/events/newbie_operation/OperationDefendTargetBtn.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "hall/UIHallMain.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Tests the button on a small object of its own, built with nothing but the timer text and the red
// dot. FakeDialogs takes the place of the real dialogs, so opening one is recorded and can be
// counted. The base fixture supplies the tasks and the start, and Fill then does what the hall
// does. A button that has hidden itself must be made active again before the next Fill.
class OperationDefendTargetBtnTest : public DefendTargetTest {
protected:
    OperationDefendTargetBtnTest() {
        dialogs = FakeDialogs::Install();
        std::vector<std::string> problems;
        button =
            eng::LayoutBuilder::Build(eng::SynthesizeLayout("btnDefendTarget", eng::WidgetTable({"txtTimer", "imgRed"}),
                                                            UILink::SynthesisOptions()),
                                      mgr->uiParent(), &problems);
        // A widget that could not be built would make the later lookups fail in a less obvious
        // place.
        EXPECT_TRUE(problems.empty());
    }
    // Removes the fake so that the next test does not record into this one's.
    ~OperationDefendTargetBtnTest() override { DialogsPort::Install(nullptr); }

    /// Fills the button as the hall does on its showing.
    OperationDefendTargetBtn* Fill() {
        if (!button->ActiveSelf()) {
            return button->GetComponent<OperationDefendTargetBtn>();  // a hidden button is not filled again
        }
        // SetInfo may hide the button, but its component can still be fetched afterwards, so
        // callers get the same object either way.
        OperationDefendTargetBtn::SetInfo(*button);
        return button->GetComponent<OperationDefendTargetBtn>();
    }
    [[nodiscard]] std::string Timer() const { return button->FindChild("txtTimer")->GetComponent<eng::Text>()->text(); }
    [[nodiscard]] bool Dot() const { return button->FindChild("imgRed")->ActiveSelf(); }

    std::shared_ptr<FakeDialogs> dialogs;
    eng::SceneObject* button = nullptr;
};

// Takes away one precondition at a time: first the start variable is missing while the tasks
// exist, then the tasks are missing while the variable exists.
TEST_F(OperationDefendTargetBtnTest, WithoutTheOperationsVariableOrTasksTheButtonHides) {
    Tasks({0, 0}, 0);
    Fill();
    EXPECT_FALSE(button->ActiveSelf()) << "no variable";

    // The first half left the button hidden, and Fill skips a hidden button, so without this the
    // second half would pass without testing anything.
    button->SetActive(true);
    // Both the player's quests and the table rows go, and InitConfig then rebuilds the manager
    // from the empty table.
    player->quests.clear();
    TaskMgr::Instance()->Clear();
    quest->quest.clear();
    TaskMgr::Instance()->InitConfig();
    StartedAgo(10);
    Fill();
    EXPECT_FALSE(button->ActiveSelf()) << "no tasks in list 13";
}

TEST_F(OperationDefendTargetBtnTest, BeforeTheDeadlineItCountsDownWithoutTheDotOnce) {
    Tasks({0, 2}, 0);
    StartedAgo(100);
    OperationDefendTargetBtn* info = Fill();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(button->ActiveSelf());
    // 600 seconds less the 100 already passed.
    EXPECT_EQ(Timer(), Utility::ToSymbolTime(500));
    EXPECT_FALSE(Dot());
    EXPECT_TRUE(info->Counting());
    Fill();  // the hall shown again: still one countdown
    // Three seconds on, the timer must have gone from 500 to 497 although the button was filled
    // twice.
    Run(3);
    EXPECT_EQ(Timer(), Utility::ToSymbolTime(497));
    EXPECT_TRUE(dialogs->Of("open").empty());
}

// Covers the moment the countdown runs out while the button is visible. State 0 alone counts as
// still running; -1, 1 and 2 count as done. The outcome decides both the text and the tab: 1 for a
// won raid, 2 for a lost one.
TEST_F(OperationDefendTargetBtnTest, AtTheDeadlineItShowsTheResultAndOpensTheDialogOnTheRaid) {
    struct Case {
        const char* name;
        std::vector<int32_t> pre;  // the states of 1301 and 1302
        const char* text;
        int32_t tab;
    };
    const Case cases[] = {
        {"all pre-tasks done", {1, 2}, "T:target_task_text_15", 1},
        {"one not started counts as done", {2, -1}, "T:target_task_text_15", 1},
        {"one still running", {2, 0}, "T:target_task_text_16", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded calls are cleared along with the tasks, so that exactly one opening can be
        // expected in each case.
        dialogs->calls.clear();
        player->quests.clear();
        TaskMgr::Instance()->Clear();
        quest->quest.clear();
        Tasks(c.pre, 0);
        // Two seconds before the deadline, so the countdown first runs and then ends within the
        // bounded wait.
        StartedAgo(kDuration - 2);
        OperationDefendTargetBtn* info = Fill();
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(Dot());
        ASSERT_TRUE(Until([&] { return !dialogs->Of("open").empty(); }, 64 * 4));
        EXPECT_EQ(Timer(), c.text);
        EXPECT_TRUE(Dot());
        EXPECT_FALSE(info->Counting());
        const auto opened = dialogs->Of("open");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].texts[0], "UIOperationDefendTarget");
        // The dialog is opened without the waiting screen, unlike the one ShowFace opens.
        EXPECT_FALSE(opened[0].needwait);
        ASSERT_TRUE(opened[0].context.has_value());
        EXPECT_EQ(opened[0].context->tabIndex, c.tab);

        // Shown again after the deadline: the same result at once, and no second dialog.
        Fill();
        EXPECT_EQ(Timer(), c.text);
        EXPECT_TRUE(Dot());
        // Leaves time for a delayed second opening to show itself before the calls are counted
        // again.
        Run(1.5);
        EXPECT_EQ(dialogs->Of("open").size(), 1u);
    }
}

// Covers the two ways the button goes: state 2 hides it at the fill, and state 1 keeps it until
// the event reports the claim.
TEST_F(OperationDefendTargetBtnTest, TheButtonGoesOnceTheFinalTaskIsRewardedOrClaimed) {
    Tasks({2, 2}, 2);
    StartedAgo(kDuration + 10);
    Fill();
    EXPECT_FALSE(button->ActiveSelf()) << "rewarded";

    button->SetActive(true);
    player->quests.clear();
    TaskMgr::Instance()->Clear();
    quest->quest.clear();
    // State 1 is finished but not yet claimed, so the button has to stay although the deadline
    // passed ten seconds ago.
    Tasks({2, 2}, 1);
    OperationDefendTargetBtn* info = Fill();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(button->ActiveSelf());
    CEventManager::FireEvent(EventSender(), CEvent::OperationDefendTargetDone());
    EXPECT_FALSE(button->ActiveSelf()) << "claimed by the dialog";
}

// The hall's own button, as its layout table makes it, carries what the fill reads.
TEST_F(OperationDefendTargetBtnTest, TheHallsButtonHasTheTimerAndDotTheFillShows) {
    UIHallMain::RegisterClass();
    const eng::TypeInfo* type = DialogRegistry::Find("UIHallMain");
    ASSERT_NE(type, nullptr);
    const DialogClassMarker* marker = DialogRegistry::OwnMarker(*type);
    ASSERT_NE(marker, nullptr);
    std::vector<eng::WidgetRow> rows;
    for (const eng::WidgetRow& w : marker->widgets) {
        // A prefix match collects the button's own row and the rows beneath it. Three are
        // expected: the button, its timer and its dot.
        if (w.name.rfind("btnDefendTarget", 0) == 0) {
            rows.push_back(w);
        }
    }
    ASSERT_EQ(rows.size(), 3u);
    std::vector<std::string> problems;
    // Built from the hall's real rows, so a renamed or missing widget there fails here and not
    // just in the running hall.
    eng::SceneObject* hall = eng::LayoutBuilder::Build(
        eng::SynthesizeLayout("UIHallMain", rows, UILink::SynthesisOptions()), mgr->uiParent(), &problems);
    ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    eng::SceneObject* hallButton = hall->FindChild("btnDefendTarget");
    ASSERT_NE(hallButton, nullptr);
    Tasks({0, 2}, 0);
    StartedAgo(100);
    // Called directly, because Fill works on the fixture's own button and not on this one.
    OperationDefendTargetBtn::SetInfo(*hallButton);
    EXPECT_EQ(hallButton->FindChild("txtTimer")->GetComponent<eng::Text>()->text(), Utility::ToSymbolTime(500));
    EXPECT_FALSE(hallButton->FindChild("imgRed")->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
