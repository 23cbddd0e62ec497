// One rank bracket of a city's ranking package: the bracket and its reward cells.
#pragma once

#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIBPAwardItem;

/// Set in the row template of `UISysPkgDetail2`; cells are copies of its award cell template, kept for reuse.
class UIDetail2Reward : public eng::Component {
public:
    /// "campaign_text_131" with "{0}" for a single rank or "{0}-{1}" for a range, and one cell per reward.
    void SetData(const JCRankRewardData& data);

    [[nodiscard]] const std::vector<eng::Ref<UIBPAwardItem>>& Cells() const { return _list; }

    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::SceneObject> _goContent;  ///< the cells' parent
    eng::Ref<eng::SceneObject> _goItem;     ///< the award cell template

private:
    std::vector<eng::Ref<UIBPAwardItem>> _list;
};

}  // namespace wendle
