// The reward pop-up: reveal pace, skipping, closing, restarting, the highlight, the end rows and
// the hide callback.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/ItemsTestSupport.h"
#include "player/PlayerPorts.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/BPAwardCellView.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

// Each reward has a count of 1. Tests that need another amount, such as a price of 500, overwrite
// `number` on the returned copy.
JCItemData Item(int32_t id, EType type = EType::TYPE_ITEM) {
    JCItemData r;
    r.type = static_cast<int32_t>(type);
    r.id = id;
    r.number = 1;
    return r;
}

// The ids run upward from 100 without repeats, so Items(3) holds 100, 101 and 102, and an id also
// tells the position in the list. Zero gives an empty list.
std::vector<JCItemData> Items(int n) {
    std::vector<JCItemData> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(Item(100 + i));
    }
    return out;
}

/// A hero preview that stays up until the test closes it.
class Preview final : public ItemDetailViews {
public:
    // `up` stays true until a test clears it by hand. That lets a test hold the reveal at a hero
    // for as long as it likes and then release it.
    void ShowHeroPreview(int32_t heroId, bool maxLevel) override {
        shown.emplace_back(heroId, maxLevel);
        up = true;
    }
    bool IsHeroPreviewShowing() override { return up; }
    std::vector<std::pair<int32_t, bool>> shown;
    bool up = false;
};

/// The activity centre's award cell, keeping what it shows.
class TestAwardCell final : public BPAwardCellView {
public:
    void InitItem(const JCItemData& item) override { number = item.number; }
    void SetStatus(AwardStatus s) override { status = static_cast<int32_t>(s); }
    // Both fields start at -1, a value no test expects, so a cell that was never filled cannot
    // pass for one that was given status 0.
    int64_t number = -1;
    int32_t status = -1;
};

/// Hero 7 is of quality 3, hero 8 of quality 2.
class Heroes final : public ItemLookups {
public:
    // The two heroes sit on either side of the quality that brings up a preview: 7 gets one and 8
    // does not. Any other id has no config at all.
    std::optional<HeroConfigView> GetHeroConfig(int32_t typeId) override {
        if (typeId == 7 || typeId == 8) {
            HeroConfigView v;
            v.quality = typeId == 7 ? 3 : 2;
            return v;
        }
        return std::nullopt;
    }
};

class UIPopupRewardTest : public PopupTest {
protected:
    UIPopupRewardTest() {
        // Member initialisers run before this body, so `preview` already exists when it is
        // installed.
        ItemDetailViews::Install(preview);
        ItemLookups::Install(std::make_shared<Heroes>());
        eng::UiTypeTable::Instance().Register<TestAwardCell>("UIBPAwardItem");
    }
    ~UIPopupRewardTest() override {
        ItemDetailViews::Install(nullptr);
        ItemLookups::Install(nullptr);
    }
    // Null while no pop-up exists, which is why Visible() tests the pointer before asking it
    // anything.
    static UIPopupReward* P() { return UIPopupReward::Instance(); }
    static bool Visible() { return P() && P()->IsShow(); }
    /// The number of cells whose item shows.
    static size_t Revealed() {
        // P() is dereferenced without a check here, so the pop-up must exist before this is
        // called. Conditions that combine both put Visible() first and rely on short-circuiting.
        size_t n = 0;
        for (const auto& c : P()->Items()) {
            // A cell can be active while the item inside it is still hidden, so both objects must
            // be active for it to count as revealed.
            if (c && c->GameObject().ActiveSelf() && c->goPropItem && c->goPropItem->GameObject().ActiveSelf()) {
                ++n;
            }
        }
        return n;
    }
    // Waits until the pop-up is visible, not until the reveal ends, so a test can watch the items
    // arrive. The default light id 0 matches none of the ids from Items(). A failed assertion here
    // leaves just this helper, and the test itself goes on.
    void Open(std::vector<JCItemData> rewards, int32_t light = 0) {
        UIPopupReward::Show(std::move(rewards), EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr,
                            light, [this] { ++hidden; });
        ASSERT_TRUE(Until([] { return Visible(); }));
    }
    /// Seconds of frames until `n` items show (bounded).
    double TimeUntilRevealed(size_t n) {
        // Time counts from this call, not from the opening, and in whole frames. If the items
        // never come it returns about 5 s instead of failing, and the caller's comparison then
        // reports it. If `n` items already show, it returns 0.
        double t = 0;
        while (Revealed() < n && t < 5) {
            Run(kDt);
            t += kDt;
        }
        return t;
    }
    // The same tap has two effects: during the reveal it skips ahead, and after the end it closes
    // the pop-up. Tests that want to close therefore wait for IsEnd() first.
    bool TapMask() { return ui.Click("imgMask"); }

