// The battle control HUD opened by its registered name over a battle the manager entered: the deploy bar and its
// order, the mode layouts, the buttons and their events, and the reactions to placements and phases.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/CollectSymbolMgrPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/hud/BattleArmyCnt.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "battle/ui/hud/HudTestSupport.h"
#include "battle/ui/hud/UIBattleControl.h"
#include "battle/ui/hud/UIBattleWeaponInfo.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleMapPort.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/app/Screen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/TriggerPlotMgr.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/ports/BlankBattleMap.h"
#include "support/ports/FakeAudio.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/PopupFixture.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

using Mode = EBattleGroupType;
using Op = CEvent::BattleEvt::CommonOperationEvent;
using OpType = Op::eType;
using PlaceType = UnitPlaceData::PlaceType;

// Answers from a plain flag that a test can flip through the fixture's `symbols` before it opens
// the HUD. It starts closed, so the tip stays out of the way of the other tests.
class OpenSymbols final : public CollectSymbolMgrPort {
public:
    bool IsActivityOpen() override { return open; }
    bool open = false;
};

// Gives a fixed opponent name, which the stage panel test looks for in the panel's label.
class NamedSeaMap final : public SeaMapMgrPort {
public:
    std::string selectAIUnitName() override { return "Pirate cove"; }
};

