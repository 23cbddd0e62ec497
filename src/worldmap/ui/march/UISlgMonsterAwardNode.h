// A block of creep rewards: a title over a column of reward cells with their chances.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISlgMonsterAwardCell;
struct JCItemData;

/// Each `SetInfo` appends cells cloned from the template, which it then hides; the caller takes a fresh block for
/// each list. The rows alternate their background, starting with the even one.
class UISlgMonsterAwardNode : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UISlgMonsterAwardCell> _cell;  ///< the cell template
    eng::Ref<eng::SceneObject> _grid;       ///< the vertical layout holding the cells
    eng::Ref<eng::Text> _txtTitle1;         ///< the title

    /// The block's widgets as rows of a layout table under its node `node`, the template cell's own widgets with it.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& node);

    /// A cell per reward of `rewardList` with the chance of the same place in `rateList`, under `title`.
    void SetInfo(const std::vector<JCItemData>& rewardList, const std::vector<int>& rateList, const std::string& title);

    /// The cells made so far, in order.
    [[nodiscard]] const std::vector<eng::Ref<UISlgMonsterAwardCell>>& Cells() const { return cells_; }

private:
    std::vector<eng::Ref<UISlgMonsterAwardCell>> cells_;  ///< what `SetInfo` made
};

}  // namespace wendle
