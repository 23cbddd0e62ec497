// UIVideoPlayer on loopback against the local file server, with fake video sources: source kinds,
// the content-server cache and its download, the picture's fit, the sound, reports and clean-up.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoPlayerRegistry.h"
#include "engine/video/VideoSources.h"
#include "support/NetPump.h"
#include "support/UiDriver.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/common/media/UIVideoPlayer.h"
#include "ui/common/resources/ResUtility.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

using devserver::FileFault;
using devserver::FileServer;
using HVFile::FileDownloadMgr;
namespace fs = std::filesystem;

constexpr double kStep = 0.5;  // a frame step whose sums are exact

// A source must be registered under the exact path that the player is expected to open.
// Preparation takes `prepareFrames` frames, so a test has to run frames before it can expect
// `isPlaying()`.
eng::FakeVideoSource Source(int width, int height, double length = 10, int prepareFrames = 2) {
    eng::FakeVideoSource s;
    s.width = width;
    s.height = height;
    s.length = length;
    s.frameRate = 30;
    s.prepareFrames = prepareFrames;
    return s;
}

// An output stream does not create folders, so the parent is made first. The temporary stream is
// closed at the end of its statement, so the file is complete on return.
void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Two sides are driven here: a real file server on loopback for content-server videos, and fake
// sources for the decoding. File contents are therefore arbitrary text, and what counts is whether
// the file exists and which path the player opens. `Make` overwrites the element pointers, so a
// looping test destroys `frame` before the next round.
class UIVideoPlayerTest : public test::UiCommonTest {
protected:
    UIVideoPlayerTest() {
        Localization::SetCfgLanguages("chinese,english");
        Localization::Instance()->ResetLanguages();
        served = h.sandbox() + "/served";
        fs::create_directories(served);
        server.emplace(served);
        // An `ASSERT_` macro returns from its function and cannot be used in a constructor, hence
        // `EXPECT_`.
        EXPECT_TRUE(server->Start());
        // Pointing the download base at the local server is what makes the component's
        // content-server addresses equal to those built by `Remote`.
        HVFile::GetFileDownloadSettings().CDNBase = server->Url("");
        mgr = FileDownloadMgr::Instance();
    }

    /// The frame (800 x 600), the element inside it with the raw image, the engine's player and
    /// the component; `configure` sets the layout fields before the component wakes.
    UIVideoPlayer* Make(const std::function<void(UIVideoPlayer&)>& configure = {}, eng::Vector2 size = {800, 600}) {
        frame = eng::SceneObject::Create("frame");
        // The frame is 1000 x 1000 while the element takes `size`, so a frame that was fitted to
        // the picture can be told from one that was left alone.
        frame->AddComponent<eng::RectTransform>()->SetSizeDelta({1000, 1000});
        element = eng::SceneObject::Create("video", frame);
        // The element is inactive while components are added, so the component wakes with the raw
        // image and the player already beside it and with its fields configured.
        element->SetActive(false);
        element->AddComponent<eng::RectTransform>()->SetSizeDelta(size);
        raw = element->AddComponent<eng::RawImage>();
        player = element->AddComponent<eng::VideoPlayer>();
        ui = element->AddComponent<UIVideoPlayer>();
        // The counter hangs on the engine's player and not on the component, so it also counts
        // preparations that the component did not mean to start.
        player->prepareCompleted.AddListener([this](eng::VideoPlayer*) { ++prepares; });
        if (configure) {
            configure(*ui);
        }
        element->SetActive(true);
        h.Frame(kStep);  // the component starts
        return ui;
    }
    /// A button `name` on a canvas of the program's screen, `at` from its centre, where the presser can press it.
    eng::Button* CanvasButton(const char* name, eng::Vector2 at) {
        // The canvas is made on the first call and shared by later buttons. It is not a child of
        // `frame`, so destroying the frame leaves the buttons alive.
        if (!canvas) {
            eng::Screen::Get().width = 1920;
            eng::Screen::Get().height = 1080;
            canvas = eng::SceneObject::Create("Canvas");
            canvas->AddComponent<eng::Canvas>();
            canvas->AddComponent<eng::GraphicRaycaster>();
        }
        eng::SceneObject* o = eng::SceneObject::Create(name, canvas);
        auto* rect = o->AddComponent<eng::RectTransform>();
        rect->SetSizeDelta({120, 60});
        rect->SetAnchoredPosition(at);
        o->AddComponent<eng::Image>();
        return o->AddComponent<eng::Button>();
    }
    // `Cache` and `Remote` give the two ends of one download: the same name below `NotVer/` in the
    // save folder and on the server.
    std::string Cache(const std::string& name) { return mgr->BaseSavePath() + "NotVer/" + name; }
    std::string Remote(const std::string& name) { return server->Url("/Res/NotVer/" + name); }
    // Waits that depend on the loopback server go through this helper, while waits on the fake
    // player alone use `h.RunUntil`.
    bool Pump(const std::function<bool()>& pred, int frames = 2000) {
        return eng::test::PumpUntil(h, pred, frames, 0.05);
    }

