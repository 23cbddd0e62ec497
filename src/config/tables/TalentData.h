// One talent at one level: its names, icon and descriptions with the level's values filled in.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/fwd.h"

namespace wendle {

/// A talent view: a talent row and a level. Hero talents, suit and exclusive-equipment skills,
/// medals and the talent book describe their talents through it. The row is shared and never
/// changed; the descriptions are built on first request and kept until the level changes.
class TalentData {
public:
    /// The view of `data` (null for none) at `level`.
    TalentData(std::shared_ptr<const JCHeroTalentData> data, int32_t level);

    std::shared_ptr<const JCHeroTalentData> data;  ///< the talent row; may be null
    bool TagRec = false;                           ///< one of the hero's recommended talents (set by the talent book)

    /// The talent id; 0 without a row.
    [[nodiscard]] int32_t Id() const;
    /// The position of the level's entries in the row's arrays: level - 1.
    [[nodiscard]] int32_t paramIndex() const { return level_ - 1; }
    /// The talent level.
    [[nodiscard]] int32_t Level() const { return level_; }
    /// Sets the level; another value drops the kept descriptions.
    void SetLevel(int32_t value);

    /// The localized name "skillname_{id}"; empty without a row.
    [[nodiscard]] std::string Name() const;
    /// The name in the colour of the level's quality (levels 2 to 5; white for the others).
    [[nodiscard]] std::string QualityName() const;
    /// The icon picture: the id in decimal.
    [[nodiscard]] std::string Icon() const { return std::to_string(Id()); }
    /// The folder of the talent icons.
    [[nodiscard]] static std::string IconRoot() { return "Assets/ArtResources/Textures/Atlas/Talent/"; }
    /// The description at this level.
    [[nodiscard]] std::string Desc();
    /// The description with each value followed by the next level's.
    [[nodiscard]] std::string DescAdd();
    /// The highest talent level: 5 for every talent.
    [[nodiscard]] static int32_t GetMaxSkillLevel() { return 5; }

    // The level's values (`bAdd`: the next level's); an index past an array reads its last entry.

    /// `dpsRate` x 100, rounded to 2 decimals.
    [[nodiscard]] double DpsRate(bool bAdd) const;
    /// `speedRate` x 100, rounded to 2 decimals.
    [[nodiscard]] double SpeedRate(bool bAdd) const;
    /// `probability` x 100, rounded to 2 decimals.
    [[nodiscard]] double Probability(bool bAdd) const;
    /// `hpRate` x 100, rounded to 2 decimals.
    [[nodiscard]] double HpRate(bool bAdd) const;
    /// `armor` x 100, rounded to 2 decimals.
    [[nodiscard]] double Armor(bool bAdd) const;
    /// `energy` rounded to a whole number.
    [[nodiscard]] double Energy(bool bAdd) const;
    /// `max` unchanged.
    [[nodiscard]] double Max(bool bAdd) const;
    /// `skillTime` unchanged.
    [[nodiscard]] float SkillTime(bool bAdd) const;
    /// `extraFloat` unchanged.
    [[nodiscard]] float ExtraFloat(bool bAdd) const;
    /// `extraInt` unchanged.
    [[nodiscard]] int32_t ExtraInt(bool bAdd) const;
    /// The duration of the buff row whose id is the `effectValue` entry; 0 without that row.
    [[nodiscard]] float ExtraValueBuff(bool bAdd) const;
    /// The `effectValue` entry as text: whole for effects 7, 12 and 14 (and kind 107 without an effect), else x 100.
    [[nodiscard]] std::string EffectValue(bool bAdd) const;

private:
    [[nodiscard]] std::string TableDesc(bool add);
    [[nodiscard]] std::string _Des2(bool bAdd);
    [[nodiscard]] std::string _attrKey2value(const std::string& key, bool bAdd) const;

    int32_t level_ = 0;    // talent level, 1 and up
    std::string _des;      // kept plain description of the talent-id table
    std::string _desAdd;   // kept comparison description of the talent-id table
    std::string _des2;     // kept plain description by placeholder substitution
    std::string _des2Add;  // kept comparison description by placeholder substitution
};

}  // namespace wendle
