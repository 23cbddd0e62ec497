// The message stream: one insertion per frame, the expiry order and timing, the colours, the
// queue's bound and the clearing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "support/EngineHarness.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/time/GameTimer.h"

namespace wendle::test {
namespace {

using Style = EMessageTipsStyle;

// Fixture for tests that drive the stream frame by frame through its singleton. The instance may
// not exist until a message has been shown, so a test that reads M() calls Loaded first. The queue
// test does without it because it touches only the static waiting queue.
class UIPopupMessageTest : public PopupTest {
protected:
    /// Loads the stream, waits until it has closed itself, and puts the start mark at y 0.
    UIPopupMessage* Loaded() {
        UIPopupMessage::Show("warm-up", Style::NORMAL);
        if (!Until([] { return M() && M()->IsShow(); })) {
            return nullptr;
        }
        // Takes the warm-up line away as well, so that a test counts its lines from an empty list.
        UIPopupMessage::Clear(true);
        Until([] { return !M()->IsShow(); });
        // With the start mark at 0, the height of a line is simply the sum of the raises it has
        // had. The end mark at 100000 is out of reach for a few lines, so none is removed early
        // for being above it.
        M()->_traStartPos->SetLocalPosition({0, 0, 0});
        M()->_traEndPos->SetLocalPosition({0, 100000, 0});
        return M();
    }
    static UIPopupMessage* M() { return UIPopupMessage::Instance(); }
    static float Y(const UIPopupMessage::Item& item) { return item->Txt->transform().LocalPosition().y; }
    // Asks for activity in the hierarchy, so a line also counts as invisible when the dialog above
    // it is hidden. An empty reference gives false.
    static bool Visible(const eng::Ref<eng::Text>& t) { return t && t->GameObject().ActiveInHierarchy(); }
};

TEST_F(UIPopupMessageTest, TenMessagesBecomeTenLinesOverTenFramesEachRaisingTheOlderOnes) {
    ASSERT_TRUE(Loaded());
    std::vector<std::string> msgs;
    for (int i = 0; i < 10; ++i) {
        // Every third message is long enough to wrap, so the heights differ.
        msgs.push_back(i % 3 == 0 ? "message " + std::to_string(i) + std::string(60, 'w') : "m" + std::to_string(i));
        // All ten are queued before a frame runs, so the loop below sees the queue drain by one
        // message a frame.
        UIPopupMessage::Show(msgs.back(), Style::NORMAL);
    }
    for (size_t frame = 1; frame <= 10; ++frame) {
        h.Frame(kDt);
        ASSERT_EQ(M()->showData().size(), frame) << "one insertion per frame";
        EXPECT_FLOAT_EQ(Y(M()->showData().back()), 0) << "the new line is at the start mark";
    }
    const auto& lines = M()->showData();
    EXPECT_GT(lines[0]->Height, lines[1]->Height) << "a wrapped line is taller";
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->Txt->text(), msgs[i]);
        EXPECT_GT(lines[i + 1]->Height, 0);
        EXPECT_FLOAT_EQ(Y(lines[i]) - Y(lines[i + 1]), static_cast<float>(lines[i + 1]->Height + 10))
            << "each insertion raises the older lines by its height + 10";
    }
    EXPECT_TRUE(UIPopupMessage::_waitDatas().empty());
}

