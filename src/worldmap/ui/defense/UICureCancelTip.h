// The hospital's cure-cancel tip: asks before the running cure is cancelled.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

/// Added by the hospital dialog to its "goCureCancel" node; the confirmation fires `CEvent.ConfirmCureCancel`.
class UICureCancelTip : public eng::Component {
public:
    /// Finds the buttons below this node and binds them (once).
    void Bind();
    void OnCloseClick();
    void OnCancelClick();
    void OnConfirmClick();

    eng::Ref<eng::Button> _btnCancel;
    eng::Ref<eng::Button> _btnConfirm;
    eng::Ref<eng::Button> _btnClose;

private:
    bool bound_ = false;
};

}  // namespace wendle
