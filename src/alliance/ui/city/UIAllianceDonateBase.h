// The family of donation panels: the preview of the points, the tip and the donate button.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

/// One tab's panel of the donation dialog; shown by its tab, it draws itself in `Show` and donates in `OnClick`.
class UIAllianceDonateBase : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtPreviewDonate;  ///< points the donation yields
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Button> _btnClick;  ///< the donate button

    /// Draws the panel (the flag is not read); the base draws nothing.
    virtual void Show(bool isShow) { (void)isShow; }
    /// Donates; the base does nothing.
    virtual void OnClick() {}

protected:
    void Awake() override;
};

}  // namespace wendle
