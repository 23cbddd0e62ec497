// Reading scripted drops: the text's shape by the record reader, the values checked here.
#include "battle/session/ArenaDrops.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/json/RecordMapper.h"

namespace wendle {

// Turns text into a drop list, or stops at the first broken rule and rejects the whole list, so a
// caller gets either checked drops or one reason. The size cap is tested before the loop, and a
// null entry before its fields are read. Failures name the drop by its index from 0: an x of 32767
// passes, while 32768 in the second entry fails as "drop 1".
eng::Result<ArenaDrops> ReadArenaDrops(std::string_view text) {
    ArenaDrops list;
    eng::Result<eng::json::ReadReport> read = eng::json::FromJson(text, list);
    if (!read) {
        return eng::Fail("not a drop list: " + read.error());
    }
    if (list.drops.size() > kMaxArenaDrops) {
        return eng::Fail("more than " + std::to_string(kMaxArenaDrops) + " drops");
    }
    const auto in16 = [](int32_t v) {
        return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
    };
    for (size_t i = 0; i < list.drops.size(); ++i) {
        const auto& drop = list.drops[i];
        const std::string which = "drop " + std::to_string(i) + ": ";
        if (!drop) {
            return eng::Fail(which + "not an object");
        }
        if (drop->frame < 0) {
            return eng::Fail(which + "due before frame 0");
        }
        if (drop->type <= 0) {
            return eng::Fail(which + "no unit type");
        }
        if (!in16(drop->x) || !in16(drop->y)) {
            return eng::Fail(which + "outside the 16-bit positions");
        }
    }
    return list;
}

}  // namespace wendle
