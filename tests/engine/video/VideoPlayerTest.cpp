// The video player stand-in: preparation, the clock, looping, seeking, reports and the snapshot.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSnapshot.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSources.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        FakeVideoSource s;
        s.length = 95.4;
        s.frameRate = 30;
        s.width = 1920;
        s.height = 1080;
        s.prepareFrames = 3;
        VideoSources::Current().Set("movie.mp4", s);
    }

    VideoPlayer* MakePlayer(const std::string& url = "movie.mp4") {
        SceneObject* o = SceneObject::Create("video");
        auto* p = o->AddComponent<VideoPlayer>();
        p->playOnAwake = false;
        p->source = VideoSource::Url;
        p->url = url;
        p->prepareCompleted.AddListener([this](VideoPlayer*) { log_.push_back("prepared@" + Frame()); });
        p->errorReceived.AddListener(
            [this](VideoPlayer*, const std::string& m) { errors_.push_back(m + "@" + Frame()); });
        p->loopPointReached.AddListener([this](VideoPlayer*) { log_.push_back("loop@" + Frame()); });
        p->started.AddListener([this](VideoPlayer*) { log_.push_back("started@" + Frame()); });
        p->seekCompleted.AddListener([this](VideoPlayer*) { log_.push_back("seek@" + Frame()); });
        return p;
    }
    std::string Frame() { return std::to_string(Engine::Current()->GetClock().FrameCount()); }

    test::EngineHarness h_;
    std::vector<std::string> log_;
    std::vector<std::string> errors_;
};

TEST_F(VideoPlayerTest, PreparesAfterItsFramesThenRunsOnTheUnscaledClockAndReportsTheEndOnce) {
    VideoPlayer* p = MakePlayer();
    h_.Frame(0.5);  // frame 1
    p->Play();      // prepares first
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(p->texture(), nullptr);
    h_.RunFrames(2, 0.5);
    EXPECT_FALSE(p->isPrepared());
    h_.Frame(0.5);  // frame 4: the third after the call
    ASSERT_TRUE(p->isPrepared());
    EXPECT_TRUE(p->isPlaying());
    ASSERT_NE(p->texture(), nullptr);
    EXPECT_EQ(p->texture()->width, 1920);
    EXPECT_EQ(p->texture()->height, 1080);
    EXPECT_DOUBLE_EQ(p->length(), 95.4);
    EXPECT_EQ(log_, (std::vector<std::string>{"prepared@4", "started@4"}));
    EXPECT_DOUBLE_EQ(p->time(), 0);

    Engine::Current()->GetClock().SetTimeScale(0.25);  // the video ignores the game's time scale
    h_.RunFrames(123, 0.5);
    EXPECT_DOUBLE_EQ(p->time(), 61.5);
    EXPECT_EQ(p->frame(), 1845);
    const UiSnapshot snap = UiSnapshot::Capture();
    ASSERT_NE(snap.FindVideo("video"), nullptr);
    EXPECT_EQ(snap.FindVideo("video")->frame, 1845);
    EXPECT_EQ(snap.FindVideo("video")->source, "movie.mp4");
    EXPECT_EQ(snap.FindVideo("video")->state, "playing");
    EXPECT_NE(snap.ToJson().find(
                  R"("videos":[{"path":"video","source":"movie.mp4","state":"playing","time":61.5,"frame":1845}])"),
              std::string::npos)
        << snap.ToJson();

    log_.clear();
    h_.RunFrames(68, 0.5);  // 95.5 s: past the end
    EXPECT_EQ(log_, (std::vector<std::string>{"loop@195"}));
    EXPECT_FALSE(p->isPlaying());
    h_.RunFrames(10, 0.5);
    EXPECT_EQ(log_.size(), 1u);

    // Hidden and shown again, the player holds still meanwhile and is listed once.
    const double at = p->time();
    p->GameObject().SetActive(false);
    h_.RunFrames(4, 0.5);
    p->GameObject().SetActive(true);
    EXPECT_DOUBLE_EQ(p->time(), at);
    EXPECT_EQ(UiSnapshot::Capture().videos.size(), 1u);
}

TEST_F(VideoPlayerTest, ALoopingPlayerStartsOverAtEachEnd) {
    FakeVideoSource s;
    s.length = 2;
    s.prepareFrames = 0;
    VideoSources::Current().Set("short.mp4", s);
    VideoPlayer* p = MakePlayer("short.mp4");
    p->isLooping = true;
    p->Play();
    h_.RunFrames(11, 0.5);  // prepared in the first, then 5 s
    EXPECT_EQ(log_, (std::vector<std::string>{"prepared@1", "started@1", "loop@5", "loop@9"}));
    EXPECT_TRUE(p->isPlaying());
    EXPECT_DOUBLE_EQ(p->time(), 1.0);
}

