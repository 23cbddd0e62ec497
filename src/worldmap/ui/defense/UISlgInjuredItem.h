// One row of the hospital's list: a wounded soldier kind with its chosen count, buttons and slider.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "worldmap/ui/defense/SlgInjuredData.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

/// Added to each row cloned from the list's template; its widgets are the row's children by name. Every change of
/// the count is reported to the model through the bus, so the selection mirrors the rows.
class UISlgInjuredItem : public eng::Component, public CEventOwner {
public:
    static constexpr float kSnap = 0.999F;  ///< a slider value from here on chooses every soldier of the row

    /// Finds the row's widgets and binds the buttons and the slider (once).
    void Bind();
    /// Shows `data`; with `isCuring` the buttons and the slider are disabled.
    void SetContentData(std::shared_ptr<SlgInjuredData> data, bool isCuring);
    void InitUI();
    void InitSlider();
    /// Writes "chosen/max" and reports the count.
    void UpdateNumber();
    void UpdateSlider();
    void OnClickSub();
    void OnClickAdd();
    void OnQuickSelect(bool selectAll);
    /// Announces a dismissal for this kind when it has wounded soldiers.
    void OnCancelClick();

    [[nodiscard]] int32_t ChooseCnt() const { return _chooseCnt; }
    [[nodiscard]] int32_t SliderMax() const { return _sliderMax; }
    [[nodiscard]] const std::shared_ptr<SlgInjuredData>& Info() const { return _info; }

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
    void OnEnable() override;
    void OnDisable() override;

private:
    /// `_OnSliderChanged`: a slider change not caused by a button sets the count.
    void onSliderChanged_(float value);

    int32_t _sliderMax = 0;
    int32_t _chooseCnt = 0;
    bool _changeFromClick = false;
    bool bound_ = false;
    std::shared_ptr<SlgInjuredData> _info;
};

}  // namespace wendle
