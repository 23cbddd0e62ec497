// One row of the alliance help list: a request's requester, its progress and the help button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class UIAllianceHelpItemData;

/// Filled with a `UIAllianceHelpItemData`; the help button shows only on another member's request.
class UIAllianceHelpItem : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgSlider;  ///< the progress image
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Button> _btnHelp;

    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Draws the row's request; nothing without one.
    void ShowContent();
    /// Helps the row's request.
    void OnClickHelp();

    /// How many members may help one request, read afresh.
    [[nodiscard]] static int32_t _maxHelpTime();
    [[nodiscard]] const std::shared_ptr<UIAllianceHelpItemData>& ShowData() const { return _showData; }

protected:
    void Awake() override;

private:
    std::shared_ptr<UIAllianceHelpItemData> _showData;
};

}  // namespace wendle
