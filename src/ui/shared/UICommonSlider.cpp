// The quantity chooser.
#include "ui/shared/UICommonSlider.h"

#include <charconv>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFields.h"
#include "ui/common/widgets/WidgetCopy.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Keeps one 64-bit quantity in step between two buttons, a slider and a number field. Show
// installs the data and sets the widgets; the handlers attached in Awake then clamp the default
// and report it, so Awake has to run first. Each user action ends in ChangeInfo, which clamps,
// redraws without notification and tells the callback. The slider stands at value divided by max,
// not at the place between min and max: 2 of 10 is 0.2 whatever min is. Until data is shown, the
// handlers return at once.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<UICommonSlider>(
        "UICommonSlider",
        {ComponentRef<UICommonSlider, eng::Slider>(
             "_sliderProcess", "Slider", [](const UICommonSlider& s) { return s._sliderProcess.get(); },
             [](UICommonSlider& s, eng::Slider* v) { s._sliderProcess = v; }),
         ComponentRef<UICommonSlider, eng::Button>(
             "_btnSub", "Button", [](const UICommonSlider& s) { return s._btnSub.get(); },
             [](UICommonSlider& s, eng::Button* v) { s._btnSub = v; }),
         ComponentRef<UICommonSlider, eng::Button>(
             "_btnAdd", "Button", [](const UICommonSlider& s) { return s._btnAdd.get(); },
             [](UICommonSlider& s, eng::Button* v) { s._btnAdd = v; }),
         ComponentRef<UICommonSlider, eng::InputField>(
             "_inputCount", "InputField", [](const UICommonSlider& s) { return s._inputCount.get(); },
             [](UICommonSlider& s, eng::InputField* v) { s._inputCount = v; })});
}

// Runs during static initialization; the bool is just a carrier for the call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Falls back to plain digits when formatting fails. Show puts the result through OnInputChange,
// which drops everything but digits and points, so comma separators do not disturb the value.
std::string Grouped(int64_t v) {
    std::string out;
    if (!text::TryFormatValue(text::FormatArg(v), "N0", out)) {
        out = std::to_string(v);
    }
    return out;
}

}  // namespace

// Each call builds a fresh data object, so nothing carries over from an earlier one. With a null
// `com` the callback is dropped and never called.
void UICommonSlider::InitSliderCom(UICommonSlider* com, int64_t min, int64_t max, std::function<void(int64_t)> callback,
                                   int64_t defaultValue) {
    if (!com) {
        return;
    }
    auto data = std::make_shared<UICommonSliderData>();
    data->deafultValue = defaultValue;
    data->min = min;
    data->max = max;
    data->isCanInput = true;
    data->callback = std::move(callback);
    com->Show(std::move(data));
}

// Clearing first leaves exactly one handler per event, but it also removes listeners that others
// added before this point.
void UICommonSlider::Awake() {
    if (eng::Button* b = _btnSub.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICommonSlider::OnClickSub));
    }
    if (eng::Button* b = _btnAdd.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICommonSlider::OnClickAdd));
    }
    if (eng::Slider* s = _sliderProcess.get()) {
        s->onValueChanged.RemoveAllListeners();
        s->onValueChanged.AddListener(eng::Delegate<void(float)>(this, &UICommonSlider::OnSliderChange));
    }
    if (eng::InputField* f = _inputCount.get()) {
        f->onValueChanged.RemoveAllListeners();
        f->onValueChanged.AddListener(eng::Delegate<void(const std::string&)>(this, &UICommonSlider::OnInputChange));
        // The character filter is in OnInputChange, which also has to accept the grouped text Show
        // writes.
        f->SetContentType(eng::InputField::ContentType::Standard);
    }
}

// Removes just this object's own handlers, built from the same object and method as in Awake, so
// listeners added by others stay.
void UICommonSlider::OnDestroy() {
    if (eng::Button* b = _btnSub.get()) {
        b->onClick.RemoveListener(eng::Delegate<void()>(this, &UICommonSlider::OnClickSub));
    }
    if (eng::Button* b = _btnAdd.get()) {
        b->onClick.RemoveListener(eng::Delegate<void()>(this, &UICommonSlider::OnClickAdd));
    }
    if (eng::Slider* s = _sliderProcess.get()) {
        s->onValueChanged.RemoveListener(eng::Delegate<void(float)>(this, &UICommonSlider::OnSliderChange));
    }
    if (eng::InputField* f = _inputCount.get()) {
        f->onValueChanged.RemoveListener(eng::Delegate<void(const std::string&)>(this, &UICommonSlider::OnInputChange));
    }
}

void UICommonSlider::Show(std::shared_ptr<UICommonSliderData> showData) {
    if (!showData) {
        return;
    }
    // Stored before the widgets are set, because their handlers read it during the calls below.
    _showData = std::move(showData);
    const UICommonSliderData& d = *_showData;
    _curProcess = d.deafultValue;
    if (eng::Slider* s = _sliderProcess.get()) {
        s->SetMinValue(0);
        s->SetMaxValue(1);
        // A zero max would divide by zero, so the slider rests at 0. The field is set after the
        // slider because float loses large integers: a default of 16777217 comes back from the
        // slider as an even number, and the field's text then restores it exactly.
        s->SetValue(d.max == 0 ? 0.0f : static_cast<float>(d.deafultValue) / static_cast<float>(d.max));
    }
    if (eng::InputField* f = _inputCount.get()) {
        f->SetText(Grouped(d.deafultValue));
        f->SetInteractable(d.isCanInput);
    }
}

