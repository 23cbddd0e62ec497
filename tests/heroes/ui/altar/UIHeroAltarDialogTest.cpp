// The hero roster: its lines by group and order, the counters, the expansion button and its pre-check, the
// training button and dot, the other buttons, the tutorial hooks, the rebuild after any purchase and the lines
// that the dialog keeps in its pools.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/ui/altar/UIHeroAltarDialog.h"
#include "heroes/ui/altar/UIHeroRowItems.h"
#include "heroes/ui/cells/UIHeroBagItem2.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/UIHeroBagItemData.h"
#include "support/EventTap.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// 1001 and 1003 are the fighting heroes of the bag, and 1002 is the one listed under the M header
// together with its fragments. The differing qualities of 1001 and 1003 matter for the order: at
// level 80, quality 4 comes before quality 3.
constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "skill": 101, "qualityScore": 1000, "starCosts": [{},{},{}]},
    "1002": {"id": 1002, "quality": 2, "group": 7, "skill": 7901, "starCosts": [{}]},
    "1003": {"id": 1003, "quality": 3, "group": 8, "skill": 101, "qualityScore": 10, "starCosts": [{},{},{}]}}})";
// The 1100x props are tied to a hero by heroId and show up as fragment cards. 20001 names no hero;
// the training slots take it as their unlock price, so it can be handed out without adding a card
// tied to a hero.
constexpr const char* kProps = R"({"prop": {
    "11001": {"id": 11001, "type": 1, "heroId": 1001, "quality": 4},
    "11002": {"id": 11002, "type": 1, "heroId": 1002, "quality": 2},
    "11003": {"id": 11003, "type": 1, "heroId": 1003, "quality": 3},
    "20001": {"id": 20001, "type": 1, "quality": 1}}})";
// The price starts at 100 and grows by 10 for a place already bought, so two places bought make
// the next one cost 100 + 10 x 2 = 120. The 50 is the purchase limit at which the expansion button
// hides.
constexpr const char* kShop = R"({"shop": {
    "501": {"id": 501, "quota_rule": [1, 50, 0, 0], "cost": {"type": 61, "id": 0, "number": 100}}}})";
// The cool-down in seconds of a free training slot. The dot test places its stamps on both sides
// of it, at 601 and 10 seconds ago.
constexpr const char* kNormal = R"({"normal": {"heroTrainingSeatCD": 600}})";

using Ids = std::vector<int64_t>;

