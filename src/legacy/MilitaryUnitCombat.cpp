// MilitaryUnit: the stance, firing in clips, the fire rows, damage and the flight from aircraft, healing, death,
// the suicide splash, missed regeneration and retreat.
#include <algorithm>
#include <cmath>
#include <memory>

#include "config/legacy/Item.gen.h"
#include "legacy/ABTest.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/MilitaryUnit.h"
#include "legacy/SkillStatus.h"
#include "legacy/UnitTypeSets.h"

namespace wendle::legacy {

namespace {

using unit_types::OneOf;

/// The attack-speed rate of a unit's statuses.
float AttackSpeedRate(MilitaryUnit* unit) {
    return SkillStatus::CheckAmount(HV_SKILL_STATUS_TYPE::HV_SKILL_STATUS_ATTACK_SPEED_RATE, unit,
                                    HV_STATUS_SOURCE_TYPE::HV_STATUS_SOURCE_TYPE_NORMAL);
}

/// `steps` quickened by the attack-speed rate `s`: ((1 - s) x steps) truncated, at least 1.
int32_t Quickened(int32_t steps, float s) {
    // A rate of 0 hands the steps back untouched, so a reload of 0 stays 0, while another rate
    // lifts the result to at least 1. With s = 0.25, 10 steps become 7.5 and so 7.
    if (s == 0) {
        return steps;
    }
    return std::max(1, static_cast<int32_t>((1 - s) * static_cast<float>(steps)));
}

}  // namespace

int32_t MilitaryUnit::GetStance() const {
    if (IsAttacker) {
        return nStance;
    }
    const bool healer = ItemConfig && ItemConfig->heal;
    const bool uncontrollable = ItemConfig && ItemConfig->air == 2;
    if (bMine && !healer && !uncontrollable && !Game::ab().IsAIEnabled) {
        return 2;
    }
    if (const EntityManager* manager = Game::EntityMgr(); manager != nullptr && manager->IsNurfEnemy) {
        return 0;
    }
    return nStance < 100 ? 1 : nStance;
}

void MilitaryUnit::RemoveFromManager() {
    EntityManager* manager = Game::EntityMgr();
    const std::shared_ptr<Entity> self = weak_from_this().lock();
    if (manager != nullptr && self) {
        manager->RemoveEntity(self);
    }
}

void MilitaryUnit::AfterMove() {
    const Item* row = ItemConfig.get();
    const bool hasTarget = TargetUnit != nullptr || TargetBuilding != nullptr;
    const bool inBunker = Container != nullptr && dynamic_cast<Hero*>(this) == nullptr;
    bool fired = false;
    // fTargetCenterDistance is a squared distance written by CheckDistance(), while the range
    // beside it is a plain length. A bunker silences its occupant unless that is a hero.
    if (hasTarget && bAtTarget && !inBunker && eBehavior != UNIT_BEHAVIOR::BEHAVIOR_MOVE &&
        CommonUtil::InRange(fTargetCenterDistance, fRangeMultiplier * static_cast<float>(AttackRange))) {
        const int32_t minRange = row ? row->minAttackRange : 0;
        if (minRange == 0 || !CommonUtil::InRange(fTargetCenterDistance, static_cast<float>(minRange))) {
            // Fire() may return without a shot, so the clip count before and after tells whether
            // one was fired. The comparison has to come before the refill below, which can set
            // nFired back to 0 in the same step.
            const int32_t before = nFired;
            Fire();
            fired = nFired != before;
        }
    }
    if (TargetUnit != nullptr || TargetBuilding != nullptr) {
        if (fired) {
            nFiringImageCD = 10;
        } else if (!IsPathing) {
            nFiringImageCD = std::max(0, nFiringImageCD - 1);
        }
    }
    // The refill is tested after Fire() and before the countdown. A shot at step 0 with a reload
    // of 3 leaves 2, then 1, then 0; step 3 resets nFired after its own Fire() has run, so step 4
    // is the first to find a full clip.
    if (nReloadCD < 1) {
        nFired = 0;
    }
    --nReloadCD;
    if (Return2StartCD >= 1) {
        // Acts on the one step that takes the counter from 2 to 1; a counter started at 1 runs out
        // without effect.
        const bool wasTwo = Return2StartCD == 2;
        --Return2StartCD;
        if (wasTwo && !IsAttacker && TargetUnit == nullptr && TargetBuilding == nullptr) {
            ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_RETREAT);
        }
    }
}

