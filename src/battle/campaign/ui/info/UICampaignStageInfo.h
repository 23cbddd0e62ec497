// The stage information widget of the stage and play dialogs: the stage name, its progress, the energy and the
// stage countdown.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
class CampaignResItem;

/// Its references are set in the layout; the owning dialog calls `Show` with the campaign to show.
class UICampaignStageInfo : public eng::Component, public CEventOwner {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void Show(int32_t campaignID);
    /// Reads the campaign again and redraws everything; nothing for a campaign the manager does not hold.
    void RefreshContent();
    /// Restarts the countdown from the campaign's remaining time.
    void SetTime();
    /// Restarts the countdown from `time`: one tick now, then one a second.
    void SetTime(int32_t time);
    void UpdateTime();

    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtStageName;
    eng::Ref<eng::Text> _txtProcess;
    eng::Ref<eng::Text> _txtStageDesc;
    eng::Ref<eng::Image> _imgProcess;
    eng::Ref<CampaignResItem> _resEnergy;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _remainTime = 0;
    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;
};

}  // namespace wendle
