// The counting text: whole seconds through a key, on real time, refreshed every quarter second.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/LocalizedFixture.h"
#include "ui/common/localization/UILocalizationByTime.h"

namespace wendle {
namespace {

// Checks a text that puts a running count of seconds into the string of a key and, when counting
// down to zero, shows the string of a second key instead. SetUp loads an English table and builds
// one text widget; Attach adds the component with its keys and direction and runs the frame in
// which it starts. Watch then steps frames and records each change with its real time, while the
// count table calls the static Count directly.
class UILocalizationByTimeTest : public test::LocalizedTest {
protected:
    void SetUp() override {
        Start("english", LanguageType::English, {{"English", "wait=Wait {0}s\ngo=Go!\n"}});
        root = Build(Layout("Dlg", std::vector<std::string>{"txtA"}));
        ASSERT_TRUE(root);
        obj = root->FindChild("txtA");
        text = obj->GetComponent<eng::Text>();
    }
    UILocalizationByTime* Attach(bool up, const char* replaceKey) {
        // Kept inactive until the keys and the direction are set, since the component reads them
        // when it starts.
        obj->SetActive(false);
        auto* c = obj->AddComponent<UILocalizationByTime>();
        c->_key = "wait";
        c->_replaceKey = replaceKey;
        c->_BTagAdd = up;
        obj->SetActive(true);
        h.Frame();  // it starts
        return c;
    }
    /// The distinct texts shown over `seconds`, with the real time of each change since now.
    std::vector<std::pair<std::string, double>> Watch(double seconds) {
        // The text at the start is entry 0, so `back()` always has an element and the changes
        // begin at index 1.
        std::vector<std::pair<std::string, double>> seen{{text->text(), 0}};
        const double from = h.GetEngine().GetClock().RealtimeSinceStartup();
        // The loop ends only because frames move the real-time clock forward; the game clock would
        // not do, as its scale can be zero.
        while (h.GetEngine().GetClock().RealtimeSinceStartup() - from < seconds) {
            h.Frame();
            if (text->text() != seen.back().first) {
                seen.emplace_back(text->text(), h.GetEngine().GetClock().RealtimeSinceStartup() - from);
            }
        }
        return seen;
    }

    eng::SceneObject* root = nullptr;
    eng::SceneObject* obj = nullptr;
    eng::Text* text = nullptr;
};

std::vector<std::string> Texts(const std::vector<std::pair<std::string, double>>& seen) {
    std::vector<std::string> out;
    for (const auto& [t, at] : seen) {
        out.push_back(t);
    }
    return out;
}

TEST_F(UILocalizationByTimeTest, CountingDownShowsEachSecondThenTheReplacement) {
    Attach(false, "go");
    const auto seen = Watch(4.5);
    EXPECT_EQ(Texts(seen), (std::vector<std::string>{"Wait 3s", "Wait 2s", "Wait 1s", "Go!"}));
    // Counting from 3, change number i is due i seconds after the start: `Wait 2s` at 1 s, and up
    // to a refresh of 0.25 s later.
    for (size_t i = 1; i < seen.size(); ++i) {
        // Changes come with the quarter-second refresh, about a second apart.
        EXPECT_NEAR(seen[i].second, static_cast<double>(i), 0.26) << seen[i].first;
    }
}

TEST_F(UILocalizationByTimeTest, CountingUpGoesOnAndRealTimeCountsWhilePausedOrHidden) {
    Attach(true, "go");
    EXPECT_EQ(text->text(), "Wait 3s");
    EXPECT_EQ(Texts(Watch(2.4)), (std::vector<std::string>{"Wait 3s", "Wait 4s", "Wait 5s"}));
    h.GetEngine().GetClock().SetTimeScale(0);
    obj->SetActive(false);
    // The 2.4 s watched and these frames bring the elapsed time past 3 s, so the count is 3 + 3 =
    // 6 in spite of the zero time scale and the hidden object.
    h.RunFrames(60);
    EXPECT_EQ(text->text(), "Wait 6s");
}

TEST_F(UILocalizationByTimeTest, TheCountTable) {
    struct Case {
        double elapsed;
        float showTime;
        bool up;
        long long expected;
    };
    // Counting down rounds up: 0.3 s into 3 leaves 2.7 and shows 3, and 2.99 s still shows 1.
    // Counting up rounds down: 3 + 1.5 shows 4, and 0.5 + 0.2 shows 0. Past the end the count
    // stays at 0, and a duration that is not finite also gives 0.
    for (const Case c :
         {Case{0, 3, false, 3}, Case{0.3, 3, false, 3}, Case{1.2, 3, false, 2}, Case{2.99, 3, false, 1},
          Case{3, 3, false, 0}, Case{10, 3, false, 0}, Case{0, 3, true, 3}, Case{1.5, 3, true, 4},
          Case{0.2, 0.5f, true, 0}, Case{0, 0, false, 0}, Case{0, std::numeric_limits<float>::quiet_NaN(), true, 0},
          Case{0, std::numeric_limits<float>::infinity(), true, 0}}) {
        EXPECT_EQ(UILocalizationByTime::Count(c.elapsed, c.showTime, c.up), c.expected)
            << c.elapsed << " " << c.showTime << " " << c.up;
    }
}

TEST_F(UILocalizationByTimeTest, WithoutKeysTheTextIsEmptyAndDestructionStopsTheTimer) {
    const size_t hooks = h.GetEngine().Loop().Count(eng::Phase::Update);
    const size_t notices = Loc().DataChgDlg.Count();
    UILocalizationByTime* c = Attach(false, "");
    c->_key.clear();
    // Long enough for one quarter-second refresh, which now finds the key empty.
    h.RunFor(0.3);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(h.GetEngine().Loop().Count(eng::Phase::Update), hooks + 1);
    EXPECT_EQ(Loc().DataChgDlg.Count(), notices + 1);
    eng::DestroyImmediate(c);
    EXPECT_EQ(h.GetEngine().Loop().Count(eng::Phase::Update), hooks);
    EXPECT_EQ(Loc().DataChgDlg.Count(), notices);
    text->SetText("after");
    // Two refresh intervals pass; a timer still running would overwrite the text.
    h.RunFor(0.5);
    EXPECT_EQ(text->text(), "after");

    // One that never started holds nothing.
    obj->SetActive(false);
    eng::DestroyImmediate(obj->AddComponent<UILocalizationByTime>());
    EXPECT_EQ(h.GetEngine().Loop().Count(eng::Phase::Update), hooks);
}

}  // namespace
}  // namespace wendle
