// The mode handlers a battle world makes: unit creation, map input, phase logic and the extension.
#pragma once

#include <string_view>

#include "battle/world/BattleCreateInfo.h"
#include "battle/world/BattleTypes.h"
#include "events/CEventOwner.h"

namespace wendle {

/// Creates the defender's heroes and units and answers the placement operations of a mode.
class BattleUnitCreateHandler {
public:
    explicit BattleUnitCreateHandler(EBattleGroupType mode) : mode_(mode) {}
    virtual ~BattleUnitCreateHandler() = default;
    BattleUnitCreateHandler(const BattleUnitCreateHandler&) = delete;
    BattleUnitCreateHandler& operator=(const BattleUnitCreateHandler&) = delete;

    /// The class name, for the tests and the trace.
    [[nodiscard]] virtual std::string_view Name() const { return "BattleUnitCreateHandler"; }
    [[nodiscard]] EBattleGroupType Mode() const { return mode_; }
    virtual void CreateDefenderHero(const PlayerInfo& defender) { (void)defender; }
    virtual void CreateDefenderUnits(const PlayerInfo& defender) { (void)defender; }
    virtual void Dispose() {}

private:
    EBattleGroupType mode_;
};

/// Takes the map's taps and operation requests of a mode.
class BattleMapEventHandler {
public:
    explicit BattleMapEventHandler(EBattleGroupType mode) : mode_(mode) {}
    virtual ~BattleMapEventHandler() = default;
    BattleMapEventHandler(const BattleMapEventHandler&) = delete;
    BattleMapEventHandler& operator=(const BattleMapEventHandler&) = delete;

    [[nodiscard]] virtual std::string_view Name() const { return "BattleMapEventHandler"; }
    [[nodiscard]] EBattleGroupType Mode() const { return mode_; }
    virtual void Dispose() {}

private:
    EBattleGroupType mode_;
};

/// The phase logic of a mode: it follows the announced phases and counts the observation and
/// fighting time down by each step's length.
class BattleLogicHandler : public CEventOwner {
public:
    explicit BattleLogicHandler(EBattleGroupType mode);
    virtual ~BattleLogicHandler();
    BattleLogicHandler(const BattleLogicHandler&) = delete;
    BattleLogicHandler& operator=(const BattleLogicHandler&) = delete;

    [[nodiscard]] virtual std::string_view Name() const { return "BattleLogicHandler"; }
    [[nodiscard]] EBattleGroupType Mode() const { return mode_; }
    /// Phase BeReady and the two countdowns from the info.
    virtual void SetCreateInfo(const BattleCreateInfo& info);
    /// One logic step of `deltaTime` seconds; `frameCount` is the world's fighting frame.
    virtual void Tick(float deltaTime, int frameCount);
    virtual void Dispose();

    [[nodiscard]] BattlePhase Phase() const { return phase_; }
    /// Seconds of observation left.
    [[nodiscard]] float ObserveCD() const { return observeCD_; }
    /// Seconds of fighting left.
    [[nodiscard]] float FightCD() const { return fightCD_; }
    void SetFightCD(float seconds) { fightCD_ = seconds; }

protected:
    virtual void OnPhaseChange(BattlePhase phase, BattlePhase lastPhase);

private:
    EBattleGroupType mode_;
    BattlePhase phase_ = BattlePhase::BeReady;
    float observeCD_ = 0;
    float fightCD_ = 0;
};

/// The stage templates and other per-mode extensions of a battle.
class BattleExtendsHandler {
public:
    explicit BattleExtendsHandler(const BattleCreateInfo& info) : info_(&info) {}
    virtual ~BattleExtendsHandler() = default;
    BattleExtendsHandler(const BattleExtendsHandler&) = delete;
    BattleExtendsHandler& operator=(const BattleExtendsHandler&) = delete;
    virtual void Dispose() {}
    [[nodiscard]] const BattleCreateInfo& CreateInfo() const { return *info_; }

private:
    const BattleCreateInfo* info_;
};

// The modes' own handlers. Their rules come with their modes; until then they behave as the base.
#define WENDLE_BATTLE_HANDLER(Class, Base)                                      \
    class Class : public Base {                                                 \
    public:                                                                     \
        explicit Class(EBattleGroupType mode) : Base(mode) {}                   \
        [[nodiscard]] std::string_view Name() const override { return #Class; } \
    };
WENDLE_BATTLE_HANDLER(BattleHeroArenaUnitCreateHandler, BattleUnitCreateHandler)
// The campaign defense's unit-create handler (sic).
WENDLE_BATTLE_HANDLER(BattleCampaignDefenseUnitCreateCreateHandler, BattleUnitCreateHandler)
WENDLE_BATTLE_HANDLER(BattleCampaignBossUnitCreateHandler, BattleUnitCreateHandler)
WENDLE_BATTLE_HANDLER(BattleUnionBossUnitCreateHandler, BattleUnitCreateHandler)
WENDLE_BATTLE_HANDLER(BattleHeroArenaMapEventHandler, BattleMapEventHandler)
WENDLE_BATTLE_HANDLER(BattleCampaignDefenseMapEventHandler, BattleMapEventHandler)
WENDLE_BATTLE_HANDLER(BattleGuideMapEventHandler, BattleMapEventHandler)
WENDLE_BATTLE_HANDLER(BattleDefenseMapEventHandler, BattleMapEventHandler)
WENDLE_BATTLE_HANDLER(BattleHeroArenaLogicHandler, BattleLogicHandler)
WENDLE_BATTLE_HANDLER(BattleCampaignDefenseLogicHandler, BattleLogicHandler)
WENDLE_BATTLE_HANDLER(BattleCampaignBossLogicHandler, BattleLogicHandler)
WENDLE_BATTLE_HANDLER(BattlePlaybackLogicHandler, BattleLogicHandler)
WENDLE_BATTLE_HANDLER(BattleGuideLogicHandler, BattleLogicHandler)
WENDLE_BATTLE_HANDLER(BattleDefenseLogicHandler, BattleLogicHandler)
WENDLE_BATTLE_HANDLER(BattleUnionBossLogicHandler, BattleLogicHandler)
#undef WENDLE_BATTLE_HANDLER

}  // namespace wendle
