// The hero cards screens against the local server: the slot, bag and cost cells, the cards dialog's locks,
// wearing checks, bag order and paging, and the card upgrade dialog's costs, checks and refresh.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/cards/UIHeroCard.h"
#include "heroes/ui/cards/UIHeroCardItem.h"
#include "heroes/ui/cards/UIHeroCardPropItem.h"
#include "heroes/ui/cards/UIHeroCardUpCostItem.h"
#include "heroes/ui/cards/UIHeroCardUpgrade.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "support/ButtonPress.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/UIPopupBuyResource.h"

namespace wendle::test {
namespace {

// 2001 is of quality 2, 2005 of quality 5.
constexpr const char* kHeroes = R"({"hero": {
    "2001": {"id": 2001, "quality": 2, "group": 6, "starCosts": [{},{},{},{},{},{},{},{},{},{}]},
    "2005": {"id": 2005, "quality": 5, "group": 6, "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})";
// Left cards 801 and 802, right card 811, all-round cards 821 (two abilities), 822 and 823; five levels each.
constexpr const char* kCards = R"({"herocard": {
    "801": {"id": 801, "group": 1, "abilityid": [901]},
    "802": {"id": 802, "group": 1, "abilityid": [902]},
    "811": {"id": 811, "group": 2, "abilityid": [901]},
    "821": {"id": 821, "group": 3, "abilityid": [901, 902]},
    "822": {"id": 822, "group": 3, "abilityid": [902]},
    "823": {"id": 823, "group": 3, "abilityid": [901]}}})";
// The inner lists hold five numbers, in line with the five levels of a card. The values of 901 are
// fractions and those of 902 whole numbers.
constexpr const char* kAbilities = R"({"herocardability": {
    "901": {"id": 901, "ability": 5, "heroAdd": [[0.1, 0.2, 0.3, 0.4, 0.5], [0.2, 0.3, 0.4, 0.5, 0.6]]},
    "902": {"id": 902, "ability": 12, "heroAdd": [[1, 2, 3, 4, 5], [2, 3, 4, 5, 6]]}}})";
// The hero levels that open the two all-round slots: at level 50 both are locked, at 80 one is
// open and at 130 both are.
constexpr const char* kNormal = R"({"normal": {"herocardalmightyunlocklv": [60, 120]}})";

// The scenario's heroes {id: type, level, star}: 7001 (2001, 50, 4) wearing left cards 512 and 513; 7002 (2005, 210,
// 5) wearing 501 (left, level 4, three copies), 504 (821, level 1) and 519 (822, level 4 of 5, everything enough);
// 7003 (2005, 130, 4) wearing all-round 509 and 510 and right card 516 at its star; 7004 (2005, 80, 5) wearing 511.
class HeroCardsTest : public HeroUiTest {
protected:
    HeroCardsTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCHeroCard>(kCards);
        AddTable<JCHeroCardAbility>(kAbilities);
        AddTable<JCNormal>(kNormal);
        HeroItemLookups::Install();
        // The two tips that carry a number get a real text, so a test can see the number; the
        // other tips come out as "T:" and their key.
        texts.texts["heroweapon_21"] = "opens at level {0}";
        texts.texts["heroweapon_6"] = "needs star {0}";
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-cards.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    static std::shared_ptr<UIHeroBagItemData> Own(int64_t id) { return std::make_shared<UIHeroBagItemData>(id, true); }
    // Hands out the manager's own object. Checks such as EquipData() == CardOf(505) compare
    // pointers, not contents, and hold because the same object comes back each time.
    static std::shared_ptr<HeroCardData> CardOf(int64_t id) { return HeroMgr::Instance()->GetHeroCardData(id); }

