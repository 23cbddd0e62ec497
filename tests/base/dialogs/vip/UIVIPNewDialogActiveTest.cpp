// The rank activation dialog: the cells of the level's offers, the use of an owned item, the paid activation behind
// its confirmation and the recommended purchase, and the reply.
#include <gtest/gtest.h>

#include "base/dialogs/vip/UIVIPNewDialogActive.h"
#include "base/dialogs/vip/VipDialogFixture.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle::test {
namespace {

// Opens the activation dialog with a chosen bag content and follows one offer from the click to
// the request body and the floating message. The fake bag decides the path: an owned item is used
// directly, enough credits lead to a confirmation, and too few lead to the recommended purchase
// and then to the same confirmation. The bag is filled before opening. The fake dialogs record
// their calls, and the tests answer them by Press or done.
class UIVIPNewDialogActiveTest : public VipDialogTest {
protected:
    UIVIPNewDialogActive* OpenActive() { return Open<UIVIPNewDialogActive>(); }
};

TEST_F(UIVIPNewDialogActiveTest, AnOwnedItemIsUsedAtOnceWithoutConfirmation) {
    bag->owned[EType::TYPE_VIPACTIVE] = 2;
    ASSERT_NE(OpenActive(), nullptr);
    EXPECT_TRUE(Shown("_btnUse"));
    EXPECT_FALSE(Named("go2Item")->FindChild("_btnBuy")->ActiveSelf()) << "an owned item hides the buy button";
    // Button names repeat in the cells, so the path picks the second one, which holds the 7-day
    // offer at level 2. An owned item is sent with type 1, a paid activation with type 2.
    ASSERT_TRUE(ui.Click("go2Item/_btnUse"));
    ASSERT_TRUE(Settle("game.activeMilitary", 1));
    EXPECT_EQ(net.Body("game.activeMilitary"), R"({"day":7,"type":1})");
    EXPECT_TRUE(dialogs->Of("open1").empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{"T:medal_text_21"});
}

TEST_F(UIVIPNewDialogActiveTest, APriceIsPaidAfterItsConfirmationAndClosingItSendsNothing) {
    bag->owned[EType::TYPE_CREDIT] = 1000;
    ASSERT_NE(OpenActive(), nullptr);
    EXPECT_EQ(Named("go1Item")->FindChild("_txtBuyMoneyCount")->GetComponent<eng::Text>()->text(), "100");
    ASSERT_TRUE(ui.Click("go2Item/_btnBuy"));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    const FakeDialogs::Call c = dialogs->Of("open1")[0];
    EXPECT_EQ(c.texts[0], "T:limit_purchase_tip4");
    // The 16 characters end just after "Credits ", which checks the amount and the resource name
    // but leaves out the item's name.
    EXPECT_EQ(c.texts[1].substr(0, 16), "pay 200 Credits ") << "a credit price is named by its resource text";
    EXPECT_EQ(c.texts[2], "T:btn_ok");
    ASSERT_TRUE(dialogs->Press(DialogsPort::ButtonNone));
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent("game.activeMilitary"), 0u) << "closing the confirmation sends nothing";

    ASSERT_TRUE(ui.Click("go2Item/_btnBuy"));
    ASSERT_TRUE(dialogs->Press(1));
    ASSERT_TRUE(Settle("game.activeMilitary", 1));
    EXPECT_EQ(net.Body("game.activeMilitary"), R"({"day":7,"type":2})");
    EXPECT_EQ(Messages(), std::vector<std::string>{"T:medal_text_21"});
}

TEST_F(UIVIPNewDialogActiveTest, AShortPriceGoesThroughTheRecommendedPurchaseFirst) {
    // 150 covers the 3-day price of 100 but not the 7-day price of 200. The recommendation is
    // given the full price of 200, not the 50 that are missing.
    bag->owned[EType::TYPE_CREDIT] = 150;
    ASSERT_NE(OpenActive(), nullptr);
    ASSERT_TRUE(ui.Click("go2Item/_btnBuy"));
    ASSERT_EQ(dialogs->Of("recommend").size(), 1u);
    EXPECT_EQ(dialogs->Of("recommend")[0].item->number, 200);
    EXPECT_TRUE(dialogs->Of("open1").empty()) << "no confirmation before the purchase";
    // Calling done plays the successful purchase. The test leaves the bag at 150, and the
    // confirmation is still expected to open.
    dialogs->Of("recommend")[0].done();
    ASSERT_EQ(dialogs->Of("open1").size(), 1u) << "a successful purchase asks for the confirmation";
    ASSERT_TRUE(dialogs->Press(1));
    ASSERT_TRUE(Settle("game.activeMilitary", 1));
    EXPECT_EQ(net.Body("game.activeMilitary"), R"({"day":7,"type":2})");
}

TEST_F(UIVIPNewDialogActiveTest, ARowWithOnlyTheThirtyDayOfferShowsOneCellFirst) {
    // Level 2 starts at 100 experience, so 0 falls to level 1, whose row has only the 30-day item
    // and cost. That offer moves up into the first cell rather than staying in the third, and the
    // other two cells are hidden.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->military->experience = 0;  // level 1
    UIVIPNewDialogActive* dlg = OpenActive();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Offers().size(), 1u);
    EXPECT_EQ(dlg->Offers()[0].day, 30);
    EXPECT_TRUE(Shown("go1Item"));
    EXPECT_FALSE(Shown("go2Item"));
    EXPECT_FALSE(Shown("go3Item"));
    ASSERT_NE(dlg->Cells()[0].get(), nullptr);
    EXPECT_EQ(dlg->Cells()[0]->Data()->day, 30);
}

}  // namespace
}  // namespace wendle::test
