// The battle argument packers: config rows turned into the value records battle entities are
// built from. Apart from ConfigHelper.h, so the table front does not carry the battle records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "config/battle/BattleArgs.gen.h"

namespace wendle {

/// Static operations only, reading the tables through ConfigHelper's row look-ups (they raise
/// ConfigKeyNotFound as those do). The design calls them on ConfigHelper itself
/// (`ConfigHelper.PackUnitFightArgs`); they live in a class of their own so that the many
/// includers of ConfigHelper.h do not compile the battle records.
class ConfigHelperPacking {
public:
    /// The index of the entry for `level` (or a star count) as a record holds it, level 1's being
    /// 0: level - 1, or -1 (none, as every look-up reads a negative index) for a level below 1.
    /// Worked out without `level - 1` itself, which overflows for the lowest level a record can
    /// hold; a level past the 32-bit indexes reads as the last one.
    [[nodiscard]] static int32_t LevelIndex(int64_t level) {
        return level < 1 ? -1 : static_cast<int32_t>(std::min<int64_t>(level, INT32_MAX) - 1);
    }
    /// Movement of a bullet at `level` (an index into its speeds).
    static void PackBulletTranslateArgs(int32_t configId, int32_t level, TranslateFixedArgs& fixedArgs,
                                        TranslateVariable& variable);
    /// Movement of a unit at `levelIndex` (level 1 is 0).
    static void PackUnitTranslateArgs(int32_t configId, int32_t levelIndex, TranslateFixedArgs& fixedArgs,
                                      TranslateVariable& variable);
    /// Movement of a hero at `levelIndex`; fails when the hero table has no such hero.
    static void PackHeroTranslateArgs(int32_t configId, int32_t levelIndex, TranslateFixedArgs& fixedArgs,
                                      TranslateVariable& variable);
    /// Fight values of a unit at `levelIndex`.
    static void PackUnitFightArgs(int32_t configId, int32_t levelIndex, FightFixedArgs& fixedArgs,
                                  FightVariable& variable, ATKVariable& atk, int32_t& maxHp);
    /// Fight values of a building: armed buildings fight as their unit, the others not at all;
    /// the hit points are always the building row's. `pveMap` is not used.
    static void PackBuildingFightArgs(int32_t configId, int32_t levelIndex, int64_t instanceId,
                                      FightFixedArgs& fixedArgs, FightVariable& variable, ATKVariable& atk,
                                      int32_t& maxHp, int32_t pveMap);
    /// Fight values of a hero instance, with its star bonuses and its second talent's health.
    static void PackHeroFightArgs(int32_t configId, int64_t instanceId, bool isAttacker, int32_t levelIndex,
                                  FightFixedArgs& fixedArgs, FightVariable& variable, ATKVariable& atk, int32_t& maxHp);
    /// A hero's skill at `skillLv`; fails when the hero or its skill row is absent.
    [[nodiscard]] static std::pair<SkillArgs, SkillGoalArgs> PackSkillArgs(bool isAttacker, int32_t configId,
                                                                           int32_t skillLv);
    /// The hero's energy gains (per attack, per hit); fails when the hero is absent.
    [[nodiscard]] static std::pair<int32_t, int32_t> GetHeroEnergyIncr(int32_t configId);
    /// The unit config id that fights for a building item; 0 for unarmed ones.
    [[nodiscard]] static int32_t GetBuildingLinkUnitId(int32_t itemId, int64_t instanceId);
    /// One bonus from an effect row: its type and targets (groups, or ids above 10000).
    [[nodiscard]] static Addition PackAddition(int32_t effId);
    /// A weapon's bonus at its experience and quality; false, and `addition` zeroed, for a
    /// production-speed bonus, which has no battle effect.
    static bool PackWeaponAddition(int32_t id, int32_t exp, int32_t quality, Addition& addition);
    /// A type-1 medal's level and star bonuses, replacing the list's contents.
    static void PackMedalAddition(int32_t id, int32_t level, int32_t star, std::vector<Addition>& list);
    /// A hero card's ability bonuses, replacing the list's contents.
    static void PackHeroCardAddition(int32_t id, int32_t levelIndex, int32_t qualityIndex, std::vector<Addition>& list);
    /// A military rank's bonus, replacing the list's contents (cleared before the row is read).
    static void PackMilitaryRankAddition(int32_t id, std::vector<Addition>& list);
};

}  // namespace wendle
