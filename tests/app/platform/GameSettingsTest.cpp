// The sound switches and notch margin in the local settings, and the channel badge's rules.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/GameSettings.h"
#include "app/platform/PlatformBridge.h"
#include "app/platform/PlatformInvoke.h"
#include "app/platform/UINodeChannel.h"
#include "app/platform/UserInfo.h"
#include "engine/app/LocalSettings.h"
#include "engine/app/Screen.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Scene.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeAudio.h"

namespace wendle::test {
namespace {

// The harness is declared before the fake audio, so the engine state is up when the fake installs
// itself and is torn down after the fixture lets go of it.
class GameSettingsTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    std::shared_ptr<FakeAudio> audio = FakeAudio::Install();
};

// With no stored key, both switches read as on and the margin comes from the screen's safe area.
TEST_F(GameSettingsTest, NothingStoredMeansSoundOnAndTheSafeAreaMargin) {
    GameSettings* s = GameSettings::Instance();
    EXPECT_TRUE(s->AudioOn());
    EXPECT_TRUE(s->BgmOn());
    struct Case {
        float safeX, expected;
    };
    // The safe area is clamped to 0..160: 44 passes unchanged, 300 is cut to 160 and -3 is raised
    // to 0.
    for (const Case& c : {Case{0, 0}, Case{44, 44}, Case{300, 160}, Case{-3, 0}}) {
        eng::Screen::Get().safeAreaX = c.safeX;
        EXPECT_EQ(s->NotchAdjustValue(), c.expected) << c.safeX;
    }
}

TEST_F(GameSettingsTest, TheMarginIsClampedAndTheListenerTold) {
    GameSettings* s = GameSettings::Instance();
    auto& settings = eng::LocalSettings::Get();
    // Written straight to the settings, past the setter, so it is the read that has to clamp 200
    // down to 160.
    settings.SetFloat(GameSettings::NotchAdjustKey, 200);
    EXPECT_EQ(s->NotchAdjustValue(), 160);
    std::vector<float> told;
    // Declared after the vector, so the subscription is destroyed first, while the list its lambda
    // refers to still exists.
    eng::Subscription listener = s->NotchAdjustCallback.Add([&](float v) { told.push_back(v); });
    s->SetNotchAdjustValue(-5);
    // The default 99 can be told apart from a stored 0, so this proves that the key was written
    // and not just missing.
    EXPECT_EQ(settings.GetFloat(GameSettings::NotchAdjustKey, 99), 0);
    s->SetNotchAdjustValue(170);
    EXPECT_EQ(settings.GetFloat(GameSettings::NotchAdjustKey, 99), 160);
    // The listener hears the clamped values, 0 for -5 and 160 for 170, and hears them once per
    // call.
    EXPECT_EQ(told, (std::vector<float>{0, 160}));
    s->SetNotchAdjustValue(0);
    eng::Screen::Get().safeAreaX = 30;
    EXPECT_EQ(s->NotchAdjustValue(), 30) << "a stored 0 defers to the safe area";
}

TEST_F(GameSettingsTest, TheSwitchesAreStoredAndAppliedMusicFirst) {
    GameSettings* s = GameSettings::Instance();
    s->SetAudioOn(false);
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(GameSettings::AudioOnKey, -1), 0);
    EXPECT_TRUE(audio->calls.empty()) << "writing does not apply";
    // A number other than 0 and 1 still reads as on, and the apply below hands the audio side a
    // plain 1.
    eng::LocalSettings::Get().SetInt(GameSettings::BgmOnKey, 7);
    EXPECT_TRUE(s->BgmOn());
    s->ApplySettings();
    // The order of the calls matters here: music first, then sound, each with the switch stored
    // for it.
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"bgm:1", "audio:0"}));

    // A failing audio device must not escape ApplySettings: the error goes to the log, and the
    // stored switch keeps its value.
    audio->fail = true;
    eng::test::LogCapture log;
    s->ApplySettings();
    EXPECT_TRUE(log.Contains("GameSettingError!:sound device gone"));
    EXPECT_FALSE(s->AudioOn());
}

TEST_F(GameSettingsTest, TheBadgeShowsNodesByChannel) {
    auto fake = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), fake);
    fake->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
    eng::Scene* scene = eng::Scene::Current();
    auto* badge = scene->CreateObject("badge")->AddComponent<UINodeChannel>();
    struct Case {
        std::string channel;
        bool excapt, shown;
    };
    // A node shows when its list names the channel, and the flag turns that round. On google,
    // "googleru" alone is no match, so its node hides, while "tov" with the flag set shows.
    const std::vector<Case> cases = {
        {"google,googleru", false, true}, {"googleru", false, false}, {"google", true, false}, {"tov", true, true}};
    std::vector<eng::SceneObject*> nodes;
    for (const Case& c : cases) {
        nodes.push_back(scene->CreateObject(c.channel));
        // Each node starts in the opposite state, so the test passes only if Refresh really sets
        // it.
        nodes.back()->SetActive(!c.shown);
        // The null second node checks that Refresh skips empty slots in an entry.
        badge->ChannelNodes.push_back({c.channel, c.excapt, {nodes.back(), nullptr}});
    }
    badge->Refresh();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(nodes[i]->ActiveSelf(), cases[i].shown) << cases[i].channel << " " << cases[i].excapt;
    }

    // Of two plain entries naming the channel only the last applies; the first's nodes stay.
    auto* two = scene->CreateObject("two")->AddComponent<UINodeChannel>();
    eng::SceneObject* first = scene->CreateObject("first");
    eng::SceneObject* shared = scene->CreateObject("shared");
    eng::SceneObject* last = scene->CreateObject("last");
    first->SetActive(false);
    shared->SetActive(false);
    last->SetActive(false);
    // On google the first plain entry is passed over, so "first" stays hidden. The exception entry
    // would hide "shared", but the last plain entry lists it too and shows it.
    two->ChannelNodes = {
        {"google", false, {first, shared}}, {"google", true, {shared}}, {"google", false, {last, shared}}};
    two->Refresh();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(last->ActiveSelf());
    EXPECT_TRUE(shared->ActiveSelf()) << "the named entry wins over the exception entry";
    // Names are compared whole: "google" is only the beginning of "googleru", so it does not count
    // as listed.
    EXPECT_FALSE(UINodeChannel::Lists("googleru", "google"));
}

}  // namespace
}  // namespace wendle::test