// Opens the HUD without a server: Enter hands the manager a battle built from records made here,
// and the tests then click buttons through UiDriver or fire the events the battle would fire. What
// the HUD does in return is read from its widgets and from event taps. The destructor undoes the
// static state the constructor and the tests leave behind.
class UIBattleControlTest : public PopupTest {
protected:
    // The price choice is a constructor argument because the rows are added here, where a virtual
    // call would not reach a derived fixture. With false the normal table has no findenemycost
    // entry.
    explicit UIBattleControlTest(bool withPrice = true) {
        RegisterBattleDialogs();
        // The attacker owns no 304, so it is not on the bar; its row is there for the weapon panel
        // test, which drops a unit of a second group.
        AddConfigRows<JCUnit>("unit.json", R"({"unit": {
            "302": {"id": 302, "group": 1, "storage": 1, "model": 3020},
            "304": {"id": 304, "group": 2, "storage": 2, "model": 3040},
            "310": {"id": 310, "group": 3, "storage": 2, "air": 1, "model": 3100}}})");
        AddConfigRows<JCBuilding>("building.json", R"({"building": {
            "1": {"id": 1, "model": 1, "hp": [100]}, "2": {"id": 2, "model": 2, "hp": [100]}}})");
        AddConfigRows<JCHero>("hero.json", R"({"hero": {"6001": {"id": 6001, "model": 16001}}})");
        AddConfigRows<JCNormal>("normal.json", withPrice
                                                   ? R"({"normal": {"findenemycost": [{"type": 21, "number": 250}]}})"
                                                   : R"({"normal": {}})");
        // The members are initialised before the constructor body runs, so `symbols` already
        // points to its object here.
        CollectSymbolMgrPort::Install(symbols);
        Localization::Instance()->SetCurrentLanguage("English");
    }
    // This body runs before the members and the base fixture are destroyed, so the harness is
    // still there while the HUD and the world are taken down.
    ~UIBattleControlTest() override {
        if (UIBattleControl* hud = UIBattleControl::Instance()) {
            hud->Dispose();
        }
        BattleWorld::Destroy();
        CollectSymbolMgrPort::Install(nullptr);
    }

    /// The attacker: five land units 302, one air unit 310, hero 6001 in base 1, super weapons 902 (two) and 901,
    /// and reinforcements.
    static std::shared_ptr<CJsonPlayer> Attacker() {
        // A new record for each battle, so that what a test changes in one attacker does not reach
        // the next Enter.
        auto p = std::make_shared<CJsonPlayer>();
        p->player_id = 10001;
        // The ids 11 to 15 give five units of one type, which the bar merges into a single cell
        // with the total 5.
        for (int64_t id = 11; id <= 15; ++id) {
            auto u = std::make_shared<CJsonUnit>();
            u->id = id;
            u->type = 302;
            p->units.InsertOrAssign(id, u);
        }
        auto air = std::make_shared<CJsonUnit>();
        air->id = 21;
        air->type = 310;
        p->units.InsertOrAssign(21, air);
        auto hero = std::make_shared<CJsonHero>();
        hero->id = 51;
        hero->hero_type = 6001;
        hero->build_id = 1;
        p->hero.InsertOrAssign(51, hero);
        // The id 81 belongs to 902 and 82 to 901, so the record's order is the reverse of the
        // expected bar order and the test notices if the sorting is lost.
        for (auto [id, type, count] : {std::tuple{81, 902, 2}, std::tuple{82, 901, 1}}) {
            auto w = std::make_shared<CJsonSuperWeapon>();
            w->id = id;
            w->type = type;
            w->lev = 1;
            w->count = count;
            p->super_weapon.InsertOrAssign(id, w);
        }
        // It has the type of the land units but sits in its own map: it appears as the entry 9999
        // and does not raise the count of 302 to six.
        auto reinforce = std::make_shared<CJsonUnit>();
        reinforce->id = 91;
        reinforce->type = 302;
        p->reinforcements.InsertOrAssign(91, reinforce);
        return p;
    }
    /// Enters a battle of `mode` against `defenderId` (the enter request waits for no server) and opens the HUD by its
    /// name; the enter reply's loot is `loot`.
    UIBattleControl* Enter(Mode mode, std::array<int32_t, 3> loot = {}, int64_t defenderId = 20002) {
        // Tests that go through several modes call this again and again; the old HUD is disposed
        // and a frame run first, which leaves earlier HUD and cell pointers stale.
        if (UIBattleControl* hud = UIBattleControl::Instance()) {
            hud->Dispose();
            h.RunFrames(1);
        }
        BattleMgr& mgr = *BattleMgr::Instance();
        // The request comes first and the battle's data second, the order a real enter has;
        // InitializeBattleInfo stands in for the reply.
        mgr.ReqEnterBattle(1, mode, true, "", 0, 0);
        BattleCreateInfo info;
        info.mode = mode;
        info.playerAttack.PlayerData = Attacker();
        info.playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
        info.playerDefense.PlayerData->player_id = defenderId;
        // The kind serves as building id, building type and, less one, as index into the loot:
        // kind 1 stores loot[0] and kind 2 stores loot[1].
        for (int32_t kind : {1, 2}) {  // a metal and an oil factory holding the loot
            auto factory = std::make_shared<CJsonBuilding>();
            factory->id = kind;
            factory->type = kind;
            factory->level = 1;
            factory->store = loot[static_cast<size_t>(kind - 1)];
            info.playerDefense.PlayerData->building.InsertOrAssign(kind, factory);
        }
        mgr.InitializeBattleInfo(info);
        return OpenByName<UIBattleControl>("UIBattleControl");
    }
    static std::vector<int32_t> BarOrder(const UIBattleControl& hud) {
        std::vector<int32_t> ids;
        for (const auto& cell : hud.Cells()) {
            ids.push_back(cell->GetComponent<BattleUnitItem>()->unitSetData->cfgId);
        }
        return ids;
    }
    // Gives the first cell with this id, or null when the bar has none. The tests use the result
    // unchecked, so they ask for entries that Attacker() supplies.
    static BattleUnitItem* Cell(const UIBattleControl& hud, int32_t cfgId) {
        for (const auto& cell : hud.Cells()) {
            auto* item = cell->GetComponent<BattleUnitItem>();
            if (item->unitSetData->cfgId == cfgId) {
                return item;
            }
        }
        return nullptr;
    }
    static eng::SceneObject* Widget(UIBattleControl& hud, const char* name) {
        return hud.GameObject().GetComponent<UILink>()->Get(name);
    }
    static bool Shown(UIBattleControl& hud, const char* name) { return ShownSelf(Widget(hud, name)); }
    static std::string TextOf(UIBattleControl& hud, const char* name) {
        return hud.GameObject().GetComponent<UILink>()->Get<eng::Text>(name)->text();
    }
    template <class E>
    void Fire(const E& e) {
        // The sender is the fixture, which keeps these events apart from the HUD's own, whose
        // sender the tests compare with EventSender(hud).
        CEventManager::FireEvent(EventSender(this), e);
    }
    // Fires just the announcement. A test that needs the manager itself in a phase sets it through
    // SimulatePhaseChange or a state notice, as the retreat tests do.
    void Phase(BattlePhase p) {
        CEvent::BattleEvt::OnPhaseChangeEvent e;
        e.phase = p;
        Fire(e);
    }

    std::shared_ptr<OpenSymbols> symbols = std::make_shared<OpenSymbols>();
    eng::test::UiDriver ui{h};
};

TEST_F(UIBattleControlTest, TheBarShowsTheReinforcementHeroesSuperWeaponsLandAndAirUnitsInThatOrder) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(BarOrder(*hud), (std::vector<int32_t>{9999, 6001, 901, 902, 302, 310}));
    BattleUnitItem* land = Cell(*hud, 302);
    // The count is written straight into the entry, so the cell has to be told to redraw its
    // label. With three of five placed it reads "3/5".
    land->unitSetData->placed = 3;  // the session counted three drops
    land->RefreshCurrenSoliderCount();
    EXPECT_EQ(land->soilderCountText->text(), "3/5");
    // A super weapon shows its count without the placed part, and the reinforcement entry shows no
    // count.
    EXPECT_EQ(Cell(*hud, 902)->soilderCountText->text(), "2");
    EXPECT_EQ(Cell(*hud, 9999)->soilderCountText->text(), "");
    EXPECT_EQ(SpriteOf(Cell(*hud, 9999)->Icon.get()), "daily7");
    BattleUnitItem* hero = Cell(*hud, 6001);
    EXPECT_FALSE(ShownSelf(hero->soilderPoint.get()));
    EXPECT_EQ(hero->iconBG->color(), eng::Color(0.5176471f, 0.50980395f, 0.13725491f, 1));
    // Compares the pointers and not the contents: a copy in the cell would look the same here but
    // miss later placements.
    EXPECT_EQ(BattleMgr::Instance()->SelfPlaceUnits().at(302).get(), land->unitSetData.get())
        << "the cell shows the session's own entry";

    // A placed super weapon counts into the session's entry, which the session's own check reads.
    CEvent::BattleInputCmdEvt::OnPlaceWeaponEvent placed;
    // The event carries the weapon's kind, 902, and not its record id 81.
    placed.weaponType = 902;
    Fire(placed);
    EXPECT_EQ(BattleMgr::Instance()->SelfPlaceUnits().at(902)->placed, 1);
}

