// The bottom-left panel's score rewards of the current stage: one row per threshold and the progress bar.
#pragma once

#include <memory>
#include <vector>

#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
}  // namespace eng

namespace wendle {

class CampaignData;
class UILink;

/// Its references are set in the layout; the row template carries its own name table, which each row made from it
/// binds (`CampaignScoreRow`).
class UICampaignScoreCom : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void Show(const std::shared_ptr<CampaignData>& data);
    /// The reward rows of the current stage's group; nothing changes outside the list of groups.
    void InitRewardData();
    void ShowPreviewList();
    /// The campaign's reward dialog on the current stage.
    void GoRewardPreview();

    /// The progress of score `p` over thresholds `thresholds`, in single precision.
    [[nodiscard]] static float Fill(const std::vector<int32_t>& thresholds, int32_t p);

    [[nodiscard]] const std::vector<UILink*>& Rows() const { return _listItem; }

    /// The score's progress bar.
    [[nodiscard]] eng::Image* ProgressBar() const { return _imgProcess.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgProcess;
    eng::Ref<eng::SceneObject> _goRewardTemp;
    eng::Ref<eng::SceneObject> _goRewardContent;

private:
    std::shared_ptr<CampaignData> _campaignData;
    std::vector<JCRankRewardData> _showInfo;
    std::vector<UILink*> _listItem;
};

}  // namespace wendle
