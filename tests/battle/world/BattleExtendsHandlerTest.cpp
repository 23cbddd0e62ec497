// The stage templates: which stages name one, which new units each mode scales, and the four
// writes of a factor set.
#include <memory>

#include <gtest/gtest.h>

#include "battle/world/BattleLogicHandler.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/UnitState.gen.h"
#include "events/CEventManager.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// The harness is declared before the entity manager reference because members are built in
// declaration order: the engine has to stand before the constructor creates the world whose
// entities em refers to.
class BattleExtendsHandlerTest : public ::testing::Test {
protected:
    BattleExtendsHandlerTest() : em(CreateDefaultEntityWorld().Entities()) {
        // Stage 5 names building template 2 and the monster templates 3 and 4, of which the
        // handler starts with the first. Checks in a constructor have to be EXPECT, since ASSERT
        // returns from the function and does not compile here.
        EXPECT_TRUE(Registered<JCStageLevel>(R"({"stage_level":{
            "5":{"id":5,"building_config_id":2,"monster_config_id":[3,4]}}})"));
        // The four factors are, in order, attack, hit points, damage increase and damage decrease.
        // A 0 leaves its value alone: template 2 doubles a building's hit points, 100 to 200,
        // while its attack stays 10.
        EXPECT_TRUE(Registered<JCStageTemplate>(R"({"stage_template":{
            "2":{"id":2,"units_coef":[0,0,0,0],"turrets_coef":[0,2,0,0],"heros_coef":[0,0,0,0]},
            "3":{"id":3,"units_coef":[1.5,0,0.2,0.3],"turrets_coef":[0,0,0,0],"heros_coef":[0,0,0,0]},
            "9":{"id":9,"units_coef":[0,3,0,0],"turrets_coef":[0,0,0,0],"heros_coef":[0,0,0,0]}}})"));
    }

    // A new unit with 100 hit points and attack 10, announced as the factory announces it.
    eng::ecs::Entity Announce(ItemType type, bool isAttacker) {
        // The components are filled before the event is fired, because the handler scales the
        // values it finds on the unit at that moment. The result can be read as soon as this
        // returns.
        const eng::ecs::Entity e = em.CreateEntity<HP, HPMaxVariable, ATKVariable, ATKAddition>();
        HP hp;
        hp.value = 100;
        em.SetComponent(e, hp);
        HPMaxVariable max;
        max.original = max.runtime = 100;
        em.SetComponent(e, max);
        ATKVariable atk;
        atk.original = atk.runtime = 10;
        em.SetComponent(e, atk);
        CEvent::BattleEvt::OnBattleUnitCreated created;
        created.entity = e;
        created.itemType = type;
        created.isAttacker = isAttacker;
        CEventManager::FireEvent(EventSender(), created);
        return e;
    }

    static BattleCreateInfo Info(EBattleGroupType mode, int stage) {
        BattleCreateInfo info;
        info.mode = mode;
        info.stage = stage;
        return info;
    }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
};

TEST_F(BattleExtendsHandlerTest, ACampaignDefenseBuildingDoublesItsHitPointsAndKeepsItsAttack) {
    const BattleCreateInfo info = Info(EBattleGroupType::CampaignDefense, 5);
    BattleExtendsHandler handler(info);
    EXPECT_EQ(handler.BuildingTemplate(), 2);
    EXPECT_EQ(handler.MonsterTemplate(), 3);
    const eng::ecs::Entity building = Announce(ItemType::Building, false);
    EXPECT_EQ(em.GetComponent<HP>(building).value, 200);
    EXPECT_EQ(em.GetComponent<HPMaxVariable>(building).runtime, 200);
    // Hit points and attack are written differently: the maximum changes its runtime value and
    // keeps the original 100, whereas the attack of the monster below changes both, 10 times 1.5
    // giving 15.
    EXPECT_EQ(em.GetComponent<HPMaxVariable>(building).original, 100);
    EXPECT_EQ(em.GetComponent<ATKVariable>(building).runtime, 10);

    // Campaign defense scales the attacking monsters, not the defender's own units.
    const eng::ecs::Entity attacker = Announce(ItemType::Army, true);
    EXPECT_EQ(em.GetComponent<ATKVariable>(attacker).runtime, 15);
    EXPECT_EQ(em.GetComponent<ATKVariable>(attacker).original, 15);
    EXPECT_FLOAT_EQ(em.GetComponent<ATKAddition>(attacker).additionByBirth.dmgInc, 0.2f);
    EXPECT_FLOAT_EQ(em.GetComponent<ATKAddition>(attacker).additionByBirth.dmgDec, 0.3f);
    EXPECT_EQ(em.GetComponent<ATKVariable>(Announce(ItemType::Army, false)).runtime, 10);

    // A wave changes the monsters' template.
    CEvent::BattleEvt::OnDefenseWaveTemplateChange wave;
    wave.template_ = 9;
    CEventManager::FireEvent(EventSender(), wave);
    // Template 9 has a hit point factor of 3, so a monster announced after the change has 100
    // times 3, or 300.
    EXPECT_EQ(em.GetComponent<HP>(Announce(ItemType::Army, true)).value, 300);
}

TEST_F(BattleExtendsHandlerTest, WhoIsScaledByMode) {
    const struct {
        EBattleGroupType mode;
        int stage;
        bool subscribed;
        int defenderUnitHp;  // a defender army unit under template 9 after a wave change
    } cases[] = {
        {EBattleGroupType::CampaignPVE, 5, true, 300},        {EBattleGroupType::CampaignBoss, 5, true, 300},
        {EBattleGroupType::CampaignPVE, 6, false, 100},        // a stage without a stage-level row
        {EBattleGroupType::BattleGroupBandit, 6, false, 100},  // a PvE stage missing from the table
        {EBattleGroupType::BattleGroupArena, 5, false, 100},   // PvP modes have no templates
    };
    for (const auto& c : cases) {
        const BattleCreateInfo info = Info(c.mode, c.stage);
        BattleExtendsHandler handler(info);
        EXPECT_EQ(handler.Subscribed(), c.subscribed) << static_cast<int>(c.mode);
        // The wave is sent in every mode. Template 3 has no hit point factor, so without the
        // change a scaled unit would also show 100 and the rows could not be told apart; a handler
        // that is not subscribed must ignore the event.
        CEvent::BattleEvt::OnDefenseWaveTemplateChange wave;
        wave.template_ = 9;
        CEventManager::FireEvent(EventSender(), wave);
        EXPECT_EQ(em.GetComponent<HP>(Announce(ItemType::Army, false)).value, c.defenderUnitHp)
            << static_cast<int>(c.mode);
        // In these modes the monsters are the defenders, so the attacker keeps its 100, the
        // reverse of campaign defense.
        EXPECT_EQ(em.GetComponent<HP>(Announce(ItemType::Army, true)).value, 100) << static_cast<int>(c.mode);
        // Ends the subscription before the next row. A handler still listening with template 9
        // would triple the units of the later rows, which expect 100.
        handler.Dispose();
    }
}

}  // namespace
}  // namespace wendle::test