TEST_F(UIBattleControlTest, SortingKeepsOneReinforcementOrdersTwoSuperWeaponsAndDropsAnUnknownKindWithItsLog) {
    // Switched on before the sorting, as the test also looks for the log line about the unknown
    // kind.
    ASSERT_TRUE(SetDebugSwitch(true));
    // The kind is given as a number so that a value outside the known ones can be tried. In this
    // list 0 is a land unit, 1 an air unit, 2 a hero and 3 a super weapon; 9999 also has kind 0
    // and is told apart by its id.
    auto entry = [](int32_t cfgId, int32_t type) {
        auto e = std::make_shared<UnitPlaceData>();
        e->cfgId = cfgId;
        e->type = static_cast<PlaceType>(type);
        e->count = cfgId;  // tells two entries of one id apart
        return e;
    };
    // Nine entries go in and seven come out: 777 is dropped for its kind 7, and of the two 9999
    // entries one remains. The inputs are mixed so that no group already stands in its place.
    const std::vector<std::shared_ptr<UnitPlaceData>> list = {entry(310, 1), entry(9999, 0), entry(902, 3),
                                                              entry(777, 7), entry(302, 0),  entry(6001, 2),
                                                              entry(901, 3), entry(9999, 0), entry(304, 0)};
    // Index 7 is the second 9999. The first keeps the count 9999, so a 1 at the front of the
    // result proves which of them was kept.
    list[7]->count = 1;  // the last reinforcement entry
    eng::test::LogCapture logs;
    const auto sorted = UIBattleControl::SortUnitPlaceData(&list);
    std::vector<int32_t> ids;
    for (const auto& e : sorted) {
        ids.push_back(e->cfgId);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{9999, 6001, 901, 902, 302, 304, 310}));
    EXPECT_EQ(sorted.front()->count, 1) << "only the last reinforcement entry";
    bool logged = false;
    // Other lines may be logged as well, so one match anywhere is enough.
    for (const auto& [type, text] : logs.Messages()) {
        logged = logged || text.find("战斗项数据异常") != std::string::npos;
    }
    EXPECT_TRUE(logged);

    // Without a reinforcement or a hero the super weapons lead, and the pair is still put in
    // rising order.
    const std::vector<std::shared_ptr<UnitPlaceData>> one = {entry(902, 3), entry(302, 0), entry(901, 3)};
    ids.clear();
    for (const auto& e : UIBattleControl::SortUnitPlaceData(&one)) {
        ids.push_back(e->cfgId);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{901, 902, 302}));
    // A lone super weapon has no partner to be compared with and must still come out ahead of the
    // air unit.
    const std::vector<std::shared_ptr<UnitPlaceData>> single = {entry(902, 3), entry(901, 1)};
    EXPECT_EQ(UIBattleControl::SortUnitPlaceData(&single).front()->cfgId, 902);
    // A null list is allowed and gives an empty result.
    EXPECT_TRUE(UIBattleControl::SortUnitPlaceData(nullptr).empty());
}

