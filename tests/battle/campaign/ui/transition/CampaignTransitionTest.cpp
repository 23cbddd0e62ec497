// The war transition screens: the opening text typing itself once the transition ends, Skip, the day marked; the
// victory screen's sentence by mode, its marks, grey and fade on the clock; the loading screen's video, its bounded
// wait for the campaign screen, and the end of the transition.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/platform/GameSettings.h"
#include "app/ports/AudioPort.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/transition/UIWarLoading.h"
#include "battle/campaign/ui/transition/UIWarNextPart.h"
#include "battle/campaign/ui/transition/UIWarOpening.h"
#include "battle/campaign/ui/transition/UIWarVictoryOver.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/Files.h"
#include "engine/app/LocalSettings.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "support/TestPaths.h"
#include "ui/common/UiCommonFixture.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/Utf8.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// 1/64 is exact in binary, so adding frame after frame to a double clock brings no rounding drift
// into the time bounds below.
constexpr double kDt = 1.0 / 64;  ///< the harness's frame: a wait ends on the first frame at or past it

// A normal battle, a boss battle with its reward group, a multi-player defence and a battle of id 1000.
constexpr const char* kBattles = R"({"campaign_battle": {
    "1": {"id": 501, "group": 14, "mode": 50, "points": [40], "personal_points": [6],
          "extraData": {"name": "enemy_1", "killdesc": "kill_desc", "bigicon": "big_1"}},
    "2": {"id": 531, "group": 16, "mode": 53, "points": [1], "personal_points": [2], "reward_id": 77,
          "extraData": {"name": "boss_1", "killdesc": "kill_desc", "bigicon": "big_2"}},
    "3": {"id": 521, "group": 15, "mode": 52, "extraData": {"name": "multi", "killdesc": "kill_desc"}},
    "4": {"id": 1000, "group": 14, "mode": 50, "points": [1], "personal_points": [1],
          "extraData": {"name": "big", "killdesc": "kill_desc"}}}})";
// Group 77 is the reward_id of battle 531. The two ranks carry different args, so the 300 and 40
// expected in the boss sentence can only come from the rank 2 row.
constexpr const char* kRankRewards = R"({"rank_reward": {
    "77": [{"groupId": 77, "rank": [1], "args": [500, 60], "rewards": []},
           {"groupId": 77, "rank": [2], "args": [300, 40], "rewards": []}]}})";

/// Records what the music was asked to do.
class RecordingAudio final : public AudioPort {
public:
    // Appends each call instead of keeping the last state, so a test can check both the order and
    // the number of switches.
    void BgmEnable(bool on) override { bgm.push_back(on); }
    std::vector<bool> bgm;
};

// Deriving from CEventOwner lets the fixture register its own event handler under `this` and drop
// it again with one call.
class CampaignTransitionTest : public CampaignUiTest, public CEventOwner {
protected:
    // Puts the tables, the text and the audio port in place before any screen opens. The three
    // slots of kill_desc make the order of the sentence's arguments visible in the expected
    // strings.
    CampaignTransitionTest() {
        AddTable<JCCampaignBattle>(kBattles);
        AddTable<JCRankReward>(kRankRewards);
        texts.texts["kill_desc"] = "kill({0},{1},{2})";
        AudioPort::Install(audio);
        // Counts every TransitionEnd, whether a loading screen raised it or EndTransition() did.
        CEventManager::RegEventHandler<CEvent::TransitionEnd>(
            this, [this](const EventSender&, const CEvent::TransitionEnd&) { ++transitions; });
    }
    // The handler captures `this`, so it has to go before the fixture does; an event fired later
    // would otherwise call into a destroyed object. The port is cleared so that the next test
    // doesn't inherit this recorder.
    ~CampaignTransitionTest() override {
        CEventManager::UnregEventHandler(this);
        AudioPort::Install(nullptr);
    }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a fixture
    // that isn't ready.
    void SetUp() override {
        CampaignUiTest::SetUp();
        ASSERT_TRUE(Idle("game.getCampaignStageData"));
    }