    std::shared_ptr<Preview> preview = std::make_shared<Preview>();
    eng::test::UiDriver ui{h};
    // Counts hide callbacks over all the Open() calls of one test, so a test that closes twice
    // expects 2.
    int hidden = 0;
};

TEST_F(UIPopupRewardTest, ItemsAppearAtAPaceOfTwoSecondsOverAllCappedAtAHundredAndFiftyMilliseconds) {
    struct Case {
        int n;
        double step;
    };
    // The step is two seconds divided by the number of items, but at most 0.15 s. For 3 items 2 /
    // 3 = 0.67 is cut to 0.15, while for 40 items 2 / 40 = 0.05 stands.
    for (const Case c : {Case{3, 0.15}, Case{40, 0.05}}) {
        Open(Items(c.n));
        EXPECT_DOUBLE_EQ(P()->OnceTime(), c.step) << c.n;
        // The first item waits for its step like the others, so nothing shows yet at the opening.
        EXPECT_EQ(Revealed(), 0u);
        const double first = TimeUntilRevealed(1);
        const double second = TimeUntilRevealed(2);
        // This measurement starts when the first item has appeared, so it covers a single step.
        // The first one starts wherever Open() stopped waiting and is allowed one more frame of
        // error.
        EXPECT_NEAR(second, c.step, 2 * kDt) << c.n;
        EXPECT_NEAR(first, c.step, 3 * kDt) << c.n;
        ASSERT_TRUE(Until([] { return P()->IsEnd(); }));
        EXPECT_EQ(Revealed(), static_cast<size_t>(c.n));
        ASSERT_TRUE(TapMask());
        ASSERT_TRUE(Until([] { return !Visible(); }));
    }
    EXPECT_EQ(hidden, 2);
}

TEST_F(UIPopupRewardTest, MoreThanTenRewardsHangTheGridFromTheTop) {
    // 10 and 11 are the two sides of the limit. The second Open() comes while the first pop-up
    // still shows, so the pivot must also be set anew on a restart.
    for (const auto& [n, pivotY] : std::vector<std::pair<int, float>>{{10, 0.5f}, {11, 1.0f}}) {
        Open(Items(n));
        auto* rt = P()->_goPropContent->GetComponent<eng::RectTransform>();
        ASSERT_NE(rt, nullptr);
        EXPECT_FLOAT_EQ(rt->pivot().y, pivotY) << n;
    }
}

// A few rewards stand in the middle of the screen, more than ten hang from its top: either way every revealed item's
// icon is on the screen for a press.
TEST_F(UIPopupRewardTest, TheRevealedItemsStandOnTheScreen) {
    for (const int n : {3, 12}) {
        // Adds the item count to any failure message inside the loop, since the checks below do
        // not print it themselves.
        SCOPED_TRACE(n);
        Open(Items(n));
        ASSERT_TRUE(Until([] { return P()->IsEnd(); }));
        ASSERT_EQ(P()->Items().size(), static_cast<size_t>(n));
        for (const auto& item : P()->Items()) {
            const auto reach = eng::UiPresser::ReachPoint(item->GameObject(), "goPropItem/_itemIcon/_btnClick");
            // The error is read only when the press point was not found, because a successful
            // result holds no error.
            EXPECT_TRUE(reach) << (reach ? std::string() : reach.error().Message());
        }
    }
}

