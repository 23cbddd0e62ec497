// One row of the ranking activity's result list: place marks, name, score and the rewards of that place.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// The list's row template; its references are set in the layout. The parameter is a `CJsonPlayerBase`; the row
/// shows place = its index + 1 and the rewards of that place in the stage of the list's last opening.
class UIOnRankResultItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> imgRank1;
    eng::Ref<eng::Image> imgRank2;
    eng::Ref<eng::Image> imgRank3;
    std::vector<eng::Color> colorsTxt;  ///< [0] the normal colour; with four, [1] to [3] those of places 1 to 3
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::Text> txtUserName;
    eng::Ref<eng::Text> txtScore;
    eng::Ref<eng::SceneObject> goAwardList;
    eng::Ref<eng::SceneObject> goAwardItem;

    void SetFillParam(const AnyRef& p, int32_t idx) override;
    /// The rewards of `rank` in reward group `groupId`; empty when no row holds the place.
    [[nodiscard]] static std::vector<JCItemData> GetAwardList(int32_t groupId, int32_t rank);
    /// Where a pop-up menu of the row would point: the name, else the row.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;

    [[nodiscard]] int32_t Index() const { return _idx; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }
    [[nodiscard]] int32_t Draws() const { return draws_; }

private:
    void RefreshContent();  ///< `_RefreshContent`

    std::shared_ptr<CJsonPlayerBase> _player;
    int32_t _idx = 0;
    onrank::AwardCells _awardList;
    int32_t draws_ = 0;            ///< redraws made
    bool noColourLogged_ = false;  ///< an empty `colorsTxt` was reported
};

}  // namespace wendle