// The tables and texts are set here, while a test picks the player's state itself through the
// helpers below before it opens the dialog.
class UIHeroAltarDialogTest : public HeroUiTest {
protected:
    UIHeroAltarDialogTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCProp>(kProps);
        AddTable<JCShop>(kShop);
        AddTable<JCNormal>(kNormal);
        // Composing 1002 costs 1 fragment, any other hero 30. GiveBag therefore holds exactly
        // enough for 1001, one too few for 1003 and plenty for 1002.
        PropData::InstallHeroComposedCost([](int32_t hero) -> std::optional<int64_t> { return hero == 1002 ? 1 : 30; });
        texts.texts["hero_num_expand"] = "expand for {0}";
        // Both placeholders are kept in the text, so a message shows which building name and which
        // level were passed to it.
        texts.texts["function_notice_1"] = "{0} at {1}";
    }
    /// The activity of the training feature: open, or closed until the hero altar reaches level 10.
    static void SetDrillActivity(bool open) {
        // The arguments [2, 44, 10] carry building type 44 and level 10. PressDrill gives an altar
        // of level 1, which leaves the activity closed.
        AddTable<JCActivity>(open ? R"({"activity": {"3365": {"id": 3365, "conditionArgs": [0]}}})"
                                  : R"({"activity": {"3365": {"id": 3365, "conditionArgs": [2, 44, 10]}}})");
    }
    /// Six fighting heroes (301 on a pedestal), a material hero and three item stacks; `bought` places bought.
    void GiveBag(int32_t bought = 2, int64_t credits = 500) {
        // The first three values are the record id, the hero's table id and the level. After the
        // pedestal hero 301 the fighters sort by level, then quality, then id, all descending: 306
        // (199), 302 (80, quality 4), 304 and 303 (80, quality 3), 305 (1).
        GiveHeroes({{301, 1001, 40, 1, 31},
                    {302, 1001, 80, 1, 0},
                    {303, 1003, 80, 1, 0},
                    {304, 1003, 80, 1, 0},
                    {305, 1001, 1, 1, 0},
                    {306, 1001, 199, 1, 0},
                    {307, 1002, 1, 1, 0}});
        GiveItems({{11001, 30}, {11003, 29}, {11002, 4}}, credits);
        // The places bought reach the client as the time variable spc_501, named after the shop
        // row. They add to the 20 places of a new player, so a value of 2 gives a bag of 22.
        LogIn(R"("user":{"credits":)" + std::to_string(credits) + R"(},"time_vars":{"spc_501":{"value":)" +
                  std::to_string(bought) + "}}",
              false);
    }
    UIHeroAltarDialog* OpenAltar() { return Open<UIHeroAltarDialog>(); }
    /// Presses the training button in the open cases or, with `closed`, the closed one.
    void PressDrill(bool closed);
    /// The lines as text: "H", "P", "M" for the headers, the entries' ids for a card row.
    static std::vector<std::string> Lines(const UIHeroAltarDialog& ui) {
        std::vector<std::string> out;
        for (const auto& line : ui.RowDatas()) {
            if (line->RowType == EHeroAltarRowType::Classify) {
                // The header type serves as an index into the string: 1 gives H, 2 gives P, 3
                // gives M. A header left at 0 would show as "?" and fail the comparison.
                out.push_back(std::string(1, "?HPM"[static_cast<int>(line->ClassifyType)]));
                continue;
            }
            std::string row;
            for (const auto& entry : *line->Datas) {
                // The comma goes in front of an id unless the row is still empty, so a full row
                // reads "301,306,302,304,303" with nothing trailing.
                row += (row.empty() ? "" : ",") + std::to_string(entry->id);
            }
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(UIHeroAltarDialogTest, AnEmptyBagShowsThreeHeadersAndTheCounterAtZero) {
    SetDrillActivity(true);
    GiveHeroes({});
    GiveItems({});
    UIHeroAltarDialog* altar = OpenAltar();
    ASSERT_NE(altar, nullptr);
    // Headers appear even for groups without entries, and no blank card row follows them.
    EXPECT_EQ(Lines(*altar), (std::vector<std::string>{"H", "P", "M"}));
    EXPECT_EQ(TextOf(altar->txtHeroNumber), "0/20");
    EXPECT_EQ(TextOf(altar->txtTitle), "T:building44_name");
}

TEST_F(UIHeroAltarDialogTest, TheBagIsGroupedInRowsOfFiveInBagOrderWithEveryRecordCounted) {
    SetDrillActivity(true);
    GiveBag();
    UIHeroAltarDialog* altar = OpenAltar();
    ASSERT_NE(altar, nullptr);
    // The pedestal hero first whatever its level; equal level and quality: the higher id first.
    EXPECT_EQ(Lines(*altar),
              (std::vector<std::string>{"H", "301,306,302,304,303", "305", "P", "11001,11003", "M", "307,11002"}));
    // Seven heroes and three stacks make 10. A stack counts as one record however many fragments
    // it holds, and the 20 + 2 places give the 22.
    EXPECT_EQ(TextOf(altar->txtHeroNumber), "10/22") << "heroes, fragment stacks and material entries";
    int64_t power = 0;
    for (const auto& entry : HeroMgr::Instance()->GetHeroAndMaterial(true, false)) {
        // Fragment stacks have no hero record behind them, so they add nothing to the power.
        power += entry->isHero ? entry->GetHeroData()->Score() : 0;
    }
    // Guards the next comparison: with scores of zero the label and the sum would agree without
    // proving anything.
    EXPECT_GT(power, 4000);
    EXPECT_EQ(TextOf(altar->txtPointNumber), text::Format("{0:N0}", power));
    EXPECT_TRUE(Shown(altar->btnExpand));
}

TEST_F(UIHeroAltarDialogTest, ARowCopiesItsCardsOnDemandAndHidesTheRest) {
    GiveBag();
    auto* row = BuildOne<UIHeroRowItems>("UIHeroRowItems");
    auto* card = BuildOne<UIHeroBagItem2>("UIHeroBagItem2");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(card, nullptr);
    const HeroMgr::BagItems& bag = HeroMgr::Instance()->GetBagHero();
    ASSERT_GE(bag.size(), 5u);
    const auto full = std::make_shared<HeroAltarRowData>(HeroMgr::BagItems(bag.begin(), bag.begin() + 5));
    const auto one = std::make_shared<HeroAltarRowData>(HeroMgr::BagItems(bag.begin() + 5, bag.begin() + 6));
    const auto shown = [&] {
        Ids ids;
        for (const auto& c : row->BagItems()) {
            if (Shown(c.get())) {
                ids.push_back(c->Data()->id);
            }
        }
        return ids;
    };
    Ids first;
    for (size_t i = 0; i < 5; ++i) {
        first.push_back(bag[i]->id);
    }
    // The row starts without cards and copies them from the template here; the later calls reuse
    // these copies.
    row->SetShowData(full, card);
    EXPECT_EQ(shown(), first);
    row->SetShowData(one, card);
    EXPECT_EQ(shown(), (Ids{bag[5]->id}));
    EXPECT_EQ(row->BagItems().size(), 5u) << "the cards are kept";
    // Switches a hidden card on by hand as a marker. Had the next call laid the row out again, the
    // card would be hidden and the count would be 1, not 2.
    row->BagItems()[1]->GameObject().SetActive(true);
    row->SetShowData(one, card);  // the line shown already: nothing
    EXPECT_EQ(shown().size(), 2u);
}

// A row without a layout group of its own lays its cards side by side, each card's button covering its own card
// only: pressing each card of a full row opens that card's hero, never the one of a card beside it.
TEST_F(UIHeroAltarDialogTest, PressingEachCardOfAFullRowOpensItsOwnHero) {
    GiveBag();
    UIHeroAltarDialog* altar = OpenAltar();
    ASSERT_NE(altar, nullptr);
    std::vector<UIHeroBagItem2*> cards;
    altar->GameObject().GetComponentsInChildren(cards);
    Ids pressed;
    for (UIHeroBagItem2* card : cards) {
        // Cards are pressed while they are being collected, so the loop must stop by the number
        // pressed and not by the number visited.
        if (pressed.size() == HeroAltarRowData::kRowSize) {
            break;  // the first full row
        }
        if (card->Data() && card->Data()->isHero && !card->Data()->IsPower()) {
            // The cards share the button name btnBg, so the search is confined to the card's own
            // object; a search of the whole screen could not tell them apart.
            ASSERT_TRUE(ui.Click(card->GameObject(), "btnBg")) << card->GameObject().name();
            pressed.push_back(card->Data()->id);
        }
    }
    Ids opened;
    for (const FakeDialogs::Call& call : dialogs->Of("open")) {
        ASSERT_TRUE(call.context);
        // any_cast on a pointer yields null unless the stored type matches exactly, so it has to
        // name the shared_ptr and not the entry it points to.
        const auto* entry = std::any_cast<std::shared_ptr<UIHeroBagItemData>>(&call.context->customContex);
        ASSERT_TRUE(entry && *entry);
        opened.push_back((*entry)->id);
    }
    // Comes before the comparison because two lists that are both too short, or empty, would still
    // be equal.
    ASSERT_EQ(pressed.size(), HeroAltarRowData::kRowSize);
    EXPECT_EQ(opened, pressed);
}

TEST_F(UIHeroAltarDialogTest, TheExpansionButtonHidesAtTheLimitButNotEarlyForMilitaryRankPlaces) {
    SetDrillActivity(true);
    GiveBag(50);
    UIHeroAltarDialog* altar = OpenAltar();
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(altar->BagSize(), altar->BagMaxSize());
    EXPECT_FALSE(Shown(altar->btnExpand));
    // Closed before the bag changes, so the button is judged by a new showing with 49 places
    // bought, one below the limit.
    altar->Close();
    GiveBag(49);
    altar = OpenAltar();
    EXPECT_TRUE(Shown(altar->btnExpand));
}

TEST_F(UIHeroAltarDialogTest, ExpansionChecksTheCreditsFirstThenAsksAndBuysOnThePrice) {
    SetDrillActivity(true);
    GiveBag(2, 100);
    UIHeroAltarDialog* altar = OpenAltar();
    ASSERT_NE(altar, nullptr);
    ASSERT_TRUE(ui.Click("btnExpand"));
    const FakeDialogs::Call* rec = Last("recommend");
    ASSERT_NE(rec, nullptr) << "100 credits do not pay 10 x 2 + 100";
    ASSERT_TRUE(rec->item);
    EXPECT_EQ(rec->item->number, 120);
    EXPECT_EQ(Last("open2"), nullptr);

    // The dialog stays open while the credits rise to 500, so the second press must check the
    // current credits and not those known when it opened.
    GiveBag(2, 500);
    ASSERT_TRUE(ui.Click("btnExpand"));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts[1], "expand for 120");
}

TEST_F(UIHeroAltarDialogTest, AnyPurchaseRebuildsTheListFromTheTop) {
    SetDrillActivity(true);
    GiveBag();
    UIHeroAltarDialog* altar = OpenAltar();
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(TextOf(altar->txtHeroNumber), "10/22");
    // Raises the places bought from 2 to 3 behind the open dialog, so the counter has something
    // new to show once the list is rebuilt.
    LogIn(R"("user":{"credits":500},"time_vars":{"spc_501":{"value":3}})", false);
    CMessageEvent::MsgEventShopPurchaseSuccess other;
    other.buyShopID = 77;
    CEventManager::FireEvent(EventSender(), other);
    EXPECT_EQ(TextOf(altar->txtHeroNumber), "10/23") << "a purchase of another shop row rebuilds too";
    altar->Close();
    // Fired at the hidden dialog: the pools are counted after it, so the recycled lines must still
    // be there.
    CEventManager::FireEvent(EventSender(), other);
    EXPECT_GT(altar->PoolSize(EHeroAltarRowType::Data) + altar->PoolSize(EHeroAltarRowType::Classify), 0u)
        << "hiding recycles the lines into the dialog's pools";
}

void UIHeroAltarDialogTest::PressDrill(bool closed) {
    AddTable<JCBuilding>(R"({"building": {"44": {"id": 44, "model": 44, "costs": [{"time": 10}]}}})");
    struct Case {
        const char* what;
        bool open;
        int32_t topHeroes;
        bool gray;
        const char* kind;
        const char* text;  // null: "function_notice_1" with the altar's name and level 10
    };
    // The activity table is read once per run: the closed activity has a test of its own.
    const std::vector<Case> cases =
        closed ? std::vector<Case>{Case{"closed, altar owned", false, 5, true, "message", nullptr}}
               : std::vector<Case>{Case{"five top heroes", true, 5, false, "open", "UIHeroDrillDialog"},
                                   Case{"four top heroes", true, 4, true, "tips", "T:hero_training_43"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDrillActivity(c.open);
        GiveBag();
        std::string ids;
        for (int32_t i = 0; i < c.topHeroes; ++i) {
            // Builds the map from place to hero id; four top heroes give
            // "1":301,"2":302,"3":303,"4":304.
            ids += std::string(i ? "," : "") + "\"" + std::to_string(i + 1) + "\":" + std::to_string(301 + i);
        }
        GiveBuildings(R"("31":{"id":31,"type":44,"level":1})");
        // Has to follow GiveBag, whose own login carries no top five.
        LogIn(R"("user":{"credits":500},"time_vars":{"hero_level_top5_ids":{"value":0,"I64MapValues":{)" + ids + "}}}",
              false);
        // Drops the calls of the previous case, so that Last cannot find an older one of the same
        // kind.
        dialogs->calls.clear();
        UIHeroAltarDialog* altar = OpenAltar();
        ASSERT_NE(altar, nullptr);
        EXPECT_EQ(altar->btnDrill->IsGray(), c.gray);
        ASSERT_TRUE(ui.Click("btnDrill")) << "grey buttons stay clickable";
        const FakeDialogs::Call* call = Last(c.kind);
        ASSERT_NE(call, nullptr);
        const auto altarBuilding = BuildingMgr::Instance()->GetBuildingData(44);
        ASSERT_NE(altarBuilding, nullptr);
        EXPECT_EQ(call->texts.front(), c.text ? std::string(c.text) : altarBuilding->Name() + " at 10");
        if (!c.text) {
            EXPECT_EQ(call->style, UIHeroAltarDialog::kStyleIdle);
        }
        // Disposed and not merely closed, so the next case opens a newly built dialog with its own
        // state.
        altar->Dispose();
    }
}

TEST_F(UIHeroAltarDialogTest, TheTrainingButtonOpensWithFiveTopHeroesAndSaysWhyOtherwise) { PressDrill(false); }

TEST_F(UIHeroAltarDialogTest, ClosedTrainingNamesTheBuildingThatOpensIt) { PressDrill(true); }

TEST_F(UIHeroAltarDialogTest, TheTrainingDotRulesHoldInOrder) {
    SetDrillActivity(true);
    // In both rows unlock1 pairs building 44 with a level and unlock2 asks for two of item 20001.
    // With slot 1 taken and two items in the bag, slot 2 can be opened early, which is the third
    // case.
    AddTable<JCHeroTrainingSet>(R"({"hero_training_set": {
        "1": {"ID": 1, "unlock1": [44, 1], "unlock2": [{"type": 1, "id": 20001, "number": 2}]},
        "2": {"ID": 2, "unlock1": [44, 5], "unlock2": [{"type": 1, "id": 20001, "number": 2}]}}})");
    GiveBag();
    const int64_t now = Utility::GetServerTime();
    struct Case {
        const char* what;
        std::vector<int64_t> slots;  // the heroes in slots 1, 2 (0 empty); none: no slot opened
        int64_t stamp;
        int32_t items;
        bool dot;
    };
    // The free slot is tried on both sides of the 600 second cool-down: 601 seconds ago lights the
    // dot, 10 seconds ago does not. These two cases hold no items, so an early opening cannot
    // light it instead.
    for (const Case& c : {Case{"a free slot past its cool-down", {0}, now - 601, 0, true},
                          Case{"a free slot cooling down", {0}, now - 10, 0, false},
                          Case{"a slot to open early with the item", {301}, now, 2, true},
                          Case{"all slots open and busy", {301, 302}, now, 0, false}}) {
        SCOPED_TRACE(c.what);
        GiveTrainingSlots(c.slots, c.stamp);
        GiveItems({{20001, c.items}}, 500);
        UIHeroAltarDialog* altar = OpenAltar();
        ASSERT_NE(altar, nullptr);
        // The rule and the image are checked separately, since the image could keep an outdated
        // state while the rule answers correctly.
        EXPECT_EQ(altar->CheckDrillDot(), c.dot);
        EXPECT_EQ(Shown(altar->imgDrillDot), c.dot);
        altar->Dispose();
    }
}

