// The battle's stat bonuses: weapons by slot, medal talents for heroes on the field and those
// born later, equipment suits, the talent table, books and their removal at a hero's death,
// the modes that restrict a hero's bonuses, pillboxes and hero bases, and the refresh passes.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattleEffectBinder.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/systems/EffectAdditionSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "config/battle/BattleArgs.gen.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Talent rows of several kinds; level arrays of two entries to see the level pick and its clamp.
constexpr const char* kTalents = R"({"herotalent":{
    "1":{"id":1,"type":5,"hpRate":[0.1,0.2]},
    "2":{"id":2,"type":4,"probability":[0.3,0.4],"dpsRate":[1.5,2.0],"effect":77},
    "3":{"id":3,"type":1,"effectType":2,"effectValue":[0.25]},
    "4":{"id":4,"type":15,"range":[300],"dpsRate":[0.5]},
    "5":{"id":5,"type":23,"effectValue":[0.4]},
    "6":{"id":6,"type":24,"applyBuffA":[11],"applyBuffB":[12],"applyBuffC":[13],"skillTime":[2],"probability":[0.5]},
    "7":{"id":7,"type":114},
    "8":{"id":8,"type":999,"hpRate":[1]},
    "9":{"id":9,"type":10}}})";

// Each test edits the two shared player records, calls Create() to build a world around them, then
// drives the bonus system by hand and reads back its maps, its refresh list or the components. The
// world gets the same record objects, not clones made here, so a record changed after Create() is
// still seen the next time the system reads it.
class EffectAdditionSystemTest : public ::testing::Test {
protected:
    // The tables are registered here, before any test body can build a world that reads them.
    // EXPECT is used because gtest's fatal ASSERT macros return from the function and so cannot be
    // used in a constructor.
    EffectAdditionSystemTest() {
        EXPECT_TRUE(Registered<JCHeroTalent>(kTalents));
        // Hero 6001 carries two extra buffs, 31 and 32, which the birth test counts; hero 6002 has
        // none and serves where only the identity of a second hero matters.
        EXPECT_TRUE(Registered<JCHero>(R"({"hero":{"6001":{"id":6001,"model":6001,"group":6,"hp":[900],
            "damage":[40],"attackRange":[400],"skill":7001,"extra_buff":[31,32]},
            "6002":{"id":6002,"model":6002,"group":6}}})"));
        // Weapons, ranks, books and buildings refer to these rows by id. In the tests below effect
        // 1 comes out as addMoveSpeed and effect 2 as incAtk for the infantry group.
        EXPECT_TRUE(Registered<JCEffect>(R"({"effect":{"1":{"id":1,"type":5},"2":{"id":2,"type":2,"group":[1]},
            "3":{"id":3,"type":13}}})"));
        // The map key, the record id and the instance id later given to Unit() must agree, because
        // the system finds a hero's record and its single bonuses through that number.
        attacker->hero[600] = Hero(600, 6001);
        attacker->hero[601] = Hero(601, 6002);
    }

    static std::shared_ptr<CJsonHero> Hero(int64_t id, int32_t type) {
        auto hero = std::make_shared<CJsonHero>();
        hero->id = id;
        hero->hero_type = type;
        hero->level = 1;
        return hero;
    }

    // Must run before Em(), Unit() or any use of sys. The ASSERT inside leaves only this function,
    // so a failure here is recorded but does not by itself stop the calling test.
    void Create(EBattleGroupType mode = EBattleGroupType::None) {
        auto info = std::make_shared<BattleCreateInfo>();
        info->mode = mode;
        info->playerAttack.PlayerData = attacker;
        info->playerDefense.PlayerData = defender;
        h.Create(info);
        // The system belongs to the current world, so the pointer is fetched anew on every
        // Create(). After BattleWorld::Destroy() it must not be used until Create() has run again.
        sys = EffectAdditionSystem::Instance();
        ASSERT_NE(sys, nullptr);
    }

    eng::ecs::EntityManager& Em() { return h.World().Entities(); }

    // A battle unit as the factory leaves it, registered with the world under its instance id.
    Entity Unit(bool isAttacker, int64_t instanceId, ItemType type, ItemGroup group, int32_t itemId) {
        eng::ecs::EntityManager& em = Em();
        const Entity e = em.CreateEntity<BattleEntityTag, FightUnitTag, ConfigID, HP, HPMaxVariable, EffectOut,
                                         ATKVariable, ATKAddition, DMGAdditon, TalentBuffer>();
        // The side tag and the kind tags are added before any component reference is taken below,
        // so no reference is held across an AddComponent call.
        if (isAttacker) {
            em.AddComponent<AttackerTag>(e);
        } else {
            em.AddComponent<DefenderTag>(e);
        }
        if (type == ItemType::Hero) {
            em.AddComponent<UnitHeroType>(e);
            em.AddComponent<EnergyRecoveryExtra>(e);
        } else if (type == ItemType::Army) {
            em.AddComponent<UnitArmyType>(e);
        } else {
            em.AddComponent<UnitBuildingType>(e);
        }
        // The identity is written twice, here and in ATKAddition below, and both copies must
        // agree: bonuses are matched to a unit by side, group, item and instance id.
        ConfigID& id = em.WriteComponent<ConfigID>(e);
        id.instanceId = instanceId;
        id.type = type;
        id.group = group;
        id.itemId = itemId;
        id.configId = itemId;
        // Round starting numbers keep the expected results easy to work out: a 10 % maximum hit
        // point bonus turns 1000 into 1100. Original and runtime maximum start equal, meaning no
        // bonus has been applied yet.
        em.WriteComponent<HP>(e).value = 1000;
        em.WriteComponent<HPMaxVariable>(e) = {1000, 1000};
        em.WriteComponent<ATKVariable>(e) = {100, 100};
        ATKAddition& holder = em.WriteComponent<ATKAddition>(e);
        holder.isAttacker = isAttacker;
        holder.itemType = type;
        holder.group = group;
        holder.itemId = itemId;
        holder.instanceId = instanceId;
        // Instance id 0 marks an anonymous unit. It is not registered with the world, so several
        // may exist at once, and they serve for bonuses that reach a whole side rather than one
        // known unit.
        if (instanceId != 0) {
            BattleWorld::Instance()->OnNewUnit(instanceId, isAttacker, e);
        }
        return e;
    }
    // The default id 600 is the record the constructor put into the attacker's heroes, so
    // equipment, books and talents stored for that hero apply to this entity.
    Entity AttackerHero(int64_t instanceId = 600) {
        return Unit(true, instanceId, ItemType::Hero, ItemGroup::HeroInfantry, 6001);
    }

    // Null means the key is not in the map. After a removal the key can remain with an empty list,
    // so tests tell "never given" (null) from "taken away" (empty). The pointer leads into the
    // system's own map, so fetch it again after anything that clears the map or destroys the
    // world.
    [[nodiscard]] const AdditionList* Single(int64_t instanceId, bool isAttacker, AdditionType type) {
        const auto it = sys->GetSingleAdditionMap().find(AdditionSingleKey{instanceId, isAttacker, type});
        return it == sys->GetSingleAdditionMap().end() ? nullptr : &it->second;
    }
    // The same null and empty rule as for Single(), but the key has no instance id: one list holds
    // a whole side's bonuses of a type, and each entry decides through FitSource which groups it
    // reaches.
    [[nodiscard]] const AdditionList* Group(bool isAttacker, AdditionType type) {
        const auto it = sys->GetGroupAdditionMap().find(AdditionGroupKey{type, isAttacker});
        return it == sys->GetGroupAdditionMap().end() ? nullptr : &it->second;
    }
    // Returns a copy, so the result stays valid and unchanged while further talents are bound to
    // the entity.
    [[nodiscard]] std::vector<TalentBuffer> Talents(Entity e) {
        const auto list = Em().ReadList<TalentBuffer>(e);
        return {list.begin(), list.end()};
    }

    // Members are built before the constructor body runs, so the player records already exist when
    // it fills them. They are shared pointers because the battle info and the sessions hold them
    // too.
    BattleHarness h;
    std::shared_ptr<CJsonPlayer> attacker = std::make_shared<CJsonPlayer>();
    std::shared_ptr<CJsonPlayer> defender = std::make_shared<CJsonPlayer>();
    EffectAdditionSystem* sys = nullptr;
};

