// The battle control HUD over battles the manager entered against the local server: the bar and the layout of
// each mode from the server's own enter replies, and the search for the next opponent with its refusal.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "battle/ui/hud/HudTestSupport.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/world/BattleWorld.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakePlayerServices.h"
#include "support/UiDriver.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

using Mode = EBattleGroupType;
using Fight = CEvent::BattleEvt::GoFightEvent;
using Plot = CEvent::TriggerPlotEvent;

// BattleGroupHonor has the value 1, for example, so the defender of its turn is player 100001.
constexpr int32_t kDefenderBase = 100000;     // each enter turn's defender is this plus the turn's mode
// Kind and amount have to agree with the findenemycost row that SetUp adds, because the search
// test puts exactly this much into the bag and expects the click to be accepted.
constexpr EType kPriceKind = EType::TYPE_R1;  // the search price's kind
constexpr int64_t kPrice = 250;

// Runs the HUD against a local server that plays a scenario file. SetUp logs in, Enter sends a
// real enter request, waits for the fight event and then opens the HUD, so the widgets are filled
// from the server's reply and not from records built in the test. The manager, the HUD and the
// battle world are reached through statics, which is why TearDown takes them down by hand.
class UIBattleControlServerTest : public PopupTest {
protected:
    void SetUp() override {
        RegisterBattleDialogs();
        // Rows exist for the two units and the hero the tests expect on the bar. The entries 9999,
        // 901 and 902 show up there without a row in these tables.
        AddConfigRows<JCUnit>("unit.json", R"({"unit": {
            "302": {"id": 302, "group": 1, "storage": 1, "model": 3020},
            "310": {"id": 310, "group": 3, "storage": 2, "air": 1, "model": 3100}}})");
        AddConfigRows<JCBuilding>("building.json", R"({"building": {
            "1": {"id": 1, "model": 1, "hp": [100]}, "2": {"id": 2, "model": 2, "hp": [100]}}})");
        AddConfigRows<JCHero>("hero.json", R"({"hero": {"6001": {"id": 6001, "model": 16001}}})");
        AddConfigRows<JCNormal>("normal.json", R"({"normal": {"findenemycost": [{"type": 21, "number": 250}]}})");
        Localization::Instance()->SetCurrentLanguage("English");
        // The keys are the ids of the weapon records, not the weapon kinds: the bar lists the
        // kinds 901 and 902.
        weapons->carried.InsertOrAssign(81, 2);  // both super weapons of the player's record are carried
        weapons->carried.InsertOrAssign(82, 1);
        // A fatal failure here makes gtest skip the test body, so no test runs without a login.
        // Scenario() is called from SetUp and not from a constructor, where a derived fixture's
        // override would not be reached yet.
        ASSERT_TRUE(net.Start(Scenario()));
        ASSERT_TRUE(net.LogIn());
    }
    void TearDown() override {
        // The HUD goes before the world it is laid over.
        if (UIBattleControl* hud = UIBattleControl::Instance()) {
            hud->Dispose();
        }
        BattleWorld::Destroy();
        SuperWeaponPort::Install(nullptr);
    }
    virtual const char* Scenario() const { return "battle-hud.json"; }

    /// Enters a battle of `mode` through the server and opens the HUD by its name over it.
    UIBattleControl* Enter(Mode mode) {
        // A loop over modes calls this repeatedly, so the HUD of the previous turn is disposed and
        // a frame is run before the next battle is entered. Pointers from an earlier Enter must
        // not be used after this.
        if (UIBattleControl* hud = UIBattleControl::Instance()) {
            hud->Dispose();
            h.RunFrames(1);
        }
        // Taken before the request so that the wait below needs a new event. The tap lives as long
        // as the test, and a fixed target of one would be met at once from the second turn on.
        const size_t before = fights.Count<Fight>();
        BattleMgr::Instance()->ReqEnterBattle(1, mode, true, "", 0, 0);
        if (!net.Pump([&] { return fights.Count<Fight>() > before; })) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded without leaving and null is returned; callers check it with ASSERT_NE.
            ADD_FAILURE() << "no battle of mode " << static_cast<int>(mode);
            return nullptr;
        }
        return OpenByName<UIBattleControl>("UIBattleControl");
    }
    static std::vector<int32_t> BarOrder(const UIBattleControl& hud) {
        std::vector<int32_t> ids;
        for (const auto& cell : hud.Cells()) {
            // Reads the ids in cell order, so the result is compared with the order on the screen
            // and not just with the set of entries.
            ids.push_back(cell->GetComponent<BattleUnitItem>()->unitSetData->cfgId);
        }
        return ids;
    }
    static eng::SceneObject* Widget(UIBattleControl& hud, const char* name) {
        return hud.GameObject().GetComponent<UILink>()->Get(name);
    }
    // ShownSelf turns a null object into false and looks at the object's own flag, so a widget
    // under a hidden parent can still count as shown.
    static bool Shown(UIBattleControl& hud, const char* name) { return ShownSelf(Widget(hud, name)); }
    static std::string TextOf(UIBattleControl& hud, const char* name) {
        return hud.GameObject().GetComponent<UILink>()->Get<eng::Text>(name)->text();
    }
    /// Waits until `count` enter requests were sent and none waits for its reply.
    bool Settled(size_t count) {
        // The count runs over the whole test and is compared for equality, so an extra request
        // makes the wait fail just as a lacking one does.
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        return net.Pump(
            [&] { return net.Sent("game.enterBattle") == count && !wire.IsWaittingMsg("game.enterBattle"); });
    }

    LocalServerLogin net{h};
    eng::test::UiDriver ui{h};
    EventTap<Fight> fights;
    // The fakes are installed while the members are initialised, before SetUp runs; SetUp relies
    // on this when it fills `carried`.
    std::shared_ptr<FakeSuperWeapons> weapons = InstallFake<FakeSuperWeapons>();
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
};