void MilitaryUnit::Fire() {
    Entity* target = TargetUnit ? static_cast<Entity*>(TargetUnit.get()) : TargetBuilding.get();
    if (target == nullptr) {
        return;
    }
    // The inner limit is needed although Quickened() has its own: with a rate of 0 that one is
    // skipped, and a FireRate of 0 would become the divisor of the modulo below.
    const int32_t interval = Quickened(std::max(1, FireRate), AttackSpeedRate(this));
    if (ItemConfig && ItemConfig->suicide) {
        target->Damaged(m_Damage, this, true, false, 0);
        // Must be noted before Kill(), which reaches SplashDamage() through AdjustHealth(): the
        // unit hit directly is skipped there and does not take the blast as well.
        if (TargetUnit) {
            SplashTargetUnit = TargetUnit.get();
        }
        Kill(true, true);
        return;
    }
    // Shots fall on multiples of the interval in Frame, not at a set time after arrival: with an
    // interval of 15, a unit that arrives at frame 16 waits until 30.
    if (Frame % interval == 0 && nFired < ClipSize) {
        DoFire();
    }
}

void MilitaryUnit::DoFire() {
    const int32_t reload = Quickened(ReloadTime, AttackSpeedRate(this));
    bAttackingFrame = true;
    const bool healer = ItemConfig && ItemConfig->heal;
    if (healer) {
        // Leaving here spends no shot and starts no reload.
        if (!TargetUnit) {
            return;
        }
        TargetUnit->Heal(m_Damage);
    }
    ++nFired;
    const float rate = 1 - GetAddition(ADDITION_TYPE::ADDITION_RELOAD_TIME);
    // The status rate was applied and truncated above; the addition comes second and is rounded,
    // in the default mode with halves to even. An addition of 0.25 turns a reload of 10 into 7.5
    // and so 8, one of 6 into 4.5 and so 4.
    nReloadCD = static_cast<int32_t>(std::nearbyint(rate * static_cast<float>(reload)));
    if (healer) {
        return;
    }
    if (OneOf(Type, {305, 333, 374, 383})) {
        bFiringSound = true;
    }
    if (OneOf(Type, {310, 328, 338, 339})) {
        ShowGleam(1000);
    } else if (OneOf(Type, {302, 303, 306, 330, 331, 334})) {
        // The counter is tested before it grows, so shots 1, 4 and 7 flash.
        if (m_nFireEffectControl++ % 3 == 0) {
            ShowGleam(1000);
        }
    } else if (OneOf(Type,
                     {304, 311, 312, 313, 314, 315, 332, 340, 341, 342, 343, 344, 377, 378, 386, 387, 390, 393})) {
        ShowGleam(1001);
    }
}

int32_t MilitaryUnit::Damaged(int32_t damage, Entity* attacker, bool isSplash, bool isRebound, int32_t skillId) {
    (void)skillId;
    if (IsRetreated || IsDead || damage < 1) {
        return 0;
    }
    if (attacker != nullptr) {
        damage = SkillStatus::GetDamage(damage, attacker, this, isRebound);
        if (damage < 1) {
            return 0;
        }
    }
    AdjustHealth(-damage, isSplash, false);
    // OnDie() is called here and not in AdjustHealth(), so a direct Kill() does not trigger it.
    // The amount answered is not cut to the hit points that were left: 50 against 30 still returns
    // 50.
    if (IsDead) {
        if (auto* hero = dynamic_cast<Hero*>(this)) {
            if (hero->m_pSkill) {
                hero->m_pSkill->OnDie();
            }
            if (hero->m_pSkill2) {
                hero->m_pSkill2->OnDie();
            }
        }
        return damage;
    }
    TakeHitFrom(attacker);
    return damage;
}

void MilitaryUnit::TakeHitFrom(Entity* attacker) {
    LastAttacker = attacker ? attacker->weak_from_this() : std::weak_ptr<Entity>();
    const auto* from = dynamic_cast<const MilitaryUnit*>(attacker);
    const bool fromAircraft = from && from->ItemConfig && from->ItemConfig->air == 1;
    const bool canHitAir = ItemConfig && ItemConfig->canTargetAir;
    if (!fromAircraft || !bUseAI || IsPathing || HasTarget || eBehavior == UNIT_BEHAVIOR::BEHAVIOR_FLEE || canHitAir ||
        GetStance() == 2) {
        return;
    }
    ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_FLEE);
    HasTarget = false;
    FleeUnit = attacker->weak_from_this();
    // The direction from the aircraft to the unit: the unit runs on away from it.
    const float theta = CommonUtil::AngleRad(Position.x, Position.y, attacker->Position.x, attacker->Position.y);
    // The far point gives the direction, and SetTarget() looks for a free spot there. The flight
    // ends in CheckDistance(), once FleeUnit is far enough away.
    SetTarget(X + std::cos(theta) * 10000, Y + std::sin(theta) * 10000, true);
}