    std::string served;
    // It is optional because the folder it serves is created in the constructor body. Declared
    // after `served`, it is destroyed before that string.
    std::optional<FileServer> server;
    FileDownloadMgr* mgr = nullptr;
    eng::SceneObject* frame = nullptr;
    eng::SceneObject* element = nullptr;
    eng::RawImage* raw = nullptr;
    eng::VideoPlayer* player = nullptr;
    UIVideoPlayer* ui = nullptr;
    int prepares = 0;  // preparations the engine's player completed
    eng::SceneObject* canvas = nullptr;
    // It is bound to the harness of the base class, which is constructed before any member here.
    eng::test::UiDriver presser{h};
};

TEST_F(UIVideoPlayerTest, EachSourceKindGivesItsPlayPathAndACachedVideoNeedsNoDownload) {
    // Both files must exist before the component looks. For `app.mp4` nothing is written to the
    // data folder, so that row falls back to the application content path.
    WriteFile(Cache("cached.mp4"), "video");
    WriteFile(ResUtility::DataPath() + "data.mp4", "video");
    struct Case {
        UIVideoPlayer::EnumUrlType type;
        std::string url;
        std::string path;
    };
    const std::vector<Case> cases = {
        {UIVideoPlayer::EnumUrlType::Full, "http://host/x.mp4", "http://host/x.mp4"},
        {UIVideoPlayer::EnumUrlType::CDN, "cached.mp4", Cache("cached.mp4")},
        {UIVideoPlayer::EnumUrlType::StreamingAssets, "s.mp4",
         eng::Application::Get().StreamingAssetsPath() + "/s.mp4"},
        {UIVideoPlayer::EnumUrlType::GameData, "data.mp4", ResUtility::DataPath() + "data.mp4"},
        {UIVideoPlayer::EnumUrlType::GameData, "app.mp4", ResUtility::AppContentPath() + "app.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The source is registered under the expected path alone, so a wrongly built path would
        // have nothing to play.
        eng::VideoSources::Current().Set(c.path, Source(640, 360));
        // The counter belongs to the fixture and survives the loop, so it is cleared for each
        // kind.
        prepares = 0;
        Make([&](UIVideoPlayer& u) {
            u.UrlType = c.type;
            u.Url = c.url;
        });
        EXPECT_EQ(player->url, c.path);
        EXPECT_TRUE(ui->Loaded());
        ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying(); }, 10));
        EXPECT_EQ(prepares, 1);
        EXPECT_EQ(mgr->WaitingCount() + mgr->WorkingCount(), 0u);
        eng::DestroyImmediate(frame);
    }
    // The server saw no request of any method, so a cached or local video is not even checked for
    // on the server.
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(UIVideoPlayerTest, PlayWithoutAUrlKeepsItReplacesTheCallbacksAndStartsOverUnlessThePositionIsKept) {
    eng::VideoSources::Current().Set("http://host/a.mp4", Source(640, 360, 60));
    int firstDone = 0, secondStart = 0;
    Make([](UIVideoPlayer& u) { u.UrlType = UIVideoPlayer::EnumUrlType::Full; });
    ui->Play(
        "http://host/a.mp4", [&] { ++firstDone; }, nullptr, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying(); }, 10));
    // Twenty frames of 0.5 s are 10 s of playback, well inside the 60 s source. The bound of 9
    // leaves room for a frame lost at the start.
    h.RunFrames(20, kStep);
    EXPECT_GT(ui->PlayTime(), 9.0);

    // An empty URL keeps the current one, but the callbacks are replaced as a set: the null first
    // argument clears the completion callback given before.
    ui->Play("", nullptr, nullptr, [&] { ++secondStart; });
    EXPECT_EQ(ui->Url, "http://host/a.mp4");
    // The position is back at 0 as soon as `Play` returns, before any frame runs.
    EXPECT_DOUBLE_EQ(ui->PlayTime(), 0);
    ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying(); }, 10));
    EXPECT_EQ(secondStart, 1);

    // Frame -1 and a negative time beforehand: the next play goes on from where it is.
    h.RunFrames(8, kStep);
    // The exact position after the eight frames depends on when playback began, so it is read and
    // not computed.
    const double at = ui->PlayTime();
    ui->SetFrame(-1);
    ui->SetPlayTime(-1);
    EXPECT_DOUBLE_EQ(ui->PlayTime(), at);
    ui->Play();
    EXPECT_DOUBLE_EQ(ui->PlayTime(), at);
    ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying(); }, 10));
    EXPECT_GE(ui->PlayTime(), at);
    // The completion callback was cleared by the empty argument: the end calls nothing.
    ui->Loop = false;
    // Looping is switched off on the component and on the running player, so the video really
    // reaches its end.
    player->isLooping = false;
    // From 59.5 s, four frames add 2 s and pass the end at 60 s, where a callback that was still
    // held would be called.
    ui->SetPlayTime(59.5);
    h.RunFrames(4, kStep);
    EXPECT_EQ(firstDone, 0);
}