TEST_F(UIBattleControlServerTest, EachModeTheServerEntersShowsTheBarTheDefenderAndTheModesPanels) {
    // The server answers the enters in this order, each with the defender of its mode.
    struct Case {
        Mode mode;
        bool search, pvp, pve, res, r5;
    };
    // The order has to follow the scenario's replies. The last column is read only when the fourth
    // is true, so its value for BattleGroupHeroEquip, for example, is not compared.
    const std::vector<Case> cases = {
        {Mode::BattleGroupHonor, true, true, false, true, false},
        {Mode::BattleGroupDungeons_0, false, false, true, true, true},
        {Mode::BattleGroupHeroEquip, false, false, true, false, true},
        {Mode::BattleHeroExperience, false, false, false, false, true},
        {Mode::BattleGroupRevengeX, false, true, false, true, true},
        {Mode::BattleGroupBandit, false, true, false, false, true},
        {Mode::BattleGroupXmas, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Created anew for each mode and before Enter, because the plot event is fired while the
        // HUD opens; the count of one below is then this turn's alone.
        EventTap<Plot> plots;
        UIBattleControl* hud = Enter(c.mode);
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(BattleMgr::Instance()->BattleMode(), c.mode);
        ASSERT_NE(BattleMgr::Instance()->PlayerDefender().PlayerData, nullptr);
        EXPECT_EQ(BattleMgr::Instance()->PlayerDefender().PlayerData->player_id,
                  kDefenderBase + static_cast<int32_t>(c.mode))
            << "the battle is the one of this mode's own enter reply";
        // The reinforcement entry 9999 leads, then the hero, the super weapons by rising id, the
        // land unit and the air unit.
        EXPECT_EQ(BarOrder(*hud), (std::vector<int32_t>{9999, 6001, 901, 902, 302, 310}));
        ASSERT_EQ(plots.Of<Plot>().size(), 1u);
        const Plot plot = plots.Of<Plot>()[0];
        ASSERT_NE(plot.triggerValue, nullptr);
        ASSERT_EQ(plot.triggerValue->size(), 3u);
        // The mode comes first and a 1 last; of the value between them just the presence is
        // checked, through the size.
        EXPECT_EQ(plot.triggerValue->front(), static_cast<int32_t>(c.mode));
        EXPECT_EQ(plot.triggerValue->back(), 1);
        EXPECT_EQ(Shown(*hud, "btnSearCh"), c.search);
        EXPECT_EQ(Shown(*hud, "goPVPInfo"), c.pvp);
        EXPECT_EQ(Shown(*hud, "goPVEInfo"), c.pve);
        EXPECT_EQ(Shown(*hud, "goResInfo"), c.res);
        if (c.res) {
            // The uranium counter is switched as a group, so the flag sits on the label's parent.
            EXPECT_EQ(ShownSelf(Widget(*hud, "txtNumU")->parent()), c.r5);
        }
        EXPECT_TRUE(Shown(*hud, "btnAuto"));
        EXPECT_TRUE(Shown(*hud, "btnAll"));
    }
    EXPECT_EQ(net.Sent("game.enterBattle"), cases.size());
    // The index counts from zero, so 5 is the sixth turn, BattleGroupBandit, whose mode number
    // travels as "group".
    EXPECT_NE(net.Body("game.enterBattle", 5).find(R"("group":20011)"), std::string::npos);
}

TEST_F(UIBattleControlServerTest, TheRevengeStagePanelShowsTheStagesHonourAndLootOrAQuestionMarkWithoutHonour) {
    // Stage 1 of 20006 rewards honour item 5002 and resources; stage 1 of 20007 only another item.
    AddConfigRows<JCPVEStage>("pve_stage.json", R"({"pve_stage": {
        "20006": [{"level": 1, "group": 20006, "player_id": 9061, "rewards": [
            {"type": 1, "id": 5002, "number": 40}, {"type": 21, "id": 0, "number": 12345},
            {"type": 25, "id": 0, "number": 7}]}],
        "20007": [{"level": 1, "group": 20007, "player_id": 9071, "rewards": [{"type": 1, "id": 5003, "number": 9}]}]}})");
    // Comes after the stage rows are added and before the first battle is entered.
    BattlePlayerMgr::Instance()->InitConfig();
    struct Case {
        Mode mode;
        const char* honour;
        const char* metal;
        const char* uranium;
    };
    for (const Case c :
         {Case{Mode::BattleGroupRevengeX, "40", "12,345", "7"}, Case{Mode::BattleGroupRevengeV, "?", "0", "0"}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Chosen before Enter, since the stage panel is filled while the HUD opens. In the first
        // turn the three rewards become "40", "12,345" and "7"; in the second the single item 5003
        // is no honour item, which leaves "?" and two zeros.
        BattlePlayerMgr::Instance()->SetRevengeType(static_cast<int32_t>(c.mode));
        UIBattleControl* hud = Enter(c.mode);
        ASSERT_NE(hud, nullptr);
        EXPECT_TRUE(Shown(*hud, "goLeftCenter"));
        EXPECT_EQ(TextOf(*hud, "textHonor"), c.honour);
        EXPECT_EQ(TextOf(*hud, "txtNumMetal"), c.metal) << "a stage's loot is its rewards, not the defender's stores";
        EXPECT_EQ(TextOf(*hud, "txtNumU"), c.uranium);
        EXPECT_TRUE(ShownSelf(Widget(*hud, "txtNumU")->parent()));
    }
    // The manager is a singleton, so the chosen type would otherwise stay set after this test.
    BattlePlayerMgr::Instance()->SetRevengeType(0);
}

