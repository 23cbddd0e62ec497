// What the month-card dialog and page share: their three cards and the tip after every shop purchase.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace wendle {

class CEventOwner;
class UILink;
class UIMonthCardItem;
template <class Owner>
struct BoundWidget;

/// The three cards of a month-card container, "UIMonthCardItem0" to "2" (`MonthN`, `MonthH`, `MonthF`), and the
/// purchase-success tip of the container's showing.
class MonthCardHost {
public:
    /// The cards' widget table, each card's kind a layout value.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();

    /// Binds the three cards.
    void Bind(UILink* link);
    /// Subscribes the shop purchases' tip for `owner` (`log`: the dialog's "OnShopPurchaseSuccess." line first).
    static void OnShow(CEventOwner* owner, bool log);
    /// Ends the subscriptions of `owner`.
    static void OnHide(CEventOwner* owner);
    /// `OnCheckUI`: an empty hook, run when shown and after each purchase.
    void OnCheckUI() {}

    eng::Ref<UIMonthCardItem> _monthN;  ///< the first card
    eng::Ref<UIMonthCardItem> _monthH;  ///< the second card
    eng::Ref<UIMonthCardItem> _monthF;  ///< the third card

private:
    /// The cards' widgets and what the host binds to them.
    static const std::vector<BoundWidget<MonthCardHost>>& Bindings();
    /// How a synthesised layout lays the cards out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
};

}  // namespace wendle
