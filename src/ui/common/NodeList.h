// Lists of scene objects that components show or hide together, and their layout form.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/UiTypeTable.h"

namespace eng {
class CloneMap;
class SceneObject;
}  // namespace eng

namespace wendle {

/// Objects held by liveness; entries may be empty.
using NodeList = std::vector<eng::Ref<eng::SceneObject>>;

/// A node list as layouts write it, [{"$ref": path} or null, ...]. The builder hands over the
/// resolved references of a whole field value in document order; `next` walks them, so several
/// lists of one value read in turn. Anything but a list gives an empty list.
[[nodiscard]] NodeList ReadNodeList(const eng::LayoutValue* v, const std::vector<eng::UiRef>& refs, size_t& next);
/// The layout form read back: each object's name, null for an empty entry.
[[nodiscard]] eng::LayoutValue WriteNodeList(const NodeList& nodes);
/// The list with each object replaced by its copy in `map`.
[[nodiscard]] NodeList MapNodeList(const NodeList& nodes, const eng::CloneMap& map);
/// Activates or deactivates every object of the list that still exists.
void SetNodesActive(const NodeList& nodes, bool active);

}  // namespace wendle
