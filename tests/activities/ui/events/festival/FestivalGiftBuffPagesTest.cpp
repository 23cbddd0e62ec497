// The festival's gift and buff pages in the dialog, against the local server: the gift rows of the chosen tab with
// their discount, limit and purchase, and the buffs with their status, the selected one's period and effect.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/festival/FestivalFixture.h"
#include "activities/ui/events/festival/UIBuffEvent.h"
#include "activities/ui/events/festival/UIFestiveBuffItem.h"
#include "activities/ui/events/festival/UINationalDayGiftCom.h"
#include "activities/ui/events/festival/UINationalDayGiftItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/MapBuffMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/FuncID.h"
#include "player/RedDotMgr.h"
#include "support/ButtonPress.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// Tests the gift and buff pages inside the opened festival dialog, reached by pressing its tabs.
// The gift page requests its shop group, fills its rows from the reply and reuses them when an
// inner tab is chosen; a purchase passes through a faked confirmation before a request is sent.
// The buff page takes its ids from the activity's args, looks them up in the table below and shows
// the selected one's effect. Both fakes are installed statically, so TearDown has to remove them.
// The discount and effect texts are also checked directly, through static methods.
constexpr const char* kBuffRows = R"({"non_combat_buff": {
    "101": {"id": 101, "buff_type": 2, "buff_args": [2, 3]},
    "102": {"id": 102, "buff_type": 2, "buff_args": [1, 500]},
    "103": {"id": 103, "buff_type": 2, "buff_args": [1, 1550]}}})";

