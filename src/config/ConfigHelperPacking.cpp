// The battle argument packers: config rows turned into the value records battle entities run on.
#include "config/ConfigHelperPacking.h"

#include <cmath>
#include <limits>
#include <string>

#include "config/battle/CollectionsExtension.h"
#include "config/ConfigConst.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/items/ItemLookups.h"
#include "config/JCManager.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCBullet.gen.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroStar.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

using From = GetSafteIndexFrom;

// Config distances are hundredths of a map unit, times milliseconds.
constexpr float kCenti = 0.01f;
// Multiplying by this turns the rows' fireRate and reloadTime into seconds: 1500 becomes 1.5.
constexpr float kMilli = 0.001f;
// Attack ranges below this (in hundredths) make a close-combat attacker.
constexpr int32_t kCloseAtkRange = 60;
// This and the next constant go into the fixed movement values of units and heroes alike; only the
// slowdown beside them comes from the row. Bullets get neither and keep the record's defaults.
constexpr float kSlowdownAngleThreshold = 9.0f;
constexpr float kBrakeDisSq = 0.09f;

// The hero row, which the packers need: a missing one fails as the failing look-ups do.
std::shared_ptr<const JCHeroData> Hero(int32_t configId) {
    // The look-up can hand back null here, so the check below lets the packers dereference the
    // result without testing it.
    std::shared_ptr<const JCHeroData> row = ConfigHelper::GetHeroData(configId);
    if (!row) {
        throw ConfigKeyNotFound("The given key '" + std::to_string(configId) +
                                "' was not present in the dictionary \"hero\"");
    }
    return row;
}

// A float truncated toward zero into an int; a value out of the int range (or NaN, which bad
// config numbers can make) saturates instead of being undefined.
int32_t Truncate(float v) {
    // NaN has to be caught first: it compares false with both limits below and would reach the
    // cast, which is undefined for it.
    if (std::isnan(v)) {
        return 0;
    }
    // 2147483648.0f is 2^31. The largest int has no exact float, so the test is made with >= on
    // the next power of two; every float below it fits.
    if (v >= 2147483648.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}

// Fills both halves of the record with the same values, so an entity starts with its runtime
// movement equal to the original. The order of the three numbers must match the fields of the
// record.
void Both(TranslateVariable& variable, float rotateSpeed, float acceleration, float maxSpeed) {
    variable.original = {rotateSpeed, acceleration, maxSpeed};
    variable.runtime = variable.original;
}

// Appends `value`; one past the inline capacity is dropped with a warning.
void Append(Fixed16IntList& list, int32_t value, const char* what, int32_t id) {
    // A full list is not a failure of the packer: the entries that fitted stay, the loss is logged
    // with the row's id and packing goes on.
    if (!list.Add(value)) {
        eng::Logger::Write(eng::LogType::Error, std::string(what) + " " + std::to_string(id) + ": more than " +
                                                    std::to_string(Fixed16IntList::Capacity) +
                                                    " groups or ids of one kind, the rest are dropped");
    }
}

// Ids above 10000 name units (modulo 10000), the others groups.
void AddSource(Addition& a, int32_t target, const char* what, int32_t id) {
    // For example 10350 becomes source id 350, while 7 and also 10000 itself go to the groups
    // unchanged. PackAddition splits an effect's targets by the same rule, so the two must change
    // together.
    if (target > 10000) {
        Append(a.sourceId, target % 10000, what, id);
    } else {
        Append(a.sourceGroup, target, what, id);
    }
}

// The sources of a bonus from a row's targets; none at all reaches every source.
template <class Row>
void AddSources(Addition& a, const Row& row, const char* what, int32_t id) {
    // Works for each row type that offers GetTargetCnt and GetTarget; medals and hero card
    // abilities share it. The military rank buff holds a plain list instead and calls AddSource
    // itself.
    const int32_t count = row.GetTargetCnt();
    if (count < 1) {
        // Both source lists stay empty in this case, so the flag is what tells "every source" from
        // a bonus that names none.
        a.sourceAll = true;
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        AddSource(a, row.GetTarget(i), what, id);
    }
}

}  // namespace

void ConfigHelperPacking::PackBulletTranslateArgs(int32_t configId, int32_t level, TranslateFixedArgs& fixedArgs,
                                                  TranslateVariable& variable) {
    const auto b = ConfigHelper::GetBulletData(configId);
    // Resets the caller's record, so that no value from an earlier use of it is left behind.
    fixedArgs = TranslateFixedArgs{};
    // A bullet has no turning speed, hence the 0. The acceleration is the same at each level; only
    // the top speed is picked by level.
    Both(variable, 0.0f, b->acceleration,
         CollectionsExtension::GetSafteIndexValue(b->BattleMaxSpeed(), level, From::Bullet_maxSpeed, configId));
}

