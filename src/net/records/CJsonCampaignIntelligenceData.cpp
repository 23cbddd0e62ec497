// The completion flag of one event of the campaign's intelligence mini-game.
#include <algorithm>
#include <bit>

#include "net/records/CampaignRecords.gen.h"

namespace wendle {

int32_t CJsonCampaignIntelligenceData::GetFlag(int32_t index) const {
    // The flag's base-2 text (a negative value as its 64-bit two's complement, 0 as "0"), padded
    // with leading zeros to the number of events, read from its last digit: digit `index` from
    // the right is bit `index`, a padding digit is 0.
    const auto bits = static_cast<uint64_t>(completedFlag);
    const int64_t digits = bits == 0 ? 1 : 64 - std::countl_zero(bits);
    const int64_t length = std::max<int64_t>(digits, events ? static_cast<int64_t>(events->size()) : 0);
    if (index < 0 || index >= length) {
        return -1;
    }
    return index < 64 ? static_cast<int32_t>((bits >> index) & 1u) : 0;
}

}  // namespace wendle
