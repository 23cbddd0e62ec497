// The hall's marquee: the notices one per check in channel order, each for 4 s, the checks that stop on an
// empty source and restart on a change, the scroll's duration and end, and the notice hide that outlives it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ChatMgr.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "hall/UIHallMainMarquee.h"
#include "net/CSTcpMsg.h"
#include "net/messages/PushMessages.gen.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

// Also the resolution of the timing checks: times are read once per frame, so the tests allow 2 *
// kStep, which is 0.1 s.
constexpr double kStep = 0.05;  // one frame of these tests, in seconds

/// A text the notice line showed and when, in seconds from the marquee's opening.
struct Shown {
    // Taken after the frame that made the change, so it can lag the real moment by up to one step.
    double at;
    std::string text;
};

// Drives a real marquee with simulated frames. A test feeds notices through Push, opens the dialog
// with OpenMarquee, then steps it with Watch, which fills `changes` for the test to compare. The
// order matters: Watch needs the clock and the last text that OpenMarquee resets, and frames run
// directly on `h` are neither timed nor recorded.
class UIHallMainMarqueeTest : public FrameworkTest {
protected:
    UIHallMainMarqueeTest() {
        UIHallMainMarquee::RegisterClass();
        ChatMgr::Instance()->PopMsgChannel = "chat_s_w_1";
    }

    /// Hands the chat manager a push of `texts` into `channel`, as the connection would.
    void Push(const std::string& channel, const std::vector<std::string>& texts) {
        // The JSON is joined by hand and the texts go in unescaped, so a quote or backslash in one
        // would break the parse. The size exceeds 1 once an entry follows the opening bracket,
        // which is when a comma is needed. Ids keep counting across calls, so two pushes in one
        // test never share one.
        std::string messages = "[";
        for (const std::string& t : texts) {
            messages += std::string(messages.size() > 1 ? "," : "") + R"({"id":)" + std::to_string(++lastId_) +
                        R"(,"content":")" + t + "\"}";
        }
        auto rsp = eng::json::ParseRecord<MsgNtfChatMessage>(R"({"code":0,"data":{"channel":")" + channel +
                                                             R"(","messages":)" + messages + "]}}");
        // A failed assertion leaves only this helper; the calling test goes on, already marked as
        // failed.
        ASSERT_TRUE(rsp) << rsp.error();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgEventNtfChatMessage(msg));
    }
    // May return null, so callers assert on the result. `changes` is kept, so a test that opens a
    // second marquee clears it itself.
    UIHallMainMarquee* OpenMarquee() {
        UIHallMainMarquee* m = Open<UIHallMainMarquee>();
        clock_ = 0;
        last_.clear();
        // The line has to match the empty `last_`, or the first watched frame would record a
        // change that no notice caused.
        if (m && m->_txtPopMsg) {
            m->_txtPopMsg->SetText("");
        }
        return m;
    }
    /// Steps `seconds` of frames, noting every change of the notice line.
    void Watch(UIHallMainMarquee* m, double seconds) {
        const double end = clock_ + seconds;
        // Half a step of slack absorbs the rounding of repeated additions: 1.05 s is 21 frames,
        // and a tiny error in the sum must not add a 22nd.
        while (clock_ < end - kStep / 2) {
            h.Frame(kStep);
            clock_ += kStep;
            const std::string now = m->_txtPopMsg->text();
            if (now != last_) {
                changes.push_back({clock_, now});
                last_ = now;
            }
        }
    }
    // Tells whether `check` is still scheduled for this very marquee; the task is looked up by
    // object and method together.
    static bool Checking(UIHallMainMarquee* m, void (UIHallMainMarquee::*check)()) {
        return Scheduler::Instance()->HasTask(Action(m, check));
    }
    /// Steps frames until the marquee line is empty (at most 20 s); the seconds it took, or -1.
    double SecondsUntilEmpty(UIHallMainMarquee* m) {
        double t = 0;
        while (!m->_txtMarqueeMsg->text().empty()) {
            // The longest scroll expected here is 14 s, so passing 20 s means it never ended. The
            // -1 then fails the caller's comparison instead of looping forever.
            if (t > 20) {
                return -1;
            }
            h.Frame(kStep);
            t += kStep;
        }
        return t;
    }
    /// Puts `text` of `width` into the marquee line, in a frame of `frameWidth`.
    static void SetLine(UIHallMainMarquee* m, const std::string& text, float width, float frameWidth) {
        m->_txtMarqueeMsg->SetText(text);
        eng::RectTransform* rect = m->_txtMarqueeMsg->rectTransform();
        // With both anchors on one point the size delta is the size itself; on stretched anchors
        // it would be added to the parent's size.
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetSizeDelta({width, 30});
        auto* frame = m->_txtMarqueeMsg->GameObject().parent()->GetComponent<eng::RectTransform>();
        frame->SetAnchorMin({0, 0.5f});
        frame->SetAnchorMax({0, 0.5f});
        frame->SetSizeDelta({frameWidth, 30});
    }

    std::vector<Shown> changes;  ///< the notice line's changes, oldest first

