// The safe per-level reads of battle code: the element at a level index, never out of bounds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "foundation/datatype/FixedList.h"

namespace wendle {

/// Which config array a clamped look-up reads (sic: "Safte"): named for diagnostics only, never
/// changing the result.
enum class GetSafteIndexFrom : int32_t {
    None = 0,                       ///< no particular array
    CityBuilding_viewRange = 1,     ///< city building view range
    CityBuilding_hp = 2,            ///< city building hit points
    CityBuilding_deployCap = 3,     ///< city building deploy capacity
    CityBuilding_deployCapAir = 4,  ///< city building air deploy capacity
    CityBuilding_AddValue = 5,      ///< city building bonus value
    CityBuilding_ViewRange = 6,     ///< city building view range (second list)
    Building_hp = 7,                ///< building hit points
    Building_capacity = 8,          ///< building capacity
    Unit_damage = 9,                ///< unit damage
    Unit_attackRange = 10,          ///< unit attack range
    Unit_viewRange = 11,            ///< unit view range
    Unit_damagePercent = 12,        ///< unit damage percentage
    Unit_hp = 13,                   ///< unit hit points
    Unit_maxSpeed = 14,             ///< unit top speed
    Hero_attackRange = 15,          ///< hero attack range
    Hero_viewRange = 16,            ///< hero view range
    Hero_hp = 17,                   ///< hero hit points
    Hero_maxSpeed = 18,             ///< hero top speed
    Hero_damage = 19,               ///< hero damage
    Bullet_maxSpeed = 20,           ///< bullet top speed
};

/// The 128-byte inline list of ints that battle records carry config arrays in (31 values and
/// the count).
using FixedBytes128IntList = FixedList<int32_t, 31>;

/// Conversions of config arrays to fixed forms, and the safe index reads of the battle code
/// (sic: "Safte"). A null or empty array reads as all zeros.
class CollectionsExtension {
public:
    /// The elements in order, up to 31; more are logged and cut to the first 31, so a
    /// malformed config array never writes past the record. Empty for a null array.
    [[nodiscard]] static FixedBytes128IntList ToFixedBytes128(const std::vector<int32_t>* array);
    [[nodiscard]] static FixedBytes128IntList ToFixedBytes128(const std::vector<int32_t>& array) {
        return ToFixedBytes128(&array);
    }
    /// The first two, three or four elements; missing ones are 0.
    [[nodiscard]] static eng::Vector2Int ToInt2(const std::vector<int32_t>* array);
    [[nodiscard]] static eng::Vector2 ToInt2(const std::vector<float>* array);
    [[nodiscard]] static eng::Vector3Int ToInt3(const std::vector<int32_t>* array);
    [[nodiscard]] static eng::Vector3 ToInt3(const std::vector<float>* array);
    [[nodiscard]] static eng::Vector4Int ToInt4(const std::vector<int32_t>* array);
    [[nodiscard]] static eng::Vector4 ToInt4(const std::vector<float>* array);
    template <class T>
    [[nodiscard]] static auto ToInt2(const std::vector<T>& array) {
        return ToInt2(&array);
    }
    template <class T>
    [[nodiscard]] static auto ToInt3(const std::vector<T>& array) {
        return ToInt3(&array);
    }
    template <class T>
    [[nodiscard]] static auto ToInt4(const std::vector<T>& array) {
        return ToInt4(&array);
    }

    /// 0 for a null or empty array or a negative index; else the element at `index`, the last
    /// one past the end; with `isSquare` the value times itself (integers wrap as 32 bits do).
    [[nodiscard]] static int32_t GetSafteIndexValue(const std::vector<int32_t>* array, int32_t index,
                                                    GetSafteIndexFrom from, int32_t cfgId, bool isSquare = false);
    /// The 64-bit form gives an int: the element's low 32 bits (a defined two's-complement cut).
    [[nodiscard]] static int32_t GetSafteIndexValue(const std::vector<int64_t>* array, int32_t index,
                                                    GetSafteIndexFrom from, int32_t cfgId, bool isSquare = false);
    [[nodiscard]] static float GetSafteIndexValue(const std::vector<float>* array, int32_t index,
                                                  GetSafteIndexFrom from, int32_t cfgId, bool isSquare = false);

    /// The same for the arrays that rows hold behind a shared pointer (null when absent).
    template <class T>
    [[nodiscard]] static auto GetSafteIndexValue(const std::shared_ptr<std::vector<T>>& array, int32_t index,
                                                 GetSafteIndexFrom from, int32_t cfgId, bool isSquare = false) {
        return GetSafteIndexValue(array.get(), index, from, cfgId, isSquare);
    }
    /// The same for arrays held by value.
    template <class T>
    [[nodiscard]] static auto GetSafteIndexValue(const std::vector<T>& array, int32_t index, GetSafteIndexFrom from,
                                                 int32_t cfgId, bool isSquare = false) {
        return GetSafteIndexValue(&array, index, from, cfgId, isSquare);
    }
};

}  // namespace wendle
