// MilitaryUnit: reading and exporting its record, its properties, targets, firing, damage and death.
#include "legacy/MilitaryUnit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string_view>
#include <utility>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/Item.gen.h"
#include "engine/core/Log.h"
#include "engine/math/FloatMath.h"
#include "legacy/ABTest.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/EntityPerformerCtrl.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/ModeManager.h"
#include "legacy/Pathing.h"
#include "legacy/SkillStatus.h"

namespace wendle {

namespace {

bool OneOf(int32_t type, std::initializer_list<int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// Whether `type` lies in one of the closed ranges.
bool InRanges(int32_t type, std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const auto& r) { return type >= r.first && type <= r.second; });
}

/// `value` x `factor`, truncated and kept within the 32-bit range.
int32_t Scaled(int32_t value, double factor) {
    const double v = std::trunc(static_cast<double>(value) * factor);
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

/// `ID_NAME_MAPPING`: the unit types with a name of their own. The types 350..353, 381..389,
/// 6000..6030 and 6901..6903 are named by their number, as every type without an entry is.
constexpr std::array<std::pair<int32_t, std::string_view>, 52> kIdNameMapping = {{
    {250, "reinforcement"},
    {302, "rifleman"},
    {303, "marine"},
    {304, "rpg"},
    {305, "flame"},
    {306, "sniper"},
    {307, "bomber"},
    {308, "tech"},
    {309, "medic"},
    {310, "drone"},
    {311, "buggy"},
    {312, "humvee"},
    {313, "mav"},
    {314, "tank1"},
    {315, "tank2"},
    {316, "tank3"},
    {321, "megatank"},
    {322, "wingdrone"},
    {323, "chopperdrone"},
    {324, "chopper1"},
    {326, "plane1"},
    {327, "plane2"},
    {328, "mech"},
    {330, "rifleman_super"},
    {331, "marine_super"},
    {332, "rpg_super"},
    {333, "flame_super"},
    {334, "sniper_super"},
    {335, "bomber_super"},
    {338, "mech_super"},
    {339, "drone_super"},
    {340, "buggy_super"},
    {341, "humvee_super"},
    {342, "mav_super"},
    {343, "tank1_super"},
    {344, "tank2_super"},
    {345, "tank3_super"},
    {346, "megatank_super"},
    {347, "wingdrone_super"},
    {348, "chopperdrone_super"},
    {349, "chopper1_super"},
    {370, "plane1_super"},
    {371, "plane2_super"},
    {372, "zombie_melee_slow"},
    {373, "zombie_melee_fast"},
    {374, "zombie_flame"},
    {375, "zombie_bomber_slow"},
    {376, "zombie_bomber_fast"},
    {377, "zombie_tank_slow"},
    {378, "zombie_tank_fast"},
    {379, "zombie_wingdrone"},
    {380, "zombie_chopper1"},
}};

}  // namespace

void MilitaryUnit::PreInitialize(const Data* data, bool isAttacker) {
    Unit::PreInitialize(data);
    IsAttacker = isAttacker;
    if (isAttacker) {
        bMine = true;
        ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
    } else {
        ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_STANDBY);
    }
    int32_t height = 0;
    if (const std::shared_ptr<STATE_DATA> state = ItemConfig ? ItemConfig->getState("static") : nullptr) {
        for (const FRAME_DATA& frame : state->frameList) {
            height = std::max(height, frame.nHeight);
        }
    }
    if (ItemConfig && ItemConfig->air >= 1) {
        // A flying unit's sprite stands above its shadow.
        height = eng::TruncToInt(static_cast<double>(height) + (150 - static_cast<double>(height) * 0.5));
    }
    if (InRanges(Type, {{310, 321}, {328, 328}, {338, 346}})) {
        height = eng::TruncToInt(static_cast<double>(height) * 0.75);
    }
    nFrameHeight = height;
}

