// The ready skills' goal search.
#include "battle/systems/SkillGoalSearchSystem.h"

#include <climits>
#include <cstdint>
#include <string>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/UnitKDTreeSystem.h"
#include "battle/world/GRandom.h"
#include "config/ConfigExtends.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "util/log/DebugLogger.h"

namespace wendle {

using eng::ecs::Entity;

namespace {

std::string EntityText(Entity e) { return "Entity(" + std::to_string(e.index) + ":" + std::to_string(e.version) + ")"; }

}  // namespace

// Logs once per skill while a set is given: the insert succeeds only the first time. The key is
// the skill, not the text, so a different message from the same skill is dropped as well. Without
// a set every call logs.
void GoalSearchJob::Refuse(const std::string& message) {
    if (!refused || refused->insert(current_).second) {
        DebugLogger::LogError(message + " (skill " + EntityText(current_) + ")");
    }
}

void GoalSearchJob::Execute(Entity skill) {
    // Kept for Refuse, which names the skill in its message.
    current_ = skill;
    const Owner* owner = em->TryGetComponent<Owner>(skill);
    const Entity source = owner ? owner->entity : Entity{};
    const LockedTarget* locked = em->Exists(source) ? em->TryGetComponent<LockedTarget>(source) : nullptr;
    // The source must carry a LockedTarget even for skills that aim at the source itself. This
    // return and those below it, up to the clearing of the list, leave the earlier goals in place.
    if (!locked) {
        return;
    }
    const Entity atkTarget = locked->target;
    const SkillArgs& skillArgs = em->GetComponent<SkillArgs>(skill);
    // Such a skill searches only while its source fires, and not while the source is locked on a
    // wall the skill may not hit. A null target passes the wall test.
    if (ConfigExtends::IsAggressivitySkill(skillArgs.skillType)) {
        const RuntimeData* runtime = em->TryGetComponent<RuntimeData>(source);
        if (!runtime || !runtime->fire) {
            return;
        }
        if (!atkTarget.IsNull() && !skillArgs.canTargetWall) {
            const ConfigID* targetConfig = em->Exists(atkTarget) ? em->TryGetComponent<ConfigID>(atkTarget) : nullptr;
            if (targetConfig &&
                static_cast<uint8_t>(targetConfig->special) == static_cast<uint8_t>(ItemSpecial::Wall)) {
                return;
            }
        }
    }
    eng::ecs::ListRef<SkillGoal> goals = em->GetList<SkillGoal>(skill);
    goals.clear();
    // A copy, handed on by value: the search lowers its count, and the component must keep the
    // configured one.
    const SkillGoalArgs args = em->GetComponent<SkillGoalArgs>(skill);
    if (args.classType == SkillGoalClass::Self) {
        goals.push_back(SkillGoal{source});
        return;
    }
    // Takes the locked target as it is, with no range test. For EnemyHero it must also carry
    // RuntimeData; otherwise the list stays empty.
    if (args.filterType == SkillGoalFilter::CurrentAtk) {
        if (!atkTarget.IsNull() && (args.classType != SkillGoalClass::EnemyHero ||
                                    (em->Exists(atkTarget) && em->HasComponent<RuntimeData>(atkTarget)))) {
            goals.push_back(SkillGoal{atkTarget});
        }
        return;
    }
    const ConfigID* config = em->TryGetComponent<ConfigID>(source);
    const UniqueID* uid = em->TryGetComponent<UniqueID>(skill);
    if (!FillSkillGoal(goals, args, source, atkTarget, config ? *config : ConfigID{},
                       uid ? static_cast<int32_t>(uid->id) : 0)) {
        // What a search that cannot be made had added is no goal list to launch at.
        em->GetList<SkillGoal>(skill).clear();
    }
}

// Works in two phases: gather candidates around a base entity, then choose among them by count and
// filter. False means the search was refused and makes the caller empty the list; finding nothing
// still returns true.
bool GoalSearchJob::FillSkillGoal(eng::ecs::ListRef<SkillGoal> goals, SkillGoalArgs args, Entity source,
                                  Entity atkTarget, const ConfigID& config, int32_t uid) {
    const Entity base = args.searchType == SkillGoalSearch::Self ? source : atkTarget;
    // No target to search around is an ordinary case, so it is not logged.
    if (base.IsNull()) {
        return true;
    }
    const Position* position = em->Exists(base) ? em->TryGetComponent<Position>(base) : nullptr;
    if (!position) {
        Refuse("FillSkillGoal Error:Entity Has No Position Cpn:" + EntityText(base));
        return false;
    }
    // The buffer is shared by all skills this job runs, so the previous skill's finds must go
    // first.
    candidates_.clear();
    const int toLandAir = static_cast<int>(config.toLandAir);
    switch (args.classType) {
        case SkillGoalClass::Enemy: {
            const bool current = args.searchType == SkillGoalSearch::CurrrentTarget;
            if (current) {
                // The current target uses up one of the count and is excluded from the search, so
                // it cannot appear twice. With a count of 3 and ten others in range, it is added
                // here and two more are chosen below.
                --args.count;
                goals.push_back(SkillGoal{atkTarget});
            }
            const Entity exclude = current ? atkTarget : Entity{};
            if (proxy) {
                // The arena search is limited to the source's own path number; the other one
                // filters walls instead.
                if (mode == EBattleGroupType::BattleGroupHeroArena) {
                    KDFilter_ArenaExclude filter;
                    filter.toLandAir = toLandAir;
                    filter.pathNum = config.arenaPathNum;
                    filter.exclude = exclude;
                    proxy->FindRadiusTargets(filter, args.isAttacker, position->distancePositionIso(), args.rangeSq,
                                             candidates_, true);
                } else {
                    KDFilter_Exclude filter;
                    filter.toLandAir = toLandAir;
                    filter.exclude = exclude;
                    filter.ignoreWall = !args.canTargetWall;
                    proxy->FindRadiusTargets(filter, args.isAttacker, position->distancePositionIso(), args.rangeSq,
                                             candidates_, true);
                }
            }
            break;
        }
        case SkillGoalClass::Friendly:
            if (proxy) {
                // The side flag is negated to search the source's own side, and the distance is
                // taken from the centre position.
                proxy->FindRadiusTargets(KDFilter_Empty{}, !args.isAttacker, position->centerIso, args.rangeSq,
                                         candidates_, true);
            }
            break;
        // Self was already answered by Execute, and None gathers no candidates.
        case SkillGoalClass::Self:
        case SkillGoalClass::None:
            break;
        case SkillGoalClass::Ground:
        case SkillGoalClass::EnemyHero:
        default:
            // Neither class has an area search. EnemyHero gets here only with a filter other than
            // CurrentAtk, which Execute handles itself.
            Refuse("未实现");
            return false;
    }

    const int n = static_cast<int>(candidates_.size());
    const int c = args.count;
    // When the count covers everything found, the filter plays no part: a count of 5 with three
    // candidates adds all three, even under LowHp. Below this point c is smaller than n.
    if (c >= n) {
        for (const Entity e : candidates_) {
            goals.push_back(SkillGoal{e});
        }
        return true;
    }
    switch (args.filterType) {
        // Adds a single goal whatever the count. The strict comparison keeps the first of equals:
        // health of 40, 25, 25 picks the second candidate. Those without HP are passed over.
        case SkillGoalFilter::LowHp: {
            int32_t lowest = INT32_MAX;
            Entity pick;
            for (const Entity e : candidates_) {
                const HP* hp = em->Exists(e) ? em->TryGetComponent<HP>(e) : nullptr;
                if (hp && hp->value < lowest) {
                    lowest = hp->value;
                    pick = e;
                }
            }
            if (!pick.IsNull()) {
                goals.push_back(SkillGoal{pick});
            }
            break;
        }
        case SkillGoalFilter::Nearest:
        case SkillGoalFilter::Random:
            // Each drawn index is marked as a bit in a 64-bit mask, and a repeated draw is thrown
            // away. For two out of five, draws of 2, 2, 4 give candidates 2 and 4. The loop can
            // end because c is below n, so an untaken index remains.
            if (n <= 63) {
                uint64_t taken = 0;
                int added = 0;
                while (true) {
                    const int index = GRandom::NextInt(n, uid);
                    const uint64_t bit = uint64_t{1} << index;
                    if ((taken & bit) != 0) {
                        continue;
                    }
                    taken |= bit;
                    goals.push_back(SkillGoal{candidates_[static_cast<size_t>(index)]});
                    if (++added >= c) {
                        break;
                    }
                }
            } else {
                // Too many for the mask: the first c are taken in the order the search returned
                // them, without a draw.
                for (int i = 0; i < c; ++i) {
                    goals.push_back(SkillGoal{candidates_[static_cast<size_t>(i)]});
                }
            }
            break;
        // With more candidates than the count and no rule for choosing, none of them is added.
        case SkillGoalFilter::None:
        case SkillGoalFilter::CurrentAtk:
        default:
            break;
    }
    return true;
}

void SkillGoalSearchSystem::OnEnterBattle(int mode) {
    battleMode = static_cast<EBattleGroupType>(mode);
    // A new battle may log each skill's refusal again.
    refused_.clear();
}

void SkillGoalSearchSystem::OnCreate() {
    BattleSystem::OnCreate();
    eng::ecs::QueryDesc desc;
    desc.With<UnitSkillType, SkillArgs, SkillGoalArgs, SkillTrigger, SkillGoal>();
    skillGoalSearchQuery = &GetQuery(desc);
    skills_.reserve(32);
}

void SkillGoalSearchSystem::OnDestroy() {
    skills_ = {};
    refused_.clear();
}

// Collects the ready skills, points the job at this step's world, index and mode, then runs it on
// them one by one. The goals it leaves are what the launching systems read.
void SkillGoalSearchSystem::Step() {
    if (skillGoalSearchQuery->IsEmptyIgnoreFilter()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    skills_.clear();
    // Ready skills are only noted during the walk and searched after it, so the job does not write
    // goal lists while a block's columns are being read.
    skillGoalSearchQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        const auto entities = view.Entities();
        const auto triggers = view.Read<SkillTrigger>();
        for (uint32_t i = 0; i < view.Count(); ++i) {
            if (triggers[i].trigger) {
                skills_.push_back(entities[i]);
            }
        }
    });
    job_.em = &em;
    UnitKDTreeSystem* index = UnitKDTreeSystem::Instance();
    // Without an index the job still runs: goals that are the source or its current target need no
    // search, and area searches just find no candidates.
    job_.proxy = index ? &index->GetKDTreeProxy() : nullptr;
    job_.mode = battleMode;
    job_.refused = &refused_;
    for (const Entity skill : skills_) {
        job_.Execute(skill);
    }
}

}  // namespace wendle