    /// Opens the cards dialog on `heroes`, showing the one at `index`.
    UIHeroCard* ShowCards(const std::vector<int64_t>& heroes, int32_t index = 0) {
        std::vector<std::shared_ptr<UIHeroBagItemData>> list;
        for (const int64_t id : heroes) {
            list.push_back(Own(id));
        }
        // The list travels inside std::any, which gives a value back only under its exact type.
        // Its element type here must therefore match the one the dialog asks for.
        return Open<UIHeroCard>(std::make_shared<UIContex>(index, std::any(list)));
    }
    UIHeroCardUpgrade* ShowUpgrade(int64_t card) {
        // The id must go into std::any as an int64_t. The parameter's type sees to that for calls
        // such as ShowUpgrade(504), where a bare literal would be stored as an int.
        return Open<UIHeroCardUpgrade>(std::make_shared<UIContex>(std::any(card)));
    }
    /// Two taps 0.3 s apart.
    void DoubleClick(const std::string& path) {
        // An ASSERT in a helper leaves just the helper; the test that called it goes on.
        ASSERT_TRUE(ui.Click(path));
        h.RunFor(0.3);
        ASSERT_TRUE(ui.Click(path));
    }
    /// The card ids of the dialog's bag.
    static std::vector<int64_t> Bag(const UIHeroCard& dlg) {
        // Keeps the order of the bag, so the sorting can be compared directly.
        std::vector<int64_t> ids;
        for (const auto& card : dlg.BagList()) {
            ids.push_back(card->ID());
        }
        return ids;
    }
    /// The card shown by a slot (0 for none).
    static int64_t Worn(const UIHeroCardItem* slot) { return slot && slot->EquipData() ? slot->EquipData()->ID() : 0; }
    // Also false when there is no slot or no card item. A check for a hidden arrow therefore goes
    // with a Worn() check on the same slot, as for card 516.
    static bool ToggleShown(const UIHeroCardItem* slot) {
        return slot && slot->_equipItem && Shown(slot->_equipItem->_toggleUp.get());
    }
    /// Asks the dialog to wear `card` and says which tip answered ("" for none).
    std::string WearTip(UIHeroCard& dlg, int64_t card) {
        // An earlier tip is hidden first, since it would end the wait at once and be taken for the
        // answer. WearEquip is called directly, so no double tap or bag cell is involved.
        HideTip();
        dlg.WearEquip(CardOf(card));
        h.RunUntil([] { return !Tip().empty(); }, 10);
        return Tip();
    }

    /// The card warnings waiting or shown.
    static int WarningsShown() {
        int n = 0;
        const auto count = [&n](const auto& m) {
            // Text and style must both match. Warnings of earlier dialogs in the same test still
            // count, which is why a second dialog brings the number to 2.
            n += m->Msg == "T:heroweapon_16" && m->Style == EMessageTipsStyle::WARING ? 1 : 0;
        };
        for (const auto& m : UIPopupMessage::AllMessages()) {
            count(m);
        }
        return n;
    }

    /// Waits a few frames for the tip `text` ("" : that none shows).
    bool TipIs(const std::string& text) {
        if (text.empty()) {
            // There is nothing to wait for when no tip is expected, so a few frames pass to let an
            // unwanted one appear.
            h.RunFrames(3);
            return Tip().empty();
        }
        return h.RunUntil([&] { return Tip() == text; }, 10);
    }

    LocalServerLogin net{h};
};