TEST_F(UIVideoPlayerTest, AnUncachedVideoPlayedAfterLoadingDownloadsOnceThenPlaysFromTheCache) {
    WriteFile(served + "/Res/NotVer/clip.mp4", "video bytes");
    // The source is known under the cache path and not under the server's address, so playback can
    // succeed only from the downloaded copy.
    eng::VideoSources::Current().Set(Cache("clip.mp4"), Source(640, 360));
    Make([](UIVideoPlayer& u) { u.Url = "clip.mp4"; });
    // While the download is pending the component already knows its target path, keeps the picture
    // transparent and has exactly one job with the manager.
    EXPECT_FALSE(ui->Loaded());
    EXPECT_EQ(ui->LocalUrl(), Cache("clip.mp4"));
    EXPECT_FLOAT_EQ(raw->color().a, 0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(mgr->WaitingCount() + mgr->WorkingCount(), 1u);

    // A notice for another path changes nothing.
    ui->_OnFileDownload(HVFile::NotiData(std::string(HVFile::NotiConst::UPDATE_FINISH_ONE), Cache("other.mp4")));
    h.Frame(kStep);
    EXPECT_EQ(prepares, 0);

    ASSERT_TRUE(Pump([&] { return player->isPlaying(); }));
    EXPECT_EQ(player->url, Cache("clip.mp4"));
    // One preparation and a single GET show that the finished download started playback once and
    // was not fetched again.
    EXPECT_EQ(prepares, 1);
    auto seen = server->RequestsOf("/Res/NotVer/clip.mp4");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_TRUE(fs::is_regular_file(Cache("clip.mp4")));
    EXPECT_FLOAT_EQ(raw->color().a, 1);
}

TEST_F(UIVideoPlayerTest, StreamingModesPlayFromTheServerAtOnceAndTheDownloadsEndDoesNotRestartThem) {
    for (auto mode : {UIVideoPlayer::EnumPlayMode::PlayAndLoading, UIVideoPlayer::EnumPlayMode::PlayOnLine}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const std::string name = "stream" + std::to_string(static_cast<int>(mode)) + ".mp4";
        WriteFile(served + "/Res/NotVer/" + name, "video bytes");
        // Here the source exists under the server's address alone. If the end of the download
        // switched the player to the cached copy, the URL and the preparation count checked below
        // would change.
        eng::VideoSources::Current().Set(Remote(name), Source(640, 360, 60));
        prepares = 0;
        Make([&](UIVideoPlayer& u) {
            u.Url = name;
            u.PlayMode = mode;
        });
        EXPECT_EQ(player->url, Remote(name));
        // Both modes also fill the cache in the background, so the test waits for the file and for
        // the worker to finish.
        ASSERT_TRUE(Pump([&] { return fs::is_regular_file(Cache(name)) && mgr->WorkingCount() == 0; }));
        // These frames give the finish notice time to reach the component before the checks that
        // nothing restarted.
        h.RunFrames(4, kStep);
        EXPECT_EQ(prepares, 1);
        EXPECT_EQ(player->url, Remote(name));
        EXPECT_TRUE(player->isPlaying());
        eng::DestroyImmediate(frame);
    }
}

TEST_F(UIVideoPlayerTest, AFailingDownloadIsTriedThreeTimesAndALaterPlayStartsANewSeries) {
    FileFault gone;
    gone.status = 404;
    server->SetFault("/Res/NotVer/lost.mp4", gone);
    Make([](UIVideoPlayer& u) { u.Url = "lost.mp4"; });
    // Three requests alone would not prove that the series is over. A negative `RetryCount()`
    // marks the retries as used up, and the empty queues, notices included, mean nothing is left
    // that could trigger another attempt.
    ASSERT_TRUE(Pump([&] {
        return server->RequestsOf("/Res/NotVer/lost.mp4").size() == 3 && ui->RetryCount() < 0 &&
               mgr->WaitingCount() + mgr->WorkingCount() + mgr->NoticeCount() == 0;
    }));
    // Another 15 s of engine time pass here to show that no fourth request follows by itself.
    h.RunFrames(30, kStep);
    EXPECT_EQ(server->RequestsOf("/Res/NotVer/lost.mp4").size(), 3u);
    EXPECT_EQ(mgr->WaitingCount() + mgr->WorkingCount(), 0u);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(raw->color().a, 0);

    // The used-up count must not block a later play: an explicit attempt gets three tries of its
    // own, which brings the total to six.
    ui->TryPlay();
    ASSERT_TRUE(Pump([&] {
        return server->RequestsOf("/Res/NotVer/lost.mp4").size() == 6 &&
               mgr->WaitingCount() + mgr->WorkingCount() + mgr->NoticeCount() == 0;
    }));
    h.RunFrames(30, kStep);
    EXPECT_EQ(server->RequestsOf("/Res/NotVer/lost.mp4").size(), 6u);
}

// The adaptive picture is scaled by the smaller of the two side ratios so that it fits inside the
// element, and the frame becomes that picture's size less `BorderSize`. When not adaptive, the
// texture and the element take the video's own size and the frame is not touched.
TEST_F(UIVideoPlayerTest, ThePictureFitsTheElementAndTheFrameFollowsIt) {
    struct Case {
        const char* what;
        int width, height;
        eng::Vector2 element;
        bool adaptive;
        int rtWidth, rtHeight;
        eng::Vector2 frameSize;    // the frame's size when adaptive
        eng::Vector2 elementSize;  // the element's size when not
    };
    // In the first row 800 / 1920 is the smaller ratio, giving 800 x 450 and a frame of 790 x 430.
    // In the second, 300 / 1920 gives 168.75 x 300: the texture width is cut to the whole number
    // 168, while the frame keeps the fraction, 168.75 - 10 = 158.75.
    const std::vector<Case> cases = {
        {"wide in 4:3", 1920, 1080, {800, 600}, true, 800, 450, {790, 430}, {800, 600}},
        {"tall in 4:3", 1080, 1920, {400, 300}, true, 168, 300, {158.75f, 280}, {400, 300}},
        {"not adaptive", 1920, 1080, {800, 600}, false, 1920, 1080, {1000, 1000}, {1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::VideoSources::Current().Set("fit.mp4", Source(c.width, c.height));
        std::vector<float> alphaAtStart;
        Make(
            [&](UIVideoPlayer& u) {
                u.UrlType = UIVideoPlayer::EnumUrlType::Full;
                u.IsAdaptiveVideo = c.adaptive;
                u.BorderSize = {10, 20};
            },
            c.element);
        // The callback records the picture's alpha at the moment it runs, which cannot be
        // reconstructed once playback has begun.
        ui->Play("fit.mp4", nullptr, nullptr, [&] { alphaAtStart.push_back(raw->color().a); });
        ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying(); }, 10));
        ASSERT_NE(ui->RenderTexture(), nullptr);
        EXPECT_EQ(ui->RenderTexture()->width, c.rtWidth);
        EXPECT_EQ(ui->RenderTexture()->height, c.rtHeight);
        // The raw image and the player must share one texture: the player draws into it and the
        // image shows it.
        EXPECT_EQ(raw->texture(), ui->RenderTexture());
        EXPECT_EQ(player->targetTexture, ui->RenderTexture());
        EXPECT_EQ(ui->Resolution().x, static_cast<float>(c.width));
        auto* frameRect = frame->GetComponent<eng::RectTransform>();
        EXPECT_FLOAT_EQ(frameRect->sizeDelta().x, c.frameSize.x);
        EXPECT_FLOAT_EQ(frameRect->sizeDelta().y, c.frameSize.y);
        auto* elementRect = element->GetComponent<eng::RectTransform>();
        EXPECT_FLOAT_EQ(elementRect->sizeDelta().x, c.elementSize.x);
        EXPECT_FLOAT_EQ(elementRect->sizeDelta().y, c.elementSize.y);
        if (!c.adaptive) {
            // Both anchors in the centre make the size delta equal the real size. With stretched
            // anchors, 1920 x 1080 would be added to the parent's size.
            EXPECT_EQ(elementRect->AnchorMin(), (eng::Vector2{0.5f, 0.5f}));
            EXPECT_EQ(elementRect->AnchorMax(), (eng::Vector2{0.5f, 0.5f}));
        }
        EXPECT_EQ(alphaAtStart, std::vector<float>{0.0f});  // the start callback runs before the picture shows
        EXPECT_FLOAT_EQ(raw->color().a, 1);
        eng::DestroyImmediate(frame);
        // The count spans the whole engine, so a texture left behind by one row would fail here
        // and not in a later one.
        EXPECT_EQ(eng::RenderTexture::LiveCount(), 0);
    }
}

