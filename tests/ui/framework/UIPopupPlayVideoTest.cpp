// The full-screen video dialog on its synthesised layout, opened through the dialog manager,
// clicked through the input module and driven by fake video sources.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallState.h"
#include "app/ports/AudioPort.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSources.h"
#include "foundation/design/Fsm.h"
#include "support/UiDriver.h"
#include "ui/common/media/UIVideoPlayer.h"
#include "ui/common/media/VideoSlider.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupPlayVideo.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

using V = UIPopupPlayVideo;

// Builds a 16:9 source whose preparation time is turned into frames at 64 a second, cut to a whole
// number: 0.05 s gives 3.2 and so 3 frames, 3 s gives 192.
eng::FakeVideoSource Source(double length, double prepareSeconds = 0.05) {
    eng::FakeVideoSource s;
    s.width = 1280;
    s.height = 720;
    s.length = length;
    s.frameRate = 32;
    s.prepareFrames = static_cast<int>(prepareSeconds * 64);
    return s;
}

/// Records the music asked for; an empty key leaves the music playing, as the audio manager does.
class MusicAudio final : public AudioPort {
public:
    void SetBgm(const std::string& key) override {
        asked.push_back(key);
        if (!key.empty()) {
            playing = key;
        }
    }
    std::vector<std::string> asked;  ///< every key, oldest first
    std::string playing;             ///< the music playing
};

// Fixture that gives each test a 1920 x 1080 screen, a registered "v.mp4" of 95.4 s, and callbacks
// that only count their calls. Googletest builds a new fixture for each test, so the counters
// start at 0, but a test that plays several videos keeps adding to them unless it resets them.
class UIPopupPlayVideoTest : public PopupTest {
protected:
    UIPopupPlayVideoTest() {
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        eng::VideoSources::Current().Set("v.mp4", Source(95.4));
    }
    // Null until the dialog has been opened for the first time, which the empty-url test relies
    // on.
    static V* D() { return CUIManager::Current()->Get<V>(); }
    static bool Shown() { return D() && D()->IsShow(); }
    // Goes through D() without a check, so the dialog must have been created before this is
    // called.
    static eng::VideoPlayer* P() { return D()->VP; }
    bool Opened() {
        return Until([] { return Shown(); });
    }
    // Waits longer than Opened: the dialog is shown while the video still prepares, and this
    // returns only once the player runs.
    bool Playing() {
        return Until([] { return Shown() && P()->isPlaying(); });
    }
    static bool DialogShown() { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }
    // Joins title, question, first and second button text in that order, so one comparison covers
    // the whole confirmation. The dialog must exist.
    static std::string DialogTexts() {
        UIPopupDialog* d = UIPopupDialog::Instance();
        return d->txtTitle->text() + "|" + d->txtDesc->text() + "|" + d->txt0->text() + "|" + d->txt1->text();
    }
    /// Presses a button of the confirmation through the presser.
    bool Answer(const char* button) {
        // Waits for the confirmation itself, so a caller may answer straight after the action that
        // raises the question.
        if (!Until([] { return DialogShown(); })) {
            return false;
        }
        UIPopupDialog* d = UIPopupDialog::Instance();
        const std::string name = button;
        eng::Transform* close = d->transform().Find("btnClose");
        // Any name other than btn0 or btn1 means the close button. If the layout has none, the
        // object is null and the answer fails instead of pressing something else.
        eng::SceneObject* o = name == "btn0"   ? d->btn0
                              : name == "btn1" ? d->btn1
                              : close          ? &close->GameObject()
                                               : nullptr;
        if (!o || !ui.Click(*o, "")) {
            return false;
        }
        h.Frame(kDt);
        return true;
    }
    // Press and release each get a frame of their own, so that the input code sees the key go down
    // and then up.
    void BackKey() {
        eng::Input::Get().InjectKey(eng::KeyCode::Escape, true);
        h.Frame(kDt);
        eng::Input::Get().InjectKey(eng::KeyCode::Escape, false);
        h.Frame(kDt);
    }

