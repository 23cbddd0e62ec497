// The hero fragment cards against the local server: the compact card's count line, tip and compose button for a hero
// composed of one fragment, the full card's count and compose state, the composition purchase and its three outcomes,
// a purchase of another row left alone, and the way to recruit more fragments.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/fragments/UIHeroFragmentDetails.h"
#include "heroes/ui/fragments/UIHeroFragmentDetails2.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/panels/UIHeroPieceMedal.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::test {
namespace {

constexpr const char* kHeroes = R"({"hero": {
    "6010": {"id": 6010, "quality": 3, "group": 6, "skill": 101, "starCosts": [{}]},
    "6020": {"id": 6020, "quality": 3, "group": 6, "skill": 101, "starCosts": [{}]},
    "6030": {"id": 6030, "quality": 3, "group": 6, "skill": 101, "starCosts": [{}]},
    "6040": {"id": 6040, "quality": 2, "group": 6, "skill": 101, "starCosts": [{}]}}})";
// heroId ties a stack of pieces to the hero it makes up, so 16010 belongs to 6010.
constexpr const char* kProps = R"({"prop": {
    "16010": {"id": 16010, "type": 1, "heroId": 6010, "quality": 3},
    "16020": {"id": 16020, "type": 1, "heroId": 6020, "quality": 3},
    "16030": {"id": 16030, "type": 1, "heroId": 6030, "quality": 3},
    "16040": {"id": 16040, "type": 1, "heroId": 6040, "quality": 2}}})";

std::string Composition(int32_t id, int32_t hero, int32_t piece) {
    // Gives one `"id": {...}` member without outer braces, so that calls can be joined with commas
    // inside the shop object. Composition(1501, 6010, 16010) is row 1501: 30 of item 16010 for one
    // hero 6010.
    return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) +
           R"(, "group": 15, "cost": {"type": 1, "id": )" + std::to_string(piece) +
           R"(, "number": 30}, "rewards": [{"type": 8, "id": )" + std::to_string(hero) + R"(, "number": 1}]})";
}

