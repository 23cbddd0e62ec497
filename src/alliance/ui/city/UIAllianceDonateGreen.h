// The donation panel of credits: at least 300, ten points a credit, confirmed through the purchase dialog.
#pragma once

#include <cstdint>

#include "alliance/ui/city/UIAllianceDonateBase.h"

namespace eng {
class SceneObject;
class Slider;
}  // namespace eng

namespace wendle {

class UICommonSlider;

/// Below the minimum the form gives way to `_panel2`.
class UIAllianceDonateGreen final : public UIAllianceDonateBase {
public:
    static constexpr float ExChangeData = 0.1f;  ///< credits per point
    static constexpr int64_t MinGreen = 300;     ///< the smallest donation

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _panel1;  ///< the donation form
    eng::Ref<eng::SceneObject> _panel2;  ///< shown instead below the minimum
    eng::Ref<eng::Text> _txtGreen;       ///< credits owned
    eng::Ref<eng::Text> _txtGiveGreen;
    eng::Ref<eng::Slider> _sliderGreen;
    eng::Ref<UICommonSlider> _commonSliderGreen;

    void Show(bool isShow) override;
    void OnClick() override;
    void GreenChange(int64_t value);

    int32_t _getContribute = 0;  ///< points of the choice
    int64_t _choiceNum = 0;      ///< credits chosen
};

}  // namespace wendle
