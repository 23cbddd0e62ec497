// The monthly-card manager as the game flow and the player model reach it.
#pragma once

#include <cstdint>

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The monthly-card manager (`MonthlyMgr`), which sits above the game flow and the player model; the default holds
/// no card and shows no pop-up.
class MonthlyCardPort : public ServiceSlot<MonthlyCardPort> {
public:
    virtual ~MonthlyCardPort() = default;
    /// `IsMonthCardValid(storeIdType)`: the card of that store id type is running.
    [[nodiscard]] virtual bool IsMonthCardValid(int32_t storeIdType) {
        (void)storeIdType;
        return false;
    }
    /// `GetFreeTime`: the free speed-up seconds the running month cards give; 0 without one.
    [[nodiscard]] virtual int32_t GetFreeTime() { return 0; }
    /// `CanShowMonthCardFace`: the hall may show the month-card pop-up today.
    [[nodiscard]] virtual bool CanShowMonthCardFace() { return false; }
};

}  // namespace wendle
