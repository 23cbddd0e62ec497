// The stamina dialog against the local server: the read-out and its recovery times, the item list, the selection,
// the confirm checks, the use request and the refresh after it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityTime.h"
#include "worldmap/ui/march/TiLiItemCell.h"
#include "worldmap/ui/tiles/UISlgTiLiDialog.h"
#include "worldmap/ui/warroom/WarRoomUiFixture.h"

namespace wendle::test {
namespace {

// Drives the stamina dialog through a logged-in session with a local server. SetUp loads the
// tables, logs in and notes the server time; Stamina then writes the player's SLG_VIT variable,
// and Open shows the dialog, which reads that variable, the tables and the owned items. Tests that
// need a certain stamina or purchase count must set it before Open. Button presses go through the
// UI, and their effect is read from the widgets, the popup tip or the requests the server
// received.
class UISlgTiLiDialogTest : public WarRoomUiTest {
protected:
    void SetUp() override {
        AddTable<JCNormal>(R"({"normal":{"slgVITMax":100,"slgVITRecoverTime":360}})");
        // Two owned items of the stamina group (quality 3, then 1) and the offered item with its shop entry.
        AddTable<JCProp>(R"({"prop":{
          "25202":{"id":25202,"type":1,"group":10032,"quality":3,"args":[0,20]},
          "25201":{"id":25201,"type":1,"group":10032,"quality":1,"args":[0,10]},
          "25206":{"id":25206,"type":1,"group":10032,"quality":2,"shop_id":900,"args":[0,50]}}})");
        AddTable<JCShop>(R"({"shop":{"900":{"id":900,"quota_rule":[1,5],"cost":{"type":61,"id":0,"number":120}}}})");
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.Start("stamina.json"));
        ASSERT_TRUE(net.LogIn());
        texts.texts = {
            {"slg_monster_10", "bought {0}"}, {"slg_monster_11", "pay {0} for {1}"}, {"slg_monster_12", "gives {0}"}};
        // Taken after the login, so that the last_time values built from it lie on the server's
        // clock.
        now = Utility::GetServerTime();
    }
    UISlgTiLiDialog* Open() {
        UISlgTiLiDialog* dlg = OpenShown<UISlgTiLiDialog>("UISlgTiLiDialog");
        h.Frame();
        return dlg;
    }
    static void Stamina(int32_t value, int64_t last) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        var->last_time = last;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("SLG_VIT", var);
    }
    // A cell without data is listed as 0, so it shows up in the comparison instead of being passed
    // over.
    static std::vector<int32_t> Ids(const UISlgTiLiDialog& dlg) {
        std::vector<int32_t> ids;
        for (const TiLiItemCell* cell : dlg.ShownCells()) {
            ids.push_back(cell->Data() ? cell->Data()->PropID() : 0);
        }
        return ids;
    }

    LocalServerLogin net{h};
    int64_t now = 0;
};

// One point takes 360 seconds and 100 have passed, so the next is due in 260 seconds, 00:04:20.
// The missing 50 points take 50 * 360 - 100 = 17900 seconds, 04:58:20.
TEST_F(UISlgTiLiDialogTest, TheReadOutShowsStaminaShareAndBothRecoveryTimes) {
    Stamina(50, now - 100);
    UISlgTiLiDialog* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // Opening the dialog takes time of its own. Setting the clock back to now and refreshing makes
    // the elapsed time exactly 100 seconds again.
    Utility::SetServerTime(now);
    dlg->RefreshStamina();
    EXPECT_EQ(TextOf(dlg->_txtTiLiNum.get()), "50/100");
    EXPECT_FLOAT_EQ(dlg->_imgJinDu->fillAmount(), 0.5F);
    EXPECT_EQ(TextOf(dlg->_txtNextTime.get()), "00:04:20");
    EXPECT_EQ(TextOf(dlg->_txtAllTime.get()), "04:58:20");
}

TEST_F(UISlgTiLiDialogTest, WithoutAMaximumTheBarIsEmpty) {
    Stamina(50, now - 100);
    UISlgTiLiDialog* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The share is stamina divided by the maximum, so zero and negative maximums need a case of
    // their own. The table row is changed in place, and RefreshStamina picks it up without
    // reopening the dialog.
    for (const int32_t max : {0, -5}) {
        JCNormal::Instance()->normal.slgVITMax = max;
        dlg->RefreshStamina();
        EXPECT_FLOAT_EQ(dlg->_imgJinDu->fillAmount(), 0.0F) << max;
    }
}

TEST_F(UISlgTiLiDialogTest, AtFullStaminaBothTimesAreZeroAndConfirmSendsNothing) {
    Stamina(100, now - 100);
    UISlgTiLiDialog* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtNextTime.get()), "00:00:00");
    EXPECT_EQ(TextOf(dlg->_txtAllTime.get()), "00:00:00");
    // Confirm checks the selection before the full stamina: the first click gives tip 14, and the
    // same click with a cell selected gives tip 13.
    ASSERT_TRUE(ui.Click("UISlgTiLiDialog/btnSure"));
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_monster_14") << "nothing selected comes first";
    ASSERT_TRUE(Press(ui, dlg->ShownCells().front()->_btnClick));
    ASSERT_TRUE(ui.Click("UISlgTiLiDialog/btnSure"));
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_monster_13");
    // Runs a frame before counting, so that a request queued by the click would have had its
    // chance to go out.
    h.Frame();
    EXPECT_EQ(net.Sent("game.useProp"), 0u);
}

