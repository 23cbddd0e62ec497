// The conversion tab: the automatic way on the first source, the way nodes, the list after a pick, the target
// picker, the confirmation and both conversions with their replies.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "heroes/HeroCardData.h"
#include "player/ui/commander/CommanderBookItemCell.h"
#include "player/ui/commander/TCChooseNodeInfo.h"
#include "player/ui/commander/TCHeroItemInfo.h"
#include "player/ui/commander/TimedCommanderFixture.h"
#include "player/ui/commander/TimedCommandExchangeNodeInfo.h"
#include "player/ui/commander/UITimeCommanderTipDialog.h"
#include "player/ui/commander/UITimedCommanderExchangItem.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Convertible cards, highest quality first: 603 (802, purple), 602 (801, blue), 601 (801, green), 605 (802, green).
// With 7 of item 32201 and 9 of 32202 owned, card 801 can pay its random cost only and purple 802 its targeted cost
// only.
class TimedCommandExchangeNodeInfoTest : public TimedCommanderTest {
protected:
    static constexpr const char* kHost = "goExchangeNode";

    void SetUp() override {
        TimedCommanderTest::SetUp();
        AskActivity();
        ASSERT_NE(OpenEvent(), nullptr);
        // The tab exists once the dialog is open, so the activity reply and OpenEvent come first.
        // The node fetched next is borrowed from that dialog.
        ASSERT_TRUE(Tab(6));
        node = Dialog()->ExchangeNode();
        ASSERT_NE(node, nullptr);
    }
    std::vector<int64_t> Listed() const {
        std::vector<int64_t> ids;
        for (const auto& card : node->Cards()) {
            ids.push_back(card->ID());
        }
        return ids;
    }
    /// Presses the select button of card `id`'s cell.
    bool PickSource(int64_t id) {
        // The cells are searched anew on every call, because a pick can change the list and a cell
        // kept from before might then hold another card.
        for (const auto& cell : node->Cells()) {
            if (cell && cell->GameObject().ActiveSelf() && cell->Card() && cell->Card()->ID() == id) {
                const std::string path = std::string(kDialog) + "/" + kHost + "/goRightNode/ScrollViewItem/goContent/" +
                                         cell->GameObject().name() + "/btnSlect";
                // True means that the press landed, not that the card was accepted: the refused
                // pick of 605 below returns true as well.
                return ui.ScrollTo(path) && ui.Click(path);
            }
        }
        ADD_FAILURE() << "no cell of " << id;
        return false;
    }
    // 0 stands for both a missing slot and a slot without a card; the scenario's ids start at 601,
    // so it cannot be mistaken for a card.
    static int64_t CardIn(const TCHeroItemInfo* slot) {
        return slot && slot->heroCardData() ? slot->heroCardData()->ID() : 0;
    }
    // Looks at the whole hierarchy, so a slot under a hidden parent counts as hidden too.
    bool SlotShown(const TCHeroItemInfo* slot) { return slot && slot->GameObject().ActiveInHierarchy(); }
    UITimedCommanderExchangItem* Picker() {
        // Looked up on each call instead of being stored, since the dialog goes away when it
        // closes. The null that follows is what the tests wait for.
        return dynamic_cast<UITimedCommanderExchangItem*>(mgr->Get("UITimedCommanderExchangItem"));
    }
    UITimeCommanderTipDialog* Tip() {
        return dynamic_cast<UITimeCommanderTipDialog*>(mgr->Get("UITimeCommanderTipDialog"));
    }

    TimedCommandExchangeNodeInfo* node = nullptr;
};

TEST_F(TimedCommandExchangeNodeInfoTest, TheTabOpensEmptyWithTheTipAndEveryConvertibleCard) {
    // Orange 604 is not listed: the row of type 801 has costs for qualities 1 and 2, none for 4.
    EXPECT_EQ(Listed(), (std::vector<int64_t>{603, 602, 601, 605}));
    EXPECT_EQ(CardIn(node->heroItemA()), 0);
    EXPECT_FALSE(node->heroItemA()->IsFull());
    EXPECT_TRUE(Shown(std::string(kHost) + "/goLeftNode/txtChooseTip"));
    EXPECT_FALSE(SlotShown(node->heroItemB()));
    EXPECT_FALSE(SlotShown(node->heroItemC()));
    EXPECT_TRUE(node->IsExchangeGray());
    EXPECT_EQ(node->Way(), 0);
}