// A talent ends up in one of two places: plain stat bonuses go to the single bonus map, while
// talents that act on a trigger become TalentBuffer records on the hero. The calls below mix both
// kinds with ones that must be ignored.
TEST_F(EffectAdditionSystemTest, TalentKindsBecomeSingleBonusesOrTalentRecordsAtTheirLevel) {
    Create();
    const Entity hero = AttackerHero();

    sys->BindTalent(TalentFrom::Hero, hero, 1, 2);  // HpIncAtBirth, second level
    const AdditionList* hp = Single(600, true, AdditionType::addHpMax);
    ASSERT_NE(hp, nullptr);
    ASSERT_EQ(hp->size(), 1u);
    EXPECT_FLOAT_EQ(hp->front().value, 0.2f);
    EXPECT_EQ(hp->front().instanceId, 1);
    EXPECT_EQ(hp->front().creater, hero);

    // Level 5 exceeds the two entries of row 2, so the pick clamps to the second: probability 0.4
    // and dpsRate 2.0, as checked below.
    sys->BindTalent(TalentFrom::Medal, hero, 2, 5);  // past the last level: the last one
    sys->BindTalent(TalentFrom::Hero, hero, 3, 1);   // AddAttribute: its own kind, reaching all
    sys->BindTalent(TalentFrom::Hero, hero, 4, 1);   // a death blast with an integer column
    sys->BindTalent(TalentFrom::Equipment, hero, 6, 1);
    sys->BindTalent(TalentFrom::Hero, hero, 7, 3);
    sys->BindTalent(TalentFrom::Hero, hero, 8, 1);  // an unknown kind does nothing
    sys->BindTalent(TalentFrom::Hero, hero, 9, 1);  // an empty column gives 0
    // Talent id 0 and level 0 both mean "no talent". Neither may add a record, so the count below
    // stays at four.
    sys->BindTalent(TalentFrom::Hero, hero, 0, 1);
    sys->BindTalent(TalentFrom::Hero, hero, 1, 0);

    const std::vector<TalentBuffer> talents = Talents(hero);
    // Only rows 2, 4, 6 and 7 leave records, kept in the order they were bound. Rows 1, 3 and 9
    // went to the bonus map and row 8 nowhere.
    ASSERT_EQ(talents.size(), 4u);
    EXPECT_EQ(talents[0].from, TalentFrom::Medal);
    EXPECT_EQ(talents[0].type, TalentBuffType::AtkCrit);
    EXPECT_EQ(talents[0].trigger, TalentTrigger::AtAttack);
    EXPECT_EQ(talents[0].value, (Float3{0.4f, 2.0f, 0}));
    EXPECT_EQ(talents[0].effectId, 77);
    EXPECT_EQ(talents[1].type, TalentBuffType::DeadBlast);
    EXPECT_EQ(talents[1].trigger, TalentTrigger::AtDeath);
    EXPECT_EQ(talents[1].value, (Float3{300, 0.5f, 0}));
    EXPECT_EQ(talents[2].type, TalentBuffType::AtkGlobalApplyBuffToTarget);
    EXPECT_EQ(talents[2].value, (Float3{11, 12, 13}));
    // The three buff ids fill the first value, so the rest needs the second: talent id 6,
    // skillTime 2 and probability 0.5.
    EXPECT_EQ(talents[2].secondValue, (Float3{6, 2, 0.5f}));
    EXPECT_EQ(talents[3].type, TalentBuffType::ApplyBuffChangeIdIfSelfTeam);
    EXPECT_EQ(talents[3].trigger, TalentTrigger::AtSufferNegBuff);
    // Row 7 has no columns to read; the record carries the talent id and one less than the level,
    // so level 3 gives {7, 2, 0}.
    EXPECT_EQ(talents[3].value, (Float3{7, 2, 0}));

    const AdditionList* atk = Single(600, true, AdditionType::incAtk);
    ASSERT_NE(atk, nullptr);
    EXPECT_TRUE(atk->front().targetAll);
    EXPECT_FLOAT_EQ(atk->front().value, 0.25f);
    // Row 9 has no value column, yet the bonus is still stored, with value 0, rather than skipped.
    const AdditionList* move = Single(600, true, AdditionType::addMoveSpeed);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->front().value, 0.0f);
    // One bonus id per stored bonus, counted up in order.
    EXPECT_EQ(atk->front().instanceId, 2);
    // Rows 4, 6, 7 and 8 were bound between these two bonuses and took no id, so the number goes
    // straight from 2 to 3.
    EXPECT_EQ(move->front().instanceId, 3);
}

