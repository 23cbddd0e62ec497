// Super weapons: each shot of a step damages and buffs the units in its radius, may leave a
// skill object behind and shows its effect.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "battle/systems/SuperWeaponCreateInfo.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/Entity.h"

namespace wendle {

struct JCSuperWeaponData;

/// Runs first in the super-weapon group. Its list takes the weapons the command system places and
/// the shots of triggered traps (those wait for the next step).
class SuperWeaponSystem final : public BattleSystem, public IEnterBattleHandler, public IExitBattleHandler {
public:
    SuperWeaponSystem() : BattleSystem(false) {}
    ~SuperWeaponSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static SuperWeaponSystem* Instance();
    void OnEnterBattle(int mode) override { (void)mode; }
    void OnExitBattle() override;

    /// The shots of the step, in order.
    [[nodiscard]] std::vector<SuperWeaponCreateInfo>& CreateList() { return SuperWeaponCreateList(); }

    /// One shot of `row`.
    void Fire(const JCSuperWeaponData& row, const SuperWeaponCreateInfo& shot);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    std::vector<eng::ecs::Entity> candidates_;  // scratch of one shot's search
    std::vector<int32_t> missingRows_;          // ids already logged as having no row
};

}  // namespace wendle