TEST_F(HeroCardsTest, ASlotsLockTipFollowsItsPositionAndAFreeSlotNeitherMatchesNorTips) {
    eng::SceneObject* root = Build("Slots", UIHeroCardItem::Widgets("Slot"));
    ASSERT_NE(root, nullptr);
    auto* slot = root->FindChild("Slot")->GetComponent<UIHeroCardItem>();
    ASSERT_NE(slot, nullptr);
    struct Case {
        int32_t pos;
        const char* tip;
    };
    // The same level 60 is passed for each position, but only position 4, the all-round kind, puts
    // it into its tip; positions 1 to 3 have fixed texts.
    for (const Case& c : {Case{1, "T:heroweapon_18"}, Case{2, "T:heroweapon_19"}, Case{3, "T:heroweapon_20"},
                          Case{4, "opens at level 60"}}) {
        slot->posIndex = c.pos;
        slot->SetLock(true, 60);
        // Clears the tip of the position before, so the match below belongs to this press.
        HideTip();
        ASSERT_TRUE(ui.Click("Slot/_goLock"));
        EXPECT_TRUE(TipIs(c.tip)) << Tip() << c.pos;
    }
    // A locked slot does not count as empty although it holds no card, so a search for a free slot
    // passes over it.
    EXPECT_FALSE(slot->IsEmpty());
    EXPECT_FALSE(slot->CheckWeapon(CardOf(502))) << "a locked slot matches nothing";

    slot->SetLock(false, -1);
    EXPECT_FALSE(Shown(slot->_goLock.get()));
    HideTip();
    // Called directly, because the lock that would take the press is hidden now.
    slot->ShowLockTip();
    h.Frame();
    EXPECT_TRUE(TipIs("")) << Tip() << "an open slot has no tip";

    slot->Show(CardOf(502), true, 0, false);
    EXPECT_FALSE(slot->IsEmpty());
    // The comparison goes by config and not by card id: 502 and 514 are two cards of one config,
    // 503 is of another.
    EXPECT_TRUE(slot->CheckWeapon(CardOf(514))) << "the same config";
    EXPECT_FALSE(slot->CheckWeapon(CardOf(503)));
    slot->SetEmpty();
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_FALSE(slot->CheckWeapon(CardOf(502)));
    EXPECT_FALSE(Shown(slot->_equipItem.get())) << "an empty slot hides its card";
}

TEST_F(HeroCardsTest, BagAndCostCellsShowCopiesAndTheCostCountInItsColour) {
    // The bag cell uses the slot's widget layout with a different component on top, so both have
    // the same child names.
    std::vector<eng::WidgetRow> widgets = UIHeroCardItem::Widgets("Bag", "UIHeroCardPropItem");
    widgets.push_back({"Cost", eng::WidgetKind::Registered, "UIHeroCardUpCostItem"});
    eng::SceneObject* root = Build("Cells", widgets);
    ASSERT_NE(root, nullptr);
    auto* bag = root->FindChild("Bag")->GetComponent<UIHeroCardPropItem>();
    auto* cost = root->FindChild("Cost")->GetComponent<UIHeroCardUpCostItem>();
    ASSERT_TRUE(bag && cost);

    bag->SetFillParam(AnyRef(CardOf(507)), 0);
    EXPECT_EQ(TextOf(bag->_equipItem->_txtCount.get()), "3");
    EXPECT_FALSE(Shown(bag->_equipItem->_toggleUp.get())) << "bag cells show no upgrade arrow";
    bag->SetFillParam(AnyRef(CardOf(505)), 0);
    EXPECT_EQ(TextOf(bag->_equipItem->_txtCount.get()), "") << "no copies left";
    // Recycled list cells may be filled with nothing; the cell then keeps card 505 from the fill
    // before.
    bag->SetFillParam(AnyRef(), 0);
    EXPECT_EQ(bag->EquipData(), CardOf(505)) << "a missing value changes nothing";

    std::vector<std::shared_ptr<HeroCardData>> tapped;
    // The action is static and so shared by all bag cells. This one refers to the local `tapped`,
    // so it has to be removed before the test ends.
    UIHeroCardPropItem::DoubleClickAction = [&](const std::shared_ptr<HeroCardData>& c) { tapped.push_back(c); };
    DoubleClick("Bag/_equipItem/_btnIcon");
    UIHeroCardPropItem::DoubleClickAction = nullptr;
    // Two taps make one call, not two.
    EXPECT_EQ(tapped, std::vector<std::shared_ptr<HeroCardData>>{CardOf(505)});

    for (const bool enough : {true, false}) {
        // The flag is static as well and is set before the fill, because the fill picks the
        // colour: white when there is enough, red when not.
        UIHeroCardUpCostItem::IsEnough = enough;
        // The count is the length of the list, repeated ids included: {507, 502, 502} gives x3.
        cost->SetFillParam(AnyRef(std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{507, 502, 502})), 0);
        EXPECT_EQ(TextOf(cost->_txtCount.get()), "x3");
        EXPECT_EQ(cost->_txtCount->color(), enough ? eng::Color(1, 1, 1, 1) : eng::Color(1, 0, 0, 1));
        EXPECT_EQ(cost->EquipData(), CardOf(507)) << "the first id's card";
    }
    // Put back for later tests, which share this static flag.
    UIHeroCardUpCostItem::IsEnough = true;
}