TEST_F(EffectAdditionSystemTest, TheModesDefaultBinderReachesThisSystem) {
    // The special modes bind boss and arena bonuses through their binder; with none installed it
    // must land here, or those bonuses would do nothing in a real battle.
    BattleEffectBinder::Install(nullptr);
    Create();
    const Entity hero = AttackerHero();
    // The binder must give the same result as a direct BindTalent call: level 2 of row 1, a bonus
    // of 0.2 under the hero's own key.
    BattleEffectBinder::Current().BindTalent(TalentFrom::Boss, hero, 1, 2);
    const AdditionList* hp = Single(600, true, AdditionType::addHpMax);
    ASSERT_NE(hp, nullptr);
    EXPECT_FLOAT_EQ(hp->front().value, 0.2f);

    BattleWorld::Destroy();  // no bonus system: the binder does nothing and does not crash
    // The hero handle outlived its world, so these calls have to return before they look at the
    // entity. Nothing is checked afterwards; reaching the end of the test is the result.
    BattleEffectBinder::Current().BindTalent(TalentFrom::Boss, hero, 1, 2);
    BattleEffectBinder::Current().OnHeroBorn(hero);
    BattleEffectBinder::Current().BindHeroEffectAddition(hero, hero, true, 600, 1, 1.0f);
}

TEST_F(EffectAdditionSystemTest, AttackToAirSetsTheAirBitAndAnAirOnlyDamageBonus) {
    Create();
    const Entity hero = AttackerHero();
    // Starting from Land shows that the talent adds the air bit to what is there: the result is
    // ALL. Replacing the value would lose the ability to hit ground units.
    Em().WriteComponent<ConfigID>(hero).toLandAir = ItemToLandAir::Land;
    sys->BindTalent(TalentFrom::Hero, hero, 5, 1);
    EXPECT_EQ(Em().GetComponent<ConfigID>(hero).toLandAir, ItemToLandAir::ALL);
    const AdditionList* dmg = Single(600, true, AdditionType::incDmg);
    ASSERT_NE(dmg, nullptr);
    const Addition& a = dmg->front();
    // The bonus must name its targets. With targetAll set it would raise damage against ground
    // units as well, which the infantry check below rules out.
    EXPECT_FALSE(a.targetAll);
    EXPECT_TRUE(a.FitTarget(ItemGroup::ArmyAirForce, 0));
    EXPECT_TRUE(a.FitTarget(ItemGroup::HeroAirForce, 0));
    EXPECT_FALSE(a.FitTarget(ItemGroup::ArmyInfantry, 0));
}