void MilitaryUnit::SetProps() {
    int32_t level = 0;
    if (nStance > 99) {
        level = nStance - 100;
    } else if (dynamic_cast<const Hero*>(this) != nullptr) {
        level = Level;
    }
    if (level == 0) {
        level = 1;
    }
    Level = level;
    Unit::SetProps();
    const Item* row = ItemConfig.get();
    nViewRange = row ? row->Get("viewRange", level - 1) : 0;
    m_Damage = row ? row->Get("damage", level - 1) : 0;
    if (const EntityManager* manager = Game::EntityMgr(); manager != nullptr && manager->IsNurfEnemy) {
        if (IsAttacker) {
            m_Damage = std::max(1, Scaled(m_Damage, 0.2));
            nViewRange = Scaled(nViewRange, 0.6);
        } else if (OneOf(Type, {314, 377, 378, 386, 387})) {
            nViewRange = 400;
            MaxSpeed = Scaled(MaxSpeed, 1.8);
            m_Damage = Scaled(m_Damage, 2);
        } else {
            m_Damage = Scaled(m_Damage, 2);
            nViewRange = Scaled(nViewRange, 0.9);
        }
    }
    nRunRange = nViewRange;
    FireRate = row ? row->fireRate : 0;
    ClipSize = row ? row->clipSize : 0;
    ReloadTime = row ? row->reloadTime : 0;
    ProjectileId = row ? row->projectileId : 0;
}

void MilitaryUnit::ExportData(ENTITY_DATA& data) const {
    Unit::ExportData(data);
    if (HasTargetPoint) {
        data.x = eng::TruncToInt(TargetPoint.x);
        data.y = eng::TruncToInt(TargetPoint.y);
    }
    if (m_nStance >= 0) {
        data.s = m_nStance;
    }
    if (Container) {
        data.c = static_cast<int32_t>(Container->Id);
    }
}

bool MilitaryUnit::HitTest(eng::Vector2 point) const {
    if (!Performer || !Performer->ModelInited) {
        return false;
    }
    const eng::Rect frame = Performer->GetCurrentFrameRect();
    const eng::Vector2 hit = GetHitPosition();
    const float lift = ItemConfig && ItemConfig->air >= 1 ? 0.5f : 0.25f;
    const eng::Rect box(hit.x - frame.width / 2, hit.y - frame.height * lift, frame.width, frame.height);
    return box.Contains(point);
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
    const int32_t missing = HPMax - HP;
    HP += std::min(amount, missing);
    Update(0);
    return amount > missing ? amount - missing : 0;
}

std::string MilitaryUnit::FindNameById(int32_t unitType) {
    for (const auto& [id, name] : kIdNameMapping) {
        if (id == unitType) {
            return std::string(name);
        }
    }
    return std::to_string(unitType);
}

bool MilitaryUnit::SetWaypoints(const std::vector<eng::Vector2>& waypoints, Entity* target, bool retargeting) {
    if (retargeting) {
        IsPathing = false;
        FindTarget(true);
        return true;
    }
    OldWaypointsFront = Waypoints.empty() ? Constants::NULL_POINT : Waypoints.front();
    if (!Unit::SetWaypoints(waypoints, target, false)) {
        return false;
    }
    const auto isWall = [](const Entity* e) {
        return dynamic_cast<const Building*>(e) != nullptr &&
               e->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL);
    };
    m_pNextTarget.reset();
    if (!isWall(target) && isWall(TargetBuilding.get()) && target != nullptr) {
        m_pNextTarget = target->weak_from_this();
    }
    if (TargetBuilding || TargetUnit) {
        ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
    }
    return true;
}

