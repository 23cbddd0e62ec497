// The render ids of the shared building materials: the normal look and the selected look drawn above it.
#pragma once

#include <array>
#include <cstdint>

namespace wendle {

/// The shared building materials, made once per process from the first building texture.
struct BuildingMaterial {
    std::array<int32_t, 2> NormalState{};  ///< layer 0, other layers
    std::array<int32_t, 2> TopState{};     ///< the same pictures drawn above the normal ones
    bool Initialized = false;              ///< the building texture has been loaded once

    /// The process's record.
    [[nodiscard]] static BuildingMaterial& Get();
};

}  // namespace wendle
