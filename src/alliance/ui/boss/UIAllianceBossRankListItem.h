// One row of the alliance boss's damage ranking: a member's name and damage.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// Its texts are set in the layout.
class UIAllianceBossRankListItem : public eng::Component {
public:
    /// The entry's name and its score in decimal.
    void RefreshInfo(const CJsonPlayerBase& entry);

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtDamage;
};

}  // namespace wendle
