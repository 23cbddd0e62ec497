// The completion flag of one event of the campaign's intelligence mini-game.
#include <string>

#include "net/records/CampaignRecords.gen.h"

namespace wendle {

int32_t CJsonCampaignIntelligenceData::GetFlag(int32_t index) const {
    // The base-2 digits, most significant first; a negative value as its 64-bit two's complement.
    std::string s;
    for (auto bits = static_cast<uint64_t>(completedFlag); bits != 0; bits >>= 1) {
        s.insert(s.begin(), (bits & 1u) ? '1' : '0');
    }
    if (s.empty()) {
        s = "0";
    }
    const size_t count = events ? events->size() : 0;  // without events nothing is padded
    if (s.size() < count) {
        s.insert(0, count - s.size(), '0');
    }
    const int64_t p = static_cast<int64_t>(s.size()) - 1 - index;
    if (p < 0 || p >= static_cast<int64_t>(s.size())) {
        return -1;
    }
    return s[static_cast<size_t>(p)] - '0';
}

}  // namespace wendle
