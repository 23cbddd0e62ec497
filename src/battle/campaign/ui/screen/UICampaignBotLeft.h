// The campaign screen's bottom-left panel: the campaign messages, the score rewards and the stage strip; its
// progress button opens the stage dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/campaign/ui/screen/UICampaignComBase.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

class UICampaignMsgCom;
class UICampaignScoreCom;
class UICampaignStageItem;

/// Node "goBotLeft"; its references are set in the layout. Stage items are made from `_goStegeTemp` under
/// `_goStegeContent` on first use and kept: a campaign with fewer stages hides the extra ones.
class UICampaignBotLeft : public UICampaignComBase {
public:
    /// Keeps the panel's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void ShowContent() override;
    void InitStageProcess();
    /// Does nothing, as the game's design has it.
    void OnClickDesc();
    /// Opens the stage dialog of the campaign.
    void OnClickProcess();

    [[nodiscard]] const std::vector<eng::Ref<UICampaignStageItem>>& Items() const { return _listItem; }

    /// The campaign messages and the score rewards.
    [[nodiscard]] UICampaignMsgCom* MessagePanel() const { return _goMsgContent.get(); }
    [[nodiscard]] UICampaignScoreCom* ScoreRewardPanel() const { return _goScoreRewardCom.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnDesc;
    eng::Ref<eng::Button> _btnProcess;
    eng::Ref<eng::SceneObject> _goStegeTemp;     ///< the stage item template (sic)
    eng::Ref<eng::SceneObject> _goStegeContent;  ///< the stage items' container (sic)
    eng::Ref<UICampaignMsgCom> _goMsgContent;
    eng::Ref<UICampaignScoreCom> _goScoreRewardCom;

protected:
    void Awake() override;

private:
    int32_t _maxStage = 0;
    std::vector<eng::Ref<UICampaignStageItem>> _listItem;
};

}  // namespace wendle
