// One row of the collect-symbol ranking: rank, server and name, score, coloured by rank.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// A ranking row; it redraws only when it is given another player.
class UICollectSymbolCoinItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    std::vector<eng::Color> colorsTxt;  ///< colour 0 for every row, 1 to 3 for the first three when there are four
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::Text> txtUserName;
    eng::Ref<eng::Text> txtScore;

    ~UICollectSymbolCoinItem() override;
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Where a player menu would open: the name text's position, else the row's.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;

    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& Player() const { return _player; }

private:
    void RefreshContent();  ///< `_RefreshContent`

    std::shared_ptr<CJsonPlayerBase> _player;
    int32_t _idx = 0;
};

}  // namespace wendle
