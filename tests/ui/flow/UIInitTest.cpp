// The splash dialog on a virtual clock: which entries play and show, for how long, the fade, the
// background tint, the cuts at 12 s and 15 s, and the end of an empty list.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "engine/app/Application.h"
#include "engine/app/LocalSettings.h"
#include "engine/app/Screen.h"
#include "engine/codec/Picture.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSources.h"
#include "events/catalog/CEvent.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/flow/UIInit.h"
#include "ui/framework/CUIManager.h"

namespace wendle::test {
namespace {

using Shown = std::vector<std::pair<std::string, double>>;  // picture name, seconds on screen

/// An engine with the dialog framework as the start-up makes it, a host answering the splash
/// list, and the splash folder of the read-only data.
struct SplashRig {
    // The asset loader and the coroutine engine are placed in `Global` before the UI manager is
    // created, and all of it precedes the first dialog. The channel defaults to "google"; a test
    // may answer the same host call again to replace it. The splash folder is created here so that
    // tests can write files into it directly.
    SplashRig() {
        UIInit::RegisterClass();
        eng::Screen::Get().width = 1920;
        eng::Screen::Get().height = 1080;
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> m = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = m;
        mgr = m.get();
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
        splashDir = eng::Application::Get().StreamingAssetsPath() + "/splash";
        std::filesystem::create_directories(splashDir);
    }