    // Returns the live table row, not a copy: what a test writes here is what the screens read.
    // The tests therefore set it before they open the screen. The row and its extraData must
    // exist, as both are dereferenced unchecked.
    static JCCampaignBaseDataEx& Extra() {
        JCCampaignBaseData* base = JCManager::Instance()->GetConfig<JCCampaignBase>()->campaign_base.Find(kCampaign);
        return *base->extraData;
    }
    // Opens a screen by its registered name and steps frames until it shows, within a small limit.
    // The result is null when no such dialog exists or it isn't a T, which is why callers assert
    // on it first.
    template <class T>
    T* Open(const char* type) {
        CUIManager::Current()->OpenUI(DialogRegistry::Find(type), std::make_shared<UIContex>(), false);
        h.RunUntil([type] { return CUIManager::Current()->Get(type) && CUIManager::Current()->Get(type)->IsShow(); },
                   10);
        return dynamic_cast<T*>(CUIManager::Current()->Get(type));
    }
    /// The engine clock's seconds (frames advance it by their step).
    static double Now() { return eng::Time::time(); }
    // Plays the part of the loading screen for tests that open a later screen by itself. Handlers
    // have run by the time it returns, so tests check the text with no frame in between.
    static void EndTransition() { CEventManager::FireEvent(EventSender(), CEvent::TransitionEnd()); }
    /// Steps the clock to `seconds` after `start`.
    void RunTo(double start, double seconds) {
        // Stops on the first frame at or past the target; the 1e-6 absorbs rounding in the
        // subtraction. For 1.05 s that is 68 frames, or 1.0625 s. A target already passed steps no
        // frame.
        while (Now() - start < seconds - 1e-6) {
            h.Frame(kDt);
        }
    }

    /// A package with the campaign screen's layouts (both variants) and a map file of `items` first-stage entries
    /// (none: no file).
    void AddMap(int items) {
        const auto layout = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/campaign/UICampaign.json");
        const auto variant = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/campaign/UICampaignCS.json");
        ASSERT_TRUE(layout && variant);
        std::map<std::string, std::string> files{{std::string(kScreenKey) + ".layout", std::string(*layout)},
                                                 {std::string(kVariantKey) + ".layout", std::string(*variant)}};
        if (items > 0) {
            // The array is closed only by the entry of stage 2 added after the loop. With items =
            // 4 the file holds item0 to item3 and "other": five entries, of which four belong to
            // stage 1.
            std::string map = "[";
            for (int i = 0; i < items; ++i) {
                map += std::string(i ? "," : "") + R"({"name": "item)" + std::to_string(i) +
                       R"(", "stage": 1, "process": 0, "siblingIndex": )" + std::to_string(i) +
                       R"(, "prefabPath": "Maps/7/items/None.layout"})";
            }
            // An entry of another stage is not counted.
            files["Maps/7/map.txt"] = map + R"(, {"name": "other", "stage": 2, "prefabPath": "x"}])";
        }
        auto package = std::make_unique<CountingPackage>("DefaultPackage", std::move(files));
        package->SetLoadFrames(1);
        h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(package));
    }
    /// Opens the campaign screen `screen` from its layout `key` as the campaign function does, after the loading
    /// screen.
    void OpenCampaign(const char* screen = "UICampaign", const char* key = kScreenKey) {
        // The string is the campaign's id as it appears in the path Maps/7/map.txt that AddMap
        // writes; the two must agree for the screen to find its items.
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = std::string("7");
        CUIManager::Current()->OpenUI(DialogRegistry::Find(screen), key, true, ctx, false);
    }
    /// The loading screen's fills, frame by frame, until the transition ends.
    std::vector<float> Fills(UIWarLoading* dlg) {
        // Keeps a fill only when it differs from the one before, and samples before stepping. The
        // frame that ends the transition also ends the loop, so a full bar of 1 never enters the
        // list.
        std::vector<float> fills;
        // The cap is 2000 frames, or 31.25 s of engine time, so a transition that never ends fails
        // the test instead of hanging it. The count must still be 0 on entry, or the list comes
        // back empty.
        for (int frame = 0; frame < 2000 && transitions == 0; ++frame) {
            if (dlg->RunLoading() && (fills.empty() || fills.back() != dlg->Fill())) {
                fills.push_back(dlg->Fill());
            }
            h.Frame(kDt);
        }
        return fills;
    }

    static constexpr const char* kScreenKey = "UI/Campaign/UICampaign";
    static constexpr const char* kVariantKey = "UI/Campaign/UICampaignCS";
    // Created by its initializer, so it already exists when the constructor's body installs it.
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    int transitions = 0;
};