void MilitaryUnit::AdjustHealth(int32_t hp, bool isSplash, bool notDisplayDeadbody) {
    (void)isSplash;
    (void)notDisplayDeadbody;
    // At 30 of 100 hit points a change of -50 becomes -30 and one of +90 becomes +70. A change cut
    // to 0 ends the call, so a unit already at 0 does not die a second time.
    hp = std::max(hp, -HP);
    hp = std::min(hp, HPMax - HP);
    if (hp == 0) {
        return;
    }
    HP += hp;
    if (!IsDead && HP <= 0) {
        if (auto* hero = dynamic_cast<Hero*>(this)) {
            // OnTryDie() answers the hit points the hero keeps; the second skill is asked when the
            // first answers less than 1. Death is then decided afresh below from the resulting HP.
            int32_t kept = hero->m_pSkill ? hero->m_pSkill->OnTryDie() : 0;
            if (kept < 1 && hero->m_pSkill2) {
                kept = hero->m_pSkill2->OnTryDie();
            }
            HP = kept;
        }
    }
    if (!IsDead && HP <= 0) {
        IsDead = true;
        RemoveFromManager();
    }
    if (TargetBuilding && TargetBuilding->HP >= 1) {
        TargetBuilding->RemoveAttacker(Id);
    } else if (TargetUnit && TargetUnit->HP >= 1) {
        TargetUnit->RemoveAttacker(Id);
    }
    if (ItemConfig && ItemConfig->suicide) {
        SplashDamage();
    }
}

void MilitaryUnit::Heal(int32_t recover) {
    if (recover > 0) {
        AdjustHealth(recover, false, false);
        Update(0);
    }
}

void MilitaryUnit::SplashDamage() {
    const int32_t radius = ItemConfig ? ItemConfig->splash : 0;
    EntityManager* manager = Game::EntityMgr();
    if (radius <= 0 || manager == nullptr) {
        // A radius of 0 would divide by zero in the share; it hits nothing.
        SplashTargetUnit = nullptr;
        return;
    }
    const auto hit = [&](MilitaryUnit* other) {
        if (other == nullptr || other == SplashTargetUnit || other->IsAttacker == IsAttacker || other->Id == 0 ||
            other->IsDead || other->Container != nullptr) {
            return;
        }
        if (other->ItemConfig && other->ItemConfig->air >= 1) {
            return;
        }
        const float distance = std::sqrt(CommonUtil::IsoDistanceSquared(X, Y, other->X, other->Y));
        if (distance > static_cast<float>(radius)) {
            return;
        }
        // The range test above keeps the root's argument from going negative. At distance 75 of a
        // radius of 100 the share is sqrt(0.25) = 0.5, so 40 damage becomes 20; at the rim it is
        // 0, which Damaged() ignores.
        const float share = std::sqrt(1 - distance / static_cast<float>(radius));
        other->Damaged(static_cast<int32_t>(share * static_cast<float>(m_Damage)), this, true, false, 0);
    };
    // A local copy of the list: a kill inside hit() takes the victim out of the manager, and the
    // loop must not depend on the manager's own container.
    const auto units = manager->GetUnits();
    for (const auto& u : units) {
        hit(u.get());
    }
    const auto heroes = manager->GetHeroes();
    for (const auto& h : heroes) {
        hit(h.get());
    }
    SplashTargetUnit = nullptr;
}

bool MilitaryUnit::Retreat(bool forced) {
    if (!forced) {
        return false;
    }
    IsRetreated = true;
    RemoveFromManager();
    return true;
}

int32_t MilitaryUnit::CatchUp(int32_t amount) {
    // A negative amount would take hit points without the death that goes with them.
    if (HP <= 0 || amount < 1) {
        return amount;
    }
    if (HP >= HPMax) {
        HP = HPMax;
        return amount;
    }
    // At 80 of 100, an amount of 50 fills 20 and answers 30; an amount of 15 leaves 95 and answers
    // 0.
    const int32_t missing = HPMax - HP;
    HP += std::min(amount, missing);
    Update(0);
    return amount > missing ? amount - missing : 0;
}

int32_t MilitaryUnit::Move() {
    int32_t row = Unit::Move();
    const int32_t fireRows = ItemConfig ? ItemConfig->fireRows : 0;
    if (!HasTarget || fireRows <= 0 || nFiringImageCD <= 0 || !bNotMoved) {
        return row;
    }
    row = PreviousRow + (Frame % 8 == 0 ? 1 : 0);
    // The rows follow one another as idle, move and fire, counted from 1. With 1 idle, 4 move and
    // 3 fire rows, m is 5 and the fire rows are 6 to 8.
    const int32_t m = ItemConfig->idleRows + ItemConfig->moveRows;
    if (row <= m) {
        // With two or more fire rows the unit waits in row 1 until DoFire() sets bAttackingFrame,
        // so the animation starts with a shot; a single fire row is shown at once.
        row = !bAttackingFrame && fireRows >= 2 ? 1 : m + 1;
    } else if (row > m + fireRows) {
        if (UnitBiz::UnitIsActionAttack(this) && fireRows >= 2) {
            row = 1;
            bAttackingFrame = false;
        } else {
            row = m + 1;
        }
    }
    return row;
}

}  // namespace wendle::legacy
