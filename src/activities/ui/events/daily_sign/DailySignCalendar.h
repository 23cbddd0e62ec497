// What the monthly sign-in dialog and page share: the day cells, the cumulative strip and bar, the sign and double
// buttons, and the subscriptions that keep them on the variable "sign".
#pragma once

#include <optional>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"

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
class UILink;
class UIDailySignItem;
class UIDailySignPointItem;

/// The calendar of a container's layout. It keeps no state of its own beyond its cells: every showing and every
/// change of "sign" recomputes it from `DailySignMgr`.
class DailySignCalendar {
public:
    /// The calendar's widget table ("goSignLayout" ... "imgProgress", "btnMonthly").
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();

    /// Binds the widgets and the sign, double and month-card buttons.
    void Bind(UILink* link);
    /// Subscribes for `owner` (the fly-out starts at `from`), takes the month's rows, rebuilds the cumulative cells
    /// and redraws.
    void OnShow(CEventOwner* owner, const eng::Transform* from);
    /// Ends the subscriptions of `owner`.
    static void OnHide(CEventOwner* owner);

    /// Redraws the day cells, the double button, the sign button, the cumulative cells and the bar.
    void UpdateUI();
    /// The sign button: signs today, takes today's double, or re-signs every missed day.
    static void OnClickSign();

    /// The day cells made so far, in calendar order (`_signList`).
    [[nodiscard]] const std::vector<eng::Ref<UIDailySignItem>>& SignList() const { return _signList; }
    /// The cumulative cells of this showing (`_pointList`).
    [[nodiscard]] const std::vector<eng::Ref<UIDailySignPointItem>>& PointList() const { return _pointList; }

private:
    /// Destroys the cumulative cells and makes one per cumulative row, spread over the strip.
    void InitUI();
    void UpdateSignCells();
    void UpdateDoubleButton();
    void UpdateSignButton();
    void UpdateProgress();

    std::vector<const JCMonthLoginData*> _config;            ///< this month's day rows, by `day`
    std::vector<eng::Ref<UIDailySignItem>> _signList;        ///< `_signList`
    std::vector<eng::Ref<UIDailySignPointItem>> _pointList;  ///< `_pointList`

    eng::Ref<eng::SceneObject> goSignLayout_;   ///< "goSignLayout"
    eng::Ref<UIDailySignItem> signItem_;        ///< "UIDailySignItem", the day template
    eng::Ref<eng::Button> btnSign_;             ///< "btnSign"
    eng::Ref<eng::Text> txtSign_;               ///< "txtSign"
    eng::Ref<eng::Button> btnDouble_;           ///< "btnDouble"
    eng::Ref<eng::Text> txtDouble_;             ///< "txtDouble"
    eng::Ref<eng::Text> txtDouble2_;            ///< "txtDouble2"
    eng::Ref<eng::Text> txtPrice_;              ///< "txtPrice"
    eng::Ref<eng::Image> imgPriceIcon_;         ///< "imgPriceIcon"
    eng::Ref<eng::SceneObject> goPointLayout_;  ///< "goPointLayout"
    eng::Ref<UIDailySignPointItem> pointItem_;  ///< "UIDailySignPointItem", the cumulative template
    eng::Ref<eng::Image> imgProgress_;          ///< "imgProgress"
    std::optional<JCItemData> pricedWith_;      ///< the price whose icon and number are shown
};

}  // namespace wendle
