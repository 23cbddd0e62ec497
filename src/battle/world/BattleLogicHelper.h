// Battle rules several modes and systems share: arena tower hit points, defense-wave spawn
// points, the eight-way rounding of an angle, talent look-ups, pausing the battle groups, and
// the enter and exit notices of the battle systems.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "battle/world/BattleCreateInfo.h"
#include "config/ConfigEnums.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// One unit's hit points as the battle reports them to the server.
struct BattleUnitHpEvent {
    int64_t instanceId = 0;
    float hp = 0;
    ItemType unitType = ItemType::None;  ///< 1 building, 2 hero, 3 army
    int32_t configId = 0;
    bool isAttacker = false;
};

/// Static operations only; it keeps no state but the tower table.
class BattleLogicHelper {
public:
    /// Hero-arena tower hit points per level band.
    static constexpr std::array<int32_t, 10> ARENA_TOWER_HP{542,   1146,  2248,  3111,  6678,
                                                            10272, 14546, 19089, 23717, 28464};

    /// A replay runs without its presentation (mode 1111 with the global switch on).
    [[nodiscard]] static bool IsIgnoreFightProcess();
    /// Appends a dead report for each attacker unit the session finds in the retreat area.
    static void TryKillAttackerUnitsInRetreatArea(std::vector<BattleUnitHpEvent>& reports);
    /// In a boss mode (53, 20012) sends the boss's hit points ("game.battleHpEvent") when the
    /// boss has hit points; in any other mode nothing.
    static void TryReportBossHp();
    /// Moves a point lying on a defender building onto that building's edge facing `sourcePosition`
    /// (0.15 inside it); any other point comes back unchanged.
    [[nodiscard]] static eng::Vector2 RectifyPointIfObstacle(eng::Vector2 position, eng::Vector2 sourcePosition);
    /// The arena area (0..5) of the deploy point within 0.5 of `position`; 6 when none.
    static int GetHeroArenaMapArea(eng::Vector2 position, eng::Vector2& stancePos, int& stanceIndex);
    /// The stance point of that index and side; zero without an arena map.
    [[nodiscard]] static eng::Vector2 GetHeroArenaMapPoint(int stanceIndex, bool isAttacker);
    /// The way points a hero of `area` walks from `stancePosition` along its lane.
    [[nodiscard]] static std::vector<eng::Vector2> GetHeroArenaMapPath(int area, eng::Vector2 stancePosition);
    /// A unit may be deployed at the world point. Refused: the forbidden area is shown when asked
    /// and a map exists, and the tip when asked.
    static bool CheckPlacePositionValid(eng::Vector2 clickWorldPosition, bool showTipIfError, bool showAreaIfError);
    /// Where the deploy tip goes (the start-up fills it with the tip pop-up); unset: nowhere.
    static void SetTipSink(std::function<void(std::string_view key)> sink);
    /// Shows the tip of text key `key` through the tip sink.
    static void ShowTip(std::string_view key);
    /// Logs, for each building of the player that houses units, whether the player knows them.
    static void TryCheckPlayerUnitValid(const battle::PlayerInfo& playerInfo);
    /// Runs (true) or stops the battle logic group and the groups before and after it.
    static void SetPause(bool isPause);
    /// The arena tower's hit points of one side, from the levels of the side's heroes.
    [[nodiscard]] static int32_t GetHeroArenaBuildingHP(bool isAttacker);
    /// The anchor of a defense wave's spawn side `dir` (0..7) on the grid rectangle `gridIso`.
    [[nodiscard]] static eng::Vector2 GetDefensePlaceFixedPosition(int dir, const eng::Rect& gridIso);
    /// A random offset from side `dir`'s anchor, drawn from the shared sequence (x first).
    [[nodiscard]] static eng::Vector2 GetDefensePlaceRandomPosition(int dir);
    /// The eight-way side (0..7) of an angle in whole degrees.
    [[nodiscard]] static int Get8Dir(int angle);
    /// The entity's first talent record of `type`; false, and `buffData` zero, when none.
    static bool TryGetTalentBuff(eng::ecs::Entity entity, TalentBuffType type, TalentBuffer& buffData);
    /// Tells every battle system that implements the enter notice that a battle of `mode` begins.
    static void TriggerEnterBattle(int mode);
    /// Tells every battle system that implements the exit notice that the battle ends.
    static void TriggerExitBattle();
};

}  // namespace wendle
