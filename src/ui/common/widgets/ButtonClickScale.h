// The press-and-spring click feedback of buttons, with the click event that fires after it.
#pragma once

#include <cstddef>

#include "engine/core/Life.h"
#include "engine/core/UiEvent.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace wendle {

/// Shrinks its target while pressed and springs it back on release; a release on the object
/// fires `onClick` once the spring-back has ended (`_dur` seconds), a release off it fires
/// nothing. It ignores the button's interactable state: binding treats a button that is not
/// interactable as one that clicks through this component.
class ButtonClickScale : public eng::Component,
                         public eng::IPointerDownHandler,
                         public eng::IPointerExitHandler,
                         public eng::IPointerClickHandler {
public:
    eng::Ref<eng::Transform> Root;  ///< the object that is scaled (set in the layout); absent: the own one
    float TargrtScale = 0.9f;       ///< pressed scale as a factor of the rest scale (sic)
    bool AlphaHit = false;          ///< the own image lets touches on clear pixels through (set in the layout)
    bool AsLastSibling = false;     ///< the scaled object is drawn above its siblings while pressed

    /// The click event; it fires after the release animation.
    [[nodiscard]] eng::UiEvent<>& onClick() { return m_onClick; }
    /// Pressed scale = rest scale x `v`, with `v` clamped to [0.1, 2].
    void UpdateDownScale(float v);
    /// Springs back to the rest scale; with `bClick` the click event fires at the end.
    void Loosen(bool bClick);

    [[nodiscard]] eng::Vector3 SelfScale() const { return _selfScale; }  ///< the rest scale
    [[nodiscard]] eng::Vector3 DownScale() const { return _downScale; }  ///< the pressed scale
    [[nodiscard]] float Duration() const { return _dur; }                ///< seconds of each animation

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// Takes the scaled object and its rest state (once).
    void Prepare();
    /// The end of the release animation.
    void Released(bool bClick);

    eng::Vector3 _selfScale{1, 1, 1};    ///< rest scale, taken at start
    eng::Vector3 _downScale{1, 1, 1};    ///< pressed scale
    float _dur = 0.15f;                  ///< seconds of each scale animation
    size_t _idx = 0;                     ///< the scaled object's sibling position at start
    eng::Ref<eng::Transform> _tmpTra;    ///< the scaled object, fixed at start
    eng::Vector3 scaleVecter3{1, 1, 1};  ///< the scale found at start, restored after each release (sic)
    eng::UiEvent<> m_onClick;            ///< the click event
    bool prepared_ = false;              ///< the start step ran
};

}  // namespace wendle