TEST_F(HeroCardsTest, SlotsLockByQualityAndLevelAndWornCardsFillThemInOrder) {
    UIHeroCard* dlg = ShowCards({7001});
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Shown(dlg->_btnLeft.get()) || Shown(dlg->_btnRight.get())) << "one hero, no arrows";
    ASSERT_EQ(dlg->_leftEquip.size(), 3U);
    for (size_t i = 0; i < 3; ++i) {
        // Two of three slots are open on each side, so the lock sits at index 2.
        EXPECT_EQ(dlg->_leftEquip[i]->IsLock(), i == 2) << "quality 2 opens two slots a group: " << i;
        EXPECT_EQ(dlg->_rightEquip[i]->IsLock(), i == 2) << i;
    }
    EXPECT_EQ(Worn(dlg->_leftEquip[0].get()), 512);
    EXPECT_EQ(Worn(dlg->_leftEquip[1].get()), 513);
    // Side slots are numbered from 0, so the second one has wearIndex 1.
    EXPECT_EQ(dlg->_leftEquip[1]->wearIndex, 1);
    HideTip();
    ASSERT_TRUE(ui.Click("goLogistics/goEquip3/_goLock"));
    EXPECT_TRUE(TipIs("T:heroweapon_20")) << Tip();
    // Level 50 is below 60, the lower of the two limits, so neither all-round slot is open.
    EXPECT_TRUE(dlg->_goEquipL->IsLock() && dlg->_goEquipR->IsLock()) << "level 50";
    HideTip();
    ASSERT_TRUE(ui.Click("goEquipL/_goLock"));
    EXPECT_TRUE(TipIs("opens at level 60")) << Tip();
    EXPECT_EQ(WarningsShown(), 1) << "the warning at the opening";
    // The dialog is disposed of and a frame passes before the next opening. An open dialog with an
    // index would ignore the new hero list.
    dlg->Dispose();
    h.Frame();

    // 7002 wears left 501 below its star (arrow shown) and all-round 504 and 519; 7003's 516 is at its star.
    dlg = ShowCards({7002, 7003});
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown(dlg->_btnLeft.get()) && Shown(dlg->_btnRight.get()));
    EXPECT_EQ(WarningsShown(), 2) << "a new dialog warns again";
    EXPECT_EQ(Worn(dlg->_leftEquip[0].get()), 501);
    // The arrow means that the card has room to grow: level 4 is below the hero's star 5. On 7003
    // the card 516 is also at level 4, but the star there is 4, so it has no arrow.
    EXPECT_TRUE(ToggleShown(dlg->_leftEquip[0].get()));
    EXPECT_EQ(Worn(dlg->_goEquipL.get()), 504);
    EXPECT_EQ(Worn(dlg->_goEquipR.get()), 519);
    // The right all-round slot has number 2, while number 1 on the left side is the second slot;
    // the two kinds of slot do not share one numbering.
    EXPECT_EQ(dlg->_goEquipR->wearIndex, 2);
    ASSERT_TRUE(ui.Click("btnRight"));
    // The right arrow steps back, so from index 0 it wraps to the last hero, which is 1 in a list
    // of two.
    EXPECT_EQ(dlg->ShowIndex(), 1);
    EXPECT_EQ(Worn(dlg->_rightEquip[0].get()), 516);
    EXPECT_FALSE(ToggleShown(dlg->_rightEquip[0].get())) << "level 4 on a star-4 hero";
    EXPECT_EQ(Worn(dlg->_leftEquip[0].get()), 0) << "the other hero's cards are gone";
}

