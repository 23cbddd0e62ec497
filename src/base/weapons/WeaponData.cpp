// A weapon card's level, values, texts and record merge.
#include "base/weapons/WeaponData.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "base/weapons/WeaponMgr.h"
#include "config/tables/JCUnit.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "util/game/UtilityGeneric.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

/// The two cards whose bonus is a whole range step rather than a fraction.
constexpr int32_t kInfantryRangeCard = 4001;
constexpr int32_t kBuildingRangeCard = 4009;

}  // namespace

const std::array<eng::Color32, 5> WeaponData::COLORS = {
    eng::Color32{184, 192, 192, 255}, eng::Color32{7, 255, 0, 255},    eng::Color32{18, 191, 248, 255},
    eng::Color32{236, 40, 234, 255},  eng::Color32{247, 180, 19, 255},
};

WeaponData::WeaponData(int64_t wid, std::shared_ptr<const JCWeaponData> locCfg, std::shared_ptr<CJsonWeapon> svrData)
    : _weaponId(wid), _locCfg(std::move(locCfg)), _svrData(std::move(svrData)) {}

int64_t WeaponData::WeaponId() const { return _svrData ? _svrData->id : _weaponId; }

int32_t WeaponData::TypeID() const { return _locCfg ? _locCfg->id : 0; }

// The text is fetched anew on each call rather than reused from `_name`. Without a config row the
// key becomes "wc_0".
std::string WeaponData::Name() {
    _name = Localization::GetText(text::Format("wc_{0}", TypeID()));
    return _name;
}

std::string WeaponData::Des() {
    if (_locCfg) {
        // The description shares the ability's text key with a "_2" suffix: ability 21 reads
        // "attackrange_2", while the plain "attackrange" is the format that FormatAbility fills.
        _des = Localization::GetText(std::string(Ability2Key(_locCfg->ability)) + "_2");
    }
    return _des;
}

std::string_view WeaponData::Ability2Key(int32_t ab) {
    switch (ab) {
        case 6:
            return "defense";
        case 7:
            return "damage_1";
        case 8:
            return "damage_2";
        case 9:
            return "damage_3";
        case 20:
            return "damage_4";
        case 21:
            return "attackrange";
        case 22:
            return "maxspeed";
        case 23:
            return "reloadtime";
        case 101:
            return "production";
        default:
            return "hp";
    }
}

eng::Color32 WeaponData::BgColor() const {
    // The clamp keeps the array index within 0..4 whatever the record holds: quality 7 becomes 5
    // and picks index 4, quality 0 becomes 1 and picks index 0.
    const int32_t q = std::clamp(Quality(), 1, 5);
    return COLORS[static_cast<size_t>(q - 1)];
}

int32_t WeaponData::Quality() const { return _svrData ? _svrData->quality : 1; }

int32_t WeaponData::Group() const { return _locCfg ? _locCfg->group : 0; }

bool WeaponData::IsMaxLevel() { return Level() == WEAPON_MAX_LEVEL; }

int32_t WeaponData::Level() {
    // Zero can stand for "not computed" because ExpToLv returns at least 1. SetServerData puts the
    // zero back when the points change.
    if (_level != 0) {
        return _level;
    }
    if (!_svrData) {
        return 0;
    }
    _level = ExpToLv(_svrData->points, _svrData->quality);
    return _level;
}

std::string WeaponData::Icon() {
    if (_iconName.empty() && _locCfg) {
        _iconName = "wuqizhongxin_tu" + std::to_string(_locCfg->id);
    }
    return _iconName;
}

// Thresholds must be ascending, since the loop stops at the first one above `exp`. With {0, 100,
// 300} and 150 points, 0 and 100 are reached and 300 is not, so the level is 2. A missing or empty
// list gives 1.
int32_t WeaponData::ExpToLv(int32_t exp, int32_t quality) const {
    const std::vector<int32_t>* list = _locCfg ? _locCfg->exp.Find(quality) : nullptr;
    if (!list || list->empty()) {
        return 1;
    }
    int32_t level = 1;
    for (size_t i = 0; i < list->size() && (*list)[i] <= exp; ++i) {
        level = static_cast<int32_t>(i + 1);
    }
    return level;
}

int32_t WeaponData::CurExp() const { return _svrData ? _svrData->points : 0; }

int32_t WeaponData::NextLvExp() {
    if (!_svrData) {
        return 0;
    }
    // At the top level there is no further threshold, so the clamped lookup returns the last one
    // again.
    return GetLevelNeedExp(Level() + 1, Quality());
}

