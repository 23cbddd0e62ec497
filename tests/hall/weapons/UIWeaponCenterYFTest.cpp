// The draw page: the button groups by priority, the card draws, the storage limit, the free
// countdown, the draw request, and the award flight with its timing and its final list.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/ui/Text.h"
#include "hall/weapons/UIWeaponCenterYF.h"
#include "hall/weapons/UIWeaponItem.h"
#include "hall/weapons/UIWeaponYFCardItem.h"
#include "hall/weapons/WeaponCenterFixture.h"
#include "hall/weapons/WeaponWidgets.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/ListRows.h"
#include "support/ports/FakeBagMgr.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/widgets/UIFeeButton.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using weapons::Shown;

// The fixed server time of these tests. Quota records are stamped with it or with a moment before
// it, so the results do not depend on the real clock.
constexpr int64_t kNow = 1767600000;

JCItemData Reward(EType type, int32_t id, int64_t number, int32_t quality = 0) {
    JCItemData r;
    r.type = static_cast<int32_t>(type);
    r.id = id;
    r.number = number;
    r.quality = quality;
    return r;
}

/// Weapons `first`.. `first + n - 1` as the server pushes them.
void PushWeapons(int64_t first, int n) {
    CJsonDirtyPlayerData dirty;
    dirty.updateWeapons = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonWeapon>>>();
    for (int i = 0; i < n; ++i) {
        auto w = std::make_shared<CJsonWeapon>();
        w->id = first + i;
        w->type = 4101;
        w->quality = 2;
        w->points = 1;
        dirty.updateWeapons->InsertOrAssign(w->id, w);
    }
    dirty.NotifyDirtyPlayerData();
}

// The fixture opens the center without a context, which leads to the draw page at tab 0. Its
// helpers turn what is visible into plain values, the button group as a word and the flying cards
// as indexes, so that one comparison covers both what shows and what must not.
class UIWeaponCenterYFTest : public WeaponCenterTest {
protected:
    void SetUp() override {
        WeaponCenterTest::SetUp();
        ASSERT_NE(OpenCenter(), nullptr);
        page = PageAs<UIWeaponCenterYF>(0);
        ASSERT_NE(page, nullptr);
    }
    /// Which button group shows: "free", "card", "paid" (or a mix, which is a fault).
    std::string Group() const {
        std::string out;
        if (Shown(page->BtnFree())) {
            out += "free";
        }
        // The group counts when both of its buttons show; the paid group below needs all three. A
        // half-shown group is left out of the word and fails the comparison.
        if (Shown(page->BtnYF()) && Shown(page->BtnYFAll())) {
            out += "card";
        }
        const auto feeShown = [&](size_t i) {
            const UIFeeButton* b = page->FeeButton(i);
            // FeeButton() may return null, which counts as not shown.
            return b && b->GameObject().ActiveSelf();
        };
        if (feeShown(0) && feeShown(1) && feeShown(2)) {
            out += "paid";
        }
        return out;
    }
    /// The fly cards that show now.
    std::vector<size_t> Flying() const {
        std::vector<size_t> out;
        for (size_t i = 0; i < page->FlyItems().size(); ++i) {
            if (Shown(&page->FlyItems()[i]->GameObject())) {
                out.push_back(i);
            }
        }
        return out;
    }

    UIWeaponCenterYF* page = nullptr;
};

TEST_F(UIWeaponCenterYFTest, TheFreeDrawGoesBeforeTheCardDrawsAndTheCardDrawsBeforeThePaidOnes) {
    struct Case {
        int32_t freeUsed;
        int32_t cards;
        std::string group;
    };
    // Each case expects another group than the one before it, so a group that is not hidden again
    // shows up as a mix. The second case has cards and a free draw, and the free draw wins.
    for (const Case& c : {Case{1, 7, "card"}, Case{0, 7, "free"}, Case{1, 0, "paid"}, Case{0, 0, "free"}}) {
        SetVar("lot_quota_101", c.freeUsed, kNow);
        SetCards(c.cards);
        page->Refresh();
        EXPECT_EQ(Group(), c.group) << c.freeUsed << " used, " << c.cards << " cards";
    }
    EXPECT_EQ(page->FeeButton(1)->txtBtnLabel->text(), "T:wc_label1_10");
    // The cost this button checks. The paid draw test below relies on it: 950 credits cover 900
    // but not the 4000 of the largest draw.
    EXPECT_EQ(page->FeeButton(1)->CheckCnt(), 900);
}