TEST_F(VideoPlayerTest, FailingSourcesReportTheirErrorAtTheirFrame) {
    FakeVideoSource bad;
    bad.prepareFrames = 2;
    bad.prepareError = "bad header";
    VideoSources::Current().Set("bad.mp4", bad);
    FakeVideoSource breaks;
    breaks.length = 10;
    breaks.prepareFrames = 1;
    breaks.errorAtTime = 1.5;
    breaks.playError = "stream broke";
    VideoSources::Current().Set("breaks.mp4", breaks);
    FakeVideoSource never;
    never.neverPrepares = true;
    VideoSources::Current().Set("never.mp4", never);
    struct Case {
        const char* url;
        std::vector<std::string> errors;
        bool prepared;
    };
    const std::vector<Case> cases = {
        {"unknown.mp4", {"cannot open the video 'unknown.mp4'"}, false},
        {"bad.mp4", {"bad header"}, false},
        {"breaks.mp4", {"stream broke"}, true},
        {"never.mp4", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        errors_.clear();
        VideoPlayer* p = MakePlayer(c.url);
        p->Play();
        h_.RunFrames(10, 0.5);
        std::vector<std::string> messages;
        for (const auto& e : errors_) {
            messages.push_back(e.substr(0, e.find('@')));
        }
        EXPECT_EQ(messages, c.errors);
        EXPECT_EQ(p->isPrepared(), c.prepared);
        EXPECT_FALSE(p->isPlaying());
        DestroyImmediate(&p->GameObject());
    }
}

TEST_F(VideoPlayerTest, SeeksMoveAtOnceAndCompleteNextFrameAndStopRewinds) {
    VideoPlayer* p = MakePlayer();
    p->Prepare();
    h_.RunFrames(3, 0.5);
    ASSERT_TRUE(p->isPrepared());
    log_.clear();
    p->SetFrame(300);
    EXPECT_DOUBLE_EQ(p->time(), 10);
    EXPECT_EQ(p->frame(), 300);
    EXPECT_TRUE(log_.empty());
    h_.Frame(0.5);
    EXPECT_EQ(log_, (std::vector<std::string>{"seek@4"}));
    p->SetTime(500);  // past the end: the end
    EXPECT_DOUBLE_EQ(p->time(), 95.4);

    p->Play();
    h_.Frame(0.5);
    p->Pause();
    EXPECT_TRUE(p->isPaused());
    const double held = p->time();
    h_.RunFrames(5, 0.5);
    EXPECT_DOUBLE_EQ(p->time(), held);
    EXPECT_STREQ(p->StateName(), "paused");

    p->SetDirectAudioVolume(0, 0.4f);
    p->Stop();
    EXPECT_FALSE(p->isPrepared());
    EXPECT_DOUBLE_EQ(p->time(), 0);
    EXPECT_EQ(p->texture(), nullptr);
    EXPECT_FLOAT_EQ(p->GetDirectAudioVolume(0), 0.4f);
    EXPECT_FLOAT_EQ(p->GetDirectAudioVolume(1), 1.0f);
    EXPECT_EQ(UiSnapshot::Capture().FindVideo("video")->state, "stopped");
}

TEST_F(VideoPlayerTest, AHandlerMayDestroyThePlayerAndInjectedReportsComeInTheNextUpdate) {
    VideoPlayer* p = MakePlayer();
    int dropped = 0;
    double resync = 0;
    int64_t ready = 0;
    p->frameDropped.AddListener([&dropped](VideoPlayer*) { ++dropped; });
    p->clockResyncOccurred.AddListener([&resync](VideoPlayer*, double s) { resync = s; });
    p->frameReady.AddListener([&ready](VideoPlayer*, int64_t f) { ready = f; });
    p->InjectFrameDropped();
    p->InjectClockResync(4.5);
    p->InjectFrameReady(77);
    EXPECT_EQ(dropped, 0);
    h_.Frame(0.5);
    EXPECT_EQ(dropped, 1);
    EXPECT_DOUBLE_EQ(resync, 4.5);
    EXPECT_EQ(ready, 77);

    // The prepared handler destroys the object; the started report after it is not handed out.
    p->prepareCompleted.AddListener([](VideoPlayer* v) { DestroyImmediate(&v->GameObject()); });
    p->Play();
    h_.RunFrames(4, 0.5);
    EXPECT_EQ(log_, (std::vector<std::string>{"prepared@4"}));
    h_.RunFrames(2, 0.5);
    EXPECT_EQ(UiSnapshot::Capture().FindVideo("video"), nullptr);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

TEST_F(VideoPlayerTest, PreparingAgainReportsAgainAndAnotherSourceIsOpenedAnew) {
    FakeVideoSource other;
    other.length = 5;
    other.width = 640;
    other.height = 360;
    other.prepareFrames = 2;
    VideoSources::Current().Set("other.mp4", other);
    VideoPlayer* p = MakePlayer();
    p->Prepare();
    h_.RunFrames(3, 0.5);
    ASSERT_TRUE(p->isPrepared());
    log_.clear();
    p->Prepare();  // the same source: ready already
    h_.Frame(0.5);
    EXPECT_EQ(log_, (std::vector<std::string>{"prepared@4"}));

    p->url = "other.mp4";
    p->Prepare();
    EXPECT_FALSE(p->isPrepared());
    h_.RunFrames(2, 0.5);
    ASSERT_TRUE(p->isPrepared());
    EXPECT_EQ(p->texture()->width, 640);
    EXPECT_DOUBLE_EQ(p->length(), 5);
}

}  // namespace
}  // namespace eng
