// The deploy cell: its count and cover by kind, its look, the press and its event order, deselection, and the
// reactions to placements, deaths, reinforcements and super weapons.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/GuideMgrPort.h"
#include "battle/ui/hud/BattleUnitItem.h"
#include "battle/ui/hud/HudTestSupport.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "support/UiDriver.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {
namespace {

using PlaceType = UnitPlaceData::PlaceType;
using Op = CEvent::BattleEvt::CommonOperationEvent;
using OpType = Op::eType;

// The defaults describe an ordinary unit. Heroes and the reinforcement entry pass population 0.
// The entry is shared with the cell, so a test that keeps the pointer sees what the cell writes
// and can change what the cell reads.
std::shared_ptr<UnitPlaceData> Entry(int32_t cfgId, PlaceType type, int32_t count, int32_t placed,
                                     int32_t population = 1, int32_t source = 1) {
    auto e = std::make_shared<UnitPlaceData>();
    e->cfgId = cfgId;
    e->type = type;
    e->count = count;
    e->placed = placed;
    e->population = population;
    e->source = source;
    return e;
}

// Stands in for the guide with a step the test can set. With the default of -1 a press triggers no
// guide event.
class FightGuide final : public GuideMgrPort {
public:
    int32_t GuideFightIndex() override { return step; }
    int32_t step = -1;
};

// Two cells share one bar, because selecting is a matter between cells: each listens to the
// selection events and lets go when another kind is chosen. Init gives a cell its entry, Press
// goes through the real button, and Fire sends the events that the battle would send.
class BattleUnitItemTest : public PopupTest {
protected:
    BattleUnitItemTest() {
        // Units and heroes come from separate tables. Unit 302 and hero 6001 back the entries used
        // below, and the model of 302 is what its icon name is built from.
        AddConfigRows<JCUnit>("unit.json", R"({"unit": {"302": {"id": 302, "group": 1, "model": 3020},
                                                          "901": {"id": 901, "group": 4, "model": 9010}}})");
        AddConfigRows<JCHero>("hero.json", R"({"hero": {"6001": {"id": 6001, "model": 16001}}})");
        GuideMgrPort::Install(guide);
        // The language lives in a singleton and one test leaves it on Chinese, so each test sets
        // it at the start.
        Localization::Instance()->SetCurrentLanguage("English");
        UILink* link = BuildWidgets("Bar", {{"cellA", eng::WidgetKind::Registered, "BattleUnitItem"},
                                            {"cellB", eng::WidgetKind::Registered, "BattleUnitItem"}});
        a = link->Get<BattleUnitItem>("cellA");
        b = link->Get<BattleUnitItem>("cellB");
        h.RunFrames(1);
    }
    // Takes the guide out of the global port so that it does not reach later tests.
    ~BattleUnitItemTest() override { GuideMgrPort::Install(nullptr); }

    static std::string Count(const BattleUnitItem* c) { return c->soilderCountText->text(); }
    // Reads the cover's own flag, so the answer does not depend on whether the cell itself is
    // active.
    static bool Covered(const BattleUnitItem* c) { return ShownSelf(c->Mask.get()); }
    template <class E>
    void Fire(const E& e) {
        CEventManager::FireEvent(EventSender(this), e);
    }
    /// Presses `cell` through its icon's button, the way a player taps it.
    bool Press(BattleUnitItem* cell) {
        // Puts the cell last among its siblings so that the other cell does not lie over the icon
        // and take the click.
        cell->transform().SetAsLastSibling();
        // The result tells whether the click reached the button, not whether the cell reacted: a
        // used-up super weapon still gives true.
        return ui.Click(std::string("Bar/") + cell->GameObject().name() + "/Icon");
    }

    std::shared_ptr<FightGuide> guide = std::make_shared<FightGuide>();
    eng::test::UiDriver ui{h};
    BattleUnitItem* a = nullptr;
    BattleUnitItem* b = nullptr;
};