TEST_F(CampaignTransitionTest, TheOpeningTypesOneCharacterAStepAfterTheTransitionAndMarksTheDay) {
    Extra().opendes = "open_text";
    texts.texts["open_text"] = "abc";
    // Resets the stored day so that the opening counts as not yet shown today, which the next line
    // confirms.
    eng::LocalSettings::Get().SetString("WarOpening", "0");
    ASSERT_TRUE(CampaignMgr::Instance()->CheckOpenToday());
    auto* dlg = Open<UIWarOpening>("UIWarOpening");
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(CampaignMgr::Instance()->CheckOpenToday()) << "the day is marked when shown";
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), "");
    EXPECT_TRUE(Shown(dlg->_btnSkip.get()));
    EXPECT_FALSE(Shown(dlg->_btnClose.get()));
    // Half a second is ten times the step of one character, so typing that started too early would
    // show here.
    h.Frame(0.5);
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), "") << "nothing before the transition ends";

    EndTransition();
    const double start = Now();
    std::vector<std::string> seen;
    // The first sample is taken before any frame, so the leading "a" must come from the event
    // itself. The one second limit keeps endless typing from hanging the test.
    while (dlg->Typing() && Now() - start < 1) {
        if (seen.empty() || seen.back() != TextOf(dlg->_txtDesc.get())) {
            seen.push_back(TextOf(dlg->_txtDesc.get()));
        }
        h.Frame(kDt);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab", "abc"}));
    // 0.05 s a character, the last one's wait included; each wait ends on a frame.
    EXPECT_GE(Now() - start, 0.15);
    // A wait of 0.05 s is 3.2 frames and so takes 4. Three waits make 12 frames, or 0.1875 s, just
    // under the bound of about 0.197 s.
    EXPECT_LE(Now() - start, 0.15 + 3 * kDt);
    EXPECT_TRUE(Shown(dlg->_btnClose.get()));
    EXPECT_FALSE(Shown(dlg->_btnSkip.get()));
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_FALSE(dlg->IsShow());
}

TEST_F(CampaignTransitionTest, SkipShowsTheWholeTextAndShortTextsEndAtOnce) {
    Extra().opendes = "open_text";
    texts.texts["open_text"] = "abcdef";
    auto* dlg = Open<UIWarOpening>("UIWarOpening");
    ASSERT_NE(dlg, nullptr);
    EndTransition();
    h.Frame(kDt);
    // Only one frame has passed, less than one character's wait, so the text is still being typed
    // and Skip has something left to complete.
    ASSERT_TRUE(ui.Click("btnSkip"));
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), "abcdef");
    EXPECT_TRUE(Shown(dlg->_btnClose.get()));
    EXPECT_FALSE(Shown(dlg->_btnSkip.get()));
    EXPECT_FALSE(dlg->Typing());

    struct Case {
        std::string text;
        double seconds;
        bool close;
    };
    // One character: shown with the close button, done after its 0.05 s; empty: done at once, no close button.
    for (const Case& c : std::vector<Case>{{"x", 0.05, true}, {"", 0, false}}) {
        SCOPED_TRACE(c.text);
        // The screen is closed and a frame passes before the text changes, so each case begins
        // with a fresh opening.
        dlg->Close();
        h.Frame(kDt);
        texts.texts["open_text"] = c.text;
        dlg = Open<UIWarOpening>("UIWarOpening");
        ASSERT_NE(dlg, nullptr);
        EndTransition();
        EXPECT_EQ(TextOf(dlg->_txtDesc.get()), c.text);
        EXPECT_EQ(Shown(dlg->_btnClose.get()), c.close);
        const double start = Now();
        ASSERT_TRUE(h.RunUntil([&] { return !dlg->Typing(); }, 100, kDt));
        EXPECT_GE(Now() - start, c.seconds);
        // One frame of slack covers the rounding up: for "x", 0.05 s ends after 4 frames, at
        // 0.0625 s, under the bound of about 0.066 s.
        EXPECT_LE(Now() - start, c.seconds + kDt);
    }
}

