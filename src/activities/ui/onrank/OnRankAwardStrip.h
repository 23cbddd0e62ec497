// The reward strip fill every panel of the staged ranking activity shares: plain reward cells copied from a
// template under a container, rebuilt from scratch on each fill.
#pragma once

#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class UIBPAwardItem;

namespace onrank {

using AwardCells = std::vector<eng::Ref<UIBPAwardItem>>;

/// Destroys the cells of the previous fill (last first) and every award cell still under `container` (leftovers
/// placed in the layout), then copies `temp` under `container` once per item, shows the copy and sets it up as a
/// plain reward. Without a template or a container the strip stays empty.
void FillAwardStrip(const eng::SceneObject* temp, eng::SceneObject* container, AwardCells& cells,
                    const std::vector<JCItemData>& items);

}  // namespace onrank
}  // namespace wendle
