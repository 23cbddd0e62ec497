// The full-screen scale: the five cases in single precision, both registered forms, when it
// runs, and the targets it cannot measure by.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/Result.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "support/EngineHarness.h"
#include "ui/common/media/AutoScaleFullScreen.h"

namespace wendle {
namespace {

using eng::Vector2;
using eng::Vector3;

// Checks the scale that fits a picture of a target resolution to the screen. Make returns an
// inactive object with a marked scale, so nothing runs until a test calls Refresh or activates it,
// and any write shows as a change from kMarked. Tests set the screen with ScreenSize before the
// scale is computed. The two registered forms share a base class and are driven through the same
// steps, and a last test sets their fields from a layout.
class AutoScaleFullScreenTest : public ::testing::Test {
protected:
    void ScreenSize(int w, int hgt) {
        eng::Screen::Get().width = w;
        eng::Screen::Get().height = hgt;
    }
    /// An inactive element with the component, its scale marked (2, 3, 4) so that any write shows.
    template <class T>
    T* Make(Vector2 target, bool onStart = false, bool onEnable = false) {
        eng::SceneObject* o = eng::SceneObject::Create("bg");
        o->SetActive(false);
        o->transform().SetLocalScale(kMarked);
        auto* c = o->AddComponent<T>();
        c->TargetResolution = target;
        c->refreshStart = onStart;
        c->refreshEnable = onEnable;
        return c;
    }
    static constexpr Vector3 kMarked{2, 3, 4};
    eng::test::EngineHarness h;
};

TEST_F(AutoScaleFullScreenTest, TheScaleFollowsHowFarTheTargetOverOrUnderfillsTheScreen) {
    struct Case {
        int w, hgt;
        Vector2 target;
        bool game;   // the game's form (base width 1334)
        float want;  // 0: the scale is left
        const char* what;
    };
    // The screen is measured in units of the base width. At 2400 by 1080 and base 1280 it is 1280
    // * 1080 / 2400 = 576 units high. A target of 1400 by 800 gives 1280 / 1400 = 0.914 and 576 /
    // 800 = 0.72, and the one nearer to 1 is taken, so the screen stays covered. A target of 1200
    // by 500 gives 1.067 and 1.152, and the greater is needed to cover both ways. At 1600 by 1200
    // the height is 960 units, and 960 / 720 = 1.333.
    for (const Case& c : std::vector<Case>{
             {2400, 1080, {1400, 800}, false, 0.9142857f, "wider and taller: shrinks by the lesser"},
             {2400, 1080, {1200, 500}, false, 1.152f, "narrower and lower: grows by the greater"},
             {2400, 1080, {1280, 720}, false, 0, "as wide as the base and taller: left"},
             {1600, 1200, {1280, 720}, false, 1.3333334f, "as wide and lower: grows to fill the height"},
             {2400, 1080, {1000, 900}, false, 1.28f, "narrower and taller: grows to fill the width"},
             {2400, 1080, {1334, 500}, true, 1.2006f, "the game's base width: 600.3 units high"},
             {2400, 1080, {1334, 700}, true, 0, "as wide as the game's base and taller: left"},
         }) {
        // Each case starts on a restarted engine, so the screen size and the object are set up
        // after it.
        h.Restart();
        ScreenSize(c.w, c.hgt);
        // The two forms are different types, so one branch is cast to the shared base to give the
        // conditional a common type.
        AutoScaleFullScreenBase* s =
            c.game ? static_cast<AutoScaleFullScreenBase*>(Make<game::AutoScaleFullScreen>(c.target))
                   : Make<AutoScaleFullScreen>(c.target);
        s->Refresh();
        const Vector3 got = s->transform().localScale();
        if (c.want == 0) {
            EXPECT_EQ(got, kMarked) << c.what;
        } else {
            EXPECT_FLOAT_EQ(got.x, c.want) << c.what;
            // x and y share one factor and z is written as 0, so the marked depth of 4 must be
            // gone.
            EXPECT_EQ(got, Vector3(got.x, got.x, 0)) << c.what << ": (c, c, 0)";
        }
    }
}

TEST_F(AutoScaleFullScreenTest, TheFormsDifferOnlyInTheirBaseResolution) {
    EXPECT_EQ(AutoScaleFullScreen().BaseResolution, Vector2(1280, 720));
    EXPECT_EQ(game::AutoScaleFullScreen().BaseResolution, Vector2(1334, 750));
    EXPECT_EQ(AutoScaleFullScreen().TargetResolution, Vector2(0, 0));
}

TEST_F(AutoScaleFullScreenTest, ItRunsOnStartAndOnEnableAsConfigured) {
    ScreenSize(2400, 1080);
    struct Case {
        bool onStart, onEnable;
        bool atEnable, afterFrame;
    };
    // Enabling acts at once inside SetActive, while Start waits for the next frame; so the
    // start-only case is still unchanged at the first check and changed at the second.
    for (const Case c :
         {Case{false, false, false, false}, Case{true, false, false, true}, Case{false, true, true, true}}) {
        auto* s = Make<AutoScaleFullScreen>({1400, 800}, c.onStart, c.onEnable);
        s->GameObject().SetActive(true);
        EXPECT_EQ(s->transform().localScale() != kMarked, c.atEnable) << c.onStart << c.onEnable;
        h.Frame();
        EXPECT_EQ(s->transform().localScale() != kMarked, c.afterFrame) << c.onStart << c.onEnable;
        // Every enabling again, when asked.
        s->transform().SetLocalScale(kMarked);
        s->GameObject().SetActive(false);
        s->GameObject().SetActive(true);
        h.Frame();
        // Start runs once in a component's life, so after the second activation only refreshEnable
        // can write the scale again.
        EXPECT_EQ(s->transform().localScale() != kMarked, c.onEnable) << c.onStart << c.onEnable;
    }
}

TEST_F(AutoScaleFullScreenTest, ATargetOrScreenWithoutSizeLeavesTheScaleAndLogsOnce) {
    struct Case {
        int w;
        Vector2 target;
    };
    // One case each for a target without width, a target without height and a screen without
    // width; each would otherwise put a zero into the divisions.
    for (const Case c : {Case{2400, {0, 800}}, Case{2400, {1400, 0}}, Case{0, {1400, 800}}}) {
        h.Restart();
        ScreenSize(c.w, 1080);
        eng::test::LogCapture log;
        auto* s = Make<AutoScaleFullScreen>(c.target);
        s->Refresh();
        // The second call must also leave the scale alone, but without a second warning.
        s->Refresh();
        EXPECT_EQ(s->transform().localScale(), kMarked);
        EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);
    }
}

TEST_F(AutoScaleFullScreenTest, LayoutsSetTheFieldsOfBothForms) {
    const std::string json = R"({"name": "root", "children": [
        {"name": "a", "components": [{"type": "AutoScaleFullScreen", "fields": {"BaseResolution": [1000, 500],
            "TargetResolution": [1400, 800], "refreshStart": true, "refreshEnable": true}}]},
        {"name": "b", "components": [{"type": "game.AutoScaleFullScreen", "fields": {"TargetResolution": [1, 2]}}]}]})";
    auto tree = eng::ParseLayout(json);
    ASSERT_TRUE(tree.ok()) << tree.error();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(tree.value(), nullptr, &problems);
    ASSERT_TRUE(root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* a = root->FindChild("a")->GetComponent<AutoScaleFullScreen>();
    ASSERT_TRUE(a);
    // The layout's value replaces the default base, while b below names none and keeps 1334 by
    // 750.
    EXPECT_EQ(a->BaseResolution, Vector2(1000, 500));
    EXPECT_EQ(a->TargetResolution, Vector2(1400, 800));
    EXPECT_TRUE(a->refreshStart);
    EXPECT_TRUE(a->refreshEnable);
    auto* b = root->FindChild("b")->GetComponent<game::AutoScaleFullScreen>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->BaseResolution, Vector2(1334, 750));
    EXPECT_EQ(b->TargetResolution, Vector2(1, 2));
    // The forms are siblings, so a lookup for one must not find the other in spite of the shared
    // base.
    EXPECT_EQ(root->FindChild("b")->GetComponent<AutoScaleFullScreen>(), nullptr);
}

}  // namespace
}  // namespace wendle