TEST_F(UIVideoPlayerTest, ErrorsHideThePictureAndLoopsCallTheCompletionEachPass) {
    SetDebugMode(true);
    eng::test::LogCapture log;
    eng::FakeVideoSource broken = Source(640, 360, 10, 1);
    // The source prepares normally and fails 2 s into its 10 s, so this is an error during
    // playback and not one while opening.
    broken.errorAtTime = 2;
    broken.playError = "decoder gave up";
    eng::VideoSources::Current().Set("broken.mp4", broken);
    eng::VideoSources::Current().Set("loop.mp4", Source(640, 360, 2, 1));
    int errors = 0, done = 0;
    Make([](UIVideoPlayer& u) { u.UrlType = UIVideoPlayer::EnumUrlType::Full; });
    ui->Play(
        "broken.mp4", [&] { ++done; }, [&] { ++errors; });
    ASSERT_TRUE(h.RunUntil([&] { return errors == 1; }, 20, kStep));
    EXPECT_TRUE(log.Contains("UIVideoPlayer Play Error:decoder gave up"));
    EXPECT_FLOAT_EQ(raw->color().a, 0);
    // A video that breaks off does not count as completed, so just the error callback runs.
    EXPECT_EQ(done, 0);

    ui->Play(
        "loop.mp4", [&] { ++done; }, [&] { ++errors; });
    // Twelve frames of 0.5 s are 6 s, or three passes of the 2 s source.
    h.RunFrames(2 + 4 * 3, kStep);  // preparation, then three passes of 2 s
    // Completion is reported at the end of each pass and not once per `Play`, so a caller on a
    // looping video must expect repeated calls.
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(errors, 1);
}

