// The hero draw screen against the local server: the free and discounted draws' states and countdowns, the draw
// checks, the reply's reveal on the pedestals and its rest, a refused draw, and the altar tutorial's steps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/ui/cells/UIHeroStageItem.h"
#include "heroes/ui/recruit/RecruitFixture.h"
#include "heroes/ui/recruit/UIHeroLotteryDialog.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Drives the draw screen through its buttons and check methods, then reads back labels, shown
// states and the requests sent. The check tests write quota variables to the player info and call
// the dialog's own check, so each expected label follows from a used count and an age in seconds.
// The draw tests press a button, pump the local server until the success count rises, and then
// look at the pedestals. A draw is ignored while the last one is still showing, so a test must
// wait with RevealEnds before it draws again.
class UIHeroLotteryDialogTest : public RecruitTest {
protected:
    void SetUp() override {
        texts.texts.emplace("unit6008_name", "Ada");
        texts.texts.emplace("unit6010_name", "Bo");
        StartOn(kStandardRows, "hero-lottery.json");
    }
    // The guide manager is a singleton, so a tutorial flag left on would carry into the next test
    // and add guide events there.
    void TearDown() override { GuideMgr::Instance()->SetIsGuideHeroAltar(false); }

    /// Opens the dialog by its name and gives its pedestals six reveal frames.
    UIHeroLotteryDialog* OpenDialog() {
        mgr->OpenUI("UIHeroLotteryDialog", nullptr, false);
        // The dialog exists only some frames after the request, so it is looked up again on every
        // poll. The result of the wait is dropped: if no dialog came, null is returned, which is
        // why each test asserts the pointer first.
        h.RunUntil([this] { return mgr->Get<UIHeroLotteryDialog>() && mgr->Get<UIHeroLotteryDialog>()->IsShow(); }, 10);
        UIHeroLotteryDialog* d = mgr->Get<UIHeroLotteryDialog>();
        for (size_t i = 0; d && i < 3; ++i) {
            if (UIHeroStageItem* stage = d->Stage(i)) {
                // Clearing first makes the count exactly six whatever the pedestal already held.
                // The reveal test relies on that number, as the hero appears at the sixth frame.
                stage->_imgLightFrame.clear();
                for (int f = 0; f < 6; ++f) {
                    auto s = std::make_shared<eng::Sprite>();
                    s->name = "frame" + std::to_string(f);
                    stage->_imgLightFrame.push_back(s);
                }
            }
        }
        return d;
    }
    /// Waits until the reveal's rest is over.
    bool RevealEnds(const UIHeroLotteryDialog& d) {
        // Gives false if the reveal is still showing at the limit, so callers assert it rather
        // than press a button that would be ignored.
        return h.RunUntil([&] { return !d.showing(); }, 200, kDt);
    }
    /// The reward pedestal `i` holds ("" for none) and whether it shows a hero.
    static std::string Held(const UIHeroLotteryDialog& d, size_t i) {
        const UIHeroStageItem* s = d.Stage(i);
        // A missing pedestal and an empty one both give "". The Idle check made beside it tells
        // them apart, since Idle is false for a null pedestal.
        return s && s->ItemData() ? std::to_string(s->ItemData()->ID) : "";
    }
    // Idle means that no reveal runs and that hero, name and light are all hidden. A pedestal that
    // has finished its reveal but still shows its hero is therefore not idle.
    static bool Idle(const UIHeroStageItem* s) {
        return s && !s->Revealing() && !Shown(s->_imgHero.get()) && !Shown(s->_txtHeroName.get()) &&
               !Shown(s->_imgGetLight.get());
    }
};

TEST_F(UIHeroLotteryDialogTest, ThePedestalsStandInARow) {
    UIHeroLotteryDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    const float xs[] = {-250, 0, 250};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(d->Stage(i), nullptr);
        // The position is local to goShowcase, which the parent check below confirms. The
        // pedestals stand 250 apart around the middle: (i - 1) * 250 gives -250, 0 and 250.
        const eng::Vector3 p = d->Stage(i)->GameObject().transform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, xs[i]);
        EXPECT_FLOAT_EQ(p.y, -125);
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_EQ(d->Stage(i)->GameObject().transform().parent(), &d->goShowcase->transform());
        EXPECT_TRUE(Idle(d->Stage(i)));
    }
    EXPECT_EQ(TextOf(d->txtSinglePrice), "100");
    EXPECT_EQ(TextOf(d->txtSalePrice), "50");
    EXPECT_EQ(TextOf(d->txtThreePrice), "280");
    EXPECT_EQ(TextOf(d->txtThreeConfine), "used 0/999");
}

