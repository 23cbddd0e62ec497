// One row of a campaign top-rank page: place, server, name and alliance of one top player.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// Its references are set in the layout; the page calls `Show`.
class UICampaignTopRankPlayer : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void Show(const CJsonPlayerBase& playerData);

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtUnion;
    eng::Ref<eng::Text> _txtSeverName;  ///< the server (sic)
};

}  // namespace wendle
