// A battle session that plays the server itself: the stand-in until the real session takes over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/PlaybackInput.gen.h"
#include "battle/world/BattleCreateInfo.h"
#include "battle/world/ports/BattleSessionPort.h"

namespace wendle {

/// Plays the server for any mode: after `ReqBeReady` it announces `Observe` at once and
/// `Fighting` after a set number of logic steps; a finish brings `Over`. Placements are queued
/// at once. The look-ups answer from the two players' records. Every call is recorded as one
/// line ("ReqBeReady", "SimulatePhaseChange Observe", ...). Phase changes reach the battle as
/// delayed events, so they arrive at the start of the next step.
class OfflineBattleSession : public BattleSessionPort {
public:
    /// `observeSteps`: logic steps from `Observe` to `Fighting`.
    OfflineBattleSession(EBattleGroupType mode, battle::PlayerInfo attacker, battle::PlayerInfo defender,
                         int observeSteps);

    [[nodiscard]] BattlePhase CurrentPhase() const override { return phase_; }
    [[nodiscard]] EBattleGroupType BattleMode() const override { return mode_; }
    void ReqBeReady() override;
    void SimulatePhaseChange(BattlePhase phase) override;
    void ReqBeFinish(bool tryKillUnitsInRetreatArea) override;
    void Tick() override;
    void PushInput(std::string_view kind, std::string_view data, int frameCount) override;
    [[nodiscard]] bool IsCanContrl() const override;

    [[nodiscard]] bool CheckInstanceIDValid(int64_t instanceId, bool isAttacker, int itemType) const override;
    [[nodiscard]] int64_t GetInstanceId(bool isAttacker, int unitType, int index) const override;
    [[nodiscard]] int GetHeroStar(int64_t instanceId, bool isAttacker) const override;
    [[nodiscard]] bool GetHeroIsUnlockSecondTalent(int64_t instanceId, bool isAttacker) const override;
    [[nodiscard]] int GetHeroSkillLv(int64_t instanceId, bool isAttacker) const override;
    [[nodiscard]] int GetSuperWeaponLv(bool isAttacker, int weaponType) const override;
    [[nodiscard]] int64_t GetEnemyBuildingHp(int64_t instanceId) const override;
    [[nodiscard]] bool CheckMineFill(int64_t instanceId) const override;
    [[nodiscard]] bool GetPillboxUnitInfo(int64_t instanceId, bool isAttacker, std::vector<int64_t>& units,
                                          int32_t& level) const override;
    [[nodiscard]] bool GetHeroBaseInfo(int64_t instanceId, bool isAttacker, int64_t& heroId, eng::ecs::Entity& hero,
                                       int32_t& baseLv) const override;

    void OnUnitDead(int64_t instanceId, bool isAttacker, int configId) override;
    void OnBuildingDestroy(int64_t instanceId) override;
    [[nodiscard]] bool CanPlaceUnit() const override { return canPlaceUnit_; }
    /// Whether the player still holds placements (the stand-in holds none unless told).
    void SetCanPlaceUnit(bool can) { canPlaceUnit_ = can; }
    void OnAttackerUnitDieout(int state, bool heroDieout) override;
    void ReqReportBattleHP(std::span<const BattleUnitHpEvent> reports) override;
    void OnDefenderUnitDieout(int state, bool heroDieout) override;
    void SetInjureProgress(int percent) override;

    void ReqPlaceUnit(int unitType, int x, int y) override;
    void ReqPlaceUnit(int64_t heroInstanceId, int x, int y) override;
    void ReqDeployUnit(int unitType, int x, int y) override;
    /// Confirms every wave at once and queues its placements for the next step.
    bool ReqPlaceUnits(const std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>>& waves) override;
    void ReqStartArena(const std::map<int32_t, int64_t>& deploy) override;
    void ReqPlaceReinforce(int x, int y) override;
    void ReqPlaceSuperWeapon(int weaponType, int x, int y) override;

    /// Recorded only ("SwitchBackground ID", "ShowTip KEY warning"): no scene or dialog here.
    void SwitchBackground(int32_t mapId) override;
    void ShowTip(const std::string& textKey, BattleTipStyle style) override;

    /// Every call so far, one line each, in order.
    [[nodiscard]] const std::vector<std::string>& Calls() const { return calls_; }
    /// The phases announced so far, in order.
    [[nodiscard]] const std::vector<BattlePhase>& Announced() const { return announced_; }
    /// The replay record of a recorded mode (the pushed inputs by kind); null for other modes.
    [[nodiscard]] const std::shared_ptr<PlaybackInput>& Replay() const { return replay_; }
    /// The placements queued so far ("unit TYPE X Y", "hero ID X Y", "deploy TYPE X Y", "wave N COUNT",
    /// "reinforce X Y", "weapon TYPE X Y").
    [[nodiscard]] const std::vector<std::string>& Placements() const { return placements_; }

protected:
    [[nodiscard]] const battle::PlayerInfo& Side(bool isAttacker) const { return isAttacker ? attacker_ : defender_; }
    void Record(std::string line) const;

private:
    EBattleGroupType mode_;
    battle::PlayerInfo attacker_;
    battle::PlayerInfo defender_;
    int observeSteps_;
    int stepsInObserve_ = 0;
    BattlePhase phase_ = BattlePhase::BeReady;
    bool finishAsked_ = false;
    bool canPlaceUnit_ = false;
    mutable std::vector<std::string> calls_;
    std::shared_ptr<PlaybackInput> replay_;
    std::vector<BattlePhase> announced_;
    std::vector<std::string> placements_;
};

}  // namespace wendle
