// The rank-up dialogs against the local server: honour checked before coins, the request under its lock and the
// success message, the coin shortage's buy pop-up; the break-through choice of duplicates, its cap and its texts.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroUpAttrItem.h"
#include "heroes/ui/breakthrough/UIHeroBreakItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/rankup/UIHeroRankUp.h"
#include "heroes/ui/rankup/UIHeroRankUpBreak.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UIPopupBuyResource.h"

namespace wendle::test {
namespace {

// Star 2 costs 1,000 coins and 50 honour, star 3 500 honour, star 4 9,000 coins; ten stars each.
const std::string kHeroes = [] {
    // Builds the same ten prices for three types, so the tests differ only in the heroes they
    // open.
    std::string costs;
    for (int star = 1; star <= 10; ++star) {
        // Entry N is what a hero at star N pays to go up. 9002 at star 3 meets 500 honour with 100
        // owned, and 9003 at star 4 meets 9,000 coins with 5,000 owned.
        const int coin = star == 4 ? 9000 : 1000;
        const int honor = star == 3 ? 500 : 50;
        costs += (costs.empty() ? "" : ",") + std::string(R"({"coin": )") + std::to_string(coin) + R"(, "honor": )" +
                 std::to_string(honor) + "}";
    }
    std::string rows;
    for (const char* id : {"1001", "1002", "1003"}) {
        rows += (rows.empty() ? "" : ",") + std::string("\"") + id + R"(": {"id": )" + id +
                R"(, "quality": 4, "group": 6, "starCosts": [)" + costs + "]}";
    }
    return R"({"hero": {)" + rows + "}}";
}();
// Five break-through stars, each consuming three duplicates and named "break_star_N".
constexpr const char* kBreaks = R"({"hero_levelbreak": {"3": {
    "1": {"ID": 1, "group": 3, "levelbreak": 210, "costHero": 3, "extraData": {"name": "break_star_1"}},
    "2": {"ID": 2, "group": 3, "levelbreak": 220, "costHero": 3, "extraData": {"name": "break_star_2"}},
    "3": {"ID": 3, "group": 3, "levelbreak": 230, "costHero": 3, "extraData": {"name": "break_star_3"}},
    "4": {"ID": 4, "group": 3, "levelbreak": 240, "costHero": 3, "extraData": {"name": "break_star_4"}},
    "5": {"ID": 5, "group": 3, "levelbreak": 250, "costHero": 3, "extraData": {"name": "break_star_5"}}}}})";

// The scenario: 5,000 coins and 100 honour; 9001 at the cap of star 2, 9002 of star 3, 9003 of star 4; 9010 (type
// 1002) at star 10 level 200 with two duplicates; 9020 (type 1003) at star 14 level 230 with four duplicates, and
// 9030 of that type at star 11.
class UIHeroRankUpTest : public HeroUiTest {
protected:
    UIHeroRankUpTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCHeroLevelBreak>(kBreaks);
        // These two texts get real patterns so that the numbers put into them can be read, as in
        // "0 of 3"; a text without an entry shows as "T:" and its key.
        texts.texts["hero_training_35"] = "{0} of {1}";
        texts.texts["breaklevel_name_01"] = "break {0}";
    }
    // The managers are plugged in before the login, so they are there to take the scenario's
    // heroes and items.
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-rankup.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    // Opens dialog T for a hero, whose id travels in a bag entry inside the context. The raw
    // pointer holds only while the dialog lives, so tests that let it close take an eng::Ref
    // first.
    template <class T>
    T* Show(int64_t hero) {
        return Open<T>(std::make_shared<UIContex>(std::any(std::make_shared<UIHeroBagItemData>(hero, true))));
    }
    bool TipIs(const std::string& text) {
        return h.RunUntil([&] { return Tip() == text; }, 10);
    }
    // Searches all messages, since others may be on screen too, and needs the style to match as
    // well as the text.
    static bool Scrolled(const std::string& text, EMessageTipsStyle style) {
        for (const auto& m : UIPopupMessage::AllMessages()) {
            if (m->Msg == text && m->Style == style) {
                return true;
            }
        }
        return false;
    }
    /// Presses the candidate cell of hero `id` through the presser.
    void Pick(UIHeroRankUpBreak& dlg, int64_t id) {
        // A press toggles: it adds a hero that is not chosen and drops one that is. Empty cells
        // are skipped, and an id without a cell fails the test instead of passing unnoticed.
        for (const eng::Ref<UIHeroBreakItem>& cell : dlg.Items()) {
            if (cell && cell->ID() == id) {
                ASSERT_TRUE(PressShown(ui, cell->GameObject()));
                return;
            }
        }
        ADD_FAILURE() << "no candidate cell of " << id;
    }

    LocalServerLogin net{h};
    // Records the names and times of the locks added and removed, so a test can check that the
    // request's lock is both taken and released.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
};