TEST_F(EffectAdditionSystemTest, WeaponSlotsChooseTheUnitsTheBonusReaches) {
    // The add column is keyed by quality, so a weapon of quality 2 reads 0.5. Its ability 1 refers
    // to effect 1, which makes this a move speed bonus.
    ASSERT_TRUE(Registered<JCWeapon>(R"({"weapon":{"1":{"id":1,"ability":1,"add":{"2":[0.5]}}}})"));
    const auto weapon = [](int64_t id, int16_t slot) {
        auto w = std::make_shared<CJsonWeapon>();
        w->id = id;
        w->type = 1;
        w->quality = 2;
        w->equip = slot;
        return w;
    };
    // Four weapons of the same row differ only in slot and side, so any difference in reach comes
    // from the slot.
    attacker->weapon[1] = weapon(1, 1);
    attacker->weapon[2] = weapon(2, 5);
    attacker->weapon[3] = weapon(3, 0);
    defender->weapon[4] = weapon(4, 4);
    Create();
    sys->OnEnterBattle(0);

    const AdditionList* own = Group(true, AdditionType::addMoveSpeed);
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->size(), 2u);  // slot 0 is not in battle
    EXPECT_TRUE(own->at(0).FitSource(ItemGroup::ArmyInfantry, 0));
    EXPECT_FALSE(own->at(0).FitSource(ItemGroup::ArmyChariot, 0));
    // Slot 5 still stores a bonus, but one that reaches no unit group. Walking every value below
    // Max keeps this true for groups added to the enum later.
    for (int g = 0; g < static_cast<int>(ItemGroup::Max); ++g) {
        EXPECT_FALSE(own->at(1).FitSource(static_cast<ItemGroup>(g), 0)) << "slot 5 reaches group " << g;
    }
    const AdditionList* enemy = Group(false, AdditionType::addMoveSpeed);
    ASSERT_NE(enemy, nullptr);
    ASSERT_EQ(enemy->size(), 1u);
    // Slot 4 covers buildings: the turret groups and also None, the group a plain building
    // carries.
    EXPECT_TRUE(enemy->front().FitSource(ItemGroup::GunTurret, 0));
    EXPECT_TRUE(enemy->front().FitSource(ItemGroup::PrismTower, 0));
    EXPECT_TRUE(enemy->front().FitSource(ItemGroup::None, 0));
    EXPECT_FALSE(enemy->front().FitSource(ItemGroup::ArmyInfantry, 0));
    EXPECT_TRUE(sys->AttackerGroupChanged());
    EXPECT_TRUE(sys->DefenderGroupChanged());
    // A weapon bonus has a null creator. Calling with the null entity checks that removal by
    // creator does not take this as a match and wipe the weapons.
    sys->OnHeroDead(Entity::Null());  // weapons have no creator and stay
    EXPECT_EQ(Group(true, AdditionType::addMoveSpeed)->size(), 2u);

    // The side pass gives the slot-1 bonus to infantry only, and the flags drop afterwards.
    const Entity infantry = Unit(true, 0, ItemType::Army, ItemGroup::ArmyInfantry, 301);
    // Both units have instance id 0, so the bonus can reach them only through the side's group
    // list. The tank shows that FitSource is applied to each unit.
    const Entity tank = Unit(true, 0, ItemType::Army, ItemGroup::ArmyChariot, 302);
    h.Step();
    EXPECT_FLOAT_EQ(Em().GetComponent<EffectOut>(infantry).moveSpeedPercent, 0.5f);
    EXPECT_EQ(Em().GetComponent<EffectOut>(tank).moveSpeedPercent, 0.0f);
    EXPECT_FALSE(sys->AttackerGroupChanged());
}

// The session's military ranks: level 1 from 0 experience with bonus 1, level 2 from 100 with
// bonuses 2 and 3. Records the experience it is asked for.
class RankSession final : public OfflineBattleSession {
public:
    using OfflineBattleSession::OfflineBattleSession;
    std::vector<int32_t> MilitaryRankEffectIds(int32_t experience) const override {
        // The method is const in the base class, which is why the list it writes to is mutable.
        asked.push_back(experience);
        return experience >= 100 ? std::vector<int32_t>{2, 3} : std::vector<int32_t>{1};
    }
    mutable std::vector<int32_t> asked;
};

TEST_F(EffectAdditionSystemTest, AnActiveMilitaryRankGivesItsLevelsBonusesToItsOwnSide) {
    // Each bonus a move-speed bonus of its value.
    ASSERT_TRUE(Registered<JCMilitaryRankBuff>(R"({"militaryrankbuff":{"1":{"id":1,"ability":1,"addValue":0.1},
        "2":{"id":2,"ability":1,"addValue":0.2},"3":{"id":3,"ability":1,"addValue":0.3,"target":[2]}}})"));
    constexpr int64_t kNow = 1000000;
    // The clock is set first because a rank is active only while its expire time has not passed;
    // the cases below are offsets from this value.
    Utility::SetServerTime(kNow);
    battle::PlayerInfo attackerInfo;
    attackerInfo.PlayerData = attacker;
    battle::PlayerInfo defenderInfo;
    defenderInfo.PlayerData = defender;
    auto session = std::make_shared<RankSession>(EBattleGroupType::None, attackerInfo, defenderInfo, 3);
    // The session must be installed before Create(), so that the world is built with it and the
    // system asks it for the rank's bonus ids.
    h.InstallSession(session);
    Create();
    // Looks the list up anew on each call and returns an empty vector for both a missing key and
    // an empty list, so "no bonus" compares the same either way.
    const auto values = [&](bool isAttacker) {
        std::vector<float> out;
        if (const AdditionList* list = Group(isAttacker, AdditionType::addMoveSpeed)) {
            for (const Addition& a : *list) {
                out.push_back(a.value);
            }
        }
        return out;
    };
    // Experience 150 reaches the threshold of 100 and gives bonuses 2 and 3, so 0.2 and 0.3; 99
    // gives only bonus 1, so 0.1. The expiry is inclusive: a rank ending exactly at kNow still
    // counts, one second earlier does not.
    const struct {
        const char* name;
        int64_t expire;
        int64_t experience;
        std::vector<float> attacker;
    } cases[] = {
        {"level 2", kNow + 60, 150, {0.2f, 0.3f}},
        {"level 1", kNow + 60, 99, {0.1f}},
        {"ending this second", kNow, 150, {0.2f, 0.3f}},
        {"expired", kNow - 1, 150, {}},
        {"never active", 0, 150, {}},
    };
    for (const auto& c : cases) {
        attacker->military = std::make_shared<CJsonMilitaryRank>();
        attacker->military->expire_time = c.expire;
        attacker->military->experience = c.experience;
        defender->military = std::make_shared<CJsonMilitaryRank>();
        defender->military->expire_time = kNow + 60;
        // Leaving first empties the bonus maps; without it the ranks of earlier cases would pile
        // up in the same lists. The record is read again on entering, so no new world is needed.
        sys->OnExitBattle();
        session->asked.clear();
        sys->OnEnterBattle(0);
        EXPECT_EQ(values(true), c.attacker) << c.name;
        const bool active = !c.attacker.empty();
        // The defender's rank is active in every case and also puts an entry into asked, so the
        // test counts matches of the attacker's experience instead of the length of the list.
        EXPECT_EQ(std::count(session->asked.begin(), session->asked.end(), c.experience), active ? 1 : 0)
            << c.name << ": the session is asked for an active rank's experience only";
        EXPECT_EQ(values(false), std::vector<float>{0.1f}) << c.name << ": the defender's own level 1";
    }
    // The bonus with a target list reaches only its group; the others reach every unit.
    sys->OnExitBattle();
    // The record left by the last case has experience 150 and no expiry; extending it brings back
    // level 2 with its two bonuses.
    attacker->military->expire_time = kNow + 60;
    sys->OnEnterBattle(0);
    const AdditionList* own = Group(true, AdditionType::addMoveSpeed);
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->size(), 2u);
    EXPECT_TRUE(own->at(0).FitSource(ItemGroup::ArmyChariot, 0));
    // Bonus 3 has the target list [2], which admits the chariot group and shuts out infantry.
    // Bonus 2 has no list and is not restricted.
    EXPECT_TRUE(own->at(1).FitSource(ItemGroup::ArmyChariot, 0));
    EXPECT_FALSE(own->at(1).FitSource(ItemGroup::ArmyInfantry, 0));
    defender->military.reset();
    sys->OnExitBattle();
    sys->OnEnterBattle(0);
    EXPECT_TRUE(values(false).empty()) << "no rank record";
}

