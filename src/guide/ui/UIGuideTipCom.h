// The text tip beside the guide overlay's highlight.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GuideSysPathData;

/// A speech bubble with a portrait on the left or on the right, filled and placed for one guide step.
class UIGuideTipCom : public eng::Component {
public:
    eng::Ref<eng::Image> _imgLeft;     ///< the left portrait
    eng::Ref<eng::Image> _imgRight;    ///< the right portrait
    eng::Ref<eng::Text> _txtTipLeft;   ///< the left variant's text
    eng::Ref<eng::Text> _txtTipRight;  ///< the right variant's text

    /// Fills and places the tip for `data`; hides it when the step has no portrait.
    void Show(const GuideSysPathData& data);
    /// Puts the tip at the step's tip position.
    void SetPos();

    /// The step shown last, or none.
    [[nodiscard]] const GuideSysPathData* ShowData() const { return _showData; }
    /// The portrait and the text of the variant in use, or none.
    [[nodiscard]] eng::Image* ImgShow() const { return _imgShow.get(); }
    [[nodiscard]] eng::Text* TxtShow() const { return _txtShow.get(); }

private:
    const GuideSysPathData* _showData = nullptr;  // owned by the feature-guide manager's step table
    eng::Ref<eng::Image> _imgShow;
    eng::Ref<eng::Text> _txtShow;
};

}  // namespace wendle
