// The experience reset and the revive against the local server: the returned experience items largest first with
// one more smallest item for a remainder, the break levels' fragments and items above level 200, the cost turning
// red when short, the reset request and its hiding, and the revive's credit check, request and disposal.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "heroes/equipment/EquipmentRows.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/UIHeroRelive.h"
#include "heroes/ui/drill/UIHeroResetDialog.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/records/BaseRecords.gen.h"
#include "player/items/PropMgr.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"

namespace wendle::test {
namespace {

// Items 5007 and 5003 are worth 100 and 30; 5006 has no experience, 5005 and 5004 no row.
constexpr const char* kProps = R"({"prop": {
    "5007": {"id": 5007, "type": 1, "quality": 4, "exp": [100]}, "5006": {"id": 5006, "type": 1, "exp": [0]},
    "5003": {"id": 5003, "type": 1, "quality": 1, "exp": [30]}, "12001": {"id": 12001, "type": 1},
    "4001": {"id": 4001, "type": 1}, "7701": {"id": 7701, "type": 1}}})";
// Level 201's break costs 6 fragments and 2 of item 7701.
constexpr const char* kBreaks = R"({"hero_levelbreak": {"1": {
    "201": {"ID": 201, "group": 1, "levelbreak": 201, "costFragment": 6, "cost1": [{"type": 1, "id": 7701, "number": 2}]}}}})";

// Fixture for both dialogs on one scenario: 8101 is level 1 without experience, 8102 has 250
// experience to return, 8103 is above level 200, and 8104 is the hero on base 30.
class ResetReliveTest : public HeroUiTest {
protected:
    ResetReliveTest() {
        AddTable<JCProp>(kProps);
        AddTable<JCHeroLevelBreak>(kBreaks);
        // "patch" names the item in which break fragments are returned, so the 6 fragments of
        // level 201 appear as "4001x6".
        AddTable<JCHero>(R"({"hero": {"1001": {"id": 1001, "quality": 3, "group": 6, "patch": 4001,
            "starCosts": [{},{},{},{},{},{},{},{},{},{}]}}})");
        // The reset costs 2000 of item 12001, while the scenario gives the player 1500, so the
        // first attempt is short by 500.
        AddTable<JCNormal>(R"({"normal": {"resetExperienceValue": [{"type": 1, "id": 12001, "number": 2000}]}})");
    }
    // PropMgr is needed beside HeroMgr because the reset compares its cost with the items the
    // player owns. Both are plugged in before the login that brings their records.
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-slots.json"));
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    // Writes each returned item as "id x number" in the order given, so one comparison covers the
    // items, the amounts and the sorting.
    static std::vector<std::string> Preview(const HeroData& hero) {
        std::vector<std::string> out;
        for (const JCItemData& item : UIHeroResetDialog::ReturnPreview(hero)) {
            out.push_back(std::to_string(item.id) + "x" + std::to_string(item.number));
        }
        return out;
    }
    // An unknown id yields the text "no hero", which turns a broken scenario into a readable
    // mismatch instead of a null dereference.
    static std::vector<std::string> Preview(int64_t hero) {
        const auto data = HeroMgr::Instance()->GetHeroData(hero);
        return data ? Preview(*data) : std::vector<std::string>{"no hero"};
    }
    // Pumps until the tip matches, because a tip may appear some frames after the click or after
    // the server's answer.
    bool TipShows(const std::string& text) {
        return net.Pump([&] { return Tip() == text; });
    }

    LocalServerLogin net{h};
};

TEST_F(ResetReliveTest, ThePreviewReturnsTheExperienceLargestFirstAndTheBreakCostsAboveLevel200) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Preview(8101), V{}) << "level 1 with no experience";
    // 250 = 2 x 100 + 50: one 5003 (30) and a remainder of 20, which adds one more 5003.
    EXPECT_EQ(Preview(8102), (V{"5007x2", "5003x2"}));
    // A rest of a single point, below every item's worth, still returns one 5003.
    const auto held = HeroMgr::Instance()->GetHeroData(8101);
    ASSERT_TRUE(held && held->SvrData());
    // The copied record goes into a separate HeroData that HeroMgr does not hold, so hero 8101
    // keeps its zero experience for the rest of the scenario.
    auto record = std::make_shared<CJsonHero>(*held->SvrData());
    record->exper_point = 1;
    EXPECT_EQ(Preview(HeroData(8101, HeroMgr::Instance()->GetHeroConfig(1001), record)), V{"5003x1"});
    const V top = Preview(8103);
    // Guards the index size() - 2 below, which would wrap around on a shorter list. The experience
    // items ahead of the last two entries are not compared.
    ASSERT_GE(top.size(), 2U);
    EXPECT_EQ((V{top[top.size() - 2], top.back()}), (V{"4001x6", "7701x2"})) << "the fragments, then the item";
}

