// Categories of config ids and item ids, unit and building kinds, buff and skill predicates, and the
// shoot-point adjustment of large item property records.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "config/battle/BattleArgs.gen.h"
#include "config/ConfigEnums.gen.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/BattleEnums.gen.h"
#include "config/tables/fwd.h"

namespace wendle {

/// Raised when a number lies in no id range of ToItemType (or ToItemId cannot place it).
class ConfigIdError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Static mappers from config numbers to the categories that battle and presentation code
/// switch on. The id ranges are fixed; the rows they read come from the table registry.
class ConfigExtends {
public:
    /// The table a config id or item id belongs to, from the number alone; raises ConfigIdError
    /// "xxxxxx ToItemType Error:itemType not find:<id>" for a number in no range.
    [[nodiscard]] static ItemType ToItemType(int32_t configId);
    /// The item (model) id of a config id: city buildings (151 to 200) are their own, other
    /// rows give their `model`. Raises ConfigKeyNotFound for a missing row.
    [[nodiscard]] static int32_t ToItemId(int32_t configId);
    /// None unless the item id lies in 300 to 499; then Infantry for unit group 1, AirForce for
    /// group 3, Chariot for any other.
    [[nodiscard]] static ArmyType ToArmyType(int32_t configId);
    /// The tank units: 314 to 316, 321, 343 to 346 and every id above 449.
    [[nodiscard]] static bool IsTankArmy(int32_t itemId);
    /// Every hero is Normal.
    [[nodiscard]] static HeroType ToHeroType(int32_t itemType);
    /// Aggressiv (sic) for the armed buildings 10, 22, 23 and 24, else Function.
    [[nodiscard]] static BuildingType ToBuildingType(int32_t itemId);
    /// True for the buildings drawn around their centre (17 and 23).
    [[nodiscard]] static bool IsBuildingPivotInCenter(int32_t itemId);
    /// True for the buffs that act periodically while they last.
    [[nodiscard]] static bool IsPersistBuff(BuffType type);
    /// True for the buffs that stack: all but AtkSpeedDec.
    [[nodiscard]] static bool IsOverlayBuff(BuffType type);
    /// True for the buff whose value depends on its source (DetHpByAtkPersist).
    [[nodiscard]] static bool IsRelySourceBuff(BuffType type) { return type == BuffType::DetHpByAtkPersist; }
    /// True for the periodic buffs that also act when applied.
    [[nodiscard]] static bool IsInitialEffect(BuffType type);
    /// True for the skills that fire at enemies.
    [[nodiscard]] static bool IsAggressivitySkill(SkillType type);
    /// The buff's value: `parameters` as is for the absolute kinds, else as a percentage (x 0.01).
    [[nodiscard]] static float GetValue(const JCBuffData& buffCfg);
    /// The values in order in an inline list; past 15 values the rest are logged and dropped.
    [[nodiscard]] static Fixed16IntList ToFixedList64Int(const std::vector<int32_t>& values);

    // ---- shoot points of large items (run by the game property loader on every record) ----

    /// For ids of 7000 and above: doubles the shoot point and the radii and sets the "static"
    /// state's shoot offsets from its offsets. Raises GamePropFormatError when such an item has
    /// no "static" state; smaller ids are left as they are.
    static void ResetShootPoint(Item& item);
};

}  // namespace wendle