TEST_F(TimedCommandExchangeNodeInfoTest, APayableRandomCostPicksRandomAndShowsThePlaceholder) {
    ASSERT_TRUE(PickSource(602));
    EXPECT_EQ(CardIn(node->heroItemA()), 602);
    // Blue 801 costs 1 of item 32202 at random, with 9 owned, but 100 of item 32201 when targeted,
    // with 7 owned. With one payable way, that way is chosen automatically.
    EXPECT_EQ(node->Way(), TCChooseNodeInfo::kRandom);
    EXPECT_TRUE(SlotShown(node->heroItemB()));
    // The random way needs no target, so its slot is full at once and the exchange button is
    // usable right after the source is picked.
    EXPECT_TRUE(node->heroItemB()->IsFull());
    EXPECT_FALSE(SlotShown(node->heroItemC()));
    EXPECT_FALSE(node->ChooseNodeA()->GetIsGray());
    EXPECT_TRUE(node->ChooseNodeB()->GetIsGray());
    EXPECT_FALSE(node->IsExchangeGray());
    EXPECT_FALSE(Shown(std::string(kHost) + "/goLeftNode/txtChooseTip"));
    // The targeted way cannot be paid: it only tells so.
    ASSERT_TRUE(Press(std::string(kHost) + "/goLeftNode/chooseNodeRoot/B_chooseNode/btnChoose"));
    EXPECT_EQ(dialogs->Texts(), std::vector<std::string>{"T:error_tips_1037"});
    EXPECT_EQ(node->Way(), TCChooseNodeInfo::kRandom);
}

TEST_F(TimedCommandExchangeNodeInfoTest, OnlyTheTargetedCostPayablePicksTargetedWithAnEmptyTargetAndAGreyedButton) {
    ASSERT_TRUE(PickSource(603));
    // The row of type 802 has no random cost for purple, while its targeted cost is 1 of item
    // 32202, with 9 owned.
    EXPECT_EQ(node->Way(), TCChooseNodeInfo::kTargeted);
    EXPECT_TRUE(SlotShown(node->heroItemC()));
    EXPECT_FALSE(node->heroItemC()->IsFull());
    EXPECT_FALSE(SlotShown(node->heroItemB()));
    EXPECT_TRUE(node->IsExchangeGray()) << "no target yet";
    // The press lands on the greyed button but must not open the confirmation.
    ASSERT_TRUE(Press(std::string(kHost) + "/goRightNode/btnExchange"));
    EXPECT_EQ(Tip(), nullptr);
    // A new source keeps the chosen way, even one whose random cost is payable.
    ASSERT_TRUE(PickSource(602));
    EXPECT_EQ(CardIn(node->heroItemA()), 602);
    EXPECT_EQ(node->Way(), TCChooseNodeInfo::kTargeted);
}

TEST_F(TimedCommandExchangeNodeInfoTest, AfterAPickTheListShowsAllCardsAndTheFilterLabelStays) {
    ASSERT_TRUE(Press(std::string(kHost) + "/goRightNode/sortNode/btnSort"));
    ASSERT_TRUE(Press(std::string(kHost) + "/goRightNode/sortNode/goSortList/btnGreen"));
    EXPECT_EQ(Listed(), (std::vector<int64_t>{601, 605}));
    ASSERT_TRUE(PickSource(601));
    // The pick widens the list to all cards while the label still reads green, so after a pick the
    // label no longer tells what is listed.
    EXPECT_EQ(Listed(), (std::vector<int64_t>{603, 602, 601, 605}));
    EXPECT_EQ(TextAt(std::string(kHost) + "/goRightNode/sortNode/btnSort/txtSort"), "T:color_green");
    // Five green copies are fewer than one unit of ten: the pick is refused.
    ASSERT_TRUE(PickSource(605));
    // The cell of 605 took the press, yet the earlier source stays in the slot.
    EXPECT_EQ(CardIn(node->heroItemA()), 601);
}

