// The skills' trigger check.
#include "battle/systems/SkillTriggerCheckSystem.h"

#include "battle/world/BattleWorld.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {

using eng::ecs::Entity;

// Moves each skill through a small cycle held in its two trigger flags. With both flags down,
// enough energy and a finished cool-down raise the trigger; a launching system swaps it for
// resume; the next check here sees resume, resets the skill and starts the cool-down. Effects are
// queued during that pass and sent afterwards, so the queue is empty again at the end of the step.
void SkillTriggerCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    // The life-timeline system writes every timeline in every step, so a change filter would
    // let every skill through anyway: all skills are visited.
    eng::ecs::QueryDesc desc;
    desc.With<UnitSkillType, LifeTimeline, SkillGoal, SkillEnergy, SkillTrigger, SkillArgs>();
    skillTriggerQuery = &GetQuery(desc);
    triggerEftCreateList.reserve(8);
    skills_.reserve(32);
}

void SkillTriggerCheckSystem::OnDestroy() {
    triggerEftCreateList = {};
    skills_ = {};
}

void SkillTriggerCheckSystem::Step() {
    if (skillTriggerQuery->IsEmptyIgnoreFilter()) {
        return;
    }
    const BattleWorld* world = BattleWorld::Instance();
    if (!world || world->Phase() != BattlePhase::Fighting) {
        return;
    }
    CheckSkillTriggerJob();
    EmitTriggerEffects();
}

void SkillTriggerCheckSystem::CheckSkillTriggerJob() {
    eng::ecs::EntityManager& em = Entities();
    // Handles are copied out first, so the component writes happen after the walk over the blocks
    // has ended.
    skills_.clear();
    skillTriggerQuery->ForEachBlock([&](eng::ecs::BlockView& view) {
        for (const Entity e : view.Entities()) {
            skills_.push_back(e);
        }
    });
    for (const Entity skill : skills_) {
        // The flags are taken by value, since the branches below overwrite the component.
        const SkillTrigger flags = em.GetComponent<SkillTrigger>(skill);
        const SkillArgs& args = em.GetComponent<SkillArgs>(skill);
        const int32_t energy = em.GetComponent<SkillEnergy>(skill).energy;
        if (flags.trigger) {
            // A raised trigger that nobody has used drops again if the energy falls under the
            // mark: with a mark of 100 and energy of 80 both flags go down. No cool-down starts,
            // because nothing was launched.
            if (energy < args.energeTrigger) {
                em.WriteComponent<SkillTrigger>(skill) = SkillTrigger{false, false};
            }
        } else if (flags.resume) {
            em.GetList<SkillGoal>(skill).clear();
            em.WriteComponent<SkillTrigger>(skill) = SkillTrigger{false, false};
            // Energy restarts from zero, so the skill has to fill up again as well as wait out its
            // cool-down.
            em.WriteComponent<SkillEnergy>(skill).energy = 0;
            LifeTimeline cooling;
            cooling.enable = true;
            cooling.alive = false;
            cooling.life = args.coolingTime;
            // The whole timeline is replaced, which discards whatever the previous one held. While
            // its life is above 0 the trigger cannot rise, even at full energy.
            em.WriteComponent<LifeTimeline>(skill) = cooling;
            if (args.triggerEftId >= 1) {
                const Owner* owner = em.TryGetComponent<Owner>(skill);
                triggerEftCreateList.push_back({owner ? owner->entity : Entity{}, args.triggerEftId});
            }
        } else if (energy >= args.energeTrigger && em.GetComponent<LifeTimeline>(skill).life <= 0) {
            // Both conditions must hold at once: energy 100 at a mark of 100 with life 0 raises
            // the trigger, while the same energy with life 2 waits.
            em.WriteComponent<SkillTrigger>(skill) = SkillTrigger{true, false};
        }
    }
}

void SkillTriggerCheckSystem::EmitTriggerEffects() {
    eng::ecs::EntityManager& em = Entities();
    NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance();
    for (const SkillTriggerEftCreateInfo& info : triggerEftCreateList) {
        // An owner gone since the launch has no centre to show the effect at.
        const Position* position = em.Exists(info.entity) ? em.TryGetComponent<Position>(info.entity) : nullptr;
        // An effect that cannot be shown is skipped for good, since the list is cleared below in
        // either case.
        if (!effects || !position) {
            continue;
        }
        NormalEffectCreateInfo create;
        create.destroyStyle = EffectDestroyStyle::OnPlayEnd;
        create.playStyle = EffectPlayStyle::Loop;
        create.effectId = info.resId;
        create.layer = CSortingLayer::Layer1;
        create.position = position->center;
        create.life = 0;
        create.frameIndex = 0;
        create.scene = NormalEffectCreateInfo::PlayScene::Battle;
        create.tweenID = 0;
        effects->CreateEffectList.push_back(create);
    }
    triggerEftCreateList.clear();
}

}  // namespace wendle