TEST_F(UIVideoPlayerTest, MutingSavesTheVolumeAndTheIconTakesItsEntriesOnlyFromPairs) {
    auto on = std::make_shared<eng::Sprite>();
    on->name = "on";
    auto off = std::make_shared<eng::Sprite>();
    off->name = "off";
    struct Case {
        const char* what;
        std::vector<eng::SpritePtr> sprites;
        std::vector<eng::Color> colours;
        std::string mutedSprite;
        eng::Color mutedColour;
    };
    const eng::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // A list is used when it has exactly two entries, the sound-on one first and the muted one
    // second. With three entries the icon keeps its empty sprite and white colour, although muting
    // itself still works.
    const std::vector<Case> cases = {
        {"pairs", {on, off}, {green, red}, "off", red},
        {"three entries", {on, off, on}, {green, red, green}, "", eng::Color::White()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> told;
        auto* mute = CanvasButton("mute", {0, 0});
        auto* icon = eng::SceneObject::Create("icon", &mute->GameObject())->AddComponent<eng::Image>();
        Make([&](UIVideoPlayer& u) {
            u.MuteVoiceButton = mute;
            u.ImgVoice = icon;
            u.SprVoice = c.sprites;
            u.ColVoice = c.colours;
            // The lambda refers to `told`, a local of this loop round, which is why the frame is
            // destroyed before the round ends.
            u.MuteChangeDlg = [&told](bool m) { told.push_back(m); };
        });
        // A volume other than 1 is needed here, as with full volume the test could not tell a
        // restored value from a default.
        ui->SetVolume(0.6f);
        ASSERT_TRUE(presser.Click(mute->GameObject(), ""));
        EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0);
        EXPECT_EQ(icon->sprite() ? icon->sprite()->name : std::string(), c.mutedSprite);
        EXPECT_EQ(icon->color().r, c.mutedColour.r);
        ASSERT_TRUE(presser.Click(mute->GameObject(), ""));
        // The second press returns to the 0.6 saved on muting. The delegate hears the new state
        // after each press, first true and then false.
        EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0.6f);
        EXPECT_EQ(told, (std::vector<bool>{true, false}));
        eng::DestroyImmediate(frame);
        // The button hangs on the shared canvas, so destroying the frame does not remove it, and a
        // second one at the same place would overlap it in the next round.
        eng::DestroyImmediate(&mute->GameObject());
    }
}

TEST_F(UIVideoPlayerTest, ExistenceChecksFollowTheAnswerAndPathsPreferTheGameData) {
    WriteFile(served + "/here.mp4", "x");
    FileFault broken;
    broken.status = 500;
    server->SetFault("/broken.mp4", broken);
    struct Case {
        std::string url;
        bool exists;
    };
    // A server error still counts as existing, since the server did answer and did not say the
    // file is absent. A 404, a refused connection and a malformed URL all count as missing.
    const std::vector<Case> cases = {
        {server->Url("/here.mp4"), true},     {server->Url("/broken.mp4"), true},
        {server->Url("/missing.mp4"), false}, {"http://127.0.0.1:1/here.mp4", false},
        {"http//not a url", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UIVideoPlayer::UrlIsExist(c.url), c.exists);
    }
    // The check asks for the headers alone, so testing a large video does not transfer it.
    EXPECT_EQ(server->RequestsOf("/here.mp4").at(0).method, "HEAD");

    WriteFile(ResUtility::DataPath() + "local.mp4", "x");
    WriteFile(served + "/Res/NotVer/remote.mp4", "x");
    // A file in the game data wins without needing the server, then the content server is tried. A
    // name found in neither place, or one that climbs out of its folder, gives an empty string.
    EXPECT_EQ(UIVideoPlayer::PackCNDPath("local.mp4"), ResUtility::DataPath() + "local.mp4");
    EXPECT_EQ(UIVideoPlayer::PackCNDPath("remote.mp4"), Remote("remote.mp4"));
    EXPECT_EQ(UIVideoPlayer::PackCNDPath("nowhere.mp4"), "");
    EXPECT_EQ(UIVideoPlayer::PackCNDPath("../local.mp4"), "");
}

