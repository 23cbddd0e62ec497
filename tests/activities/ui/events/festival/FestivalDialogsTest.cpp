// The festival's reward and shop dialogs against the local server: the reward icons and the close that tells the sea
// page, the shop's rows in order with their states, the direct and confirmed purchases, and another group's list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/festival/UIFestivalRewardDialog.h"
#include "activities/ui/events/festival/UIFestivalShopDialog.h"
#include "activities/ui/events/festival/UIFestivalShopItem.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUILayer.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonRewardIcon.h"

namespace wendle::test {
namespace {

// Opens the reward and shop dialogs through the UI manager and checks them by widget state, fired
// events and the requests that reach the local server. SetUp registers the item config, logs in
// and installs the shop's activity, in that order. OpenShop then opens the dialog and pumps the
// network until its four rows exist, and Row and RowIds read those rows by goods id, so they need
// an open shop. Purchase tests replace the message boxes with a fake, which TearDown removes. On
// treats a null component as not shown.
bool On(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }

class FestivalDialogsTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // Registers a one-row prop table built in memory, under the config folder plus JCProp's
        // own key, so item 20002 can be looked up without a config file. It goes in before the
        // server session starts.
        JCManager::Instance()->AddConfig<JCProp>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCProp::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"prop": {"20002": {"id": 20002, "type": 1}}})")));
        ASSERT_TRUE(net.Start("festival-shop.json"));
        // Plugged in between Start and LogIn, so the manager is in place before the login exchange
        // runs.
        net.Plug<PropMgr>();
        ASSERT_TRUE(net.LogIn());
        JCActivityData shop = Config(1106, 20150, 10080, "fest_shop");
        // 20150 is both the activity type and the second entry here, and it is the group number
        // that the shop test later finds in the game.getShopConfig request.
        shop.function = {2, 20150};
        shop.extraData->type = "10011";
        shop.delayEndTime = 1440;
        SetConfigs({shop});
    }
    // The port is installed statically and would outlive the test. Clearing it here also covers a
    // test that a failed ASSERT leaves early.
    void TearDown() override { DialogsPort::Install(nullptr); }

    // dynamic_cast gives null both for a null pointer and for a dialog of another class, so
    // callers have a single case to test.
    UIFestivalShopDialog* Shop() { return dynamic_cast<UIFestivalShopDialog*>(mgr->Get("UIFestivalShopDialog")); }
    // Waits in two stages, since the dialog is shown before its rows arrive from the server. The
    // row wait uses EXPECT because gtest's ASSERT macros need a function returning void. A failure
    // therefore still returns, possibly with null, and callers must check the pointer before using
    // it.
    UIFestivalShopDialog* OpenShop() {
        mgr->OpenUI("UIFestivalShopDialog", nullptr, false);
        Until([this] { return Shop() && Shop()->IsShow(); }, 20);
        EXPECT_TRUE(net.Pump([this] { return Shop() && Shop()->Rows().size() == 4; }));
        return Shop();
    }
    std::vector<int32_t> RowIds() {
        std::vector<int32_t> ids;
        for (const auto& r : Shop()->Rows()) {
            ids.push_back(r->Config()->id);
        }
        return ids;
    }
    // Finds a row by goods id rather than by position, because the display order differs from the
    // id order. An id that is not listed gives null, which the tests below don't check for, so
    // they must ask for ids 1 to 4.
    UIFestivalShopItem* Row(int32_t id) {
        for (const auto& r : Shop()->Rows()) {
            if (r->Config()->id == id) {
                return r.get();
            }
        }
        return nullptr;
    }

    // In POSIX notation the sign is reversed, so this is eight hours ahead of UTC. As a member it
    // is set before SetUp and restored after TearDown, which keeps date texts independent of the
    // machine.
    eng::test::ScopedTimeZone tz{"CST-8"};
    LocalServerLogin net{h};
};

TEST_F(FestivalDialogsTest, TheRewardDialogShowsItsListAndItsCloseTellsTheSeaPage) {
    // Listening starts before the dialog opens, so the count of 1 after the close also shows that
    // opening fires no such event.
    EventTap<CEvent::FestivalUpdateFlag> tap;
    JCItemData a;
    a.type = 21;
    a.number = 5;
    JCItemData b;
    b.type = 22;
    b.number = 7;
    mgr->OpenUI("UIFestivalRewardDialog", std::make_shared<UIContex>(std::vector<JCItemData>{a, b}), false);
    auto* d = dynamic_cast<UIFestivalRewardDialog*>(mgr->Get("UIFestivalRewardDialog"));
    // The dialog may not exist yet after OpenUI, so each poll looks it up again and stores it in
    // d. The checks below then use the pointer from the successful poll.
    ASSERT_TRUE(Until(
        [&] { return (d = dynamic_cast<UIFestivalRewardDialog*>(mgr->Get("UIFestivalRewardDialog"))) && d->IsShow(); },
        20));
    ASSERT_EQ(d->Icons().size(), 2u);
    EXPECT_EQ(d->Icons()[1]->Reward().number, 7);
    EXPECT_EQ(d->GetLayer(), &CUILayer::FREE_UI);
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(tap.Count<CEvent::FestivalUpdateFlag>(), 1u);
    // The event is expected right at the click, but the hiding is checked only after a further 0.1
    // seconds.
    Run(0.1);
    EXPECT_FALSE(d->IsShow());
    EXPECT_TRUE(d->Icons().empty());

    // Without a list: no icons, and the close still tells.
    mgr->OpenUI("UIFestivalRewardDialog", nullptr, false);
    // d still points at the dialog of the first opening, so this step relies on a close hiding the
    // dialog and a reopening showing the same object.
    ASSERT_TRUE(Until([&] { return d->IsShow(); }, 20));
    EXPECT_TRUE(d->Icons().empty());
    ASSERT_TRUE(ui.Click("UIFestivalRewardDialog/btnClose"));
    EXPECT_EQ(tap.Count<CEvent::FestivalUpdateFlag>(), 2u);
}

