// The recruitment frame against the local server: the opening tab, the pages attached once and kept, the event
// tabs and their end, the backdrop, the counters and the altar tutorial's step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ChargeMgr.h"
#include "engine/math/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/ui/recruit/RecruitFixture.h"
#include "heroes/ui/recruit/UIHeroRecruitDialog.h"
#include "support/ButtonPress.h"
#include "ui/framework/UIWaiting.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

using Tab = LotteryMgr::ELotteryClicking;

// Opens the recruitment frame on a chosen tab and checks what each tab shows, hides and loads. The
// opening tab travels through LotteryMgr: OpenOn sets it there, and the frame picks it up when it
// opens. Tabs 0 and 3 are permanent, while 1, 2 and 4 depend on events, which a test sets up with
// OpenEvents before it opens the frame. Pages arrive some frames after a tab is first selected, so
// tests wait for Page(tab) to be non-null before they look at it.
class UIHeroRecruitDialogTest : public RecruitTest {
protected:
    void SetUp() override { StartOn(kStandardRows); }
    // Both managers are singletons and outlive the test, so the remembered tab and the tutorial
    // flag are put back for the next one.
    void TearDown() override {
        LotteryMgr::Instance()->SetClickingType(Tab::NORMAL);
        GuideMgr::Instance()->SetIsGuideHeroAltar(false);
    }

