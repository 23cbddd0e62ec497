// A quantity chooser: minus and plus buttons, a slider and a number field kept in step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class InputField;
class Slider;
}  // namespace eng

namespace wendle {

/// What a quantity chooser shows and whom it tells.
class UICommonSliderData {
public:
    int64_t deafultValue = 0;               ///< the value shown first (sic)
    int64_t min = 0;                        ///< lower bound
    int64_t max = 0;                        ///< upper bound
    bool isCanInput = false;                ///< the number field accepts typing
    std::function<void(int64_t)> callback;  ///< told each chosen value
};

/// The chosen value is held within [min, max] (with max < min it is min); every change shows it
/// in the field and on the slider and tells the callback.
class UICommonSlider : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Slider> _sliderProcess;   ///< the slider, 0..1
    eng::Ref<eng::Button> _btnSub;          ///< minus one
    eng::Ref<eng::Button> _btnAdd;          ///< plus one
    eng::Ref<eng::InputField> _inputCount;  ///< the number field

    /// Shows `com` with these bounds and default, typing allowed.
    static void InitSliderCom(UICommonSlider* com, int64_t min, int64_t max, std::function<void(int64_t)> callback,
                              int64_t defaultValue);
    /// Shows `showData`; both settings notify, so the callback hears the default, clamped.
    void Show(std::shared_ptr<UICommonSliderData> showData);
    /// Takes `num` and shows it in the field as plain digits, without the field's change handler.
    void SetInputInfo(int64_t num);
    /// Takes `num` and moves the slider to match, without notification.
    void SetSliderInfo(int64_t num);

    [[nodiscard]] int64_t CurProcess() const { return _curProcess; }
    [[nodiscard]] const std::shared_ptr<UICommonSliderData>& ShowData() const { return _showData; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    void OnClickSub();
    void OnClickAdd();
    void OnSliderChange(float v);
    void OnInputChange(const std::string& text);
    /// Clamps `num`, shows it in both without notification, then tells the callback.
    void ChangeInfo(int64_t num);
    void ShowSlider();

    std::shared_ptr<UICommonSliderData> _showData;  ///< what is shown
    int64_t _curProcess = 0;                        ///< the chosen value
};

}  // namespace wendle