TEST_F(ResetReliveTest, TheResetShowsItsShortCostInRedRefusesAndOnceAffordedSendsAndHides) {
    // The dialog learns which hero to reset from HeroMgr, so the id is set before opening.
    HeroMgr::Instance()->SetClickingReset(8102);
    UIHeroResetDialog* dlg = Open<UIHeroResetDialog>();
    ASSERT_NE(dlg, nullptr);
    // One cell for each entry of the preview of 8102: the two 5007 and the two 5003.
    EXPECT_EQ(dlg->Cells().size(), 2U);
    EXPECT_EQ(TextOf(dlg->_txtCost.get()), "<color=#FF0000>1500</color>/2000");
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnReset"));
    EXPECT_TRUE(TipShows("T:error_tips_1037"));
    EXPECT_EQ(net.Sent("game.heroExperienceReset"), 0U);

    // Raises the stock to exactly the price and then redraws by hand. The plain "2000/2000" shows
    // that holding just enough counts as enough.
    SetOwnedItems(41, 12001, 2000);
    dlg->InitUI();
    EXPECT_EQ(TextOf(dlg->_txtCost.get()), "2000/2000");
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnReset"));
    // The dialog hides on the server's answer, so the test pumps instead of checking right after
    // the click.
    ASSERT_TRUE(net.Pump([&] { return !dlg->IsShow(); }));
    EXPECT_EQ(net.Body("game.heroExperienceReset"), R"({"id":8102})");
}

TEST_F(ResetReliveTest, TheReviveChecksTheCreditsSendsOnlyWhenTheyAreEnoughAndDisposesEitherWay) {
    const auto base = std::make_shared<BuildingData>(30, nullptr, nullptr);
    // The tap is set up before the dialog opens, so the event of a successful click is certain to
    // be caught.
    EventTap<CEvent::ResetSelectBuild> resets;
    // The base travels in the context as a std::any holding a shared_ptr<BuildingData>, and the
    // dialog finds its hero (8104) from it.
    UIHeroRelive* dlg = Open<UIHeroRelive>(std::make_shared<UIContex>(std::any(base)));
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->Hero(), nullptr);
    EXPECT_EQ(TextOf(dlg->_txtFee.get()), "5");
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnBuy"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.resurrectionHero") == 1U; }));
    EXPECT_EQ(net.Body("game.resurrectionHero"), R"({"heroId":8104,"immediately":true})");
    EXPECT_EQ(resets.All().size(), 1U);
    h.Frame();
    // Unlike the dialogs that hide and stay cached, this one is destroyed, so the manager no
    // longer returns it and `dlg` must not be used from here on.
    EXPECT_EQ(mgr->Get<UIHeroRelive>(), nullptr);

    // Logs in again with 4 credits, one below the fee of 5, to reach the refusal by the smallest
    // margin.
    LogIn(R"("user":{"credits":4})", false);
    dlg = Open<UIHeroRelive>(std::make_shared<UIContex>(std::any(base)));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnBuy"));
    h.Frame();
    // The count still includes the first, paid request, so 1 means the second click sent nothing.
    EXPECT_EQ(net.Sent("game.resurrectionHero"), 1U) << "short: nothing sent";
    EXPECT_EQ(mgr->Get<UIHeroRelive>(), nullptr);

    // No hero on the base: it goes at once.
    mgr->OpenUI<UIHeroRelive>(
        std::make_shared<UIContex>(std::any(std::make_shared<BuildingData>(99, nullptr, nullptr))));
    // The self-closing takes effect during the following frames, so a few are run before looking.
    for (int i = 0; i < 5; ++i) {
        h.Frame();
    }
    EXPECT_EQ(mgr->Get<UIHeroRelive>(), nullptr);
}

}  // namespace
}  // namespace wendle::test