    /// Opens the frame on `tab` by its name, as the openers do, and waits for the tab's page.
    UIHeroRecruitDialog* OpenOn(Tab tab) {
        // This has to come before OpenUI, since the frame takes its first tab from the manager.
        LotteryMgr::Instance()->SetClickingType(tab);
        mgr->OpenUI("UIHeroRecruitDialog", nullptr, false);
        const auto t = static_cast<int32_t>(tab);
        h.RunUntil(
            [this, t] {
                // The frame may not exist yet on the first polls, so it is fetched anew each time.
                // Being shown is not enough, because the tab's page is attached later than the
                // frame itself.
                auto* d = mgr->Get<UIHeroRecruitDialog>();
                return d && d->IsShow() && d->Page(t) != nullptr;
            },
            20);
        return mgr->Get<UIHeroRecruitDialog>();
    }
    /// The events open now: {type, seconds until its end} (a minute-long window ending then).
    static void OpenEvents(const std::vector<std::pair<int32_t, int64_t>>& events) {
        std::vector<JCActivityData> configs;
        int32_t id = 900;
        for (const auto& [type, left] : events) {
            JCActivityData c;
            c.id = ++id;
            c.timeType = 1;
            c.durationTime = 1;
            // The window lasts one minute, so an event with 40 s left started 20 s ago. `left`
            // must not exceed 60, or the start would lie in the future and the event would not be
            // open yet.
            c.startTime = Now() + left - 60;
            c.extraData = std::make_shared<JCActivityDataEx>();
            c.extraData->type = std::to_string(type);
            c.extraData->heroId = "6008";
            configs.push_back(c);
        }
        // ASSERT_TRUE returns from the function on failure, which is why this helper returns void.
        ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer(configs));
    }
    /// How many pages of class `name` were made under the container.
    static size_t PagesNamed(const UIHeroRecruitDialog& d, const std::string& name) {
        size_t n = 0;
        if (d.goContainer) {
            const eng::SceneObject& root = d.goContainer->GameObject();
            // Looks at direct children whether active or not, so a second copy of a page is
            // counted even while it is hidden.
            for (size_t i = 0; i < root.ChildCount(); ++i) {
                n += root.GetChild(i)->name() == name ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(UIHeroRecruitDialogTest, AClosedEventsTypeStillShowsItsPageWithItsTabHidden) {
    // An empty list leaves no event open, so the frame is asked for a tab whose event is not
    // running.
    OpenEvents({});
    UIHeroRecruitDialog* d = OpenOn(Tab::LIMIT);
    ASSERT_NE(d, nullptr);
    // The frame keeps the requested tab and does not fall back to tab 0.
    EXPECT_EQ(d->indexClicking(), 1);
    ASSERT_NE(d->Page(1), nullptr);
    EXPECT_EQ(d->Page(1)->GameObject().name(), "UIHeroLotLimit");
    EXPECT_TRUE(Shown(d->Page(1)));
    EXPECT_FALSE(Shown(d->TabButton(1)));
    EXPECT_FALSE(Shown(d->TabButton(2)));
    EXPECT_FALSE(Shown(d->TabButton(4)));
    EXPECT_TRUE(Shown(d->TabButton(0)));
    EXPECT_TRUE(Shown(d->TabButton(3)));
    // The selected tab is the one that cannot be pressed, and the only one lit.
    for (int32_t tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        // Checked on hidden tabs too: tab 1 is locked as the selected one even though its button
        // is not shown.
        EXPECT_EQ(Interactable(d->TabButton(tab)), tab != 1);
        EXPECT_EQ(Shown(d->TabButton(tab)->GameObject().FindChild("imgLight")), tab == 1);
    }
}

TEST_F(UIHeroRecruitDialogTest, APageLoadsOnceAndIsKeptForTheDialogsLife) {
    UIHeroRecruitDialog* d = OpenOn(Tab::NORMAL);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->Page(0), nullptr);
    EXPECT_FALSE(UIWaiting::isShow());
    // The first selection of tab 3 waits for its page; a second click while it loads asks for nothing more.
    ASSERT_TRUE(Press(ui, d->TabButton(3)));
    // Read straight after the press, before any frame runs, so the waiting screen comes up with
    // the selection itself.
    EXPECT_TRUE(UIWaiting::isShow());
    EXPECT_EQ(UIWaiting::ctx().hint, "Loading...");
    // The entry is recorded when loading starts, while the page is still null. This in-between
    // state is what the second press below meets.
    EXPECT_TRUE(d->HasEntry(3));
    EXPECT_EQ(d->Page(3), nullptr);
    ASSERT_TRUE(Press(ui, d->TabButton(3)));
    ASSERT_TRUE(Until([&] { return d->Page(3) != nullptr; }));
    // Extra frames give a wrongly requested second page time to appear before the pages are
    // counted.
    h.RunFrames(5);
    EXPECT_EQ(PagesNamed(*d, "UIHeroLotNormal"), 1u);
    EXPECT_FALSE(UIWaiting::isShow());
    EXPECT_TRUE(Shown(d->Page(3)));
    EXPECT_FALSE(Shown(d->Page(0)));
    // Hidden and shown again on tab 0: the kept page shows at once, nothing loads.
    LotteryMgr::Instance()->SetClickingType(Tab::NORMAL);
    // Selecting tab 3 is remembered by the manager, so without the reset above the frame would
    // come back on tab 3 and not on tab 0.
    ASSERT_TRUE(ui.Click("btnClose"));
    h.RunFrames(2);
    mgr->OpenUI("UIHeroRecruitDialog", nullptr, false);
    // The same pointer is used after closing: the frame is only hidden, and its pages stay with
    // it.
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    EXPECT_FALSE(UIWaiting::isShow());
    EXPECT_TRUE(Shown(d->Page(0)));
    EXPECT_FALSE(Shown(d->Page(3)));
    // Each page still exists once after the reopening, so showing a kept page makes no copy.
    EXPECT_EQ(PagesNamed(*d, "UIHeroLotBase"), 1u);
    EXPECT_EQ(PagesNamed(*d, "UIHeroLotNormal"), 1u);
}

TEST_F(UIHeroRecruitDialogTest, TheNewTabsAreRememberedForTheNextOpening) {
    // The event is needed to have tab 2 on the screen for the press below.
    OpenEvents({{UIHeroRecruitDialog::kChoiceActivity, 40}});
    UIHeroRecruitDialog* d = OpenOn(Tab::NORMAL);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->TabButton(2)));  // tabs 0 to 2 leave the manager's tab alone
    EXPECT_EQ(LotteryMgr::Instance()->ClickingType(), Tab::NORMAL);
    ASSERT_TRUE(ui.Click("btnNewNormal"));
    EXPECT_EQ(LotteryMgr::Instance()->ClickingType(), Tab::NewNormal);
    ASSERT_TRUE(ui.Click("btnClose"));
    ASSERT_TRUE(Until([&] { return !d->IsShow(); }));
    // Opened through the manager and not with OpenOn, which would set the tab itself and hide
    // whether it was remembered.
    mgr->OpenUI("UIHeroRecruitDialog", nullptr, false);
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    EXPECT_EQ(d->indexClicking(), 3);
    EXPECT_TRUE(Shown(d->Page(3)));
}