TEST_F(UIPopupRewardTest, ATapSkipsTheRestButAHighQualityHeroStillWaitsForItsPreview) {
    std::vector<JCItemData> rewards = Items(3);
    // The order becomes 100, hero 7, 101, 102, hero 8, so the hero that needs a preview comes
    // second, with three rewards still behind it.
    rewards.insert(rewards.begin() + 1, Item(7, EType::TYPE_HERO));
    rewards.push_back(Item(8, EType::TYPE_HERO));  // quality 2: no preview
    Open(rewards);
    ASSERT_TRUE(TapMask());
    ASSERT_TRUE(Until([this] { return !preview->shown.empty(); }));
    EXPECT_EQ(preview->shown, (std::vector<std::pair<int32_t, bool>>{{7, false}}));
    // A full second passes with the preview open. The count must stay at 2, item 100 and hero 7,
    // even though the tap asked to skip the rest.
    Run(1.0);
    EXPECT_EQ(Revealed(), 2u);
    EXPECT_FALSE(P()->IsEnd());
    preview->up = false;
    ASSERT_TRUE(Until([] { return P()->IsEnd(); }));
    EXPECT_EQ(Revealed(), 5u);
    // Hero 8 was revealed without a second preview, and the earlier tap has not closed anything,
    // so the hide callback is still waiting.
    EXPECT_EQ(preview->shown.size(), 1u);
    EXPECT_EQ(hidden, 0);
    ASSERT_TRUE(TapMask());
    ASSERT_TRUE(Until([] { return !Visible(); }));
    EXPECT_EQ(hidden, 1);
}

TEST_F(UIPopupRewardTest, ASecondShowRestartsTheRevealAndOnlyItsCallbackRuns) {
    int first = 0;
    // Show is called directly because Open() would pass the callback that counts into `hidden`,
    // and this test has to tell the two callbacks apart.
    UIPopupReward::Show(Items(5), EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, nullptr, nullptr, 0,
                        [&] { ++first; });
    ASSERT_TRUE(Until([] { return Visible() && Revealed() >= 2; }));
    Open(Items(2));
    EXPECT_EQ(Revealed(), 0u);
    ASSERT_TRUE(Until([] { return P()->IsEnd(); }));
    EXPECT_EQ(Revealed(), 2u);
    ASSERT_TRUE(TapMask());
    ASSERT_TRUE(Until([] { return !Visible(); }));
    // The replaced callback runs neither when the second show takes over nor when the pop-up
    // finally closes.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(hidden, 1);
}

TEST_F(UIPopupRewardTest, TheLightIdLightsOnlyThatItem) {
    Open(Items(3), 101);
    ASSERT_TRUE(Until([] { return P()->IsEnd(); }));
    std::vector<bool> lit;
    for (size_t i = 0; i < 3; ++i) {
        // With ids 100, 101 and 102, light id 101 must switch on the animation object at index 1
        // alone.
        lit.push_back(P()->Items()[i]->goPropItem->_itemIcon->_anim->ActiveSelf());
    }
    EXPECT_EQ(lit, (std::vector<bool>{false, true, false}));
}

TEST_F(UIPopupRewardTest, NullOrEmptyDataOpensNothingAndCallsNothing) {
    UIPopupReward::Show(nullptr, 0, [this] { ++hidden; });
    UIPopupReward::Show(std::make_shared<UIPopupRewardData>(), 0, [this] { ++hidden; });
    // There is no event to wait for when nothing should happen, so the test lets half a second
    // pass, in which a wrongly opened pop-up could appear.
    Run(0.5);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(hidden, 0);
}

TEST_F(UIPopupRewardTest, AButtonClosesThePopUpThenCallsBackAndTheAgainRowLikewise) {
    std::vector<std::string> heard;
    auto btn = std::make_shared<UIPopupRewardBtnData>();
    btn->title = "Buy again";
    btn->cost = Item(0, EType::TYPE_CREDIT);
    btn->cost.number = 500;
    // The callback records whether the pop-up is still visible at the moment it runs. A plain
    // "btn" in the list thus proves that closing came first.
    btn->callback = [&] { heard.push_back(Visible() ? "btn while shown" : "btn"); };
    UIPopupReward::Show(Items(1), EUIPopupRewardBgType::Gold, EUIPopupRewardType::None, nullptr, btn, 0,
                        [&] { heard.push_back("hidden"); });
    ASSERT_TRUE(Until([] { return Visible() && P()->IsEnd(); }));
    ASSERT_EQ(P()->Buttons().size(), 1u);
    EXPECT_EQ(P()->Buttons()[0]->txtBtnTitle->text(), "Buy again");
    ResItem* cost = P()->Buttons()[0]->goResCost.get();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->_txtNum->text(), "500");
    EXPECT_EQ(cost->_txtNum->color().g, 0.0f);  // the empty bag does not cover it
    EXPECT_FALSE(cost->_imgBg->enabled());
    ASSERT_TRUE(P()->_goBtnContent->ActiveSelf());
    ASSERT_TRUE(ui.Click("goButtonContent/goBtnTemplate(Clone)/btnInfo"));
    // Checked straight after the click with no frames run: hiding, the hide callback and the
    // button callback all happen within the click, in that order.
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden", "btn"}));

    heard.clear();
    auto again = std::make_shared<UIPopupRewardAgainData>();
    again->btnName = "Again";
    again->rewardCall = [&] { heard.push_back("again"); };
    UIPopupReward::Show(
        Items(1), again, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, 0, [&] { heard.push_back("hidden"); },
        "desc");
    ASSERT_TRUE(Until([] { return Visible() && P()->IsEnd(); }));
    // The button row of the earlier show must be switched off again now that this show brings an
    // again row instead.
    EXPECT_FALSE(P()->_goBtnContent->ActiveSelf());
    EXPECT_TRUE(P()->_goRewardAgain->ActiveSelf());
    EXPECT_EQ(P()->_txtAgain->text(), "Again");
    EXPECT_EQ(P()->_txtDesc->text(), "desc");
    ASSERT_TRUE(ui.Click("btnAgain"));
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden", "again"}));
}