TEST_F(UIWeaponCenterYFTest, TheFirstCardWithDrawsIsSelectedAndAllItsDrawsGoInOneRequest) {
    ASSERT_NE(page->SelectLottery(), nullptr);
    EXPECT_EQ(page->SelectLottery()->LotteryId(), 402) << "401 has no cards";
    ASSERT_EQ(page->CardItems().size(), 2u);
    EXPECT_EQ(page->CardItems()[0]->Data()->LotteryId(), 401) << "in id order";
    EXPECT_EQ(page->CardItems()[1]->txtCnt->text(), "7");
    EXPECT_TRUE(page->CardItems()[1]->IsSelect());
    // Card 401 has no draws left, so pressing it must not take the selection away from 402.
    ASSERT_TRUE(PressShown(ui, page->CardItems()[0]->btnCard->GameObject()));
    EXPECT_EQ(page->SelectLottery()->LotteryId(), 402) << "a card without draws cannot be selected";
    EXPECT_EQ(page->TxtOwnCnt()->text(), "(14/300)");
    // The score is 750 and the next offer above it costs 1000, which leaves 250.
    EXPECT_EQ(page->TxtNeedScore()->text(), "T:props4104_name in 250") << "the next target is the 1000 offer";

    ASSERT_TRUE(ui.Click("btnYFAll"));
    ASSERT_TRUE(Pump([this] { return net.Sent("game.lottery") == 1; }));
    // The seven draws travel as a count in one request, which also puts a lock on the screen for 5
    // seconds.
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":402,"times":7})");
    EXPECT_EQ(locks->added, (std::vector<std::pair<std::string, float>>{{"game.lottery", 5.0f}}));
}

TEST_F(UIWeaponCenterYFTest, APaidDrawGoesOutWhenItsCostIsCoveredAndOffersCreditsOtherwise) {
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    // Enough for the draw of 900 and too little for the one of 4000, so one amount covers both
    // outcomes.
    bag->owned[EType::TYPE_CREDIT] = 950;
    SetCards(0);
    page->Refresh();
    ASSERT_EQ(Group(), "paid");
    ASSERT_TRUE(ui.Click("UIFeeButton50"));
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("game.lottery"), 0u) << "4000 credits are not covered";
    EXPECT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }))
        << "the buy-credits dialog instead";
    // The dialog has to be gone before the next button is pressed, because it lies over the page.
    UIPopupDialog::Instance()->CloseAbsolute();
    ASSERT_TRUE(Until([] { return !UIPopupDialog::Instance() || !UIPopupDialog::Instance()->IsShow(); }));
    ASSERT_TRUE(ui.Click("UIFeeButton10"));
    ASSERT_TRUE(Pump([this] { return net.Sent("game.lottery") == 1; }));
    // The size of a paid draw is in its lottery id, so times stays 1, unlike the card draws that
    // count their draws there.
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":103,"times":1})");
    EXPECT_TRUE(locks->added.empty()) << "a paid draw takes no screen lock";
}

TEST_F(UIWeaponCenterYFTest, AtThreeHundredOwnedEveryDrawButtonShowsTheLimitAndSendsNothing) {
    // 14 weapons from the scenario and 286 new ones make exactly 300, which already counts as
    // full.
    PushWeapons(1000, 286);
    page->Refresh();
    ASSERT_EQ(page->OwnWeapons().size(), 300u);
    EXPECT_EQ(page->TxtOwnCnt()->text(), "(300/300)");
    ASSERT_TRUE(ui.Click("btnYF"));
    EXPECT_EQ(Tip(), "T:system_tips_50");
    // Overwrites the last tip. Without this, the next check would pass on the text left by the
    // press before.
    UIPopupTips::ShowLocalized("x");
    ASSERT_TRUE(ui.Click("btnYFAll"));
    EXPECT_EQ(Tip(), "T:system_tips_50");
    // The free button shows when the quota is unused, so the quota is cleared to be able to press
    // it.
    SetVar("lot_quota_101", 0, kNow);
    page->Refresh();
    UIPopupTips::ShowLocalized("x");
    ASSERT_TRUE(ui.Click("btnFree"));
    EXPECT_EQ(Tip(), "T:system_tips_50");
    h.RunFrames(10);
    EXPECT_EQ(net.Sent("game.lottery"), 0u);
}

