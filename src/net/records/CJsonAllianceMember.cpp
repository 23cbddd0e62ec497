// The resources an alliance member gave and received.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "net/records/AllianceRecords.gen.h"

namespace wendle {
namespace {

// The amounts come from the server: a total beyond a long is held at its bound instead of wrapping.
int64_t Sum(int64_t a, int64_t b, int64_t c) {
    const __int128 sum = static_cast<__int128>(a) + b + c;
    return static_cast<int64_t>(
        std::clamp<__int128>(sum, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()));
}

}  // namespace

int64_t CJsonAllianceMember::GetResGiveNum() const { return Sum(metal_to, oil_to, uranium_to); }

int64_t CJsonAllianceMember::GetResGotNum() const { return Sum(metal_from, oil_from, uranium_from); }

}  // namespace wendle