// Neither clamps nor calls the callback, and the slider stays put; SetSliderInfo with the same
// number brings it along.
void UICommonSlider::SetInputInfo(int64_t num) {
    _curProcess = num;
    if (eng::InputField* f = _inputCount.get()) {
        f->SetTextWithoutNotify(std::to_string(num));
    }
}

void UICommonSlider::SetSliderInfo(int64_t num) {
    _curProcess = num;
    ShowSlider();
}

// Must not notify: OnSliderChange would turn the rounded float back into a number and could
// replace the exact value. Before any data is shown, max counts as 0 and the slider goes to 0.
void UICommonSlider::ShowSlider() {
    if (eng::Slider* s = _sliderProcess.get()) {
        const int64_t max = _showData ? _showData->max : 0;
        s->SetValueWithoutNotify(max == 0 ? 0.0f : static_cast<float>(_curProcess) / static_cast<float>(max));
    }
}

void UICommonSlider::OnClickSub() {
    if (!_showData) {
        return;
    }
    // The test avoids signed overflow at the type's lowest value. At the lower bound the step is
    // undone, with min 1 and value 1 giving 0 and then 1, yet the callback is still told.
    const int64_t next = _curProcess > std::numeric_limits<int64_t>::min() ? _curProcess - 1 : _curProcess;
    ChangeInfo(std::max(_showData->min, next));
}

void UICommonSlider::OnClickAdd() {
    if (!_showData) {
        return;
    }
    const int64_t next = _curProcess < std::numeric_limits<int64_t>::max() ? _curProcess + 1 : _curProcess;
    ChangeInfo(std::min(_showData->max, next));
}

void UICommonSlider::OnSliderChange(float v) {
    if (!_showData) {
        return;
    }
    // The right end takes max directly, since the float product can miss it: 16777217 becomes
    // 16777216 in single precision.
    if (v >= 1) {
        ChangeInfo(_showData->max);
        return;
    }
    // Single precision, cut toward zero, as the slider's own arithmetic.
    const float scaled = static_cast<float>(_showData->max) * v;
    int64_t num = 0;
    // The literal rounds to 2^63 as a float, the first value too large for int64_t, where the cast
    // would be undefined. NaN fails every test including the last, so num stays 0. An ordinary
    // case: max 10 at 0.37 gives 3.7, cut to 3.
    if (scaled >= 9.2233720e18f) {
        num = std::numeric_limits<int64_t>::max();
    } else if (scaled <= -9.2233720e18f) {
        num = std::numeric_limits<int64_t>::min();
    } else if (scaled == scaled) {
        num = static_cast<int64_t>(scaled);
    }
    ChangeInfo(num);
}

void UICommonSlider::OnInputChange(const std::string& text) {
    if (!_showData) {
        return;
    }
    std::string kept;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') {
            kept.push_back(c);
        }
    }
    // An emptied field jumps to the lower bound at once, and ChangeInfo writes that number into
    // it.
    if (kept.empty()) {
        ChangeInfo(_showData->min);
        return;
    }
    int64_t num = 0;
    const auto [end, ec] = std::from_chars(kept.data(), kept.data() + kept.size(), num);
    // The whole text has to be consumed: "1.5" parses as 1 but stops at the point, so it is not
    // accepted as 1.
    if (ec == std::errc() && end == kept.data() + kept.size()) {
        ChangeInfo(num);
        return;
    }
    // Not a 64-bit integer: more digits than fit stand for the upper bound; any other text (a
    // point in it) keeps the current value. Either way the value stays within the bounds.
    if (ec == std::errc::result_out_of_range && kept.find('.') == std::string::npos) {
        ChangeInfo(_showData->max);
    } else {
        ChangeInfo(_curProcess);
    }
}

// Needs _showData, which every caller checks first. The upper bound is applied before the lower,
// so min wins when they cross: 5 with min 3 and max 1 becomes 1, then 3.
void UICommonSlider::ChangeInfo(int64_t num) {
    const UICommonSliderData& d = *_showData;
    _curProcess = std::max(std::min(num, d.max), d.min);
    if (eng::InputField* f = _inputCount.get()) {
        f->SetTextWithoutNotify(std::to_string(_curProcess));
    }
    ShowSlider();
    // A copy: the callback may show the chooser again with other data.
    std::function<void(int64_t)> callback = d.callback;
    if (callback) {
        callback(_curProcess);
    }
}

// Carries over the four widget references alone. The shown data, the value and the callback are
// not passed on, so the copy needs its own Show. A component of another type is refused with
// false.
bool UICommonSlider::CopyTo(eng::Component& copy, const eng::CloneMap& map) const {
    auto* c = dynamic_cast<UICommonSlider*>(&copy);
    if (!c) {
        return false;
    }
    c->_sliderProcess = CopyRef(_sliderProcess, map);
    c->_btnSub = CopyRef(_btnSub, map);
    c->_btnAdd = CopyRef(_btnAdd, map);
    c->_inputCount = CopyRef(_inputCount, map);
    return true;
}

}  // namespace wendle