TEST_F(UIBattleControlTest, EachModeShowsItsPanels) {
    struct Case {
        Mode mode;
        bool search, leftCenter, pvp, pve, res, bossDmg, army;
        // Rows that leave this out get false; it is compared only in modes whose `res` is true.
        bool r5 = false;  ///< the uranium counter's group, where the loot shows
    };
    // The columns follow the struct: search, leftCenter, pvp, pve, res, bossDmg, army and, where
    // given, r5. Guide and Playback, for instance, differ just in r5.
    const std::vector<Case> cases = {
        {Mode::BattleGroupHonor, true, false, true, false, true, false, false, false},
        {Mode::BattleGroupDungeons_0, false, false, false, true, true, false, false, true},
        {Mode::BattleGroupHeroEquip, false, false, false, true, false, false, false},
        {Mode::BattleHeroExperience, false, false, false, false, false, false, false},
        {Mode::CampaignDefense, false, false, true, false, false, true, true},
        {Mode::CampaignBoss, false, false, false, false, false, true, false},
        {Mode::BattleGroupArena, false, false, true, false, false, false, false},
        {Mode::BattleGroupRevengeX, false, true, true, false, true, false, false, true},
        {Mode::BattleGroupStraddlePVP, true, false, true, false, true, false, false, false},
        {Mode::BattleGroupXmas, false, false, true, false, false, false, false},
        {Mode::BattleGroupBandit, false, false, true, false, false, false, false},
        {Mode::Playback, true, false, true, false, true, false, false, false},
        {Mode::Guide, true, false, true, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        UIBattleControl* hud = Enter(c.mode);
        // A fatal failure ends the whole loop, since the checks below would go through a null HUD.
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(Shown(*hud, "btnSearCh"), c.search);
        EXPECT_EQ(Shown(*hud, "goLeftCenter"), c.leftCenter);
        EXPECT_EQ(Shown(*hud, "goPVPInfo"), c.pvp);
        EXPECT_EQ(Shown(*hud, "goPVEInfo"), c.pve);
        EXPECT_EQ(Shown(*hud, "goResInfo"), c.res);
        EXPECT_EQ(Shown(*hud, "goUnionBossDmg"), c.bossDmg);
        EXPECT_EQ(Shown(*hud, "goArmyCnt"), c.army);
        if (c.res) {
            EXPECT_EQ(ShownSelf(Widget(*hud, "txtNumU")->parent()), c.r5);
        }
        // The battle has not begun in any of these modes, so the hint is up and the start button
        // hidden whatever the panels are.
        EXPECT_TRUE(Shown(*hud, "texttips"));
        EXPECT_FALSE(Shown(*hud, "btnStartBattle"));
        // The one mode in the table in which the player defends: the two deploy buttons are gone
        // and the damage title and the hint get texts of their own.
        const bool defence = c.mode == Mode::CampaignDefense;
        EXPECT_EQ(Shown(*hud, "btnAuto"), !defence);
        EXPECT_EQ(Shown(*hud, "btnAll"), !defence);
        if (defence) {
            EXPECT_EQ(TextOf(*hud, "txtDmgTitle"), "T:campaign_text_298");
            EXPECT_EQ(TextOf(*hud, "texttips"), "T:campaign_text_227");
        }
    }
}

TEST_F(UIBattleControlTest, InTheHeroArenaTheScreenOnlyShowsTheHintAndTheAutoAndAllInButtons) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHeroArena);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(Shown(*hud, "texttips"));
    EXPECT_TRUE(Shown(*hud, "btnAuto"));
    EXPECT_TRUE(Shown(*hud, "btnAll"));
    EXPECT_FALSE(Shown(*hud, "btnStartBattle"));
    // The panels stay as the layout has them: the synthesised labels keep their names as text.
    EXPECT_EQ(TextOf(*hud, "txtNextCost"), "txtNextCost") << "no opponent panel is filled";
    EXPECT_EQ(TextOf(*hud, "textPVEName"), "textPVEName") << "nor a stage panel";
}

TEST_F(UIBattleControlTest, TheSearchPanelShowsThePriceTheLootAndTheCollectSymbolTipInHonourBattles) {
    // Set before Enter, because the tip is decided while the HUD opens. The flag stays true for
    // the later modes, so the tip's absence there comes from the mode.
    symbols->open = true;
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf(*hud, "txtNextCost"), "250");
    EXPECT_TRUE(Shown(*hud, "goCollectSymbolTip"));
    // Enter was given no loot, so both factories store zero.
    EXPECT_EQ(TextOf(*hud, "txtNumMetal"), "0");
    EXPECT_FALSE(ShownSelf(Widget(*hud, "txtNumU")->parent())) << "no uranium in honour battles";
    EXPECT_EQ(TextOf(*hud, "textLv"), "0");

    // Replaces the HUD; the pointer has to be taken anew because the old one was disposed.
    hud = Enter(Mode::BattleGroupStraddlePVP);
    EXPECT_FALSE(Shown(*hud, "goCollectSymbolTip")) << "only in honour battles";
    EXPECT_FALSE(ShownSelf(Widget(*hud, "txtNumU")->parent()));
    hud = Enter(Mode::BattleGroupDungeons_0);
    EXPECT_TRUE(ShownSelf(Widget(*hud, "txtNumU")->parent()));
    // This test installs no sea map port, so there is no name to show.
    EXPECT_EQ(TextOf(*hud, "textPVEName"), "") << "no computer opponent chosen";
}

class UIBattleControlNoPriceTest : public UIBattleControlTest {
protected:
    // Leaves the findenemycost entry out of the normal table; the rest of the set-up is the same.
    UIBattleControlNoPriceTest() : UIBattleControlTest(false) {}
};

