// The laser chains: resolved whole in their creation step, then one fading beam per hop.
#include "battle/systems/BouncesLaserLogicSystem.h"

#include <exception>
#include <memory>
#include <span>

#include "battle/spatial/KDFilters.h"
#include "battle/spatial/KDTreeProxy.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCArtEffect.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/factory/EntitySetter.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/Sprites.gen.h"
#include "engine/core/Log.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "util/game/StringMap.h"

namespace wendle {

using eng::Vector2;
using eng::ecs::Entity;
using Job = BouncesLaserLogicSystem::BouncesLogicJob;

namespace {

// The tween style that fades a sprite's alpha.
constexpr int32_t kTweenAlpha = 8;

}  // namespace

void BouncesLaserLogicSystem::OnCreate() {
    BattleSystem::OnCreate();
    // The query asks for all four parts of a chain. Execute reads the status, the arguments and
    // the host without testing for them, so an entity lacking one of these must not match here.
    laserBouncesQuery =
        &GetQuery(eng::ecs::QueryDesc().With<BouncesLaser, BouncesStatus, SkillBouncesBulletArgs, BouncesHost>());
    // The beam is drawn like a laser bullet that carries no bullet arguments.
    std::vector<eng::ecs::TypeId>& types =
        Archetype::GetBattleUnitComponentTypes(Archetype::E_Archetype_Battle::Bullet_Laser);
    // The type list is edited through a reference, so this removal has to come before Build;
    // otherwise the beam archetype would still hold the bullet arguments.
    std::erase(types, eng::ecs::TypeOf<BulletArgs>());
    bouncesLaserEftArchetype = Archetype::Build(types);
    destroyList.reserve(16);
    createEftList.reserve(32);
    lasers_.reserve(16);
    found_.reserve(32);
    excludes_.reserve(16);
}

// The mode is kept for the later steps: Step hands it to the job, where it chooses between the
// arena filter and the common one when a next target is searched.
void BouncesLaserLogicSystem::OnEnterBattle(int mode) { battleMode = static_cast<EBattleGroupType>(mode); }

// The whole message is the key of the set, and insert reports true only for a text not seen
// before. Two bullets whose errors read differently are thus logged once each, while the same
// error on every later beam stays silent.
void BouncesLaserLogicSystem::Refuse(const std::string& why) {
    if (refused_.insert(why).second) {
        eng::Logger::Write(eng::LogType::Error, "BouncesLaserLogicSystem: " + why + "; the beam is not drawn");
    }
}

// Chains only queue their beams while they run. The beam entities are made after the loop, because
// creating an entity changes the store that the chains are still reading. The job borrows the
// system's vectors, so they are emptied here for the next step and keep their capacity.
void BouncesLaserLogicSystem::Step() {
    BouncesLogicJob job;
    job.Reach(GetWorld(), battleMode, destroyList, found_);
    job.createEftList = &createEftList;
    job.excludes = &excludes_;
    BouncesJobBase::CollectChains(*laserBouncesQuery, lasers_);
    for (const Entity e : lasers_) {
        job.Execute(e);
    }
    BouncesJobBase::DestroyChains(Entities(), destroyList);
    CreateBeams();
    createEftList.clear();
    lasers_.clear();
}

void Job::Execute(Entity laser) const {
    // The status is worked on as a copy and written back once the chain has ended. The exclude
    // list is shared by the chains of a step, so it is emptied first; a unit hit by one laser
    // remains open to the next.
    BouncesStatus status = em->GetComponent<BouncesStatus>(laser);
    const SkillBouncesBulletArgs args = em->GetComponent<SkillBouncesBulletArgs>(laser);
    const BouncesHost host = em->GetComponent<BouncesHost>(laser);
    excludes->clear();
    Bounces(status, args, host, *excludes);
    em->WriteComponent<BouncesStatus>(laser) = status;
    if (destroyList) {
        destroyList->push_back(laser);
    }
    excludes->clear();
}

// Launch and Arrive alternate until the count is used up or no target is left. With bouncesCount
// 3, times is 1, 2 and 3 at the three arrivals; the test 3 <= times holds at the third, so three
// units take a main hit. A count of 0 still gives one hit, since the test comes after the damage.
void Job::Bounces(BouncesStatus& status, const SkillBouncesBulletArgs& args, const BouncesHost& host,
                  std::vector<Entity>& chainExcludes) const {
    for (;;) {
        switch (status.step) {
            case BouncesRunStep::Launch:
                if (createEftList) {
                    createEftList->push_back({args.bulletId, status.times, status.source, status.target});
                }
                // The target is recorded before its arrival searches for the next one. Without
                // this the search, which is centred on that very unit, could return it again.
                chainExcludes.push_back(status.target);
                status.step = BouncesRunStep::Arrive;
                status.times += 1;
                continue;
            case BouncesRunStep::Arrive: {
                DoSkillDamage(args, host, status.target);
                ApplyBuff(applyBuffList, args.applyBuff, args.skillId, host.source, status.target);
                // The count is a float and is compared without rounding: 2.5 is not reached at
                // times 2 but is at 3, so it gives three hits, as 3 does.
                if (args.bouncesCount <= static_cast<float>(status.times)) {
                    status.step = BouncesRunStep::End;
                    return;
                }
                const Entity next =
                    FindNextGoal(args, host.isAttacker, args.bouncesRangeSq, status.target, chainExcludes);
                if (next.IsNull()) {
                    status.step = BouncesRunStep::End;
                    return;
                }
                // The unit just hit becomes the start of the next beam. The order matters: target
                // must be copied to source before it is overwritten.
                status.source = status.target;
                status.target = next;
                status.step = BouncesRunStep::Launch;
                continue;
            }
            default:
                return;
        }
    }
}

// The main hit is queued even if the target has no position; only the splash needs one, as its
// centre. The splash victims lie in the same scratch vector that FindNextGoal clears, so they must
// be used up here, before the next search.
void Job::DoSkillDamage(const SkillBouncesBulletArgs& args, const BouncesHost& host, Entity target) const {
    if (damagePieceList) {
        damagePieceList->push_back(Piece(args, host, target, args.bouncesDamage, args.bulletId));
    }
    const bool isSplash = args.aoeRangeSq > 0 && args.aoeCount > 0;
    const Position* centre = em->TryGetComponent<Position>(target);
    if (isSplash && centre) {
        FindSplash(*em, proxy, mode, args, host.isAttacker, target, centre->centerIso, *found);
        for (const Entity unit : *found) {
            if (damagePieceList) {
                damagePieceList->push_back(Piece(args, host, unit, args.aoeDamage, args.splashId));
            }
            if (createEftList) {
                // The index is fixed at 1, whatever hop this is, so that CreateBeams starts a
                // splash beam at the centre of the unit hit and does not add a muzzle offset.
                createEftList->push_back({args.bulletId, 1, target, unit});
            }
        }
    }
    PlaySound(*em, soundList, args.bulletId, target, isSplash);
}

// A missing unit index or a start without a position gives null, which Bounces takes as the end of
// the chain. Both filters view the targets hit so far; the arena one also compares the path
// number, while the common one ignores walls and ranks by priority.
Entity Job::FindNextGoal(const SkillBouncesBulletArgs& args, bool isAttacker, float rangeSq, Entity from,
                         const std::vector<Entity>& chainExcludes) const {
    std::vector<Entity>& candidates = *found;
    candidates.clear();
    const Position* centre = em->TryGetComponent<Position>(from);
    if (!proxy || !centre) {
        return Entity::Null();
    }
    const int toLandAir = static_cast<int>(args.sourceConfig.toLandAir);
    if (mode == EBattleGroupType::BattleGroupHeroArena) {
        KDFilter_ArenaExcludes filter;
        filter.toLandAir = toLandAir;
        filter.pathNum = args.sourceConfig.arenaPathNum;
        filter.excludes = chainExcludes;
        proxy->FindRadiusTargets(filter, isAttacker, centre->centerIso, rangeSq, candidates, false);
    } else {
        KDFilter_Excludes filter;
        filter.toLandAir = toLandAir;
        filter.ignoreWall = true;
        filter.excludes = chainExcludes;
        proxy->FindRadiusTargets(filter, KDPriority_Common{}, isAttacker, centre->centerIso, rangeSq, candidates,
                                 false);
    }
    return Pick(candidates, args.skillUniqueId);
}

// Each queued pair of units becomes one entity, placed by the centres the units have now. A pair
// that cannot be drawn is skipped alone, and the damage queued by its hop is unaffected.
void BouncesLaserLogicSystem::CreateBeams() {
    if (createEftList.empty()) {
        return;
    }
    eng::ecs::EntityManager& em = Entities();
    EntitySetter setter(em);
    for (const BouncesLaserEftCreateInfo& info : createEftList) {
        const Position* from = em.TryGetComponent<Position>(info.source);
        const Position* to = em.TryGetComponent<Position>(info.target);
        if (!from || !to) {
            continue;  // one end is gone: there is nothing to draw between
        }
        std::shared_ptr<const JCArtEffectData> art;
        try {
            art = ConfigHelper::GetBulletResCfg(info.bulletId);
        } catch (const std::exception& missing) {
            Refuse(missing.what());
            continue;
        }
        LaserSprite laser;
        laser.start = from->center;
        // Only the first hop leaves from a shooter, so only there is the offset added: a centre at
        // (4, 2) with an offset of (0.5, 1) starts the beam at (4.5, 3). A source without the
        // component starts at its centre.
        if (info.bounceIndex == 0) {
            if (const ShootOffset* offset = em.TryGetComponent<ShootOffset>(info.source)) {
                laser.start = laser.start + offset->offset;
            }
        }
        laser.end = to->center;
        const ConfigID* target = em.TryGetComponent<ConfigID>(info.target);
        const int32_t pathKey = GetStringMapKey(art->path);
        const Entity e = setter.CreateEntity(bouncesLaserEftArchetype);
        setter.SetComponentData(e, laser);
        const bool made = UnitFactory::SetDefSpriteBaseComponent(
            setter, e, {0, 0}, PListSpriteConst::GetEffectPlist(pathKey), pathKey,
            target && target->air ? CSortingLayer::Top : CSortingLayer::Layer1, 0, EffectDestroyStyle::OnLifeEnd,
            EffectPlayStyle::Fixed, 1.0f, 0, art->pivotX, art->pivotY, static_cast<float>(art->Fps()), art->ScaleX(),
            art->ScaleY(), 1, 0);
        // The fade works on the sprite set up just above, so it is requested only when that set-up
        // succeeded.
        if (made) {
            SpriteTweenReq tween;
            tween.to = {};
            tween.ease = TweenEase::Linear;
            tween.style = kTweenAlpha;
            tween.duration = 1.0f;
            tween.loop = TweenLoop::Once;
            UnitFactory::SetSpriteTween(setter, e, std::span<const SpriteTweenReq>(&tween, 1));
        }
    }
}

}  // namespace wendle
