// The systems that frame each battle step: delayed events, the world's tick, the inputs, the
// report, the end check and the clearing of all battle entities.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/PlaybackInput.gen.h"
#include "battle/systems/BattleSystem.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleTypes.h"
#include "ecs/core/BattleInputHook.h"
#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "events/CEventManager.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

/// Holds battle events for delivery at the start of the next logic step (the first system of
/// the battle frame). An event queued while the queue is delivered waits for the step after.
class BattleEventSystem final : public BattleSystem {
public:
    BattleEventSystem() : BattleSystem(true) {}
    ~BattleEventSystem() override;
    /// The made system; null when none exists.
    [[nodiscard]] static BattleEventSystem* Instance();

    /// Queues `e` with its sender for the start of the next step.
    template <EventPayload T>
    void Push(const EventSender& sender, const T& e) {
        __cacheEvents.push_back([sender, e] { CEventManager::FireEvent(sender, e); });
    }
    [[nodiscard]] size_t Pending() const { return __cacheEvents.size(); }

protected:
    void Step() override;

private:
    std::vector<std::function<void()>> __cacheEvents;
};

/// Ticks the battle world by 0.0333 s and then the session's periodic work; nothing without a
/// world. While the presentation group is off, it first drops the effect, particle and sound
/// requests of the last step, which nothing else would take.
class BattleTickSystem final : public BattleSystem {
public:
    BattleTickSystem() : BattleSystem(true) {}

protected:
    void Step() override;

private:
    static void DropPresentationRequests();
};

/// Applies the queued inputs at the step they are due, stamped with the world's frame.
class BattleCommandSystem final : public BattleSystem,
                                  public IEnterBattleHandler,
                                  public IExitBattleHandler,
                                  public BattleInputHook {
public:
    /// Stored hundredths to map units.
    static constexpr float POINT_DIVISOR = 0.01f;

    /// An input as the step applied it.
    struct AppliedInput {
        std::string kind;
        bool value = false;  ///< a switch's isAuto
        int frame = 0;
    };

    BattleCommandSystem() : BattleSystem(true) {}
    ~BattleCommandSystem() override;
    [[nodiscard]] static BattleCommandSystem* Instance();

    /// Queue an input for the next step; nothing else happens until then.
    void PushInputData(const DeployUnitInput_Data& data) { __deployUnitInputs.push_back(data); }
    void PushInputData(const PlaceUnitInput_Data& data) { __placeUnitInputs.push_back(data); }
    void PushInputData(const PlaceWeaponInput_Data& data) { __placeWeaponInputs.push_back(data); }
    void PushInputData(const PlaceReinforceInput_Data& data) { __placeReinforceInputs.push_back(data); }
    void PushInputData(const MoveToInput_Data& data) { __moveToInputs.push_back(data); }
    void PushInputData(const AttackToInput_Data& data) { __attackToInputs.push_back(data); }
    void PushInputData(const SwitchAutoInput_Data& data) { __switchAutoInputs.push_back(data); }
    /// Queues a record of any kind.
    void PushInputData(const AnyInputData& data);
    /// Queues the automatic-fight switch for the next step.
    void QueueSwitchAutoInput(bool isAuto);

    /// The inputs applied in this battle, in order.
    [[nodiscard]] const std::vector<AppliedInput>& Applied() const { return applied_; }
    [[nodiscard]] int DeployUnitCount() const { return __deployUnitCount; }
    /// Unit and weapon placements applied in this battle.
    [[nodiscard]] int PlaceUnitCount() const { return __placeUnitCount; }

    void OnEnterBattle(int mode) override;
    void OnExitBattle() override;

    // The entity layer's orders (BattleInputHook).
    void PushMoveTo(bool isAttacker, int16_t x, int16_t y, uint16_t uniqueId) override;
    void PushAttackTo(uint16_t attackerId, uint16_t targetId) override;
    void PushSwitchAuto(bool isAuto) override;

protected:
    void OnCreate() override;
    void Step() override;

private:
    void Record(bool record, std::string_view kind, std::string_view data, int frame);

    bool __playbackEnable = false;
    EBattleGroupType __mode = EBattleGroupType::None;
    std::vector<PlaceUnitInput_Data> __placeUnitInputs;
    std::vector<PlaceWeaponInput_Data> __placeWeaponInputs;
    std::vector<DeployUnitInput_Data> __deployUnitInputs;
    std::vector<PlaceReinforceInput_Data> __placeReinforceInputs;
    std::vector<MoveToInput_Data> __moveToInputs;
    std::vector<AttackToInput_Data> __attackToInputs;
    std::vector<SwitchAutoInput_Data> __switchAutoInputs;
    int __deployUnitCount = 0;
    int __placeUnitCount = 0;
    std::vector<AppliedInput> applied_;
};