TEST_F(UIBattleControlNoPriceTest, WithoutAFindEnemyPriceTheCostReadsErrorAndASearchOnlyShowsTheTip) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf(*hud, "txtNextCost"), "ERROR!!");
    // Listens from before the click, so that an opponent change started by it would be recorded.
    EventTap<CEvent::BattleEvt::OnEnemyPlayerChange> tap;
    ASSERT_TRUE(ui.Click("UIBattleControl/btnSearCh"));
    EXPECT_EQ(UIPopupTips::tips(), "T:not_enough_resource_tip");
    // Longer than the 0.35 s the clouds need to close, so a search that had started in spite of
    // the tip would have got past them.
    Run(1);
    EXPECT_EQ(tap.All().size(), 0u);
}

TEST_F(UIBattleControlTest, ASearchShortOfThePriceOnlyShowsTheTip) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    // The price row exists here, unlike in the test above, and the refusal comes from the player's
    // holdings.
    ASSERT_TRUE(ui.Click("UIBattleControl/btnSearCh"));
    EXPECT_EQ(UIPopupTips::tips(), "T:not_enough_resource_tip") << "the player holds none of the 250";
}

TEST_F(UIBattleControlTest, ARetreatBeforeTheFightLeavesAtOnceAndAsksToFinishOnceTheCloudsAreClosed) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    // One tap records both kinds of event, so their order can be read from its names.
    EventTap<Op, CEvent::ExitBattleFromSelf> tap;
    ASSERT_TRUE(ui.Click("UIBattleControl/btnkBtn"));
    EXPECT_EQ(tap.Names(), (Names{"ExitBattleFromSelf"})) << "the finish waits for the clouds";
    // Stops short of the 0.35 s on purpose: the finish must not have been fired yet at 0.25 s.
    Run(0.25);
    EXPECT_EQ(tap.Count<Op>(), 0u) << "the clouds take 0.35 s to close";
    EXPECT_TRUE(Until([&] { return tap.Count<Op>() == 1; }));
    ASSERT_EQ(tap.Names(), (Names{"ExitBattleFromSelf", "CommonOperationEvent"}));
    EXPECT_EQ(tap.Of<Op>()[0].type, OpType::ExitToCity);
    // The second recorded event is the finish, and it has to name the HUD as its sender.
    EXPECT_EQ(tap.All()[1].sender, EventSender(hud));
}

TEST_F(UIBattleControlTest, TheLootCountersGroupTheirDigitsAndNeverGoBelowZero) {
    struct Case {
        std::array<int32_t, 3> loot;
        const char* metal;
        const char* oil;
    };
    // The first case reaches the grouping of thousands. The second puts a negative store in one
    // counter and a number too short for a separator in the other, so -5 becomes "0" while 999
    // stays as it is.
    for (const Case c : {Case{{12345, 0, 0}, "12,345", "0"}, Case{{-5, 999, 0}, "0", "999"}}) {
        SCOPED_TRACE(c.metal);
        UIBattleControl* hud = Enter(Mode::BattleGroupDungeons_0, c.loot);
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(TextOf(*hud, "txtNumMetal"), c.metal);
        EXPECT_EQ(TextOf(*hud, "txtNumOil"), c.oil);
    }
}

TEST_F(UIBattleControlTest, TheStagePanelNamesTheSeaMapsOpponentAndTheToggleIsInertOutsideTheNewLayout) {
    // Installed before Enter because the name is asked for while the panel is filled.
    SeaMapMgrPort::Install(std::make_shared<NamedSeaMap>());
    UIBattleControl* hud = Enter(Mode::BattleGroupDungeons_1);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf(*hud, "textPVEName"), "Pirate cove");
    // The label already has its text, so the port can be emptied before the toggle is tried.
    SeaMapMgrPort::Install(nullptr);

    EXPECT_TRUE(Shown(*hud, "goOld"));
    EXPECT_FALSE(Shown(*hud, "goNew"));
    EventTap<Op> tap;
    // The flag is static and may have either value here, so the test compares it with itself and
    // not with a fixed value.
    const bool control = BattleMgr::IsCanContrl();
    auto* toggle = hud->GameObject().GetComponent<UILink>()->Get<eng::Toggle>("toggleAuto");
    // Flips whatever the toggle has now, so that a real change of value takes place.
    toggle->SetIsOn(!toggle->isOn());
    EXPECT_EQ(tap.All().size(), 0u) << "the toggle belongs to the new layout only";
    EXPECT_EQ(BattleMgr::IsCanContrl(), control);
}

TEST_F(UIBattleControlTest, ARetreatWhileFightingWithEveryUnitSafeFinishesAndLeavesAtOnce) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    // Called after the HUD is open, so the screen keeps the layout of the honour battle while the
    // manager moves to the guide.
    BattleMgr::Instance()->ReqEnterGuide();  // a mode whose phase the manager may be told
    BattleMgr::Instance()->SimulatePhaseChange(BattlePhase::Fighting);
    EventTap<Op, CEvent::ExitBattleFromSelf> tap;
    ASSERT_TRUE(ui.Click("UIBattleControl/btnkBtn"));
    // The order is the reverse of a retreat before the fight: the finish is fired first and within
    // the click, with no wait for the clouds.
    EXPECT_EQ(tap.Names(), (Names{"CommonOperationEvent", "ExitBattleFromSelf"}));
    ASSERT_EQ(tap.Of<Op>().size(), 1u);
    EXPECT_EQ(tap.Of<Op>()[0].type, OpType::ExitToCity);
}

