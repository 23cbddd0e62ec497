// The hero roster against the local server: the expansion button's confirmation sends the purchase of one bag
// place, and the purchase's reply rebuilds the roster.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/altar/UIHeroAltarDialog.h"
#include "heroes/ui/HeroUiFixture.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

constexpr const char* kHeroes = R"({"hero": {
    "1023": {"id": 1023, "quality": 3, "group": 6, "skill": 101, "starCosts": [{}]},
    "1024": {"id": 1024, "quality": 4, "group": 6, "skill": 101, "starCosts": [{}]},
    "1025": {"id": 1025, "quality": 2, "group": 6, "skill": 101, "starCosts": [{}]},
    "1099": {"id": 1099, "quality": 2, "group": 6, "skill": 7901, "starCosts": [{}]}}})";
constexpr const char* kProps = R"({"prop": {
    "11023": {"id": 11023, "type": 1, "heroId": 1023, "quality": 4},
    "11024": {"id": 11024, "type": 1, "heroId": 1024, "quality": 2}}})";
// 100 credits and 10 more per place bought; at most 50 places bought.
constexpr const char* kShop = R"({"shop": {
    "501": {"id": 501, "quota_rule": [1, 50, 0, 0], "cost": {"type": 61, "id": 0, "number": 100}}}})";

class AltarPurchaseTest : public HeroUiTest {
protected:
    void SetUp() override {
        AddTable<JCHero>(kHeroes);
        AddTable<JCProp>(kProps);
        AddTable<JCShop>(kShop);
        texts.texts["hero_num_expand"] = "expand for {0}";
        ASSERT_TRUE(net.Start("herobag.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    LocalServerLogin net{h};
};

TEST_F(AltarPurchaseTest, TheConfirmedExpansionBuysOnePlaceAndTheReplyRebuildsTheRoster) {
    UIHeroAltarDialog* altar = Open<UIHeroAltarDialog>();
    ASSERT_NE(altar, nullptr);
    const std::string records = std::to_string(HeroMgr::Instance()->GetHeroAndMaterial(true, false).size());
    EXPECT_EQ(TextOf(altar->txtHeroNumber), records + "/23") << "three places bought at login";
    ASSERT_TRUE(ui.Click("btnExpand"));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts[1], "expand for 130");
    // Held, so a rebuilt line cannot be made at the old one's address and pass for it.
    const std::shared_ptr<HeroAltarRowData> before = altar->RowDatas().front();
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    ASSERT_TRUE(net.Pump([&] { return HeroMgr::Instance()->GetHeroBagSize() == 24; }));
    EXPECT_NE(altar->RowDatas().front(), before) << "the purchase's success rebuilt the lines";
    EXPECT_EQ(net.Sent("game.shopPurchase"), 1u);
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":501,"num":1})");
}

}  // namespace
}  // namespace wendle::test
