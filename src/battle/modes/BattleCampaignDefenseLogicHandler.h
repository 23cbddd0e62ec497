// The campaign defence modes: scripted enemy waves from the stage tables, with warnings and
// changes of the enemy's wave template, sent only while fighting; the kills are published.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/world/BattleLogicHandler.h"

namespace wendle {

/// One record of the campaign waves: a unit type, one hero, a warning or a template change.
struct MonsterWave {
    int unitType = 0;         ///< config id of the enemy unit or hero (0 in message and template records)
    int count = 0;            ///< units (1 for a hero, 0 in message and template records)
    int angle = 0;            ///< spawn direction in degrees
    int heroIndex = 0;        ///< for a hero, how many of that id earlier records brought
    float delay = 0;          ///< seconds into the fight at which the record is due
    int tipKey = 0;           ///< key of a warning text (0: none)
    int monsterTemplate = 0;  ///< a wave template to switch to (0: none)
    int waveIndex = 0;        ///< running number of unit and hero records
};

/// Builds the waves of the stage's defence groups when observation starts and handles the due
/// records every fighting step until the server confirms each unit record.
class BattleCampaignDefenseLogicHandler : public BattleLogicHandler {
public:
    explicit BattleCampaignDefenseLogicHandler(EBattleGroupType mode);
    [[nodiscard]] std::string_view Name() const override { return "BattleCampaignDefenseLogicHandler"; }

    void OnPhaseChange() override;
    void Tick(float deltaTime, int frameCount) override;
    void Dispose() override;

    /// The records of the stage's groups (the world's stage when `stage` is negative).
    void InitWave(int stage);
    /// Appends the records of one defence group; `heroCounter` counts the heroes per id.
    void InitDefenseWave(int group, std::map<int, int>& heroCounter, int monsterTemplate);
    /// Handles every due record: unit records are requested, warnings shown, templates switched.
    void DispatchArmyWave();

    [[nodiscard]] const std::vector<MonsterWave>& WaveList() const { return __waveList; }
    [[nodiscard]] int Dead() const { return __dead; }
    [[nodiscard]] int Total() const { return __total; }

private:
    void OnEnemyUnitDeadEventHandler(int64_t instanceId);
    void OnWaveSuccessEventHandler(int waveIndex);

    float __fightTime = 0;
    std::vector<MonsterWave> __waveList;
    int __total = 0;
    int __dead = 0;
    int __waveKey = 0;
    std::shared_ptr<int> battle_ = std::make_shared<int>(0);  // the token of the delayed finish
};

}  // namespace wendle