bool On(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

// Extends the festival fixture with a buff table, the buff manager and fakes for the bag and the
// message boxes. GiftIds and Gift read the gift page's rows, so they need an open dialog.
class FestivalGiftBuffPagesTest : public FestivalTest {
protected:
    void SetUp() override {
        JCManager::Instance()->AddConfig<JCNonCombatBuff>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCNonCombatBuff::kConfigKey) + ".json",
            JCManager::EncodeAsset(kBuffRows)));
        // The buff manager and table must be in place before the base SetUp, which performs the
        // login.
        net.Plug<MapBuffMgr>();
        FestivalTest::SetUp();
        JCActivityData buff = Festival(1102, 9, 1);
        // These are the keys of kBuffRows, and their order becomes the order of the items on the
        // page.
        buff.args = {101, 102, 103};
        std::vector<JCActivityData> configs = Configs();
        // Index 1 is row 1102 in Configs(). The base SetUp has already set the row without args,
        // so the whole list is set again with this one replaced.
        configs[1] = buff;
        SetConfigs(configs);
        bag->owned[EType::TYPE_CREDIT] = 5000;
        // A pattern of its own makes the inserted number visible, as in "left 0/3". Keys without
        // an entry are expected to come back as "T:" followed by the key.
        texts.texts = {{"angel_times", "left {0}"}};
    }
    // Both ports hold static state, so the fakes would otherwise carry over into the next test.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
    }
    std::vector<int32_t> GiftIds() {
        std::vector<int32_t> ids;
        for (const auto& r : Dialog()->GiftPage()->Rows()) {
            // The page keeps surplus rows in its list and only deactivates them. Without this
            // check the second tab would also report the hidden second row.
            if (r && r->GameObject().ActiveSelf()) {
                ids.push_back(r->ShopData()->id);
            }
        }
        return ids;
    }
    // Finds a visible row by goods id and gives null for a hidden one. Rows are reused across
    // tabs, so a pointer kept over a tab change may stand for other goods.
    UINationalDayGiftItem* Gift(int32_t id) {
        for (const auto& r : Dialog()->GiftPage()->Rows()) {
            if (r && r->GameObject().ActiveSelf() && r->ShopData()->id == id) {
                return r.get();
            }
        }
        return nullptr;
    }
    // Presses a tab of the dialog, not one of the gift page's inner tabs. The name hides the free
    // function test::PressTab, which is why PressGiftTab has to qualify its call.
    bool PressTab(size_t i) { return ui.Click(Dialog()->Tabs().Tabs().at(i)->GameObject(), ""); }
    /// Presses the gift page's tab `i` through the presser.
    bool PressGiftTab(int32_t i) { return test::PressTab(ui, Dialog()->GiftPage()->_tabButtonGroup.get(), i); }

    // Installed by the member initialiser, before SetUp runs, so SetUp can already fill the bag.
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(FestivalGiftBuffPagesTest, TheGiftPageAsksForItsGroupAndShowsTheChosenTabsRows) {
    UIFestivalDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(PressTab(4));
    // A count of exactly one also shows that opening the dialog on its first tab did not request
    // the gifts.
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getShopConfig") == 1; }));
    EXPECT_NE(net.Body("game.getShopConfig").find(R"("group":20100)"), std::string::npos);
    ASSERT_TRUE(net.Pump([this] { return GiftIds().size() == 2; }));
    EXPECT_EQ(GiftIds(), (std::vector<int32_t>{201, 202}));
    UINationalDayGiftItem* soldOut = Gift(201);
    EXPECT_EQ(soldOut->_txtSale->text(), "-50%");
    // This number is what remains, so a sold-out gift reads 0/3, whereas the festival shop dialog
    // counts purchases and shows 3/3 for the same state.
    EXPECT_EQ(soldOut->_txtCount->text(), "left 0/3");
    EXPECT_EQ(soldOut->EndCount(), 0);
    EXPECT_EQ(soldOut->_txtPrice->text(), "T:nationalday_act_text_46");
    EXPECT_EQ(Gift(202)->_txtPrice->text(), "500");
    // Each row's reward icons stand side by side on the screen, each pressed for its details.
    for (const int32_t id : {201, 202}) {
        const eng::SceneObject* icons = Gift(id)->_transContent.get();
        ASSERT_NE(icons, nullptr);
        size_t shown = 0;
        for (size_t i = 0; i < icons->ChildCount(); ++i) {
            const eng::SceneObject* icon = icons->GetChild(i);
            // Inactive icons are skipped, so they neither need to be pressable nor count as shown.
            if (!icon->ActiveSelf()) {
                continue;
            }
            ++shown;
            // Asks for a point at which a press would reach the icon's button, so an icon covered
            // by its neighbour fails although it is active. The error is read only when no point
            // was found.
            const auto reach = eng::UiPresser::ReachPoint(*icon, "_itemIcon/_btnClick");
            EXPECT_TRUE(reach) << id << ": " << (reach ? std::string() : reach.error().Message());
        }
        // Without this a row with no icons at all would pass the loop unnoticed.
        EXPECT_GE(shown, 1u) << id;
    }

    // The second tab reuses the first row and hides the second; group "3" never shows.
    const UINationalDayGiftItem* first = d->GiftPage()->Rows()[0].get();
    ASSERT_TRUE(PressGiftTab(1));
    EXPECT_EQ(GiftIds(), (std::vector<int32_t>{203}));
    EXPECT_EQ(d->GiftPage()->Rows()[0].get(), first);
    // Still two rows with just one gift visible, so the second was hidden and not removed.
    EXPECT_EQ(d->GiftPage()->Rows().size(), 2u);
    // Back to the tab with gifts 201 and 202. The rows have been refilled since, so both are
    // looked up again below.
    ASSERT_TRUE(PressGiftTab(0));

    // Sold out: the error message, nothing sent.
    soldOut = Gift(201);
    ASSERT_TRUE(ui.Click(soldOut->BuyButton()->GameObject(), ""));
    EXPECT_TRUE(dialogs->Of("open2").empty());

    // Otherwise the confirmation, then the purchase and the green reward tip.
    ASSERT_TRUE(ui.Click(Gift(202)->BuyButton()->GameObject(), ""));
    ASSERT_EQ(dialogs->Of("open2").size(), 1u);
    // Covers the sold-out press as well as the unconfirmed one, since the count runs from the
    // start of the test.
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":202)"), std::string::npos);
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("num":1)"), std::string::npos);
    ASSERT_TRUE(net.Pump([] { return !UIPopupTips::tips().empty(); }));
}

