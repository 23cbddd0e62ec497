// One stage of the campaign's stage progress row: its point, its name or tip, and the bar to the next stage.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
class Toggle;
}  // namespace eng

namespace wendle {

class CampaignData;

/// Its references are set in the layout; the bar `_imgProcess` sits in a holder of its own.
class UICampaignStageItem : public eng::Component {
public:
    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Shows stage `stageIndex` (0-based) of `campaignData`.
    void Show(int32_t stageIndex, const std::shared_ptr<CampaignData>& campaignData);
    /// Shows one item per stage of `campaignData` (`maxStage` of them) under `content`: the kept `items` first,
    /// then copies of `temp`, which are kept; the rest are hidden. A template without the item makes none.
    static void ShowStrip(std::vector<eng::Ref<UICampaignStageItem>>& items, eng::SceneObject* temp,
                          eng::SceneObject* content, int32_t maxStage,
                          const std::shared_ptr<CampaignData>& campaignData);
    /// The bar's fill of stage `stageIndex` while stage `cur` (1-based) runs at `process` percent.
    [[nodiscard]] static float Fill(int32_t stageIndex, int32_t cur, int32_t process);

    /// The stage's name, its reached mark and its progress bar.
    [[nodiscard]] eng::Text* NameText() const { return _txtName.get(); }
    [[nodiscard]] eng::Toggle* PointToggle() const { return _togglePoint.get(); }
    [[nodiscard]] eng::Image* ProgressBar() const { return _imgProcess.get(); }

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgProcess;
    eng::Ref<eng::Toggle> _togglePoint;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtTip;

private:
    std::shared_ptr<CampaignData> _campaignData;
    int32_t _index = 0;
};

}  // namespace wendle