void ConfigHelperPacking::PackUnitTranslateArgs(int32_t configId, int32_t levelIndex, TranslateFixedArgs& fixedArgs,
                                                TranslateVariable& variable) {
    const auto u = ConfigHelper::GetUnitData(configId);
    // The slowdown comes from the row, the other two from the constants above, in the order of the
    // record's fields.
    fixedArgs = {u->turningSlowdown, kSlowdownAngleThreshold, kBrakeDisSq};
    Both(variable, static_cast<float>(u->turningAngle), u->acceleration,
         CollectionsExtension::GetSafteIndexValue(u->BattleMaxSpee, levelIndex, From::Unit_maxSpeed, configId));
}

void ConfigHelperPacking::PackHeroTranslateArgs(int32_t configId, int32_t levelIndex, TranslateFixedArgs& fixedArgs,
                                                TranslateVariable& variable) {
    const auto h = Hero(configId);
    // Laid out as for a unit. The hero row holds its turning values in another number type, hence
    // the casts.
    fixedArgs = {static_cast<float>(h->turningSlowdown), kSlowdownAngleThreshold, kBrakeDisSq};
    Both(variable, static_cast<float>(h->turningAngle), h->acceleration,
         CollectionsExtension::GetSafteIndexValue(h->MaxSpeed, levelIndex, From::Hero_maxSpeed, configId));
}

void ConfigHelperPacking::PackUnitFightArgs(int32_t configId, int32_t levelIndex, FightFixedArgs& fixedArgs,
                                            FightVariable& variable, ATKVariable& atk, int32_t& maxHp) {
    using CE = CollectionsExtension;
    const auto u = ConfigHelper::GetUnitData(configId);
    // Range and view are each read twice from the same list. The call ending in true gives the
    // value used as the square, so it is scaled by 0.01 twice: 500 and 250000 become 5 and 25. The
    // raw r is kept for the close-combat test below.
    const int32_t r = CE::GetSafteIndexValue(u->BattleAttackRange, levelIndex, From::Unit_attackRange, configId);
    const int32_t rr = CE::GetSafteIndexValue(u->BattleAttackRange, levelIndex, From::Unit_attackRange, configId, true);
    const int32_t v = CE::GetSafteIndexValue(u->BattleViewRange, levelIndex, From::Unit_viewRange, configId);
    const int32_t vv = CE::GetSafteIndexValue(u->BattleViewRange, levelIndex, From::Unit_viewRange, configId, true);
    FightVariable::Variable var;
    var.atkRange = static_cast<float>(r) * kCenti;
    var.atkRangeSq = static_cast<float>(rr) * kCenti * kCenti;
    var.viewRange = static_cast<float>(v) * kCenti;
    var.viewRangeSq = static_cast<float>(vv) * kCenti * kCenti;
    var.fireRate = static_cast<float>(u->fireRate) * kMilli;
    var.reloadTime = static_cast<float>(u->reloadTime) * kMilli;
    var.splash = static_cast<float>(u->splash) * kCenti;
    // Both copies start equal; the original is there to go back to when the runtime one has been
    // changed.
    variable.original = var;
    variable.runtime = var;

    // Starts from the defaults, so fields not set here, isHero among them, keep nothing from the
    // caller's earlier record.
    fixedArgs = FightFixedArgs{};
    fixedArgs.atkMinRange = static_cast<float>(u->minAttackRange);
    fixedArgs.bulletId = u->projectileid;
    fixedArgs.bulletFullCount = u->clipSize;
    // Compared in raw hundredths, before any rounding by the float scale: 59 is close combat, 60
    // is not.
    fixedArgs.isCloseAtk = r < kCloseAtkRange;
    fixedArgs.isAirForce = u->air > 0;
    fixedArgs.damagePercent =
        CE::GetSafteIndexValue(u->BattleDamagePercent, levelIndex, From::Unit_damagePercent, configId);

    // Hit points and damage are plain numbers and are not scaled. PackBuildingFightArgs receives
    // this maxHp too, but throws it away.
    maxHp = CE::GetSafteIndexValue(u->BattleHp, levelIndex, From::Unit_hp, configId);
    atk.original = CE::GetSafteIndexValue(u->BattleDamage, levelIndex, From::Unit_damage, configId);
    atk.runtime = atk.original;
}