TEST_F(EffectAdditionSystemTest, AHeroMedalBindsToHeroesOnTheFieldAndToThoseBornLater) {
    // Both medals grant talent 2, and the star count serves as the talent level: star 1 reads the
    // first entries, 0.3 and 1.5, while star 0 binds nothing.
    ASSERT_TRUE(Registered<JCMedal>(R"({"medal":{"7":{"id":7,"type":2,"medaltype":2,"talentid":2,"target":[19999]},
        "8":{"id":8,"type":2,"medaltype":2,"talentid":2,"target":[16002]}}})"));
    auto medal = std::make_shared<CJsonMedal>();
    medal->id = 7;
    medal->star = 1;
    attacker->medals[7] = medal;
    auto unstarred = std::make_shared<CJsonMedal>();
    unstarred->id = 8;
    unstarred->star = 0;
    attacker->medals[8] = unstarred;
    Create();
    // This hero must stand on the field before OnEnterBattle, which binds medals at once to heroes
    // it finds and queues them for the absent ones.
    const Entity present = AttackerHero(600);
    sys->OnEnterBattle(0);

    ASSERT_EQ(Talents(present).size(), 1u);
    EXPECT_EQ(Talents(present)[0].from, TalentFrom::Medal);
    // Hero 601 is not on the field yet: both medals wait for it, the starless one binds nothing.
    ASSERT_EQ(sys->HeroMedalTalentList().size(), 2u);
    EXPECT_EQ(sys->HeroMedalTalentList()[0].instanceId, 601);

    const Entity later = Unit(true, 601, ItemType::Hero, ItemGroup::HeroInfantry, 6002);
    // Unit() does not go through the factory, so the birth hook is called by hand. It matches the
    // waiting entries by instance id 601.
    sys->OnHeroBorn(later);
    const std::vector<TalentBuffer> talents = Talents(later);
    ASSERT_EQ(talents.size(), 1u);
    EXPECT_EQ(talents[0].type, TalentBuffType::AtkCrit);
    EXPECT_EQ(talents[0].value, (Float3{0.3f, 1.5f, 0}));
}

TEST_F(EffectAdditionSystemTest, ASuitBindsOnlyWhenOneSuitCoversAllFourParts) {
    // Pieces 11 to 14 cover parts 1 to 4 of suit 1 and share talent 1. Piece 24 also fills part 4
    // but belongs to suit 2.
    ASSERT_TRUE(Registered<JCHeroEquipBase>(R"({"equip_base":{
        "11":{"id":11,"part":1,"suit":1,"suit_skill":1},"12":{"id":12,"part":2,"suit":1,"suit_skill":1},
        "13":{"id":13,"part":3,"suit":1,"suit_skill":1},"14":{"id":14,"part":4,"suit":1,"suit_skill":1},
        "24":{"id":24,"part":4,"suit":2,"suit_skill":9}}})"));
    struct Case {
        std::vector<int32_t> pieces;
        bool binds;
    };
    // The third case has four pieces and all four parts, yet mixes two suits, so counting pieces
    // or parts alone would wrongly bind the talent.
    const Case cases[] = {{{11, 12, 13, 14}, true}, {{11, 12, 13}, false}, {{11, 12, 13, 24}, false}};
    for (const Case& c : cases) {
        attacker->heroes_equipment.clear();
        int64_t key = 100;
        for (const int32_t type : c.pieces) {
            auto piece = std::make_shared<CJsonHeroEquip>();
            piece->id = key;
            piece->type = type;
            // For a worn piece building_id holds the hero's instance id; this is what ties the
            // equipment to hero 600.
            piece->building_id = 600;
            attacker->heroes_equipment[key++] = piece;
        }
        // A fresh world starts with empty bonus maps. Without it the key made by the first case
        // would still be there and the null check would fail for the others.
        BattleWorld::Destroy();
        Create();
        const Entity hero = AttackerHero();
        sys->OnHeroBorn(hero);
        const AdditionList* hp = Single(600, true, AdditionType::addHpMax);
        EXPECT_EQ(hp != nullptr, c.binds) << c.pieces.size() << " pieces";
        if (hp) {
            EXPECT_FLOAT_EQ(hp->front().value, 0.1f);  // level 1 of the suit talent
        }
    }
}

