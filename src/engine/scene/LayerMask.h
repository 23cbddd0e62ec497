// Names of the 32 object layers and the bit masks that cameras, ray casts and tools filter on.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

/// The layer name table of the process (project data: a global state reset restores the
/// built-in names 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI") and
/// the mask helpers. A mask has bit n set for layer n.
struct LayerMask {
    static constexpr int kLayerCount = 32;  ///< layers 0..31

    /// The layer named `name`, or -1 when no layer has that name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    /// The name of `layer`, or "" when it has none or lies outside 0..31.
    [[nodiscard]] static std::string LayerToName(int layer);
    /// Names `layer` (an empty name unnames it). False for a layer outside 0..31.
    static bool SetLayerName(int layer, std::string name);
    /// The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static int32_t GetMask(std::initializer_list<std::string_view> names);
    /// True when `layer` (0..31) is in `mask`.
    [[nodiscard]] static constexpr bool Contains(int32_t mask, int layer) {
        return layer >= 0 && layer < kLayerCount && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0;
    }
};

}  // namespace eng