// A super weapon shows what is left, count minus placed, so 2 with 1 placed reads "1". Other kinds
// show placed/count, and the reinforcement cell shows nothing. The cover of a unit depends on its
// count alone: 3/3 stays open because those units still live, 0/0 is covered.
TEST_F(BattleUnitItemTest, TheCountAndTheCoverFollowTheKind) {
    struct Case {
        const char* what;
        std::shared_ptr<UnitPlaceData> entry;
        std::string text;
        bool cover;
    };
    const std::vector<Case> cases = {
        {"super weapon, none placed", Entry(901, PlaceType::SuperWeapon, 2, 0), "2", false},
        {"super weapon, one placed", Entry(901, PlaceType::SuperWeapon, 2, 1), "1", false},
        {"super weapon of count 0", Entry(901, PlaceType::SuperWeapon, 0, 0), "0", true},
        {"land unit", Entry(302, PlaceType::UnitLand, 5, 3), "3/5", false},
        {"all units placed", Entry(302, PlaceType::UnitLand, 3, 3), "3/3", false},
        {"all units dead", Entry(302, PlaceType::UnitLand, 0, 0), "0/0", true},
        {"hero", Entry(6001, PlaceType::Hero, 1, 0, 0), "0/1", false},
        {"reinforcement", Entry(BattleUnitItem::kReinforceId, PlaceType::UnitLand, 1, 0, 0), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One cell takes all the entries in turn, so Init must also undo the cover left by a case
        // before it.
        a->Init(c.entry);
        EXPECT_EQ(Count(a), c.text);
        EXPECT_EQ(Covered(a), c.cover);
        EXPECT_FALSE(a->Selected());
        EXPECT_TRUE(ShownSelf(a->iconBG.get()));
    }
}

TEST_F(BattleUnitItemTest, TheLookShowsThePopulationTheIconAndTheSystemTag) {
    a->Init(Entry(302, PlaceType::UnitLand, 5, 0, 2));
    EXPECT_TRUE(ShownSelf(a->soilderPoint.get()));
    EXPECT_EQ(a->soilderPointText->text(), "2");
    // A unit that takes population has a white background; the hero below, with population 0, gets
    // a different colour.
    EXPECT_EQ(a->iconBG->color(), eng::Color(1, 1, 1, 1));
    EXPECT_EQ(SpriteOf(a->Icon.get()), "uniticon_3020") << "the unit row's model names the icon";
    EXPECT_EQ(SpriteRootOf(a->Icon.get()), "Assets/ArtResources/Textures/Icons/Unit/");
    EXPECT_TRUE(ShownSelf(a->soilderCountMask.get()));
    EXPECT_FALSE(ShownSelf(a->UnitType.get()));

    a->Init(Entry(6001, PlaceType::Hero, 1, 0, 0));
    EXPECT_FALSE(ShownSelf(a->soilderPoint.get())) << "a hero takes no population";
    EXPECT_EQ(a->iconBG->color(), eng::Color(0.5176471f, 0.50980395f, 0.13725491f, 1));

    a->Init(Entry(BattleUnitItem::kReinforceId, PlaceType::UnitLand, 1, 0, 0));
    EXPECT_EQ(a->iconBG->color(), eng::Color(1, 1, 1, 1)) << "the reinforcement cell is white in spite of population 0";
    EXPECT_EQ(SpriteOf(a->Icon.get()), "daily7");
    EXPECT_EQ(SpriteRootOf(a->Icon.get()), "Assets/ArtResources/Textures/Icons/Common/");
    EXPECT_FALSE(ShownSelf(a->soilderCountMask.get()));
    EXPECT_FALSE(Covered(a));

    struct Tag {
        const char* language;
        const char* sprite;
    };
    for (const Tag t : {Tag{"English", "ui_xszm_jb_npc_s"}, Tag{"Chinese", "ui_xszm_jb_npc"}}) {
        SCOPED_TRACE(t.language);
        // The language must be set before Init, which picks the sprite. The source kSystemSource
        // is what brings up the tag; the default source 1 above keeps it hidden.
        Localization::Instance()->SetCurrentLanguage(t.language);
        a->Init(Entry(302, PlaceType::UnitLand, 5, 0, 1, BattleUnitItem::kSystemSource));
        EXPECT_TRUE(ShownSelf(a->UnitType.get()));
        EXPECT_EQ(SpriteOf(a->UnitType.get()), t.sprite);
        EXPECT_EQ(SpriteRootOf(a->UnitType.get()), "Assets/ArtResources/Textures/Atlas/Common/");
    }
}

TEST_F(BattleUnitItemTest, APressSelectsTheKindInThreeEventsAndTheOtherCellsLetGo) {
    a->Init(Entry(302, PlaceType::UnitLand, 5, 0));
    b->Init(Entry(6001, PlaceType::Hero, 1, 0, 0));
    // Records the four listed event types in the order they are sent, so both the sequence and the
    // absence of the guide event can be checked.
    EventTap<Op, CEvent::BattleEvt::OnSelectUnitEvent, CEvent::SelectDeployType, CEvent::GuideTriggerNext> tap;

    ASSERT_TRUE(Press(a));
    EXPECT_EQ(tap.Names(), (Names{"CommonOperationEvent", "OnSelectUnitEvent", "SelectDeployType"}));
    ASSERT_EQ(tap.Of<Op>().size(), 1u);
    const Op op = tap.Of<Op>()[0];
    EXPECT_EQ(op.type, OpType::SelectCreateUnitType);
    EXPECT_EQ(op.intValue, 302);
    EXPECT_EQ(op.vectorValue, eng::Vector2(0, 0));
    EXPECT_FALSE(op.boolValue);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSelectUnitEvent>()[0].unityType, 302);
    EXPECT_EQ(tap.Of<CEvent::SelectDeployType>()[0].type, 302);
    EXPECT_EQ(tap.All()[0].sender, EventSender(a));
    EXPECT_TRUE(a->Selected());
    EXPECT_FALSE(ShownSelf(a->iconBG.get()));

    // This press announces type 6001, and cell a lets go because that is not its own kind.
    ASSERT_TRUE(Press(b));
    EXPECT_TRUE(b->Selected());
    EXPECT_FALSE(a->Selected()) << "the other cell lets go";
    EXPECT_TRUE(ShownSelf(a->iconBG.get()));

    ASSERT_TRUE(Press(a));
    // A building is announced with the same event as a unit, under an id that belongs to no cell,
    // so neither cell can take it as its own.
    CEvent::BattleEvt::OnSelectUnitEvent building;
    building.unityType = BattleUnitItem::kBuildingSelected;
    Fire(building);
    EXPECT_FALSE(a->Selected());
    EXPECT_FALSE(b->Selected()) << "a building selection lets go of every cell";
    EXPECT_EQ(tap.Count<CEvent::GuideTriggerNext>(), 0u);

    // The three presses so far ran at step -1 and sent no guide event. At this step the same press
    // adds one after its three usual events.
    guide->step = BattleUnitItem::kGuideSelectStep;
    ASSERT_TRUE(Press(a));
    EXPECT_EQ(tap.Names().back(), "GuideTriggerNext") << "the fight guide waits for the press at its step";
    EXPECT_EQ(tap.Of<CEvent::GuideTriggerNext>()[0].SetpName, "");
}