TEST_F(EffectAdditionSystemTest, ABookGoesWithItsHeroAndTheSideIsRefreshed) {
    ASSERT_TRUE(Registered<JCHeroCard>(R"({"herocard":{"5":{"id":5,"group":1,"abilityid":[50]}}})"));
    // Ability 50 uses effect 2 on target group 1; the card's level 1 and quality 1 pick the only
    // number in heroAdd, 0.3.
    ASSERT_TRUE(Registered<JCHeroCardAbility>(R"({"herocardability":{
        "50":{"id":50,"ability":2,"target":[1],"heroAdd":[[0.3]]}}})"));
    auto card = std::make_shared<CJsonHeroesCard>();
    card->id = 1;
    card->type = 5;
    card->level = 1;
    card->quality = 1;
    // Ties the book to hero 600. The bonus is a side bonus, but it lasts only as long as this hero
    // does.
    card->hero_client_id = 600;
    attacker->heroes_card[1] = card;
    Create();
    sys->OnEnterBattle(1);
    const Entity infantry = Unit(true, 0, ItemType::Army, ItemGroup::ArmyInfantry, 301);
    const Entity hero = AttackerHero();
    sys->OnHeroBorn(hero);
    h.Step();
    EXPECT_EQ(Em().GetComponent<ATKAddition>(infantry).additionByEffect.atkInc, 0.3f);

    // Removal goes by the bonus's creator. The side flag must rise again, or the next pass would
    // skip the side and the infantry would keep its 0.3.
    sys->OnHeroDead(hero);
    EXPECT_TRUE(sys->AttackerGroupChanged());
    const AdditionList* atk = Group(true, AdditionType::incAtk);
    EXPECT_TRUE(atk == nullptr || atk->empty());
    h.Step();
    EXPECT_EQ(Em().GetComponent<ATKAddition>(infantry).additionByEffect.atkInc, 0.0f);
}

TEST_F(EffectAdditionSystemTest, ModesLimitWhatAHeroGetsAtBirth) {
    attacker->hero[600]->talent_type = 1;
    attacker->hero[600]->talent_level = 1;
    defender->hero[700] = Hero(700, 6001);
    defender->hero[700]->level = 0;  // placed by the test, not by the world
    defender->hero[700]->talent_type = 1;
    defender->hero[700]->talent_level = 1;

    struct Case {
        EBattleGroupType mode;
        bool isAttacker;
        bool talent;
        size_t buffs;
    };
    // In the two boss modes the defending hero loses its own talent but keeps its extra buffs,
    // while an attacker in the same mode keeps both. In the arena a hero born before the fight
    // gets neither.
    const Case cases[] = {
        {EBattleGroupType::None, true, true, 2},
        {EBattleGroupType::CampaignBoss, false, false, 2},
        {EBattleGroupType::BattleGroupBoss, false, false, 2},
        {EBattleGroupType::CampaignBoss, true, true, 2},
        {EBattleGroupType::BattleGroupHeroArena, true, false, 0},  // not fighting yet
    };
    // The alliance boss battle is built only with the current boss's row (group and level 0
    // without an alliance).
    ASSERT_TRUE(Registered<JCUnionBoss>(R"({"union_boss":{"0":{"0":{"groupId":0,"level":0,"hp":500}}}})"));
    for (const Case& c : cases) {
        BattleWorld::Destroy();
        Create(c.mode);
        const int64_t id = c.isAttacker ? 600 : 700;
        const Entity hero = Unit(c.isAttacker, id, ItemType::Hero, ItemGroup::HeroInfantry, 6001);
        // Emptied so that the size checked below counts only what OnHeroBorn adds: buffs 31 and 32
        // of hero 6001, or none.
        BuffCreateSystem::Instance()->ManualBuffCreateList().clear();
        sys->OnHeroBorn(hero);
        EXPECT_EQ(Single(id, c.isAttacker, AdditionType::addHpMax) != nullptr, c.talent)
            << "mode " << static_cast<int>(c.mode);
        const std::vector<ManualBuffCreateInfo>& buffs = BuffCreateSystem::Instance()->ManualBuffCreateList();
        ASSERT_EQ(buffs.size(), c.buffs) << "mode " << static_cast<int>(c.mode);
        if (!buffs.empty()) {
            EXPECT_EQ(buffs[0].buffId, 31);
            EXPECT_EQ(buffs[0].target, hero);
            EXPECT_EQ(buffs[0].source, hero);
            EXPECT_EQ(buffs[0].duration, 65535.0f);
        }
    }
}

