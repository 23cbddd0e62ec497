// A map object that carries overlay widgets: its tip kind, view position, timer and widget list.
#pragma once

#include <cstdint>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/math/Vector2.h"

namespace wendle {

class MapSceneChildUI;

/// The widget holder of a map object; the operations are in the interface's slot order (the
/// generic look-ups of one widget kind are templates of the implementers).
struct IMapUICtrl {
    virtual ~IMapUICtrl() = default;
    [[nodiscard]] virtual UITipType CurTipType() const = 0;
    virtual void SetCurTipType(UITipType type) = 0;
    [[nodiscard]] virtual eng::Vector2 VPosition() const = 0;
    virtual void SetVPosition(eng::Vector2 position) = 0;
    /// Seconds left of the object's current timed activity.
    [[nodiscard]] virtual int32_t GetRemainTime() = 0;
    /// The object's config type id.
    [[nodiscard]] virtual int32_t GetTypeID() = 0;
    virtual void AddUIData(MapSceneChildUI* ui) = 0;
    virtual void RemoveUIData(MapSceneChildUI* ui) = 0;
    /// Closes every attached widget, the last first.
    virtual void CloseAllUI() = 0;
};

}  // namespace wendle
