// What the monthly sign-in dialog and page share: the day cells, the cumulative strip and bar, the sign and double
// buttons, and the subscriptions that keep them on the variable "sign".
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace eng

namespace wendle {

class CEventOwner;
struct JCMonthLoginData;
class UIDailySignItem;
class UIDailySignPointItem;

/// The calendar of a container's layout. It keeps no state of its own beyond its cells: every showing and every
/// change of "sign" recomputes it from `DailySignMgr`.
class DailySignCalendar {
public:
    /// The calendar's bound widget rows for a screen that holds it as `calendar`: each fills the calendar's member
    /// and wires its sign, double and month-card buttons on the screen's layout.
    template <class Host>
    [[nodiscard]] static BindTable<Host> Rows(DailySignCalendar Host::*calendar) {
        BindTable<Host> rows;
        for (const BoundWidget<DailySignCalendar>& row : Bindings()) {
            rows.emplace_back(static_cast<const eng::WidgetRow&>(row),
                              [bind = row.bind, calendar](Host& host, UILink& link) {
                                  if (bind) {
                                      bind(host.*calendar, link);
                                  }
                              });
        }
        return rows;
    }
    /// How a synthesised layout lays the calendar's widgets out, for the layout hints of a screen that holds it (see
    /// "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    /// Subscribes for `owner` (the fly-out starts at `from`), takes the month's rows, rebuilds the cumulative cells
    /// and redraws.
    void OnShow(CEventOwner* owner, const eng::Transform* from);
    /// Ends the subscriptions of `owner`.
    static void OnHide(CEventOwner* owner);

    /// Redraws the day cells, the double button, the sign button, the cumulative cells and the bar.
    void UpdateUI();
    /// The sign button: signs today, takes today's double, or re-signs every missed day.
    void OnClickSign();
    /// The double button: buys today's double.
    void OnClickDouble();
    /// The month-card button: opens the monthly pass.
    void OnClickMonthly();

    /// The day cells made so far, in calendar order (`_signList`).
    [[nodiscard]] const std::vector<eng::Ref<UIDailySignItem>>& SignList() const { return _signList; }
    /// The cumulative cells of this showing (`_pointList`).
    [[nodiscard]] const std::vector<eng::Ref<UIDailySignPointItem>>& PointList() const { return _pointList; }

private:
    /// The calendar's widgets, each named once: the day cells' layout and template, the sign and double buttons with
    /// their labels and price, the cumulative strip, its template and bar, and the month-card button.
    static const BindTable<DailySignCalendar>& Bindings();
    /// Destroys the cumulative cells and makes one per cumulative row, spread over the strip.
    void InitUI();
    // A redraw reads today once and draws every part as of that day.
    void UpdateSignCells(int32_t today);
    void UpdateDoubleButton();
    void UpdateSignButton(int32_t today);
    void UpdateProgress(const std::vector<const JCMonthLoginData*>& rows, int32_t today);

    std::vector<const JCMonthLoginData*> _config;            ///< this month's day rows, by `day`
    std::vector<eng::Ref<UIDailySignItem>> _signList;        ///< `_signList`
    std::vector<eng::Ref<UIDailySignPointItem>> _pointList;  ///< `_pointList`

    eng::Ref<eng::SceneObject> goSignLayout_;   ///< the day cells' parent
    eng::Ref<UIDailySignItem> signItem_;        ///< the day template
    eng::Ref<eng::Button> btnSign_;             ///< the sign button
    eng::Ref<eng::Text> txtSign_;               ///< its label
    eng::Ref<eng::Button> btnDouble_;           ///< the double button
    eng::Ref<eng::Text> txtDouble_;             ///< its label while the double is for sale
    eng::Ref<eng::Text> txtDouble2_;            ///< its label once bought
    eng::Ref<eng::Text> txtPrice_;              ///< the double's price
    eng::Ref<eng::Image> imgPriceIcon_;         ///< the price's icon
    eng::Ref<eng::SceneObject> goPointLayout_;  ///< the cumulative cells' strip
    eng::Ref<UIDailySignPointItem> pointItem_;  ///< the cumulative template
    eng::Ref<eng::Image> imgProgress_;          ///< the cumulative bar
    std::optional<JCItemData> pricedWith_;      ///< the price whose icon and number are shown
};

}  // namespace wendle
