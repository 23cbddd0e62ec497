// The rows a recycling list's get and recycle callbacks hand round: the spare ones kept for reuse, new ones copied
// from the row template.
#pragma once

#include <vector>

#include "engine/core/Life.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace wendle::scroll_rows {

/// The spare rows of a list, last recycled first.
using Pool = std::vector<eng::Ref<eng::RectTransform>>;

/// The last spare row of `pool` still alive, taken out and shown again; null when none is left (the rows that died
/// meanwhile are dropped on the way).
[[nodiscard]] eng::RectTransform* TakeSpare(Pool& pool);
/// A shown copy of `temp` with no parent (the list takes it in); null without a template.
[[nodiscard]] eng::RectTransform* NewRow(const eng::RectTransform* temp);

}  // namespace wendle::scroll_rows