private:
    double clock_ = 0;
    std::string last_;
    int64_t lastId_ = 0;
};

TEST_F(UIHallMainMarqueeTest, NoticesComeOnePerCheckAllServerFirstEachForFourSecondsAndTheLastCheckStops) {
    Push("chat_s_all", {"all one", "all two", "all three"});
    Push("chat_s_w_1", {"server one"});
    h.RunFor(2.5, kStep);  // the chat's change announcements pass before the marquee opens
    UIHallMainMarquee* m = OpenMarquee();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->_txtPopMsg, nullptr);
    EXPECT_EQ(m->GetLayer(), &CUILayer::MESSAGE_BOX);
    EXPECT_EQ(m->GameObject().GetComponent<eng::Canvas>()->SortingOrder(), UIHallMainMarquee::kSortingOrder);
    EXPECT_FLOAT_EQ(m->_speed, 8);
    EXPECT_FLOAT_EQ(m->_popMsgShowTime, 4);
    EXPECT_FLOAT_EQ(m->_checkTime, 15);
    EXPECT_NE(m->_fitterMsg, nullptr) << "the width fitter of \"txtMsg\"";
    EXPECT_FALSE(m->_txtMarqueeMsg->RaycastTarget()) << "touches go through to the hall";
    EXPECT_FALSE(m->_txtPopMsg->RaycastTarget());

    // Just past the first check at 1 s, so the snapshot catches the first notice while it is up.
    Watch(m, 1.05);
    const eng::UiSnapshot snap = eng::UiSnapshot::Capture();
    // Points into `snap`, which must therefore outlive it.
    const eng::UiSnapshotWidget* notice = nullptr;
    for (const eng::UiSnapshotCanvas& c : snap.canvases) {
        for (const eng::UiSnapshotWidget& w : c.widgets) {
            if (w.path.ends_with("UIHallMainMarquee/txtPopMsg")) {
                notice = &w;
                EXPECT_EQ(c.sortingOrder, UIHallMainMarquee::kSortingOrder) << "drawn over the hall";
            }
        }
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text, "all one") << "what the player sees";
    // Stops at 60.5 s, between the last hide at 50 s and the check at 61 s.
    Watch(m, 60.5 - 1.05);
    // Checks fall at 1 s and every 15 s after it, and each hide comes 4 s after its notice: the
    // third check is at 1 + 2 * 15 = 31 s, its hide at 35 s.
    const std::pair<double, const char*> expected[] = {
        {1, "all one"}, {5, ""}, {16, "all two"}, {20, ""}, {31, "all three"}, {35, ""}, {46, "server one"}, {50, ""},
    };
    // Has to be fatal, as the loop below indexes `expected` by the size of `changes`.
    ASSERT_EQ(changes.size(), std::size(expected));
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(changes[i].at, expected[i].first, 2 * kStep);
        EXPECT_EQ(changes[i].text, expected[i].second);
    }
    // The flag stays set while the line is empty between notices; it drops only when a check finds
    // nothing to show.
    EXPECT_TRUE(m->_isShowingPop);
    EXPECT_TRUE(Checking(m, &UIHallMainMarquee::CheckPopMsg));
    EXPECT_FALSE(Checking(m, &UIHallMainMarquee::CheckMarqueeMsg)) << "the marquee source was empty at 1 s";
    EXPECT_FALSE(m->_isShowingMarquee);
    Watch(m, 1);
    EXPECT_FALSE(Checking(m, &UIHallMainMarquee::CheckPopMsg)) << "the check at 61 s found both channels empty";
    EXPECT_FALSE(m->_isShowingPop);
    EXPECT_EQ(changes.size(), std::size(expected));
}

