// Animates the end of a text: one end character more at each step, then cut back.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

/// While enabled, every `AnimRate` seconds (the first step `AnimRate` after enabling) it adds
/// one `EndChar` to its text until the text ends in `MaxDotCnt` of them, then cuts it back to
/// `MinDotCnt`: "Loading" becomes "Loading.", "Loading..", "Loading...", "Loading.", ... It keeps
/// no counter: the end characters of whatever the text shows are its state, so a text replaced
/// meanwhile is animated from its new end. Counting and cutting go by UTF-16 code units.
class TextEndRepeatAnim : public eng::Component {
public:
    // ---- layout fields ----
    char16_t EndChar = u'.';  ///< the repeated end character (one UTF-16 unit, not a surrogate)
    int32_t MinDotCnt = 1;    ///< end characters left after a cut
    int32_t MaxDotCnt = 3;    ///< end characters at which the text is cut back
    float AnimRate = 0.5f;    ///< seconds between two steps (0 or less: a step every frame)

    eng::Ref<eng::Text> _text;  ///< its own object's text widget, taken on creation

    /// One step of the animation (nothing without a text widget).
    void StepAnim();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wendle
