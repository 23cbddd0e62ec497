// The campaign screen's top panel: the current stage's name, progress and countdown, or the intelligence summary
// while a mission runs.
#pragma once

#include <cstdint>

#include "battle/campaign/ui/screen/UICampaignComBase.h"
#include "engine/core/Life.h"
#include "events/CEventOwner.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UICampaignMapIntelligence;

/// Node "goTop"; its references are set in the layout. `_txtStageProcess` and `_txtStageTip` share one parent,
/// shown while no intelligence mission runs.
class UICampaignTop : public UICampaignComBase, public CEventOwner {
public:
    /// Keeps the panel's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void OnUIEnable() override;
    void OnUIDisable() override;
    void ShowContent() override;
    /// Restarts the countdown from the campaign's remaining time.
    void SetTime();
    /// Shows the countdown only while `time` is above 0, and restarts it then: one tick now, then one a second.
    void SetTime(int32_t time);
    void UpdateTime();

    [[nodiscard]] int32_t RemainTime() const { return _remainTime; }

    /// The stage's name, its progress line and bar.
    [[nodiscard]] eng::Text* StageNameText() const { return _txtStageName.get(); }
    [[nodiscard]] eng::Text* StageProgressText() const { return _txtStageProcess.get(); }
    [[nodiscard]] eng::Image* ProgressBar() const { return _imgProcess.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtStageName;
    eng::Ref<eng::Text> _txtStageProcess;
    eng::Ref<eng::Text> _txtStageTip;
    eng::Ref<eng::Image> _imgProcess;
    eng::Ref<UICampaignMapIntelligence> _mapIntelligence;

private:
    int32_t _remainTime = 0;
};

}  // namespace wendle
