// The step's hero energy.
#include "battle/systems/HeroEnergyCollectSystem.h"

#include <algorithm>

#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/Lifetime.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/math/FloatMath.h"

namespace wendle {

namespace {

// Adds the energy that hero skills earned during a step to their SkillEnergy. Step hands the
// collected records to Apply, which sums them by kind for one skill at a time, finds the hero
// through the skill's Owner, adjusts attack and hit energy by the hero's components and stores the
// clamped total.
constexpr int64_t kEnergyRecoverBit = static_cast<int64_t>(BuffType::EnergyRecover);

// Clamped while still 64 bits wide, so the narrowing cast cannot lose anything.
int32_t ClampEnergy(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, 100)); }

}  // namespace

HeroEnergyCollectSystem::~HeroEnergyCollectSystem() = default;

HeroEnergyCollectSystem* HeroEnergyCollectSystem::Instance() { return WorldSystem<HeroEnergyCollectSystem>(); }

void HeroEnergyCollectSystem::Apply(eng::ecs::EntityManager& em, CollectList& list) {
    // A multimap keeps the records of one key in insertion order and its keys ascending, so the
    // sums below never depend on how the producers interleaved.
    for (auto it = list.begin(); it != list.end();) {
        const eng::ecs::Entity skill = it->first;
        int64_t atk = 0;
        int64_t hit = 0;
        int64_t buff = 0;
        // This loop moves `it` on to the next skill, so the `continue` statements below skip one
        // skill without stalling the outer loop. The records of a skipped skill are lost when the
        // list is cleared.
        for (; it != list.end() && it->first == skill; ++it) {
            switch (it->second.from) {
                case EnergyCollectInfo::From::Atk:
                    atk += it->second.value;
                    break;
                case EnergyCollectInfo::From::Hit:
                    hit += it->second.value;
                    break;
                case EnergyCollectInfo::From::Buff:
                    buff += it->second.value;
                    break;
            }
        }
        const Owner* owner = em.TryGetComponent<Owner>(skill);
        if (!owner || !em.HasComponent<SkillEnergy>(skill)) {
            continue;
        }
        const eng::ecs::Entity hero = owner->entity;
        const BuffOut* buffOut = em.TryGetComponent<BuffOut>(hero);
        if (!buffOut) {
            continue;
        }
        if (const EnergyRecoveryExtra* extra = em.TryGetComponent<EnergyRecoveryExtra>(hero);
            extra && extra->value > 0) {
            // The bonus is truncated on its own: 10 points with an extra of 0.25 gain 2, not 2.5,
            // and become 12.
            atk += eng::TruncToInt(extra->value * static_cast<float>(atk));
            hit += eng::TruncToInt(extra->value * static_cast<float>(hit));
        }
        if (buffOut->flag > 0 && (buffOut->flag & kEnergyRecoverBit) != 0) {
            // Lowers hit energy only, and after the extra was added: 8 points with an extra of
            // 0.25 become 10, and a reduction of 0.5 leaves 5.
            hit = eng::TruncToInt((1 - buffOut->energyRecoveryDecPercent) * static_cast<float>(hit));
        }
        const int64_t gain = std::max<int64_t>(atk + hit, 0);
        SkillEnergy& energy = em.WriteComponent<SkillEnergy>(skill);
        // Clamped once, on the full sum: 95 with a buff of -10 and a gain of 20 makes 105 and is
        // stored as 100. Buff energy stays outside the floor of `gain`, so it can lower the
        // energy.
        energy.energy = ClampEnergy(energy.energy + buff + gain);
    }
    list.clear();
}

void HeroEnergyCollectSystem::Step() {
    if (!energyCollectList.empty()) {
        Apply(Entities(), energyCollectList);
    }
    energyCollectList.clear();
}

}  // namespace wendle