TEST_F(UIHeroRecruitDialogTest, AnEventTabCountsDownAndGoesWhenItsEventEnds) {
    // The limited event is 58 s into its minute and so ends during the test; the other two have
    // time enough to stay open throughout.
    OpenEvents({{UIHeroRecruitDialog::kLimitActivity, 2},
                {UIHeroRecruitDialog::kChoiceActivity, 40},
                {UIHeroRecruitDialog::kHonorActivity, 50}});
    UIHeroRecruitDialog* d = OpenOn(Tab::NORMAL);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Shown(d->TabButton(1)));
    EXPECT_TRUE(Shown(d->TabButton(2)));
    EXPECT_TRUE(Shown(d->TabButton(4)));
    EXPECT_EQ(TextOf(d->txtChoiceTimer), Utility::ToDayHourMin(40));
    // The sprite name ends in the heroId from the event's extra data, which OpenEvents sets to
    // 6008.
    EXPECT_EQ(Sprite(d->TabButton(1)->GameObject().GetComponent<eng::Image>()), "hero_btn_6008");
    EXPECT_EQ(Sprite(d->TabButton(4)->GameObject().GetComponent<eng::Image>()), "hero_btn_6008");
    EXPECT_EQ(Sprite(d->TabButton(2)->GameObject().GetComponent<eng::Image>()), "");
    // The limited event ends 2 s in: its tab goes within the next second, the others stay.
    const int64_t end = Now() + 2;
    ASSERT_TRUE(Until([&] { return !Shown(d->TabButton(1)); }));
    // `end` is taken after the frame has opened, so it is not earlier than the event's real end.
    // The extra second leaves room for one tick of the countdown.
    EXPECT_LE(Now(), end + 1);
    EXPECT_TRUE(Shown(d->TabButton(2)));
    EXPECT_TRUE(Shown(d->TabButton(4)));
}

TEST_F(UIHeroRecruitDialogTest, TheBackdropBackgroundAndTicketsFollowTheTab) {
    // Different counts for the two tickets make a mix-up between the counters visible: tab 3 must
    // read 4 and tab 4 must read 7.
    GiveItems({{UIHeroRecruitDialog::kTicketNormal, 4}, {UIHeroRecruitDialog::kTicketHonor, 7}}, 12345);
    OpenEvents({{UIHeroRecruitDialog::kHonorActivity, 50}});
    UIHeroRecruitDialog* d = OpenOn(Tab::NORMAL);
    ASSERT_NE(d, nullptr);
    struct Case {
        int32_t tab;
        eng::Color mask;
        const char* background;
        bool prop1;
        bool prop2;
    };
    const eng::Color first{21 / 255.0f, 12 / 255.0f, 17 / 255.0f, 1};
    const eng::Color other{23 / 255.0f, 27 / 255.0f, 33 / 255.0f, 1};
    // The frame opens on tab 0, so starting with 3 makes every press a real change. Ending on 0
    // shows that its own mask and background come back and that both ticket counters are hidden
    // again.
    const Case cases[] = {
        {3, other, "zm_fye_02", true, false},
        {4, other, "zm_bg_01", false, true},
        {0, first, "ui_xszm_jb_bg", false, false},
    };
    EXPECT_EQ(TextOf(d->txtCreditsCnt), "12,345");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        if (c.tab == 3) {
            ASSERT_TRUE(Press(ui, d->TabButton(3)));
        } else if (c.tab == 4) {
            ASSERT_TRUE(Press(ui, d->TabButton(4)));
        } else {
            ASSERT_TRUE(Press(ui, d->TabButton(0)));
        }
        // No frame runs between the press and this reading, so the backdrop changes at once and
        // does not wait for the tab's page to load.
        const eng::Color got = d->imgMask->color();
        EXPECT_FLOAT_EQ(got.r, c.mask.r);
        EXPECT_FLOAT_EQ(got.g, c.mask.g);
        EXPECT_FLOAT_EQ(got.b, c.mask.b);
        EXPECT_FLOAT_EQ(got.a, 1.0f);
        EXPECT_EQ(Sprite(d->imgBackground), c.background);
        EXPECT_EQ(Shown(d->goProp1), c.prop1);
        EXPECT_EQ(Shown(d->goProp2), c.prop2);
    }
    ASSERT_TRUE(Press(ui, d->TabButton(3)));
    EXPECT_EQ(TextOf(d->txtProp1), "4");
    ASSERT_TRUE(Press(ui, d->TabButton(4)));
    EXPECT_EQ(TextOf(d->txtProp2), "7");
}