void ConfigHelperPacking::PackBuildingFightArgs(int32_t configId, int32_t levelIndex, int64_t instanceId,
                                                FightFixedArgs& fixedArgs, FightVariable& variable, ATKVariable& atk,
                                                int32_t& maxHp, int32_t pveMap) {
    (void)pveMap;
    // The choices below go by item id, while the rows are looked up with the full config id.
    const int32_t m = ConfigExtends::ToItemId(configId);
    // All three records are cleared first, because an unarmed building never reaches
    // PackUnitFightArgs and would otherwise hand back whatever the caller had in them.
    fixedArgs = FightFixedArgs{};
    variable = FightVariable{};
    atk = ATKVariable{};
    std::shared_ptr<const JCBuildingData> row;
    // Items 151 to 159 have their rows in the city building table. They get hit points only and
    // leave the fight values at their defaults.
    if (m >= 151 && m <= 159) {
        row = ConfigHelper::GetCityBuildData(configId);
    } else {
        row = ConfigHelper::GetBuildingData(configId);
        int32_t unitHp = 0;  // the unit's own hit points are not the building's
        if (m == 10) {
            // The turret's unit and that unit's level belong to the building instance, not to its
            // config row. The level counts from 1, so level 3 reads entry 2; the building's own
            // levelIndex is used for its hit points only.
            const auto [unitId, unitLevel] = ItemLookups::Current().GetTurretUnitIdByBuildingId(instanceId);
            PackUnitFightArgs(unitId, unitLevel - 1, fixedArgs, variable, atk, unitHp);
        } else if (m == 24) {
            // Items 24 and 23 fight as a fixed unit from the constants, at the building's own
            // level index. GetBuildingLinkUnitId repeats this mapping and has to agree with it.
            PackUnitFightArgs(ConfigConst::BUILDING_TO_UNIT_MINE(), levelIndex, fixedArgs, variable, atk, unitHp);
        } else if (m == 23) {
            PackUnitFightArgs(ConfigConst::BUILDING_TO_UNIT_PRISM_TOWER(), levelIndex, fixedArgs, variable, atk,
                              unitHp);
        }
    }
    // One of the two branches has set the row by now. This comes last and does not touch the fight
    // values packed above.
    maxHp = CollectionsExtension::GetSafteIndexValue(row->BattleHp, levelIndex, From::Building_hp, configId);
}

void ConfigHelperPacking::PackHeroFightArgs(int32_t configId, int64_t instanceId, bool isAttacker, int32_t levelIndex,
                                            FightFixedArgs& fixedArgs, FightVariable& variable, ATKVariable& atk,
                                            int32_t& maxHp) {
    using CE = CollectionsExtension;
    const auto h = Hero(configId);
    ItemLookups& battle = ItemLookups::Current();
    // The star count is kept per hero instance and side, so two heroes with the same config id can
    // end up with different values.
    const int32_t star = battle.GetHeroStar(instanceId, isAttacker);
    int32_t hpAdd = 0, dmgAdd = 0, rangeAdd = 0;
    const std::shared_ptr<JCHeroStar> stars = ConfigHelper::CfgHeroStar();
    if (!stars) {
        throw ConfigKeyNotFound("config table \"hero_star\" is not available");
    }
    // The table is asked by item id and zero-based star index: 3 stars read index 2, and 0 stars
    // give -1, which stands for none.
    stars->GetHeroStarAttr(ConfigExtends::ToItemId(configId), LevelIndex(star), hpAdd, dmgAdd, rangeAdd);

    const int32_t r = CE::GetSafteIndexValue(h->AttackRange, levelIndex, From::Hero_attackRange, configId);
    const int32_t rr = CE::GetSafteIndexValue(h->AttackRange, levelIndex, From::Hero_attackRange, configId, true);
    const int32_t v = CE::GetSafteIndexValue(h->ViewRange, levelIndex, From::Hero_viewRange, configId);
    const int32_t vv = CE::GetSafteIndexValue(h->ViewRange, levelIndex, From::Hero_viewRange, configId, true);
    FightVariable::Variable var;
    var.atkRange = static_cast<float>(r) * kCenti;
    var.atkRangeSq = static_cast<float>(rr) * kCenti * kCenti;
    var.viewRange = static_cast<float>(v) * kCenti;
    var.viewRangeSq = static_cast<float>(vv) * kCenti * kCenti;
    var.fireRate = static_cast<float>(h->fireRate) * kMilli;
    var.reloadTime = static_cast<float>(h->reloadTime) * kMilli;
    var.splash = 0.0f;
    // The star's range is in hundredths and is added after scaling. The table's square does not
    // include it, so it is worked out again: 5 plus a bonus of 50 gives 5.5 and 30.25. Without a
    // bonus the table's own square stays.
    if (rangeAdd >= 1) {
        var.atkRange += static_cast<float>(rangeAdd) * kCenti;
        var.atkRangeSq = var.atkRange * var.atkRange;
    }
    variable.original = var;
    variable.runtime = var;

    fixedArgs = FightFixedArgs{};
    fixedArgs.atkMinRange = static_cast<float>(h->minAttackRange);
    fixedArgs.bulletId = h->projectileid;
    fixedArgs.bulletFullCount = h->clipSize;
    fixedArgs.isHero = true;
    fixedArgs.isCloseAtk = r < kCloseAtkRange;  // judged without the star's range

    // The star's hit points must be added before the talent step, since the talent takes its share
    // of the sum.
    maxHp = CE::GetSafteIndexValue(h->HP, levelIndex, From::Hero_hp, configId) + hpAdd;
    if (battle.GetHeroIsUnlockSecondTalent(instanceId, isAttacker)) {
        // The talent's share depends on the hero's quality. With 1000 base, 200 from stars and a
        // share of 0.25, 300 is added and maxHp becomes 1500. Truncate drops the fraction and
        // keeps a bad factor from making an undefined cast.
        const float u = static_cast<float>(JCNormal::GetTalentUnlockHealth(h->quality));
        maxHp += Truncate(u * static_cast<float>(maxHp));
    }
    // The star's damage is a flat addition and is part of the original value, not a runtime
    // change. The second talent does not affect it.
    atk.original = CE::GetSafteIndexValue(h->Damage, levelIndex, From::Hero_damage, configId) + dmgAdd;
    atk.runtime = atk.original;
}