    /// A picture file of one colour (PNG bytes whatever the name says).
    static void WritePicture(const std::string& path, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Four by two pixels with four bytes each are enough, since the tests look at which
        // picture is shown and not at its content.
        eng::codec::Picture pic;
        pic.width = 4;
        pic.height = 2;
        for (int i = 0; i < pic.width * pic.height; ++i) {
            pic.pixels.insert(pic.pixels.end(), {r, g, b, a});
        }
        eng::codec::Bytes png = eng::codec::EncodePng(pic).value();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The colour is arbitrary; the file name is what identifies a picture in the results.
    void Picture(const std::string& name) { WritePicture(splashDir + "/" + name, 10, 20, 30); }

    /// Opens the dialog with `list` as the host's splash list and runs until the splash ends
    /// (at most 20 s); what was shown, with the time each stayed.
    Shown Run(const std::string& list) {
        // The host's answer is set before the dialog opens, because the dialog asks for the list
        // on its own.
        host->Respond("getSplashList", eng::HostResult::Ok(list));
        mgr->OpenUI<UIInit>();
        const eng::Clock& clock = h.GetEngine().GetClock();
        Shown shown;
        std::string current;
        double since = 0;
        // The condition doubles as a sampler: it looks at the dialog as the harness runs and
        // returns true once the finish event has arrived. Shown times are therefore exact to about
        // a frame, which is why the tests compare with a slack.
        h.RunUntil(
            [&] {
                UIInit* ui = mgr->Get<UIInit>();
                // Times are measured from the first moment the manager returns the dialog, so the
                // frames needed to open it don't count.
                if (!opened && ui) {
                    opened = true;
                    openedAt = clock.Time();
                    openedFrame = clock.FrameCount();
                }
                // A picture counts as shown while its ratio is below 1. The texture may still be
                // set after its time is over, and without this condition that rest would be added
                // to its seconds.
                const std::string name =
                    ui && ui->Splash && ui->Splash->texture() && ui->_ratio < 1 ? ui->Splash->texture()->name : "";
                // A change of name closes the running entry and starts the next one. An empty name
                // is a gap, which is not recorded.
                if (name != current) {
                    if (!current.empty()) {
                        shown.emplace_back(current, clock.Time() - since);
                    }
                    current = name;
                    since = clock.Time();
                }
                // The moment and frame of the first finish event are kept; later events don't move
                // them.
                if (!finished && !tap.All().empty()) {
                    finished = true;
                    finishedAt = clock.Time();
                    finishedFrame = clock.FrameCount();
                }
                return finished;
            },
            20 * 60);
        // A picture still up when the splash ends has not been closed by a change of name, so its
        // time up to now is added here. This is how a picture cut at 15 s gets its shortened time.
        if (!current.empty()) {
            shown.emplace_back(current, clock.Time() - since);
        }
        return shown;
    }

    // Declared first and so destroyed last, which keeps the engine alive while the managers and
    // the event tap go away.
    eng::test::EngineHarness h;
    CObjectManager objs;
    CUIManager* mgr = nullptr;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    EventTap<CEvent::SplashFinishEvent> tap;
    std::string splashDir;
    bool opened = false, finished = false;
    double openedAt = 0, finishedAt = 0;
    int64_t openedFrame = 0, finishedFrame = 0;
};

// Three frames of tolerance for times taken by sampling once per frame.
constexpr double kSlack = 3 * eng::test::EngineHarness::kFrame;

// Which entries show, in order, and for how long; the rest play nothing and show nothing.
TEST(UIInitTest, PicturesShowInListOrderForTheirTimes) {
    struct Case {
        const char* list;
        Shown want;
        double finish;  // seconds from the opening to the end
    };
    // A picture without a time stays 1.3 s, as does one whose time can't be read, such as "x". The
    // second list shows that the picture extension may be in capitals, and that the gif and the
    // videos add no time: 1.3 + 1.3 = 2.6. In the third, empty entries and the path out of the
    // folder are skipped, and " 1,000e-3 " is read as 1000e-3, one second. In the last, 10 + 10
    // would be 20, so the cut at 15 s leaves the second picture 5.
    const Case cases[] = {
        {"logo.png;health.jpg:2.5", {{"logo.png", 1.3}, {"health.jpg", 2.5}}, 3.8},
        {"intro.mp4:3;LOGO.PNG;logo.gif;INTRO.MP4;a.png:x", {{"LOGO.PNG", 1.3}, {"a.png", 1.3}}, 2.6},
        {";;../x.png;a.png: 1,000e-3 ", {{"a.png", 1.0}}, 1.0},
        {"logo.png:10;health.jpg:10", {{"logo.png", 10}, {"health.jpg", 5}}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // A new engine and dialog for each list, so that no event or time carries over.
        SplashRig rig;
        for (const char* name : {"logo.png", "health.jpg", "LOGO.PNG", "logo.gif", "a.png"}) {
            rig.Picture(name);
        }
        // The picture "../x.png" points at really exists, one level above the splash folder. That
        // it isn't shown is thus due to its path and not to a missing file.
        SplashRig::WritePicture(eng::Application::Get().StreamingAssetsPath() + "/x.png", 1, 2, 3);
        // The video player would be added to the object of this name, so it has to exist for the
        // check that none was added.
        eng::Scene::Current()->CreateObject("Camera");
        const Shown shown = rig.Run(c.list);
        ASSERT_TRUE(rig.finished);
        // The sizes must agree before the loop indexes `c.want` with the positions of `shown`.
        ASSERT_EQ(shown.size(), c.want.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, c.want[i].first);
            EXPECT_NEAR(shown[i].second, c.want[i].second, kSlack) << shown[i].first;
        }
        // Two frames are added to the slack, because the opening and the end are sampled
        // separately from the pictures.
        EXPECT_NEAR(rig.finishedAt - rig.openedAt, c.finish, kSlack + 2 * eng::test::EngineHarness::kFrame);
        EXPECT_EQ(eng::SceneObject::Find("Camera")->GetComponent<eng::VideoPlayer>(), nullptr) << "no video played";
        EXPECT_EQ(rig.tap.All().size(), 1u) << "one end, though the time-out and the pictures both end it";
        // Runs on past the 15 s time-out, so that a second finish event from it would be caught.
        rig.h.RunFor(15);
        EXPECT_EQ(rig.tap.All().size(), 1u);
    }
}

TEST(UIInitTest, TheFadeRisesHoldsAndFalls) {
    struct Case {
        float ratio, alpha;
    };
    // The alpha rises over the first third, holds, and falls over the last third. A ratio of 1/6
    // is halfway up and gives 0.5; 5/6 is halfway down and gives 0.5 again.
    for (const Case c :
         {Case{0, 0}, Case{1.0f / 6, 0.5f}, Case{1.0f / 3, 1}, Case{0.5f, 1}, Case{5.0f / 6, 0.5f}, Case{1, 0}}) {
        EXPECT_NEAR(UIInit::FadeAlpha(c.ratio), c.alpha, 1e-5f) << c.ratio;
    }
    SplashRig rig;
    rig.Picture("logo.png");
    rig.host->Respond("getSplashList", eng::HostResult::Ok(std::string("logo.png:6")));
    rig.mgr->OpenUI<UIInit>();
    // Waits until the picture is really up, so that the time run next is counted from its start
    // and not from the opening.
    ASSERT_TRUE(rig.h.RunUntil([&] {
        UIInit* ui = rig.mgr->Get<UIInit>();
        return ui && ui->Splash->texture() && ui->_ratio < 1;
    }));
    rig.h.RunFor(1.0 - eng::test::EngineHarness::kFrame / 2);  // a sixth of its 6 s
    // One second of six is a ratio of 1/6, hence 0.5. A frame more or less moves the alpha by
    // about 0.008, so the tolerance covers two frames.
    EXPECT_NEAR(rig.mgr->Get<UIInit>()->Splash->color().a, 0.5f, 0.02f);
}

TEST(UIInitTest, AVideoThatNeverEndsIsCutAfterTwelveSeconds) {
    SplashRig rig;
    rig.Picture("logo.png");
    // The content is no real video. The file just has to exist, and the fake source registered for
    // the same path supplies the length.
    std::ofstream(rig.splashDir + "/intro.mp4") << "clip";
    eng::VideoSources::Current().Set(rig.splashDir + "/intro.mp4", eng::FakeVideoSource{.length = 1e9});
    eng::SceneObject* camera = eng::Scene::Current()->CreateObject("Camera");
    // The video comes first in the list, so the picture can't start until the video has ended or
    // been cut.
    const Shown shown = rig.Run("intro.mp4;logo.png");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(camera->GetComponent<eng::VideoPlayer>(), nullptr) << "the player is gone";
    // 12 s for the cut video and 1.3 s for the picture make 13.3 s, which stays below the 15 s
    // limit, so the end comes from the pictures and not from the time-out.
    EXPECT_NEAR(rig.finishedAt - rig.openedAt, 12 + 1.3, 0.1) << "the picture follows the cut video";
}

TEST(UIInitTest, AnEmptyListEndsAfterThePictureRoutinesFirstTwoFrames) {
    // A list of bare separators has to behave like an empty one.
    for (const char* list : {"", ";;"}) {
        SplashRig rig;
        (void)rig.Run(list);
        ASSERT_TRUE(rig.finished);
        // The upper bound proves that the end doesn't wait for a time-out; the lower one that it
        // doesn't come in the same frame as the opening.
        EXPECT_LE(rig.finishedFrame - rig.openedFrame, 3) << list;
        EXPECT_GE(rig.finishedFrame - rig.openedFrame, 1) << list;
    }
}

TEST(UIInitTest, TheBackgroundTakesTheCornersColourWeightedByTheirAlpha) {
    struct Case {
        const char* what;
        uint8_t r, g, b, a;
        eng::Color want;
    };
    // Weighted by an alpha of 0, red contributes nothing and the result is black. The background's
    // own alpha is 1 in both cases.
    const Case cases[] = {
        {"opaque red", 255, 0, 0, 255, {1, 0, 0, 1}},
        {"transparent red", 255, 0, 0, 0, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SplashRig rig;
        // With an empty list the dialog shows no picture of its own, so the background is set by
        // the calls below.
        rig.host->Respond("getSplashList", eng::HostResult::Ok(std::string("")));
        rig.mgr->OpenUI<UIInit>();
        ASSERT_TRUE(rig.h.RunUntil([&] { return rig.mgr->Get<UIInit>() != nullptr; }));
        UIInit* ui = rig.mgr->Get<UIInit>();
        eng::codec::Picture pic;
        pic.width = 3;
        pic.height = 3;
        // All nine pixels are alike, so the expected colour is the same whichever of them are
        // taken as corners.
        for (int i = 0; i < 9; ++i) {
            pic.pixels.insert(pic.pixels.end(), {c.r, c.g, c.b, c.a});
        }
        ui->ShowSplash(eng::Texture::FromPicture(pic, "p"), 1);
        const eng::Color bg = ui->Background->color();
        EXPECT_NEAR(bg.r, c.want.r, 1e-5f);
        EXPECT_NEAR(bg.g, c.want.g, 1e-5f);
        EXPECT_NEAR(bg.b, c.want.b, 1e-5f);
        EXPECT_NEAR(bg.a, c.want.a, 1e-5f);
        // In the opaque case the background was red a moment ago, so this also checks that the old
        // tint is not kept.
        ui->ShowSplash(nullptr, 1);
        EXPECT_NEAR(ui->Background->color().r, 0, 1e-5f) << "no picture: black";
    }
}

// The agreement panel: its English texts on "iosglobal", its links (web addresses only, the
// Chinese pages replaced there), agreeing and refusing. The start-up keeps the panel hidden and
// nothing in the client shows it, so no player can press its links or buttons: their handlers
// are called.
TEST(UIInitTest, TheAgreementPanelsTextsLinksAndButtons) {
    struct Case {
        const char* channel;
        const char* link;
        std::vector<std::string> opened;
    };
    // The channel decides the language and the page: on "iosglobal" the Chinese privacy page is
    // swapped for the English one, while another address passes unchanged. A script address and an
    // empty link open nothing, which the empty vectors express.
    const Case cases[] = {
        {"google", "https://pages.example/privacy-zh", {"https://pages.example/privacy-zh"}},
        {"iosglobal", "https://pages.example/privacy-zh", {"https://pages.example/privacy-en"}},
        {"iosglobal", "http://pages.example/other", {"http://pages.example/other"}},
        {"google", "javascript:alert(1)", {}},
        {"google", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + c.link);
        SplashRig rig;
        // Replaces the rig's "google" answer and has to come before the dialog opens, which is
        // when the texts are chosen.
        rig.host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string(c.channel)));
        rig.host->Respond("getSplashList", eng::HostResult::Ok(std::string("")));
        rig.host->Respond("forceExit", eng::HostResult::Ok());
        // Both pages are set explicitly, since the replacement is recognised by comparing the link
        // with the Chinese one.
        UIInitSettings::Current().privacyPageZh = "https://pages.example/privacy-zh";
        UIInitSettings::Current().privacyPageEn = "https://pages.example/privacy-en";
        rig.mgr->OpenUI<UIInit>();
        ASSERT_TRUE(rig.h.RunUntil([&] { return rig.mgr->Get<UIInit>() != nullptr; }));
        UIInit* ui = rig.mgr->Get<UIInit>();
        ASSERT_NE(ui->_txtPrivacy, nullptr);
        EXPECT_FALSE(ui->_goPrivacy->ActiveSelf()) << "the start-up keeps the panel hidden";
        const bool english = std::string(c.channel) == "iosglobal";
        // Comparing two truth values checks both directions: the English text is there on
        // "iosglobal" and absent on the other channel.
        EXPECT_EQ(ui->_txtAgree->text() == "Agree", english);
        EXPECT_EQ(ui->_txtPrivacy->text() == std::string(UIInit::_privacyAgreementEn), english);

        // The privacy link is read from a child named "Text" below the privacy text, so the test
        // creates that child with the address to try.
        eng::SceneObject* label = eng::Scene::Current()->CreateObject("Text", &ui->_txtPrivacy->GameObject());
        label->AddComponent<eng::Text>()->SetText(c.link);
        ui->_OnClickPrivacy();
        // The complete list of opened addresses is compared, so an extra or repeated opening fails
        // as well.
        EXPECT_EQ(eng::Application::Get().OpenedUrls(), c.opened);

        ui->_OnClickAgree();
        // Agreeing stores "1" under the state key, and the panel is hidden afterwards.
        EXPECT_EQ(eng::LocalSettings::Get().GetString(UIInit::PrivacyStateKey), "1");
        EXPECT_FALSE(ui->_goPrivacy->ActiveSelf());
        ui->_OnClickRefuse();
        // Refusing asks the host to exit, exactly once. The host's answer for this call was
        // prepared above.
        EXPECT_EQ(rig.host->CallCount("forceExit"), 1u);
    }
}

}  // namespace
}  // namespace wendle::test
