// The hero preview pop-up's queue: the order of one list and of later calls, a hidden pop-up taking a new list,
// the top-level presentation's texts, the showing test, the trigger-gift event and the item cells' preview.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/preview/HeroPreviewViews.h"
#include "heroes/ui/preview/UIHeroPreview.h"
#include "support/EventTap.h"
#include "ui/shared/ItemDetailViews.h"

namespace wendle::test {
namespace {

// Drives the static queue behind UIHeroPreview::Show by tapping the pop-up's backdrop and reading
// which hero comes up next.
class UIHeroPreviewTest : public HeroUiTest {
protected:
    UIHeroPreviewTest() {
        AddTable<JCHero>(R"({"hero": {
            "1001": {"id": 1001, "quality": 4, "group": 6, "starCosts": [{},{},{},{},{},{},{},{},{},{}]},
            "1002": {"id": 1002, "quality": 3, "group": 6, "starCosts": [{},{},{}]}}})");
        // Ids 1 to 4 are owned, two of each type, so a test can tell by id which hero is up; 99
        // stays unowned.
        GiveHeroes({{1, 1001, 10, 1, 0}, {2, 1001, 20, 2, 0}, {3, 1002, 30, 3, 0}, {4, 1002, 40, 3, 0}});
    }

    static std::shared_ptr<HeroData> Hero(int64_t id) { return HeroMgr::Instance()->GetHeroData(id); }
    /// The hero on screen once the pop-up shows (0 when none).
    int64_t OnScreen() {
        // The wait's result is ignored: a pop-up that does not show in time simply ends in 0
        // below.
        h.RunUntil([] { return UIHeroPreview::Instance() && UIHeroPreview::Instance()->IsShow(); }, 10);
        const UIHeroPreview* p = UIHeroPreview::Instance();
        return p && p->IsShow() && p->CurHero() ? p->CurHero()->ID() : 0;
    }
    /// Taps the backdrop and says who is on screen next (0 once the pop-up is hidden).
    int64_t Tap() {
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(ui.Click("imgMask"));
        h.Frame();
        return OnScreenNow();
    }
    // Runs no frames, so it can show that a newly queued hero has not replaced the current one.
    static int64_t OnScreenNow() {
        const UIHeroPreview* p = UIHeroPreview::Instance();
        return p && p->IsShow() && p->CurHero() ? p->CurHero()->ID() : 0;
    }

    EventTap<CEvent::HeroTriggerGift> gifts;
};

TEST_F(UIHeroPreviewTest, OneListShowsFromItsLastHeroAndLaterCallsWaitTheirTurn) {
    // The list is taken from its end: 3 shows while 1 and 2 wait. The taps then bring 2 and 1, and
    // hero 4, added meanwhile, comes last.
    UIHeroPreview::Show(std::vector<std::shared_ptr<HeroData>>{Hero(1), Hero(2), Hero(3)});
    EXPECT_TRUE(UIHeroPreview::IsShowing()) << "queued before the pop-up's first showing";
    EXPECT_EQ(OnScreen(), 3);
    EXPECT_EQ(UIHeroPreview::Waiting(), 2U) << "one hero a showing";
    EXPECT_EQ(Tap(), 2);
    UIHeroPreview::Show(Hero(4));
    EXPECT_EQ(OnScreenNow(), 2) << "a new hero waits behind the others";
    EXPECT_EQ(Tap(), 1);
    EXPECT_EQ(Tap(), 4);
    // The gift event belongs to the end of the queue and not to each hero, so it is still at 0
    // after three taps and reaches 1 with the tap that hides the pop-up.
    EXPECT_EQ(gifts.Count<CEvent::HeroTriggerGift>(), 0U);
    EXPECT_EQ(Tap(), 0);
    EXPECT_EQ(gifts.Count<CEvent::HeroTriggerGift>(), 1U);
    EXPECT_FALSE(UIHeroPreview::IsShowing());

    // The hidden pop-up takes the next list without skipping its first hero.
    ASSERT_NE(UIHeroPreview::Instance(), nullptr) << "hidden, not destroyed";
    UIHeroPreview::Show(std::vector<int64_t>{1, 99, 2, 3});
    EXPECT_EQ(OnScreen(), 3) << "99 is not owned";
    EXPECT_EQ(Tap(), 2);
    EXPECT_EQ(Tap(), 1);
    EXPECT_EQ(Tap(), 0);
    EXPECT_EQ(gifts.Count<CEvent::HeroTriggerGift>(), 2U);
}

TEST_F(UIHeroPreviewTest, ATopLevelPresentationSwapsTheTitleForTheHintUntilTheQueueRunsOut) {
    UIHeroPreview::Show(1002, true);
    // OnScreen also gives 0 when nothing shows, so the check of CurHero below is what proves that
    // the display hero is up.
    ASSERT_EQ(OnScreen(), 0) << "a display hero nobody owns has id 0";
    UIHeroPreview* p = UIHeroPreview::Instance();
    ASSERT_TRUE(p && p->CurHero());
    EXPECT_EQ(p->CurHero()->Star(), p->CurHero()->StarMax());
    // Twenty levels to a star: a StarMax of 3 gives level 60.
    EXPECT_EQ(p->CurHero()->Level(), p->CurHero()->StarMax() * 20);
    EXPECT_FALSE(Shown(p->_txtTitle.get()));
    EXPECT_TRUE(Shown(p->_txtMaxTip.get()));
    // Dismisses the only queued hero, which ends the top-level presentation before the ordinary
    // one is asked for.
    Tap();
    UIHeroPreview::Show(1002, false);
    h.Frame();
    EXPECT_TRUE(Shown(p->_txtTitle.get()));
    EXPECT_FALSE(Shown(p->_txtMaxTip.get()));
    EXPECT_EQ(TextOf(p->_txtTitle.get()), "T:gacha_text_9");
    EXPECT_EQ(p->CurHero()->Level(), 1);
}

TEST_F(UIHeroPreviewTest, TheItemCellsPreviewIsThePopUp) {
    // Until HeroPreviewViews is installed, the current views report no preview.
    EXPECT_FALSE(ItemDetailViews::Current()->IsHeroPreviewShowing());
    HeroPreviewViews::Install();
    ItemDetailViews::Current()->ShowHeroPreview(1001, true);
    EXPECT_TRUE(ItemDetailViews::Current()->IsHeroPreviewShowing());
    ASSERT_TRUE(h.RunUntil([] { return UIHeroPreview::Instance() && UIHeroPreview::Instance()->IsShow(); }, 10));
    EXPECT_EQ(UIHeroPreview::Instance()->CurHero()->HeroID(), 1001);
    // The installed views are shared beyond this test, so they are withdrawn at its end.
    ItemDetailViews::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