// A map whose retreat area is the ellipse of radius 1000 about the origin.
class RetreatMap final : public BlankBattleMap {
public:
    // Returning true says that the map has a retreat area; both radii are equal, so the ellipse is
    // a circle.
    bool TryGetRetreatArea(Ellipse& area) const override {
        area = Ellipse{{0, 0}, 1000, 1000};
        return true;
    }
    // Does nothing, as the tests have no area to draw.
    void RenderRetreatArea(bool) override {}
};

TEST_F(UIBattleControlTest, ARetreatWhileUnitsStandInTheRetreatAreaAsksFirstAndOnlyItsFirstButtonLeaves) {
    FileBattleSystems(GameSystemCatalogue());
    eng::ecs::World& world = CreateDefaultEntityWorld();
    // Map and dialogs are in place before the battle is entered and the button pressed. The
    // fixture's destructor does not empty these two ports, so the test does it at its end.
    BattleMapPort::Install(std::make_shared<RetreatMap>());
    auto dialogs = std::make_shared<FakeDialogs>();
    DialogsPort::Install(dialogs);
    // This is 281474976710656, far above the 20002 that Enter uses by default, which would count
    // as a computer opponent.
    constexpr int64_t kRealPlayer = int64_t{1} << 48;  // the first id of a real player, whose base a retreat loses
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor, {}, kRealPlayer);
    ASSERT_NE(hud, nullptr);
    // The phase is set by the notice a server would send, so the manager stays in the honour
    // battle; the guide used in the test above would change the mode.
    auto notice = std::make_shared<MsgNtfRspBattleState>();
    notice->data = std::make_shared<MsgNtfRspBattleState_Data>();
    notice->data->state = static_cast<int32_t>(BattlePhase::Fighting);
    notice->data->result = std::make_shared<CJsonBattleResult>();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = notice;
    Fire(CMessageEvent::MsgNtfEventBattleState(msg));
    // Checked as fatal, because in another phase the click would take the path of a retreat before
    // the fight and the dialog checks would mislead.
    ASSERT_EQ(BattleMgr::Instance()->CurrentPhase(), BattlePhase::Fighting);
    // One attacking unit inside the area.
    eng::ecs::EntityManager& em = world.Entities();
    // The components are those a unit on the field has, with the tag that marks it as the
    // attacker's.
    const eng::ecs::Entity unit = em.CreateEntity<HP, ConfigID, VisibleState, BattleEntityTag, Position, AttackerTag>();
    Position& at = em.WriteComponent<Position>(unit);
    at.position = {100, 50};
    at.center = {100, 50};
    // For the centre (100, 50) this gives 50 + 50 = 100 and 50 - 50 = 0, so the isometric centre
    // is (100, 0), well within the radius of 1000.
    at.centerIso = {at.center.y + at.center.x / 2.0f, at.center.y - at.center.x / 2.0f};
    // Gives the unit health, so it counts as alive.
    em.WriteComponent<HP>(unit).value = 10;
    // Confirms the set-up: false is the answer that makes the button ask before it leaves.
    ASSERT_FALSE(BattleMgr::Instance()->CheckAttackerUnitsInSafeArea());

    EventTap<Op, CEvent::ExitBattleFromSelf> tap;
    ASSERT_TRUE(ui.Click("UIBattleControl/btnkBtn"));
    const auto asked = dialogs->Of("open2");
    ASSERT_EQ(asked.size(), 1u);
    // Title, question, first button and second button, in this order; the callback below numbers
    // the buttons from 1.
    EXPECT_EQ(asked[0].texts,
              (std::vector<std::string>{"T:warning_title", "T:retreat_confirm", "T:btn_ok", "T:btn_cancel"}));
    EXPECT_EQ(tap.All().size(), 0u) << "nothing leaves before the answer";
    // The declining answer is tried first, since after the confirming one an event would already
    // be on record.
    asked[0].callback(2);
    EXPECT_EQ(tap.All().size(), 0u) << "the second button stays";
    asked[0].callback(1);
    ASSERT_EQ(tap.Names(), (Names{"CommonOperationEvent"})) << "the first button leaves, without the self-exit";
    EXPECT_EQ(tap.Of<Op>()[0].type, OpType::ExitToCity);
    BattleMapPort::Install(nullptr);
    DialogsPort::Install(nullptr);
}

