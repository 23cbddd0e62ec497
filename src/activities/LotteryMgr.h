// The draws ("lotteries"): which recruitment page the player entered by.
#pragma once

#include <cstdint>

#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// The process-wide draw manager.
class LotteryMgr : public Singleton<LotteryMgr>, public AutoCreateSingletonAttribute {
public:
    /// The recruitment page the player entered by.
    enum class ELotteryClicking : int32_t { NORMAL = 0, LIMIT = 1, CHOICE = 2, NewNormal = 3, NewHonor = 4 };

    [[nodiscard]] ELotteryClicking ClickingType() const { return _clickingType; }
    void SetClickingType(ELotteryClicking type) { _clickingType = type; }

private:
    ELotteryClicking _clickingType = ELotteryClicking::NORMAL;
};

}  // namespace wendle
