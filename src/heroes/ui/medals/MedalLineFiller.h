// Filling the medal dialogs' attribute and cost lines from their templates, reusing the lines made before.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class ResItem;
class UILink;
struct JCItemData;
struct MedalAttrData;

/// The activation and upgrade dialogs keep one list of attribute lines and one of cost lines each; a list's lines
/// serve several parents, so filling one parent starts at a position past the lines of the parents before it.
class MedalLineFiller {
public:
    /// The rows of the hidden attribute line template at `path`: its title and its value, named by its own link.
    [[nodiscard]] static std::vector<eng::WidgetRow> AttrLineRows(const std::string& path);
    /// Hides every line of the list.
    static void HideAll(const std::vector<eng::Ref<UILink>>& lines);
    static void HideAll(const std::vector<eng::Ref<ResItem>>& lines);
    /// Line `start + k` shows `rows[k]` (its title text title + "：", its value text the content) under `parent` at
    /// local position zero; missing lines are copies of `line`. Returns the position after the last line.
    static size_t FillAttr(std::vector<eng::Ref<UILink>>& lines, size_t start, const std::vector<MedalAttrData>& rows,
                           const eng::SceneObject* line, eng::SceneObject* parent);
    /// Line `start + k` shows `items[k]` with "owned/needed"; missing lines are copies of `line` under `parent`.
    /// `move` places a reused line under `parent` at local position zero; `bgOff` switches its background off.
    static size_t FillCost(std::vector<eng::Ref<ResItem>>& lines, size_t start, std::vector<JCItemData>& items,
                           const eng::SceneObject* line, eng::SceneObject* parent, bool move, bool bgOff);
};

}  // namespace wendle