TEST_F(UIHeroRecruitDialogTest, OpeningAtTheAltarTutorialsFourthStepMovesItOn) {
    GuideMgr::Instance()->SetIsGuideHeroAltar(true);
    // One step past the right one: the flag alone must not send the event, the index has to match
    // as well.
    GuideMgr::Instance()->SetGuideHeroAltarIndex(UIHeroRecruitDialog::kGuideStep + 1);
    UIHeroRecruitDialog* d = OpenOn(Tab::NORMAL);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 0u);
    ASSERT_TRUE(ui.Click("btnClose"));
    h.RunFrames(2);
    GuideMgr::Instance()->SetGuideHeroAltarIndex(UIHeroRecruitDialog::kGuideStep);
    // The frame already exists, so the event below comes from being shown again and not from being
    // created.
    mgr->OpenUI("UIHeroRecruitDialog", nullptr, false);
    ASSERT_TRUE(Until([&] { return d->IsShow(); }));
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 1u);
}

TEST_F(UIHeroRecruitDialogTest, TheChargeButtonAsksForThePacksBeforeItOpensThePayment) {
    UIHeroRecruitDialog* d = OpenOn(Tab::NORMAL);
    ASSERT_NE(d, nullptr);
    ChargeMgr::Instance()->SetTagOpenPay(false);
    ASSERT_TRUE(ui.Click("btnCharge"));
    // A couple of frames give a request time to go out, so the count of 0 below means that none
    // was made.
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.getChargeConfig"), 0u) << "payment is off";
    ChargeMgr::Instance()->SetTagOpenPay(true);
    ASSERT_TRUE(ui.Click("btnCharge"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getChargeConfig") == 1u; }));
    // The press has only asked for the packs; the payment screen must not open before they are
    // there.
    EXPECT_EQ(Opened(), std::vector<std::string>{}) << "no packs loaded yet";
}

TEST_F(UIHeroRecruitDialogTest, APageWithoutContextIsHiddenAndNotRecorded) {
    UIHeroRecruitDialog* d = OpenOn(Tab::NORMAL);
    ASSERT_NE(d, nullptr);
    // Attached straight through the manager, the page gets no context from the frame. A page
    // loaded by a press on tab 3 does get an entry there, as the page-loading test shows.
    mgr->AttachUI("UIHeroLotNormal", d, &d->goContainer->GameObject());
    ASSERT_TRUE(Until([&] { return PagesNamed(*d, "UIHeroLotNormal") == 1; }));
    h.RunFrames(2);
    EXPECT_FALSE(d->HasEntry(3));
    const eng::SceneObject& root = d->goContainer->GameObject();
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        if (root.GetChild(i)->name() == "UIHeroLotNormal") {
            // The wait above has already found one page of this name, so this check is reached at
            // least once.
            EXPECT_FALSE(root.GetChild(i)->ActiveSelf());
        }
    }
}

}  // namespace
}  // namespace wendle::test
