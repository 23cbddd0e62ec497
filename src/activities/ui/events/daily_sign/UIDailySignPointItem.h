// One cumulative reward of the monthly sign-in calendar: the signed days it needs, its reward and its claim.
#pragma once

#include "activities/ui/events/daily_sign/UIDailySignItem.h"

namespace wendle {

/// A cumulative cell: the day cell's widgets plus the number of signed days the reward needs. It shows the row's
/// `extra_reward` and never its re-sign mark.
class UIDailySignPointItem : public UIDailySignItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtNumber;  ///< the signed days needed

    void OnUpdateUI(int32_t today) override;
    /// Claims the reward (type 3), takes its double or offers the double.
    void OnClickSign() override;

protected:
    void Awake() override;
};

}  // namespace wendle