TEST_F(UIPopupMessageTest, LinesExpireAfterOneAndAHalfSecondsTheTopOnesAtOnceTheRestOneByOne) {
    ASSERT_TRUE(Loaded());
    for (int i = 0; i < 10; ++i) {
        UIPopupMessage::Show("m" + std::to_string(i), Style::NORMAL);
    }
    h.RunFrames(10, kDt);
    ASSERT_EQ(M()->showData().size(), 10u);
    // Expiry is timed from the last insertion, not from each line's own.
    const float tenth = GameTimer::time();
    // A copy, because expired lines leave showData and the indices there would shift.
    std::vector<UIPopupMessage::Item> lines = M()->showData();
    std::vector<eng::Ref<eng::Text>> widgets;
    for (const auto& l : lines) {
        widgets.emplace_back(l->Txt.get());
    }
    // The end mark between the second and the third line: the two oldest are above it.
    const float endY = Y(lines[2]) + lines[2]->Height * 0.75f + 5;
    M()->_traEndPos->SetLocalPosition({0, endY, 0});
    const float y2 = Y(lines[2]);

    // The small tolerance absorbs rounding in the summed frame times, so the wait ends on the
    // frame that reaches 1.5 s and not one later. The expiry itself comes on the next frame.
    h.RunUntil([&] { return GameTimer::time() - tenth >= 1.5f - 1e-4f; }, 200, kDt);
    EXPECT_EQ(M()->showData().size(), 10u) << "nothing expires within 1.5 s of the last insertion";
    h.Frame(kDt);
    EXPECT_FALSE(Visible(widgets[0])) << "the lines above the end mark go at once";
    EXPECT_FALSE(Visible(widgets[1]));
    EXPECT_TRUE(Visible(widgets[2])) << "the oldest other fades";
    // Ten less the two removed and the one fading: a line leaves showData when its fade begins,
    // not when it ends.
    EXPECT_EQ(M()->showData().size(), 7u);
    Run(0.125);
    EXPECT_LT(widgets[2]->color().a, 1);
    EXPECT_GT(Y(lines[2]), y2);
    Run(0.1);
    EXPECT_NEAR(Y(lines[2]), y2 + static_cast<float>(lines[2]->Height / 2), 1.0f) << "it rises by half its height";
    const float y3 = Y(lines[3]);
    ASSERT_TRUE(Until([&] { return !Visible(widgets[2]); }));
    EXPECT_FLOAT_EQ(Y(lines[3]), y3 + static_cast<float>(lines[2]->Height / 2)) << "the rest move up by as much";

    // The others follow 1.75 s apart; the dialog closes after the last.
    float last = GameTimer::time();
    for (size_t i = 3; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Until([&] { return !Visible(widgets[i]); }));
        const float now = GameTimer::time();
        // The 1.5 s between expiry steps plus about 0.25 s of fade, measured from one
        // disappearance to the next.
        EXPECT_NEAR(now - last, 1.75f, 0.05f);
        last = now;
    }
    EXPECT_TRUE(M()->IsShow());
    ASSERT_TRUE(Until([] { return !M()->IsShow(); }));
    EXPECT_NEAR(GameTimer::time() - last, 1.5f, 0.05f) << "closed at the expiry step that finds no line";
}

TEST_F(UIPopupMessageTest, EveryStyleHasItsColourAndUnlistedOnesShowAsIdle) {
    ASSERT_TRUE(Loaded());
    struct Case {
        int style;
        float r, g, b;
    };
    // Styles are plain numbers here, so that values can be cast in whether or not the enum names
    // them. Styles 0, 6 and 1004 expect the same colour.
    const Case cases[] = {
        {0, 0, 1, 1},
        {6, 0, 1, 1},
        {1004, 0, 1, 1},
        {1, 0.7215686f, 0.7529412f, 0.7529412f},
        {2, 7 / 255.0f, 1, 0},
        {5, 247 / 255.0f, 180 / 255.0f, 19 / 255.0f},
        {1000, 1, 1, 1},
        {1002, 1, 204 / 255.0f, 0},
        {1003, 1, 51 / 255.0f, 0},
    };
    for (const Case& c : cases) {
        UIPopupMessage::Show("s" + std::to_string(c.style), static_cast<Style>(c.style));
    }
    // One insertion per frame, so nine cases need nine frames. That is far less than 1.5 s, and
    // the first line is still there to be compared.
    h.RunFrames(static_cast<int>(std::size(cases)), kDt);
    ASSERT_EQ(M()->showData().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].style);
        const eng::Color got = M()->showData()[i]->Txt->color();
        EXPECT_NEAR(got.r, cases[i].r, 1e-6f);
        EXPECT_NEAR(got.g, cases[i].g, 1e-6f);
        EXPECT_NEAR(got.b, cases[i].b, 1e-6f);
        EXPECT_FLOAT_EQ(got.a, 1);
    }
}