// 9001 pays 1,000 of 5,000 coins and 50 of 100 honour, so both costs are covered and the click
// goes straight to the request.
TEST_F(UIHeroRankUpTest, EnoughOfBothSendsUnderTheLockAndTheAnswerClosesWithItsMessage) {
    auto* dlg = Show<UIHeroRankUp>(9001);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtCostCoin.get()), "1,000");
    EXPECT_EQ(TextOf(dlg->_txtCostHonor.get()), "50");
    EXPECT_EQ(dlg->_txtCostCoin->color(), eng::Color(1, 1, 1, 1));
    EXPECT_EQ(TextOf(dlg->_txtHasCoin.get()), "T:newvip_desc22");
    // Twenty levels to a star make 40 the cap of star 2, and the hero has reached it.
    EXPECT_EQ(TextOf(dlg->_level->txtCurValue.get()), "40/40");
    EXPECT_EQ(dlg->CurStars().size(), 2U);
    EXPECT_EQ(dlg->NextStars().size(), 3U);
    const eng::Ref<UIHeroRankUp> ref(dlg);  // a closed dialog is freed
    ASSERT_TRUE(ui.Click("btnRankUp"));
    ASSERT_FALSE(locks->added.empty());
    EXPECT_EQ(locks->added.back(), std::make_pair(std::string("game.upgradeStarHero"), 5.0f));
    // Either sign of closing counts: the reference has gone empty or the dialog is no longer
    // shown.
    ASSERT_TRUE(net.Pump([&] { return !ref || !ref->IsShow(); }));
    // An ordinary rank-up consumes no heroes, so eatHeroId is null; the break-through dialog sends
    // a list there.
    EXPECT_EQ(net.Body("game.upgradeStarHero"), R"({"eatHeroId":null,"heroId":9001})");
    EXPECT_EQ(locks->removed, std::vector<std::string>{"game.upgradeStarHero"});
    EXPECT_TRUE(Scrolled("T:medal_text_27", EMessageTipsStyle::AWARD));
}

