// ApspTable: the all-pairs shortest-path table with 32-bit edge lengths.
#pragma once

#include "physics/path/ApspTableBase.h"

namespace wendle {

/// Shortest routes between every pair of up to MaxVertexCount vertices with 32-bit edge lengths;
/// NoRoute (2,147,483,647) as a length means "no edge", and such pairs stay unreachable.
class ApspTable final : public ApspTableBase<ApspTableTraits> {};

}  // namespace wendle
