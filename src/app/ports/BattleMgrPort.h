// What the game flow and the features below the battle read of the battle manager.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/design/ServiceSlot.h"
#include "net/CSTcpMsg.h"

namespace wendle {

struct BattleCreateInfo;
struct CJsonBuilding;
struct CJsonPlayer;
struct CJsonUnit;

/// The battle manager (`BattleMgr`), which sits above the game flow; the default knows no battle.
class BattleMgrPort : public ServiceSlot<BattleMgrPort> {
public:
    virtual ~BattleMgrPort() = default;
    /// The battle mode of the current (or last) battle (`EBattleGroupType`); none without a battle.
    [[nodiscard]] virtual std::optional<int32_t> BattleMode() { return std::nullopt; }
    /// The battle mode (`EBattleGroupType`) the creation data asks for.
    [[nodiscard]] virtual int32_t ModeOf(const BattleCreateInfo& createInfo) {
        (void)createInfo;
        return 0;
    }
    /// `PlayerDefender.PlayerId`: the player id of the current (or last) battle's defender; 0 without a battle.
    [[nodiscard]] virtual int64_t PlayerDefenderId() { return 0; }
    /// The enumeration name of a battle mode; the default writes the number.
    [[nodiscard]] virtual std::string ModeName(int32_t mode) { return std::to_string(mode); }
    /// `IsCanContrl`: the player may command units now; no without a battle. (sic)
    [[nodiscard]] virtual bool IsCanContrl() { return false; }
    /// `CurrentPhase`: the phase of the running battle (`BattlePhase`; 0: none).
    [[nodiscard]] virtual int32_t CurrentPhase() { return 0; }
    /// `Clear()`: forgets the battle that was left.
    virtual void Clear() {}
    /// `ExitBattle()`: leaves the battle for the city.
    virtual void ExitBattle() {}
    /// `SimulatePhaseChange(phase)`: sets the session's phase (`BattlePhase`) as a simulated change; announced to
    /// the battle in the offline exercise and playback modes.
    virtual void SimulatePhaseChange(int32_t phase) { (void)phase; }
    /// The creation data of a battle of `mode` and `randomSeed` between the two player records (each wrapped in a
    /// battle player), its other fields at their defaults; null when no battle layer is there to make it.
    [[nodiscard]] virtual std::shared_ptr<BattleCreateInfo> MakeCreateInfo(int32_t mode, uint32_t randomSeed,
                                                                           std::shared_ptr<CJsonPlayer> attack,
                                                                           std::shared_ptr<CJsonPlayer> defense) {
        (void)mode;
        (void)randomSeed;
        (void)attack;
        (void)defense;
        return nullptr;
    }
    /// `ReqEnterGuide()`: resets the battle manager for a tutorial battle.
    virtual void ReqEnterGuide() {}
    /// `ReqEnterBattle(group)` with no further ids: asks to enter a battle of that group (1: the opponent search).
    virtual void ReqEnterBattle(int32_t group) { (void)group; }
    /// `InitializeBattleInfo(info)`: the battle manager takes the creation data of the battle to come.
    virtual void InitializeBattleInfo(const BattleCreateInfo& info) { (void)info; }
    /// `BattleMgr.RequseGetBattleLogHandler`: asks for the battle logs of `group` and `type`
    /// ("game.getBattleLogHandler"); the reply goes to `callback`. The default sends it itself, so
    /// the badges work before the battle manager is there.
    virtual void RequseGetBattleLogHandler(int32_t group, int32_t type, CSTcpMsg::Callback callback);
    /// `BattleMgr.ReqSavePlayerBattleData(units, buildings)`: saves the defence layout, the server records of the
    /// units placed and of the buildings moved, by id ("game.savePlayerBattleData"); the default saves nothing.
    virtual void ReqSavePlayerBattleData(const std::map<int64_t, std::shared_ptr<CJsonUnit>>& units,
                                         const std::map<int64_t, std::shared_ptr<CJsonBuilding>>& buildings) {
        (void)units;
        (void)buildings;
    }
};

}  // namespace wendle