TEST_F(TimedCommandExchangeNodeInfoTest, TheTargetedConversionPicksItsTargetConfirmsAndEmptiesTheSource) {
    ASSERT_TRUE(PickSource(603));
    // An empty target slot opens the picker through its imgNull; once filled, it does so through
    // nodeFull/btnChoose, as used further down.
    ASSERT_TRUE(Press(std::string(kHost) + "/goLeftNode/heroItemC/imgNull"));
    ASSERT_TRUE(Until([this] { return Picker() && Picker()->IsShow(); }));
    // One choice, because the row of type 802 converts into 801 alone.
    ASSERT_EQ(Picker()->Cells().size(), 1u);
    EXPECT_EQ(Picker()->Cells()[0]->Card()->CfgID(), 801);
    EXPECT_FALSE(Picker()->Cells()[0]->IsGouShown());
    // The picker is a dialog of its own, so its path starts at its own name and Press, which works
    // below the store dialog, does not fit.
    ASSERT_TRUE(ui.Click("UITimedCommanderExchangItem/ScrollView/goContent/goCommanderBookItemCell0/btnSlect"));
    ASSERT_TRUE(Until([this] { return Picker() == nullptr; }));
    EXPECT_TRUE(node->heroItemC()->IsFull());
    ASSERT_NE(node->heroItemC()->heroCardData(), nullptr);
    EXPECT_EQ(node->heroItemC()->heroCardData()->CfgID(), 801);
    EXPECT_FALSE(node->IsExchangeGray());
    // Opened again, the picker marks the current target.
    ASSERT_TRUE(Press(std::string(kHost) + "/goLeftNode/heroItemC/nodeFull/btnChoose"));
    ASSERT_TRUE(Until([this] { return Picker() && Picker()->IsShow(); }));
    EXPECT_TRUE(Picker()->Cells().at(0)->IsGouShown());
    ASSERT_TRUE(ui.Click("UITimedCommanderExchangItem/btnClose"));
    ASSERT_TRUE(Until([this] { return Picker() == nullptr; }));

    ASSERT_TRUE(Press(std::string(kHost) + "/goRightNode/btnExchange"));
    ASSERT_TRUE(Until([this] { return Tip() && Tip()->IsShow(); }));
    EXPECT_EQ(TextAt2("UITimeCommanderTipDialog", "txtTitle"), "转换");
    // The confirmation shows the chosen target's cell for a targeted conversion and hides the
    // random placeholder; the random test expects the reverse.
    EXPECT_FALSE(ShownIn("UITimeCommanderTipDialog", "goheroItemB"));
    EXPECT_TRUE(ShownIn("UITimeCommanderTipDialog", "goCommanderBookItemCell2"));
    // Has to exist before the button is pressed, so that it is listening when the reply raises the
    // event.
    EventTap<CEvent::TargetConvertHeroCardDown> tap;
    ASSERT_TRUE(ui.Click("UITimeCommanderTipDialog/btn1"));
    ASSERT_TRUE(Settled("game.targetConvertHeroCard"));
    // The two numbers differ in kind: source_id is the id of the owned card, target_type the
    // configured type it turns into.
    EXPECT_EQ(net.Body("game.targetConvertHeroCard"), R"({"source_id":603,"target_type":801})");
    ASSERT_FALSE(locks->added.empty());
    EXPECT_EQ(locks->added.back(), (std::pair<std::string, float>{"game.targetConvertHeroCard", 5.0f}));
    ASSERT_TRUE(net.Pump([this] { return !dialogs->messages.empty(); }));
    EXPECT_EQ(dialogs->Texts(), std::vector<std::string>{"T:herocard_switch_11"});
    EXPECT_EQ(locks->removed.back(), "game.targetConvertHeroCard");
    ASSERT_TRUE(Until([this] { return Tip() == nullptr; }));
    EXPECT_EQ(tap.Count<CEvent::TargetConvertHeroCardDown>(), 1u);
    // Success brings the tab back to its opening state: no source, no way chosen and the tip on
    // show.
    EXPECT_EQ(CardIn(node->heroItemA()), 0);
    EXPECT_EQ(node->Way(), 0);
    EXPECT_TRUE(Shown(std::string(kHost) + "/goLeftNode/txtChooseTip"));
}

TEST_F(TimedCommandExchangeNodeInfoTest, TheRandomConversionSendsUnderTheSameLockAndARefusalKeepsTheSource) {
    ASSERT_TRUE(PickSource(602));
    ASSERT_TRUE(Press(std::string(kHost) + "/goRightNode/btnExchange"));
    ASSERT_TRUE(Until([this] { return Tip() && Tip()->IsShow(); }));
    EXPECT_TRUE(ShownIn("UITimeCommanderTipDialog", "goheroItemB"));
    EXPECT_FALSE(ShownIn("UITimeCommanderTipDialog", "goCommanderBookItemCell2"));
    ASSERT_TRUE(ui.Click("UITimeCommanderTipDialog/btn1"));
    ASSERT_TRUE(Settled("game.randomConvertHeroCard"));
    // A random conversion names no target and sends 0 for the type.
    EXPECT_EQ(net.Body("game.randomConvertHeroCard"), R"({"source_id":602,"target_type":0})");
    // The random request locks under the targeted command's name, so whatever releases it must use
    // that name and not the command that was sent.
    EXPECT_EQ(locks->added.back(), (std::pair<std::string, float>{"game.targetConvertHeroCard", 5.0f}));
    ASSERT_TRUE(net.Pump([this] { return !dialogs->messages.empty(); }));
    EXPECT_EQ(dialogs->Texts(), std::vector<std::string>{"T:herocard_switch_11"});
    // The push removed card 602; the next conversion is refused with 1037.
    ASSERT_TRUE(Until([this] { return Tip() == nullptr; }));
    // Otherwise the first conversion's message would end the next pump before its reply arrives.
    dialogs->messages.clear();
    ASSERT_TRUE(PickSource(601));
    ASSERT_TRUE(Press(std::string(kHost) + "/goRightNode/btnExchange"));
    ASSERT_TRUE(Until([this] { return Tip() && Tip()->IsShow(); }));
    ASSERT_TRUE(ui.Click("UITimeCommanderTipDialog/btn1"));
    ASSERT_TRUE(net.Pump([this] { return !dialogs->messages.empty(); }));
    EXPECT_EQ(dialogs->Texts(), std::vector<std::string>{"T:herocard_switch_12"});
    // After a refusal the source stays in its slot, unlike after a success, which empties it.
    EXPECT_EQ(CardIn(node->heroItemA()), 601);
}

}  // namespace
}  // namespace wendle::test
