// The base of the overlay widgets drawn over a map object.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

struct IMapUICtrl;

/// A widget over a map object: attached to its holder while initialised, placed at the
/// holder's view position. A holder destroyed while the widget is attached is no holder any more:
/// the widget stays where it was last placed and detaches from nothing.
class MapSceneChildUI : public eng::Component {
public:
    /// Attaches the widget to `holder`, shows it and places it.
    void Initialize(IMapUICtrl* holder);
    /// Re-places the widget at its holder's view position.
    virtual void UpdatePosition();
    /// Asks the overlay to close the widget (`CEvent.CloseMapSceneChildUI`).
    virtual void CloseUI();
    /// Detaches the widget from its holder and hides it.
    void UnInitialize();
    /// The holder, or null while detached and once the holder is destroyed.
    [[nodiscard]] IMapUICtrl* Holder() const { return holder_.get(); }

protected:
    void OnDestroy() override;

private:
    // The record the widget is attached to. Records go without detaching their widgets (a
    // building removed while its tip is open), so the widget keeps the record's life with it.
    eng::Ref<IMapUICtrl> holder_;
};

}  // namespace wendle
