// The base of panels that a dialog shows and hides inside itself.
#pragma once

#include <any>
#include <vector>

#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace wendle {

class UILink;

/// Shown with arguments and hidden by the dialog that holds it; the event subscriptions it owns
/// go when it hides.
class UICommonBaseCom : public eng::Component, public CEventOwner {
public:
    /// Activates the panel, keeps `args`, then `RegisterEvent` and `OnShow`.
    void Show(std::vector<std::any> args);
    /// Drops every subscription it owns, `UnRegisterEvent`, deactivates it, then `OnHide`.
    void Hide();
    /// `Hide`, then `OnDispose`.
    void Dispose();

protected:
    /// Finds the panel's `UILink`, then `OnAwake`.
    void Awake() override;

    virtual void RegisterEvent() {}
    virtual void UnRegisterEvent() {}
    virtual void OnAwake() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnDispose() = 0;

    UILink* _uiLink = nullptr;   ///< the panel's name look-up
    std::vector<std::any> args;  ///< what `Show` was given
};

}  // namespace wendle
