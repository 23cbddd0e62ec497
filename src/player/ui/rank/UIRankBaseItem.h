// One player row of the ranking dialog: rank and medal, level, name, alliance and score.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
struct UiField;
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonPlayerBase;

/// Set in the layout. A click reports the player and the row through the class-wide `ClickCallback`, which the
/// ranking dialog sets while it lives.
class UIRankBaseItem : public eng::Component, public IScrollViewFillItem {
public:
    using Click = std::function<void(const std::shared_ptr<CJsonPlayerBase>&, UIRankBaseItem*)>;

    /// The class-wide click action; empty outside a live ranking dialog.
    [[nodiscard]] static Click& ClickCallback();
    /// The layout fields of a player row, which the hero and equipment row shares.
    [[nodiscard]] static std::vector<eng::UiField> LayoutFields();

    /// The list's fill call: keeps the index, and draws a player other than the one shown.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Where the pop-up menu of the row is placed: at the player's name, or at the row without one.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;
    /// The row's click: the class's action with the player and the row.
    virtual void OnClick();

    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& Player() const { return _player; }
    [[nodiscard]] int32_t Idx() const { return _idx; }

    eng::Ref<eng::SceneObject> imgRank1;  ///< the first row's medal
    eng::Ref<eng::SceneObject> imgRank2;  ///< the second row's medal
    eng::Ref<eng::SceneObject> imgRank3;  ///< the third row's medal
    std::vector<eng::Color> colorsTxt;    ///< the colours of ranks 0 to 3 when there are four, else one for all
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::Text> txtUserLv;
    eng::Ref<eng::Text> txtUserName;
    eng::Ref<eng::Image> imgUnion;
    eng::Ref<eng::Text> txtUnionName;
    eng::Ref<eng::Text> txtScore;
    eng::Ref<eng::Button> btnClick;

protected:
    /// Binds the row's button anew each time the row becomes active.
    void OnEnable() override;
    /// `_RefreshContent`: the common part and the player part.
    virtual void RefreshContent();
    /// The colour of the row's rank.
    [[nodiscard]] eng::Color RowColour() const;

    std::shared_ptr<CJsonPlayerBase> _player;  ///< the row's player
    int32_t _idx = 0;                          ///< the row's position in the list, from 0
};

}  // namespace wendle
