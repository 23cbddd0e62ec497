// One alliance of the system-city ranking: a row of the alliance list, or the own alliance's row filled from plain
// values.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonUnionBase;

/// Set in the layout. A list row shows its position number whatever it is; a click reports the alliance and the row
/// through the class-wide `ClickCallback`, which none of the ranking screens sets.
class UISysCityUnionItem : public eng::Component, public IScrollViewFillItem {
public:
    using Click = std::function<void(const std::shared_ptr<CJsonUnionBase>&, UISysCityUnionItem*)>;

    /// The class-wide click action; empty unless a screen sets it.
    [[nodiscard]] static Click& ClickCallback();

    /// The list's fill call: keeps the index, and draws an alliance other than the one shown.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Fills the own row: colour and badges by rank, the rank text (numbers 1 to 50 only), the alliance when its id
    /// is above 0, the server's name.
    void RefreshContent(int32_t rk, int64_t score, int32_t lv, int32_t serverId, int64_t unionId,
                        const std::string& unionIcon, const std::string& unionName);
    /// Where a pop-up menu of the row is placed: at the alliance name, or at the row without one.
    [[nodiscard]] eng::Vector3 GetPopMenuPosition() const;
    /// The row's click.
    void OnClick();

    [[nodiscard]] const std::shared_ptr<CJsonUnionBase>& Union() const { return _union; }
    [[nodiscard]] int32_t Idx() const { return _idx; }

    eng::Ref<eng::Image> imgRank1;
    eng::Ref<eng::Image> imgRank2;
    eng::Ref<eng::Image> imgRank3;
    std::vector<eng::Color> colorsTxt;  ///< the colours of ranks 0 to 3 when there are four, else one for all
    eng::Ref<eng::Text> txtRank;
    eng::Ref<eng::Image> imgUnion;
    eng::Ref<eng::Text> txtUnionName;
    eng::Ref<eng::Text> txtUnionLv;
    eng::Ref<eng::Text> txtMCntLabel;  ///< optional
    eng::Ref<eng::Text> txtMcnt;       ///< optional
    eng::Ref<eng::Text> txtScore;
    eng::Ref<eng::Button> btnClick;   ///< optional
    eng::Ref<eng::Text> txtServerId;  ///< optional

protected:
    void OnEnable() override;

private:
    /// `_RefreshContent`: draws the list row's alliance; nothing without one.
    void RefreshListRow();

    std::shared_ptr<CJsonUnionBase> _union;  ///< the alliance shown
    int32_t _idx = 0;                        ///< the row's index in the list
};

}  // namespace wendle
