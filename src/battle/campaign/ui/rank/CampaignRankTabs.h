// The stage tabs of the campaign ranking and reward dialogs: tab widgets made from a template below the tab group,
// reused by index, each with its name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class TabButtonGroup;

/// The tab strip's one operation; the dialogs keep the made widgets.
class CampaignRankTabs {
public:
    /// Hides every made tab; shows one per name (the i-th made one, or a new copy of `temp` below `group`) with its
    /// "txtName" set; then lets the group take its tab buttons again.
    static void Fill(std::vector<eng::Ref<eng::SceneObject>>& made, eng::SceneObject* temp, TabButtonGroup* group,
                     const std::vector<std::string>& names);
};

}  // namespace wendle