TEST_F(EffectAdditionSystemTest, PillboxAndHeroBaseBonusesComeAndGoWithTheirBuildings) {
    // Ranges in the table are percentages, the bonuses fractions: 150 becomes 1.5 and 200 becomes
    // 2.0. addValue is used as it stands, so 0.2 stays 0.2.
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"22":{"id":22,"viewRange":[150]},
        "43":{"id":43,"viewRange":[200],"addEffect":1,"addValue":[0.2]}}})"));
    auto pillbox = std::make_shared<CJsonBuilding>();
    pillbox->id = 50;
    pillbox->level = 1;
    // The keys are the instance ids of the soldiers inside; the pillbox's range bonus goes to
    // exactly these units.
    pillbox->units[81] = true;
    pillbox->units[82] = true;
    defender->building[50] = pillbox;
    auto base = std::make_shared<CJsonBuilding>();
    base->id = 51;
    base->level = 1;
    defender->building[51] = base;
    defender->hero[700] = Hero(700, 6001);
    defender->hero[700]->level = 0;  // placed by the test, not by the world
    // Stations the hero at building 51, which is how the hero base finds whom to strengthen.
    defender->hero[700]->build_id = 51;
    Create();
    const Entity a = Unit(false, 81, ItemType::Army, ItemGroup::ArmyInfantry, 301);
    const Entity b = Unit(false, 82, ItemType::Army, ItemGroup::ArmyInfantry, 301);
    const Entity hero = Unit(false, 700, ItemType::Hero, ItemGroup::HeroInfantry, 6001);
    const Entity box = Unit(false, 50, ItemType::Building, ItemGroup::None, 22);
    const Entity heroBase = Unit(false, 51, ItemType::Building, ItemGroup::None, 43);

    // The garrison and the hero already exist here, so the bonuses can be tied to their entities;
    // the singleTarget check below relies on that for the hero.
    sys->OnPillboxCreate(box, 50, false);
    sys->OnHeroBaseCreate(heroBase, 51, false);
    ASSERT_NE(Single(81, false, AdditionType::addAtkRange), nullptr);
    EXPECT_FLOAT_EQ(Single(82, false, AdditionType::addAtkRange)->front().value, 1.5f);
    ASSERT_NE(Single(700, false, AdditionType::addViewRange), nullptr);
    EXPECT_FLOAT_EQ(Single(700, false, AdditionType::addViewRange)->front().value, 2.0f);
    EXPECT_EQ(Single(700, false, AdditionType::addViewRange)->front().singleTarget, hero);
    ASSERT_NE(Single(700, false, AdditionType::addMoveSpeed), nullptr);  // effect 1 of the base
    h.Step();
    EXPECT_FLOAT_EQ(Em().GetComponent<EffectOut>(a).atkRangePercent, 1.5f);
    EXPECT_FLOAT_EQ(Em().GetComponent<EffectOut>(hero).viewRangePercent, 2.0f);
    EXPECT_FLOAT_EQ(Em().GetComponent<EffectOut>(hero).moveSpeedPercent, 0.2f);

    sys->OnPillboxDestroy(box, 50);
    sys->OnHeroBaseDestroy(heroBase, 51);
    // The lists are emptied but their keys stay, so Single() can be followed here without a null
    // check.
    EXPECT_TRUE(Single(81, false, AdditionType::addAtkRange)->empty());
    EXPECT_TRUE(Single(700, false, AdditionType::addViewRange)->empty());
    // Taking the bonus out of the map does not change the units by itself. The destroy calls queue
    // them again, and this step recomputes their output back to 0.
    h.Step();
    EXPECT_EQ(Em().GetComponent<EffectOut>(b).atkRangePercent, 0.0f);
    EXPECT_EQ(Em().GetComponent<EffectOut>(hero).viewRangePercent, 0.0f);
}

TEST_F(EffectAdditionSystemTest, TheDeathCheckRemovesWhatDeadHeroesAndFallenPillboxesGave) {
    ASSERT_TRUE(Registered<JCHeroCard>(R"({"herocard":{"5":{"id":5,"group":1,"abilityid":[50]}}})"));
    ASSERT_TRUE(Registered<JCHeroCardAbility>(R"({"herocardability":{
        "50":{"id":50,"ability":2,"target":[1],"heroAdd":[[0.3]]}}})"));
    ASSERT_TRUE(Registered<JCBuilding>(R"({"building":{"22":{"id":22,"viewRange":[150]}}})"));
    auto card = std::make_shared<CJsonHeroesCard>();
    card->type = 5;
    card->level = 1;
    card->quality = 1;
    card->hero_client_id = 600;
    attacker->heroes_card[1] = card;
    auto pillbox = std::make_shared<CJsonBuilding>();
    pillbox->id = 50;
    pillbox->level = 1;
    pillbox->units[81] = true;
    defender->building[50] = pillbox;
    Create();
    sys->OnEnterBattle(1);
    const Entity hero = AttackerHero();
    sys->OnHeroBorn(hero);
    const Entity inside = Unit(false, 81, ItemType::Army, ItemGroup::ArmyInfantry, 301);
    const Entity box = Unit(false, 50, ItemType::Building, ItemGroup::None, 22);
    sys->OnPillboxCreate(box, 50, false);
    // Both bonuses must be present first, otherwise the empty lists after the step would prove
    // nothing.
    ASSERT_EQ(Group(true, AdditionType::incAtk)->size(), 1u);
    ASSERT_EQ(Single(81, false, AdditionType::addAtkRange)->size(), 1u);

    // Only the hit points drop to 0; no death or destroy hook is called, so the step itself has to
    // notice both the hero and the pillbox.
    Em().WriteComponent<HP>(hero).value = 0;
    Em().WriteComponent<HP>(box).value = 0;
    h.Step();
    EXPECT_TRUE(Group(true, AdditionType::incAtk)->empty());
    EXPECT_TRUE(Single(81, false, AdditionType::addAtkRange)->empty());
    h.Step();  // the garrison was queued again and loses its range
    EXPECT_EQ(Em().GetComponent<EffectOut>(inside).atkRangePercent, 0.0f);
}

