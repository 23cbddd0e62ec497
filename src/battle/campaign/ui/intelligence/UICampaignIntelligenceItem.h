// One intelligence mission of the stage in the mission list: its title in the colour of its quality, its
// duration, points and event count, up to three rewards, and the energy-gated start button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/CampaignTables.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CampaignData;
class UICampaignBtnFightByEnergy;

/// Its references are set in the layout; `_rewardContent` holds "prop0" to "prop2", each with a `UIPropItem` on
/// its child "goProp".
class UICampaignIntelligenceItem : public eng::Component {
public:
    /// Keeps the row's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    static constexpr const char* kAtlas = "Assets/ArtResources/Textures/Atlas/Campaign/";
    static constexpr int kRewardSlots = 3;

    /// The title of mission `name` in the colour of `quality` (1 to 3); another quality leaves the name plain.
    [[nodiscard]] static std::string Title(const std::string& name, int32_t quality);

    void Show(int32_t campaignID, const JCCampaignIntelligenceData* intelligence);
    void ShowContent();
    void SetReward();
    /// The start button: the energy check, then the open request.
    void OnStart();

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgBg;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Text> _txtCount;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtScoe;  ///< the duration line (sic)
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _rewardContent;
    eng::Ref<UICampaignBtnFightByEnergy> _fightBtnItem;
    bool _isGray = false;  ///< never set by the code

private:
    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;
    std::shared_ptr<const JCCampaignIntelligenceData> _intelligenceCfg;
};

}  // namespace wendle