TEST_F(HeroCardsTest, TheBagHoldsUnwornCardsByQualityLevelAndAbilityAndPagingWraps) {
    // Starts at the last hero, so the first press of the left arrow already has to wrap.
    UIHeroCard* dlg = ShowCards({7001, 7002, 7003}, 2);
    ASSERT_NE(dlg, nullptr);
    // 503 (quality 2, level 5, ability 902) first; 502, 514 and 515 tie and keep their config order.
    EXPECT_EQ(Bag(*dlg), (std::vector<int64_t>{503, 502, 514, 515, 507, 505, 506}));
    // The bag leaves out cards worn by heroes outside the dialog's list too: 511 is on 7004, which
    // is not shown here, and is absent all the same.
    EXPECT_EQ(dlg->PropList(), std::vector<int32_t>{}) << "no card packs held";
    ASSERT_TRUE(ui.Click("btnLeft"));
    EXPECT_EQ(dlg->ShowIndex(), 0) << "the left arrow goes forward, past the last to the first";
    ASSERT_TRUE(ui.Click("btnRight"));
    // One step back from 0 wraps to 2, the reverse of the step before.
    EXPECT_EQ(dlg->ShowIndex(), 2);

    // A second showing with an index set ignores the new context.
    mgr->OpenUI<UIHeroCard>(
        std::make_shared<UIContex>(0, std::any(std::vector<std::shared_ptr<UIHeroBagItemData>>{Own(7001)})));
    h.Frame();
    EXPECT_EQ(dlg->ShowIndex(), 2);
    dlg->Dispose();
    // The action is static and would outlive the dialog, so a later tap on a bag cell would reach
    // a dialog that is gone.
    EXPECT_EQ(UIHeroCardPropItem::DoubleClickAction, nullptr) << "disposal clears the bag action";
}

TEST_F(HeroCardsTest, WearingChecksSlotsStarAndConfigInThatOrder) {
    struct Case {
        int64_t hero;
        int64_t card;
        const char* tip;
    };
    // Slots come first: 7001 has both open left slots taken, so 503 gets heroweapon_7 although its
    // level 5 is also above star 4. For all-round 506, 7003 has both slots taken, while 7004 at
    // level 80 has one taken and one locked, which gives a different tip. Next comes the star: 502
    // and 514 are at level 5 and 7003 has star 4. The config is last: 7002 has a free slot and
    // star 5, so 502 is refused for its config.
    for (const Case& c :
         {Case{7003, 502, "needs star 5"}, Case{7002, 502, "T:wc_tip5"}, Case{7003, 506, "T:heroweapon_17"},
          Case{7004, 506, "T:herocard_text_2"}, Case{7001, 503, "T:heroweapon_7"}, Case{7003, 514, "needs star 5"}}) {
        UIHeroCard* dlg = ShowCards({c.hero});
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(WearTip(*dlg, c.card), c.tip) << c.hero << " " << c.card;
        dlg->Dispose();
        h.Frame();
    }
    // All six refusals are decided on the client, before a request is made.
    EXPECT_EQ(net.Sent("game.equipHeroCard"), 0U);
}