TEST_F(UIPopupRewardTest, EachAgainCostGetsAFreshAwardCellAndHidingDestroysThem) {
    auto again = std::make_shared<UIPopupRewardAgainData>();
    again->btnName = "Again";
    for (int64_t n : {30, 40}) {
        JCItemData cost = Item(0, EType::TYPE_CREDIT);
        cost.number = n;
        again->costDisplay.push_back(cost);
    }
    UIPopupReward::Show(Items(1), again, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, 0, nullptr, "");
    ASSERT_TRUE(Until([] { return Visible() && P()->IsEnd(); }));
    ASSERT_EQ(P()->CostCells().size(), 2u);
    // These handles do not keep the cells alive. They turn false once a cell is destroyed, which
    // is how the test later sees that the cells are gone.
    std::vector<eng::Ref<BPAwardCellView>> first = P()->CostCells();
    for (size_t i = 0; i < 2; ++i) {
        // The cast succeeds only if the cell was made through the type registered in the fixture's
        // constructor.
        auto* cell = dynamic_cast<TestAwardCell*>(first[i].get());
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->number, i == 0 ? 30 : 40);
        EXPECT_EQ(cell->status, 0);  // unsigned: no mask, no lock
        EXPECT_TRUE(cell->GameObject().ActiveSelf());
        EXPECT_EQ(cell->transform().parent(), &P()->_goCostLayout->transform());
    }

    // One cost replaces two while the pop-up is still open, so leftover cells would show up as a
    // count above 1.
    auto once = std::make_shared<UIPopupRewardAgainData>();
    once->costDisplay.push_back(again->costDisplay[0]);
    UIPopupReward::Show(Items(1), once, EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, 0, nullptr, "");
    ASSERT_TRUE(Until([] { return Visible() && P()->IsEnd(); }));
    EXPECT_EQ(P()->CostCells().size(), 1u);
    Run(kDt);
    EXPECT_FALSE(first[0] || first[1]);  // the old cells are gone

    // Copied before closing, because hiding empties the pop-up's own list and would leave nothing
    // to check.
    std::vector<eng::Ref<BPAwardCellView>> last = P()->CostCells();
    ASSERT_TRUE(TapMask());
    ASSERT_TRUE(Until([] { return !Visible(); }));
    Run(kDt);
    EXPECT_TRUE(P()->CostCells().empty());
    EXPECT_FALSE(last[0]);
}

// The caller passes no background type, so the presenter itself must choose blue. The title is
// compared as a text key, not as translated wording.
TEST_F(UIPopupRewardTest, ThePresenterShowsTheBluePopUp) {
    MakeRewardPresenter()->Show(Items(2), 1);
    ASSERT_TRUE(Until([] { return Visible() && P()->IsEnd(); }));
    EXPECT_TRUE(P()->_goBlueBg->ActiveSelf());
    EXPECT_FALSE(P()->_goGoldBg->ActiveSelf());
    EXPECT_EQ(P()->_txtBlueTitle->text(), "T:campaign_text_356");
}

}  // namespace
}  // namespace wendle::test
