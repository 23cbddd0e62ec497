// The context of the speed-up pop-ups: the timer, when it was read, and how to report the choice.
#pragma once

#include <cstdint>
#include <functional>

namespace wendle {

/// `ESlgAccGroup`: the speed-up group of a world-map timer, equal to the `group` of the items
/// that apply to it.
enum class ESlgAccGroup : int32_t {
    SlgGeneral = 11000,  ///< no timer; its items apply to every group
    Produce = 11001,     ///< a unit production queue of a building
    Research = 11002,    ///< a unit research
    Treatment = 11003,   ///< a treatment queue of a building
};

/// The payload of a speed-up pop-up's open context (sic).
struct UseAccContex {
    int32_t RemainTime = 0;  ///< seconds left when `StartTime` was read
    float StartTime = 0;     ///< the real-time clock (seconds since start) at that moment
    /// The card pop-up's choice: hour cards, ten-minute cards, pay the rest with credits.
    std::function<void(int32_t, int32_t, bool)> Callback;
    bool TagSlg = false;                               ///< a world-map context
    ESlgAccGroup AccGroup = ESlgAccGroup::SlgGeneral;  ///< the timer's group
    int32_t TotalTime = 0;                             ///< the timer's full duration, seconds
    int64_t BuildingId = 0;  ///< the building (production, treatment) or the research's config id
};

/// Seconds of the application's real-time clock since start; 0 without an engine.
[[nodiscard]] float UseAccRealTime();

}  // namespace wendle
