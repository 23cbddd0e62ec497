// Building: a structure of the legacy engine's base: its state name by health and level, countdowns, collision
// rectangle and power usage.
#pragma once

#include <cstdint>
#include <string>

#include "config/legacy/Common.gen.h"
#include "engine/math/Rect.h"
#include "legacy/Entity.h"

namespace wendle::legacy {

/// A building of the base. Its state name picks the picture for its health and level; it is
/// destroyed at 0 hit points unless it is being repaired. The entity manager ticks it only
/// while it is placed, attached and standing.
class Building : public Entity {
public:
    /// The state name for the current mode (`ModeManager::CurrentMode`).
    [[nodiscard]] std::string GetState() const override;
    /// The entity's hit points, then the construction and upgrade flags, destruction, the
    /// drone limit and the collision rectangle.
    void SetProps() override;
    /// The entity's tick (status damage), then `Update(0)`.
    void Tick(float time) override;
    void Update(int32_t identity) override;
    /// The power the building draws; a plain building draws none.
    [[nodiscard]] virtual int32_t PowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const;

    /// The state name as `GetState` picks it in `mode`: below 1 hit point outside building and
    /// the alliance city the level's destroyed state (or "destroyed"); below half health the
    /// level's damaged state (or "damaged"); otherwise, or when the row lacks that state, the
    /// level's normal state, "static", then the normal states of lower levels.
    [[nodiscard]] std::string GetStateInMode(GAME_MODE mode) const;
    /// Recomputes `CollideRect` from the current state record; nothing without a row or state.
    void SetCollideRect();
    /// True only for the arena tower of the attacker's side in the arena attack.
    [[nodiscard]] bool IsMine() const;

    [[nodiscard]] int32_t CountDownBuild() const { return countDownBuild; }
    void SetCountDownBuild(int32_t value) { countDownBuild = value; }
    [[nodiscard]] int32_t CountdownUpgrade() const { return countdownUpgrade; }
    void SetCountdownUpgrade(int32_t value) { countdownUpgrade = value; }

    bool IsRepairing = false;        ///< under repair: never counts as destroyed
    bool HasWorker = false;          ///< a worker is assigned
    bool IsConstructed = false;      ///< construction finished
    bool IsDestroyed = false;        ///< hit points reached 0 while not repairing
    bool IsUpgrading = false;        ///< a build or upgrade countdown runs
    bool IsPlacing = false;          ///< being placed by the player
    bool IsPlaced = false;           ///< standing on the base
    eng::Rect CollideRect;           ///< click and collision rectangle in screen space; read by nothing
    int32_t countDownBuild = 0;      ///< remaining construction time
    int32_t m_nDroneMaxUsage = 0;    ///< drones that may serve it: 2 for loot, else 10
    int32_t m_nDroneSpendReq1 = 0;   ///< kept as data
    int32_t m_nDroneSpendReq2 = 0;   ///< kept as data
    int32_t m_nDronePickupReq1 = 0;  ///< kept as data
    int32_t m_nDronePickupReq2 = 0;  ///< kept as data
    int32_t m_nDronePending1 = 0;    ///< kept as data
    int32_t m_nDronePending2 = 0;    ///< kept as data
    int32_t countdownUpgrade = 0;    ///< remaining upgrade time

protected:
    // The power of a building that produces and upgrades (the training camps and the weapon
    // centre): while upgrading, half of 25 per level plus 50 (all of it when also producing);
    // idle nothing; producing 25 per level, one level more, or two with a level-up.
    [[nodiscard]] int32_t ProducerPowerUsage(bool inProducing, bool inUpgrading, bool levelUp) const;
};

}  // namespace wendle::legacy
