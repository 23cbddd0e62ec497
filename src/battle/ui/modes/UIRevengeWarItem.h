// One row of the revenge war and PvE defence rankings: a player's name and score over the ladder's stage count.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// A ranking row; the stage count is that of the mode `BattlePlayerMgr.RevengeTypeRank` names.
class UIRevengeWarItem final : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtNumber;

    /// A row handed the player it shows already is not drawn again.
    void SetFillParam(const AnyRef& param, int32_t index) override;

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& Player() const { return _player; }

private:
    void RefreshContent();  ///< `_RefreshContent`

    std::shared_ptr<CJsonPlayerBase> _player;
    int32_t _index = 0;
};

}  // namespace wendle