int32_t WeaponData::GetLevelNeedExp(int32_t level, int32_t quality) const {
    const std::vector<int32_t>* list = _locCfg ? _locCfg->exp.Find(quality) : nullptr;
    // Level 1 sits at index 0: with {0, 100, 300}, level 3 reads index 2 and needs 300 points.
    return list ? Utility::GetValueByLv(*list, level - 1) : 0;
}

// Takes the quality from the record, so a template gets 0 here; the overload with an explicit
// quality works from the config alone.
float WeaponData::FloatAttrValue(int32_t level) const {
    return _svrData ? FloatAttrValue(level, _svrData->quality) : 0.0F;
}

float WeaponData::FloatAttrValue(int32_t level, int32_t quality) const {
    const std::vector<float>* list = _locCfg ? _locCfg->add.Find(quality) : nullptr;
    return list ? Utility::GetValueByLv(*list, level - 1) : 0.0F;
}

bool WeaponData::HasWholeBonus() const {
    const int32_t id = TypeID();
    return id == kInfantryRangeCard || id == kBuildingRangeCard;
}

int32_t WeaponData::IntAttrValue(int32_t level) const {
    return HasWholeBonus() ? static_cast<int32_t>(std::trunc(FloatAttrValue(level))) : 0;
}

int32_t WeaponData::IntAttrValue(int32_t level, int32_t quality) const {
    return HasWholeBonus() ? static_cast<int32_t>(std::trunc(FloatAttrValue(level, quality))) : 0;
}

std::string WeaponData::ShowAttrValue(int32_t level) const {
    // Fractions are shown as percentages with at most one decimal: a bonus of 0.125 becomes "12.5"
    // and 0.2 becomes "20". The two range cards show their whole number unscaled.
    return HasWholeBonus() ? std::to_string(IntAttrValue(level)) : text::Format("{0:0.#}", FloatAttrValue(level) * 100);
}

std::string WeaponData::ShowAttrValue(int32_t level, int32_t quality) const {
    return HasWholeBonus() ? std::to_string(IntAttrValue(level, quality))
                           : text::Format("{0:0.#}", FloatAttrValue(level, quality) * 100);
}

namespace {

// Puts the ready-made value text into the ability's localized format. A missing config row or an
// ability code below 1 gives an empty string.
std::string FormatAbility(const JCWeaponData* cfg, const std::string& value) {
    if (!cfg || cfg->ability < 1) {
        return {};
    }
    const std::string format = Localization::GetText(WeaponData::Ability2Key(cfg->ability));
    const text::FormatArg args[] = {text::FormatArg(value)};
    std::string out;
    // A localized text whose placeholders do not parse shows as it is.
    return text::TryFormat(format, std::span<const text::FormatArg>(args), out) ? out : format;
}

}  // namespace

std::string WeaponData::GetShowAttrStr(int32_t level) const {
    return FormatAbility(_locCfg.get(), ShowAttrValue(level));
}

std::string WeaponData::GetShowAttrStr(int32_t level, int32_t quality) const {
    return FormatAbility(_locCfg.get(), ShowAttrValue(level, quality));
}

void WeaponData::SetServerData(const std::shared_ptr<CJsonWeapon>& sData) {
    if (!sData) {
        return;
    }
    // The first record is adopted by pointer. Later ones are copied field by field into it, so
    // everyone sharing that record sees the new values.
    if (!_svrData) {
        _svrData = sData;
        return;
    }
    if (_svrData->id != sData->id) {
        return;
    }
    // Points are merged before the slot, because moving the weapon between slot lists sorts the
    // target list by level, and Level() must already work from the new points.
    if (_svrData->points != sData->points) {
        _svrData->points = sData->points;
        _level = 0;
    }
    if (_svrData->equip != sData->equip) {
        const auto from = static_cast<EWeaponEquipType>(_svrData->equip);
        const auto to = static_cast<EWeaponEquipType>(sData->equip);
        // The manager gets both slots as arguments, so it does not matter that the record still
        // holds the old one during this call.
        WeaponMgr::Instance()->UpdateWeaponEquipType(WeaponId(), from, to);
        _svrData->equip = sData->equip;
    }
}

EWeaponEquipType WeaponData::EquipType() const {
    return _svrData ? static_cast<EWeaponEquipType>(_svrData->equip) : EWeaponEquipType::NONE;
}

bool WeaponData::TagLocked() const { return _svrData && EquipType() != EWeaponEquipType::NONE; }

}  // namespace wendle
