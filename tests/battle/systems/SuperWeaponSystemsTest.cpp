// Super weapons, super traps and mines: who a shot acts on, its per-level values, what an empty
// radius still does; a trap fired once, a step later, as the defender's; a mine exploding once.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleHpUpdateSystem.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/CollisionCollectSystem.h"
#include "battle/systems/SkillObjectCreateSystem.h"
#include "battle/systems/SuperTrapSystem.h"
#include "battle/systems/SuperWeaponSystem.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/tables/JCSkillObject.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

// 1: goal the enemies; 2: goal the own side, true damage; 3: no radius; 7: the traps' weapon.
constexpr const char* kWeapons = R"({"super_weapon":{
  "1":{"id":1,"damageValue":[0.2,0.3,0.4],"damageRange":[300,400],"damageType":0,"skillObj":[0,0,31],
       "applyBuffs":[[],[],[51,52]],"goalTarget":1,"goalGroupType":[],"toAir":0,"effectId":90},
  "2":{"id":2,"damageValue":[150],"damageRange":[200],"damageType":1,"skillObj":[31],
       "applyBuffs":[[61]],"goalTarget":2,"goalGroupType":[],"toAir":1,"effectId":0},
  "3":{"id":3,"damageValue":[500],"damageRange":[],"damageType":0,"skillObj":[31],
       "applyBuffs":[[61]],"goalTarget":1,"goalGroupType":[],"toAir":0,"effectId":91},
  "4":{"id":4,"damageValue":[0.1],"damageRange":[500],"damageType":0,"skillObj":[],
       "applyBuffs":[],"goalTarget":1,"goalGroupType":[2],"toAir":0,"effectId":0},
  "5":{"id":5,"damageValue":[0.1],"damageRange":[500],"damageType":0,"skillObj":[],
       "applyBuffs":[],"goalTarget":1,"goalGroupType":[2],"toAir":1,"effectId":0},
  "7":{"id":7,"damageValue":[0.5],"damageRange":[300],"damageType":0,"skillObj":[],
       "applyBuffs":[],"goalTarget":1,"goalGroupType":[],"toAir":0,"effectId":0}}})";
// The range is in hundredths: 200 is checked below as a width of 2, as weapon 1's radius entry of
// 400 reads as 4.00.
constexpr const char* kTraps = R"({"super_trap":{"1":{"id":1,"range":200,"weaponid":7,"includeAir":0}}})";
constexpr const char* kObjects = R"({"skill_object":{
  "31":{"id":31,"type":3,"buffIds":[],"size":100,"duration":5,"effectId":0,"includeAir":false}}})";

// Runs the systems of a harness battle and copies their request lists while a step is running,
// because some of them are empty again by its end. Tests create units, queue a shot, step, and
// then read the copies.
struct WeaponBench {
    BattleHarness h;
    // Bound from h, so h has to stay declared above it: members are initialised in declaration
    // order.
    eng::ecs::EntityManager& em;
    // What the consumers found in the last step.
    std::vector<SuperWeaponCreateInfo> shots;
    std::vector<DamagePiece> damage;
    std::vector<BuffCreateInfo> buffs;
    std::vector<SkillObjCreateInfo> objects;
    std::vector<NormalEffectCreateInfo> effects;

