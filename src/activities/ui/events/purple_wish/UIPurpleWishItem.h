// One place of the purple wish's rewarded-players list: a player who received the final reward, or an empty place.
#pragma once

#include <cstdint>
#include <memory>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCWishPlayerBase;
class UIPropItem;

/// The list's row; its widgets are set in the layout. A place whose `player_id` is 0 is empty.
class UIPurpleWishItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goPlayer;  ///< shown for a player
    eng::Ref<eng::Text> _txtEmpty;         ///< shown for an empty place
    eng::Ref<eng::Text> _txtName;          ///< "[s{server}]{name}"
    eng::Ref<UIPropItem> _propItem;        ///< the final reward
    eng::Ref<eng::Text> _txtNumber;        ///< "X{number}" of the final reward

    /// A `JCWishPlayerBase` for row `idx`; a missing one does nothing, the entry shown again redraws nothing.
    void SetFillParam(const AnyRef& p, int32_t idx) override;

    [[nodiscard]] const std::shared_ptr<JCWishPlayerBase>& Player() const { return _player; }
    [[nodiscard]] int32_t Index() const { return _idx; }

protected:
    /// Reads the final reward.
    void Awake() override;

private:
    /// `_RefreshContent`: redraws the row from its entry.
    void RefreshContent();

    std::shared_ptr<JCItemData> _wishData;      ///< `_wishData`, the final reward; null without one
    std::shared_ptr<JCWishPlayerBase> _player;  ///< `_player`
    int32_t _idx = 0;                           ///< `_idx`
};

}  // namespace wendle
