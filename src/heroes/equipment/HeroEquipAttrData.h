// One attribute row of an equipment piece as the dialogs show it: a text row of one attribute, or
// a merged row summing one effect over a piece's attributes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace wendle {

struct CJsonHeroEquipAttr;
struct JCEffectData;

/// Values are in ten-thousandths. Text rows carry `valueStr` and `attrData`; merged rows carry
/// `order`.
class HeroEquipAttrData {
public:
    std::string name;                               ///< the label (rich text with a colour tag in text rows)
    int32_t value = 0;                              ///< the value; in merged rows the sum over the effect
    std::string valueStr;                           ///< the formatted value (text rows)
    std::shared_ptr<CJsonHeroEquipAttr> attrData;   ///< the attribute behind the row (text rows)
    int32_t order = 0;                              ///< the effect id (merged rows)
    std::shared_ptr<const JCEffectData> effectCfg;  ///< the effect row: the kind and the format

    /// `value` formatted by the effect row; empty without one.
    [[nodiscard]] std::string abilityValueStr() const;
    /// The attribute's value plus its base value times `per`, cut towards zero; 0 without an
    /// attribute. The level-up preview passes `equipLvupValue` / 10000.
    [[nodiscard]] int32_t GetUpValue(float per) const;
    /// `GetUpValue(per)` formatted as `abilityValueStr`.
    [[nodiscard]] std::string GetUpValueStr(float per) const;
};

}  // namespace wendle
