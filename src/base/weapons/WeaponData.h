// One weapon card of the weapon centre: its config row, its server record, the level that follows
// from its points and quality, and the texts and values the weapon dialogs show.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/legacy/WeaponEnums.gen.h"
#include "engine/math/Color.h"

namespace wendle {

struct CJsonWeapon;
struct JCWeaponData;

/// An owned weapon, or a template without a record. The record is shared with the player cache
/// and merged in place.
class WeaponData {
public:
    static constexpr int32_t WEAPON_MAX_LEVEL = 10;
    static constexpr std::string_view IconRoot = "Assets/ArtResources/Textures/Atlas/Weapon/";
    /// Background colours by quality 1..5.
    static const std::array<eng::Color32, 5> COLORS;

    WeaponData(int64_t wid, std::shared_ptr<const JCWeaponData> locCfg, std::shared_ptr<CJsonWeapon> svrData);

    [[nodiscard]] int64_t WeaponId() const;
    [[nodiscard]] int32_t TypeID() const;
    [[nodiscard]] std::string Name();
    [[nodiscard]] std::string Des();
    /// The text key of an ability code; "hp" for every code not listed.
    [[nodiscard]] static std::string_view Ability2Key(int32_t ab);
    [[nodiscard]] eng::Color32 BgColor() const;
    [[nodiscard]] int32_t Quality() const;
    [[nodiscard]] int32_t Group() const;
    [[nodiscard]] bool IsMaxLevel();
    /// Computed once from the record's points and quality; 0 without record.
    [[nodiscard]] int32_t Level();
    [[nodiscard]] std::string Icon();
    /// The number of thresholds of `quality` that `exp` reaches, at least 1.
    [[nodiscard]] int32_t ExpToLv(int32_t exp, int32_t quality) const;
    [[nodiscard]] int32_t CurExp() const;
    [[nodiscard]] int32_t NextLvExp();
    /// The cumulative points of `level`, the index clamped to the thresholds there are.
    [[nodiscard]] int32_t GetLevelNeedExp(int32_t level, int32_t quality) const;
    [[nodiscard]] float FloatAttrValue(int32_t level) const;
    [[nodiscard]] float FloatAttrValue(int32_t level, int32_t quality) const;
    /// Only the two range cards have a whole-number bonus; 0 for every other weapon.
    [[nodiscard]] int32_t IntAttrValue(int32_t level) const;
    [[nodiscard]] int32_t IntAttrValue(int32_t level, int32_t quality) const;
    [[nodiscard]] std::string ShowAttrValue(int32_t level) const;
    [[nodiscard]] std::string ShowAttrValue(int32_t level, int32_t quality) const;
    [[nodiscard]] std::string GetShowAttrStr(int32_t level) const;
    [[nodiscard]] std::string GetShowAttrStr(int32_t level, int32_t quality) const;
    /// Merges a record of the same weapon: new points reset the level, a new slot moves the
    /// weapon between the manager's slot lists.
    void SetServerData(const std::shared_ptr<CJsonWeapon>& sData);
    [[nodiscard]] EWeaponEquipType EquipType() const;
    [[nodiscard]] bool TagSelect() const { return _bTagSelect; }
    void SetTagSelect(bool v) { _bTagSelect = v; }
    /// A mounted weapon cannot be used as material.
    [[nodiscard]] bool TagLocked() const;

    [[nodiscard]] const std::shared_ptr<const JCWeaponData>& LocalCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<CJsonWeapon>& ServerData() const { return _svrData; }

private:
    [[nodiscard]] bool HasWholeBonus() const;

    int64_t _weaponId = 0;
    std::shared_ptr<const JCWeaponData> _locCfg;
    std::shared_ptr<CJsonWeapon> _svrData;
    std::string _name;
    std::string _des;
    std::string _iconName;
    int32_t _level = 0;
    bool _bTagSelect = false;
};

}  // namespace wendle
