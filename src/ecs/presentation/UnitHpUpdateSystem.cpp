// Following the owners' hit points in their bars.
#include "ecs/presentation/UnitHpUpdateSystem.h"

#include "ecs/HpBar.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Turns an owner's hit points into the frame of its bar and weeds out bars that are no longer
// wanted. `OnUpdate` walks the bars of the query made in `OnCreate`, finds each owner through
// `SyncParentNode`, asks `BarFrame` for the frame and writes `DefSpritePlay` where it differs.
// Bars to remove are gathered in `destroy_` and destroyed after the walk.
int32_t UnitHpUpdateSystem::BarFrame(int32_t value, int32_t max, int32_t maxIndex) {
    if (maxIndex <= 0) {
        return 0;
    }
    const float fraction = max <= 0 || value >= max ? 1.0f : static_cast<float>(value) / static_cast<float>(max);
    // With `maxIndex` 10, 30 of 120 points give (1 - 0.25) * 10 = 7.5, cut to frame 7.
    const auto frame = static_cast<int32_t>((1 - fraction) * static_cast<float>(maxIndex));
    return frame < 0 ? 0 : (frame > maxIndex ? maxIndex : frame);
}

void UnitHpUpdateSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<HpBarSprite, SyncParentNode, SpriteCreated, DefSpritePlay>());
}

void UnitHpUpdateSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    destroy_.clear();
    for (eng::ecs::Entity bar : query_->ToEntityArray()) {
        const eng::ecs::Entity owner = em.GetComponent<SyncParentNode>(bar).parent;
        if (!em.Exists(owner) || !em.HasComponent<HP>(owner) || em.HasComponent<DeathState>(owner)) {
            destroy_.push_back(bar);
            continue;
        }
        const int32_t value = em.GetComponent<HP>(owner).value;
        // An owner without `HPMaxVariable` has its current value as maximum and so counts as full:
        // a hero's bar shows frame 0, another bar is removed.
        const int32_t max =
            em.HasComponent<HPMaxVariable>(owner) ? em.GetComponent<HPMaxVariable>(owner).runtime : value;
        if ((max <= 0 || value >= max) && em.GetComponent<HpBarSprite>(bar).unitType != ItemType::Hero) {
            destroy_.push_back(bar);
        }
        const int32_t frame = BarFrame(value, max, em.GetComponent<DefSpritePlay>(bar).maxIndex);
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
