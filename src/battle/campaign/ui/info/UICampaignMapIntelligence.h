// The top panel's intelligence summary: completed events against all of the mission, and its countdown.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
class CampaignIntelligenceData;

/// Its references are set in the layout.
class UICampaignMapIntelligence : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void Show(const std::shared_ptr<CampaignData>& data);
    void SetTime();
    /// Shows the countdown only while `time` is above 0, and restarts it then.
    void SetTime(int32_t time);
    void UpdateTime();

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtProcess;
    eng::Ref<eng::Text> _txtTime;

protected:
    void OnDisable() override;

private:
    CampaignIntelligenceData* _intelligenceData = nullptr;  ///< the campaign's own, alive with `_campaignData`
    std::shared_ptr<CampaignData> _campaignData;
    int32_t _remainTime = 0;
};

}  // namespace wendle