TEST_F(HeroCardsTest, ADoubleTapWearsFromTheBagTakesOffInASlotAndARefusalChangesNothing) {
    UIHeroCard* dlg = ShowCards({7002});
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(Bag(*dlg).front(), 503);
    // The bag's first cell, tapped twice.
    ASSERT_FALSE(dlg->_svfScrollView->ActiveItems.empty());
    // List cells are created by the scroll view, so the cell is taken from its active items and
    // its button pressed directly, where DoubleClick() would need a path.
    auto* cell = dlg->_svfScrollView->ActiveItems.front().As<UIHeroCardPropItem>();
    ASSERT_TRUE(cell && cell->_equipItem);
    ASSERT_TRUE(Press(ui, cell->_equipItem->_btnIcon));
    h.RunFor(0.3);
    ASSERT_TRUE(Press(ui, cell->_equipItem->_btnIcon));
    // Slot 0 already holds 501, so the new card goes to the next free one, index 1.
    ASSERT_TRUE(net.Pump([&] { return Worn(dlg->_leftEquip[1].get()) == 503; }));
    EXPECT_EQ(net.Body("game.equipHeroCard"), R"({"heroCardId":503,"heroId":7002})");
    EXPECT_EQ(Bag(*dlg).front(), 502) << "the bag redraws on the manager's event";

    DoubleClick("goTactics/goEquip1/_equipItem/_btnIcon");
    // Taking 501 out of the first slot moves 503 up from index 1 to 0: worn cards fill the slots
    // without a gap.
    ASSERT_TRUE(net.Pump([&] { return Worn(dlg->_leftEquip[0].get()) == 503; }));
    EXPECT_EQ(net.Body("game.removeHeroCard"), R"({"heroCardId":501})");

    // The second requests are refused: the screen stays as it was.
    dlg->WearEquip(CardOf(514));
    dlg->UnloadCard(CardOf(503));
    // Waits until neither request is open any more, so the checks below see the screen after both
    // refusals.
    ASSERT_TRUE(net.Pump([] {
        return !GameConnector::Instance()->Network().IsWaittingMsg("game.removeHeroCard") &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.equipHeroCard");
    }));
    // The count of 2 shows that the request for 514 really went out and was refused by the server,
    // not stopped by a check in the dialog.
    EXPECT_EQ(net.Sent("game.equipHeroCard"), 2U);
    EXPECT_EQ(Worn(dlg->_leftEquip[0].get()), 503);
    EXPECT_EQ(Worn(dlg->_leftEquip[1].get()), 0);
}

TEST_F(HeroCardsTest, TheUpgradeShowsBothLevelsAndRefusesShortCopiesWithoutAResourceCheck) {
    // Card 504 is of config 821, which has two abilities, and stands at level 1.
    UIHeroCardUpgrade* dlg = ShowUpgrade(504);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_curCardLevel.get()), CardOf(504)->NameLv());
    EXPECT_EQ(TextOf(dlg->_nextCardLevel.get()), "Lv.2");
    // Two abilities in two columns make 4 labels. Those of the current level come first, so index
    // 0 is in the left content and index 3 in the next level's.
    ASSERT_EQ(dlg->DescLabels().size(), 4U) << "two lines a column";
    EXPECT_EQ(dlg->DescLabels()[0]->GameObject().parent(), dlg->_goCurDescContent.get());
    EXPECT_EQ(dlg->DescLabels()[3]->GameObject().parent(), dlg->_goNextDescContent.get());
    ASSERT_EQ(dlg->CostCells().size(), 1U);
    // Two copies are needed and the red colour says that they are not there.
    EXPECT_EQ(TextOf(dlg->CostCells()[0]->_txtCount.get()), "x2");
    EXPECT_EQ(dlg->CostCells()[0]->_txtCount->color(), eng::Color(1, 0, 0, 1));
    HideTip();
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    EXPECT_TRUE(TipIs("T:not_enough_resource_tip")) << Tip();
    // Copies are checked before resources, so the buy pop-up must not show. It may be absent or
    // just hidden, and both count.
    EXPECT_FALSE(UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow());
    dlg->Dispose();
    h.Frame();

    // 516 is at its wearer's star.
    dlg = ShowUpgrade(516);
    HideTip();
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    EXPECT_TRUE(TipIs("T:heroweapon_12")) << Tip();
    dlg->Dispose();
    h.Frame();

    // A top-level card and a card no longer held close the dialog at once.
    for (const int64_t card : {int64_t{502}, int64_t{999}}) {
        // The card 516 above left the same tip that 502 is expected to give, so it has to go
        // first.
        HideTip();
        // Opened through the manager and not through ShowUpgrade(), as this dialog is not expected
        // to stay open.
        mgr->OpenUI<UIHeroCardUpgrade>(std::make_shared<UIContex>(std::any(card)));
        h.RunFrames(3);
        EXPECT_FALSE(mgr->Get<UIHeroCardUpgrade>() && mgr->Get<UIHeroCardUpgrade>()->IsShow()) << card;
        // The top-level card explains itself with a tip, while the unknown id 999 closes silently.
        EXPECT_TRUE(TipIs(card == 502 ? "T:heroweapon_12" : "")) << Tip() << card;
    }
    EXPECT_EQ(net.Sent("game.upgradeHeroCard"), 0U);
}

