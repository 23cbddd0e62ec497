// The monthly sign-in calendar: the month's day cells, the cumulative rewards with their bar, the sign and double
// buttons.
#pragma once

#include <vector>

#include "activities/ui/events/daily_sign/DailySignCalendar.h"
#include "engine/core/Life.h"
#include "ui/framework/SingleInstanceUI.h"

namespace wendle {

/// The hall's daily pop-up sequence opens it by name and waits until `Instance` is null again. It only reads
/// `DailySignMgr`, sends the player's choices through it and redraws when the variable "sign" changes. Closing
/// disposes it, so every opening builds it anew.
class UIDailySignDialog : public SingleInstanceUI<UIDailySignDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/DailySign/UIDailySignDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes, takes the month's rows, rebuilds the cumulative cells and redraws.
    void OnUIEnable() override;
    /// Removes every subscription of the dialog.
    void OnUIDisable() override;

    /// Redraws the day cells, the double button, the sign button, the cumulative cells and the bar.
    void UpdateUI() { calendar_.UpdateUI(); }
    /// The sign button: signs today, takes today's double, or re-signs every missed day.
    void OnClickSign() { calendar_.OnClickSign(); }

    /// The day cells made so far, in calendar order (`_signList`).
    [[nodiscard]] const std::vector<eng::Ref<UIDailySignItem>>& SignList() const { return calendar_.SignList(); }
    /// The cumulative cells of this showing (`_pointList`).
    [[nodiscard]] const std::vector<eng::Ref<UIDailySignPointItem>>& PointList() const { return calendar_.PointList(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The calendar's widgets and the close button.
    static const BindTable<UIDailySignDialog>& Bindings();
    /// The close button: disposes the dialog.
    void OnClickClose();

    DailySignCalendar calendar_;
};

}  // namespace wendle