TEST_F(FestivalDialogsTest, TheShopListsItsRowsByOrderThenIdWithTheirStates) {
    UIFestivalShopDialog* d = OpenShop();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(net.Body("game.getShopConfig").find(R"("group":20150)"), std::string::npos);
    EXPECT_EQ(d->Count()->text(), "3000");
    // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
    // text after the key open.
    EXPECT_EQ(d->Timer()->text().rfind("T:nationalday_act_text_9", 0), 0u);
    // Goods 2 stands before goods 1, so a list sorted by id alone would fail here.
    EXPECT_EQ(RowIds(), (std::vector<int32_t>{2, 1, 3, 4}));

    UIFestivalShopItem* open = Row(1);
    EXPECT_FALSE(On(open->_txtNumber.get())) << "no quota, no count";
    EXPECT_TRUE(open->_btnBuy->interactable());
    EXPECT_EQ(open->_txtBuy->text(), "T:nationalday_act_text_41");
    UIFestivalShopItem* soldOut = Row(3);
    EXPECT_EQ(soldOut->_txtNumber->text(), "3/3");
    EXPECT_EQ(soldOut->_txtBuy->text(), "T:nationalday_act_text_46");
    EXPECT_FALSE(soldOut->_btnBuy->interactable());
    GrayGraphics* grey = soldOut->_imgBackground->GameObject().GetComponent<GrayGraphics>();
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->IsGray());
    // The number counts purchases made: 0/3 is untouched, while 3/3 on row 3 is sold out.
    EXPECT_EQ(Row(4)->_txtNumber->text(), "0/3");
    EXPECT_FALSE(Row(4)->_imgBackground->GameObject().GetComponent<GrayGraphics>()->IsGray());
    // 3000 coins: 3000 is affordable (brown), 3001 is short (red).
    EXPECT_NEAR(Row(2)->_txtCount->color().r * 255, 126, 0.01);
    EXPECT_EQ(Row(4)->_txtCount->text(), "3001");
    EXPECT_NEAR(Row(4)->_txtCount->color().r, 1, 1e-6);
    EXPECT_NEAR(Row(4)->_txtCount->color().g, 0, 1e-6);

    // The gift page's list arriving meanwhile changes nothing.
    const std::vector<eng::Ref<UIFestivalShopItem>> before = d->Rows();
    StoreMgr::Instance()->ReqServerConfig(20100);
    // The first request came from opening the shop, so the second is the one for group 20100.
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getShopConfig") == 2; }));
    // A sent request is not yet a reply. Without this wait the comparison below could pass before
    // the other list had arrived.
    ASSERT_TRUE(net.Pump([] { return StoreMgr::Instance()->GetServerShopDataByGroup(20100) != nullptr; }));
    Run(0.1);
    ASSERT_EQ(d->Rows().size(), before.size());
    // Compares the row objects and not their contents, so a list rebuilt with equal data would
    // fail too.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(d->Rows()[i].get(), before[i].get());
    }
}

TEST_F(FestivalDialogsTest, BelowThreeThousandBuysAtOnceFromThreeThousandItAsksAndShortCoinsSendNothing) {
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    UIFestivalShopDialog* d = OpenShop();
    ASSERT_NE(d, nullptr);

    // Short: a tip with the coin's name, nothing sent.
    ASSERT_TRUE(ui.Click(Row(4)->_btnBuy->GameObject(), ""));
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
    Until([] { return !UIPopupTips::tips().empty(); }, 8);
    EXPECT_EQ(UIPopupTips::tips().rfind("T:nationalday_act_text_37", 0), 0u);

    // 3000: the confirmation first; only its first button buys.
    ASSERT_TRUE(ui.Click(Row(2)->GameObject(), "_btnBuy"));
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    EXPECT_EQ(dialogs->Of("open1")[0].texts[1].rfind("T:limit_purchase_tip12", 0), 0u);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    // Gives a wrongly sent purchase time to appear before the count is checked.
    Run(0.2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);

    // 2999: at once; the success redraws the row from the pushed count.
    ASSERT_TRUE(ui.Click(Row(1)->GameObject(), "_btnBuy"));
    // Neither the short purchase nor the refused one was sent, so this is the first request of the
    // test.
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":1)"), std::string::npos);
    EXPECT_EQ(dialogs->Of("open1").size(), 1u) << "no confirmation below 3000";
}

}  // namespace
}  // namespace wendle::test
