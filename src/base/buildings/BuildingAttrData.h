// One attribute row of a building's panel: which attribute, its values at the current, the next
// and the top level, its label and the bars' fill.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wendle {

/// The attributes a building panel lists; each has its label key (see `BuildingAttrData::Title`).
enum class EBuildingAttrType : int32_t {
    Capacity = 0,
    HP = 1,
    YJ = 2,  ///< reinforcement places
    ProduceSpeed = 3,
    SaveProduceTime = 4,
    ProducePower = 5,
    HeroDefense = 6,
    DecHeroRevive = 7,
    AirPeopleCnt = 8,
    GroundPeopleCnt = 9,
    WarmRange = 10,  ///< the warning range
    Damage = 11,
    AttackRange = 12,
    SuperWeaponCapacity = 13,
    SuperWeaponCarryCnt = 14,
    UCapacity = 15,  ///< uranium capacity
    LCapacity = 16,  ///< lithium capacity
    UProtect = 17,
    LProtect = 18,
    SlgUnitWing = 19,  ///< world-map soldiers a factory trains at once
    SlgUnitHeal = 20,
    SlgCZNumber = 21,
    SlgJJNumber = 22,
    SlgJJMNumber = 23,
};

/// One row; the values are read through the clamping level look-up, where level 10000 stands for
/// the top level.
class BuildingAttrData {
public:
    static constexpr int32_t kTopLevel = 10000;

    EBuildingAttrType AttrType = EBuildingAttrType::HP;
    int64_t CurValue = 0;
    int64_t NextValue = 0;
    int64_t MaxValue = 0;

    /// Entries `curLv` - 1, `curLv` and the top one.
    void FillAttrData(std::span<const int64_t> values, int32_t curLv);
    /// As above, each times 100 in double precision, narrowed to single precision and rounded up.
    void FillAttrData(std::span<const double> values, int32_t curLv);
    /// As above, each times 100 in single precision and rounded up.
    void FillAttrData(std::span<const float> values, int32_t curLv);
    /// The localized label of `AttrType`, read once; a type out of range reads the hit-point label.
    const std::string& Title();
    /// The bars' fill: 0 when the top value is below 1.
    [[nodiscard]] float CurPercent() const;
    [[nodiscard]] float NextPercent() const;
    /// The label key of a type; the hit-point key for a type out of range.
    [[nodiscard]] static const char* TitleKey(EBuildingAttrType type);

private:
    std::string _title;
};

}  // namespace wendle
