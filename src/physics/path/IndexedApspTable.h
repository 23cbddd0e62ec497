// IndexedApspTable: the all-pairs shortest-path table with byte edge lengths.
#pragma once

#include "physics/path/ApspTableBase.h"

namespace wendle {

/// Shortest routes between every pair of up to 65,535 vertices, stored in a byte per edge length
/// and two bytes per next vertex. An absent edge is stored as 255 and counts as an edge of that
/// length, so every pair is reachable unless invalid marks cut it off.
class IndexedApspTable final : public ApspTableBase<IndexedApspTableTraits> {};

}  // namespace wendle