// The scenario's stacks: 30 pieces of 6010, 45 of 6020, 60 of 6030, one of 6040; a purchase leaves 15 of 6020 and
// 30 of 6030. Heroes 6010-6030 are composed of 30 pieces (rows 1501-1503); 6040 has no composition row.
class HeroFragmentCardsTest : public HeroUiTest {
protected:
    void SetUp() override {
        // The config tables go in first, ahead of the lookups, the medal setup and the login that
        // follow.
        AddTable<JCHero>(kHeroes);
        AddTable<JCProp>(kProps);
        // Next to the three composition rows stands row 50, from another group and without
        // rewards; it serves as the purchase that has nothing to do with a card.
        AddTable<JCShop>(R"({"shop": {)" + Composition(1501, 6010, 16010) + "," + Composition(1502, 6020, 16020) + "," +
                         Composition(1503, 6030, 16030) + R"(,
            "50": {"id": 50, "group": 3, "cost": {"type": 1, "id": 5002, "number": 1}, "rewards": []}}})");
        // A medal bound to 6010's fragments; the medals feature open unless a test says otherwise.
        AddTable<JCMedal>(R"({"medal": {"101": {"id": 101, "color": 3, "target": [16010]}}})");
        // MedalsUnlocked() is virtual and is asked here, not in a constructor, because only a
        // fully constructed fixture reaches the derived class's answer.
        AddTable<JCFunction>(MedalsUnlocked()
                                 ? R"({"function": {"10046": {"id": 10046, "extraData": {"funcID": "10046"}}}})"
                                 : R"({"function": {}})");
        HeroItemLookups::Install();
        MedalMgr::Instance()->InitCfg();
        StoreMgr::InstallPort();
        ASSERT_TRUE(net.Start("hero-shops.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    [[nodiscard]] virtual bool MedalsUnlocked() const { return true; }

    template <class T>
    eng::Ref<T> OpenCard(int32_t piece) {
        // Held as a Ref because cards close themselves in these tests: it turns false once the
        // card is destroyed, where a plain pointer would dangle.
        return eng::Ref<T>(Open<T>(std::make_shared<UIContex>(PropMgr::Instance()->GetPropDataWithDefault(piece))));
    }
    /// Sends the composition and waits for its reply.
    bool Compose(HeroFragmentCard& card) {
        // Counted before the press, so the wait is for this request and not for one sent earlier.
        const size_t before = net.Sent("game.shopPurchase");
        if (!Press(ui, card._btnComposed)) {
            return false;
        }
        // Both conditions are needed. Before anything is sent no message is waiting either, and a
        // sent request alone does not mean that its reply has been handled.
        return net.Pump([&] {
            return net.Sent("game.shopPurchase") == before + 1 &&
                   !GameConnector::Instance()->Network().IsWaittingMsg("game.shopPurchase");
        });
    }

    /// The messages waiting or shown, as text and style.
    static std::vector<std::pair<std::string, int32_t>> Messages() {
        std::vector<std::pair<std::string, int32_t>> out;
        // The style is turned into a plain number so that tests can compare it with a literal.
        const auto add = [&out](const auto& m) { out.emplace_back(m->Msg, static_cast<int32_t>(m->Style)); };
        for (const auto& m : UIPopupMessage::AllMessages()) {
            add(m);
        }
        return out;
    }

    LocalServerLogin net{h};
    // Every test gets a new fixture object from gtest, so each starts with a tap of its own.
    EventTap<CEvent::UpdateHeroPreview> tap;
};

TEST_F(HeroFragmentCardsTest, AHeroOfOneFragmentHidesTheCompactCardsCountTipAndButtonButTheFullCardComposesIt) {
    eng::Ref<UIHeroFragmentDetails> compact = OpenCard<UIHeroFragmentDetails>(16040);
    ASSERT_TRUE(compact);
    // 6040 has no composition row to read a cost from, and the number needed is then 1.
    EXPECT_EQ(compact->Needed(), 1);
    ASSERT_TRUE(compact->_txtFragmentNum);
    // The parent is checked, so the whole count line has to be hidden and not just its text.
    EXPECT_FALSE(Shown(compact->_txtFragmentNum->GameObject().parent()));
    EXPECT_FALSE(Shown(compact->_txtTip.get()));
    EXPECT_FALSE(Shown(compact->_btnComposed.get()));
    // The compact card is disposed of and a frame is run before the full card opens for the same
    // piece.
    compact->Dispose();
    h.Frame();

    eng::Ref<UIHeroFragmentDetails2> full = OpenCard<UIHeroFragmentDetails2>(16040);
    ASSERT_TRUE(full);
    EXPECT_EQ(TextOf(full->_txtPieceCnt.get()), "1/1");
    ASSERT_TRUE(full->_btnComposed);
    EXPECT_TRUE(Shown(full->_btnComposed.get()));
    // The grey look and the button's interactable state are separate, so both are checked.
    EXPECT_FALSE(full->_btnComposed->IsGray());
    EXPECT_TRUE(full->_btnComposed->GameObject().GetComponent<eng::Button>()->interactable());
}

TEST_F(HeroFragmentCardsTest, TheCompactCardShowsTheCountsAndGreysTheButtonWhenShort) {
    eng::Ref<UIHeroFragmentDetails> compact = OpenCard<UIHeroFragmentDetails>(16010);
    ASSERT_TRUE(compact);
    // 30 held against 30 needed is the edge that still allows composing.
    EXPECT_EQ(TextOf(compact->_txtFragmentNum.get()), "30/30");
    EXPECT_TRUE(Shown(compact->_txtTip.get()));
    EXPECT_FALSE(compact->_btnComposed->IsGray());
    // Fewer pieces than the row asks: greyed, and a press sends nothing.
    PropMgr::Instance()->GetPropDataWithDefault(16010)->SvrData()->count = 29;
    // The count was changed straight in the item's server data, so the card is told to draw itself
    // again.
    compact->ShowContent();
    EXPECT_EQ(TextOf(compact->_txtFragmentNum.get()), "29/30");
    EXPECT_TRUE(compact->_btnComposed->IsGray());
    // The greyed button still takes the press, so it is the card that holds the request back.
    ASSERT_TRUE(Press(ui, compact->_btnComposed));
    h.Frame();
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0U);
}

TEST_F(HeroFragmentCardsTest, ComposingWithExactlyEnoughShowsTheHeroFiresThePreviewUpdateAndCloses) {
    eng::Ref<UIHeroFragmentDetails2> card = OpenCard<UIHeroFragmentDetails2>(16010);
    ASSERT_TRUE(card);
    // The name is copied now because the card is gone by the end of the test.
    const std::string name = card->Hero()->Name();
    ASSERT_TRUE(Compose(*card));
    // The request names shop row 1501, found for the piece, and not the hero or the piece itself.
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":1501,"num":1})");
    EXPECT_EQ(Messages(), (std::vector<std::pair<std::string, int32_t>>{{name + "X1", 1000}}));
    ASSERT_EQ(tap.Of<CEvent::UpdateHeroPreview>().size(), 1U);
    EXPECT_TRUE(tap.Of<CEvent::UpdateHeroPreview>().front().success);
    // The destroyed card is let go within a frame; only after it does the Ref read as false.
    h.Frame();
    EXPECT_FALSE(card) << "disposed";
}

