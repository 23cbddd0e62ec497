// The hero exchange card built from its template against the local server: the row's hero and texts, the picture's
// fit, the exchange's tip, confirmation and purchase, and the flip with its ignored taps and its hiding mid-turn.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "engine/app/Files.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/Text.h"
#include "heroes/ui/exchange/UIHeroExchangeItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "support/LocalServerLogin.h"
#include "support/TestPaths.h"
#include "ui/common/Util.h"

namespace wendle::test {
namespace {

constexpr int32_t kCostItem = 20501;  // the exchange currency
constexpr int32_t kGoods = 7002;      // the exchange row

// Each test builds the shipped item layout afresh, then works on cards cloned from the template
// inside it. Card() gives a clone its row, ui.Click presses the clone's buttons by name, and the
// flip is followed either by running frames or through FlipDone.
class UIHeroExchangeItemTest : public HeroUiTest {
protected:
    void SetUp() override {
        // This assignment replaces the whole text map, so only the keys listed here have wording.
        // hero_buy takes the cost as {0} and the hero's name as {1}.
        texts.texts = {{"unit6902_name", "Vera"},
                       {"unit6902_description", "A sniper"},
                       {"unit6008_name", "Rook"},
                       {"skillname_905", "Storm"},
                       {"group_label", "Group"},
                       {"group_name_6", "Soldier"},
                       {"hero_buy", "Pay {0} for {1}?"},
                       {"btn_ok", "OK"},
                       {"hero_buy_error2", "Too few coins"}};
        AddTable<JCHero>(R"({"hero": {
            "6902": {"id": 6902, "quality": 5, "group": 6, "skill": 905, "starCosts": [{}]},
            "6008": {"id": 6008, "quality": 4, "group": 6, "skill": 701, "starCosts": [{}]}}})");
        AddTable<JCProp>(R"({"prop": {"20501": {"id": 20501, "type": 1, "quality": 3}}})");
        ASSERT_TRUE(net.Start("hero-recruit-pools.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/heroes/UIHeroExchangeItem.json");
        ASSERT_TRUE(bytes);
        auto tree = eng::ParseLayout(*bytes);
        ASSERT_TRUE(tree) << tree.error();
        std::vector<std::string> problems;
        // Build hands back the root and fills `problems` separately, so both are checked and a
        // failure prints the full list.
        list = eng::LayoutBuilder::Build(*tree, canvas, &problems);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    }

    /// An exchange row of `cost` coins for reward `reward`.
    static JCShopData Row(int32_t reward, int64_t cost = 3) {
        // The reward keeps type 1 whether its id is a hero's own id or one that maps to a hero, so
        // the cases in the tests differ by id alone.
        JCShopData row;
        row.id = kGoods;
        row.cost.type = 1;
        row.cost.id = kCostItem;
        row.cost.number = cost;
        row.rewards.resize(1);
        row.rewards.front().type = 1;
        row.rewards.front().id = reward;
        row.rewards.front().number = 1;
        return row;
    }

    /// A card cloned from the template beside it, as the exchange dialog makes them, given `row`.
    UIHeroExchangeItem* Card(const JCShopData& row) {
        eng::SceneObject* tmpl = list ? list->FindChild("UIHeroExchangeItem") : nullptr;
        // An EXPECT with an explicit return is needed here, because the ASSERT macros return void
        // and cannot be used in a function that returns a pointer.
        EXPECT_NE(tmpl, nullptr);
        if (!tmpl) {
            return nullptr;
        }
        eng::SceneObject* copy = eng::Instantiate(*tmpl, &list->transform());
        // The clone is switched on whatever state the template is in, since the tests look at
        // which of its faces are shown.
        copy->SetActive(true);
        auto* card = copy->GetComponent<UIHeroExchangeItem>();
        EXPECT_NE(card, nullptr);
        if (card) {
            card->SetConfig(row);
        }
        return card;
    }

    static float Angle(eng::SceneObject* face) {
        // Measured from the identity rotation: 0 is a face at rest and 90 is a face turned
        // edge-on.
        return eng::Quaternion::Angle(face->transform().LocalRotation(), eng::Quaternion::Identity());
    }
    bool FlipDone(UIHeroExchangeItem* card) {
        return Until([card] { return !card->isFliping(); });
    }