TEST_F(BattleUnitItemTest, ASuperWeaponCountsItsOwnPlacementsAndThenIgnoresPresses) {
    auto weapon = Entry(901, PlaceType::SuperWeapon, 2, 0);
    a->Init(weapon);
    EventTap<Op, CEvent::BattleEvt::OnSelectUnitEvent> tap;
    ASSERT_TRUE(Press(a));
    ASSERT_FALSE(tap.Of<Op>().empty());
    EXPECT_EQ(tap.Of<Op>()[0].type, OpType::SelectCreateSuperWeapon);
    EXPECT_EQ(tap.Of<Op>()[0].intValue, 901);

    // The cell compares the weapon type with its own config id, so 902 leaves the count and the
    // selection alone.
    CEvent::BattleInputCmdEvt::OnPlaceWeaponEvent other;
    other.weaponType = 902;
    Fire(other);
    EXPECT_EQ(weapon->placed, 0) << "another weapon's placement is not this cell's";
    EXPECT_TRUE(a->Selected());

    CEvent::BattleInputCmdEvt::OnPlaceWeaponEvent placed;
    placed.weaponType = 901;
    // Placed goes from 0 to 1, so the text becomes 2 - 1 = "1". The cell then lets go and sends a
    // second operation with value 0.
    Fire(placed);
    EXPECT_EQ(weapon->placed, 1) << "the cell writes the shared entry";
    EXPECT_EQ(Count(a), "1");
    EXPECT_FALSE(a->Selected());
    ASSERT_EQ(tap.Of<Op>().size(), 2u);
    EXPECT_EQ(tap.Of<Op>()[1].type, OpType::SelectCreateSuperWeapon);
    EXPECT_EQ(tap.Of<Op>()[1].intValue, 0) << "the weapon selection is cleared";
    EXPECT_EQ(tap.All().back().sender, EventSender(a));

    // The cell is no longer selected but still counts the placement, which uses up the last one: 2
    // - 2 = 0 brings the cover.
    Fire(placed);
    EXPECT_EQ(Count(a), "0");
    EXPECT_TRUE(Covered(a));
    // The number of events is taken before the press, since an ignored press can be recognised
    // only by nothing being added.
    const size_t before = tap.All().size();
    ASSERT_TRUE(Press(a));
    EXPECT_EQ(tap.All().size(), before) << "nothing is left to place";
    EXPECT_FALSE(a->Selected());
}

