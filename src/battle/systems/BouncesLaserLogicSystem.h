// Bouncing lasers resolve their whole chain in the step they are made: every hop hits at once,
// never the same unit twice, and each hop and splash leaves a fading beam sprite.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/BouncesBulletLogicSystem.h"
#include "battle/world/BattleTypes.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/factory/Archetype.h"
#include "engine/ecs/Entity.h"

namespace wendle {

/// One beam sprite to draw, between two units.
struct BouncesLaserEftCreateInfo {
    int32_t bulletId = 0;     ///< the art row of the beam is this bullet's
    int32_t bounceIndex = 0;  ///< 0 for the first hop, which starts at the hero's muzzle
    eng::ecs::Entity source;
    eng::ecs::Entity target;
};

class BouncesLaserLogicSystem final : public BattleSystem, public IEnterBattleHandler {
public:
    /// The per-chain work, run on the calling thread over the lasers in chunk order.
    struct BouncesLogicJob : BouncesJobBase {
        std::vector<BouncesLaserEftCreateInfo>* createEftList = nullptr;
        std::vector<eng::ecs::Entity>* excludes = nullptr;  ///< the chain's targets so far (scratch)

        /// Resolves one laser chain whole and marks the laser for destruction.
        void Execute(eng::ecs::Entity laser) const;
        /// Runs the chain from `status` until it ends.
        void Bounces(BouncesStatus& status, const SkillBouncesBulletArgs& args, const BouncesHost& host,
                     std::vector<eng::ecs::Entity>& chainExcludes) const;
        /// The main hit on `target`, the splash around it with its beams, and the hit sound.
        void DoSkillDamage(const SkillBouncesBulletArgs& args, const BouncesHost& host, eng::ecs::Entity target) const;
        /// The next target in `rangeSq` of `from`, never one of `chainExcludes`; null when none.
        [[nodiscard]] eng::ecs::Entity FindNextGoal(const SkillBouncesBulletArgs& args, bool isAttacker, float rangeSq,
                                                    eng::ecs::Entity from,
                                                    const std::vector<eng::ecs::Entity>& chainExcludes) const;
    };

    BouncesLaserLogicSystem() : BattleSystem(false) {}
    void OnEnterBattle(int mode) override;

protected:
    void OnCreate() override;
    void Step() override;

private:
    void CreateBeams();
    /// Logs `why` once.
    void Refuse(const std::string& why);

    eng::ecs::Query* laserBouncesQuery = nullptr;
    std::vector<eng::ecs::Entity> destroyList;
    EBattleGroupType battleMode = EBattleGroupType::None;
    EntityArchetype bouncesLaserEftArchetype;
    std::vector<BouncesLaserEftCreateInfo> createEftList;
    std::vector<eng::ecs::Entity> lasers_;    ///< the step's chains, kept for their room
    std::vector<eng::ecs::Entity> found_;     ///< search results, kept for their room
    std::vector<eng::ecs::Entity> excludes_;  ///< one chain's targets, kept for their room
    std::set<std::string> refused_;           ///< faults already logged
};

}  // namespace wendle
