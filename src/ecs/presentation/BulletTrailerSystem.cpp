// Trails behind bullets, through the effect queue.
#include "ecs/presentation/BulletTrailerSystem.h"

#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/Query.h"

namespace wendle {

// Copies position and trail id of each matching bullet into list_, then turns every usable entry
// into two linked requests on the lists of NormalEffectCreateSystem: a fade and the effect that
// uses it. No entity is made here. BulletArgs only narrows the query and is not read.
void BulletTrailerSystem::OnCreate() {
    query_ = &GetQuery(eng::ecs::QueryDesc{}.With<Position, BulletArgs, BulletTrailer>());
}

void BulletTrailerSystem::OnUpdate() {
    eng::ecs::EntityManager& em = Entities();
    list_.clear();
    for (eng::ecs::Entity e : query_->ToEntityArray()) {
        list_.push_back({em.GetComponent<Position>(e).position, em.GetComponent<BulletTrailer>(e).resId});
    }
    NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance();
    // Without an effect system this frame's trails are dropped, not kept for later.
    if (effects != nullptr) {
        for (const TrailerEftCreateInfo& trail : list_) {
            if (trail.resId <= 0) {
                continue;
            }
            // The trail fades from its own look to nothing over its life.
            SpriteTweenReq fade{};
            fade.to = SpriteAppearance{};
            fade.to.alpha = 0;
            fade.ease = TweenEase::Linear;
            fade.style = TweenStyle::Alpha;
            fade.duration = kTrailLife;
            fade.loop = TweenLoop::Once;
            effects->CreateTweenList.push_back(fade);
            NormalEffectCreateInfo info;
            info.destroyStyle = EffectDestroyStyle::OnLifeEnd;
            info.playStyle = EffectPlayStyle::Fixed;
            info.effectId = trail.resId;
            info.layer = CSortingLayer::Layer1;
            info.position = trail.position;
            // The same length as the fade, so the effect ends just as its alpha reaches 0.
            info.life = kTrailLife;
            info.frameIndex = 0;
            info.scene = NormalEffectCreateInfo::PlayScene::Battle;
            // Taken after the push, so this is the fade's position counted from 1: with two
            // requests already waiting, the new one gets 3. The fade must be pushed before this
            // line.
            info.tweenID = static_cast<int32_t>(effects->CreateTweenList.size());
            effects->CreateEffectList.push_back(info);
        }
    }
    list_.clear();
}

}  // namespace wendle