    // Built from the base fixture's `h`, which is ready by then because base members are
    // constructed first.
    LocalServerLogin net{h};
    // Null until SetUp has built the layout, hence the check in Card().
    eng::SceneObject* list = nullptr;
};

TEST_F(UIHeroExchangeItemTest, TheRowNamesItsHeroAndFillsBothFaces) {
    struct Case {
        const char* name;
        int32_t reward;
        int32_t hero;  // 0: none
    };
    // 11102 is no hero id in the table and must lead to 6902; 6008 is used as it stands; 11104
    // leads to no hero, so heroConfig() is null.
    const Case cases[] = {{"a mapped reward", 11102, 6902}, {"a hero id", 6008, 6008}, {"no such hero", 11104, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIHeroExchangeItem* card = Card(Row(c.reward, 40));
        ASSERT_NE(card, nullptr);
        // Checked before the hero, because the price comes from the row's cost and must show even
        // when the reward names no hero.
        EXPECT_EQ(TextOf(card->_txtPrice.get()), "40");
        if (c.hero == 0) {
            EXPECT_EQ(card->heroConfig(), nullptr);
            continue;
        }
        ASSERT_NE(card->heroConfig(), nullptr);
        EXPECT_EQ(card->heroConfig()->id, c.hero);
    }
    UIHeroExchangeItem* card = Card(Row(11102));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TextOf(card->_txtHeroName.get()), "Vera");
    EXPECT_EQ(TextOf(card->_txtSkillDesc.get()), "A sniper");
    EXPECT_EQ(TextOf(card->_txtSkillName.get()), "Storm");
    // Joined from group_label, a colon and the name of the hero's group: group 6 gives "Soldier".
    EXPECT_EQ(TextOf(card->_txtHeroType.get()), "Group:Soldier");
    // 5 is the quality of hero 6902 in the table above; the name and the four lights must share
    // its colour.
    const eng::Color colour = Util::GetColorByQuality(5);
    EXPECT_EQ(card->_txtHeroName->color(), colour);
    for (const auto* light : {&card->_imgLight1, &card->_imgLight2, &card->_imgLight3, &card->_imgLight4}) {
        ASSERT_TRUE(light->get());
        EXPECT_EQ((*light)->color(), colour);
    }
    EXPECT_TRUE(Shown(card->_goHeroTouch.get()));
    EXPECT_FALSE(Shown(card->_goTextTouch.get()));
}

TEST_F(UIHeroExchangeItemTest, AWidePictureIsScaledToFit) {
    struct Case {
        float width;
        float scale;
    };
    // A width of exactly 370 still keeps full scale, 740 drops to 0.3, and the narrower 200 is not
    // enlarged.
    for (const Case& c : {Case{740, 0.3f}, Case{370, 1.0f}, Case{200, 1.0f}}) {
        SCOPED_TRACE(c.width);
        // A new card for each width, so no scale is carried over from the case before.
        UIHeroExchangeItem* card = Card(Row(11102));
        ASSERT_NE(card, nullptr);
        auto* rect = card->_btnHero->GetComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr);
        rect->SetSizeDelta({c.width, 400});
        // Called by hand after the width is set, so the scale is worked out from this width. x and
        // y must shrink alike to keep the picture's proportions.
        card->UpdateImageSize();
        EXPECT_FLOAT_EQ(rect->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(rect->localScale().y, c.scale);
        EXPECT_FLOAT_EQ(rect->localScale().z, 1.0f);
    }
}

TEST_F(UIHeroExchangeItemTest, TwoQuickTapsMakeOneFlipAndTheOtherFaceFlipsBack) {
    UIHeroExchangeItem* card = Card(Row(11102));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(ui.Click("btnShowText"));
    EXPECT_TRUE(card->isFliping());
    ASSERT_TRUE(ui.Click("btnShowText"));  // still turning: ignored
    ASSERT_TRUE(FlipDone(card));
    // One flip from the front ends on the back. Had the second tap counted as well, the card would
    // have turned round again and front() would be true.
    EXPECT_FALSE(card->front());
    EXPECT_FALSE(Shown(card->_goHeroTouch.get()));
    EXPECT_TRUE(Shown(card->_goTextTouch.get()));
    EXPECT_NEAR(Angle(card->_goTextTouch.get()), 0, 0.01);
    EXPECT_NEAR(Angle(card->_goHeroTouch.get()), 90, 0.01) << "the front face stays edge-on while hidden";

    // The way back uses the back face's own button, and the front must return to angle 0 from the
    // 90 it was left at.
    ASSERT_TRUE(ui.Click("btnHideText"));
    ASSERT_TRUE(FlipDone(card));
    EXPECT_TRUE(card->front());
    EXPECT_TRUE(Shown(card->_goHeroTouch.get()));
    EXPECT_FALSE(Shown(card->_goTextTouch.get()));
    EXPECT_NEAR(Angle(card->_goHeroTouch.get()), 0, 0.01);
}

TEST_F(UIHeroExchangeItemTest, TheFacesSwapEdgeOnHalfwayThroughTheFlip) {
    UIHeroExchangeItem* card = Card(Row(11102));
    ASSERT_NE(card, nullptr);
    card->PlayFlip();
    float widest = 0;
    // front() changes at the swap, which ends the loop. The isFliping() check also ends it if the
    // flip finishes without a swap, so a failure cannot hang the test.
    while (card->front() && card->isFliping()) {
        // Sampled before each frame, so `widest` covers the turn up to the swap; the angle at the
        // swap itself is checked after the loop.
        widest = std::max(widest, Angle(card->_goHeroTouch.get()));
        h.Frame();
    }
    EXPECT_NEAR(Angle(card->_goHeroTouch.get()), 90, 0.01) << "turned edge-on when the faces swap";
    // The wide tolerance leaves room for the back face to have turned a little by the time the
    // loop sees the swap.
    EXPECT_NEAR(Angle(card->_goTextTouch.get()), 90, 15) << "the back face starts edge-on";
    EXPECT_LE(widest, 90.01f);
    ASSERT_TRUE(FlipDone(card));
}

TEST_F(UIHeroExchangeItemTest, ACardHiddenMidFlipComesBackAtRestAndFlipsAgain) {
    UIHeroExchangeItem* card = Card(Row(11102));
    ASSERT_NE(card, nullptr);
    card->PlayFlip();
    // Early enough that the faces have not swapped, which is why the card must come to rest on its
    // front.
    Run(0.1);
    ASSERT_TRUE(card->isFliping());
    // Hidden and shown with no frame between, so the reset has to come from the switching itself
    // and not from a later update.
    card->GameObject().SetActive(false);
    card->GameObject().SetActive(true);
    EXPECT_FALSE(card->isFliping());
    EXPECT_TRUE(card->front());
    EXPECT_TRUE(Shown(card->_goHeroTouch.get()));
    EXPECT_FALSE(Shown(card->_goTextTouch.get()));
    EXPECT_NEAR(Angle(card->_goHeroTouch.get()), 0, 0.01);
    // A card still marked as turning would ignore this tap, so a new flip proves that the state
    // was cleared.
    ASSERT_TRUE(ui.Click("btnShowText"));
    EXPECT_TRUE(card->isFliping());
    ASSERT_TRUE(FlipDone(card));
    EXPECT_FALSE(card->front());

    // Hidden after the swap: it rests on the back face it shows.
    card->PlayFlip();
    // The flip before ended on the back, so this one turns towards the front and front() is true
    // once the faces swap. 0.35 s has to fall after the swap and before the end; a change to the
    // flip's timing means choosing it again.
    Run(0.35);
    ASSERT_TRUE(card->isFliping());
    ASSERT_TRUE(card->front());
    card->GameObject().SetActive(false);
    card->GameObject().SetActive(true);
    EXPECT_FALSE(card->isFliping());
    EXPECT_TRUE(Shown(card->_goHeroTouch.get()));
    EXPECT_NEAR(Angle(card->_goHeroTouch.get()), 0, 0.01);
}

TEST_F(UIHeroExchangeItemTest, EnoughCoinsAskToConfirmAndTheButtonSendsThePurchase) {
    // Exactly the price: 3 held against a cost of 3 must be enough.
    GiveItems({{kCostItem, 3}});
    UIHeroExchangeItem* card = Card(Row(11102, 3));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(ui.Click("btnHero"));
    const FakeDialogs::Call* ask = Last("open1");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts, (std::vector<std::string>{"", "Pay 3 for Vera?", "OK"}));
    // The callback is copied out of the recorded call, so it can be run twice without relying on
    // `ask`.
    const auto answer = ask->callback;
    ASSERT_TRUE(answer);
    answer(0);  // closed without the button
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
    // 1 stands for the button. The request then carries the shop row's id, 7002, and not the
    // reward or hero id.
    answer(1);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":7002,"num":1})");
}

TEST_F(UIHeroExchangeItemTest, OneCoinShortShowsTheTipAndNoConfirmation) {
    // 2 held against a cost of 3, the nearest amount that must be refused.
    GiveItems({{kCostItem, 2}});
    UIHeroExchangeItem* card = Card(Row(11102, 3));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(ui.Click("btnHero"));
    EXPECT_EQ(UIPopupTips::tips(), "Too few coins");
    EXPECT_EQ(Last("open1"), nullptr);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
}

}  // namespace
}  // namespace wendle::test
