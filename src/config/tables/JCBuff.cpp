// The buff row's flag.
#include "config/tables/JCBuff.gen.h"

namespace wendle {

BuffType JCBuffData::Type() const {
    // (type - 1) modulo 64 as an unsigned count: kind 0 (and any kind below it) wraps onto the
    // high bits instead of shifting by a negative amount.
    const auto shift = static_cast<uint64_t>(static_cast<int64_t>(type) - 1) & 63u;
    return static_cast<BuffType>(uint64_t{1} << shift);
}

}  // namespace wendle