/// The battle's per-step report of time and hit points.
class BattleReportSystem final : public BattleSystem, public IEnterBattleHandler, public IExitBattleHandler {
public:
    BattleReportSystem() : BattleSystem(true) {}
    ~BattleReportSystem() override;
    [[nodiscard]] static BattleReportSystem* Instance();
    void OnEnterBattle(int mode) override;
    void OnExitBattle() override;

    /// The death records of the step.
    [[nodiscard]] std::vector<BattleUnitHpEvent>& HpChangeReportList() { return __hpChangeReportList; }
    /// Set by the death check: the step had deaths, so its records go at once.
    void HasDeadUnitFlag(bool value) { __hasDeadUnitFlag = value; }
    /// Hands the records to the session now, then empties the list.
    void ReportCacheManual();

protected:
    void OnCreate() override;
    void Step() override;

private:
    bool __needReport = false;
    float __coolingTime = 5;
    float __timer = 0;
    bool __hasDeadUnitFlag = false;
    std::vector<BattleUnitHpEvent> __hpChangeReportList;
};

/// Decides, in every fighting step, whether one side is wiped out and then asks the session to
/// finish, once per battle; also reports when the attacker's land army, air force or steered air
/// force dies out. Between worlds its phase stays `Exit`.
class BattleEndCheckSystem final : public BattleSystem,
                                   public IEnterBattleHandler,
                                   public IExitBattleHandler,
                                   public CEventOwner {
public:
    /// What decides that the defender is out.
    enum class DefenderDieoutStyle : int32_t { AllBuildings = 0, AllUnits = 1 };
    /// The attacker's die-out state as the session takes it.
    static constexpr int kLandArmyOut = 1 << 0;
    static constexpr int kAirForceOut = 1 << 8;
    static constexpr int kControllableAirForceOut = 1 << 16;

    BattleEndCheckSystem() : BattleSystem(true) {}
    ~BattleEndCheckSystem() override;
    [[nodiscard]] static BattleEndCheckSystem* Instance();
    [[nodiscard]] BattlePhase Phase() const { return __phase; }
    /// The outcome is decided; nothing is checked again this battle.
    [[nodiscard]] bool IsWinnerOut() const { return __isWinnerOut; }
    /// Sets the phase to `Exit` so that no end check fires between worlds.
    void OnExitBattleBugFixed() { __phase = BattlePhase::Exit; }
    void OnEnterBattle(int mode) override;
    void OnExitBattle() override;

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __allDefenderQuery = nullptr;
    eng::ecs::Query* __allDefenderBuildingQuery = nullptr;
    eng::ecs::Query* __allDefenderLandArmyQuery = nullptr;
    eng::ecs::Query* __allDefenderHeroQuery = nullptr;
    eng::ecs::Query* __allAttackerQuery = nullptr;
    eng::ecs::Query* __allAttackerHeroQuery = nullptr;
    eng::ecs::Query* __allAttackerLandArmyQuery = nullptr;
    eng::ecs::Query* __allAttackerAirforceQuery = nullptr;
    eng::ecs::Query* __allAttackerControllableAirforceQuery = nullptr;
    bool __inBattleStatus = false;
    bool __isWinnerOut = false;
    BattlePhase __phase = BattlePhase::Exit;
    EBattleGroupType __battleMode = EBattleGroupType::None;
    int __dieOutState = 0;

    void DieoutCheck(DefenderDieoutStyle style);
    void DefenseCheck();
    void HeroArenaCheck();
    void GuideCheck();
    void Finish(const char* line);
};

/// Removes every battle entity at the end of the step in which a clear was asked for (the last
/// system of the battle frame). The global fight-status entity carries no battle tag and stays.
class BattleClearSystem final : public BattleSystem, public IExitBattleHandler {
public:
    BattleClearSystem() : BattleSystem(true) {}
    ~BattleClearSystem() override;
    [[nodiscard]] static BattleClearSystem* Instance();

    /// Asks for the removal at the end of the current (or next) step.
    void ClearAll() { __clearAll = true; }
    /// Removes every battle entity now.
    void ClearAllImmediately();
    /// The battle ends: a clear, as ClearAll.
    void OnExitBattle() override { ClearAll(); }
    [[nodiscard]] bool ClearPending() const { return __clearAll; }

protected:
    void OnCreate() override;
    void Step() override;

private:
    bool __clearAll = false;
    eng::ecs::Query* __allBattleEntityQuery = nullptr;
};

}  // namespace wendle