TEST_F(UIBattleControlTest, TheButtonsGiveTheirCommandsAsEvents) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    h.RunFrames(2);
    EventTap<Op, CEvent::ExitBattleFromSelf> tap;
    ASSERT_TRUE(ui.Click("UIBattleControl/btnAll"));
    ASSERT_EQ(tap.Of<Op>().size(), 1u);
    EXPECT_EQ(tap.Of<Op>()[0].type, OpType::AllInSet);
    // The event carries the state asked for, not the present one: all-in is off, so the button
    // asks for true.
    EXPECT_TRUE(tap.Of<Op>()[0].boolValue) << "not all-in yet";
    EXPECT_EQ(tap.All()[0].sender, EventSender(hud));
    // The HUD repaints on the event and reads the static flag while doing so, so the flag has to
    // be set first.
    BattleWorld::SetUnitAllIn(true);
    Fire(CEvent::BattleEvt::OnSelectAllIn{});
    EXPECT_EQ(SpriteOf(Widget(*hud, "btnAll")->GetComponent<eng::Image>()), "ccbpng_all_in1");
    // The flag is static, so it is put back before the rest of the test runs.
    BattleWorld::SetUnitAllIn(false);

    ASSERT_TRUE(ui.Click("UIBattleControl/btnAuto"));
    EXPECT_EQ(tap.Of<Op>().back().type, OpType::AutoModeSet);
    // The click only asks for the change. The picture follows the event with the new value, which
    // the test fires itself; the tap records that one too.
    Op autoOn;
    autoOn.type = OpType::AutoModeSet;
    autoOn.boolValue = true;
    Fire(autoOn);
    EXPECT_EQ(SpriteOf(Widget(*hud, "btnAuto")->GetComponent<eng::Image>()), "ccbpng_auto_on1");

    struct Input {
        const char* text;
        bool fires;
    };
    // Just a positive whole number gets through. 305 has no row in the unit table, so the button
    // passes the number on without looking it up.
    for (const Input in : {Input{"305", true}, Input{"abc", false}, Input{"0", false}, Input{"-3", false}}) {
        SCOPED_TRACE(in.text);
        // Counted anew in each turn because the tap already holds the earlier events; the click
        // must add one for "305" and none for the others.
        const size_t before = tap.Of<Op>().size();
        hud->GameObject().GetComponent<UILink>()->Get<eng::InputField>("goInput")->SetText(in.text);
        ASSERT_TRUE(ui.Click("UIBattleControl/goBtnAdd"));
        ASSERT_EQ(tap.Of<Op>().size(), before + (in.fires ? 1 : 0));
        if (in.fires) {
            EXPECT_EQ(tap.Of<Op>().back().type, OpType::SelectCreateUnitType);
            EXPECT_EQ(tap.Of<Op>().back().intValue, 305);
        }
    }
}

TEST_F(UIBattleControlTest, ShowingFiresTheBattlePlotAndTheFightPhaseMovesTheShadowAndHidesTheDeployButtons) {
    // In place before the HUD opens, so the count of one below also shows that opening it played
    // nothing.
    auto audio = FakeAudio::Install();
    EventTap<CEvent::TriggerPlotEvent> plots;
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(plots.Of<CEvent::TriggerPlotEvent>().size(), 1u);
    const auto plot = plots.Of<CEvent::TriggerPlotEvent>()[0];
    EXPECT_EQ(plot.plotType, ETriggerPlotType::Battle);
    ASSERT_NE(plot.triggerValue, nullptr);
    EXPECT_EQ(plot.triggerValue->size(), 3u);
    // The first value is the number of the honour mode.
    EXPECT_EQ(plot.triggerValue->front(), 1);
    EXPECT_EQ(plot.triggerValue->back(), 1);

    Phase(BattlePhase::Fighting);
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].name, "soldier_air_alarm");
    EXPECT_EQ(audio->played[0].group, AudioGroupType::Bgm);
    EXPECT_FALSE(Shown(*hud, "texttips"));
    EXPECT_FALSE(Shown(*hud, "btnSearCh"));
    EXPECT_FALSE(Shown(*hud, "btnStartBattle"));
    // The table of modes has this panel hidden in honour battles when the HUD opens; the fight
    // phase brings it up.
    EXPECT_TRUE(Shown(*hud, "goArmyCnt"));
    eng::SceneObject* shadow = Widget(*hud, "imgPlaneShadow");
    EXPECT_TRUE(shadow->ActiveSelf());
    // Long enough for the shadow to finish its way. It is active during the flight and hides
    // itself at the end, so both states are checked.
    Run(5.1);
    EXPECT_FLOAT_EQ(shadow->transform().position().x, 946);
    EXPECT_FLOAT_EQ(shadow->transform().position().y, 419);
    EXPECT_FALSE(shadow->ActiveSelf()) << "hidden once it arrived";

    Phase(BattlePhase::Observe);
    // The new observation puts the shadow back at its starting side, ready for the next fight
    // phase.
    EXPECT_FLOAT_EQ(shadow->transform().position().x, -935);
    EXPECT_TRUE(Shown(*hud, "texttips")) << "the reset shows the hint again";
    AudioPort::Install(nullptr);
}

