// MilitaryUnit: choosing, keeping and approaching targets, going to a point and the behaviour changes that go
// with them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Item.gen.h"
#include "legacy/Building.h"
#include "legacy/CommonUtil.h"
#include "legacy/EntityManager.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/MilitaryUnit.h"
#include "legacy/ModeManager.h"
#include "legacy/Pathing.h"
#include "legacy/SkillStatus.h"

namespace wendle::legacy {

namespace {

bool IsArena() { return ModeManager::CurrentMode() == GAME_MODE::MODE_ARENA_ATTACK; }

bool Flies(const Entity& e) { return e.ItemConfig && e.ItemConfig->air >= 1; }

/// The truncated iso offsets between two screen points, squared and summed.
int64_t GridDistance(eng::Vector2 p1, eng::Vector2 p2) {
    // Each offset is cut to a whole number before squaring, and 64 bits leave room for the squares
    // of long distances. From (100, 0) to (0, 0) the offsets are 50 and -50, which gives 5000.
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
    // Set before the step, because the range tests of CheckTarget(), CheckDistance(), FindTarget()
    // and AfterMove() read it: against a flyer an AttackRange of 100 reaches 120.
    fRangeMultiplier = TargetUnit && Flies(*TargetUnit) ? 1.2f : 1.0f;
    Unit::TickFast();
}

void MilitaryUnit::ChangeBehavior(UNIT_BEHAVIOR behavior) {
    if (behavior != eBehavior && UnitOrderAction) {
        // Moved out and cleared before it runs: an action that changes the behaviour itself would
        // otherwise be started again from within, and a follow-up action it sets is kept.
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
    // These conditions stop a forced search too. A unit whose target is a wall is not drawn off
    // it, and in build mode healers alone look for work.
    if (!bUseAI || manager == nullptr || manager->IsFindTargetBlocked() || ModeManager::IsView() ||
        (TargetBuilding && TargetBuilding->Type == static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL)) ||
        (!healer && ModeManager::CurrentMode() == GAME_MODE::MODE_BUILD)) {
        return;
    }
    if (!forced && (IsPathing || bTargetLock || eBehavior == UNIT_BEHAVIOR::BEHAVIOR_MOVE || Frame % 40 != 0)) {
        return;
    }
    int64_t view = nViewRange;
    // Ordered stance 1, and for defenders 100 or more, doubles the view. A view of 200 becomes
    // 400, and 480 for flying candidates.
    if (m_nStance == 1 || (m_nStance > 99 && !IsAttacker)) {
        view *= 2;
    }
    const auto airView = static_cast<int64_t>(static_cast<double>(view) * 1.2);
    const int32_t stance = GetStance();
    const std::shared_ptr<Entity> last = LastAttacker.lock();
    // The last attacker counts as seen at whatever distance, so a unit can answer fire from beyond
    // its view; one that holds by stance 2 does not.
    const Entity* preferred = stance == 2 ? nullptr : last.get();
    // The leash of a defender with stance 0: with a reach of 100 and an nRunRange of 150,
    // candidates more than 250 from its starting point are refused. It is squared below, since
    // IsoDistanceSquared() takes no root.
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
        // A candidate whose battle space is 0 is open to searchers from any space.
        return e.m_nBattleSpaceId != 0 && e.m_nBattleSpaceId != m_nBattleSpaceId;
    };
    const std::vector<std::shared_ptr<MilitaryUnit>> units = manager->GetUnits();
    for (const auto& u : units) {
        if (!u || otherSpace(*u) || u->IsDead || u->IsRetreated || u.get() == this || !u->IsAttached || u->Container) {
            continue;
        }
        if (healer) {
            const int32_t group = u->ItemConfig ? u->ItemConfig->group : 0;
            // Healers look for the wounded of their own side; types 308 and 309 accept a single
            // group each.
            if (u->HP >= u->HPMax || u->IsAttacker != IsAttacker || (Type == 309 && group != 1) ||
                (Type == 308 && group != 2)) {
                continue;
            }
        } else if (u->IsAttacker == IsAttacker || (Flies(*u) ? !canAir : !canLand)) {
            continue;
        }
        // Rounding down to steps of 50 makes units at nearly the same distance equal, 120 and 149
        // both giving 100, and on a tie the first in the list stays. Heroes below enter with their
        // exact distance.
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
        // Once a unit or hero is found, the tower pool alone competes, and bestDistance carries
        // over, so a tower has to be nearer. Otherwise the main buildings are open, with no view
        // limit.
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
            // A building already targeted is kept even when another is nearer now.
            if (!TargetBuilding) {
                SetTarget(building);
            }
            return;
        }
        // Keeps the running approach while the target has moved less than 20 on both axes since it
        // was last set: from x = 500, 515 changes nothing and 520 sets the target again. Without
        // this, a search could ask for a new route although little has changed.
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
    // Nothing found: an attacker that was attacking stands by where it is, while a defender heads
    // back to its starting point through ChangeBehavior().
    IsPathing = false;
    if (eBehavior == UNIT_BEHAVIOR::BEHAVIOR_ATTACK) {
        ChangeBehavior(IsAttacker ? UNIT_BEHAVIOR::BEHAVIOR_STANDBY : UNIT_BEHAVIOR::BEHAVIOR_RETREAT);
    }
}

void MilitaryUnit::TargetGone(bool retargeting) {
    Unit::TargetGone(retargeting);
    // While the lock is set, FindTarget() skips its automatic searches, so it has to go together
    // with the target.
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
        // Range is not judged while HasTarget is off, which is how SetTarget() leaves it after
        // asking for a route.
        if (!HasTarget || TargetDistance == 0 || IsArena()) {
            return;
        }
        const float reach = fRangeMultiplier * static_cast<float>(AttackRange);
        // Reasons to stay with the target: no AI, no target point, the target is the last
        // attacker, an ordered stance that pursues, or a target within view. In the last case a
        // defender also needs the target point within its leash around the starting point.
        const bool committed =
            !bUseAI || TargetUnit.get() == LastAttacker.lock().get() || !HasTargetPoint || m_nStance == 1 ||
            (m_nStance > 99 && !IsAttacker) ||
            (CommonUtil::InRange(TargetDistance, fRangeMultiplier * static_cast<float>(nViewRange)) &&
             (IsAttacker || CommonUtil::InIsoRange(TargetPoint, StartingPoint, reach + static_cast<float>(nRunRange))));
        // Even a committed unit lets go once it has arrived and the target is out of reach again.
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
    // The aim follows a living target unit; a point or building stays where it was set, and a unit
    // standing still on one has nothing more to decide.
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
        // When the reach covers half the building's size, the distance counts to its centre;
        // otherwise TargetDistance stays, because the centre could remain out of reach. With a
        // sizeY of 200, a reach of 120 uses the centre and one of 80 does not.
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
                // Flight lasts while the aircraft is within its own attack range plus 30: an
                // AttackRange of 200 keeps the unit running up to 230.
                if (alive && CommonUtil::InIsoRange(Position, flee->Position, range)) {
                    return true;
                }
                ChangeBehavior(UNIT_BEHAVIOR::BEHAVIOR_STANDBY);
                FleeUnit.reset();
            }
            break;
        case UNIT_BEHAVIOR::BEHAVIOR_RETREAT:
            // 100 is a squared distance, so the way back ends 10 units from the goal.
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
                    // In reach, so the rest of the route is dropped; a unit that already has a
                    // place to attack from keeps the way to it.
                    Waypoints.clear();
                }
                const bool foot = ItemConfig && ItemConfig->group == 1;
                if (foot && IsNullPoint(AttackPosition) && (!TargetUnit || TargetUnit->bNotMoved) && target->HP > 0 &&
                    target->GetAttackerCount() > 1 && bNeedDispersion) {
                    bNeedDispersion = false;
                    DisFrameCount = 200;
                    // Twelve places fan out 6 degrees apart, from -30 to 36. Index 3 gives 18
                    // degrees; index 8 exceeds 6, becomes -4 and gives -24.
                    int32_t k = target->GetAttackerIndex(Id) % 12;
                    if (k > 6) {
                        k -= 12;
                    }
                    // The circle's centre must be the point from which its radius was measured.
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
                    const legacy::Pathing* grid = Game::Pathing();
                    if (grid != nullptr && grid->IsInsight(Position, point)) {
                        AttackPosition = point;
                        // Put in front so the unit goes there first. The list is then not empty,
                        // so the arrival below waits until this point has been used up.
                        Waypoints.push_front(point);
                    }
                }
                // No spreading took place, or the new place is not in sight: the unit attacks from
                // where it stands and arrives in this same call, because its route was cleared
                // above.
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

