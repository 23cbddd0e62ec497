// The reward strip fill every panel of the staged ranking activity shares: plain reward cells copied from a
// template under a container, rebuilt from scratch on each fill.
#pragma once

#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class UIBPAwardItem;

namespace onrank {

using AwardCells = std::vector<eng::Ref<UIBPAwardItem>>;

/// One shown cell per item under `container`, each set up as a plain reward: the cells of the previous fill are set
/// up again in order, those beyond the items destroyed (last first), missing ones copied from `temp`; award cells
/// under `container` that no fill made (leftovers placed in the layout) are destroyed. Without a container the
/// strip stays empty; without a template it holds at most the cells it already has.
void FillAwardStrip(const eng::SceneObject* temp, eng::SceneObject* container, AwardCells& cells,
                    const std::vector<JCItemData>& items);

/// The layout hint of a strip's reward cell template at `path`: an inactive award cell whose own button it is.
eng::WidgetRow AwardCellHint(const std::string& path);

}  // namespace onrank
}  // namespace wendle