struct FreeCase {
    const char* name;
    int32_t used;      // the free variable's value; -1: no variable
    int64_t ago;       // seconds since its last use
    const char* line;  // txtFreeConfine
    bool enabled;      // btnFree
    bool countdown;    // txtNextFree shown
};

TEST_F(UIHeroLotteryDialogTest, TheFreeDrawsFollowTheFreeVariable) {
    // A free draw cools for 600 s: used 100 s ago leaves 500 s, used 700 s ago leaves none. The
    // label is 3 minus the used count and stops at 0, so 5 used still reads "free 0". Cooling
    // alone does not disable the button; only running out of draws does.
    const FreeCase cases[] = {
        {"no variable", -1, 0, "free 3", true, false},
        {"one of three used, cooling", 1, 100, "free 2", true, true},
        {"one used, cooled", 1, 700, "free 2", true, false},
        {"all used", 3, 100, "free 0", false, true},
        {"more used than allowed", 5, 100, "free 0", false, true},
    };
    UIHeroLotteryDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    for (const FreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.used < 0) {
            // Null takes the variable away altogether, which is a different case from a variable
            // whose count is 0.
            SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("lot_quota_1", nullptr);
        } else {
            SetVar("lot_quota_1", c.used, Now() - c.ago);
        }
        d->OnCheckFree();
        EXPECT_EQ(TextOf(d->txtFreeConfine), c.line);
        EXPECT_EQ(Interactable(d->btnFree), c.enabled);
        EXPECT_EQ(Shown(d->txtNextFree), c.countdown);
        // The ticker has to stop whenever the label is hidden. Rows with and without a countdown
        // alternate, so both starting and stopping are covered on one dialog.
        EXPECT_EQ(d->FreeTickerRunning(), c.countdown);
        if (c.countdown) {
            EXPECT_EQ(TextOf(d->txtNextFree), Utility::ToDHM(500));
        }
    }
}

TEST_F(UIHeroLotteryDialogTest, TheFreeCountdownRunsOutAndTheDrawsAreReadAgain) {
    // The variable is set before the dialog opens, so the first drawing already shows the
    // countdown: 600 - 598 = 2 s.
    SetVar("lot_quota_1", 1, Now() - 598);  // 2 s left
    UIHeroLotteryDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->txtNextFree), Utility::ToDHM(2));
    SetVar("lot_quota_1", 0, Now() - 598);  // refilled on the server
    // OnCheckFree is not called here. The dialog itself has to read the variable again when its
    // countdown reaches 0.
    ASSERT_TRUE(Until([&] { return !Shown(d->txtNextFree); }));
    // Before the end, one used draw meant "free 2". "free 3" can come only from the refilled
    // variable, so hiding the countdown without a new reading would fail here.
    EXPECT_EQ(TextOf(d->txtFreeConfine), "free 3");
    EXPECT_FALSE(d->FreeTickerRunning());
}

struct SaleCase {
    const char* name;
    int32_t used;      // the discount variable's value; -1: none
    int64_t ago;       // seconds since the last discounted draw
    bool sale;         // goSale shown (else goSingle)
    bool countdown;    // txtNextSale shown
    const char* line;  // txtSaleConfine (sale) or txtSingleConfine (single)
};