TEST_F(UISlgTiLiDialogTest, TheListHoldsTheOwnedItemsByQualityThenTheOfferedOne) {
    UISlgTiLiDialog* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // Quality rises from 1 to 3 over the owned items. The offered item has quality 2 but still
    // comes last, since it is put after the sorted ones.
    EXPECT_EQ(Ids(*dlg), (std::vector<int32_t>{25201, 25202, 25206}));
    EXPECT_FALSE(Shown(dlg->_goTiLiItemCell.get())) << "the template hides";
    EXPECT_FALSE(Shown(dlg->_txtBuyTime.get()));
    EXPECT_FALSE(Shown(dlg->_txtEffectDes.get()));
}

TEST_F(UISlgTiLiDialogTest, WithoutOwnedItemsOnlyTheOfferedCellShows) {
    PropMgr::Instance()->Clear();
    // Makes sure the bag is really empty, or the single cell below would prove nothing.
    ASSERT_TRUE(PropMgr::Instance()->GetOwnPropsByGroup(UISlgTiLiDialog::kItemGroup).empty());
    UISlgTiLiDialog* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Ids(*dlg), (std::vector<int32_t>{UISlgTiLiDialog::kShopItem}));
}

TEST_F(UISlgTiLiDialogTest, SelectingMarksTheCellAndDescribesPriceOrGain) {
    UISlgTiLiDialog* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    const auto cells = dlg->ShownCells();
    // Guards the fixed indexes below: 0 is an owned item and 2 is the offered one.
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_TRUE(Press(ui, cells[2]->_btnClick));
    EXPECT_TRUE(Shown(cells[2]->_imgSelect.get()));
    EXPECT_FALSE(Shown(cells[0]->_imgSelect.get()));
    EXPECT_EQ(TextOf(dlg->_txtBuyTime.get()), "bought 3/5");
    EXPECT_EQ(TextOf(dlg->_txtEffectDes.get()),
              "<color=#517FAD>pay <color=#FFFFFF>120</color> for <color=#00FF08>50</color></color>");
    // An owned item has no purchase limit to show, so the count hides again and the text gives the
    // gain, 10 for item 25201, in place of the price.
    ASSERT_TRUE(Press(ui, cells[0]->_btnClick));
    EXPECT_FALSE(Shown(dlg->_txtBuyTime.get()));
    EXPECT_EQ(TextOf(dlg->_txtEffectDes.get()), "<color=#517FAD>gives <color=#00FF08>10</color></color>");
    // Quit drops the selection together with its mark and its description.
    ASSERT_TRUE(ui.Click("UISlgTiLiDialog/btnQuit"));
    EXPECT_EQ(dlg->Selected(), nullptr);
    EXPECT_FALSE(Shown(cells[0]->_imgSelect.get()));
    EXPECT_FALSE(Shown(dlg->_txtEffectDes.get()));
}

TEST_F(UISlgTiLiDialogTest, ConfirmSendsTheUseAndTheSelectionSurvivesTheRefresh) {
    UISlgTiLiDialog* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    // The item's data is kept rather than its cell, because Selected is compared with the data
    // once the list has been refreshed.
    const auto offered = dlg->ShownCells()[2]->Data();
    ASSERT_TRUE(Press(ui, dlg->ShownCells()[2]->_btnClick));
    ASSERT_TRUE(ui.Click("UISlgTiLiDialog/btnSure"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.useProp") == 1; }));
    EXPECT_EQ(net.Body("game.useProp"), R"({"args":null,"buy":true,"item_id":25206,"number":1})");
    // Waiting for the new read-out ensures that the selection is checked after the refresh and not
    // before it.
    ASSERT_TRUE(net.Pump([&] { return TextOf(dlg->_txtTiLiNum.get()) == "80/100"; }));
    EXPECT_EQ(dlg->Selected(), offered);
    EXPECT_TRUE(Shown(dlg->_txtEffectDes.get()));
}

TEST_F(UISlgTiLiDialogTest, AShopItemAtItsLimitIsRefused) {
    // Purchases are counted in the player variable spc_ followed by the shop entry's id. Five
    // bought against a limit of five is already refused, before any request is made.
    auto spent = std::make_shared<CJsonVar>();
    spent->value = 5;
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("spc_900", spent);
    UISlgTiLiDialog* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Press(ui, dlg->ShownCells()[2]->_btnClick));
    ASSERT_TRUE(ui.Click("UISlgTiLiDialog/btnSure"));
    EXPECT_EQ(UIPopupTips::tips(), "T:limit_purchase_tip2");
    h.Frame();
    EXPECT_EQ(net.Sent("game.useProp"), 0u);
}

}  // namespace
}  // namespace wendle::test
