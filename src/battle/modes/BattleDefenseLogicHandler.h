// The base-defence mode: the enemy comes in timed waves the server places at the map's sides;
// the battle ends with the last enemy's death or with the fighting time.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/world/BattleLogicHandler.h"

namespace wendle {

struct JCPVEDefenseData;

/// One unit type of one wave.
struct ArmyWave {
    int unitType = 0;    ///< config id of the enemy unit or hero
    int count = 0;       ///< how many the wave brings
    int angle = 0;       ///< direction in degrees of the spawn side
    float delay = 0;     ///< seconds after which the wave is due
    int startIndex = 0;  ///< how many of this type earlier waves brought; heroes are numbered from it
    int waveIndex = 0;   ///< running number over the battle's waves; the server's confirmation names it
};

/// Builds the waves from the mode's defence row when observation starts, sends the due ones
/// (every 3 s while observing, every step while fighting) until the server confirms each, and
/// counts the enemy's deaths.
class BattleDefenseLogicHandler : public BattleLogicHandler {
public:
    /// Seconds between two dispatches while observing.
    static constexpr int ObserveCD = 3;

    explicit BattleDefenseLogicHandler(EBattleGroupType mode);
    [[nodiscard]] std::string_view Name() const override { return "BattleDefenseLogicHandler"; }

    void OnPhaseChange() override;
    void Tick(float deltaTime, int frameCount) override;
    void Dispose() override;

    /// Turns `row` into waves and the expected total (also what entering Observe does with the
    /// mode's current row).
    void InitWave(const JCPVEDefenseData* row);
    /// Sends every due, unconfirmed wave in one request.
    void DispatchArmyWave();

    [[nodiscard]] const std::vector<ArmyWave>& WaveList() const { return __waveList; }
    [[nodiscard]] int Dead() const { return __dead; }
    [[nodiscard]] int Total() const { return __total; }
    [[nodiscard]] float FightTime() const { return __fightTime; }

private:
    void OnEnemyUnitDeadEventHandler(int64_t instanceId);
    void OnWaveSuccessEventHandler(int waveIndex);

    float __fightTime = 0;
    std::vector<ArmyWave> __waveList;
    int __dead = 0;
    int __total = 0;
    std::shared_ptr<int> battle_ = std::make_shared<int>(0);  // the token of the delayed finish
};

}  // namespace wendle
