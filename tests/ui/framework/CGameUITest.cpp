// The dialog base: showing and closing with their events, fades, the default tab, disposal.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/FrameworkFixture.h"

namespace wendle::test {
namespace {

using Events = EventTap<CEvent::UIEnableEvent, CEvent::UIDisableEvent>;

// Each test opens small dialogs through the fixture and compares their own counters and state with
// the show and close events caught by a tap. A tap or a starting count is taken after the set-up
// steps, so that those do not enter the result.
class CGameUITest : public FrameworkTest {};

TEST_F(CGameUITest, AFreeDialogWithAFadeShowsWithoutFadeOrEventAndAStackedOneFadesOnUnscaledTime) {
    UIFree* free = Open<UIFree>();
    UIA* a = Open<UIA>();
    ASSERT_TRUE(free && a);
    // Opening has already shown both dialogs, so they are closed first; the fade flag then applies
    // to the next Show.
    free->Close();
    a->Close();
    free->needTweenAlpha = true;
    a->needTweenAlpha = true;
    // With the time scale at 0 a fade on scaled time would stand still, so the rising alpha below
    // proves that it runs on unscaled time.
    h.GetEngine().GetClock().SetTimeScale(0);
    Events tap;

    free->Show();
    EXPECT_TRUE(free->IsShow());
    EXPECT_EQ(free->cavasGroup(), nullptr);
    EXPECT_EQ(tap.Count<CEvent::UIEnableEvent>(), 0u);

    a->Show();
    EXPECT_EQ(tap.Count<CEvent::UIEnableEvent>(), 1u);
    ASSERT_TRUE(a->cavasGroup());
    EXPECT_FLOAT_EQ(a->cavasGroup()->alpha(), 0);
    // Five frames of 0.05 make 0.25 seconds, when the fade must be under way; six more make 0.55,
    // when it must have finished.
    h.RunFrames(5, 0.05);
    const float mid = a->cavasGroup()->alpha();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    h.RunFrames(6, 0.05);
    EXPECT_FLOAT_EQ(a->cavasGroup()->alpha(), 1);
    ASSERT_TRUE(a->tweenIn());
    EXPECT_TRUE(a->tweenIn()->IsActive()) << "the fade is kept for the next showing";

    // Showing again restarts the same fade from 0.
    eng::Tween* first = a->tweenIn();
    // The same tween pointer with alpha back at 0 shows that the kept fade is rewound, not
    // replaced by a new one.
    a->Close();
    a->Show();
    EXPECT_EQ(a->tweenIn(), first);
    EXPECT_FLOAT_EQ(a->cavasGroup()->alpha(), 0);
}

TEST_F(CGameUITest, ShowOnAShownDialogFiresAgainWithoutASecondActivation) {
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    const int count = a->EnableCount;
    const int enables = a->enables;
    Events tap;
    a->Show();
    EXPECT_EQ(tap.Count<CEvent::UIEnableEvent>(), 1u);
    EXPECT_EQ(a->EnableCount, count);
    EXPECT_EQ(a->enables, enables);
}

TEST_F(CGameUITest, TheContextTabReachesTheDefaultTabOnceThenZero) {
    // Tab 3 is used by the first showing, which sets the context's index back to 0, so the second
    // showing reports 0.
    auto ctx = std::make_shared<UIContex>(3, std::any());
    UIA* a = Open<UIA>(ctx);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->tabs, (std::vector<int>{3}));
    EXPECT_EQ(ctx->tabIndex, 0);
    a->Close();
    a->Show();
    EXPECT_EQ(a->tabs, (std::vector<int>{3, 0}));
}

TEST_F(CGameUITest, CloseOnAHiddenDialogOnlyFiresTheEvent) {
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    a->Close();
    // Read after the real close, so the two calls below must leave it unchanged although each
    // still fires its event.
    const int disables = a->disables;
    Events tap;
    a->Close();
    a->CloseAbsolute();
    EXPECT_EQ(tap.Count<CEvent::UIDisableEvent>(), 2u);
    EXPECT_EQ(a->disables, disables);
    EXPECT_FALSE(a->CloseWithoutBack) << "nothing is written while hidden";
}

TEST_F(CGameUITest, ASecondDisposeOnlyClearsTheContextAndADisposedDialogIgnoresShowAndClose) {
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    eng::Ref<CGameUI> ref(a);
    a->uicontext = std::make_shared<UIContex>();
    a->Dispose();
    EXPECT_TRUE(a->disposed());
    EXPECT_EQ(a->uicontext, nullptr);
    EXPECT_EQ(a->index, -1);
    EXPECT_EQ(mgr->Get<UIA>(), nullptr);
    // A fresh context is put on the disposed dialog to show that the second Dispose still clears
    // it. The object may be used here because it is not destroyed until the frame ends.
    a->uicontext = std::make_shared<UIContex>();
    Events tap;
    a->Dispose();
    a->Show();
    a->Close();
    EXPECT_EQ(a->uicontext, nullptr);
    EXPECT_TRUE(tap.All().empty());
    h.Frame();
    EXPECT_FALSE(ref) << "the object goes at the end of the frame";
}

TEST_F(CGameUITest, DisposingMidFadeStopsBothFades) {
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    // Both fades are started so that both are running at disposal; 0.1 seconds is too short for
    // the fade-in to finish.
    a->TweenIn();
    a->TweenOut();
    h.RunFor(0.1);
    ASSERT_TRUE(a->tweenIn() && a->tweenOut());
    // The tokens are held separately because they are asked after the dialog and its tweens are
    // gone.
    std::shared_ptr<eng::LifeToken> in = a->tweenIn()->Life();
    std::shared_ptr<eng::LifeToken> out = a->tweenOut()->Life();
    eng::Ref<CGameUI> ref(a);
    a->Dispose();
    EXPECT_TRUE(!a->tweenIn() || !a->tweenIn()->IsActive());
    EXPECT_TRUE(!a->tweenOut() || !a->tweenOut()->IsActive()) << "the fade-out goes too";
    h.RunFor(1);  // nothing writes to the destroyed group
    EXPECT_FALSE(ref);
    EXPECT_FALSE(in->IsAlive());
    EXPECT_FALSE(out->IsAlive());
}

TEST_F(CGameUITest, SetSpriteTakesTheFirstOfThatNameOnly) {
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    auto* image = a->GameObject().AddComponent<eng::Image>();
    auto s1 = std::make_shared<eng::Sprite>();
    s1->name = "icon";
    auto s2 = std::make_shared<eng::Sprite>();
    s2->name = "icon";
    // Two sprites share a name, so the result shows that the first in the list wins. A name not in
    // the list leaves the image without a sprite.
    a->sprites = {s1, s2};
    a->SetSprite(image, "other");
    EXPECT_EQ(image->sprite(), nullptr);
    a->SetSprite(image, "icon");
    EXPECT_EQ(image->sprite(), s1);
    // A null image with a matching name must simply be ignored; the test passes if the call
    // returns.
    a->SetSprite(nullptr, "icon");
}

}  // namespace
}  // namespace wendle::test
