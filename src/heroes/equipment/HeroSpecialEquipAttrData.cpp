// A comparison row of exclusive equipment: its effect rows, label and value texts.
#include "heroes/equipment/HeroSpecialEquipAttrData.h"

#include <cmath>

#include "config/tables/JCEffect.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "heroes/ports/SlgEffectRows.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

// Formats one attribute or world-map effect for the level comparison. The setters store an effect
// id and drop the cached row when the id changes; the getters fetch that row when it is next
// needed. TagSlg picks which row supplies the label and number format, with the battle effect as
// the fallback when the world-map row is missing.
void HeroSpecialEquipAttrData::SetAbilityId(int32_t v) {
    if (v != _abilityId) {
        _abilityId = v;
        _effectData.reset();
    }
}

void HeroSpecialEquipAttrData::SetSlgEffectId(int32_t v) {
    if (v != _slgEffectId) {
        _slgEffectId = v;
        _slgEffectData.reset();
    }
}

std::shared_ptr<const JCEffectData> HeroSpecialEquipAttrData::EffectData() {
    if (!_effectData && _abilityId > 0) {
        const std::shared_ptr<JCEffect> effects = JCEffect::Instance();
        if (const JCEffectData* row = effects ? effects->GetEffectData(_abilityId) : nullptr) {
            // Shares ownership of the table while pointing at one row, so the cached row can't
            // outlive its table.
            _effectData = std::shared_ptr<const JCEffectData>(effects, row);
        }
    }
    return _effectData;
}

std::shared_ptr<const JCSlgEffectData> HeroSpecialEquipAttrData::SlgEffectData() {
    if (!_slgEffectData && _slgEffectId > 0) {
        _slgEffectData = SlgEffectRows::Current()->GetSlgConfigData(_slgEffectId);
    }
    return _slgEffectData;
}

std::string HeroSpecialEquipAttrData::AttrLabel() {
    if (TagSlg) {
        if (const auto slg = SlgEffectData()) {
            return Localization::GetText(slg->des);
        }
    }
    const auto effect = EffectData();
    return effect ? Localization::GetText(effect->DesShort()) : std::string();
}

bool HeroSpecialEquipAttrData::IsRealValue() {
    if (TagSlg) {
        if (const auto slg = SlgEffectData()) {
            return slg->IsRealNum();
        }
    }
    const auto effect = EffectData();
    // Without an effect row the value is treated as a percentage.
    if (!effect) {
        return false;
    }
    switch (effect->type) {
        case 7:   // addHpFixed
        case 12:  // addAtkRangeFixed
        case 14:  // addAtkFixed
        case 22:  // addHpMaxFixed
            return true;
        default:
            return false;
    }
}

std::string HeroSpecialEquipAttrData::AttrValue2Str(float value) {
    // The default rounding mode rounds halves to the even neighbour.
    if (IsRealValue()) {
        // Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0.0, which would
        // otherwise keep its sign. A value of 2.5 becomes 2, and 3.5 becomes 4.
        return text::Format("{0}", std::nearbyint(static_cast<double>(value)) + 0.0);
    }
    // World-map values are in hundredths of a percent, battle values are fractions.
    const float percent = TagSlg ? value / 100.0F : value * 100.0F;
    // Scaling by 100 before rounding keeps two decimals. A world-map value of 1250 becomes 12.5
    // percent, and a battle value of 0.125 gives the same.
    const double rounded = std::nearbyint(static_cast<double>(percent) * 100.0) / 100.0 + 0.0;
    return text::Format("{0}%", rounded);
}

}  // namespace wendle
