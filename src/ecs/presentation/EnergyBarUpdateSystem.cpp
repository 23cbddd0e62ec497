// Following the skills' energy in their bars.
#include "ecs/presentation/EnergyBarUpdateSystem.h"

#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/Performance.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Turns a skill's energy into a frame index and writes it to the bar's `DefSpritePlay`, reading
// the skill from the bar's `EnergyBarSprite`. Bars whose skill or `SkillEnergy` is gone are
// collected during the loop and destroyed after it.
int32_t EnergyBarUpdateSystem::BarFrame(int32_t energy, int32_t maxIndex) {
    if (maxIndex <= 0) {
        return 0;
    }
    // Example: energy 55 with maxIndex 9 gives 4.95, cut to frame 4. Energy 120 gives 10, which
    // the next line clamps to 9.
    const auto frame = static_cast<int32_t>(static_cast<float>(energy) * 0.01f * static_cast<float>(maxIndex));
    return frame < 0 ? 0 : (frame > maxIndex ? maxIndex : frame);
}

void EnergyBarUpdateSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<EnergyBarSprite, SpriteCreated, DefSpritePlay>());
}

void EnergyBarUpdateSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    destroy_.clear();
    for (eng::ecs::Entity bar : query_->ToEntityArray()) {
        const eng::ecs::Entity skill = em.GetComponent<EnergyBarSprite>(bar).skill;
        const SkillEnergy* energy = em.Exists(skill) ? em.TryGetComponent<SkillEnergy>(skill) : nullptr;
        if (energy == nullptr) {
            destroy_.push_back(bar);
            continue;
        }
        const int32_t frame = BarFrame(energy->energy, em.GetComponent<DefSpritePlay>(bar).maxIndex);
        // Compares through the read access first, so an unchanged bar is neither written nor
        // flagged with `update`.
        if (frame != em.GetComponent<DefSpritePlay>(bar).index) {
            DefSpritePlay& play = em.WriteComponent<DefSpritePlay>(bar);
            play.index = frame;
            play.update = true;
        }
    }
    for (eng::ecs::Entity bar : destroy_) {
        if (em.Exists(bar)) {
            em.DestroyEntity(bar);
        }
    }
    destroy_.clear();
}

}  // namespace wendle