TEST_F(UIHeroAltarDialogTest, TheOtherButtonsOpenTheirDialogsByName) {
    SetDrillActivity(true);
    GiveBag();
    ASSERT_NE(OpenAltar(), nullptr);
    for (const char* button : {"btnLottery", "btnExchange", "btnBook"}) {
        ASSERT_TRUE(ui.Click(button)) << button;
    }
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroRecruitDialog", "UIHeroExchangeDialog", "UIHeroBook"}));
    // The recorded calls keep the order of the presses: 0 is recruitment, which opens without
    // waiting, and 2 is the book, which waits.
    EXPECT_FALSE(dialogs->Of("open")[0].needwait);
    EXPECT_TRUE(dialogs->Of("open")[2].needwait);
    ASSERT_TRUE(ui.Click("btnClose"));
    // A closed dialog stays registered with the manager, so it can still be fetched and asked
    // whether it shows.
    EXPECT_FALSE(mgr->Get<UIHeroAltarDialog>()->IsShow());
}

TEST_F(UIHeroAltarDialogTest, TutorialHooksOnShowRecruitmentAndHide) {
    SetDrillActivity(true);
    GiveBag();
    // The tap must exist before the dialog opens, because the first event fires during the showing
    // itself.
    EventTap<CEvent::GuideTriggerNext, CEvent::GuideInterrupt> tap;
    GuideMgr* guide = GuideMgr::Instance();
    guide->SetIsGuideHeroAltar(true);
    guide->SetGuideHeroAltarIndex(2);
    UIHeroAltarDialog* altar = OpenAltar();
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"GuideTriggerNext"})) << "step 2 on show";
    // The step moves on while the dialog is open, so the button must read it at the moment of the
    // press. The tap counts from its creation, which makes this event the second.
    guide->SetGuideHeroAltarIndex(3);
    ASSERT_TRUE(ui.Click("btnLottery"));
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 2u) << "step 3 on recruitment";
    guide->SetGuideHeroAltarIndex(4);
    altar->Close();
    EXPECT_EQ(tap.Count<CEvent::GuideInterrupt>(), 0u) << "step 4 does not break off";
    altar = OpenAltar();
    // Set after reopening and before closing, since the hide hook looks at the step current at
    // that moment; the reopening itself still ran at step 4.
    guide->SetGuideHeroAltarIndex(5);
    altar->Close();
    EXPECT_EQ(tap.Count<CEvent::GuideInterrupt>(), 1u) << "step 5 does";
}

}  // namespace
}  // namespace wendle::test
