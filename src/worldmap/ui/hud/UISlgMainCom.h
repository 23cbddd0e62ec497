// The base of the world-map HUD's child widgets, shown and hidden together with the HUD.
#pragma once

#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace wendle {

class UILink;

/// A child widget of the world-map HUD: the HUD collects the ones active at its creation and passes its own showing
/// and hiding on to them. Each subclass fills the six steps; showing activates the widget's object first, hiding drops
/// every subscription the widget owns and deactivates it.
class UISlgMainCom : public eng::Component, public CEventOwner {
public:
    /// Activates the widget's object, subscribes and runs the show step.
    void Show();
    /// Drops every subscription of the widget, runs the unsubscribe step, deactivates the object, runs the hide step.
    void Hide();
    /// `Hide`, then the dispose step.
    void Dispose();

    /// The widget's own binder (on its object), or null.
    [[nodiscard]] UILink* Link() const { return _uiLink; }

protected:
    virtual void RegisterEvent() = 0;    ///< subscribes to the events it follows
    virtual void UnRegisterEvent() = 0;  ///< the own unsubscribe step
    virtual void OnAwake() = 0;          ///< creation, after the widgets are bound
    virtual void OnShow() = 0;           ///< shown
    virtual void OnHide() = 0;           ///< hidden
    virtual void OnDispose() = 0;        ///< disposed

    /// Fills the widget's members and wires its clicks from its own table over `link` (its binder), right before
    /// `OnAwake`; a widget without a table binds nothing. A subclass binds with `BindWidgets(Bindings(), *this, link)`.
    virtual void BindOwnWidgets(UILink& link) { (void)link; }

    /// `Create`.
    void Awake() override;

    UILink* _uiLink = nullptr;  ///< the widget's own `UILink`

private:
    /// Once: takes the binder on the widget's own object, binds the widgets over it, then runs `OnAwake`.
    void Create();

    bool created_ = false;  ///< `Create` ran
};

}  // namespace wendle
