// A clear button for an input field: shown while the field holds text, and empties it.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class InputField;
}  // namespace eng

namespace wendle {

/// Binds its button to clear the field, and shows the button exactly while the field's text
/// is not empty (checked each late frame).
class InputClearBtn : public eng::Component {
public:
    eng::Ref<eng::InputField> Input;  ///< the field; absent: the nearest on the own object or above
    eng::Ref<eng::Button> Btn;        ///< the button; absent: the first on the own object or below

    /// Empties the field, then fires its end-of-edit event with the empty text.
    void OnClickBtn();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eng::Ref<eng::Button> bound_;  ///< the button whose click this component listens to
};

}  // namespace wendle
