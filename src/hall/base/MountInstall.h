// What the turret and super-trap dialogs share: the cost record checked before an installation, the speed-up items
// chosen in the card pop-up, and one tick of the installation countdown.
#pragma once

#include <cstdint>

#include "config/legacy/Data.h"
#include "engine/json/OrderedMap.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class UnitData;

namespace mount_install {

/// The selection's cost under "r1", "r2" and "r5" (zeros without a unit or cost), as the resource check reads it.
[[nodiscard]] Data CostRecord(UnitData* unit);

/// The owned speed-up items for the card pop-up's choice: the player's stack of item 4107 for `oneHCnt` and of item
/// 4106 for `tenMCnt`, each entered under its stack id with its count, when the count and the id are above 0.
[[nodiscard]] eng::OrderedMap<int64_t, int32_t> CardItems(int32_t oneHCnt, int32_t tenMCnt);

/// The seconds left of a countdown read as `remain` at real time `start`: minus the whole seconds since.
[[nodiscard]] int32_t RemainNow(int32_t remain, double start);

/// One tick's drawing with `rt` seconds left of `total`: from 1 s on the time, the finish-now price and the
/// progress ((total - rt) / total, full below a 1 s total); below 1 s a full bar and the texts as they were.
void ShowRemain(eng::Text* time, eng::Text* fee, eng::Slider* bar, int32_t rt, int32_t total);

}  // namespace mount_install
}  // namespace wendle