class UIBattleControlSearchTest : public UIBattleControlServerTest {
protected:
    // Swaps the server's script while login, configuration and cleanup stay those of the base
    // fixture.
    const char* Scenario() const override { return "battle-hud-search.json"; }
};

TEST_F(UIBattleControlSearchTest, ASearchClosesTheCloudsAsksForTheNextOpponentAndLaysTheScreenOutForHim) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    // Makes sure the first enter is finished, so the counts 2 and 3 below belong to the two
    // searches.
    ASSERT_TRUE(Settled(1));
    EXPECT_EQ(TextOf(*hud, "txtNumMetal"), "12,345");
    EXPECT_EQ(TextOf(*hud, "txtNumOil"), "999");
    // Holding exactly the price is enough. The same holding also lets the second click send its
    // request.
    bag->owned[kPriceKind] = kPrice;

    EventTap<CEvent::BattleEvt::OnEnemyPlayerChange> changes;
    ASSERT_TRUE(ui.Click("UIBattleControl/btnSearCh"));
    EXPECT_EQ(UIPopupTips::tips(), "") << "the price is held";
    EXPECT_FALSE(GameConnector::Instance()->Network().IsWaittingMsg("game.enterBattle"))
        << "the request waits for the clouds";
    ASSERT_TRUE(Settled(2));
    // A find result of 0 means that the body starts with this text, so the search asks for mode 1
    // again with a zero argument.
    EXPECT_EQ(net.Body("game.enterBattle", 1).find(R"({"arg":0,"group":1)"), 0u) << net.Body("game.enterBattle", 1);
    ASSERT_TRUE(net.Pump([&] { return changes.Count<CEvent::BattleEvt::OnEnemyPlayerChange>() == 1; }));
    EXPECT_EQ(BattleMgr::Instance()->PlayerDefender().PlayerData->player_id, 100101);
    EXPECT_EQ(TextOf(*hud, "txtNumMetal"), "777") << "the layout is run again for the new opponent";
    EXPECT_EQ(TextOf(*hud, "txtNumOil"), "0");
    EXPECT_EQ(TextOf(*hud, "txtNextCost"), "250");

    // The server refuses the next search: the player is told, the opponent and the screen stay.
    ASSERT_TRUE(ui.Click("UIBattleControl/btnSearCh"));
    // The third request does go out; the refusal comes from the server and not from the price
    // check.
    ASSERT_TRUE(Settled(3));
    ASSERT_TRUE(net.Pump([] { return UIPopupDialog::_showCtx().Content == "T:oreswar_inproject"; }))
        << UIPopupDialog::_showCtx().Content;
    // Gives a late opponent change time to arrive before the count is compared again.
    Run(0.5);
    EXPECT_EQ(changes.Count<CEvent::BattleEvt::OnEnemyPlayerChange>(), 1u);
    EXPECT_EQ(BattleMgr::Instance()->PlayerDefender().PlayerData->player_id, 100101);
    EXPECT_EQ(TextOf(*hud, "txtNumMetal"), "777");
}

}  // namespace
}  // namespace wendle::test
