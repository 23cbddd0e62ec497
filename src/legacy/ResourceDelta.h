// ResourceDelta: the resource changes of an attack (metal, oil, uranium, alliance contribution), pending and saved.
#pragma once

#include <cstdint>

#include "config/legacy/Common.gen.h"

namespace wendle::legacy {

/// Gathers resource changes as they happen and folds them into saved totals when they are read.
class ResourceDelta {
public:
    /// The changes not saved yet.
    struct RESOURCE_DATA_3 {
        bool dirty = false;  ///< some change came since the last save
        int32_t r1 = 0;      ///< metal
        int32_t r2 = 0;      ///< oil
        int32_t r5 = 0;      ///< uranium
        int32_t r14 = 0;     ///< alliance contribution
    };

    /// Adds `value` to the pending amount of a metal, oil, uranium or alliance contribution
    /// type (other types change no amount); in every case marks the pending record dirty.
    void Update(int32_t type, int32_t value);
    /// Folds the pending amounts into the saved totals when dirty, then clears dirty.
    void Save();
    /// `Save`, then the saved total of metal, oil, uranium or alliance contribution.
    [[nodiscard]] int32_t GetR1();
    [[nodiscard]] int32_t GetR2();
    [[nodiscard]] int32_t GetR5();
    [[nodiscard]] int32_t GetR14();
    /// Zeroes the saved totals.
    void Clean();
    /// Zeroes the pending amounts and clears dirty, then `Clean`.
    void Reset();

    RESOURCE_DATA m_savedDeltaResources;  ///< the totals saved so far
    RESOURCE_DATA_3 m_deltaResources;     ///< the changes not saved yet
};

}  // namespace wendle::legacy