TEST_F(UIPopupMessageTest, ClearingDropsTheWaitingLinesAndOnlyWithTrueTheShownOnes) {
    ASSERT_TRUE(Loaded());
    for (const char* m : {"a", "b", "c"}) {
        UIPopupMessage::Show(m, Style::NORMAL);
    }
    // Moves only "a" into the shown list and leaves "b" and "c" waiting.
    h.Frame(kDt);
    ASSERT_EQ(M()->showData().size(), 1u);
    UIPopupMessage::Clear(false);
    EXPECT_TRUE(UIPopupMessage::_waitDatas().empty());
    // Enough frames for "b" and "c" to appear if they were still queued.
    h.RunFrames(3, kDt);
    ASSERT_EQ(M()->showData().size(), 1u) << "the shown line stays, the waiting ones are gone";
    eng::Ref<eng::Text> shown(M()->showData()[0]->Txt.get());
    EXPECT_TRUE(Visible(shown));
    UIPopupMessage::Clear(true);
    EXPECT_TRUE(M()->showData().empty());
    EXPECT_FALSE(Visible(shown)) << "removed at once, without a fade";

    UIPopupMessage::Show("d", Style::NORMAL);
    h.Frame(kDt);
    ASSERT_EQ(M()->showData().size(), 1u);
    EXPECT_EQ(M()->showData()[0]->Txt.get(), shown.get()) << "the freed line is reused";
    mgr->CloseDialogues();
    mgr->CloseAll();
    EXPECT_TRUE(M()->IsShow()) << "bulk closing passes over the stream";
}

TEST_F(UIPopupMessageTest, AStreamHiddenWhileALineFadesFreesThatLineAndExpiresAgainWhenShown) {
    ASSERT_TRUE(Loaded());
    UIPopupMessage::Show("a", Style::NORMAL);
    UIPopupMessage::Show("b", Style::NORMAL);
    h.RunFrames(2, kDt);
    eng::Ref<eng::Text> fading(M()->showData().front()->Txt.get());
    ASSERT_TRUE(Until([&] { return M()->showData().size() == 1; })) << "the oldest line begins to fade";
    // Shorter than the fade, so the close comes while the line is partly faded.
    Run(0.1);
    M()->Close();  // its fade routine stops with it
    EXPECT_FALSE(Visible(fading));
    UIPopupMessage::Show("c", Style::NORMAL);
    h.Frame(kDt);
    ASSERT_TRUE(M()->IsShow());
    // "b" was kept through the close and "c" has joined it, while the interrupted "a" does not
    // return.
    EXPECT_EQ(M()->showData().size(), 2u);
    ASSERT_TRUE(h.RunUntil([] { return !M()->IsShow(); }, 800, kDt)) << "the lines expire again and the stream closes";
    EXPECT_TRUE(M()->showData().empty());
}

TEST_F(UIPopupMessageTest, PastItsBoundTheQueueDropsTheOldestWaitingMessageWithALogLine) {
    // Must exist before the messages are shown, since the drops are logged during Show.
    eng::test::LogCapture log;
    UIPopupMessage::settings().maxWaiting = 3;
    for (const char* m : {"a", "b", "c", "d", "e"}) {
        UIPopupMessage::Show(m, Style::NORMAL);
    }
    std::vector<std::string> waiting;
    for (const auto& item : UIPopupMessage::_waitDatas()) {
        waiting.push_back(item->Msg);
    }
    // No frame runs, so nothing leaves the queue by being shown. With a bound of 3, "d" pushes out
    // "a" and "e" pushes out "b".
    EXPECT_EQ(waiting, (std::vector<std::string>{"c", "d", "e"}));
    EXPECT_TRUE(log.Contains("the oldest is dropped: a"));
    EXPECT_TRUE(log.Contains("the oldest is dropped: b"));
}

}  // namespace
}  // namespace wendle::test
