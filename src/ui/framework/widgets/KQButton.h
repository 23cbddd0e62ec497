// A button that also reports double taps and a long press repeated while the finger stays down.
#pragma once

#include "engine/core/UiEvent.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Selectable.h"

namespace wendle {

/// Besides a click, raises `onDoubleClick` on the second tap of a double tap and `onLongPress`
/// on every frame once the finger has been down for `my_longPressTime` seconds of game time (a
/// press that long clicks nothing on release). Dialogs use it for buttons that use one item per
/// tap and keep using items while held.
class KQButton : public eng::Selectable, public eng::IPointerClickHandler {
public:
    using ButtonClickedEvent = eng::UiEvent<>;    ///< a click or a double click
    using ButtonLongPressEvent = eng::UiEvent<>;  ///< one frame of a long press

    ButtonClickedEvent m_OnClick;        ///< raised by a single tap
    ButtonLongPressEvent m_onLongPress;  ///< raised every frame of a long press
    ButtonClickedEvent m_onDoubleClick;  ///< raised by the second tap of a double tap
    bool my_isStartPress = false;        ///< a press is in progress
    float my_curPointDownTime = 0;       ///< game seconds at which the press began
    float my_longPressTime = 0.6f;       ///< hold seconds after which the long press fires
    bool my_longPressTrigger = false;    ///< the current press fired a long press
    float fadeDuration = 0.1f;           ///< the colour fade of a submit's pressed look, seconds

    [[nodiscard]] ButtonClickedEvent& onClick() { return m_OnClick; }
    [[nodiscard]] ButtonLongPressEvent& onLongPress() { return m_onLongPress; }
    [[nodiscard]] ButtonClickedEvent& onDoubleClick() { return m_onDoubleClick; }
    /// Replaces the click event.
    void SetOnClick(ButtonClickedEvent e) { m_OnClick = std::move(e); }
    void SetOnLongPress(ButtonLongPressEvent e) { m_onLongPress = std::move(e); }
    void SetOnDoubleClick(ButtonClickedEvent e) { m_onDoubleClick = std::move(e); }

    /// The hold time in seconds (sic: the design's name).
    void Setmy_longPressTime(float time) { my_longPressTime = time; }
    /// Raises `onClick` when the button is active and interactable.
    void Press();

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// A keyboard or controller submit: `Press`, then the pressed look for `fadeDuration`.
    void OnSubmit(eng::BaseEventData& e);

    /// What the control shows: pressed while a submit's fade runs, else its selection state.
    [[nodiscard]] SelectionState ShownState() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    eng::Routine OnFinishSubmit();

    bool submitPressed_ = false;  ///< a submit shows the pressed look
};

}  // namespace wendle
