// Bouncing bullets are made here: one chain entity per firing of a bouncing bullet skill, with
// its sprite at the hero's muzzle; the logic system starts its first flight in the same step.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/BouncesCreateInfo.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/factory/Archetype.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Recorder.h"

namespace eng::ecs {
class EntityManager;
}  // namespace eng::ecs

namespace wendle {

/// The chain's fixed arguments, read from the skill row and the skill and hero entities; shared
/// by both bounce create systems.
struct BouncesArgsPack {
    /// Why a firing cannot be made.
    enum class Result { Made, NoSource, NoSkillRow, NoSkillDamage, BadDamageType };
    SkillBouncesBulletArgs args;
    BouncesHost host;
    BouncesStatus status;

    /// Fills all three for `info`; `style` picks the status style, and bullets also take the
    /// hero's shoot offset. Anything but `Made` leaves the pack unusable.
    Result Fill(const eng::ecs::EntityManager& em, const BouncesCreateInfo& info, BouncesStatus::Style style);
};

/// Runs every step. Requests that cannot be made are logged once per kind and dropped; the
/// others of the step are made.
class BouncesBulletCreateSystem final : public BattleSystem {
public:
    BouncesBulletCreateSystem() : BattleSystem(true) {}
    ~BouncesBulletCreateSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static BouncesBulletCreateSystem* Instance();

    /// Appended to by the launch systems; emptied at the end of every update.
    [[nodiscard]] std::vector<BouncesCreateInfo>& CreateList() { return createList; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    /// Logs `why` once.
    void Refuse(const std::string& why, bool designText = false);

    EntityArchetype bouncesBulletArchetype;
    std::vector<BouncesCreateInfo> createList;
    std::vector<BouncesArgsPack> packs_;             ///< the step's made requests, kept for their room
    std::set<std::string> refused_;                  ///< faults already logged
    eng::ecs::detail::RecorderLists recorderLists_;  ///< the command lists, kept for their room
};

}  // namespace wendle
