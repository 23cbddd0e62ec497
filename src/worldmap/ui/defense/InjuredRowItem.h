// What the hospital's row and the dismiss panel's row share: the widgets, the count with its buttons and slider.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "worldmap/ui/defense/SlgInjuredData.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

/// A row of one wounded soldier kind: its widgets are the row's children by name. The rows differ in the count
/// they start from, the most they allow, where they report a count and what their cancel button does.
class InjuredRowItem : public eng::Component {
public:
    static constexpr float kSnap = 0.999F;  ///< a slider value from here on chooses the whole row

    /// Finds the row's widgets below this node and binds the buttons and the slider (once).
    void Bind();
    /// Shows the unit's pictures, name and level, then starts the count.
    void InitUI();
    /// Sets the row's maximum and starting count, then shows them.
    virtual void InitSlider() = 0;
    /// Writes "chosen/max" and reports the count.
    void UpdateNumber();
    void UpdateSlider();
    void OnClickSub();
    void OnClickAdd();
    virtual void OnCancelClick() = 0;

    [[nodiscard]] int32_t ChooseCnt() const { return _chooseCnt; }
    [[nodiscard]] int32_t SliderMax() const { return _sliderMax; }
    [[nodiscard]] const std::shared_ptr<SlgInjuredData>& Info() const { return _info; }
    /// The row's level label.
    [[nodiscard]] const eng::Text* LevelText() const { return _txtLevel.get(); }

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<eng::Button> _btnSub;
    eng::Ref<eng::Button> _btnAdd;
    eng::Ref<eng::Slider> _slider;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgType;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Button> _btnCancel;
    eng::Ref<eng::Image> _imgLeft;
    eng::Ref<eng::Image> _imgRight;

protected:
    /// Tells the row's owner that `type` now has `count` chosen.
    virtual void ReportCount(int32_t type, int32_t count) = 0;

    int32_t _sliderMax = 0;
    int32_t _chooseCnt = 0;
    std::shared_ptr<SlgInjuredData> _info;

private:
    /// `_OnSliderChanged`: a slider change not caused by a button sets the count.
    void onSliderChanged_(float value);

    bool _changeFromClick = false;
    bool bound_ = false;
};

}  // namespace wendle
