// Makes the button it sits on jump to one campaign function of one campaign.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace wendle {

/// `_funcID` and `_campaignID` come from the layout or from `SetInfo`; a click with either at 0 does nothing.
class UICampaignFuncJump : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void SetInfo(int32_t funcID, int32_t campaignID);
    void OnClickJump();
    void Jump();

    // ---- layout fields ----
    int32_t _funcID = 0;
    int32_t _campaignID = 0;

protected:
    void Awake() override;
};

}  // namespace wendle
