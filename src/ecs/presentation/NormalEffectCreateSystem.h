// The effect queue: effects asked for by art-effect id, made as sheet effects or handed on as particle effects.
#pragma once

#include <cstdint>
#include <vector>

#include "ecs/core/IExitBattleHandler.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "engine/ecs/System.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// One effect request.
struct NormalEffectCreateInfo {
    /// Battle effects are tagged as battle entities.
    enum class PlayScene : int32_t { Battle = 0, City = 1 };

    EffectDestroyStyle destroyStyle = EffectDestroyStyle::Manual;  ///< how it ends
    EffectPlayStyle playStyle = EffectPlayStyle::Fixed;            ///< how it plays
    int32_t effectId = 0;                                          ///< art-effect id
    CSortingLayer layer = CSortingLayer::Default;                  ///< sorting layer
    eng::Vector2 position;                                         ///< world position
    float life = 0;                                                ///< seconds
    int32_t frameIndex = 0;                                        ///< first frame
    PlayScene scene = PlayScene::Battle;                           ///< where it plays
    int32_t tweenID = 0;  ///< 1-based index into `CreateTweenList`; 0: no tween

    /// A battle effect at `position` that plays through once and is then destroyed (hits and
    /// deaths).
    [[nodiscard]] static NormalEffectCreateInfo BattleOneShot(int32_t effectId, eng::Vector2 position,
                                                              CSortingLayer layer) {
        NormalEffectCreateInfo info;
        info.destroyStyle = EffectDestroyStyle::OnPlayEnd;
        info.playStyle = EffectPlayStyle::Loop;
        info.effectId = effectId;
        info.layer = layer;
        info.position = position;
        return info;
    }
};

/// Makes the queued effects once per frame: a sheet effect (art-effect row of type 0) becomes a
/// single sprite with an optional one-element tween; any other row is handed to the particle
/// queue. Both queues are emptied after each pass and when a battle ends. A missing row, or a
/// sheet group in none of the effect sheets, is logged once per id and makes nothing. It runs in
/// `GamePresentationGroup`.
class NormalEffectCreateSystem final : public eng::ecs::SystemBase, public IExitBattleHandler {
public:
    /// The default world's system; null without one.
    [[nodiscard]] static NormalEffectCreateSystem* Instance();

    std::vector<NormalEffectCreateInfo> CreateEffectList;  ///< this frame's requests
    std::vector<SpriteTweenReq> CreateTweenList;           ///< tweens the requests name by `tweenID`

    void OnExitBattle() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace wendle
