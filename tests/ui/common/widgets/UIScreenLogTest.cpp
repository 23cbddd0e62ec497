// The screen log: its lines and bound, pausing, its refresh and closing for good.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UIScreenLog.h"
#include "ui/common/widgets/WidgetFixture.h"

namespace wendle {
namespace {

using UIScreenLogTest = test::WidgetTest;

// Drives the screen log through its static Log and reads the instance that the first text creates.
// Text is split into lines at once, while the view catches up later, so checks on the lines need
// no frame and checks on the label do. Clicks on the log's own buttons clear, pause and close it.
// The disabled flag is static: it outlives a closed instance and keeps Log from making a new one
// until it is reset.
std::vector<std::string> LinesOf(const UIScreenLog& log) { return {log.Lines().begin(), log.Lines().end()}; }

TEST_F(UIScreenLogTest, TextsSplitIntoLinesAndOnlyTheNewestAreKept) {
    struct Case {
        std::vector<const char*> added;
        std::vector<std::string> lines;
    };
    // A newline starts another line even at the end of a text: "x\n\ny\n" gives four lines, the
    // second and the last empty. An empty text and a null one both give a single empty line.
    for (const Case& c : std::vector<Case>{
             {{"a", "b\nc"}, {"a", "b", "c"}}, {{""}, {""}}, {{nullptr}, {""}}, {{"x\n\ny\n"}, {"x", "", "y", ""}}}) {
        for (const char* t : c.added) {
            UIScreenLog::Log(t);
        }
        ASSERT_TRUE(UIScreenLog::HasInstance());
        EXPECT_EQ(LinesOf(*UIScreenLog::Instance()), c.lines);
        // The cases share one instance, so it is emptied for the next case and, after the last,
        // for the count below.
        UIScreenLog::Instance()->Clear();
    }
    for (int i = 0; i < 600; ++i) {
        UIScreenLog::Log("line" + std::to_string(i));
    }
    const auto& lines = UIScreenLog::Instance()->Lines();
    // Of line0 to line599 the oldest 101 are gone (600 - 499), which makes line101 the first.
    ASSERT_EQ(lines.size(), 499u);
    EXPECT_EQ(lines.front(), "line101");
    EXPECT_EQ(lines.back(), "line599");
}

TEST_F(UIScreenLogTest, TheViewShowsTheLinesOncePerChangeAndTheClearButtonWithThem) {
    // Made before the first Log, because the view is expected to have this object as its parent.
    eng::SceneObject* boot = eng::SceneObject::Create("Boot");
    UIScreenLog::Log("a");
    UIScreenLog* log = UIScreenLog::Instance();
    ASSERT_NE(log->View(), nullptr);
    EXPECT_EQ(log->View()->parent(), boot);
    EXPECT_FALSE(log->BtnClear->GameObject().ActiveSelf()) << "refreshed at the late frame";
    UIScreenLog::Log("b\nc");
    h.Frame();
    EXPECT_EQ(log->Text->text(), "a\nb\nc\n");
    EXPECT_TRUE(log->BtnClear->GameObject().ActiveSelf());
    // Serves as a marker: a refresh that wrote unchanged lines again would replace it in the next
    // frame.
    log->Text->SetText("changed elsewhere");
    h.Frame();
    EXPECT_EQ(log->Text->text(), "changed elsewhere") << "unchanged lines are not written again";

    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("UIScreenLog/BtnClear"));
    EXPECT_TRUE(log->Lines().empty());
    EXPECT_EQ(log->Text->text(), "");
    EXPECT_FALSE(log->BtnClear->GameObject().ActiveSelf());
}

TEST_F(UIScreenLogTest, PausedTextIsDroppedAndTheLabelFollows) {
    UIScreenLog::Log("before");
    UIScreenLog* log = UIScreenLog::Instance();
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("UIScreenLog/BtnPause"));
    EXPECT_TRUE(log->Paused());
    EXPECT_EQ(log->BtnPauseTxt->text(), "\u25B6");
    UIScreenLog::Log("dropped");
    ASSERT_TRUE(ui.Click("UIScreenLog/BtnPause"));
    EXPECT_EQ(log->BtnPauseTxt->text(), "||");
    UIScreenLog::Log("after");
    EXPECT_EQ(LinesOf(*log), (std::vector<std::string>{"before", "after"}));
}

TEST_F(UIScreenLogTest, ClosingDisablesTheLogForGood) {
    UIScreenLog::Log("a");
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("UIScreenLog/BtnClose"));
    EXPECT_TRUE(UIScreenLog::Disabled());
    EXPECT_FALSE(UIScreenLog::HasInstance());
    h.Frame();
    EXPECT_EQ(eng::SceneObject::Find("UIScreenLog"), nullptr) << "the layout went with it";
    UIScreenLog::Log("ignored");
    EXPECT_FALSE(UIScreenLog::HasInstance()) << "no new instance";
    UIScreenLog::SetDisabled(false);
    UIScreenLog::Log("back");
    ASSERT_TRUE(UIScreenLog::HasInstance());
    // Line "a" of the closed instance does not carry over.
    EXPECT_EQ(LinesOf(*UIScreenLog::Instance()), (std::vector<std::string>{"back"}));
}

TEST_F(UIScreenLogTest, ClearDoesNothingWhileDisabled) {
    UIScreenLog::Log("kept");
    UIScreenLog* log = UIScreenLog::Instance();
    UIScreenLog::SetDisabled(true);
    // Disabling alone, unlike the close button, leaves the instance alive, so the pointer can
    // still be used here.
    log->Clear();
    EXPECT_EQ(LinesOf(*log), (std::vector<std::string>{"kept"}));
}

}  // namespace
}  // namespace wendle