// For units the cell does not count by itself, unlike for super weapons. The owner changes the
// shared entry first and the event then makes the cell read it again, so the order of these two
// steps matters.
TEST_F(BattleUnitItemTest, PlacementsDeathsAndReinforcementsRefreshWhatTheOwnersChanged) {
    auto units = Entry(302, PlaceType::UnitLand, 3, 0);
    auto reinforce = Entry(BattleUnitItem::kReinforceId, PlaceType::UnitLand, 1, 0, 0);
    a->Init(units);
    b->Init(reinforce);

    units->placed = 3;  // the session counted the drops
    // The event is sent without naming a unit, and the cell refreshes all the same: what it shows
    // comes from the entry, not from the event.
    Fire(CEvent::BattleInputCmdEvt::OnPlaceUnitEvent{});
    EXPECT_EQ(Count(a), "3/3");
    EXPECT_FALSE(Covered(a));

    // Two units have died, so the count and the placed number drop together and the cell stays
    // open at 1/1.
    units->count = units->placed = 1;
    Fire(CEvent::BattleInputCmdEvt::OnDeployUnitEvent{});
    EXPECT_EQ(Count(a), "1/1");

    // With the count at 0 the cover appears. The reinforcement cell hears the same event and stays
    // open, as its own entry has not changed.
    units->count = units->placed = 0;  // the last one died
    Fire(CEvent::BattleEvt::OnSelfUnitDeadEvent{});
    EXPECT_EQ(Count(a), "0/0");
    EXPECT_TRUE(Covered(a));
    EXPECT_FALSE(Covered(b));

    // The entry of the reinforcement cell is not touched here, so its cover comes from the event
    // itself.
    Fire(CEvent::BattleInputCmdEvt::OnPlaceReinforceUnitsEvent{});
    EXPECT_TRUE(Covered(b)) << "the reinforcements are used";
    EXPECT_EQ(Count(b), "");

    // A disabled cell hears nothing.
    a->GameObject().SetActive(false);
    // Had the disabled cell heard the event, its text would now be "0/4".
    units->count = 4;
    Fire(CEvent::BattleEvt::OnSelfUnitDeadEvent{});
    EXPECT_EQ(Count(a), "0/0");
}

}  // namespace
}  // namespace wendle::test