TEST_F(CampaignTransitionTest, ACharacterOutsideTheBasicPlaneIsNeverShownByHalves) {
    Extra().opendes = "open_text";
    const std::string text = "a\xF0\x9F\x98\x80";  // "a" and U+1F600, two 16-bit units
    texts.texts["open_text"] = text;
    auto* dlg = Open<UIWarOpening>("UIWarOpening");
    ASSERT_NE(dlg, nullptr);
    EndTransition();
    std::vector<std::string> seen;
    const double start = Now();
    while (dlg->Typing() && Now() - start < 1) {
        const std::string now = TextOf(dlg->_txtDesc.get());
        // Checked on every frame, not only when the text changes, so half a pair would be caught
        // even if it showed for a single frame.
        EXPECT_TRUE(text::IsValidUtf8(now)) << now;
        if (seen.empty() || seen.back() != now) {
            seen.push_back(now);
        }
        h.Frame(kDt);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", text}));
    // The pair keeps its two units' time.
    EXPECT_GE(Now() - start, 0.15);
    // Two waits are expected: 0.05 s takes 4 frames and 0.1 s takes 7, together about 0.172 s.
    // Three separate waits of 4 frames would take 0.1875 s and miss the bound of about 0.181 s.
    EXPECT_LE(Now() - start, 0.15 + 2 * kDt);
}

TEST_F(CampaignTransitionTest, TheVictorySentenceFollowsTheBattlesMode) {
    struct Case {
        int64_t battle;
        std::string desc;  ///< empty: the screen closes at once
    };
    // 501 takes 40 and 6 from its own points. 531 takes 300 and 40 from the rank rewards, although
    // its row has points 1 and 2. 1000 has the same group and mode as 501 and has points too, so
    // its id alone accounts for the different result.
    const std::vector<Case> cases = {
        {501, "kill(T:enemy_1,40,6)"}, {531, "kill(T:boss_1,300,40)"}, {521, ""}, {1000, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        CampaignMgr::Instance()->LastBattleID = c.battle;
        auto* dlg = Open<UIWarVictoryOver>("UIWarVictoryOver");
        ASSERT_NE(dlg, nullptr);
        // Clears the label first, so text left by the layout or by an earlier case can't pass for
        // the sentence, and an empty result means that nothing was written.
        widget_show::SetText(dlg->_txtDesc.get(), "");
        EndTransition();
        EXPECT_EQ(TextOf(dlg->_txtDesc.get()), c.desc);
        EXPECT_EQ(dlg->IsShow(), !c.desc.empty());
        dlg->Close();
        h.Frame(kDt);
    }
}

TEST_F(CampaignTransitionTest, TheMarksPopOneAfterAnotherThenThePortraitGreysFadesAndTheScreenCloses) {
    CampaignMgr::Instance()->LastBattleID = 501;
    auto* dlg = Open<UIWarVictoryOver>("UIWarVictoryOver");
    ASSERT_NE(dlg, nullptr);
    eng::SceneObject* bullets = dlg->_goBullet.get();
    // The loop below and the times after it rest on the layout having exactly three marks.
    ASSERT_EQ(bullets->ChildCount(), 3u);
    EndTransition();
    const double start = Now();
    auto scale = [&](size_t i) { return bullets->GetChild(i)->transform().localScale().x; };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The marks are due at 1.05, 1.10 and 1.15 s. Each is checked about a frame before and
        // after, always measured from `start`, so the rounding to frames doesn't add up from mark
        // to mark.
        const double at = 1.0 + 0.05 * static_cast<double>(i + 1);
        RunTo(start, at - kDt);
        EXPECT_EQ(scale(i), 0.0f) << "not yet";
        RunTo(start, at + kDt);
        EXPECT_GT(scale(i), 0.0f);
    }
    RunTo(start, 1.6 - kDt);
    EXPECT_FALSE(dlg->_imgPeopleGray->IsGray());
    RunTo(start, 1.6 + kDt);
    EXPECT_TRUE(dlg->_imgPeopleGray->IsGray());
    EXPECT_EQ(scale(2), 1.0f);
    RunTo(start, 3.1 - kDt);
    EXPECT_FLOAT_EQ(dlg->_imgPeople->color().a, 1.0f);
    // Two frames into the fade the portrait is already fainter, but the screen must stay open
    // until the fade's 0.3 s are over, at 3.4 s.
    RunTo(start, 3.1 + 2 * kDt);
    EXPECT_LT(dlg->_imgPeople->color().a, 1.0f);
    EXPECT_TRUE(dlg->IsShow());
    RunTo(start, 3.4 + 2 * kDt);
    EXPECT_FALSE(dlg->IsShow());
}

TEST_F(CampaignTransitionTest, AVictoryWithoutMarksGreysAndFadesAtOnce) {
    CampaignMgr::Instance()->LastBattleID = 501;
    auto* dlg = Open<UIWarVictoryOver>("UIWarVictoryOver");
    ASSERT_NE(dlg, nullptr);
    // The loop ends only because DestroyImmediate removes the child at once; a removal put off to
    // the end of the frame would leave the count unchanged.
    while (dlg->_goBullet->ChildCount() > 0) {
        eng::DestroyImmediate(dlg->_goBullet->GetChild(0));
    }
    EndTransition();
    EXPECT_TRUE(dlg->_imgPeopleGray->IsGray());
    const double start = Now();
    ASSERT_TRUE(h.RunUntil([&] { return !dlg->IsShow(); }, 100, kDt));
    // With no marks, only the fade is left: 0.3 s is 19.2 frames, so the screen closes after about
    // 20. The 1e-9 allows for rounding in the subtraction.
    EXPECT_GE(Now() - start, 0.3 - 1e-9);
    EXPECT_LE(Now() - start, 0.3 + 2 * kDt);
}

TEST_F(CampaignTransitionTest, TheNextPartKeepsItsLayoutAndCloses) {
    auto* dlg = Open<UIWarNextPart>("UIWarNextPart");
    ASSERT_NE(dlg, nullptr);
    // Checks only that the layout binds these widgets, not what they show.
    for (eng::Text* t : {dlg->_txtTip1.get(), dlg->_txtTip2.get(), dlg->_txtTip3.get(), dlg->_txtLevel.get(),
                         dlg->_txtProNumber.get()}) {
        ASSERT_NE(t, nullptr);
    }
    ASSERT_NE(dlg->_imgProgress.get(), nullptr);
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_FALSE(dlg->IsShow());
}

TEST_F(CampaignTransitionTest, TheFirstEntryPlaysTheVideoWithoutMusicAndATapStartsTheProgress) {
    Extra().video = "https://cdn.example/launch.mp4";
    GameSettings::Instance()->SetBgmOn(true);
    const std::string key = UIWarLoading::VideoPrefsKey() + "70";
    EXPECT_EQ(key, "10001_launch_video_70");
    eng::LocalSettings::Get().SetString(key, "");
    // Shortens the wait to about 13 frames, well inside the 100 that the test allows for it below.
    GetUIWarLoadingSettings().campaignWaitSeconds = 0.2;
    auto* dlg = Open<UIWarLoading>("UIWarLoading");
    ASSERT_NE(dlg, nullptr);
    // The video is marked as seen when the screen opens, not when the player taps it away.
    EXPECT_EQ(eng::LocalSettings::Get().GetString(key), "1");
    EXPECT_TRUE(Shown(dlg->_videoContent.get()));
    EXPECT_EQ(audio->bgm, (std::vector<bool>{false}));
    EXPECT_FALSE(dlg->RunLoading());

    ASSERT_TRUE(ui.Click("goVideo"));
    EXPECT_FALSE(Shown(dlg->_videoContent.get()));
    EXPECT_EQ(audio->bgm, (std::vector<bool>{false, true}));
    // No campaign screen shows here: the bounded wait ends the transition.
    ASSERT_TRUE(h.RunUntil([&] { return transitions == 1; }, 100, kDt));
    h.Frame(kDt);
    EXPECT_EQ(mgr->Get<UIWarLoading>() == nullptr || !mgr->Get<UIWarLoading>()->IsShow(), true);

    // Seen once: the next entry goes straight to the progress.
    audio->bgm.clear();
    dlg = Open<UIWarLoading>("UIWarLoading");
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Shown(dlg->_videoContent.get()));
    EXPECT_TRUE(audio->bgm.empty());
    // The settings are shared by the whole process, so they go back to their defaults for later
    // tests that read the wait from them.
    GetUIWarLoadingSettings() = UIWarLoadingSettings{};
}

