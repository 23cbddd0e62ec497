// The player's own row of the system-city ranking: rank, level, name, alliance and score.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// Set in the layout: the player's own row, filled from plain values, and the row of the player list, filled with a
/// `CJsonPlayerBase` and showing its position number.
class UISysCityPlayerItem : public eng::Component, public IScrollViewFillItem {
public:
    /// The list's fill call: keeps the index, and draws a player other than the one shown at rank index + 1.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Fills the row: colour and badges by rank, the rank text (numbers 1 to 50 only), the alliance when its id is
    /// above 0.
    void RefreshContent(int32_t rk, int64_t score, int32_t lv, const std::string& userName, int64_t unionId,
                        const std::string& unionIcon, const std::string& unionName);

    eng::Ref<eng::Image> imgRank1;
    eng::Ref<eng::Image> imgRank2;
    eng::Ref<eng::Image> imgRank3;
    std::vector<eng::Color> colorsTxt;  ///< the colours of ranks 0 to 3 when there are four, else one for all
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::Text> txtUserLv;
    eng::Ref<eng::Text> txtUserName;
    eng::Ref<eng::Image> imgUnion;
    eng::Ref<eng::Text> txtUnionName;
    eng::Ref<eng::Text> txtScore;
    eng::Ref<eng::Button> btnClick;  ///< optional

private:
    std::shared_ptr<CJsonPlayerBase> _player;  ///< the list row's player
};

}  // namespace wendle
