// The ranking activity's left side: the grand prize, the total ranking's rewards, the whole event's countdown, the
// rules button and the total-ranking button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activities/ui/common/ActCountdown.h"
#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// A component of "goLeftPanel"; its references are set in the layout. `UpdateUI` fills it and fires
/// `CEvent.LoadLeftPanelFinish`.
class UIOnRankActivityLeftPanel : public eng::Component {
public:
    /// What the left side shows.
    struct LeftPanelDisplayData {
        int64_t EndTime = 0;  ///< the end of the whole event, Unix seconds
        std::string AwardName;
        std::string AwardIcon;
        std::string AwardIconRootPath;
        std::vector<JCItemData> ItemList;  ///< the total ranking's rewards
    };

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTitle1;
    eng::Ref<eng::Button> _btnTip;
    eng::Ref<eng::Button> _btnTotalRankList;
    eng::Ref<eng::Image> _imgAwardIcon;
    eng::Ref<eng::Text> _txtAwardName;
    eng::Ref<eng::Text> _txtAwardNameE;
    eng::Ref<eng::Text> _txtAllEndTime;
    eng::Ref<eng::SceneObject> _goItem;
    eng::Ref<eng::SceneObject> _content;

    void UpdateUI(const LeftPanelDisplayData& data);
    void UpdateAwardList(const std::vector<JCItemData>& dataItemList);
    void UpdateRemainTime(int64_t dataEndTime);
    void OnTipClick();
    void OnTotalRankClick();

    [[nodiscard]] int64_t RemainTime() const { return _remainTime; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnUpdateEndTime();

    onrank::AwardCells _awardList;
    int64_t _remainTime = 0;
    ActCountdown countdown_;
};

}  // namespace wendle
