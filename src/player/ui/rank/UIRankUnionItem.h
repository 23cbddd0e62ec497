// One alliance row of the ranking dialog: rank and medal, flag, name, level, members and score.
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
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonUnionBase;

/// Set in the layout. A click reports the alliance and the row through the class-wide `ClickCallback`, which the
/// ranking dialog sets while it lives.
class UIRankUnionItem : public eng::Component, public IScrollViewFillItem {
public:
    using Click = std::function<void(const std::shared_ptr<CJsonUnionBase>&, UIRankUnionItem*)>;

    /// The class-wide click action; empty outside a live ranking dialog.
    [[nodiscard]] static Click& ClickCallback();

    /// The list's fill call: keeps the index, and draws an alliance other than the one shown.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Where the pop-up menu of the row is placed: at the alliance's name, or at the row without one.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;
    /// The row's click: the class's action with the alliance and the row.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<CJsonUnionBase>& Union() const { return _union; }
    [[nodiscard]] int32_t Idx() const { return _idx; }

    eng::Ref<eng::SceneObject> imgRank1;  ///< the first row's medal
    eng::Ref<eng::SceneObject> imgRank2;  ///< the second row's medal
    eng::Ref<eng::SceneObject> imgRank3;  ///< the third row's medal
    std::vector<eng::Color> colorsTxt;    ///< the colours of ranks 0 to 3 when there are four, else one for all
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::Image> imgUnion;
    eng::Ref<eng::Text> txtUnionName;
    eng::Ref<eng::Text> txtUnionLv;
    eng::Ref<eng::Text> txtMCntLabel;
    eng::Ref<eng::Text> txtMcnt;  ///< the member count
    eng::Ref<eng::Text> txtScore;
    eng::Ref<eng::Button> btnClick;

protected:
    /// Binds the row's button anew each time the row becomes active.
    void OnEnable() override;

private:
    /// `_RefreshContent`: the common part and the alliance part.
    void RefreshContent();

    std::shared_ptr<CJsonUnionBase> _union;  ///< the row's alliance
    int32_t _idx = 0;                        ///< the row's position in the list, from 0
};

}  // namespace wendle
