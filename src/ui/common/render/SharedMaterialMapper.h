// Derived copies of a material kept under text keys, so every user of (material, key) shares one copy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Material.h"

namespace wendle {

/// The process-wide map from a source material to its copies by key (global state: a reset
/// empties it). Sources are keyed by instance id, which no later material reuses, so a new
/// material never inherits the copies of a dead one; a stored material that was destroyed
/// reads as none. Only copies the mapper made itself are destroyed by `Clear`.
class SharedMaterialMapper {
public:
    SharedMaterialMapper() = delete;

    using KeyMap = std::unordered_map<std::string, eng::MaterialPtr>;
    using MatDict = std::unordered_map<int32_t, KeyMap>;  ///< source material's instance id -> its copies

    /// Sets `mat` to none, then: false with `orgMat` missing or an empty key; the stored material
    /// of (orgMat, key) and false when there is one; otherwise a new copy of `orgMat`, marked never
    /// saved, stored and remembered as made here, and true (the caller then sets its values).
    static bool GetOrCreateMat(const eng::MaterialPtr& orgMat, std::string_view key, eng::MaterialPtr& mat);
    /// The live material stored under (orgMat, key), or none.
    [[nodiscard]] static eng::MaterialPtr GetMat(const eng::MaterialPtr& orgMat, std::string_view key);
    /// Stores `newMat` under (orgMat, key), replacing an earlier entry; nothing with `orgMat`
    /// missing or an empty key. `Clear` forgets it but never destroys it.
    static void AddMat(const eng::MaterialPtr& orgMat, std::string_view key, eng::MaterialPtr newMat);
    /// Destroys at once every material the mapper made and forgets every entry.
    static void Clear();

    /// The map and the materials made here, oldest first (read-only, for tests).
    [[nodiscard]] static const MatDict& _matDict();
    [[nodiscard]] static const std::vector<eng::MaterialPtr>& _createMaterials();
};

}  // namespace wendle
