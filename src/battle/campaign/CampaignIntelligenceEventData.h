// One event of a campaign intelligence mission: its config row, its state in the mission and its
// place on the campaign map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/math/Vector3.h"

namespace wendle {

/// One intelligence event. The flag is -1 while the event is not part of the current mission, 0
/// while it runs and 1 once it is complete; every change of the flag places the event anew.
class CampaignIntelligenceEventData {
public:
    /// The atlas folder of the event icons.
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Campaign/";

    /// Looks the row of `intelligenceID` up (none when the table lacks it), then takes `flag`.
    CampaignIntelligenceEventData(int32_t intelligenceID, int32_t flag);

    /// Stores `flag`; a changed flag draws a new map position. (sic) the design's name.
    void SetSeverData(int32_t flag);

    [[nodiscard]] bool IsActive() const { return _flag != -1; }
    [[nodiscard]] bool IsComplete() const { return _flag == 1; }
    [[nodiscard]] bool IsRun() const { return _flag == 0; }

    [[nodiscard]] int32_t ID() const { return _intelligenceID; }
    [[nodiscard]] int32_t Flag() const { return _flag; }
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] int32_t EventType() const { return _localCfg ? _localCfg->type : 0; }
    /// The offset on the campaign map; (0, 0, 0) while the event is not part of the mission.
    [[nodiscard]] const eng::Vector3& ShowPos() const { return _showPos; }
    /// The energy the event costs.
    [[nodiscard]] int32_t CostStrength() const { return _localCfg ? _localCfg->cost_strength : 0; }
    /// The battle stage id.
    [[nodiscard]] int32_t Stage() const { return _localCfg ? _localCfg->stage : 0; }
    [[nodiscard]] std::string Icon() const;
    /// How many units the event needs; 0 when the row lists none.
    [[nodiscard]] int32_t NeedDispatch() const;
    [[nodiscard]] std::string Banner() const;
    [[nodiscard]] std::string Des1() const;
    [[nodiscard]] std::string Des2() const;
    /// The row's rewards; empty without a row.
    [[nodiscard]] std::vector<JCItemData> Reward() const;
    /// The row's item cost; empty without a row.
    [[nodiscard]] std::vector<JCItemData> Cost() const;
    /// The row; none when the table lacks the event.
    [[nodiscard]] const std::shared_ptr<const JCCampaignIntelligenceEventData>& LocalCfg() const { return _localCfg; }

    std::string IconRoot;

private:
    /// An active event is placed at random within the row's distance on x and y; an inactive one
    /// at the origin.
    void InitShowPos();

    int32_t _intelligenceID = 0;
    std::shared_ptr<const JCCampaignIntelligenceEventData> _localCfg;
    int32_t _flag = 0;
    eng::Vector3 _showPos;
};

}  // namespace wendle