// Each half lacks just one of the two. 9002 has the coins but not the honour and is refused
// outright; 9003 has the honour but not the coins and is offered the purchase.
TEST_F(UIHeroRankUpTest, HonourShortRefusesWhateverTheCoinsAndCoinsShortWaitForTheBuyPopUp) {
    auto* dlg = Show<UIHeroRankUp>(9002);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->IsHonorEnough());
    EXPECT_EQ(dlg->_txtCostHonor->color(), eng::Color(1, 0, 0, 1));
    ASSERT_TRUE(ui.Click("btnRankUp"));
    EXPECT_TRUE(TipIs("T:upgrade_star_err")) << Tip();
    EXPECT_TRUE(dlg->IsCoinEnough());
    EXPECT_EQ(net.Sent("game.upgradeStarHero"), 0U);
    dlg->Dispose();
    h.Frame();

    dlg = Show<UIHeroRankUp>(9003);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->IsCoinEnough());
    ASSERT_TRUE(ui.Click("btnRankUp"));
    ASSERT_TRUE(
        h.RunUntil([] { return UIPopupBuyResource::Instance() && UIPopupBuyResource::Instance()->IsShow(); }, 10));
    // A few more frames give a request sent too early the time to show up before the count is
    // checked.
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("game.upgradeStarHero"), 0U) << "nothing before the pop-up's answer";
    // Buying resumes the rank-up that was held back; btnRankUp is not pressed a second time.
    ASSERT_TRUE(ui.Click("btnBuy"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeStarHero") == 1U; }));
    EXPECT_EQ(net.Body("game.upgradeStarHero"), R"({"eatHeroId":null,"heroId":9003})");
}

// 9010 has two duplicates where the star consumes three, so even choosing both leaves the button
// refusing.
TEST_F(UIHeroRankUpTest, TooFewDuplicatesShowTheHintAndRefuse) {
    auto* dlg = Show<UIHeroRankUpBreak>(9010);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Items().size(), 2U);
    EXPECT_EQ(TextOf(dlg->_txtCost.get()), "0 of 3");
    EXPECT_FALSE(Shown(dlg->_txtCostTip.get()));
    Pick(*dlg, 9011);
    Pick(*dlg, 9012);
    EXPECT_EQ(dlg->Chosen(), (std::vector<int64_t>{9011, 9012}));
    ASSERT_TRUE(ui.Click("btnRankUp"));
    EXPECT_TRUE(TipIs("T:error_tips_1037")) << Tip();
    EXPECT_EQ(net.Sent("game.upgradeStarHero"), 0U);
    EXPECT_TRUE(Shown(dlg->_goStarCur.get()));
    // Star 10 is the last one drawn as stars; the next, star 11, is the first break-through star
    // and shows a name.
    EXPECT_EQ(dlg->CurStars().size(), 10U);
    EXPECT_EQ(TextOf(dlg->_txtNameNext.get()), "T:break_star_1");
}

TEST_F(UIHeroRankUpTest, TheChoiceHoldsAsManyAsTheStarCostsAndSendsThemInCellOrder) {
    auto* dlg = Show<UIHeroRankUpBreak>(9020);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Items().size(), 5U) << "every other hero of the type";
    EXPECT_FALSE(Shown(dlg->_goStarCur.get())) << "star 14 shows its name instead";
    EXPECT_EQ(TextOf(dlg->_txtNameCur.get()), "T:break_star_4");
    // Break-through levels are counted from 200: level 230 under the cap of 240 reads 30/40.
    EXPECT_EQ(TextOf(dlg->_level->txtCurValue.get()), "break 30/40");
    // The star consumes three, so the first three picks fill the choice and 9024 is ignored.
    for (const int64_t id : {9021, 9022, 9023, 9024}) {
        Pick(*dlg, id);
    }
    EXPECT_EQ(dlg->Chosen(), (std::vector<int64_t>{9021, 9022, 9023})) << "a fourth pick changes nothing";
    EXPECT_EQ(TextOf(dlg->_txtCost.get()), "3 of 3");
    // Pressing the chosen 9022 again drops it, which frees the place that 9024 then takes.
    Pick(*dlg, 9022);
    Pick(*dlg, 9024);
    EXPECT_EQ(dlg->Chosen(), (std::vector<int64_t>{9021, 9023, 9024}));
    const eng::Ref<UIHeroRankUpBreak> ref(dlg);  // a closed dialog is freed
    ASSERT_TRUE(ui.Click("btnRankUp"));
    ASSERT_TRUE(net.Pump([&] { return !ref || !ref->IsShow(); }));
    EXPECT_EQ(net.Body("game.upgradeStarHero"), R"({"eatHeroId":[9021,9023,9024],"heroId":9020})");
    EXPECT_TRUE(Scrolled("T:hero_training_26", EMessageTipsStyle::AWARD));
    h.Frame();

    // 9030 was offered as a candidate but not consumed, so it is still owned and can be opened
    // itself.
    dlg = Show<UIHeroRankUpBreak>(9030);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtNameCur.get()), "T:break_star_1") << "star 11 names the row before it";
    EXPECT_TRUE(dlg->Chosen().empty()) << "each showing starts with no hero chosen";
}

}  // namespace
}  // namespace wendle::test
