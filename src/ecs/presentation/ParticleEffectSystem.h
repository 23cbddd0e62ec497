// Placing, sorting and ending particle effects made from scene templates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ecs/core/IExitBattleHandler.h"
#include "engine/core/Life.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/math/Vector2.h"
#include "engine/scene/fwd.h"

namespace wendle {

/// One particle request.
struct ParticleEffectCreateInfo {
    bool isBottom = false;         ///< drawn under the map (else over it)
    float life = 0;                ///< seconds (0: the template's own)
    int32_t pathStrkey = 0;        ///< string-map key of the effect's asset name
    eng::Vector2 position;         ///< world position
    eng::Vector2 scale;            ///< scale; (0, 0) keeps the template's
    eng::ecs::Entity logicEntity;  ///< the entity whose life it follows; null: its own timer
};

/// A placed particle effect that lasts as long as its logic entity.
struct ParticleItem {
    eng::Ref<eng::SceneObject> object;  ///< the placed copy
    float life = 0;                     ///< stored, does not end it
    eng::ecs::Entity logicEntity;       ///< the entity it follows
};

/// Places the queued particle effects once their template has loaded (a request waits in the
/// queue until then): at z 0 under the map or −50 over it, on the sorting layer "Background" or
/// "Foreground", ending by their own timer or with their logic entity. It runs in
/// `GamePresentationGroup`.
class ParticleEffectSystem final : public eng::ecs::SystemBase, public IExitBattleHandler {
public:
    /// The default world's system; null without one.
    [[nodiscard]] static ParticleEffectSystem* Instance();
    /// Where the templates are, before the effect's asset name.
    static constexpr const char* __effectPath = "Assets/ArtResources/Effect/";

    std::vector<ParticleEffectCreateInfo> CreateEffectList;  ///< waiting requests

    /// The placed effects that follow a logic entity.
    [[nodiscard]] const std::vector<ParticleItem>& Items() const { return items_; }

    void OnExitBattle() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<ParticleItem> items_;
    std::string bottomLayer_;  // sorting layer of bottom effects
    std::string topLayer_;     // sorting layer of the others
};

}  // namespace wendle