TEST_F(UIVideoPlayerTest, DestroyedWithItsDownloadQueuedItIgnoresTheNoticeAndLeavesNoTexture) {
    WriteFile(served + "/Res/NotVer/late.mp4", "video bytes");
    FileFault slow;
    // The delay keeps the download unfinished while the component is destroyed, so its notice
    // arrives with no component left to take it.
    slow.delaySeconds = 0.2;
    server->SetFault("/Res/NotVer/late.mp4", slow);
    eng::VideoSources::Current().Set("now.mp4", Source(640, 360));
    // The late video has a playable source too, so if the destroyed component's notice did start a
    // playback, it would create a texture and be caught by the count.
    eng::VideoSources::Current().Set(Cache("late.mp4"), Source(640, 360));
    Make([](UIVideoPlayer& u) { u.UrlType = UIVideoPlayer::EnumUrlType::Full; });
    ui->Play("now.mp4");
    ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying(); }, 10));
    EXPECT_EQ(eng::RenderTexture::LiveCount(), 1);
    // Holding the pointer keeps the texture object alive after the component drops it, so its
    // release calls can still be counted.
    eng::RenderTexturePtr first = ui->RenderTexture();
    ui->Play("now.mp4");  // a new preparation makes a new texture and releases the old one
    ASSERT_TRUE(h.RunUntil([&] { return ui->RenderTexture() != first; }, 10));
    // Exactly one release is expected: none would leak the old texture, and two would mean that
    // two places believe they own it.
    EXPECT_EQ(first->ReleaseCalls(), 1);
    EXPECT_EQ(eng::RenderTexture::LiveCount(), 1);

    ui->UrlType = UIVideoPlayer::EnumUrlType::CDN;
    ui->Play("late.mp4");
    EXPECT_EQ(mgr->WaitingCount() + mgr->WorkingCount(), 1u);
    eng::RenderTexturePtr last = ui->RenderTexture();
    eng::Destroy(frame);
    // `Destroy` is followed by a frame before anything is checked, unlike `DestroyImmediate` in
    // the other tests.
    h.Frame(kStep);
    EXPECT_EQ(eng::RenderTexture::LiveCount(), 0);
    EXPECT_EQ(last->ReleaseCalls(), 1);
    // The download itself is not cancelled by the destruction. The wait lasts until the file is
    // cached and every notice has been handed out, so the handler's chance to misbehave has
    // passed.
    ASSERT_TRUE(Pump(
        [&] { return fs::is_regular_file(Cache("late.mp4")) && mgr->WorkingCount() == 0 && mgr->NoticeCount() == 0; }));
    h.RunFrames(5, kStep);
    EXPECT_EQ(eng::RenderTexture::LiveCount(), 0);
    EXPECT_TRUE(eng::VideoPlayerRegistry::Current()->Players().empty());
}

TEST_F(UIVideoPlayerTest, NamesThatLeaveTheirFolderAreRefusedBeforeAnyLookUp) {
    eng::test::LogCapture log;
    // The names cover a step to the parent folder, an absolute path, a backslash, a drive prefix
    // and two control characters.
    const std::vector<std::string> names = {"../x.mp4", "/etc/x.mp4", "a\\b.mp4",
                                            "c:x.mp4",  "a\nb.mp4",   std::string("a\x01b.mp4")};
    // Both kinds join the name to a folder, which is why they refuse such names.
    for (auto type : {UIVideoPlayer::EnumUrlType::CDN, UIVideoPlayer::EnumUrlType::GameData}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            int errors = 0;
            Make();
            ui->UrlType = type;
            ui->Play(name, nullptr, [&] { ++errors; });
            h.RunFrames(3, kStep);
            // A refusal is reported once through the error callback, so the caller is not left
            // waiting for a video that cannot start.
            EXPECT_EQ(errors, 1);
            EXPECT_EQ(prepares, 0);
            EXPECT_TRUE(player->url.empty());
            EXPECT_EQ(mgr->WaitingCount() + mgr->WorkingCount(), 0u);
            eng::DestroyImmediate(frame);
        }
    }
    // Nothing reached the server for any name, so the refusal comes before the existence check and
    // the download.
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_TRUE(log.Contains("UIVideoPlayer refused"));
}