std::pair<SkillArgs, SkillGoalArgs> ConfigHelperPacking::PackSkillArgs(bool isAttacker, int32_t configId,
                                                                       int32_t skillLv) {
    const auto h = Hero(configId);
    // The hero row names the skill, and the skill row is found by that id together with the level.
    // A level the table does not have gives null, which is turned into the exception below.
    const auto s = ConfigHelper::GetSkillData(h->skill, skillLv);
    if (!s) {
        throw ConfigKeyNotFound("skill " + std::to_string(h->skill) + " has no level " + std::to_string(skillLv));
    }
    SkillArgs skill;
    skill.coolingTime = static_cast<float>(h->skillCD);
    skill.energeAddAttack = h->perEnergeAdd;
    skill.energeAddByInjured = h->perEnergeAddByHit;
    // The starting energy and the trigger level are the same for each hero; the two gains above
    // come from the hero row.
    skill.energeInitial = 0;
    skill.energeTrigger = 100;
    skill.id = h->skill;
    skill.level = skillLv;
    skill.skillType = s->Type();
    skill.triggerEftId = s->triggerEftId;
    skill.canTargetWall = s->wall;

    SkillGoalArgs goal;
    goal.count = s->goalCount;
    goal.searchType = s->GoalSearch();
    goal.classType = s->GoalClass();
    goal.filterType = s->GoalFilter();
    const float range = static_cast<float>(s->goalRange) * kCenti;
    // Scaled first and squared afterwards: a goalRange of 300 becomes 3, then 9. Here the square
    // is computed, not read from the table as with attack ranges.
    goal.rangeSq = range * range;
    goal.isAttacker = isAttacker;
    // The same flag goes into both records, so the skill and its target search agree about walls.
    goal.canTargetWall = s->wall;
    return {skill, goal};
}

std::pair<int32_t, int32_t> ConfigHelperPacking::GetHeroEnergyIncr(int32_t configId) {
    const auto h = Hero(configId);
    // The order is the gain per attack, then the gain per hit taken. These are the same two fields
    // PackSkillArgs copies.
    return {h->perEnergeAdd, h->perEnergeAddByHit};
}

int32_t ConfigHelperPacking::GetBuildingLinkUnitId(int32_t itemId, int64_t instanceId) {
    // Takes an item id, not a config id; the numbers are those PackBuildingFightArgs arms.
    switch (itemId) {
        case 10:
            // Instance ids start at 1. For a smaller one there is no turret to ask about, so the
            // answer is 0 without a look-up.
            return instanceId < 1 ? 0 : ItemLookups::Current().GetTurretUnitIdByBuildingId(instanceId).first;
        case 24:
            return ConfigConst::BUILDING_TO_UNIT_MINE();
        case 23:
            return ConfigConst::BUILDING_TO_UNIT_PRISM_TOWER();
        default:
            return 0;
    }
}

