// One page of the campaign top-rank dialog: the top players of one campaign and the campaign's name and start date.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;
class UICampaignTopRankPlayer;

/// Its references are set in the layout (the rows too: the page shows at most that many players); the dialog
/// calls `Show` for the page in view.
class UICampaignTopRankItem : public eng::Component, public CEventOwner {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Asks for the campaign's top list (a held one fills the page at once).
    void Show(int32_t campaignID);
    void UpdatePlayer();
    void InitCampaignInfo();

    [[nodiscard]] int32_t CampaignID() const { return _campaignID; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& AllPlayer() const { return _allPlayer; }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtCampaignInfo;
    eng::Ref<eng::Text> _txtTip;  ///< shown when the campaign has no ranked player
    std::vector<eng::Ref<UICampaignTopRankPlayer>> _allPlayerItem;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Listens to the top-list announcements (once).
    void Subscribe();

    std::vector<std::shared_ptr<CJsonPlayerBase>> _allPlayer;
    int32_t _campaignID = 0;
};

}  // namespace wendle