TEST_F(UIHeroLotteryDialogTest, TheDiscountedDrawFollowsTheDiscountVariable) {
    // The discounted draw cools for 3600 s, so 100 s ago leaves 3500 s and 4000 s ago leaves none.
    // With all 3 used the sale stays away although the cooldown is over, and no countdown is shown
    // because waiting would not bring it back.
    const SaleCase cases[] = {
        {"none used", -1, 0, true, false, "used 0/3"},
        {"cooling with draws left", 1, 100, false, true, "used 0/999"},
        {"cooled with draws left", 1, 4000, true, false, "used 1/3"},
        {"all used", 3, 4000, false, false, "used 0/999"},
    };
    UIHeroLotteryDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    const HeroLotSaleBlock& sale = d->Sale();
    for (const SaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.used < 0) {
            SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("lotdis_quota_2", nullptr);
        } else {
            SetVar("lotdis_quota_2", c.used, Now() - c.ago);
        }
        d->OnCheckSale();
        EXPECT_EQ(Shown(sale.goSale), c.sale);
        // Exactly one of the two groups is shown, so the player never sees both prices for the
        // same draw.
        EXPECT_EQ(Shown(sale.goSingle), !c.sale);
        EXPECT_EQ(Shown(sale.txtNextSale), c.countdown);
        // The two groups count against different limits: the sale label against 3 discounted
        // draws, the single label against 999 draws. The label of the hidden group is not checked.
        EXPECT_EQ(TextOf(c.sale ? sale.txtSaleConfine : d->txtSingleConfine), c.line);
        if (c.countdown) {
            EXPECT_EQ(TextOf(sale.txtNextSale), "sale in " + Utility::ToDayHourMin(3500));
        }
    }
    // Cooling with 2 s left: at 0 the discounted draw comes back.
    SetVar("lotdis_quota_2", 1, Now() - 3598);
    d->OnCheckSale();
    EXPECT_TRUE(Shown(sale.goSingle));
    // No second OnCheckSale call is made, so the return of the sale comes from the dialog's own
    // countdown.
    ASSERT_TRUE(Until([&] { return Shown(sale.goSale); }));
    EXPECT_FALSE(Shown(sale.txtNextSale));
    EXPECT_EQ(TextOf(sale.txtSaleConfine), "used 1/3");
}

TEST_F(UIHeroLotteryDialogTest, AThreeDrawWithTwoFreeBagPlacesAsksToExpandAndSendsNothing) {
    UIHeroLotteryDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    std::vector<Hero> heroes;
    // Fills the bag up to two places. With a size of 50, for example, it adds 48 heroes with ids
    // 100 to 147, one place short of what three draws need.
    for (int i = 0; i < HeroMgr::Instance()->GetHeroBagSize() - 2; ++i) {
        heroes.push_back({100 + i, 1023, 1, 1, 0});
    }
    GiveHeroes(heroes);
    ASSERT_TRUE(ui.Click("btnThree"));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    // rfind from position 0 matches only at the start, so this checks the prefix and leaves the
    // rest of the question open.
    EXPECT_EQ(ask->texts[1].rfind("expand for", 0), 0u) << ask->texts[1];
    EXPECT_FALSE(Waiting("game.lottery"));
    EXPECT_EQ(net.Sent("game.lottery"), 0u);
}

