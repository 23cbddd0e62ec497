// The base of the overlay widgets drawn over a map object.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}  // namespace eng

namespace wendle {

struct IMapUICtrl;

/// A widget over a map object: attached to its holder while initialised, placed at the
/// holder's view position. A holder destroyed while the widget is attached is no holder any more:
/// the widget stays where it was last placed and detaches from nothing.
///
/// The four virtual operations are in the design's slot order; the overlay host calls
/// `Initialize`, then the kind's start operation, and `UnInitialize` when it takes the widget back.
class MapSceneChildUI : public eng::Component {
public:
    /// Attaches the widget to `holder`, moves it under `parent` (when given), shows it and places it.
    virtual void Initialize(IMapUICtrl* holder, eng::Transform* parent = nullptr);
    /// Detaches the widget from its holder and hides it.
    virtual void UnInitialize();
    /// Re-places the widget at its holder's view position; nothing without a holder.
    virtual void UpdatePosition();
    /// Asks the overlay to close the widget (`CEvent.CloseMapSceneChildUI`); the overlay recycles
    /// it before this returns.
    virtual void CloseUI();
    /// The holder, or null while detached and once the holder is destroyed.
    [[nodiscard]] IMapUICtrl* Holder() const { return holder_.get(); }
    /// Moves the widget to the end of its parent's children, drawn above its siblings.
    void SetTop();
    /// Moves the widget to the front of its parent's children, drawn below its siblings.
    void SetBottom();

protected:
    void OnDestroy() override;
    /// Makes `parent` (when given) the widget's parent and activates the widget.
    void ParentAndShow(eng::Transform* parent);
    /// Puts the widget at (p.x, p.y, 0) in the world, then at local depth 0, so it lies in the
    /// plane of its root.
    void PlaceAt(eng::Vector2 p);

private:
    // The record the widget is attached to. Records go without detaching their widgets (a
    // building removed while its tip is open), so the widget keeps the record's life with it.
    eng::Ref<IMapUICtrl> holder_;
};

}  // namespace wendle