TEST_F(FestivalGiftBuffPagesTest, TheDiscountIsFlooredInSinglePrecisionAndAZeroCostReadsMinusZero) {
    EXPECT_EQ(UINationalDayGiftItem::DiscountText(648, 1296), "-50%");
    EXPECT_EQ(UINationalDayGiftItem::DiscountText(500, 1000), "-50%");
    // One third of the cost leaves a discount of 66.67 percent. Rounding would give 67, flooring
    // gives 66.
    EXPECT_EQ(UINationalDayGiftItem::DiscountText(1, 3), "-66%");
    // With a cost of 0 there is no ratio to form, and the expected text is a discount of zero.
    EXPECT_EQ(UINationalDayGiftItem::DiscountText(10, 0), "-0%");
}

TEST_F(FestivalGiftBuffPagesTest, TheBuffPageSelectsTheFirstBuffOnEveryActivationAndShowsEachStatus) {
    // Raised before the dialog opens, so the checks below show that visiting the page clears the
    // count and the tab's dot.
    RedDotMgr::Instance()->UpdateRedDotInfo(static_cast<int32_t>(FuncID::Festival_Buff), "base", 1);
    UIFestivalDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(PressTab(1));
    UIBuffEvent* page = d->BuffEvent();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Items().size(), 3u);
    // Nothing has been clicked on the page yet, so the selection comes from its activation.
    EXPECT_EQ(page->Selected(), 101);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(static_cast<int32_t>(FuncID::Festival_Buff), ""), 0);
    EXPECT_FALSE(On(d->Tabs().Part(1, "imgDot")));
    EXPECT_EQ(page->Items()[0].second->_txtDesc2->text(), "T:nationalday_act_text_16");
    EXPECT_EQ(page->Items()[1].second->_txtDesc2->text(), "T:nationalday_act_text_17");
    EXPECT_EQ(page->Items()[2].second->_txtDesc2->text(), "T:limit_purchase_tip14");
    // Buff 101 has args [2, 3]: kind 2 makes the 3 a multiplier.
    EXPECT_EQ(page->_txtDouble->text(), "x3");
    EXPECT_EQ(page->_txtDesc3->text(), "T:nationalday_act_text_21");
    // The selected buff's button is disabled, so it cannot be selected a second time.
    EXPECT_FALSE(page->Items()[0].second->_btnBuff->interactable());

    ASSERT_TRUE(ui.Click(page->Items()[1].second->_btnBuff->GameObject(), ""));
    EXPECT_EQ(page->Selected(), 102);
    // Buff 102 has args [1, 500], and 500 hundredths of a percent are 5 percent.
    EXPECT_EQ(page->_txtDouble->text(), "+5%");
    ASSERT_TRUE(ui.Click(page->Items()[2].second->_btnBuff->GameObject(), ""));
    // Buff 103 has args [1, 1550], which gives 15.5 percent. The fraction is kept.
    EXPECT_EQ(page->_txtDouble->text(), "+15.5%");
    EXPECT_EQ(page->_txtTimer->text(), "T:limit_purchase_tip14") << "no buff 103";

    // Another tab and back: the first buff again.
    ASSERT_TRUE(PressTab(0));
    ASSERT_TRUE(PressTab(1));
    // Buff 103 was selected before leaving, so the page resets its selection and does not remember
    // it.
    EXPECT_EQ(page->Selected(), 101);
}

// Needs no fixture, because EffectText is static and works on its two arguments alone.
TEST(FestivalBuffEffect, KindTwoIsAMultiplierOthersAHundredthPercent) {
    EXPECT_EQ(UIBuffEvent::EffectText(2, 3), "x3");
    EXPECT_EQ(UIBuffEvent::EffectText(1, 500), "+5%");
    EXPECT_EQ(UIBuffEvent::EffectText(1, 1550), "+15.5%");
    // 2000 / 100 is 20: the zero of a whole number stays, and no decimals are added.
    EXPECT_EQ(UIBuffEvent::EffectText(1, 2000), "+20%");
}

}  // namespace
}  // namespace wendle::test