TEST_F(CampaignTransitionTest, WithoutTheCampaignScreenTheWaitEndsAfterTheTimeout) {
    Extra().video.clear();
    auto* dlg = Open<UIWarLoading>("UIWarLoading");
    ASSERT_NE(dlg, nullptr);
    const double start = Now();
    ASSERT_TRUE(h.RunUntil([&] { return transitions > 0; }, 2000, kDt));
    EXPECT_GE(Now() - start, GetUIWarLoadingSettings().campaignWaitSeconds);
    EXPECT_LE(Now() - start, GetUIWarLoadingSettings().campaignWaitSeconds + 3 * kDt);
    // No map item was counted, so it was the timeout that ended the transition and not the
    // progress.
    EXPECT_EQ(dlg->MoveTime(), 0.0f);
    h.Frame(kDt);
    // Two further frames give a repeated event the chance to show up in the count.
    h.Frame(kDt);
    EXPECT_EQ(transitions, 1) << "once";
}

TEST_F(CampaignTransitionTest, TheBarFollowsTheMapItemsMadeAndTheTransitionEndsOnceAtTheLast) {
    Extra().video.clear();
    AddMap(4);
    auto* dlg = Open<UIWarLoading>("UIWarLoading");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Fill(), 0.0f);
    EXPECT_EQ(dlg->_imgTank->GameObject().transform().LocalPosition().x, -360.0f);
    OpenCampaign();
    // Four items make steps of a quarter, which a float holds exactly, so the lists can be
    // compared for equality.
    EXPECT_EQ(Fills(dlg), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(dlg->MoveTime(), 4.0f);
    EXPECT_EQ(UICampaignMap::MapLoadedNum(), 4);
    h.Frame(kDt);
    h.Frame(kDt);
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_EQ(transitions, 1) << "once";
}