TEST_F(UIVideoPlayerTest, TheFullScreenButtonPausesAndHandsTheVideoToTheInstalledView) {
    eng::VideoSources::Current().Set("http://host/full.mp4", Source(640, 360, 60));
    eng::test::LogCapture log;
    auto* full = CanvasButton("full", {0, 0});
    Make([&](UIVideoPlayer& u) {
        u.UrlType = UIVideoPlayer::EnumUrlType::Full;
        u.FullScreenSkinButton = full;
    });
    ASSERT_TRUE(presser.Click(full->GameObject(), ""));  // no URL: nothing
    EXPECT_FALSE(log.Contains("full-screen"));

    ui->Play("http://host/full.mp4");
    ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying(); }, 10));
    // The press pauses the video before looking for a view, so the pause remains even when nothing
    // opens, and the test has to resume by itself.
    ASSERT_TRUE(presser.Click(full->GameObject(), ""));  // no view installed: logged, paused, nothing opens
    EXPECT_TRUE(log.Contains("no full-screen video view is installed"));
    EXPECT_TRUE(player->isPaused());
    ui->TryResume();
    h.Frame(kStep);

    std::vector<VideoPlayData> asked;
    {
        // The hook lasts as long as the returned handle. The inner block ends it right after one
        // press, while the copied data stays in `asked`.
        eng::Subscription hook =
            UIVideoPlayer::InstallFullScreenHook([&](const VideoPlayData& d) { asked.push_back(d); });
        ASSERT_TRUE(presser.Click(full->GameObject(), ""));
    }
    ASSERT_EQ(asked.size(), 1u);
    // The reference stays valid to the end of the test because nothing is added to `asked` after
    // the hook has gone.
    const VideoPlayData& d = asked[0];
    EXPECT_EQ(d.url, "http://host/full.mp4");
    EXPECT_TRUE(d.onlySkip);
    EXPECT_FALSE(d.isSkipTips);
    EXPECT_TRUE(d.isShowCtrl);
    EXPECT_TRUE(d.closePlayBgm);
    EXPECT_FALSE(d.startCallback);
    EXPECT_FALSE(d.videoCompleteCallback);
    EXPECT_TRUE(player->isPaused());
    // The view calls this when it closes, and the element's own video goes on playing.
    d.finishCallback();
    EXPECT_TRUE(player->isPlaying());
    // The video is paused again so that the error callback has something to resume: a view that
    // fails must not leave the element paused.
    ui->TryPause();
    d.errorCallback();
    EXPECT_TRUE(player->isPlaying());

    // The hook is gone with its handle; a callback after the component went does nothing.
    ASSERT_TRUE(presser.Click(full->GameObject(), ""));
    EXPECT_EQ(asked.size(), 1u);
    eng::DestroyImmediate(frame);
    // The caller may keep the data longer than the component lives, so the callback must check
    // that the component still exists before it uses it.
    d.finishCallback();
}

TEST_F(UIVideoPlayerTest, APreparationThatEndsWhileTheVideoIsNotCachedLeavesAStillOfTheFirstFrame) {
    // Three frames of preparation leave time to ask for the second video before the first has
    // finished preparing.
    eng::VideoSources::Current().Set("http://host/first.mp4", Source(640, 360, 30, 3));
    Make([](UIVideoPlayer& u) {
        u.UrlType = UIVideoPlayer::EnumUrlType::Full;
        u.PreviewIfNeedLoad = true;
    });
    ui->Play("http://host/first.mp4");
    // Before that preparation ends, an uncached content-server video is asked for.
    ui->UrlType = UIVideoPlayer::EnumUrlType::CDN;
    // This request cannot play yet, but it does not cancel the preparation under way. When that
    // one completes, the component must not start the old video and shows its first frame as a
    // preview instead.
    ui->Play("uncached.mp4");
    EXPECT_TRUE(ui->PreviewVailable());
    ASSERT_TRUE(h.RunUntil([&] { return prepares == 1; }, 10, kStep));
    EXPECT_TRUE(player->isPaused());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(raw->texture(), player->texture());  // the player's own picture, not the render texture
    EXPECT_FLOAT_EQ(raw->color().a, 1);

    // PauseReset goes back to frame 0 paused; Reset forgets the source.
    ui->UrlType = UIVideoPlayer::EnumUrlType::Full;
    ui->Play("http://host/first.mp4");
    // Playback runs past 1 s first, so that returning to frame 0 is a visible change.
    ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying() && ui->PlayTime() > 1; }, 20, kStep));
    ui->PauseReset();
    EXPECT_TRUE(player->isPaused());
    EXPECT_EQ(ui->Frame(), 0);
    ui->Reset();
    EXPECT_TRUE(ui->Url.empty());
    EXPECT_EQ(ui->Clip, nullptr);
    ui->TryPlay();  // no source: nothing
    h.RunFrames(3, kStep);
    // After `Reset` the player is still paused from before, which shows that `TryPlay` with
    // neither URL nor clip left it alone.
    EXPECT_TRUE(player->isPaused());
}

