// The hero exchange shop against the local server: the rows sorted into the paid tab and the three quality tabs,
// the pressed tab's state, the rows made again per tab, the currency count, and the close on any purchase.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/exchange/UIHeroExchangeDialog.h"
#include "heroes/ui/exchange/UIHeroExchangeItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

// Heroes: 6902 paid; 6101 Green, 6201 Blue, 6301 Purple, 6401 Gold, 6501 Red, all not paid; 6920 a paid Green.
constexpr const char* kHeroes = R"({"hero": {
    "6902": {"id": 6902, "quality": 5, "group": 6, "skill": 905, "starCosts": [{}]},
    "6920": {"id": 6920, "quality": 1, "group": 6, "skill": 905, "starCosts": [{}]},
    "6101": {"id": 6101, "quality": 1, "group": 6, "skill": 101, "starCosts": [{}]},
    "6201": {"id": 6201, "quality": 2, "group": 6, "skill": 101, "starCosts": [{}]},
    "6301": {"id": 6301, "quality": 3, "group": 6, "skill": 101, "starCosts": [{}]},
    "6401": {"id": 6401, "quality": 4, "group": 6, "skill": 101, "starCosts": [{}]},
    "6501": {"id": 6501, "quality": 5, "group": 6, "skill": 101, "starCosts": [{}]}}})";

std::string Row(int32_t id, int32_t group, int32_t reward) {
    return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) + R"(, "group": )" + std::to_string(group) +
           R"(, "cost": {"type": 1, "id": 5002, "number": 3}, "rewards": [{"type": 1, "id": )" +
           std::to_string(reward) + R"(, "number": 1}]})";
}

class UIHeroExchangeDialogTest : public HeroUiTest {
protected:
    void SetUp() override {
        AddTable<JCHero>(kHeroes);
        AddTable<JCProp>(R"({"prop": {"5002": {"id": 5002, "type": 1, "quality": 3}}})");
        // Group 10: the rows 1-8; 9 rewards a hero without config; 50 is another shop's row.
        AddTable<JCShop>(R"({"shop": {)" + Row(1, 10, 11102) + "," + Row(2, 10, 6101) + "," + Row(3, 10, 6201) + "," +
                         Row(4, 10, 6301) + "," + Row(5, 10, 6401) + "," + Row(6, 10, 6501) + "," + Row(7, 10, 6920) +
                         "," + Row(8, 10, 6102) + "," + Row(50, 3, 6101) + "}}");
        texts.texts["continue_purchase_buy_success"] = "Bought";
        texts.texts["building44_name"] = "Hero Exchange";
        ASSERT_TRUE(net.Start("hero-shops.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    /// The hero types of the rows shown, in order.
    static std::vector<int32_t> HeroesShown(const UIHeroExchangeDialog& dlg) {
        std::vector<int32_t> out;
        for (const auto& item : dlg.Items()) {
            if (item && Shown(item.get()) && item->heroConfig()) {
                out.push_back(item->heroConfig()->id);
            }
        }
        return out;
    }

    LocalServerLogin net{h};
};

TEST_F(UIHeroExchangeDialogTest, PaidHeroesAfterTheMappingAndGreenBlueAndPurpleOnesFillTheFourTabs) {
    UIHeroExchangeDialog* dlg = Open<UIHeroExchangeDialog>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->ShowingIndex(), 0);
    EXPECT_EQ(HeroesShown(*dlg), (std::vector<int32_t>{6902, 6920})) << "reward 11102 stands for hero 6902";
    EXPECT_EQ(TextOf(dlg->_txtCount.get()), "7");
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "Hero Exchange");

    struct Case {
        const char* tab;
        int32_t index;
        std::vector<int32_t> heroes;
    };
    // The paid Green hero 6920 is on the paid tab only; Gold (6401) and Red (6501) appear on none, nor does the row
    // whose hero has no config.
    for (const Case& c : {Case{"btnGreen", 1, {6101}}, Case{"btnBlue", 2, {6201}}, Case{"btnPurple", 3, {6301}},
                          Case{"btnCharger", 0, {6902, 6920}}}) {
        ASSERT_TRUE(ui.Click(c.tab)) << c.tab;
        EXPECT_EQ(dlg->ShowingIndex(), c.index) << c.tab;
        EXPECT_EQ(HeroesShown(*dlg), c.heroes) << c.tab;
        for (int32_t i = 0; i < UIHeroExchangeDialog::kTabCount; ++i) {
            ASSERT_NE(dlg->Tab(i), nullptr);
            EXPECT_EQ(dlg->Tab(i)->interactable(), i != c.index) << c.tab << " tab " << i;
        }
    }
}

TEST_F(UIHeroExchangeDialogTest, ATabChangeMakesTheRowsAgainAndThePressedTabCannotBePressedAgain) {
    UIHeroExchangeDialog* dlg = Open<UIHeroExchangeDialog>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnGreen"));
    ASSERT_EQ(dlg->Items().size(), 1U);
    const eng::Ref<UIHeroExchangeItem> first = dlg->Items().front();
    ui.Click("btnGreen");  // not interactable: the rows stay
    h.Frame();
    ASSERT_TRUE(first);
    EXPECT_EQ(dlg->Items().front().get(), first.get());
    ASSERT_TRUE(ui.Click("btnBlue"));
    ASSERT_TRUE(ui.Click("btnGreen"));
    h.Frame();
    EXPECT_FALSE(first) << "the earlier row was destroyed";
    ASSERT_EQ(dlg->Items().size(), 1U);
    EXPECT_EQ(dlg->Items().front()->config()->id, 2);
}

TEST_F(UIHeroExchangeDialogTest, AnyPurchaseShowsTheSuccessTipAndClosesWithoutBringingBackTheCoveredDialog) {
    UIHeroExchangeDialog* dlg = Open<UIHeroExchangeDialog>();
    ASSERT_NE(dlg, nullptr);
    // A row of another shop, as a purchase made elsewhere while the exchange shows.
    StoreMgr::Instance()->ReqShopPurchase(50, EStoreBuyType::Unknown, 1);
    ASSERT_TRUE(net.Pump([&] { return !dlg->IsShow(); }));
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":50,"num":1})");
    EXPECT_TRUE(dlg->CloseWithoutBack);
    ASSERT_TRUE(net.Pump([&] { return Tip() == "Bought"; })) << Tip();
}

}  // namespace
}  // namespace wendle::test