TEST_F(UIWeaponCenterYFTest, TheFreeCountdownShowsTheTimeLeftAndZeroOnceTheRefreshTimeHasPassed) {
    Utility::SetServerTime(kNow);
    // The free draw was used 3600 seconds ago and comes back after 86400, so 82800 are left.
    SetVar("lot_quota_101", 1, kNow - 3600);
    page->Refresh();
    EXPECT_EQ(page->TxtFreeTips()->text(), "free " + Utility::ToDayHourMin(82800));
    // 90000 seconds are more than the 86400 of the wait, and the difference of -3600 must not be
    // shown. There is no Refresh() from here on: the page's own countdown has to pick up the
    // change within the 0.6 seconds.
    SetVar("lot_quota_101", 1, kNow - 90000);
    Run(0.6);
    EXPECT_EQ(page->TxtFreeTips()->text(), "free " + Utility::ToDayHourMin(0)) << "a passed time counts 0";
    SetVar("lot_quota_101", 0, kNow);
    Run(0.6);
    EXPECT_EQ(Group(), "free") << "the free button shows at the next step";
    EXPECT_EQ(page->TxtFreeTips()->text(), "");
}

TEST_F(UIWeaponCenterYFTest, TwelveWeaponsFlyTenInTimeWhileTheButtonsAreInertAndAllTwelveAreListedAfter) {
    std::vector<JCItemData> rewards;
    for (int i = 0; i < 12; ++i) {
        rewards.push_back(Reward(EType::TYPE_WEAPON, 4101 + i % 3, 1, 2));
    }
    // The 60 points lift the shown score from 750 to 810, the end value the loop below looks for.
    rewards.push_back(Reward(EType::TYPE_WEAPON_HONOR, 0, 60));
    rewards.push_back(Reward(EType::TYPE_R1, 0, 500));
    // The weapons are in the player's data before the flight starts, but the page lists them when
    // it refreshes at the end.
    PushWeapons(2000, 12);
    page->ShowAwards(rewards);
    ASSERT_TRUE(page->IsShowingAward());
    // Both presses land while the flight runs. The output button is checked at once, the draw
    // button by the request count at the end.
    ASSERT_TRUE(ui.Click("btnYF"));
    ASSERT_TRUE(ui.Click("btnOutput"));
    EXPECT_FALSE(mgr->Get<UIWeaponCenter>()->IsShowOutput()) << "the output button is inert too";

    double t = 0.0;
    double firstSeen[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    double scoreStart = -1;
    double scoreEnd = -1;
    int64_t midScore = 0;
    size_t most = 0;
    bool r1Flew = false;
    // The limit of 5 seconds turns a flight that does not end into a failure instead of an endless
    // loop.
    while (page->IsShowingAward() && t < 5) {
        h.Frame(kDt);
        t += kDt;
        // The cards are laid out shown; in the flight phase each one shows from its start.
        if (t > 0.5 && !Shown(page->ImgAni())) {
            for (size_t i : Flying()) {
                if (firstSeen[i] < 0) {
                    firstSeen[i] = t;
                }
            }
        }
        most = std::max(most, Flying().size());
        r1Flew = r1Flew || Shown(&page->ItemR1()->GameObject());
        if (scoreStart < 0 && page->CurWeaponScore() > 750) {
            scoreStart = t;
        }
        if (scoreEnd < 0 && page->CurWeaponScore() == 810) {
            scoreEnd = t;
        }
        // Takes a sample about half way through the 0.7 seconds. A score that jumps straight to
        // 810 would fail the check for a value in between.
        if (scoreStart > 0 && t - scoreStart < 0.36 && t - scoreStart > 0.34) {
            midScore = page->CurWeaponScore();
        }
    }
    ASSERT_FALSE(page->IsShowingAward());
    // Twelve weapons were won but ten have a card to fly; the other two are seen in the list
    // afterwards.
    for (int i = 0; i < 10; ++i) {
        EXPECT_GT(firstSeen[i], 0) << "fly card " << i;
    }
    EXPECT_TRUE(r1Flew) << "the resource card flies too";
    // Three starts after the first make 3 x 0.1 seconds. The tolerance covers the rounding of both
    // times to whole frames.
    EXPECT_NEAR(firstSeen[3] - firstSeen[0], 0.3, kDt * 1.5) << "0.1 s between starts";
    EXPECT_NEAR(scoreEnd - scoreStart, 0.7, kDt * 2) << "the score counts up over 0.7 s";
    EXPECT_GT(midScore, 750);
    EXPECT_LT(midScore, 810);
    // The count up to 810 was display alone. No new score was pushed in this test, so the final
    // refresh goes back to 750.
    EXPECT_EQ(page->TxtCurScore()->text(), "750") << "the final refresh reads the score the server gave";
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(page->TxtAddScore()->text(), "");
    // The 14 weapons from the scenario and the 12 pushed ones.
    EXPECT_EQ(page->OwnWeapons().size(), 26u) << "the final refresh lists every new weapon";
    EXPECT_EQ(net.Sent("game.lottery"), 0u) << "pressed while the flight ran";
}

TEST_F(UIWeaponCenterYFTest, FourFlightsLastOnePointOneSecondsAndAScoreOnlyRewardFliesNothing) {
    struct Case {
        int weapons;
        double phase;  ///< the flight phase's length
    };
    // With four cards the last one starts at 0.3, which leaves 0.8 seconds after it, 1.1 in total.
    // Without cards the phase lasts the 0.7 seconds of the score count.
    for (const Case& c : {Case{4, 1.1}, Case{0, 0.7}}) {
        std::vector<JCItemData> rewards;
        for (int i = 0; i < c.weapons; ++i) {
            rewards.push_back(Reward(EType::TYPE_WEAPON, 4101, 1, 1));
        }
        rewards.push_back(Reward(EType::TYPE_WEAPON_HONOR, 0, 40));
        page->ShowAwards(rewards);
        double t = 0;
        double phaseStart = -1;
        bool flew = false;
        std::string gain;
        while (page->IsShowingAward() && t < 5) {
            h.Frame(kDt);
            t += kDt;
            // Watches from the first frame, before the phase begins, so a card laid out for a
            // reward without weapons is caught as well.
            flew = flew || !Flying().empty();
            if (phaseStart < 0 && !Shown(page->ImgAni()) && t > 0.5) {
                phaseStart = t;
                // Read in the same frame in which the phase is first seen, so the gain may not
                // appear later.
                gain = page->TxtAddScore()->text();
            }
        }
        // If the phase was not seen, the start is still -1 and the length computed below would
        // mean nothing.
        ASSERT_GT(phaseStart, 0);
        EXPECT_NEAR(t - phaseStart, c.phase, kDt * 2) << c.weapons << " weapons";
        EXPECT_EQ(flew, c.weapons > 0) << c.weapons << " weapons";
        EXPECT_EQ(gain, "+40") << "the gain shows from the start of the phase";
    }
}

TEST_F(UIWeaponCenterYFTest, ACardDrawGoesToTheServerAndItsRewardsFlyThenTheListAndScoreFollow) {
    // The single draw of the selected card 402; compare the button that sends all seven at once.
    ASSERT_TRUE(ui.Click("btnYF"));
    ASSERT_TRUE(Pump([this] { return page->IsShowingAward(); }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":402,"times":1})");
    // The lock is released under the same key it was taken with.
    EXPECT_EQ(locks->removed, std::vector<std::string>{"game.lottery"}) << "the reply releases the lock";
    ASSERT_TRUE(Until([this] { return !page->IsShowingAward(); }));
    // The list and the score follow the server's push after the reply, which a loaded machine may deliver after
    // the flights ended.
    EXPECT_TRUE(Pump([this] { return page->OwnWeapons().size() == 15u && page->CurWeaponScore() == 810; }))
        << page->OwnWeapons().size() << " weapons, score " << page->CurWeaponScore();
    // One of the seven draws has been used.
    EXPECT_EQ(page->CardItems()[1]->txtCnt->text(), "6");
}

}  // namespace
}  // namespace wendle::test
