// The hospital's function panel: the price of the selection, the start, heal-now, finish-now and speed-up buttons,
// and the countdown of a running cure.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class Data;
class GrayGraphics;
class UISlgInjuredModel;

/// Added by the dialog to its "goFunction" node; its widgets come from the dialog's link. Greying changes only the
/// look: a greyed button still acts.
class UISlgInjuredFunc : public eng::Component, public CEventOwner {
public:
    static constexpr float kTick = 1.0F;  ///< seconds between countdown runs

    /// Binds the buttons (once) and fetches their greying components.
    void Bind();
    void SetModel(UISlgInjuredModel* model) { _model = model; }
    /// The content, then the model's change callback.
    void Initialize();
    /// Shown with rows or a running cure; the state; the countdown restarted or the price written.
    void SetContent();
    void OnCureDataChange();
    void SetState(bool isCuring);
    /// The price of the selection in resources, credits and time.
    void SetPrepareContent();
    /// Restarts the countdown of the running cure.
    void SetCuringContent();
    void OnCureProgress();
    void OnQuickSelectClick();
    void OnCureClick();
    void OnCompleteCureClick();
    void OnCureSpeedClick();
    /// Asks for the cancel tip while a cure runs.
    void OnCancelCureClick();
    /// Cancels the cure when it still runs.
    void OnConfirmCureCancel();

    /// The price labels of the selection: each resource, the cure's time and the credits of a cure at once.
    [[nodiscard]] const eng::Text* R1Text() const { return _txtR1.get(); }
    [[nodiscard]] const eng::Text* R2Text() const { return _txtR2.get(); }
    [[nodiscard]] const eng::Text* R5Text() const { return _txtR5.get(); }
    [[nodiscard]] const eng::Text* R6Text() const { return _txtR6.get(); }
    [[nodiscard]] const eng::Text* CureTimeText() const { return _txtCureTime.get(); }
    [[nodiscard]] const eng::Text* QuickCureCreditsText() const { return _txtQuickCureMoneyCnt.get(); }
    /// The running cure's speed-up button and the label of its time left.
    [[nodiscard]] const eng::Button* SpeedUpButton() const { return _btnAcc.get(); }
    [[nodiscard]] const eng::Text* TimeLeftText() const { return _sliderTime.get(); }

    eng::Ref<eng::SceneObject> _goRes;
    eng::Ref<eng::Text> _txtR1;
    eng::Ref<eng::Text> _txtR2;
    eng::Ref<eng::Text> _txtR5;
    eng::Ref<eng::Text> _txtR6;
    eng::Ref<eng::Button> _btnQuickSelect;
    eng::Ref<eng::Button> _btnCancelCure;
    eng::Ref<eng::Button> _btnCure;
    eng::Ref<eng::Button> _btnCureSpeed;  ///< always hidden
    eng::Ref<eng::Button> _btnCompleteCure;
    eng::Ref<eng::Button> _btnAcc;
    eng::Ref<eng::SceneObject> _goSlider;
    eng::Ref<eng::Slider> _slider;
    eng::Ref<eng::Text> _sliderTime;
    eng::Ref<eng::Text> _txtQuickCureMoneyCnt;
    eng::Ref<eng::Text> _txtCureTime;
    eng::Ref<GrayGraphics> _btnCureGray;
    eng::Ref<GrayGraphics> _btnCompleteCureGray;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// `_ResCheck`: the shortfall of the selection's four resource costs ("r1", "r2", "r5", "r6").
    [[nodiscard]] Data resCheck_() const;

    UISlgInjuredModel* _model = nullptr;
    int32_t _cureTime = 0;
    int32_t _cureRemainTime = 0;
    int32_t _curTotalTime = 0;
    bool bound_ = false;
};

}  // namespace wendle