int32_t MilitaryUnit::Move() {
    int32_t row = Unit::Move();
    const int32_t fireRows = ItemConfig ? ItemConfig->fireRows : 0;
    if (!HasTarget || fireRows <= 0 || nFiringImageCD <= 0 || !bNotMoved) {
        return row;
    }
    row = PreviousRow + (Frame % 8 == 0 ? 1 : 0);
    const int32_t m = ItemConfig->idleRows + ItemConfig->moveRows;
    if (row <= m) {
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

eng::Vector2 MilitaryUnit::GetShootPosition() {
    if (ItemConfig && ItemConfig->air >= 1) {
        return {X, Y + 150};
    }
    if (!m_pShootStartPos) {
        try {
            m_pShootStartPos = Config::GetUnitShootPosition(Type);
        } catch (const GamePropError& e) {
            eng::Logger::Write(eng::LogType::Warning, std::string("MilitaryUnit: no muzzle offsets: ") + e.what());
            m_pShootStartPos.emplace();
        }
    }
    const int32_t d = ShootAngle;
    if (d >= 0 && static_cast<size_t>(d) < m_pShootStartPos->size()) {
        const eng::Vector2 offset = (*m_pShootStartPos)[static_cast<size_t>(d)];
        const std::shared_ptr<STATE_DATA> state = GetStateConfig();
        const auto stateX = static_cast<float>(state ? state->nOffsetX : 0);
        const auto stateY = static_cast<float>(state ? state->nOffsetY : 0);
        return {X + offset.x + stateX, Y - offset.y - stateY};
    }
    const auto shootX = static_cast<float>(ItemConfig ? ItemConfig->shootX : 0);
    const auto shootY = static_cast<float>(ItemConfig ? ItemConfig->shootY : 0);
    return {X + shootX, Y - shootY};
}

namespace {

/// The attack-speed rate of a unit's statuses.
float AttackSpeedRate(MilitaryUnit* unit) {
    return SkillStatus::CheckAmount(HV_SKILL_STATUS_TYPE::HV_SKILL_STATUS_ATTACK_SPEED_RATE, unit,
                                    HV_STATUS_SOURCE_TYPE::HV_STATUS_SOURCE_TYPE_NORMAL);
}

/// `steps` quickened by the attack-speed rate `s`: ((1 - s) x steps) truncated, at least 1.
int32_t Quickened(int32_t steps, float s) {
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
    if (hasTarget && bAtTarget && !inBunker && eBehavior != UNIT_BEHAVIOR::BEHAVIOR_MOVE &&
        CommonUtil::InRange(fTargetCenterDistance, fRangeMultiplier * static_cast<float>(AttackRange))) {
        const int32_t minRange = row ? row->minAttackRange : 0;
        if (minRange == 0 || !CommonUtil::InRange(fTargetCenterDistance, static_cast<float>(minRange))) {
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
    if (nReloadCD < 1) {
        nFired = 0;
    }
    --nReloadCD;
    if (Return2StartCD >= 1) {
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
    const int32_t interval = Quickened(std::max(1, FireRate), AttackSpeedRate(this));
    if (ItemConfig && ItemConfig->suicide) {
        target->Damaged(m_Damage, this, true, false, 0);
        if (TargetUnit) {
            SplashTargetUnit = TargetUnit.get();
        }
        Kill(true, true);
        return;
    }
    if (Frame % interval == 0 && nFired < ClipSize) {
        DoFire();
    }
}

void MilitaryUnit::DoFire() {
    const int32_t reload = Quickened(ReloadTime, AttackSpeedRate(this));
    bAttackingFrame = true;
    const bool healer = ItemConfig && ItemConfig->heal;
    if (healer) {
        if (!TargetUnit) {
            return;
        }
        TargetUnit->Heal(m_Damage);
    }
    ++nFired;
    const float rate = 1 - GetAddition(ADDITION_TYPE::ADDITION_RELOAD_TIME);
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
    SetTarget(X + std::cos(theta) * 10000, Y + std::sin(theta) * 10000, true);
}

void MilitaryUnit::AdjustHealth(int32_t hp, bool isSplash, bool notDisplayDeadbody) {
    (void)isSplash;
    (void)notDisplayDeadbody;
    hp = std::max(hp, -HP);
    hp = std::min(hp, HPMax - HP);
    if (hp == 0) {
        return;
    }
    HP += hp;
    if (!IsDead && HP <= 0) {
        if (auto* hero = dynamic_cast<Hero*>(this)) {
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
        const float share = std::sqrt(1 - distance / static_cast<float>(radius));
        other->Damaged(static_cast<int32_t>(share * static_cast<float>(m_Damage)), this, true, false, 0);
    };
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

namespace {

bool IsArena() { return ModeManager::CurrentMode() == GAME_MODE::MODE_ARENA_ATTACK; }

bool Flies(const Entity& e) { return e.ItemConfig && e.ItemConfig->air >= 1; }

/// The truncated iso offsets between two screen points, squared and summed.
int64_t GridDistance(eng::Vector2 p1, eng::Vector2 p2) {
    const auto a = static_cast<int64_t>(p1.x / 2 + p1.y - (p2.x / 2 + p2.y));
    const auto b = static_cast<int64_t>(p1.y - p1.x / 2 - (p2.y - p2.x / 2));
    return a * a + b * b;
}

/// A dead or retreated military unit behind `ref` is forgotten.
void ForgetGone(std::weak_ptr<Entity>& ref) {
    if (const auto* u = dynamic_cast<const MilitaryUnit*>(ref.lock().get()); u && (u->IsDead || u->IsRetreated)) {
        ref.reset();
    }
}

}  // namespace

void MilitaryUnit::TickFast() {
    if (SkillStatus::CheckStatus(HV_SKILL_STATUS_TYPE::HV_SKILL_STATUS_BLOCK, this, 0,
                                 HV_STATUS_SOURCE_TYPE::HV_STATUS_SOURCE_TYPE_NORMAL)) {
        return;
    }
    fRangeMultiplier = TargetUnit && Flies(*TargetUnit) ? 1.2f : 1.0f;
    Unit::TickFast();
}

void MilitaryUnit::ChangeBehavior(UNIT_BEHAVIOR behavior) {
    if (behavior != eBehavior && UnitOrderAction) {
        const auto action = std::move(UnitOrderAction);
        UnitOrderAction = nullptr;
        action(*this);
    }
    Unit::ChangeBehavior(behavior);
    if (behavior == UNIT_BEHAVIOR::BEHAVIOR_RETREAT && !IsNullPoint(StartingPoint)) {
        SetTarget(StartingPoint.x, StartingPoint.y, true);
    }
}

bool MilitaryUnit::Stop() {
    return eBehavior == UNIT_BEHAVIOR::BEHAVIOR_STANDBY || Unit::Stop() ||
           (bUseAI && GetStance() == 2 && !IsGenerate());
}

void MilitaryUnit::FindTarget(bool forced) {
    EntityManager* manager = Game::EntityMgr();
    const Item* row = ItemConfig.get();
    const bool healer = row && row->heal;
    if (!bUseAI || manager == nullptr || manager->IsFindTargetBlocked() || ModeManager::IsView() ||
        (TargetBuilding && TargetBuilding->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL)) ||
        (!healer && ModeManager::CurrentMode() == GAME_MODE::MODE_BUILD)) {
        return;
    }
    if (!forced && (IsPathing || bTargetLock || eBehavior == UNIT_BEHAVIOR::BEHAVIOR_MOVE || Frame % 40 != 0)) {
        return;
    }
    int64_t view = nViewRange;
    if (m_nStance == 1 || (m_nStance > 99 && !IsAttacker)) {
        view *= 2;
    }
    const auto airView = static_cast<int64_t>(static_cast<double>(view) * 1.2);
    const int32_t stance = GetStance();
    const std::shared_ptr<Entity> last = LastAttacker.lock();
    const Entity* preferred = stance == 2 ? nullptr : last.get();
    const auto chase =
        static_cast<int64_t>(fRangeMultiplier * static_cast<float>(AttackRange) + static_cast<float>(nRunRange));
    const bool arena = IsArena();
    std::shared_ptr<Entity> best;
    int64_t bestDistance = INT32_MAX;
    const auto consider = [&](const std::shared_ptr<Entity>& candidate, int64_t distance) {
        if (distance >= bestDistance) {
            return;
        }
        const int64_t range = Flies(*candidate) ? airView : view;
        const bool seen = candidate.get() == preferred || arena || distance < range * range;
        const bool allowed =
            stance != 0 || IsAttacker || arena ||
            CommonUtil::IsoDistanceSquared(StartingPoint, candidate->Position) <= static_cast<float>(chase * chase);
        if (seen && allowed) {
            best = candidate;
            bestDistance = distance;
        }
    };
    const bool canAir = row && row->canTargetAir;
    const bool canLand = row && row->canTargetLand;
    const auto otherSpace = [&](const Entity& e) {
        return e.m_nBattleSpaceId != 0 && e.m_nBattleSpaceId != m_nBattleSpaceId;
    };
    const std::vector<std::shared_ptr<MilitaryUnit>> units = manager->GetUnits();
    for (const auto& u : units) {
        if (!u || otherSpace(*u) || u->IsDead || u->IsRetreated || u.get() == this || !u->IsAttached || u->Container) {
            continue;
        }
        if (healer) {
            const int32_t group = u->ItemConfig ? u->ItemConfig->group : 0;
            if (u->HP >= u->HPMax || u->IsAttacker != IsAttacker || (Type == 309 && group != 1) ||
                (Type == 308 && group != 2)) {
                continue;
            }
        } else if (u->IsAttacker == IsAttacker || (Flies(*u) ? !canAir : !canLand)) {
            continue;
        }
        consider(u, GridDistance(Position, u->Position) / 50 * 50);
    }
    if (!healer) {
        const std::vector<std::shared_ptr<Hero>> heroes = manager->GetHeroes();
        for (const auto& h : heroes) {
            if (!h || otherSpace(*h) || h->IsDead || !h->IsAttached || h.get() == this || h->IsAttacker == IsAttacker ||
                (Flies(*h) ? !canAir : !canLand)) {
                continue;
            }
            consider(h, GridDistance(Position, h->Position));
        }
    }
    std::shared_ptr<Building> building;
    if ((IsAttacker || arena) && !healer && !manager->IsAttackingBuildingBlocked()) {
        EntityManager::BuildingMap& pool = best ? manager->GetTowerBuildings() : manager->GetMainBuildings();
        for (size_t i = 0; i < pool.size(); ++i) {
            const std::shared_ptr<Building> b = pool.At(i).second;
            if (!b || otherSpace(*b) || (arena && b->IsMine() == IsAttacker) || b->IsDestroyed ||
                b->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL) ||
                (b->ItemConfig && b->ItemConfig->type == "decoration")) {
                continue;
            }
            const int64_t distance = GridDistance(Position, b->Position);
            if (distance < bestDistance) {
                bestDistance = distance;
                building = b;
            }
        }
    }
    if (building || best) {
        ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_ATTACK);
        if (building) {
            if (!TargetBuilding) {
                SetTarget(building);
            }
            return;
        }
        const bool sameUnit = best.get() == TargetUnit.get() &&
                              std::abs(static_cast<int32_t>(best->X) - m_nSetTargetCheckX) < 20 &&
                              std::abs(static_cast<int32_t>(best->Y) - m_nSetTargetCheckY) < 20;
        if (!sameUnit) {
            SetTarget(best);
            m_nSetTargetCheckX = static_cast<int32_t>(best->X);
            m_nSetTargetCheckY = static_cast<int32_t>(best->Y);
        }
        return;
    }
    IsPathing = false;
    if (eBehavior == UNIT_BEHAVIOR::BEHAVIOR_ATTACK) {
        ChangeBehavior(IsAttacker ? UNIT_BEHAVIOR::BEHAVIOR_STANDBY : UNIT_BEHAVIOR::BEHAVIOR_RETREAT);
    }
}

void MilitaryUnit::TargetGone(bool retargeting) {
    Unit::TargetGone(retargeting);
    bTargetLock = false;
}

void MilitaryUnit::CheckTarget() {
    ForgetGone(LastAttacker);
    ForgetGone(FleeUnit);
    ForgetGone(PreviousTarget);
    if (const auto* s = dynamic_cast<const MilitaryUnit*>(SplashTargetUnit); s && (s->IsDead || s->IsRetreated)) {
        SplashTargetUnit = nullptr;
    }
    if (TargetBuilding) {
        return;  // kept until it is destroyed, which drops it elsewhere
    }
    if (!TargetUnit) {
        return;
    }
    const bool healer = ItemConfig && ItemConfig->heal;
    bool drop = TargetUnit->IsDead || TargetUnit->IsRetreated || (healer && TargetUnit->HP >= TargetUnit->HPMax);
    if (!drop) {
        if (!HasTarget || TargetDistance == 0 || IsArena()) {
            return;
        }
        const float reach = fRangeMultiplier * static_cast<float>(AttackRange);
        const bool committed =
            !bUseAI || TargetUnit.get() == LastAttacker.lock().get() || !HasTargetPoint || m_nStance == 1 ||
            (m_nStance > 99 && !IsAttacker) ||
            (CommonUtil::InRange(TargetDistance, fRangeMultiplier * static_cast<float>(nViewRange)) &&
             (IsAttacker || CommonUtil::InIsoRange(TargetPoint, StartingPoint, reach + static_cast<float>(nRunRange))));
        drop = !committed || (bAtTarget && !CommonUtil::InRange(TargetDistance, reach));
    }
    if (drop) {
        TargetGone(true);
        AttackPosition = Constants::NULL_POINT;
    }
}

bool MilitaryUnit::CheckDistance() {
    if (!HasTarget) {
        return false;
    }
    if (bNotMoved || TargetUnit) {
        if (!TargetUnit) {
            return false;
        }
        if (!TargetUnit->IsDead) {
            SetTargetPoint(TargetUnit->Position.x, TargetUnit->Position.y);
        }
    }
    if (!HasTargetPoint) {
        return false;
    }
    const float reach = fRangeMultiplier * static_cast<float>(AttackRange);
    eng::Vector2 centre{0, 0};
    fTargetCenterDistance = TargetDistance;
    if (TargetBuilding) {
        centre = TargetBuilding->Position;
        const float halfSize =
            TargetBuilding->ItemConfig ? static_cast<float>(TargetBuilding->ItemConfig->sizeY) * 0.5f : 0;
        if (!(ItemConfig && ItemConfig->suicide) && reach >= halfSize) {
            fTargetCenterDistance = CommonUtil::IsoDistanceSquared(Position, TargetBuilding->Position);
        }
    }
    switch (eBehavior) {
        case UNIT_BEHAVIOR::BEHAVIOR_MOVE:
            if (TargetDistance <= BrakeDistance * BrakeDistance) {
                Waypoints.clear();
                bAtTarget = true;
                ChangeBehavior(IsAttacker ? UNIT_BEHAVIOR::BEHAVIOR_ATTACK : UNIT_BEHAVIOR::BEHAVIOR_STANDBY);
            }
            break;
        case UNIT_BEHAVIOR::BEHAVIOR_FLEE:
            if (const std::shared_ptr<Entity> flee = FleeUnit.lock()) {
                const auto* from = dynamic_cast<const MilitaryUnit*>(flee.get());
                const bool alive = from == nullptr || (!from->IsDead && !from->IsRetreated);
                const float range = from ? static_cast<float>(from->AttackRange) + 30 : 30;
                if (alive && CommonUtil::InIsoRange(Position, flee->Position, range)) {
                    return true;
                }
                ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_STANDBY);
                FleeUnit.reset();
            }
            break;
        case UNIT_BEHAVIOR::BEHAVIOR_RETREAT:
            if (!IsAttacker && TargetDistance <= 100) {
                ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_STANDBY);
            }
            break;
        default: {
            if (!CommonUtil::InRange(fTargetCenterDistance, reach)) {
                break;
            }
            Entity* target = TargetUnit ? static_cast<Entity*>(TargetUnit.get()) : TargetBuilding.get();
            if (target != nullptr) {
                if (IsNullPoint(AttackPosition)) {
                    Waypoints.clear();
                }
                const bool foot = ItemConfig && ItemConfig->group == 1;
                if (foot && IsNullPoint(AttackPosition) && (!TargetUnit || TargetUnit->bNotMoved) && target->HP > 0 &&
                    target->GetAttackerCount() > 1 && bNeedDispersion) {
                    bNeedDispersion = false;
                    DisFrameCount = 200;
                    int32_t k = target->GetAttackerIndex(Id) % 12;
                    if (k > 6) {
                        k -= 12;
                    }
                    if (fTargetCenterDistance == TargetDistance) {
                        centre = TargetPoint;
                    }
                    const eng::Vector2 isoCentre = CommonUtil::Screen2Iso(centre);
                    const float r = std::sqrt(fTargetCenterDistance);
                    const float angle = (CommonUtil::Angle(CommonUtil::Screen2Iso(Position), isoCentre) + 180 +
                                         6 * static_cast<float>(k)) *
                                        std::numbers::pi_v<float> / 180;
                    const eng::Vector2 point =
                        CommonUtil::Iso2Screen({isoCentre.x + std::cos(angle) * r, isoCentre.y + std::sin(angle) * r});
                    const wendle::Pathing* grid = Game::Pathing();
                    if (grid != nullptr && grid->IsInsight(Position, point)) {
                        AttackPosition = point;
                        Waypoints.push_front(point);
                    }
                }
                if (IsNullPoint(AttackPosition)) {
                    AttackPosition = Position;
                }
            } else {
                Waypoints.clear();
                bAtTarget = true;
                bUseAI = true;
            }
            if (Waypoints.empty() && !IsNullPoint(AttackPosition)) {
                bAtTarget = true;
                if (target == nullptr) {
                    bUseAI = true;
                }
            }
            break;
        }
    }
    return true;
}

bool MilitaryUnit::SetTarget(float x, float y, bool findSpace) {
    eng::Vector2 point{x, y};
    if (EntityManager* manager = Game::EntityMgr(); findSpace && manager != nullptr) {
        manager->SpaceMapRemove(Id);
        point = manager->SpaceMapAdd(static_cast<int32_t>(x), static_cast<int32_t>(y), *this);
    }
    const int32_t air = ItemConfig ? ItemConfig->air : 0;
    bool clear = true;
    if (air < 1) {
        const wendle::Pathing* grid = Game::Pathing();
        clear = grid == nullptr || !IsNullPoint(grid->GetInsightPoint(Position, point, nullptr));
        if (clear) {
            SetTargetPoint(point.x, point.y);
        }
    } else {
        SetTargetPoint(point.x, point.y);
    }
    AttackPosition = Constants::NULL_POINT;
    if (air == 0 && !clear) {
        GetWaypoints(point, nullptr);
        HasTarget = false;
        return false;
    }
    HasTarget = true;
    bAtTarget = false;
    IsPathing = false;
    Waypoints.clear();
    return true;
}

bool MilitaryUnit::SetTarget(const std::shared_ptr<Entity>& target) {
    if (!target) {
        return false;
    }
    TargetBuilding = std::dynamic_pointer_cast<Building>(target);
    TargetUnit = TargetBuilding ? nullptr : std::dynamic_pointer_cast<MilitaryUnit>(target);
    if (IsAttacker && ItemConfig && ItemConfig->heal && (TargetBuilding || (TargetUnit && !TargetUnit->IsAttacker))) {
        TargetGone(true);
        return true;
    }
    const int32_t air = ItemConfig ? ItemConfig->air : 0;
    eng::Vector2 aim = target->Position;
    if (air < 1 || air != 2) {
        if (air < 1) {
            const wendle::Pathing* grid = Game::Pathing();
            aim = IsArena() ? Constants::NULL_POINT
                            : (grid ? grid->GetInsightPoint(Position, target->Position, TargetBuilding.get()) : aim);
        }
    }
    SetTargetPoint(aim.x, aim.y);
    const std::shared_ptr<Entity> previous = PreviousTarget.lock();
    if (previous && previous != target) {
        AttackPosition = Constants::NULL_POINT;
        previous->RemoveAttacker(Id);
    }
    PreviousTarget = target;
    target->AddAttacker(Id);
    if (air == 0 && IsNullPoint(aim)) {
        if (TargetBuilding) {
            GetWaypoints(TargetBuilding.get());
        } else {
            GetWaypoints(target->Position, TargetUnit.get());
        }
        HasTarget = false;
        return false;
    }
    HasTarget = true;
    bAtTarget = TargetUnit && TargetUnit->ItemConfig && TargetUnit->ItemConfig->air == 2;
    IsPathing = false;
    Waypoints.clear();
    return true;
}

void MilitaryUnit::Path2Center() {
    Angle = CommonUtil::Angle({0, 0}, Position);
    TargetAngle = Angle;
    if (Game::ab().IsAIEnabled) {
        SetProps();
        FindTarget(true);
    }
}

void MilitaryUnit::SetSelected(bool selected) {
    const EntityManager* manager = Game::EntityMgr();
    if (selected && manager != nullptr && manager->IsSelectBlocked()) {
        return;
    }
    if (selected && Performer) {
        const bool large = ItemConfig && ItemConfig->selectedRange > 64;
        Performer->CreateSelectLayer(large ? "selected_128.png" : "select_64.png");
    }
    bSelected = selected;
    if (Performer) {
        Performer->SetSelectLayerVisible(selected);
    }
}

void MilitaryUnit::SetDepthCheckXY() {
    m_nDepthCheckX = eng::TruncToInt(X);
    m_nDepthCheckY = eng::TruncToInt(Y);
}

void MilitaryUnit::ClearTarget() {
    HasTarget = false;
    bAtTarget = false;
    bUseAI = true;
    TargetBuilding.reset();
    TargetUnit.reset();
    bTargetLock = false;
    eBehavior = UNIT_BEHAVIOR::BEHAVIOR_STANDBY;
}

void MilitaryUnit::Attach() {
    if (IsAttached) {
        return;
    }
    Unit::Attach();
    if (Performer && ItemConfig) {
        Performer->SetCurrentFrame(static_cast<int>(CommonUtil::NormalizeAngle(-45 - Angle) *
                                                    static_cast<float>(ItemConfig->loopLength) / 360));
        int32_t child = 0;
        if (InRanges(Type, {{302, 309}, {330, 338}, {372, 376}, {381, 385}})) {
            child = 503;
        } else if (InRanges(Type, {{310, 321}, {328, 328}, {339, 346}, {377, 378}, {386, 387}})) {
            child = 504;
        }
        if (child != 0) {
            if (const std::shared_ptr<Item> row = Config::GetItem(child)) {
                Performer->AddChildSprite(*row);
            }
        }
    }
    if (auto* hero = dynamic_cast<Hero*>(this)) {
        for (ISkill* skill : {hero->m_pSkill.get(), hero->m_pSkill2.get()}) {
            if (skill != nullptr) {
                skill->OnUnitEnter();
            }
        }
    }
}

void MilitaryUnit::Detach() {
    if (!IsAttached) {
        return;
    }
    Unit::Detach();
    if (auto* hero = dynamic_cast<Hero*>(this)) {
        for (ISkill* skill : {hero->m_pSkill.get(), hero->m_pSkill2.get()}) {
            if (skill != nullptr) {
                skill->OnUnitExit();
            }
        }
    }
}

void MilitaryUnit::ResetTick() {
    Unit::ResetTick();
    nFired = 0;
    nReloadCD = 0;
    nFiringImageCD = 0;
}

}  // namespace wendle
