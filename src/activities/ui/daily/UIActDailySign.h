// The monthly sign-in page of the activity center: the same calendar as the hall's sign-in dialog.
#pragma once

#include "activities/ui/events/daily_sign/DailySignCalendar.h"
#include "ui/framework/UIAttach.h"

namespace wendle {

/// Attached inside the activity center by its function row; it reads nothing from its context.
class UIActDailySign final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActDailySign";

    [[nodiscard]] DailySignCalendar& Calendar() { return calendar_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Subscribes, takes the month's rows, rebuilds the cumulative cells and redraws.
    void OnEnable() override;
    /// Removes every subscription of the page.
    void OnDisable() override;

private:
    /// The calendar's widgets, bound to the page's calendar.
    static const BindTable<UIActDailySign>& Bindings();

    DailySignCalendar calendar_;
};

}  // namespace wendle
