// The static operations that turn a player record into an empty level and clean a level record.
#pragma once

#include <memory>
#include <string>

#include "engine/json/OrderedMap.h"

namespace wendle {

struct CJsonBase;
struct CJsonBuilding;
struct CJsonHero;
struct CJsonPlayer;
struct CJsonTurrets;
struct CJsonUnit;

/// Prepares and repairs the player record the level editor edits as a level. It holds no state: every operation
/// works on the record it is given, and each repair reports what it changed ("" when nothing).
class LevelEditingModel {
public:
    using BuildingDic = eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>;
    using UnitDic = eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>;
    using TurretDic = eng::OrderedMap<int64_t, std::shared_ptr<CJsonTurrets>>;
    using HeroDic = eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>;

    /// A deep copy of `player` reset to an empty level: no buildings, research, units, turrets, items, heroes, medals,
    /// cards, weapons, timed variables, quests, buffs or reinforcements, and the base at level 0 without name,
    /// honours or battle counts, on background 1 with expansion 5. `player` is left as it is.
    [[nodiscard]] static std::shared_ptr<CJsonPlayer> ResetLevelPlayerInfo(const CJsonPlayer& player);

    /// Runs the building, unit, turret and hero repairs in that order on `player` itself; their reports joined.
    [[nodiscard]] static std::string PlayerInfoFix(CJsonPlayer& player);
    /// Removes buildings of a negative type.
    [[nodiscard]] static std::string BuildingFix(BuildingDic& building);
    /// Removes units of a negative type and units held by anything but an infantry bunker of `building`.
    [[nodiscard]] static std::string UnitFix(UnitDic& units, const BuildingDic& building);
    /// Removes turrets of a negative head type.
    [[nodiscard]] static std::string TurretFix(TurretDic& turrets);
    /// Removes heroes of a negative type.
    [[nodiscard]] static std::string HeroFix(HeroDic& hero);
    /// Forces the base's expansion count to 5 (sic).
    [[nodiscard]] static std::string PansionFix(CJsonBase& base);
    /// Takes the level name out of the record: the name it held, or "" when it had none.
    [[nodiscard]] static std::string LevelNameFix(CJsonPlayer& player);
};

}  // namespace wendle
