// The base of the overlay widgets drawn over a map object.
#pragma once

#include "engine/scene/Component.h"

namespace wendle {

struct IMapUICtrl;

/// A widget over a map object: attached to its holder while initialised, placed at the
/// holder's view position.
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
    [[nodiscard]] IMapUICtrl* Holder() const { return holder_; }

protected:
    void OnDestroy() override;

private:
    IMapUICtrl* holder_ = nullptr;  // the record the widget is attached to
};

}  // namespace wendle
