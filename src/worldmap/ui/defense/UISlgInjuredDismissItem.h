// The dismiss panel's row: the wounded of one soldier kind with the count chosen to dismiss.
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

/// Behaves as the hospital row, except: its maximum is the wounded count only (soldiers in cure excluded), it
/// starts at 0, reports through `CEvent.NeedDismissSoldierCntChanged`, ignores the quick-select and is never
/// disabled; its cancel button only logs.
class UISlgInjuredDismissItem : public eng::Component {
public:
    static constexpr float kSnap = 0.999F;  ///< a slider value from here on chooses every wounded soldier

    /// Finds the row's widgets below this node and binds the buttons and the slider (once).
    void Bind();
    void SetContentData(std::shared_ptr<SlgInjuredData> data);
    void InitUI();
    void InitSlider();
    void UpdateNumber();
    void UpdateSlider();
    void OnClickSub();
    void OnClickAdd();
    void OnCancelClick();

    [[nodiscard]] int32_t ChooseCnt() const { return _chooseCnt; }
    [[nodiscard]] int32_t SliderMax() const { return _sliderMax; }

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
