// One row of the exclusive-equipment dialog that compares a level with the next: a battle
// attribute or a world-map effect, with its value at both levels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wendle {

struct JCEffectData;
struct JCSlgEffectData;

/// The effect rows are looked up on first use and kept until the effect id changes.
class HeroSpecialEquipAttrData {
public:
    int32_t Level = 0;    ///< the level compared from
    float CurValue = 0;   ///< the value at `Level`
    float NextValue = 0;  ///< the value at the next level
    bool TagSlg = false;  ///< a world-map effect row

    [[nodiscard]] int32_t AbilityId() const { return _abilityId; }
    /// A different id empties the battle effect cache.
    void SetAbilityId(int32_t v);
    [[nodiscard]] int32_t SlgEffectId() const { return _slgEffectId; }
    /// A different id empties the world-map effect cache.
    void SetSlgEffectId(int32_t v);
    /// The battle effect row; null for an id of 0 or below or one the table lacks.
    [[nodiscard]] std::shared_ptr<const JCEffectData> EffectData();
    /// The world-map effect row; null for an id of 0 or below or one the table lacks.
    [[nodiscard]] std::shared_ptr<const JCSlgEffectData> SlgEffectData();
    /// The localized label of the row's effect; empty without one.
    [[nodiscard]] std::string AttrLabel();
    /// The value is a plain amount rather than a percentage.
    [[nodiscard]] bool IsRealValue();
    /// A plain amount rounded half to even, or a percentage rounded to 2 decimals half to even.
    [[nodiscard]] std::string AttrValue2Str(float value);
    [[nodiscard]] std::string CurValueStr() { return AttrValue2Str(CurValue); }
    [[nodiscard]] std::string NextValueStr() { return AttrValue2Str(NextValue); }

private:
    int32_t _abilityId = 0;
    int32_t _slgEffectId = 0;
    std::shared_ptr<const JCSlgEffectData> _slgEffectData;
    std::shared_ptr<const JCEffectData> _effectData;
};

}  // namespace wendle