TEST_F(UIHallMainMarqueeTest, ANoticePushedWhileIdleShowsAtOnceAndAnEarlyChangeRestartsTheOneTimer) {
    UIHallMainMarquee* m = OpenMarquee();
    ASSERT_NE(m, nullptr);
    Watch(m, 1.5);
    ASSERT_FALSE(Checking(m, &UIHallMainMarquee::CheckPopMsg)) << "idle after the first check";
    Push("chat_s_all", {"late"});
    // Ends at 4 s, before the notice's own hide can come, so exactly one change is expected.
    Watch(m, 2.5);  // the chat announces the change within its 2-s period
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].text, "late");
    EXPECT_LE(changes[0].at, 1.5 + 2.0 + 2 * kStep) << "shown at once, not at the next 15-s check";

    // A change before the first check: the timer restarts, no second one joins it.
    m->Dispose();
    h.Frame(kStep);
    changes.clear();
    Push("chat_s_all", {"one", "two"});
    // Lets the chat's own announcement pass with no marquee open, so the change fired by hand
    // below is the one that counts.
    h.RunFor(2.5, kStep);
    m = OpenMarquee();
    ASSERT_NE(m, nullptr);
    // Still ahead of the first check, due at 1 s.
    Watch(m, 0.5);
    CEventManager::FireEvent(EventSender{}, CEvent::ChatMsgChange("chat_s_all", true));
    CEventManager::FireEvent(EventSender{}, CEvent::ChatMsgChange("", true));  // ignored
    Watch(m, 16);
    ASSERT_GE(changes.size(), 3u);
    EXPECT_NEAR(changes[0].at, 0.5, 2 * kStep) << "at once";
    EXPECT_EQ(changes[0].text, "one");
    // Index 1 is the hide of "one" at about 4.5 s. Had the first timer survived, "two" would have
    // come at 1 s and taken that place.
    EXPECT_EQ(changes[2].text, "two");
    EXPECT_NEAR(changes[2].at, 15.5, 2 * kStep) << "one timer, restarted by the change";
}

TEST_F(UIHallMainMarqueeTest, AScrollTakesEightSecondsPerThousandUnitsBetweenEightAndFourteen) {
    UIHallMainMarquee* m = OpenMarquee();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->_txtMarqueeMsg, nullptr);
    const struct {
        float width;
        // The values fit started thousands times 8 s, held between 8 and 14: 1001 counts as two,
        // and 16 is cut to 14, while 0 is raised to 8.
        float seconds;
    } cases[] = {{2500, 14}, {10, 8}, {0, 8}, {1000, 8}, {1001, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_FLOAT_EQ(m->ScrollSeconds(c.width), c.seconds);
    }
    for (const float width : {2500.f, 10.f}) {
        SCOPED_TRACE(width);
        SetLine(m, "news", width, 600);
        // Called directly, so the scroll needs no message from the marquee's source.
        m->ShowMsg();
        EXPECT_FALSE(m->_fitterMsg->enabled()) << "the fitted width stays";
        const double took = SecondsUntilEmpty(m);
        EXPECT_NEAR(took, m->ScrollSeconds(width), 2 * kStep);
        // The travel is the text's width plus the frame's: -3100 for 2500 and -610 for 10.
        EXPECT_NEAR(m->_txtMarqueeMsg->rectTransform()->AnchoredPosition().x, -(width + 600), 0.5f)
            << "out of the frame on the left";
    }
}

TEST_F(UIHallMainMarqueeTest, HidingDuringAScrollEmptiesTheLineAtOnce) {
    UIHallMainMarquee* m = OpenMarquee();
    ASSERT_NE(m, nullptr);
    SetLine(m, "news", 2500, 600);
    m->ShowMsg();
    h.RunFor(3, kStep);
    // Three seconds into a 14 s scroll the text must still be there, or the empty line below would
    // prove nothing.
    ASSERT_EQ(m->_txtMarqueeMsg->text(), "news");
    // No frame runs between this and the checks, so the scroll has to finish within the call
    // itself.
    m->GameObject().SetActive(false);
    EXPECT_EQ(m->_txtMarqueeMsg->text(), "") << "the scroll was completed";
    EXPECT_FLOAT_EQ(m->_txtMarqueeMsg->rectTransform()->AnchoredPosition().x, -3100);
    EXPECT_FALSE(Checking(m, &UIHallMainMarquee::CheckPopMsg));
    EXPECT_FALSE(Checking(m, &UIHallMainMarquee::CheckMarqueeMsg));
}

TEST_F(UIHallMainMarqueeTest, AHideDueAfterTheDialogWentDoesNothingToANewerMarquee) {
    Push("chat_s_all", {"notice"});
    h.RunFor(2.5, kStep);
    UIHallMainMarquee* m = OpenMarquee();
    ASSERT_NE(m, nullptr);
    Watch(m, 1.5);
    ASSERT_EQ(m->_txtPopMsg->text(), "notice");
    // Watches for the old dialog's destruction; `m` itself must not be used after that.
    eng::Ref<UIHallMainMarquee> old(m);
    m->Dispose();
    ASSERT_TRUE(h.RunUntil([&] { return !old; }, 10));
    UIHallMainMarquee* newer = OpenMarquee();
    ASSERT_NE(newer, nullptr);
    newer->_txtPopMsg->SetText("newer");
    // The notice appeared at 1 s and the dialog was disposed of at 1.5 s, so its hide was due
    // within 3.5 s; 4 s covers that.
    h.RunFor(4, kStep);
    EXPECT_EQ(newer->_txtPopMsg->text(), "newer") << "the old dialog's hide came and left it";
}

}  // namespace
}  // namespace wendle::test
