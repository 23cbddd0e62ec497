// The hero level-up dialog against the local server: an item that fills the cap goes at once, one that overshoots
// asks first, a star's cap asks for a rank-up, an item not owned does nothing, one click-started request at a time,
// a held button spending one item an answer, and the answer that reaches level 200 closing the dialog.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroExp.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/eat/UIHeroExpPropItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/levelup/UIHeroLevelUp.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/widgets/KQButton.h"
#include "ui/shared/ItemIcon.h"

namespace wendle::test {
namespace {

constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})";
// Experience items worth 300, 500, 100 (none held) and 100.
constexpr const char* kProps = R"({"prop": {
    "5003": {"id": 5003, "type": 1, "quality": 1, "exp": [300], "extraData": {"bagtype": "5"}},
    "5004": {"id": 5004, "type": 1, "quality": 2, "exp": [500], "extraData": {"bagtype": "5"}},
    "5005": {"id": 5005, "type": 1, "quality": 2, "exp": [100], "extraData": {"bagtype": "5"}},
    "5006": {"id": 5006, "type": 1, "quality": 1, "exp": [100], "extraData": {"bagtype": "5"}},
    "7001": {"id": 7001, "type": 1, "quality": 1, "extraData": {"bagtype": "1"}}}})";

// The scenario's heroes of type 1001: 8001 at star 1 level 19 (300 short of its cap), 8002 at the cap of star 2,
// 8003 at star 10 level 199 and 8004 at star 2 level 25; it holds five of 5003, two of 5004 and three of 5006.
class UIHeroLevelUpTest : public HeroUiTest {
protected:
    UIHeroLevelUpTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCHeroExp>(R"({"hero_exp": [300]})");
        AddTable<JCProp>(kProps);
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-levelup.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    UIHeroLevelUp* Show(int64_t hero) {
        return Open<UIHeroLevelUp>(
            std::make_shared<UIContex>(std::any(std::make_shared<UIHeroBagItemData>(hero, true))));
    }
    /// Clicks the use button of item `item`'s row.
    bool Use(const UIHeroLevelUp& dlg, int32_t item) {
        UIHeroExpPropItem* row = dlg.RowOf(item);
        if (!row || !row->_btnUse) {
            ADD_FAILURE() << "no row for " << item;
            return false;
        }
        row->OnClick();
        return true;
    }
    bool Idle() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.upgradeHero"); });
    }

    LocalServerLogin net{h};
};

TEST_F(UIHeroLevelUpTest, RowsListEveryExperienceItemAndAnItemThatFillsTheCapGoesAtOnce) {
    UIHeroLevelUp* dlg = Show(8001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Rows().size(), 4U) << "the experience items, held or not";
    EXPECT_EQ(dlg->Rows()[0].get(), dlg->RowOf(5006)) << "higher ids first";
    EXPECT_EQ(dlg->RowOf(7001), nullptr);
    EXPECT_EQ(TextOf(dlg->_txtExp.get()), "0/300");

    ASSERT_TRUE(Use(*dlg, 5003));
    EXPECT_TRUE(dlg->IsSendMsg());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(net.Body("game.upgradeHero"), R"({"heroId":8001,"itemId":53,"num":1})");
    EXPECT_FALSE(dlg->IsSendMsg());

    // 500 overshoots the 300 missing by 200: asked first; the first button sends nothing, the second sends.
    dialogs->calls.clear();
    ASSERT_TRUE(Use(*dlg, 5004));
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts[1], "T:hero_exp9");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    h.Frame();
    EXPECT_EQ(net.Sent("game.upgradeHero"), 1U);
    ASSERT_TRUE(Use(*dlg, 5004));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHero") == 2U; }));
    EXPECT_EQ(net.Body("game.upgradeHero", 1), R"({"heroId":8001,"itemId":54,"num":1})");

    // Item 5005 is held by nobody: nothing is sent or asked.
    ASSERT_TRUE(Idle());
    dialogs->calls.clear();
    ASSERT_TRUE(Use(*dlg, 5005));
    h.Frame();
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_EQ(net.Sent("game.upgradeHero"), 2U);
}

TEST_F(UIHeroLevelUpTest, AStarsCapAsksForARankUpOnEveryItemAndItsOkClosesTheDialog) {
    UIHeroLevelUp* dlg = Show(8002);
    ASSERT_NE(dlg, nullptr);
    for (const int32_t item : {5003, 5006}) {
        dialogs->calls.clear();
        ASSERT_TRUE(Use(*dlg, item));
        const FakeDialogs::Call* ask = Last("open1");
        ASSERT_NE(ask, nullptr) << item;
        EXPECT_EQ(ask->texts, (std::vector<std::string>{"T:tip", "T:hero_exp10", "T:btn_ok"}));
    }
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    h.Frame();
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_EQ(net.Sent("game.upgradeHero"), 0U);
}

TEST_F(UIHeroLevelUpTest, ASecondClickWaitsForTheAnswerAndARefusalLetsTheNextOneGo) {
    UIHeroLevelUp* dlg = Show(8001);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Use(*dlg, 5003));
    ASSERT_TRUE(Use(*dlg, 5003));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(net.Sent("game.upgradeHero"), 1U) << "the second click came while the first waited";
    ASSERT_TRUE(Use(*dlg, 5003));  // refused
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHero") == 2U && !dlg->IsSendMsg(); }));
    ASSERT_TRUE(Use(*dlg, 5003));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.upgradeHero") == 3U; }));
}

TEST_F(UIHeroLevelUpTest, AHeldButtonSpendsOneItemAnAnswerUntilNoneIsLeft) {
    UIHeroLevelUp* dlg = Show(8004);
    ASSERT_NE(dlg, nullptr);
    UIHeroExpPropItem* row = dlg->RowOf(5006);
    ASSERT_NE(row, nullptr);
    // The synthesised layout has no list layout and stacks a row's parts: the other rows, which lie over this one,
    // and the row's item picture, which lies over its button, step aside.
    for (const auto& other : dlg->Rows()) {
        if (other.get() != row) {
            other->GameObject().SetActive(false);
        }
    }
    row->GameObject().SetName("heldRow");
    row->_goItemIcon->GameObject().SetActive(false);
    row->_btnUse->GameObject().AddComponent<eng::Image>();  // a picture to press on
    ASSERT_TRUE(ui.Press("heldRow/_btnUse"));
    ASSERT_TRUE(net.Pump([&] {
        return TextOf(row->_txtCount.get()) == "(0)" &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.upgradeHero");
    }));
    h.RunFor(1);
    ui.Release();
    EXPECT_EQ(net.Sent("game.upgradeHero"), 3U) << "one request an answer, none once the items are gone";
    EXPECT_FALSE(row->_btnUse->interactable());
}

TEST_F(UIHeroLevelUpTest, TheAnswerThatReachesLevel200ClosesTheDialog) {
    UIHeroLevelUp* dlg = Show(8003);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Use(*dlg, 5003));
    ASSERT_TRUE(net.Pump([&] { return !dlg->IsShow(); }));
    EXPECT_EQ(HeroMgr::Instance()->GetHeroData(8003)->Level(), 200);
}

}  // namespace
}  // namespace wendle::test