// TargetUnit and TargetBuilding are left as they are; this overload changes the goal point alone.
bool MilitaryUnit::SetTarget(float x, float y, bool findSpace) {
    eng::Vector2 point{x, y};
    if (EntityManager* manager = Game::EntityMgr(); findSpace && manager != nullptr) {
        manager->SpaceMapRemove(Id);
        point = manager->SpaceMapAdd(static_cast<int32_t>(x), static_cast<int32_t>(y), *this);
    }
    const int32_t air = ItemConfig ? ItemConfig->air : 0;
    bool clear = true;
    if (air < 1) {
        const legacy::Pathing* grid = Game::Pathing();
        // A ground unit needs a clear line to go straight; without a grid the line counts as
        // clear.
        clear = grid == nullptr || !IsNullPoint(grid->GetInsightPoint(Position, point, nullptr));
        if (clear) {
            SetTargetPoint(point.x, point.y);
        }
    } else {
        SetTargetPoint(point.x, point.y);
    }
    AttackPosition = Constants::NULL_POINT;
    if (air == 0 && !clear) {
        // The line is blocked, so a route is asked for. HasTarget goes off, which makes
        // CheckDistance() return at once in the meantime.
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
    // An attacking healer drops a building or a unit of the other side at once and answers true,
    // as no route was asked for.
    if (IsAttacker && ItemConfig && ItemConfig->heal && (TargetBuilding || (TargetUnit && !TargetUnit->IsAttacker))) {
        TargetGone(true);
        return true;
    }
    const int32_t air = ItemConfig ? ItemConfig->air : 0;
    eng::Vector2 aim = target->Position;
    if (air < 1 || air != 2) {
        if (air < 1) {
            const legacy::Pathing* grid = Game::Pathing();
            // In the arena the aim is null from the start, which sends a unit with air 0 down the
            // route branch below even when its line is clear.
            aim = IsArena() ? Constants::NULL_POINT
                            : (grid ? grid->GetInsightPoint(Position, target->Position, TargetBuilding.get()) : aim);
        }
    }
    SetTargetPoint(aim.x, aim.y);
    // The old target must forget this unit, or its attacker count and index, which CheckDistance()
    // uses for spreading, would include one that has left. Choosing the same target again keeps
    // AttackPosition.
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
    // A target with air 2 counts as reached from the start; AfterMove() still tests the range
    // before a shot.
    bAtTarget = TargetUnit && TargetUnit->ItemConfig && TargetUnit->ItemConfig->air == 2;
    IsPathing = false;
    Waypoints.clear();
    return true;
}

}  // namespace wendle::legacy
