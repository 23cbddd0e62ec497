// Fuzz target: the scripted drops of the battle road. Any text is read or refused with a reason,
// never raises, and a list it reads holds bounded drops with a type, due at a frame of the fight
// and lying inside the 16-bit positions.
#include "battle/session/ArenaDrops.h"

#include <cstdint>
#include <limits>

#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto list = ReadArenaDrops(fuzz::AsText(data, size));
    if (!list) {
        fuzz::Check(!list.error().empty(), "a refusal says why");
        return 0;
    }
    fuzz::Check(list->drops.size() <= kMaxArenaDrops, "the drops are bounded");
    for (const auto& drop : list->drops) {
        fuzz::Check(drop && drop->frame >= 0 && drop->type > 0, "every drop has a type and a frame of the fight");
        fuzz::Check(drop->x >= std::numeric_limits<int16_t>::min() && drop->x <= std::numeric_limits<int16_t>::max() &&
                        drop->y >= std::numeric_limits<int16_t>::min() &&
                        drop->y <= std::numeric_limits<int16_t>::max(),
                    "every drop lies inside the 16-bit positions");
    }
    return 0;
}
