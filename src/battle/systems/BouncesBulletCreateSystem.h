// Bouncing bullets are made here: one chain entity per firing of a bouncing bullet skill, with
// its sprite at the hero's muzzle; the logic system starts its first flight in the same step.
#pragma once

#include <set>
#include <string>
#include <utility>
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

class EntitySetter;
class SoundPlaySystem;

/// Faults logged once each, under the name of the system that met them.
class BouncesRefusals {
public:
    /// `consequence` ends every line, saying what the fault costs.
    BouncesRefusals(std::string system, std::string consequence)
        : system_(std::move(system)), consequence_(std::move(consequence)) {}

    /// Logs `why` once; `designText` logs it as it stands, as the designers know it.
    void Refuse(const std::string& why, bool designText = false);
    [[nodiscard]] const std::string& System() const { return system_; }

private:
    std::string system_;
    std::string consequence_;
    std::set<std::string> refused_;
};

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

    /// One pack per request of `list` that can be made, in order, into `packs` (and, when given,
    /// its request into `made`); the others are refused through `refusals` and dropped.
    static void FillAll(const eng::ecs::EntityManager& em, const std::vector<BouncesCreateInfo>& list,
                        BouncesStatus::Style style, BouncesRefusals& refusals, std::vector<BouncesArgsPack>& packs,
                        std::vector<const BouncesCreateInfo*>* made);

    /// One chain entity of `archetype` per pack, in order, holding the pack's three parts.
    [[nodiscard]] static std::vector<eng::ecs::Entity> MakeChains(EntitySetter& setter,
                                                                  const EntityArchetype& archetype,
                                                                  const std::vector<BouncesArgsPack>& packs);

    /// The firing sound of the chain's bullet; none without `sounds`.
    void QueueFireSound(SoundPlaySystem* sounds) const;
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
    EntityArchetype bouncesBulletArchetype;
    std::vector<BouncesCreateInfo> createList;
    std::vector<BouncesArgsPack> packs_;  ///< the step's made requests, kept for their room
    BouncesRefusals refusals_{"BouncesBulletCreateSystem", "the bounce is not made"};
    eng::ecs::detail::RecorderLists recorderLists_;  ///< the command lists, kept for their room
};

}  // namespace wendle