TEST_F(HeroFragmentCardsTest, WithSixtyOwnedAndThirtyNeededTheCardRedrawsAndStaysOpen) {
    eng::Ref<UIHeroFragmentDetails2> card = OpenCard<UIHeroFragmentDetails2>(16030);
    ASSERT_TRUE(card);
    // DiffCount is what is left after one composition: 60 - 30 = 30. After the purchase 30 are
    // held, so it falls to 30 - 30 = 0.
    EXPECT_EQ(card->DiffCount(), 30);
    ASSERT_TRUE(Compose(*card));
    h.Frame();
    ASSERT_TRUE(card);
    // The 30 left cover one more composition, so the card stays open and sends no preview update,
    // although the message about the new hero still shows.
    EXPECT_TRUE(card->IsShow());
    EXPECT_EQ(TextOf(card->_txtPieceCnt.get()), "30/30") << "drawn again from the item model";
    EXPECT_EQ(card->DiffCount(), 0);
    EXPECT_EQ(tap.Count<CEvent::UpdateHeroPreview>(), 0U);
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_EQ(Messages().front().first, card->Hero()->Name() + "X1");
}

TEST_F(HeroFragmentCardsTest, WithMoreThanNeededButTooFewLeftForAnotherTheCardCloses) {
    eng::Ref<UIHeroFragmentDetails2> card = OpenCard<UIHeroFragmentDetails2>(16020);
    ASSERT_TRUE(card);
    // 45 - 30 = 15, fewer than the 30 the next composition costs. A card therefore closes on what
    // is left, not only when the stack is empty.
    EXPECT_EQ(card->DiffCount(), 15);
    ASSERT_TRUE(Compose(*card));
    h.Frame();
    EXPECT_FALSE(card) << "15 left do not cover another composition";
    EXPECT_EQ(tap.Count<CEvent::UpdateHeroPreview>(), 1U);
}

TEST_F(HeroFragmentCardsTest, APurchaseOfAnotherRowLeavesTheCardAsItIs) {
    eng::Ref<UIHeroFragmentDetails2> card = OpenCard<UIHeroFragmentDetails2>(16010);
    ASSERT_TRUE(card);
    // Sent through StoreMgr past the card, which sees a finished purchase whose row is 50 and not
    // its own 1501.
    StoreMgr::Instance()->ReqShopPurchase(50, EStoreBuyType::Unknown, 1);
    ASSERT_TRUE(net.Pump([&] {
        return net.Sent("game.shopPurchase") == 1U &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.shopPurchase");
    }));
    // A wrongly closed card would be destroyed in this frame, so the checks after it can tell.
    h.Frame();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->IsShow());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(tap.Count<CEvent::UpdateHeroPreview>(), 0U);
    EXPECT_EQ(TextOf(card->_txtPieceCnt.get()), "30/30");
}

TEST_F(HeroFragmentCardsTest, AddPieceOpensTheNormalRecruitmentAndCloses) {
    // Set to another type first, so that NORMAL afterwards can only come from the press.
    LotteryMgr::Instance()->SetClickingType(LotteryMgr::ELotteryClicking::CHOICE);
    eng::Ref<UIHeroFragmentDetails2> card = OpenCard<UIHeroFragmentDetails2>(16010);
    ASSERT_TRUE(card);
    ASSERT_TRUE(ui.Click("btnAddPiece"));
    EXPECT_EQ(LotteryMgr::Instance()->ClickingType(), LotteryMgr::ELotteryClicking::NORMAL);
    EXPECT_EQ(Opened().back(), "UIHeroRecruitDialog");
    h.Frame();
    EXPECT_FALSE(card);
}

TEST_F(HeroFragmentCardsTest, TheMedalPanelShowsOnlyForAHeroWithAMedal) {
    // Medal 101 targets piece 16010 alone, so 16030 opens the same card without the panel.
    for (const auto& [piece, shown] : {std::pair{16010, true}, std::pair{16030, false}}) {
        eng::Ref<UIHeroFragmentDetails2> card = OpenCard<UIHeroFragmentDetails2>(piece);
        ASSERT_TRUE(card);
        EXPECT_EQ(Shown(card->_goPanelMedal.get()), shown) << piece;
        // Each card is disposed of before the next opens, so the two never stand side by side.
        card->Dispose();
        h.Frame();
    }
}

// Runs the same SetUp with an empty function table. gtest does not repeat the base fixture's tests
// here, so only the test below runs with medals locked.
class HeroFragmentMedalsLockedTest : public HeroFragmentCardsTest {
protected:
    [[nodiscard]] bool MedalsUnlocked() const override { return false; }
};

TEST_F(HeroFragmentMedalsLockedTest, TheMedalPanelIsHiddenWhileMedalsAreLocked) {
    // The same piece shows the panel when medals are open, so the lock is the only difference.
    eng::Ref<UIHeroFragmentDetails2> card = OpenCard<UIHeroFragmentDetails2>(16010);
    ASSERT_TRUE(card);
    EXPECT_FALSE(Shown(card->_goPanelMedal.get()));
}

}  // namespace
}  // namespace wendle::test
