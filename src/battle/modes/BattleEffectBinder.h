// How the special modes hand heroes and bosses their bonuses: the battle's stat-bonus system
// binds them. The modes reach it through this one seam so that they are built and tested apart
// from that system.
#pragma once

#include <cstdint>
#include <memory>

#include "config/ConfigEnums.gen.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// The bonus operations the modes call. The default hands them to the battle's stat-bonus system
/// (nothing without one); tests install a recording binder instead.
class BattleEffectBinder {
public:
    virtual ~BattleEffectBinder() = default;
    /// A hero's own bonuses at its birth.
    virtual void OnHeroBorn(eng::ecs::Entity hero);
    /// One talent at one level on the entity.
    virtual void BindTalent(TalentFrom from, eng::ecs::Entity entity, int32_t talentId, int32_t talentLv);
    /// One single bonus from an effect row, credited to `creater`.
    virtual void BindHeroEffectAddition(eng::ecs::Entity creater, eng::ecs::Entity target, bool isAttacker,
                                        int64_t instanceId, int32_t effectId, float addValue);

    /// The installed binder; a binder that binds nothing when none is.
    [[nodiscard]] static BattleEffectBinder& Current();
    /// Installs `binder` (null: the default again).
    static void Install(std::shared_ptr<BattleEffectBinder> binder);
};

}  // namespace wendle
