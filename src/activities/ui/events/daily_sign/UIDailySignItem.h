// One day of the monthly sign-in calendar: its reward, its state marks and its sign button.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCMonthLoginData;
class UIPropItem;

/// A day cell; its widgets are set in the layout. It works from its row, the day of the month its screen
/// passes as today and `DailySignMgr`, so other screens can make and drive it through `SetConfig`.
class UIDailySignItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIPropItem> _propItem;     ///< the reward shown
    eng::Ref<eng::Image> _imgDoneMask;  ///< dims a taken reward
    eng::Ref<eng::Image> _imgDone;      ///< every reward of the day taken
    eng::Ref<eng::Image> _imgAgain;     ///< the doubled reward can be taken
    eng::Ref<eng::Text> _txtRepair;     ///< "re-sign" mark of a missed day
    eng::Ref<eng::Button> _btnSign;     ///< the cell's own sign button

    /// Binds the row and redraws the cell as of `today` (`DailySignMgr::Today()`, read once per redraw of the
    /// screen). The row lives with `DailySignMgr`'s table.
    void SetConfig(const JCMonthLoginData* row, int32_t today);
    /// Redraws the cell from its row's state as of `today`; nothing without a row.
    virtual void OnUpdateUI(int32_t today);
    /// The cell's button: by the day's state, re-signs it, takes its double or offers the double, or signs today.
    virtual void OnClickSign();

    [[nodiscard]] const JCMonthLoginData* Config() const { return _config; }

protected:
    /// Binds the button; a day cell also labels its re-sign mark.
    void Awake() override;
    /// Hides the five state widgets and shows those of `state` by the shared table; the quality frame follows.
    void ShowState(int32_t state, bool repairShown);
    /// Whether the cell already shows `row` in `state` with the double as it is now; else notes them as shown.
    /// A cell shows nothing else, so a redraw of what it shows would only write the same widgets again.
    bool Drawn(int32_t state);

    const JCMonthLoginData* _config = nullptr;  ///< `_config`

private:
    const JCMonthLoginData* drawnRow_ = nullptr;  ///< the row last drawn
    int32_t drawnState_ = -1;                     ///< its state then
    bool drawnDouble_ = false;                    ///< the double then
};

}  // namespace wendle
