// The Christmas rank page: the Christmas ranking, the own score, today's Christmas drops and the reward dialog.
#pragma once

#include "activities/ui/events/common/EventPage.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UIXmasRankItem;

/// Requests the Christmas ranking (rank type 20) each time it becomes active and refills its list on any rank reply.
class UIXmasRank : public EventPage {
public:
    // ---- layout fields ----
    eng::Ref<ScrollViewFiller> _svfScrollView;  ///< the ranked players
    eng::Ref<UIXmasRankItem> _rankItem;         ///< the row template
    eng::Ref<eng::Text> _txtTitle;              ///< the layout's title, never written
    eng::Ref<eng::Text> _txtDesc;               ///< the layout's text, never written
    eng::Ref<eng::Button> _btnReward;           ///< opens the rank reward dialog
    eng::Ref<eng::Text> _txtPoint;              ///< the own score
    eng::Ref<eng::Text> _txtDropCount;          ///< drops collected today against the daily maximum

    /// The own score and today's drops.
    void UpdateUI();
    /// The list from the last Christmas rank reply, then `UpdateUI`.
    void UpdateRank();

    /// True once the page type is known to layouts.
    static bool Shipped();

protected:
    void Awake() override;
    void OnShow() override;
};

}  // namespace wendle
