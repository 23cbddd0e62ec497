// The hero arena: a lane battle between two formations of heroes. The player places heroes on
// the stances of the left half, the opponent's stand on the right as the server recorded them,
// and each side has a tower in its base.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/HeroArenaSaveData.gen.h"
#include "battle/world/BattleLogicHandler.h"

namespace wendle {

struct CJsonPlayer;

/// One placed hero.
struct ArenaHeroInfo {
    eng::ecs::Entity entity;
    int id = 0;              ///< the hero's config id
    int64_t instanceId = 0;  ///< the hero's id in the player records
    int pos = 0;             ///< the stance index, 0..8 within its side
};

/// The arena's unit creation: the towers, the opponent's formation, the player's placements and
/// take-backs, the towers' hit points and the summons that walk a lane.
class BattleHeroArenaUnitCreateHandler : public BattleUnitCreateHandler {
public:
    explicit BattleHeroArenaUnitCreateHandler(EBattleGroupType mode);
    [[nodiscard]] std::string_view Name() const override { return "BattleHeroArenaUnitCreateHandler"; }

    void Dispose() override;
    void OnBattleCommonEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) override;
    void OnPlaceAttackerUnitEventHandler(const CEvent::BattleInputCmdEvt::OnPlaceUnitEvent& e) override;
    void CreateDefenderUnits(const battle::PlayerInfo& defender) override { (void)defender; }
    void CreateDefenderHero(const battle::PlayerInfo& defender) override { (void)defender; }

    /// The two towers, when the world builds the scene.
    void CreateArenaBuilding();
    /// The defending player's recorded formation on the right half.
    void CreateDefenseHeros();
    /// The saved formation's heroes the player still owns at their best, on the left half.
    void CreateAttackerHeros(const std::optional<HeroArenaSaveData>& data);
    /// False when the player owns a stronger copy (same hero type, higher level) of the hero.
    [[nodiscard]] bool CheckHeroArenaSave(int64_t instanceId) const;
    /// Takes the first player hero on stance `pos` off the map; false and 0 when there is none.
    bool TryRemoveHero(int pos, int64_t& instanceId);
    /// Both towers' hit points from their sides' heroes.
    void SetArenaBuildingHP();
    /// A summoned unit: an air unit (`air` 2 or more) stands as a plain unit, any other walks lane
    /// `pathNum` of its side from a little right of `position`.
    eng::ecs::Entity CreateSummonUnit(bool isAttacker, int configId, int unitLv, eng::Vector2 position, int pathNum);

    [[nodiscard]] const std::vector<ArenaHeroInfo>& PlayerPlaceHeros() const { return __playerPlaceHeros; }
    [[nodiscard]] const std::vector<ArenaHeroInfo>& EnemyPlaceHeros() const { return __enemyPlaceHeros; }
    [[nodiscard]] eng::ecs::Entity AttackerBuilding() const { return __attackerBuilding; }
    [[nodiscard]] eng::ecs::Entity DefenderBuilding() const { return __defenderBuilding; }
    [[nodiscard]] int64_t SelectHeroInstanceId() const { return __selectHeroInstanceId; }

private:
    void OnSelectHeroEventHandler(int64_t heroId);
    void OnResetDeployHeroEventHandler();
    void RemoveAndDestroy(const ArenaHeroInfo& hero);

    std::vector<ArenaHeroInfo> __playerPlaceHeros;
    std::vector<ArenaHeroInfo> __enemyPlaceHeros;
    eng::ecs::Entity __attackerBuilding;
    eng::ecs::Entity __defenderBuilding;
    int64_t __selectHeroInstanceId = 0;
};

/// Taps on the player's half place the chosen hero on the tapped stance or take a placed one back.
class BattleHeroArenaMapEventHandler : public BattleMapEventHandler {
public:
    explicit BattleHeroArenaMapEventHandler(EBattleGroupType mode) : BattleMapEventHandler(mode) {}
    [[nodiscard]] std::string_view Name() const override { return "BattleHeroArenaMapEventHandler"; }
    void OnCommonOperationEventHandler(const CEvent::BattleEvt::CommonOperationEvent& e) override { (void)e; }
    void OnMapMouseEventHandler(const CEvent::MapMouseEvent& e) override;
};

/// The arena's phases: the opponent and the last formation when observation starts, the start
/// on request or when observation runs out, and at the fight's start the saved formation, the
/// arena talents and the towers' hit points.
class BattleHeroArenaLogicHandler : public BattleLogicHandler {
public:
    /// The local setting that holds the last formation.
    static constexpr std::string_view SaveKey = "HeroArenaFormation";

    explicit BattleHeroArenaLogicHandler(EBattleGroupType mode);
    [[nodiscard]] std::string_view Name() const override { return "BattleHeroArenaLogicHandler"; }

    void OnPhaseChange() override;
    /// The fight starts with whatever is placed.
    void OnObserveTimeout() override;

    /// Sends the placed formation (stance to hero) to start the fight.
    void OnAreanFightStartEventHandler();  // (sic)
    /// Writes the placed formation to the local settings, or deletes it when none is placed.
    void TrySaveFormation();
    /// The saved formation; none when missing, empty or unreadable.
    [[nodiscard]] static std::optional<HeroArenaSaveData> GetLastFormation();
    /// Reads a saved formation's text; none, with one log line, when it does not parse.
    [[nodiscard]] static std::optional<HeroArenaSaveData> ParseFormation(std::string_view text);
    /// The arena talents of both formations and both towers.
    void BindTalentWhenFight();
};

}  // namespace wendle
