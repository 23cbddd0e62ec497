// The safe per-level reads of battle code: the element at a level index, never out of bounds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wendle {

/// Who reads a per-level value: named for diagnostics only, never changing the result.
enum class GetSafteIndexFrom : int32_t {
    None = 0,  ///< no particular caller
    Unit,      ///< a unit row
    Hero,      ///< a hero row
    Bullet,    ///< a bullet row
    Building,  ///< a building row
};

/// The safe index reads of the battle code (sic: "Safte").
class CollectionsExtension {
public:
    /// 0 for a null or empty array or a negative index; else the element at `index`, the last
    /// one past the end; with `isSquare` the value times itself (integers wrap as 32 bits do).
    [[nodiscard]] static int32_t GetSafteIndexValue(const std::vector<int32_t>* array, int32_t index,
                                                    GetSafteIndexFrom from, int32_t cfgId, bool isSquare = false);
    [[nodiscard]] static int64_t GetSafteIndexValue(const std::vector<int64_t>* array, int32_t index,
                                                    GetSafteIndexFrom from, int32_t cfgId, bool isSquare = false);
    [[nodiscard]] static float GetSafteIndexValue(const std::vector<float>* array, int32_t index,
                                                  GetSafteIndexFrom from, int32_t cfgId, bool isSquare = false);

    /// The same for the arrays that rows hold behind a shared pointer (null when absent).
    template <class T>
    [[nodiscard]] static T GetSafteIndexValue(const std::shared_ptr<std::vector<T>>& array, int32_t index,
                                              GetSafteIndexFrom from, int32_t cfgId, bool isSquare = false) {
        return GetSafteIndexValue(array.get(), index, from, cfgId, isSquare);
    }
    /// The same for arrays held by value.
    template <class T>
    [[nodiscard]] static T GetSafteIndexValue(const std::vector<T>& array, int32_t index, GetSafteIndexFrom from,
                                              int32_t cfgId, bool isSquare = false) {
        return GetSafteIndexValue(&array, index, from, cfgId, isSquare);
    }
};

}  // namespace wendle
