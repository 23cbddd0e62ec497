// Fuzz target: the blocked-cell table read as bits. Any table text that maps is turned into bits without failing,
// and the bits answer every cell a key names, and its neighbours, as the table's own "x,y" look-up does.
#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/JCMine.gen.h"
#include "engine/json/RecordMapper.h"
#include "support/FuzzSupport.h"
#include "worldmap/grid/BlockedCellBitmap.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    auto table = eng::json::ParseRecord<JCMapAvailable>(fuzz::AsText(data, size));
    if (!table) {
        return 0;
    }
    const std::shared_ptr<const JCMapAvailable> shared = *table;
    const BlockedCellBitmap bits(shared);
    fuzz::Check(bits.Source() == shared.get(), "the bits keep their table");
    for (const auto& [key, row] : shared->map_available) {
        (void)row;
        const size_t comma = key.find(',');
        const auto number = [](const std::string& text) {
            try {
                return static_cast<int32_t>(std::stol(text));
            } catch (...) {
                return int32_t{0};
            }
        };
        const int32_t x = comma == std::string::npos ? 0 : number(key.substr(0, comma));
        const int32_t y = comma == std::string::npos ? 0 : number(key.substr(comma + 1));
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                const int32_t cx = x > INT32_MIN + 1 && x < INT32_MAX - 1 ? x + dx : x;
                const int32_t cy = y > INT32_MIN + 1 && y < INT32_MAX - 1 ? y + dy : y;
                fuzz::Check(bits.IsBlocked(cx, cy) == !shared->IsAvailable(cx, cy),
                            "the bits answer as the table's own look-up");
            }
        }
    }
    return 0;
}