TEST_F(EffectAdditionSystemTest, AUnitQueuedTwiceIsRefreshedOnceAndHitPointsRiseOnce) {
    Create();
    const Entity hero = AttackerHero();
    // Level 1 gives 0.1, so the maximum becomes 1100 and the current hit points rise by the same
    // 100.
    sys->BindTalent(TalentFrom::Hero, hero, 1, 1);  // +10 % maximum hit points, queues the hero
    sys->FillRefreshUnitList(hero, true);
    EXPECT_EQ(sys->RefreshUnitList().size(), 1u);
    h.Step();
    EXPECT_TRUE(sys->RefreshUnitList().empty());
    EXPECT_EQ(Em().GetComponent<HPMaxVariable>(hero).runtime, 1100);
    EXPECT_EQ(Em().GetComponent<HP>(hero).value, 1100);
    // A second refresh must start from the original 1000 again. Building on the runtime value
    // would give 1210.
    sys->FillRefreshUnitList(hero, true);
    h.Step();
    EXPECT_EQ(Em().GetComponent<HPMaxVariable>(hero).runtime, 1100);

    // A unit that lost its hit points is dropped from the list unchanged.
    const Entity gone = Unit(true, 0, ItemType::Army, ItemGroup::ArmyInfantry, 301);
    sys->FillRefreshUnitList(gone, true);
    // The component goes after the unit was queued, so the pass meets an entry it can no longer
    // refresh and must drop it rather than keep it or read missing data.
    Em().RemoveComponent<HP>(gone);
    h.Step();
    EXPECT_TRUE(sys->RefreshUnitList().empty());
}

TEST_F(EffectAdditionSystemTest, NewUnitsAreQueuedAfterALogoutDroppedTheBusSubscriptions) {
    Create();
    // Logout drops the subscriptions made when the world was built, so OnEnterBattle has to
    // subscribe again; the order of these two calls is the point of the test.
    CEventManager::Instance()->Logout();
    sys->OnEnterBattle(1);
    const Entity unit = Unit(true, 0, ItemType::Army, ItemGroup::ArmyInfantry, 301);
    CEvent::BattleEvt::OnBattleUnitCreated created;
    created.entity = unit;
    created.itemId = 301;
    created.itemGroup = ItemGroup::ArmyInfantry;
    created.isAttacker = true;
    // Unit() sends no creation event, so the test fires it. The second, identical event must not
    // add a second entry.
    CEventManager::FireEvent(EventSender(), created);
    CEventManager::FireEvent(EventSender(), created);
    ASSERT_EQ(sys->RefreshUnitList().size(), 1u);
    EXPECT_EQ(sys->RefreshUnitList()[0].entity, unit);
}

TEST_F(EffectAdditionSystemTest, LeavingTheBattleForgetsEveryBonusAndRestartsTheIds) {
    Create();
    const Entity hero = AttackerHero();
    sys->BindTalent(TalentFrom::Hero, hero, 1, 1);
    sys->OnExitBattle();
    EXPECT_TRUE(sys->GetSingleAdditionMap().empty());
    EXPECT_TRUE(sys->GetGroupAdditionMap().empty());
    // The talent above took id 1, so getting 1 again shows that the counter restarted; otherwise
    // this call would return 2.
    EXPECT_EQ(sys->NewAdditionInstanceId(), 1);
}

TEST_F(EffectAdditionSystemTest, TheFactoryHookBindsADefenderHerosTalentWhenTheWorldIsBuilt) {
    // Here the world builds the hero itself, so it needs what Unit() otherwise replaces: the star
    // row, the row of skill 7001 and the item of hero 6001.
    ASSERT_TRUE(Registered<JCHeroStar>(R"({"hero_star":{"6001":{"id":6001,"hpStar":[0],"damageStar":[0],
        "rangestar":[0]}}})"));
    ASSERT_TRUE(Registered<JCSkill>(R"({"skill":[{"id":7001,"level":1,"type":7,"parameters":[3],
        "parameters_array":[[301,2,4]]}]})"));
    auto item = std::make_shared<Item>();
    item->id = 6001;
    item->radiusX = 50;
    Config::AddItem(6001, std::move(item));
    // The level stays at 1, unlike the defender heroes of other tests, so the world places this
    // hero while it is built.
    auto hero = Hero(700, 6001);
    hero->talent_type = 1;
    hero->talent_level = 2;
    defender->hero[700] = hero;
    Create();
    ASSERT_FALSE(BattleWorld::Instance()->GetEntity(700, false).IsNull());
    // The test never calls OnHeroBorn, so a bonus found here must have come from the factory's own
    // call during Create().
    const AdditionList* hp = Single(700, false, AdditionType::addHpMax);
    ASSERT_NE(hp, nullptr);
    EXPECT_FLOAT_EQ(hp->front().value, 0.2f);
    // The creation event queued the hero, so the next step raises its hit points once.
    h.Step();
    const Entity e = BattleWorld::Instance()->GetEntity(700, false);
    // Multiplying before dividing keeps the integer result right: an original of 900 gives 1080,
    // whereas 12 / 10 worked out first would be 1 and hide the bonus.
    EXPECT_EQ(Em().GetComponent<HPMaxVariable>(e).runtime, Em().GetComponent<HPMaxVariable>(e).original * 12 / 10);
}

}  // namespace
}  // namespace wendle::test