    eng::test::UiDriver ui{h};
    int finished = 0, errors = 0, completed = 0, started = 0;
    V::Callback finish = [this] { ++finished; };
    V::Callback error = [this] { ++errors; };
    V::Callback complete = [this] { ++completed; };
    V::Callback start = [this] { ++started; };
};

TEST_F(UIPopupPlayVideoTest, AnEmptyUrlCallsTheErrorCallbackOnceAndOpensNothing) {
    V::PlayVideo("", false, finish, error);
    Run(0.2);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(finished, 0);
    // A null dialog shows that it was never created, which is stronger than its being hidden.
    EXPECT_EQ(D(), nullptr);
    EXPECT_EQ(V::_playData(), nullptr);
    V::PlayVideo2("");
    Run(0.2);
    EXPECT_EQ(D(), nullptr);
}

TEST_F(UIPopupPlayVideoTest, TheRenderTextureFollowsTheScreenAgainstSixteenToNineAndThePictureIsCanvasSized) {
    struct Case {
        int w, h, texW, texH;
    };
    // A screen wider than 16:9 keeps its height: 1080 * 16 / 9 = 1920. A narrower one keeps its
    // width: 1600 * 9 / 16 = 900 and 2048 * 9 / 16 = 1152. A screen of exactly 16:9 expects 1280 x
    // 720 instead of its own size.
    for (const Case& c : {Case{2400, 1080, 1920, 1080}, Case{1600, 1200, 1600, 900}, Case{2048, 1536, 2048, 1152},
                          Case{1920, 1080, 1280, 720}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Set before the video is asked for, because the texture is sized for the screen found at
        // opening.
        eng::Screen::Get().width = c.w;
        eng::Screen::Get().height = c.h;
        V::PlayVideo("v.mp4", false);
        ASSERT_TRUE(Opened());
        const eng::RenderTexturePtr& rt = D()->RenderTex();
        ASSERT_TRUE(rt);
        EXPECT_EQ(rt->width, c.texW);
        EXPECT_EQ(rt->height, c.texH);
        EXPECT_EQ(rt->depth, 16);
        EXPECT_EQ(D()->RawImg->texture(), rt);
        EXPECT_EQ(P()->targetTexture, rt);
        h.Frame(kDt);
        auto* r = dynamic_cast<eng::RectTransform*>(&D()->RawImg->transform());
        // The picture keeps this size for each of the screens; only the texture behind it changes.
        EXPECT_EQ(r->sizeDelta().x, 1280);
        EXPECT_EQ(r->sizeDelta().y, 720);
        // A copy of the pointer, so that the texture can still be asked about after the dialog has
        // let go of it.
        eng::RenderTexturePtr kept = rt;
        D()->Close();
        EXPECT_FALSE(kept->IsCreated()) << "released on close";
    }
}

TEST_F(UIPopupPlayVideoTest, AVideoThatNeverPreparesClosesAfterTenSecondsWithATipAndNoCallback) {
    eng::FakeVideoSource never = Source(10);
    never.neverPrepares = true;
    eng::VideoSources::Current().Set("never.mp4", never);
    V::PlayVideo("never.mp4", false, finish, error);
    ASSERT_TRUE(Opened());
    // Stops just short of the 10 s limit; the next 0.2 s carries the showing past it.
    Run(9.9);
    EXPECT_TRUE(Shown());
    Run(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(UIPopupTips::tips(), "T:PlayVideo_7");
    // Neither callback runs on a timeout, unlike on a playback error, where the error callback
    // does.
    EXPECT_EQ(finished + errors, 0);
}

TEST_F(UIPopupPlayVideoTest, APlaybackErrorShowsATipCallsTheErrorCallbackOnceAndCloses) {
    eng::FakeVideoSource broken = Source(30);
    // Fails one second into playback, while the other source fails during preparation. Both must
    // end in the same way.
    broken.errorAtTime = 1;
    eng::VideoSources::Current().Set("broken.mp4", broken);
    eng::FakeVideoSource missing = Source(30);
    missing.prepareError = "no such file";
    eng::VideoSources::Current().Set("missing.mp4", missing);
    for (const char* url : {"broken.mp4", "missing.mp4"}) {
        SCOPED_TRACE(url);
        errors = 0;
        // Overwrites the tip left by the round before, so that the check at the end can pass only
        // on a new one.
        UIPopupTips::Show("-");
        V::PlayVideo(url, false, finish, error);
        ASSERT_TRUE(Opened());
        ASSERT_TRUE(Until([] { return !Shown(); }));
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(UIPopupTips::tips(), "T:PlayVideo_7");
    }
}

TEST_F(UIPopupPlayVideoTest, AnEarlierShowingsPreparationCheckNeverClosesAReopenedDialog) {
    // Needs 20 s, so it is still unprepared when its showing is closed at 5 s and when its 10 s
    // check would fall due.
    eng::VideoSources::Current().Set("slow.mp4", Source(30, 20));
    eng::VideoSources::Current().Set("slow2.mp4", Source(30, 3));  // reopened at 9 s: prepares at 12 s
    V::PlayVideo("slow.mp4", false);
    ASSERT_TRUE(Opened());
    Run(5);
    D()->Close();
    Run(4);
    V::PlayVideo("slow2.mp4", false);
    ASSERT_TRUE(Opened());
    // The clock is now at 10.5 s. A check left over from the first showing would have closed the
    // dialog at 10 s, while the second showing has until 19 s.
    Run(1.5);  // past the first showing's 10 s
    EXPECT_TRUE(Shown());
    // Reaches 12.5 s, just after the second video's preparation ends at 12 s.
    Run(2);
    EXPECT_TRUE(P()->isPlaying());
}

TEST_F(UIPopupPlayVideoTest, StopAsksWhilePlayingOrPausedAndFinishesAtOnceWhilePreparing) {
    // Three seconds of preparation leave time to press stop before playback begins.
    eng::VideoSources::Current().Set("slow.mp4", Source(30, 3));
    V::PlayVideo("slow.mp4", false, finish);
    ASSERT_TRUE(Opened());
    ASSERT_TRUE(ui.Click("UIPopupPlayVideo/btnStop"));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(DialogShown()) << "no question while preparing";

    V::PlayVideo("v.mp4", false, finish);
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(ui.Click("UIPopupPlayVideo/btnStop"));
    // The video pauses as soon as the question is raised, before any answer.
    EXPECT_TRUE(P()->isPaused());
    ASSERT_TRUE(Until([] { return DialogShown(); }));
    EXPECT_EQ(DialogTexts(), "T:Common_Prompt|T:PlayVideo_0|T:PlayVideo_2|T:PlayVideo_1");
    ASSERT_TRUE(Answer("btn0"));
    EXPECT_TRUE(P()->isPlaying()) << "the first button plays on";
    // Still 1 from the stop during preparation, as playing on does not count as finishing.
    EXPECT_EQ(finished, 1);

    BackKey();  // the back key acts as stop
    EXPECT_TRUE(P()->isPaused());
    ASSERT_TRUE(Answer("btn1"));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(Shown());

    // While paused, any answer but the second leaves it paused.
    V::PlayVideo("v.mp4", false, finish);
    ASSERT_TRUE(Playing());
    // Paused before stop is pressed, so the question has to restore that state and not simply
    // start playback, as btn0 did above.
    D()->Pause();
    for (const char* b : {"btn0", "btnClose"}) {
        SCOPED_TRACE(b);
        ASSERT_TRUE(ui.Click("UIPopupPlayVideo/btnStop"));
        ASSERT_TRUE(Answer(b));
        EXPECT_TRUE(P()->isPaused());
        EXPECT_TRUE(Shown());
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(UIPopupPlayVideoTest, TheEndCallsOnlyTheVideoCompleteCallbackWhenBothAreGiven) {
    eng::VideoSources::Current().Set("short.mp4", Source(1));
    // The start and video-complete callbacks come last in the argument list, after the two flags.
    V::PlayVideo("short.mp4", false, finish, error, false, true, start, complete);
    ASSERT_TRUE(Playing());
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(Until([] { return !Shown(); }));
    EXPECT_EQ(completed, 1);
    // The two are alternatives: a given video-complete callback replaces the finish callback at
    // the natural end.
    EXPECT_EQ(finished, 0);

    V::PlayVideo("short.mp4", false, finish);
    ASSERT_TRUE(Playing());
    ASSERT_TRUE(Until([] { return !Shown(); }));
    EXPECT_EQ(finished, 1) << "the finish callback when no video-complete one is given";
}

TEST_F(UIPopupPlayVideoTest, ACallbackThatAsksForAnotherVideoGetsItShown) {
    eng::VideoSources::Current().Set("short.mp4", Source(1));
    eng::VideoSources::Current().Set("next.mp4", Source(20));
    // The new request is made from inside the first video's ending, so the closing that belongs to
    // the first must not take the second down with it.
    V::PlayVideo("short.mp4", false, [] { V::PlayVideo("next.mp4", false); });
    ASSERT_TRUE(Playing());
    // Checks the url too, because the dialog is shown and playing for the first video as well.
    ASSERT_TRUE(Until([] { return Shown() && P()->url == "next.mp4" && P()->isPlaying(); }));
    Run(2);
    EXPECT_TRUE(Shown()) << "the next video plays on";
    EXPECT_TRUE(P()->isPlaying());

    // A close from inside a report: the start callback closes the dialog.
    V::PlayVideo("short.mp4", false, finish, error, false, true, [] { D()->Close(); });
    ASSERT_TRUE(Until([] { return !Shown(); }));
    Run(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(finished + errors, 0);
}

TEST_F(UIPopupPlayVideoTest, SkipOnlyShowsTheSkipButtonSlidingInAndOutAndNeverTheControlBar) {
    V::PlayVideo("v.mp4", true, finish);
    ASSERT_TRUE(Opened());
    EXPECT_FALSE(D()->TraCtrl->GameObject().ActiveSelf());
    EXPECT_TRUE(D()->TraSkip->GameObject().ActiveSelf());
    const float shownX = D()->PosSkipShow->LocalPosition().x, hiddenX = D()->PosSkipHide->LocalPosition().x;
    // If the two marks coincided, the position checks below would pass without any sliding.
    ASSERT_NE(shownX, hiddenX);
    Run(0.6);
    EXPECT_FLOAT_EQ(D()->TraSkip->LocalPosition().x, shownX);
    Run(3.2);  // 3.8 s: the slide out ends at 4 s
    // The shown state turns false when the slide out begins, while the button is still moving. Its
    // final position is therefore checked only after 4 s.
    EXPECT_FALSE(D()->CtrlShown());
    Run(0.3);
    EXPECT_FLOAT_EQ(D()->TraSkip->LocalPosition().x, hiddenX);
    EXPECT_FALSE(D()->TraCtrl->GameObject().ActiveSelf());
}

TEST_F(UIPopupPlayVideoTest, ASecondTapWithinTheDoubleTapWindowDoesNothing) {
    Run(0.2);  // the first tap comes later than the double-tap window after the start
    V::PlayVideo("v.mp4", false);
    ASSERT_TRUE(Playing());
    // The starting state is remembered instead of assumed, so the test holds whether the controls
    // begin shown or hidden.
    const bool shown = D()->CtrlShown();
    ASSERT_TRUE(ui.Click("UIPopupPlayVideo/goPause"));
    EXPECT_NE(D()->CtrlShown(), shown) << "the first tap toggles";
    ASSERT_TRUE(ui.Click("UIPopupPlayVideo/goPause"));  // two frames of 1/64 s later
    EXPECT_NE(D()->CtrlShown(), shown) << "the second does nothing";
    EXPECT_TRUE(P()->isPlaying());
    // Lets the double-tap window run out, so that the next tap counts as a first one.
    Run(0.2);
    ASSERT_TRUE(ui.Click("UIPopupPlayVideo/goPause"));
    EXPECT_EQ(D()->CtrlShown(), shown) << "a later tap toggles again";
}

TEST_F(UIPopupPlayVideoTest, TheTimeTextShowsMinutesAndSecondsWithUnboundedMinutes) {
    // Fractions are cut, not rounded: 61.9 s is 1 minute and 1 second. Minutes are not carried
    // into hours, so 4505 s reads 75:05.
    EXPECT_EQ(V::TimeText(61.9), "01:01");
    EXPECT_EQ(V::TimeText(95.4), "01:35");
    EXPECT_EQ(V::TimeText(75 * 60 + 5), "75:05");
    EXPECT_EQ(V::TimeText(0), "00:00");
    V::PlayVideo("v.mp4", false);
    ASSERT_TRUE(Playing());
    P()->SetTime(61.9);
    // Playback moves on by a frame after the seek, but 61.9 s plus 1/64 s is still within second
    // 61.
    h.Frame(kDt);
    EXPECT_EQ(D()->TxtTime->text(), "01:01/01:35");
}

TEST_F(UIPopupPlayVideoTest, TheControlsFollowThePlayerAndThePlayButtonPausesAndResumes) {
    V::PlayVideo("v.mp4", false);
    ASSERT_TRUE(Playing());
    P()->SetTime(47.7);
    h.Frame(kDt);
    // Compared with the player's own time and not with 0.5, because the video has moved on from
    // 47.7 s during the frame.
    EXPECT_NEAR(D()->SliProcess->value(), P()->time() / 95.4, 1e-4);
    EXPECT_FALSE(D()->goMiddlePlay->ActiveSelf());
    ASSERT_TRUE(ui.Click("UIPopupPlayVideo/btnPlay"));
    EXPECT_TRUE(P()->isPaused());
    EXPECT_TRUE(D()->goMiddlePlay->ActiveSelf()) << "the large play sign shows while paused";
    ASSERT_TRUE(ui.Click("UIPopupPlayVideo/btnPlay"));
    EXPECT_TRUE(P()->isPlaying());
    EXPECT_FALSE(D()->goMiddlePlay->ActiveSelf());
    // Counted right before the close, so the difference is this dialog's texture alone.
    const int64_t live = eng::RenderTexture::LiveCount();
    D()->Close();
    EXPECT_EQ(eng::RenderTexture::LiveCount(), live - 1) << "the dialog releases its texture";
}

TEST_F(UIPopupPlayVideoTest, PressDragAndReleaseSeeksAndKeepsAPausedVideoPaused) {
    eng::VideoSources::Current().Set("v2.mp4", Source(95.4));
    for (bool pausedAtPress : {false, true}) {
        SCOPED_TRACE(pausedAtPress);
        V::PlayVideo(pausedAtPress ? "v2.mp4" : "v.mp4", false);
        ASSERT_TRUE(Playing());
        if (pausedAtPress) {
            D()->Pause();
        }
        // Straight down from the centre: the value stays at 0.5 while the drag runs.
        ASSERT_TRUE(ui.Drag("UIPopupPlayVideo/goSliderCtrl", {0, -20}, 3));
        // A paused video stands still at the target. A playing one runs on for a few frames after
        // the release, hence the wider tolerance.
        EXPECT_NEAR(P()->time(), 47.7, pausedAtPress ? 1e-3 : 0.05);
        EXPECT_EQ(P()->isPaused(), pausedAtPress);
        EXPECT_EQ(P()->isPlaying(), !pausedAtPress);
        D()->Close();
    }
}

TEST_F(UIPopupPlayVideoTest, ABatteryFallingThroughTwentyPercentWarnsOncePerShowing) {
    // Starts above the threshold, since the warning needs a fall from above 20 percent. Reaching
    // exactly 0.20 already counts.
    eng::SystemInfo::Get().SetBatteryLevel(0.21f);
    V::PlayVideo("v.mp4", false);
    ASSERT_TRUE(Playing());
    eng::SystemInfo::Get().SetBatteryLevel(0.20f);
    h.Frame(kDt);
    EXPECT_EQ(UIPopupTips::tips(), "T:PlayVideo_9");
    EXPECT_TRUE(P()->isPaused());
    UIPopupTips::Show("-");
    // The warning paused the video, so it is started again to show that a further drop neither
    // warns nor pauses.
    D()->Play();
    eng::SystemInfo::Get().SetBatteryLevel(0.10f);
    Run(0.2);
    EXPECT_EQ(UIPopupTips::tips(), "-") << "later drops give nothing";
    EXPECT_TRUE(P()->isPlaying());
    D()->Close();

    V::PlayVideo("v.mp4", false);  // starts at 0.2: never warns
    eng::SystemInfo::Get().SetBatteryLevel(0.2f);
    ASSERT_TRUE(Playing());
    // The level was already at the threshold, so this drop does not cross it.
    eng::SystemInfo::Get().SetBatteryLevel(0.05f);
    Run(0.2);
    EXPECT_EQ(UIPopupTips::tips(), "-");

    eng::Scene::Current()->BroadcastApplicationPause(true);
    // The return from the pause is sent as well, to show that coming back does not start the
    // video.
    eng::Scene::Current()->BroadcastApplicationPause(false);
    Run(0.2);
    EXPECT_TRUE(P()->isPaused()) << "an application pause pauses and nothing resumes";
}

TEST_F(UIPopupPlayVideoTest, PlayVideo2AsksOnCarrierDataAndOnlyTheSecondButtonPlays) {
    eng::Application& app = eng::Application::Get();
    app.SetInternetReachability(eng::NetworkReachability::ReachableViaCarrierData);
    // Refusing and closing the question are treated alike: neither starts the video.
    for (const char* b : {"btn0", "btnClose"}) {
        V::PlayVideo2("v.mp4");
        ASSERT_TRUE(Until([] { return DialogShown(); }));
        EXPECT_EQ(DialogTexts(), "T:Common_Prompt|T:PlayVideo_4|T:PlayVideo_5|T:PlayVideo_6");
        ASSERT_TRUE(Answer(b));
        // Gives a wrongly started video time to open its dialog before the check.
        Run(0.2);
        EXPECT_FALSE(Shown()) << b;
    }
    V::PlayVideo2("v.mp4");
    // No wait for the question is needed here, because Answer waits for it.
    ASSERT_TRUE(Answer("btn1"));
    EXPECT_TRUE(Playing());
    D()->Close();
    V::PlayVideo2("v.mp4", false);
    EXPECT_TRUE(Playing()) << "no question without the consent flag";
    D()->Close();

    app.SetInternetReachability(eng::NetworkReachability::ReachableViaLocalArea);
    V::PlayVideo2("v.mp4");
    EXPECT_TRUE(Playing()) << "on Wi-Fi it plays at once";
    EXPECT_FALSE(DialogShown());
}

TEST_F(UIPopupPlayVideoTest, TheHallMusicIsAskedToStopOnEnablingAndToPlayOnClosingWhenAsked) {
    auto audio = std::make_shared<MusicAudio>();
    AudioPort::Install(audio);
    V::PlayVideo("v.mp4", false);  // the hall state is not active: no call
    ASSERT_TRUE(Playing());
    D()->Close();
    EXPECT_TRUE(audio->asked.empty());

    Fsm fsm;
    fsm.RegisterState(std::static_pointer_cast<IFsmState>(HallState::CreateSharedInstance()));
    // Entering the state starts the hall music, which is why the fake already holds its key below.
    fsm.EnterState(HallState::Name());
    ASSERT_TRUE(HallState::IsInstanceActive());
    ASSERT_EQ(audio->playing, HallState::kBgm);
    for (bool closePlayBgm : {true, false}) {
        SCOPED_TRACE(closePlayBgm);
        // Drops the requests of the hall state's entry and of the round before, so that the sizes
        // below count one showing.
        audio->asked.clear();
        V::PlayVideo("v.mp4", false, {}, {}, false, true, {}, {}, closePlayBgm);
        ASSERT_TRUE(Playing());
        EXPECT_EQ(audio->asked, std::vector<std::string>{""}) << "stopped whatever closePlayBgm says";
        EXPECT_EQ(audio->playing, HallState::kBgm) << "an empty key leaves the hall music playing";
        D()->Close();
        // Opening asks once with the empty key. Closing adds the hall music's key only when the
        // flag is set, which makes two requests or one.
        EXPECT_EQ(audio->asked.size(), closePlayBgm ? 2u : 1u);
        if (closePlayBgm) {
            EXPECT_EQ(audio->asked.back(), HallState::kBgm);
        }
    }
    // The hall state is a shared instance, so it is left here and does not stay active beyond the
    // local state machine.
    fsm.LeaveCurrentState();
}

TEST_F(UIPopupPlayVideoTest, ShowingTheHiddenDialogAgainPlaysTheLastVideoAgain) {
    eng::VideoSources::Current().Set("last.mp4", Source(20));
    V::PlayVideo("last.mp4", false, finish);
    ASSERT_TRUE(Playing());
    D()->Close();
    ASSERT_FALSE(Shown());
    // Shown directly, with no new request, so the dialog has to take the url from the play data
    // kept across the close.
    D()->Show();
    ASSERT_TRUE(Playing());
    EXPECT_EQ(P()->url, "last.mp4");
    EXPECT_EQ(V::_playData()->url, "last.mp4");
}

TEST_F(UIPopupPlayVideoTest, TheInlinePlayersFullScreenButtonPausesItAndResumesItWhenThePopUpEnds) {
    // Connects the inline player's full-screen button to this pop-up. The subscription is held in
    // a local for the whole test.
    eng::Subscription hook = V::InstallFullScreenHook();
    eng::SceneObject* frame = eng::SceneObject::Create("frame");
    frame->AddComponent<eng::RectTransform>()->SetSizeDelta({1000, 1000});
    eng::SceneObject* element = eng::SceneObject::Create("video", frame);
    // Kept inactive while the components are added, so that the player first becomes active with
    // its url type and button already set.
    element->SetActive(false);
    element->AddComponent<eng::RectTransform>()->SetSizeDelta({800, 450});
    element->AddComponent<eng::RawImage>();
    auto* inlinePlayer = element->AddComponent<eng::VideoPlayer>();
    // The full-screen button on a canvas of the screen, where a player presses it.
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    eng::SceneObject* fullObject = eng::SceneObject::Create("full", canvas);
    fullObject->AddComponent<eng::RectTransform>()->SetSizeDelta({120, 60});
    fullObject->AddComponent<eng::Image>();
    auto* full = fullObject->AddComponent<eng::Button>();
    auto* u = element->AddComponent<UIVideoPlayer>();
    u->UrlType = UIVideoPlayer::EnumUrlType::Full;
    u->FullScreenSkinButton = full;
    element->SetActive(true);
    u->Play("v.mp4");
    ASSERT_TRUE(Until([&] { return inlinePlayer->isPlaying(); }));

    ASSERT_TRUE(ui.Click(*fullObject, ""));
    EXPECT_TRUE(inlinePlayer->isPaused());
    ASSERT_TRUE(Playing());
    Run(0.6);  // the skip button has slid in
    EXPECT_EQ(P()->url, "v.mp4");
    EXPECT_TRUE(D()->TraSkip->GameObject().ActiveSelf()) << "skip-only";
    ASSERT_TRUE(ui.Click("UIPopupPlayVideo/txtSkip"));
    // The skip text raises the same question as stop, and the second button ends the showing.
    ASSERT_TRUE(Answer("btn1"));
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(inlinePlayer->isPlaying()) << "resumed when the pop-up ended";
    // The video element is a child of the frame and goes with it.
    eng::DestroyImmediate(frame);
}

}  // namespace
}  // namespace wendle::test
