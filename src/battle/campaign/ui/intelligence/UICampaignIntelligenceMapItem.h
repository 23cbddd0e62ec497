// The campaign map's marker of one intelligence event: visible while the event can run; a tap opens the event's
// dialog by its type.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace wendle {

class CampaignData;
class CampaignIntelligenceEventData;

/// Its references are set in the layout; the campaign map makes, places and fills the markers.
class UICampaignIntelligenceMapItem : public eng::Component {
public:
    /// Keeps the marker's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// The dialog class of an event type; the fixed table of the code, never a name from data.
    [[nodiscard]] static std::string EventClass(int32_t eventType);

    void Show(int32_t campaignID, const std::shared_ptr<CampaignIntelligenceEventData>& intelligence);
    void OnClickIntelligence();

    [[nodiscard]] const std::shared_ptr<CampaignIntelligenceEventData>& Event() const { return _intelligenceData; }

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnIntelligence;
    eng::Ref<eng::Image> _imgIcon;

protected:
    void Awake() override;

private:
    std::map<int32_t, std::string> _allEventClass;
    std::shared_ptr<CampaignData> _campaignData;
    std::shared_ptr<CampaignIntelligenceEventData> _intelligenceData;
};

}  // namespace wendle
