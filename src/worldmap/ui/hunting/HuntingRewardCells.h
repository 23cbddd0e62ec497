// The reward cells the hunting rows clone from their item template, destroyed and remade on each redraw.
#pragma once

#include <vector>

#include "engine/core/Life.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

struct JCItemData;
class UIPropItem;

struct HuntingRewardCells {
    /// Destroys the cells of `cells` and empties it.
    static void Clear(std::vector<eng::Ref<UIPropItem>>& cells);
    /// One shown clone of `tmpl` under `parent` per reward, each with its description on tap.
    static void Fill(std::vector<eng::Ref<UIPropItem>>& cells, UIPropItem* tmpl, eng::SceneObject* parent,
                     const std::vector<JCItemData>& rewards);
};

}  // namespace wendle
