// The ranking activity's end panel: the player's place and score in each stage and in the total ranking, and the
// total ranking's rewards, drawn once all five rankings are in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIStageInfoItem;

/// The right side of the dialog when only the final stage is open; its references are set in the layout.
/// It keeps one result per rank type and draws when all five types are in; a failed ranking while it collects
/// reports the side as filled without drawing.
class UIOnRankActivityEndPanel : public eng::Component, public CEventOwner {
public:
    /// One collected rank result.
    struct StageInfoData {
        int32_t type = 0;
        std::string stageName;
        int32_t rankNumber = 0;
        int64_t scoreNumber = 0;
    };

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::SceneObject> _goAwardItem;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIStageInfoItem> _goStageItem;
    eng::Ref<eng::SceneObject> _goStageContent;

    /// Starts the collection.
    void UpdateUI();
    /// Empties the collection and asks for the five rankings.
    void GetStageInfoData();
    void RealUpdateUI();
    void UpdateStageInfoList(const std::vector<StageInfoData>& list);
    void UpdateTotalInfo();

    [[nodiscard]] const std::vector<StageInfoData>& Collected() const { return _stageInfoData; }
    [[nodiscard]] const std::vector<eng::Ref<UIStageInfoItem>>& StageRows() const { return _stageInfoList; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }
    [[nodiscard]] int32_t Draws() const { return draws_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRankSuccess(int32_t rankType);  ///< `_OnRankSuccess`
    void OnRankFail();

    onrank::AwardCells _awardList;
    std::vector<eng::Ref<UIStageInfoItem>> _stageInfoList;
    std::vector<StageInfoData> _stageInfoData;
    bool collecting_ = false;  ///< requests are out and not all five types are in
    int32_t draws_ = 0;        ///< drawings made
};

}  // namespace wendle