TEST_F(HeroCardsTest, AnUpgradeToTheTopClosesTheDialogAndShortResourcesAskToBuyFirst) {
    // 519 goes from level 4 to its top level 5, with everything enough.
    UIHeroCardUpgrade* dlg = ShowUpgrade(519);
    ASSERT_NE(dlg, nullptr);
    HideTip();
    // The reference turns false once the dialog is freed, so the wait below can ask it safely. The
    // raw pointer must not be used again until it is assigned anew.
    const eng::Ref<UIHeroCardUpgrade> first(dlg);  // a closed dialog is freed
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    ASSERT_TRUE(net.Pump([&] { return !first || !first->IsShow(); }));
    EXPECT_EQ(net.Body("game.upgradeHeroCard"), R"({"heroCardId":519})");
    // Level 4 plus one is the top level 5, so nothing is left to upgrade and the dialog goes.
    EXPECT_EQ(CardOf(519)->Level(), 5);
    EXPECT_TRUE(TipIs("T:heroweapon_12")) << Tip();
    h.Frame();

    // 501 lacks food: the buy pop-up first, the request on its answer; the refusal leaves the dialog as it was.
    dlg = ShowUpgrade(501);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnUpgrade"));
    ASSERT_TRUE(
        h.RunUntil([] { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }, 10));
    // The 1 is the request for 519; the press for 501 has sent nothing yet.
    EXPECT_EQ(net.Sent("game.upgradeHeroCard"), 1U) << "nothing before the answer";
    ASSERT_TRUE(ui.Click("btnBuy"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHeroCard") == 2U; }));
    // Index 1 is the second request of this name, counted from 0.
    EXPECT_EQ(net.Body("game.upgradeHeroCard", 1), R"({"heroCardId":501})");
    // The request being sent is not enough here: the refusal has to arrive before the dialog can
    // be seen to ignore it.
    ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.upgradeHeroCard"); }));
    h.Frame();
    EXPECT_TRUE(dlg->IsShow());
    // The next level is still 5, so the card stayed at level 4.
    EXPECT_EQ(TextOf(dlg->_nextCardLevel.get()), "Lv.5");
}

TEST_F(HeroCardsTest, TheUpgradeButtonOfAWornCardOpensTheUpgradeForIt) {
    UIHeroCard* dlg = ShowCards({7002});
    ASSERT_NE(dlg, nullptr);
    // The first left slot of 7002 holds 501, and that card id, not the slot or the hero, must
    // reach the upgrade dialog.
    ASSERT_TRUE(ui.Click("goTactics/goEquip1/_equipItem/_btnUp"));
    ASSERT_TRUE(
        h.RunUntil([&] { return mgr->Get<UIHeroCardUpgrade>() && mgr->Get<UIHeroCardUpgrade>()->IsShow(); }, 10));
    EXPECT_EQ(mgr->Get<UIHeroCardUpgrade>()->CardID(), 501);
}

}  // namespace
}  // namespace wendle::test
