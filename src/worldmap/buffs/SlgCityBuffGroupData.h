// One group of the city buff screen: the buff items of one item group, the effect they grant and
// the time left of that effect.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wendle {

class PropData;

/// The item groups of the city buffs; the numbers are also the item table's group ids.
enum class ESlgBuffGroup : int32_t {
    Unknown = 0,
    PROTECT = 10001,
    SCOUT = 10002,
    PENETRATE = 10003,
    ATTACK = 10004,
    DEFENSE = 10005,
    HP = 10006,
    LEAD = 10007,
    MoveCity = 10020,
    CollectSpeed = 10021,
    TRAIN = 10022,
    Max = 10029,
    MarchingAcc = 10030,
    TeamCallback = 10031,
    SlgVit = 10032,
};

/// The two lists of the city buff screen: `Battle` takes the groups 1 to 10019, `Grow` those from
/// 10020 to 10028.
enum class ECityBuffType : int32_t {
    Battle = 0,
    Grow = 1,
};

/// A city buff group: its items (from the item table) and, worked out from the first of them,
/// the effect type they grant.
class SlgCityBuffGroupData {
public:
    using PropList = std::vector<std::shared_ptr<PropData>>;

    static constexpr const char* IconRoot = "Assets/ArtResources/Textures/Atlas/SlgBuff/";
    /// The items never listed in any group.
    static constexpr std::array<int32_t, 1> _excludePropIds = {25204};

    explicit SlgCityBuffGroupData(int32_t group) : _group(group) {}

    [[nodiscard]] int32_t Group() const { return _group; }
    void SetGroup(int32_t group) { _group = group; }
    [[nodiscard]] ESlgBuffGroup GroupType() const { return static_cast<ESlgBuffGroup>(_group); }

    /// The first list given is adopted as it is; a later one replaces the items (the adopted
    /// list object is kept). Excluded items are then taken out. Null: nothing.
    void AddPropDatas(std::shared_ptr<PropList> list);
    /// Appends an item unless it is null, excluded or already listed (by item id).
    void AddPropData(std::shared_ptr<PropData> item);
    /// The items; null before any were given.
    [[nodiscard]] const std::shared_ptr<PropList>& GetProps() const { return _props; }

    /// "slgbuff" and the group number.
    [[nodiscard]] std::string Icon() const;
    /// The effect type the first item grants, worked out at the first call and kept (0 when the
    /// group had no items then).
    [[nodiscard]] int32_t GetPropEffectId();
    /// Seconds left of the group's effect.
    [[nodiscard]] int32_t BuffRemainTime();
    /// Seconds left of the item cool-down; only the protection group has one.
    [[nodiscard]] int32_t CDTime() const;

private:
    [[nodiscard]] static bool IsExcluded(int32_t propId);

    int32_t _group = 0;
    std::shared_ptr<PropList> _props;
    int32_t _effectId = -1;
};

}  // namespace wendle
