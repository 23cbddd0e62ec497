// The backpack filters: when the area shows, the card and equipment panels' options, their
// matching and order, the remembered choices and the filter event.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/backpack/BackpackFixture.h"
#include "base/dialogs/backpack/UIBackpackSiftCard.h"
#include "base/dialogs/backpack/UIBackpackSiftCom.h"
#include "base/dialogs/backpack/UIBackpackSiftEquip.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "engine/ui/Dropdown.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Checks the backpack's filter area on the card tab, 81, and the equipment tab, 88. SetTabType
// hands in a list and closes the panels, ShowSift or the area's button flips the panel of the tab,
// and its confirm button sends the filtered list as a BackpackSift event, which the fixture's tap
// records. The chosen indexes are kept in static storage, so they outlast a closed panel and can
// be set by a test directly. Shown asks the whole parent chain here, so a panel inside a hidden
// area counts as hidden.
bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }

// The order of the list is kept, so comparing the result checks the sorting as well as the
// matching.
std::vector<int64_t> Ids(const BackpackEntries& list) {
    std::vector<int64_t> ids;
    for (const auto& e : list) {
        ids.push_back(e->ID());
    }
    return ids;
}

class UIBackpackSiftComTest : public BackpackTest {
protected:
    UIBackpackSiftComTest() {
        // Suit 3 is written before suit 1, while the panel is expected to offer them in ascending
        // order.
        JCManager::Instance()->AddConfig<JCHeroEquipSuit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "equip_suit.json",
            JCManager::EncodeAsset(R"({"equip_suit": {"3": {"id": 3}, "1": {"id": 1}}})")));
        UILink* link = Build("Bag", {{"goSiftContent", eng::WidgetKind::Registered, "UIBackpackSiftCom"}});
        sift = link->Get<UIBackpackSiftCom>("goSiftContent");
        card = sift->_siftCard.get();
        equip = sift->_siftEquip.get();
        Run(kDt);
    }

    /// The list of the last filter event.
    BackpackEntries Sent() {
        // With no event the expectation fails, and the test for empty below keeps back() from
        // being called on an empty vector. An event without a list reads as an empty one.
        const auto events = tap.Of<CEvent::BackpackSift>();
        EXPECT_FALSE(events.empty());
        return events.empty() || !events.back().list ? BackpackEntries{} : *events.back().list;
    }

    UIBackpackSiftCom* sift = nullptr;
    UIBackpackSiftCard* card = nullptr;
    UIBackpackSiftEquip* equip = nullptr;
    // As a member the tap exists before the constructor body runs, so it also hears events sent
    // while the panels are built.
    EventTap<CEvent::BackpackSift> tap;
};

TEST_F(UIBackpackSiftComTest, TheAreaShowsOnlyOnANonEmptyCardOrEquipmentTabAndItsButtonFlipsThePanel) {
    struct Case {
        int32_t tab;
        bool withEntries;
        bool shown;
    };
    // The same tabs come first without and then with entries, so the list decides and not just the
    // tab. The last case leaves tab 88 showing, which the button clicks below rely on.
    for (const Case c : {Case{1, true, false}, Case{2, false, false}, Case{81, false, false}, Case{88, false, false},
                         Case{81, true, true}, Case{88, true, true}}) {
        SCOPED_TRACE(c.tab);
        sift->SetTabType(c.tab, c.withEntries ? BackpackEntries{Card(1, 5, 1, 1)} : BackpackEntries{});
        EXPECT_EQ(Shown(sift), c.shown);
        EXPECT_FALSE(Shown(card));
        EXPECT_FALSE(Shown(equip));
    }
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_btnSift"));
    EXPECT_TRUE(Shown(equip));
    EXPECT_TRUE(sift->IsShowSift());
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_btnSift"));
    EXPECT_FALSE(Shown(equip));
    sift->SetTabType(81, {Card(1, 5, 1, 1)});
    sift->ShowSift();
    EXPECT_TRUE(Shown(card));
    sift->SetTabType(81, {Card(1, 5, 1, 1)});
    EXPECT_FALSE(Shown(card)) << "a refresh closes the panel";
}

TEST_F(UIBackpackSiftComTest, AllSlotGroupsSendTheListAsItWasWhenThePanelOpened) {
    const BackpackEntries list{Card(1, 5, 1, 1), Card(2, 6, 2, 2)};
    sift->SetTabType(81, list);
    sift->ShowSift();
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftCard/_btnConfirmSift"));
    EXPECT_EQ(Ids(Sent()), (std::vector<int64_t>{1, 2}));
}