TEST_F(UIBattleControlTest, TheWeaponPanelShowsOncePerKindUntilTheNextObservation) {
    UIBattleControl* hud = Enter(Mode::BattleGroupHonor);
    ASSERT_NE(hud, nullptr);
    auto weapon = std::make_shared<CJsonWeapon>();
    weapon->id = 1;
    weapon->type = 4101;
    weapon->equip = static_cast<int16_t>(EWeaponEquipType::ShiBing);
    // Added after the HUD was opened, so the panel has to look the weapon up at the time of the
    // drop.
    BattleMgr::Instance()->PlayerAttacker().PlayerData->weapon.InsertOrAssign(1, weapon);
    auto* panel = hud->GameObject().GetComponent<UILink>()->Get<UIBattleWeaponInfo>("goWeaponInfo");
    CEvent::BattleInputCmdEvt::OnPlaceUnitEvent placed;
    placed.unitType = 302;  // infantry
    Fire(placed);
    // The first infantry drop finds the attacker's infantry weapon and queues it. The kind is then
    // remembered, which is why the same event adds nothing the second time.
    EXPECT_EQ(panel->Queued(), 1u);
    Fire(placed);
    EXPECT_EQ(panel->Queued(), 1u) << "a second infantry drop shows nothing";
    placed.unitType = 304;  // tanks: the attacker has no tank weapon
    Fire(placed);
    EXPECT_EQ(panel->Queued(), 1u);
    // Observing clears the remembered kinds, so infantry may show its weapon again.
    Phase(BattlePhase::Observe);
    placed.unitType = 302;
    Fire(placed);
    // The panel may have taken the entry out of its queue to play it, so an entry in either place
    // counts.
    EXPECT_GE(panel->Queued() + (panel->IsPlaying() ? 1 : 0), 1u) << "shown again after the reset";
}

// The hero and weapon panels wait off their place over the deploy bar, see-through until a placement slides one in:
// every card the screen shows takes its press and chooses its kind.
TEST_F(UIBattleControlTest, EveryCardOnTheScreenTakesItsPressUnderTheWaitingInfoPanels) {
    // Set before the HUD opens, so the layout and the bounds used in the loop belong to the same
    // screen size.
    eng::Screen::Get().width = 1920;  // the program's screen
    eng::Screen::Get().height = 1080;
    UIBattleControl* hud = Enter(Mode::BattleGroupArena);
    ASSERT_NE(hud, nullptr);
    size_t pressed = 0;
    for (eng::SceneObject* cell : hud->Cells()) {
        const BattleUnitItem& card = *cell->GetComponent<BattleUnitItem>();
        const eng::Vector2 at = eng::UiPresser::Centre(card.Icon->GameObject());
        // A card whose centre lies outside the screen cannot be pressed there and is left out; the
        // bar may run past the edge.
        if (at.x < 0 || at.x > 1920 || at.y < 0 || at.y > 1080) {
            continue;  // past the screen's edge
        }
        SCOPED_TRACE(card.unitSetData->cfgId);
        // Presses the card's own picture by object and not by path, since the cells of the bar
        // share one layout.
        ASSERT_TRUE(ui.Click(card.Icon->GameObject(), ""));
        EXPECT_TRUE(ShownSelf(card.selectObj.get())) << "the pressed card is the chosen one";
        ++pressed;
    }
    // Without this the test would pass with nothing pressed if the loop had skipped the cards.
    EXPECT_GE(pressed, 2u) << "the bar shows more than its first card";
}

TEST_F(UIBattleControlTest, TheKillShareIsFlooredAndReadsZeroWithoutEnemies) {
    UIBattleControl* hud = Enter(Mode::CampaignDefense);
    ASSERT_NE(hud, nullptr);
    // The label is written only while it is shown, so the test switches it on first.
    Widget(*hud, "txtDmgNumber")->SetActive(true);
    CEvent::BattleEvt::OnEnemyDeadCountChange e;
    e.total = 40;
    e.dead = 13;
    Fire(e);
    // 13 of 40 is 32.5 percent, and the fraction is cut off.
    EXPECT_EQ(TextOf(*hud, "txtDmgNumber"), "32%");
    // With a total of zero there is nothing to divide by, and the share has to read as zero.
    e.total = 0;
    e.dead = 0;
    Fire(e);
    EXPECT_EQ(TextOf(*hud, "txtDmgNumber"), "0%") << "no enemy counted";
    CEvent::BattleEvt::OnDmgCausedSetEvent dmg;
    // Larger than a 32-bit number can hold, so it also shows that the damage keeps its full width.
    // It goes to the same label as the kill share, without digit grouping or a percent sign.
    dmg.damage = 123456789012;
    Fire(dmg);
    EXPECT_EQ(TextOf(*hud, "txtDmgNumber"), "123456789012");
    Widget(*hud, "txtDmgNumber")->SetActive(false);
    // Now 0 of 40 are dead, which would read "0%"; the damage figure staying in place shows that
    // the event was passed over.
    e.total = 40;
    Fire(e);
    EXPECT_EQ(TextOf(*hud, "txtDmgNumber"), "123456789012") << "a hidden label keeps its text";
}

}  // namespace
}  // namespace wendle::test