    // The hook is installed last, so the setup step leaves the copies empty. A constructor cannot
    // use the ASSERT macros, which return from the function, so a table that fails to register is
    // reported but the test goes on.
    WeaponBench() : em(h.World().Entities()) {
        h.Create(BattleHarness::EmptyPlayers(EBattleGroupType::BattleGroupBandit));
        h.Step();
        h.KeepBothSidesStanding();
        EXPECT_TRUE(Registered<JCSuperWeapon>(kWeapons));
        EXPECT_TRUE(Registered<JCSuperTrap>(kTraps));
        EXPECT_TRUE(Registered<JCSkillObject>(kObjects));
        // Captures this, so a copied or moved bench would still fill the old one. Systems are
        // matched by name, and a name that no longer matches leaves its copy empty without an
        // error of its own.
        h.onSystem = [this](const eng::ecs::SystemBase& s) {
            eng::ecs::World& w = h.World();
            if (s.Name() == "SuperWeaponSystem") {
                shots = SuperWeaponSystem::Instance()->CreateList();
            } else if (s.Name() == "SkillObjectCreateSystem") {
                objects = SkillObjectCreateSystem::Instance()->SkillObjCreateList();
                effects = NormalEffectCreateSystem::Instance()->CreateEffectList;
            } else if (s.Name() == "BuffCreateSystem2") {
                // Copy first, then clear: the other way round `buffs` would be empty in all tests.
                // The bench registers no rows for buff ids 51, 52 and 61, and the clear takes
                // those requests out of the step.
                buffs = BuffCreateSystem2::Instance()->BuffCreateList();
                BuffCreateSystem2::Instance()->BuffCreateList().clear();  // the rows are not looked at here
            } else if (s.Name() == "BattleHpUpdateSystem") {
                damage = w.GetExistingSystem<BattleHpUpdateSystem>()->DamageList();
            }
        };
    }
    void Step() {
        // The copies are emptied first because the hook fills one only when its system comes up;
        // without this, results of an earlier step could be read as this step's.
        shots.clear();
        damage.clear();
        buffs.clear();
        objects.clear();
        effects.clear();
        h.Step();
    }
    // A unit the spatial index finds, at iso point `iso`.
    Entity Unit(bool attacker, Vector2 iso, ItemGroup group = ItemGroup::ArmyInfantry, bool air = false) {
        const Entity e = attacker ? em.CreateEntity<BattleEntityTag, Position, Size, ConfigID, VisibleState, HP,
                                                    HPMaxVariable, UniqueID, AttackerTag>()
                                  : em.CreateEntity<BattleEntityTag, Position, Size, ConfigID, VisibleState, HP,
                                                    HPMaxVariable, UniqueID, DefenderTag>();
        Position& p = em.WriteComponent<Position>(e);
        p.centerIso = iso;
        // The world centre follows from the iso point: iso (3.9, 0) gives (3.9, 1.95), and iso (1,
        // 1) gives (0, 1). They are set together so that code reading either finds the same place.
        p.center = {iso.x - iso.y, (iso.x + iso.y) * 0.5f};
        p.position = p.center;
        ConfigID& c = em.WriteComponent<ConfigID>(e);
        c.type = ItemType::Army;
        c.group = group;
        c.air = air;
        c.landAir = air ? ItemLandAir::Air : ItemLandAir::Land;
        em.WriteComponent<HP>(e).value = 1000;
        em.WriteComponent<HPMaxVariable>(e).runtime = 1000;
        uint16_t id = 0;
        EXPECT_TRUE(UnitFactory::TryTakeUniqueID(id));
        em.WriteComponent<UniqueID>(e).id = id;
        return e;
    }
    void Fire(int id, int level, Vector2 world, bool isAttacker) {
        SuperWeaponSystem::Instance()->CreateList().push_back({id, level, world, isAttacker});
    }
    /// The units the step's pieces of `from` hit, in entity order (the search's order is its own).
    [[nodiscard]] std::vector<Entity> DamagedFrom(DamagePiece::From from) const {
        // Keeps duplicates: a unit hit twice is listed twice, so comparing with a list of distinct
        // units also shows that nobody was hit more than once.
        std::vector<Entity> out;
        for (const DamagePiece& d : damage) {
            if (d.from == from) {
                out.push_back(d.target);
            }
        }
        // Expected lists written in creation order rely on later entities comparing greater;
        // elsewhere the pair is ordered with std::min and std::max.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(SuperWeaponSystemTest, AShotAtTheEnemiesUsesItsLevelsRadiusDamageBuffsObjectAndEffect) {
    WeaponBench b;
    const Entity near = b.Unit(false, {3.9f, 0});
    const Entity edge = b.Unit(false, {0, 4});  // a distance equal to the radius counts
    (void)b.Unit(false, {4.1f, 0});
    (void)b.Unit(true, {1, 0});  // the firing side's own
    b.Step();
    // Level n reads entry n - 1: level 3 takes damage 0.4, buffs 51 and 52 and object 31, while
    // levels 1 and 2 have no buffs and object 0.
    b.Fire(1, 3, {0, 0}, true);  // level 3 reads the radius list's last entry, 4.00
    b.Step();

    ASSERT_EQ(b.shots.size(), 1u);
    EXPECT_EQ(b.DamagedFrom(DamagePiece::From::SuperWeapon), (std::vector<Entity>{near, edge}));
    // Runs over all damage of the step, not just the weapon's, so a piece from another source
    // would have to match too. The 0.4 is a share of the target's maximum hit points.
    for (const DamagePiece& d : b.damage) {
        EXPECT_FLOAT_EQ(d.damage, 0.4f);
        EXPECT_EQ(d.type, DamagePiece::Basis::TargetMaxHp);
        EXPECT_EQ(d.attacker, Entity::Null());
    }
    ASSERT_EQ(b.buffs.size(), 4u);  // the two buffs of level 3, in order, for each of the two
    for (size_t i = 0; i < b.buffs.size(); i += 2) {
        EXPECT_EQ(b.buffs[i].buffId, 51);
        EXPECT_EQ(b.buffs[i + 1].buffId, 52);
        EXPECT_EQ(b.buffs[i].target, b.buffs[i + 1].target);
        EXPECT_TRUE(b.buffs[i].fromEnemy);
    }
    // The search order is not fixed, so the two targets are sorted first. Equality then shows that
    // the buffed units are exactly the damaged ones, and that the two pairs belong to different
    // units.
    EXPECT_EQ((std::vector<Entity>{std::min(b.buffs[0].target, b.buffs[2].target),
                                   std::max(b.buffs[0].target, b.buffs[2].target)}),
              b.DamagedFrom(DamagePiece::From::SuperWeapon));
    ASSERT_EQ(b.objects.size(), 1u);
    EXPECT_EQ(b.objects[0].skillObj, 31);
    EXPECT_TRUE(b.objects[0].isAttacker);
    EXPECT_EQ(b.objects[0].hero, Entity::Null());
    ASSERT_EQ(b.effects.size(), 1u);
    EXPECT_EQ(b.effects[0].effectId, 90);
    EXPECT_EQ(b.effects[0].layer, CSortingLayer::Top);
    EXPECT_EQ(b.effects[0].destroyStyle, EffectDestroyStyle::OnPlayEnd);
    EXPECT_EQ(b.effects[0].playStyle, EffectPlayStyle::Loop);
    EXPECT_TRUE(SuperWeaponSystem::Instance()->CreateList().empty());

    // The object it leaves acts on the defenders as well.
    b.Step();
    const std::vector<TrapInfo>& made = SkillObjectCreateSystem::Instance()->CreatedTrapList();
    ASSERT_EQ(made.size(), 1u);
    // The flag is inverted on the way: a request with isAttacker true makes an object with
    // targetIsAttacker false.
    EXPECT_FALSE(b.em.GetComponent<SkillObjParameters>(made[0].trap).targetIsAttacker);
}

TEST(SuperWeaponSystemTest, AShotAtTheOwnSideActsOnTheFiringSidesUnits) {
    WeaponBench b;
    const Entity own = b.Unit(true, {1, 0});
    (void)b.Unit(false, {1, 1});
    b.Step();
    // Radius 200 is 2.00 units, and both units are inside it, at distances 1 and about 1.41, so
    // the side alone decides that the defender is spared.
    b.Fire(2, 1, {0, 0}, true);
    b.Step();
    EXPECT_EQ(b.DamagedFrom(DamagePiece::From::SuperWeapon), (std::vector<Entity>{own}));
    ASSERT_EQ(b.damage.size(), 1u);
    EXPECT_EQ(b.damage[0].type, DamagePiece::Basis::None);  // damage type 1: plain hit points
    EXPECT_FLOAT_EQ(b.damage[0].damage, 150);
    ASSERT_EQ(b.buffs.size(), 1u);
    EXPECT_EQ(b.buffs[0].target, own);
    EXPECT_FALSE(b.buffs[0].fromEnemy);
    ASSERT_EQ(b.objects.size(), 1u);
    EXPECT_FALSE(b.objects[0].isAttacker);  // so the object acts on the attackers
    b.Step();
    const std::vector<TrapInfo>& made = SkillObjectCreateSystem::Instance()->CreatedTrapList();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(b.em.GetComponent<SkillObjParameters>(made[0].trap).targetIsAttacker);
}

TEST(SuperWeaponSystemTest, AnEmptyRadiusListHitsNobodyButStillLeavesItsObjectAndEffect) {
    WeaponBench b;
    (void)b.Unit(false, {0, 0});
    b.Step();
    // The defender stands exactly on the target point. As a distance equal to the radius counts as
    // a hit, a radius of 0 would still reach it, so an empty list has to mean no search at all.
    b.Fire(3, 1, {0, 0}, true);
    b.Fire(404, 1, {0, 0}, true);  // no row: dropped
    b.Step();
    EXPECT_TRUE(b.damage.empty());
    EXPECT_TRUE(b.buffs.empty());
    ASSERT_EQ(b.objects.size(), 1u);
    ASSERT_EQ(b.effects.size(), 1u);
    EXPECT_EQ(b.effects[0].effectId, 91);
}

TEST(SuperWeaponSystemTest, GoalGroupsAndTheAirSwitchDecideWhoIsHit) {
    WeaponBench b;
    // Weapons 4 and 5 differ in toAir alone and accept group 2, which the chariots match and the
    // infantry unit does not. The flyer is a chariot too, so its absence from the first shot is
    // due to the air switch.
    const Entity chariot = b.Unit(false, {1, 0}, ItemGroup::ArmyChariot);
    (void)b.Unit(false, {0, 1}, ItemGroup::ArmyInfantry);
    const Entity flyer = b.Unit(false, {1, 1}, ItemGroup::ArmyChariot, true);
    b.Step();
    b.Fire(4, 1, {0, 0}, true);  // ground only
    b.Step();
    EXPECT_EQ(b.DamagedFrom(DamagePiece::From::SuperWeapon), (std::vector<Entity>{chariot}));
    b.Fire(5, 1, {0, 0}, true);  // air too
    b.Step();
    EXPECT_EQ(b.DamagedFrom(DamagePiece::From::SuperWeapon),
              (std::vector<Entity>{std::min(chariot, flyer), std::max(chariot, flyer)}));
}

TEST(SuperTrapSystemTest, TwoAttackersOnOneTrapFireOneShotAStepLaterAtItsCentreAsTheDefenders) {
    WeaponBench b;
    UnitFactory::CreateSuperTrap(1, 2, {10, 0});
    UnitFactory::CreateSuperTrap(99, 1, {0, 0});  // no row: nothing made
    b.Step();
    EXPECT_TRUE(SuperTrapSystem::Instance()->CreateList().empty());
    std::vector<Entity> traps;
    for (const Entity e : eng::ecs::Query(b.em, eng::ecs::QueryDesc().With<SuperTrapConfig>()).ToEntityArray()) {
        traps.push_back(e);
    }
    ASSERT_EQ(traps.size(), 1u);
    const Entity trap = traps[0];
    const SkillObjParameters& p = b.em.GetComponent<SkillObjParameters>(trap);
    EXPECT_EQ(p.createBy, SkillObjParameters::CreateBy::SuperTrap);
    EXPECT_TRUE(p.targetIsAttacker);
    EXPECT_FLOAT_EQ(p.width, 2);
    EXPECT_EQ(p.instanceId, b.em.GetComponent<UniqueID>(trap).id);
    EXPECT_EQ(b.em.GetComponent<SuperTrapConfig>(trap).weaponId, 7);
    // Level 2 comes from the create call and travels on to the shot. Weapon 7 lists a single
    // radius, and a level past the end of that list reads its last entry, here 3.00.
    EXPECT_EQ(b.em.GetComponent<SuperTrapConfig>(trap).weaponLv, 2);

    // Units are placed by iso point but the trap by world point, so it is converted. By the
    // mapping in Unit, world (10, 0) is iso (5, -5): 5 - (-5) = 10 and (5 - 5) x 0.5 = 0.
    const Vector2 trapIso = CollisionIsoOf({10, 0});
    const Entity first = b.Unit(true, trapIso);
    const Entity second = b.Unit(true, trapIso + Vector2{0.5f, 0});
    (void)b.Unit(false, trapIso);  // a defender never sets it off
    b.Step();                      // stepped on: the trap goes and its shot waits
    EXPECT_TRUE(b.shots.empty());
    EXPECT_FALSE(b.em.HasComponent<Position>(trap));
    b.Step();
    ASSERT_EQ(b.shots.size(), 1u);
    EXPECT_EQ(b.shots[0].id, 7);
    EXPECT_EQ(b.shots[0].level, 2);
    // A shot of the defenders' side with goal 1 hits attackers, which is why the defender standing
    // on the same point is missing from the damaged units.
    EXPECT_FALSE(b.shots[0].isAttacker);
    EXPECT_EQ(b.shots[0].position, (Vector2{10, 0}));
    EXPECT_EQ(b.DamagedFrom(DamagePiece::From::SuperWeapon), (std::vector<Entity>{first, second}));
    b.Step();
    EXPECT_TRUE(b.shots.empty());  // once only
}

TEST(ObstacleMineSystemTest, TwoAttackersOnOneMineCauseOneExplosionOneMessageAndItsEnd) {
    WeaponBench b;
    const Entity mine = b.em.CreateEntity<BattleEntityTag, ConfigID, Position, UnitBuildingType, FightVariable,
                                          FightFixedArgs, ATKVariable, ATKAddition, UniqueID, HP, DefenderTag>();
    ConfigID& c = b.em.WriteComponent<ConfigID>(mine);
    c.itemId = CollisionCollectSystem::kMineItemId;
    c.type = ItemType::Building;
    c.toLandAir = ItemToLandAir::Land;
    b.em.WriteComponent<Position>(mine).centerIso = {20, 0};
    FightVariable& f = b.em.WriteComponent<FightVariable>(mine);
    // From the centre at x = 20, the unit at 22.5 is 2.5 away: beyond the range of 2, within the
    // splash of 3. The one at 24 is 4 away and beyond both.
    f.runtime.atkRange = 2;
    f.runtime.splash = 3;
    b.em.WriteComponent<FightFixedArgs>(mine).damagePercent = 0.3f;
    b.em.WriteComponent<ATKVariable>(mine).runtime = 50;
    b.em.WriteComponent<UniqueID>(mine).id = 200;
    b.em.WriteComponent<HP>(mine).value = 10;
    const Entity onA = b.Unit(true, {20.5f, 0});
    const Entity onB = b.Unit(true, {19.5f, 0.5f});
    const Entity inSplash = b.Unit(true, {22.5f, 0});  // off the square, in the splash
    (void)b.Unit(true, {24, 0});                       // out of the splash
    b.Step();

    // onA and onB both set the mine off; a second explosion would list the units twice and break
    // the match.
    EXPECT_EQ(b.DamagedFrom(DamagePiece::From::Atk), (std::vector<Entity>{onA, onB, inSplash}));
    for (const DamagePiece& d : b.damage) {
        EXPECT_EQ(d.attacker, mine);
        EXPECT_EQ(d.attackerUniqueId, 200);
        // The filter leaves out the mine's own Suicide piece, whose attacker is still the mine.
        // The attack value of 50 travels in atkSource beside a damage of 1, and the damagePercent
        // of 0.3 in a field of its own.
        if (d.from == DamagePiece::From::Atk) {
            EXPECT_FLOAT_EQ(d.damage, 1);
            EXPECT_FLOAT_EQ(d.damageExtraForCurHp, 0.3f);
            EXPECT_EQ(d.atkSource, 50);
            EXPECT_EQ(d.type, DamagePiece::Basis::Atk);
        }
    }
    EXPECT_EQ(b.DamagedFrom(DamagePiece::From::Suicide), (std::vector<Entity>{mine}));
    const auto& calls = b.h.Session()->Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowTip mine_exploded error"), 1) << "the session shows it";
    // Ended by its own piece in this step: no hit points left, or already gone.
    const HP* left = b.em.TryGetComponent<HP>(mine);
    EXPECT_TRUE(left == nullptr || left->value == 0);
}

}  // namespace
}  // namespace wendle::test