TEST_F(UIBackpackSiftComTest, TheCardKindsOfAGroupAreItsDistinctConfigIdsAscending) {
    // The arguments are id, kind, slot group and quality. Group 1 holds kinds 12, 5 and 12, which
    // gives 5 and 12; kind 7 belongs to group 2 and must not appear.
    sift->SetTabType(81, {Card(1, 12, 1, 1), Card(2, 5, 1, 2), Card(3, 12, 1, 3), Card(4, 7, 2, 1)});
    sift->ShowSift();
    EXPECT_FALSE(Shown(card->_cardDropdown.get())) << "all groups: no kind to choose";
    card->_posDropdown->SetValue(1);
    EXPECT_EQ(card->AllCfgMap(), (std::vector<int32_t>{5, 12}));
    ASSERT_EQ(card->_cardDropdown->options.size(), 2u);
    EXPECT_EQ(card->_cardDropdown->options[0].text, "T:heroweaponname_5");
    EXPECT_TRUE(Shown(card->_cardDropdown.get()));
    EXPECT_TRUE(Shown(card->_qualityDropdown.get()));
    ASSERT_EQ(card->_qualityDropdown->options.size(), 5u);

    // The kinds have no entry for all of them, so index 0 is kind 5 and index 1 is kind 12. Cards
    // 1 and 3 match, and 3 comes first with quality 3 over 1.
    card->_cardDropdown->SetValue(1);  // kind 12: worn first, then quality down
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftCard/_btnConfirmSift"));
    EXPECT_EQ(Ids(Sent()), (std::vector<int64_t>{3, 1}));
    // Card 2 does have quality 2 but is of kind 5, so the result is empty only if both conditions
    // apply together.
    card->_qualityDropdown->SetValue(2);  // no card of kind 12 has quality 2
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftCard/_btnConfirmSift"));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(UIBackpackSiftComTest, ChoicesSurviveReopeningAndARememberedKindBeyondTheListIsHeldToIt) {
    sift->SetTabType(81, {Card(1, 12, 1, 1), Card(2, 5, 1, 2), Card(3, 12, 1, 3)});
    sift->ShowSift();
    card->_posDropdown->SetValue(1);
    card->_cardDropdown->SetValue(1);
    sift->ShowSift();                         // closed
    UIBackpackSiftCard::cardChioceIdx() = 4;  // remembered from a tab with more kinds
    // The kinds are again 5 and 12, so the remembered index 4 has to come down to 1, the last
    // valid one.
    sift->SetTabType(81, {Card(1, 12, 1, 1), Card(2, 5, 1, 2), Card(3, 12, 1, 3)});
    sift->ShowSift();
    EXPECT_EQ(card->_posDropdown->value(), 1) << "the group chosen before";
    EXPECT_EQ(UIBackpackSiftCard::cardChioceIdx(), 1) << "held to the last kind";
    EXPECT_EQ(card->_cardDropdown->value(), 1);
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftCard/_btnConfirmSift"));
    EXPECT_EQ(Ids(Sent()), (std::vector<int64_t>{3, 1})) << "the kind shown is the kind matched";

    // Group 1 is still the remembered choice, and the only card is in group 2. The filter must
    // then send an empty list and not fall back to the whole one.
    sift->SetTabType(81, {Card(9, 5, 2, 1)});  // no card of group 1
    sift->ShowSift();
    EXPECT_TRUE(card->AllCfgMap().empty());
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftCard/_btnConfirmSift"));
    EXPECT_TRUE(Sent().empty()) << "no kind in the group matches nothing";
}

TEST_F(UIBackpackSiftComTest, SuitAndPartKeepThatSuitsPartAndAPartAloneKeepsEveryPieceOfItInEquipmentOrder) {
    // The arguments are id, suit, part, quality and wearer. Piece 4 is the only worn one, and it
    // equals piece 5 in suit, part and quality.
    const BackpackEntries list{Equip(1, 1, 2, 2), Equip(2, 3, 2, 4), Equip(3, 1, 3, 4), Equip(4, 1, 2, 3, 77),
                               Equip(5, 1, 2, 3)};
    sift->SetTabType(88, list);
    sift->ShowSift();
    EXPECT_EQ(equip->AllSuitMap(), (std::vector<int32_t>{1, 3}));
    // Each dropdown starts with a choice for all, followed by the two suits or the four parts.
    // Suit index 2 therefore means suit 3, while a part's index equals its number.
    ASSERT_EQ(equip->_suitDropdown->options.size(), 3u);
    ASSERT_EQ(equip->_posDropdown->options.size(), 5u);
    EXPECT_EQ(equip->_posDropdown->options[1].text, "T:hero_equip_text_30");

    equip->_suitDropdown->SetValue(1);  // suit 1
    equip->_posDropdown->SetValue(2);   // part 2
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftEquip/_btnConfirmSift"));
    EXPECT_EQ(Ids(Sent()), (std::vector<int64_t>{4, 5, 1})) << "worn first, quality down, then id up";
    // Without a suit, piece 2 joins in. Its quality of 4 puts it above 5 and 1 but still below the
    // worn piece 4, which has 3.
    equip->_suitDropdown->SetValue(0);
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftEquip/_btnConfirmSift"));
    EXPECT_EQ(Ids(Sent()), (std::vector<int64_t>{4, 2, 5, 1}));
    equip->_posDropdown->SetValue(4);
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftEquip/_btnConfirmSift"));
    EXPECT_TRUE(Sent().empty()) << "no piece of part 4";
    // With both choices at 0 the list goes out unsorted, so piece 4 is no longer first although it
    // is worn.
    equip->_posDropdown->SetValue(0);
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftEquip/_btnConfirmSift"));
    EXPECT_EQ(Ids(Sent()), (std::vector<int64_t>{1, 2, 3, 4, 5})) << "nothing chosen: the list as handed in";

    // The index is changed behind the dropdown's back, so confirming must read the remembered
    // value. Held to 2 it means suit 3, and piece 2 is the one piece of that suit.
    UIBackpackSiftEquip::suitChioceIdx() = 9;  // beyond the two suits: held to the last
    ASSERT_TRUE(ui.Click("Bag/goSiftContent/_siftEquip/_btnConfirmSift"));
    EXPECT_EQ(Ids(Sent()), std::vector<int64_t>{2});
}

}  // namespace
}  // namespace wendle::test