Addition ConfigHelperPacking::PackAddition(int32_t effId) {
    const auto e = ConfigHelper::GetEffectData(effId);
    // Sets the type and the targets only. The value, and the sources where there are any, are for
    // the caller to fill in.
    Addition a(e->Type());
    const int32_t count = e->GetGroupCnt();
    // An effect without groups reaches every target, which is recorded by the flag while both
    // lists stay empty.
    if (count < 1) {
        a.targetAll = true;
        return a;
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t g = e->GetGroup(i);
        // An entry of 10024 is stored as target id 24, an entry of 3 as group 3.
        if (g > 10000) {
            Append(a.targetId, g % 10000, "effect", effId);
        } else {
            Append(a.targetGroup, g, "effect", effId);
        }
    }
    return a;
}

bool ConfigHelperPacking::PackWeaponAddition(int32_t id, int32_t exp, int32_t quality, Addition& addition) {
    const auto w = ConfigHelper::GetWeaponData(id);
    // Experience is first turned into a level, and quality counts in both steps: for the level and
    // for the value at that level.
    const float value = w->GetAddValue(quality, w->Exp2Level(quality, exp));
    addition = PackAddition(w->ability);
    // The type is known only once the effect row has been packed, so the check follows the packing
    // and the result is wiped again.
    if (addition.type == AdditionType::addProduceSpeed) {
        addition = Addition{};
        return false;
    }
    addition.value = value;
    return true;
}

void ConfigHelperPacking::PackMedalAddition(int32_t id, int32_t level, int32_t star, std::vector<Addition>& list) {
    // Cleared before any return, so a missing medal or one of another type leaves an empty list,
    // not the previous medal's bonuses.
    list.clear();
    const auto m = ConfigHelper::GetMedalData(id);
    if (!m || m->type != 1) {
        return;
    }
    if (m->Levelability) {
        for (size_t i = 0; i < m->Levelability->size(); ++i) {
            Addition a = PackAddition((*m->Levelability)[i]);
            // The ability's position in the list selects its column of values, so i must stay the
            // index into Levelability. The level counts from 1 and is converted: level 5 reads
            // index 4.
            a.value = m->GetLevelAddValue(static_cast<int32_t>(i), LevelIndex(level));
            AddSources(a, *m, "medal", id);
            list.push_back(a);
        }
    }
    if (m->Starability) {
        // Star abilities follow the level ones in the same list. An effect found in both gives two
        // separate entries; nothing is merged.
        for (size_t i = 0; i < m->Starability->size(); ++i) {
            Addition a = PackAddition((*m->Starability)[i]);
            a.value = m->GetStarAddValue(static_cast<int32_t>(i), LevelIndex(star));
            AddSources(a, *m, "medal", id);
            list.push_back(a);
        }
    }
}

void ConfigHelperPacking::PackHeroCardAddition(int32_t id, int32_t levelIndex, int32_t qualityIndex,
                                               std::vector<Addition>& list) {
    list.clear();
    const auto card = ConfigHelper::GetHeroCardData(id);
    // Two steps lead to a bonus: the card lists ability rows, and each of those names the effect
    // row that PackAddition reads.
    for (int32_t abilityId : card->abilityid) {
        const auto ability = ConfigHelper::GetHeroCardAbilityData(abilityId);
        Addition a = PackAddition(ability->ability);
        // Both arguments are zero-based indexes already, so LevelIndex is not applied here as it
        // is for medals.
        a.value = ability->GetHeroAddValue(qualityIndex, levelIndex);
        // A warning about dropped sources names the ability row, not the card.
        AddSources(a, *ability, "hero card ability", abilityId);
        list.push_back(a);
    }
}

void ConfigHelperPacking::PackMilitaryRankAddition(int32_t id, std::vector<Addition>& list) {
    list.clear();
    const auto b = ConfigHelper::GetMilitaryRankBuffData(id);
    // A rank gives exactly one bonus, with a fixed value that depends on no level.
    Addition a = PackAddition(b->ability);
    a.value = b->addValue;
    if (!b->target) {
        a.sourceAll = true;  // an empty list sets neither the lists nor sourceAll
    } else {
        for (int32_t t : *b->target) {
            AddSource(a, t, "military rank buff", id);
        }
    }
    list.push_back(a);
}

}  // namespace wendle