// The cross-server variant of the screen is the campaign screen too: the bar follows its map's items, with no wait
// for the plain screen and no warning.
TEST_F(CampaignTransitionTest, TheCrossServerScreenIsFollowedAsTheCampaignScreen) {
    Extra().video.clear();
    AddMap(4);
    // Starts capturing before the screen opens, so that a warning from any step of the loading is
    // counted.
    eng::test::LogCapture log;
    auto* dlg = Open<UIWarLoading>("UIWarLoading");
    ASSERT_NE(dlg, nullptr);
    const double start = Now();
    OpenCampaign("UICampaign_CS", kVariantKey);
    EXPECT_EQ(Fills(dlg), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(transitions, 1);
    // Ending before the wait runs out shows that the map's items ended the transition, not the
    // timeout.
    EXPECT_LT(Now() - start, GetUIWarLoadingSettings().campaignWaitSeconds);
    EXPECT_EQ(log.Count(eng::LogType::Warning), 0u);
}

TEST_F(CampaignTransitionTest, AMissingMapFileEndsTheTransitionOnTheFirstFrameAfterTheCount) {
    Extra().video.clear();
    // Still adds both layouts, so the campaign screen opens as usual and only its map file is
    // absent.
    AddMap(0);
    auto* dlg = Open<UIWarLoading>("UIWarLoading");
    ASSERT_NE(dlg, nullptr);
    OpenCampaign();
    ASSERT_TRUE(h.RunUntil([&] { return dlg->RunLoading() || transitions > 0; }, 200, kDt));
    EXPECT_EQ(dlg->MoveTime(), 0.0f);
    // The wait above may stop either when the count starts or when the transition has already
    // ended; in the first case one more frame has to be enough.
    if (transitions == 0) {
        h.Frame(kDt);
    }
    EXPECT_EQ(transitions, 1);
    EXPECT_FALSE(dlg->IsShow());
}

}  // namespace
}  // namespace wendle::test