TEST_F(UIHeroLotteryDialogTest, DrawsAreRevealedOnThePedestalsThatHaveARewardAndRestWhileShown) {
    UIHeroLotteryDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    SetVar("lotdis_quota_2", 1, Now() - 100);  // the single draw at full price
    // 100 s into a 3600 s cooldown the sale is hidden, which puts btnSingle on the screen for the
    // clicks below.
    d->OnCheckSale();
    ASSERT_TRUE(ui.Click("btnSingle"));
    // The success count grows by one with each accepted reply, so the waits below ask for 2 and
    // then 3, and a refused draw must leave it at 3.
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":2,"times":1})");
    EXPECT_EQ(TextOf(d->txtSingleConfine), "used 1/999");
    EXPECT_TRUE(d->showing());
    EXPECT_EQ(Held(*d, 0), "6008");
    EXPECT_TRUE(d->Stage(0)->Revealing());
    EXPECT_TRUE(Idle(d->Stage(1)));
    EXPECT_TRUE(Idle(d->Stage(2)));
    // The hero shows at the sixth frame, with its name and count.
    ASSERT_TRUE(Until([&] { return Shown(d->Stage(0)->_imgHero.get()); }));
    EXPECT_EQ(TextOf(d->Stage(0)->_txtHeroName.get()), "AdaX1");
    // While it shows, every draw is ignored.
    for (const char* button : {"btnSingle", "btnFree", "btnThree"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(ui.Click(button));
        EXPECT_FALSE(Waiting("game.lottery"));
    }
    // Still the one request of the first draw after three more presses.
    EXPECT_EQ(net.Sent("game.lottery"), 1u);
    ASSERT_TRUE(RevealEnds(*d));

    // A reply of two rewards fills two pedestals and leaves the third in its idle look.
    ASSERT_TRUE(ui.Click("btnSingle"));
    ASSERT_TRUE(net.Pump([&] { return Successes() == 2; }));
    EXPECT_EQ(Held(*d, 0), "6008");
    EXPECT_EQ(Held(*d, 1), "6010");
    // Pedestal 2 has held nothing so far. It gets its first reward from the three-draw below.
    EXPECT_EQ(Held(*d, 2), "");
    EXPECT_TRUE(d->Stage(0)->Revealing());
    EXPECT_TRUE(d->Stage(1)->Revealing());
    EXPECT_TRUE(Idle(d->Stage(2)));
    ASSERT_TRUE(Until([&] { return Shown(d->Stage(1)->_imgHero.get()); }));
    EXPECT_EQ(TextOf(d->Stage(1)->_txtHeroName.get()), "BoX1");
    EXPECT_TRUE(Idle(d->Stage(2)));
    ASSERT_TRUE(RevealEnds(*d));

    // Three rewards on the three pedestals.
    ASSERT_TRUE(ui.Click("btnThree"));
    ASSERT_TRUE(net.Pump([&] { return Successes() == 3; }));
    EXPECT_EQ(Held(*d, 2), "1023");
    EXPECT_TRUE(d->Stage(2)->Revealing());
    EXPECT_EQ(TextOf(d->txtThreeConfine), "used 1/999");
    ASSERT_TRUE(RevealEnds(*d));

    // A refused draw shows its tip and reads nothing again.
    SetVar("lot_quota_1", 2, Now() - 10);
    ASSERT_TRUE(ui.Click("btnSingle"));
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == "T:error_tips_1234"; }));
    // The variable now says two used, which a new reading would show as "free 1". The old "free 3"
    // proves that the refusal did not refresh the labels.
    EXPECT_EQ(TextOf(d->txtFreeConfine), "free 3");
    // Two single draws were accepted and counted; the refused third one is not.
    EXPECT_EQ(TextOf(d->txtSingleConfine), "used 2/999");
    EXPECT_EQ(Successes(), 3u);
}

TEST_F(UIHeroLotteryDialogTest, TheFreeDrawIsRereadFromTheServersPush) {
    UIHeroLotteryDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    GuideMgr::Instance()->SetIsGuideHeroAltar(true);
    GuideMgr::Instance()->SetGuideHeroAltarIndex(UIHeroLotteryDialog::kGuideFreeStep);
    ASSERT_TRUE(ui.Click("btnFree"));
    // Counted before the server is pumped, so the tutorial moves on with the press and does not
    // wait for the reply.
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 1u);
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":1,"times":1})");
    // The quota push came with the reply: one of three used, cooling.
    ASSERT_TRUE(net.Pump([&] {
        // The check is repeated on every poll, so the label turns to "free 2" as soon as the
        // pushed variable is in, even if that is after the reply.
        d->OnCheckFree();
        return TextOf(d->txtFreeConfine) == "free 2";
    }));
    EXPECT_TRUE(Shown(d->txtNextFree));
    EXPECT_TRUE(Interactable(d->btnFree));
}

TEST_F(UIHeroLotteryDialogTest, TheAltarTutorialMovesOnWhenShownAndClosed) {
    GuideMgr::Instance()->SetIsGuideHeroAltar(true);
    // The step is set before opening because the event is sent as the dialog is shown.
    GuideMgr::Instance()->SetGuideHeroAltarIndex(UIHeroLotteryDialog::kGuideShowStep);
    UIHeroLotteryDialog* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 1u);
    GuideMgr::Instance()->SetGuideHeroAltarIndex(UIHeroLotteryDialog::kGuideCloseStep);
    ASSERT_TRUE(ui.Click("btnClose"));
    // The tap counts over the whole test, so 2 means one event for showing and one more for
    // closing.
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 2u);
    ASSERT_TRUE(Until([&] { return !d->IsShow(); }));
}

}  // namespace
}  // namespace wendle::test