TEST_F(UIVideoPlayerTest, ALayoutSetsThePlayersFieldsAndReferences) {
    const std::string json = R"({"name": "root", "components": [{"type": "RectTransform"}], "children": [
        {"name": "frame", "components": [{"type": "RectTransform"}]},
        {"name": "mute", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "video", "components": [{"type": "RectTransform"}, {"type": "RawImage"},
            {"type": "VideoPlayer", "fields": {"source": "Url", "isLooping": true, "playOnAwake": false,
                "renderMode": "CameraNearPlane", "aspectRatio": "Stretch"}},
            {"type": "UIVideoPlayer", "fields": {"Url": "intro.mp4", "UrlType": "GameData",
                "PlayMode": "PlayOnLine", "Loop": false, "PreviewIfNeedLoad": true, "IsAdaptiveVideo": false,
                "AdaptiveParent": "frame", "BorderSize": [4, 6], "MuteVoiceButton": "mute", "ImgVoice": "mute",
                "VoiceMute": true}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    // References in the layout are object names, and each is resolved to the component type of its
    // field. The objects named are siblings of the video, so they need not be its children.
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    eng::SceneObject* video = root->FindChild("video");
    auto* p = video->GetComponent<eng::VideoPlayer>();
    EXPECT_EQ(p->source, eng::VideoSource::Url);
    EXPECT_TRUE(p->isLooping);
    EXPECT_EQ(p->renderMode, eng::VideoRenderMode::CameraNearPlane);
    EXPECT_EQ(p->aspectRatio, eng::VideoAspectRatio::Stretch);
    auto* u = video->GetComponent<UIVideoPlayer>();
    EXPECT_EQ(u->Url, "intro.mp4");
    EXPECT_EQ(u->UrlType, UIVideoPlayer::EnumUrlType::GameData);
    EXPECT_EQ(u->PlayMode, UIVideoPlayer::EnumPlayMode::PlayOnLine);
    EXPECT_FALSE(u->Loop);
    EXPECT_TRUE(u->PreviewIfNeedLoad);
    EXPECT_FALSE(u->IsAdaptiveVideo);
    EXPECT_EQ(u->AdaptiveParent.get(), root->FindChild("frame")->GetComponent<eng::RectTransform>());
    EXPECT_EQ(u->BorderSize, (eng::Vector2{4, 6}));
    // The same name, `mute`, serves two fields and yields the button for one and the image for the
    // other.
    EXPECT_EQ(u->MuteVoiceButton.get(), root->FindChild("mute")->GetComponent<eng::Button>());
    EXPECT_EQ(u->ImgVoice.get(), root->FindChild("mute")->GetComponent<eng::Image>());
    // Building the tree sets the fields but does not start the component, so the volume is checked
    // after a frame.
    h.Frame(kStep);  // started: the layout's mute state is applied
    EXPECT_FLOAT_EQ(p->GetDirectAudioVolume(0), 0);
}

TEST_F(UIVideoPlayerTest, ADownloadThatEndsWhileTheElementIsHiddenPlaysOnlyWhenItIsShownAgain) {
    WriteFile(served + "/Res/NotVer/hidden.mp4", "video bytes");
    eng::VideoSources::Current().Set(Cache("hidden.mp4"), Source(640, 360));
    Make([](UIVideoPlayer& u) { u.Url = "hidden.mp4"; });
    // The element is hidden after the download has been requested, so the job goes on while its
    // component is disabled.
    element->SetActive(false);
    ASSERT_TRUE(Pump([&] {
        return fs::is_regular_file(Cache("hidden.mp4")) && mgr->WaitingCount() + mgr->WorkingCount() == 0 &&
               mgr->NoticeCount() == 0;
    }));
    h.RunFrames(5, kStep);
    // A hidden element must not begin to prepare or play, so the finished download leaves the
    // player without a URL.
    EXPECT_EQ(prepares, 0);
    EXPECT_TRUE(player->url.empty());

    element->SetActive(true);  // enabled again: the cached copy plays
    // The URL is set during activation itself, before any frame, because the file is found in the
    // cache at that point.
    EXPECT_EQ(player->url, Cache("hidden.mp4"));
    ASSERT_TRUE(h.RunUntil([&] { return player->isPlaying(); }, 10, kStep));
    // Showing the element again uses the copy that is already there, so the server has still seen
    // one request.
    EXPECT_EQ(server->RequestsOf("/Res/NotVer/hidden.mp4").size(), 1u);
}

}  // namespace
}  // namespace wendle
