// A map object that carries overlay widgets: its tip kind, view position, timer and widget list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"

namespace wendle {

class MapSceneChildUI;

/// The widget holder of a map object; the operations are in the interface's slot order (the
/// generic look-ups of one widget kind are templates of the implementers).
///
/// A holder has a life that ends when it is destroyed, so a widget keeps it through an
/// `eng::Ref<IMapUICtrl>` and finds no holder once the record is gone, whether or not the record
/// closed its widgets first. Every holder gets this from the interface; none does anything for it.
struct IMapUICtrl {
    IMapUICtrl() = default;
    // A copy is another holder: it has a life of its own, which the original's end leaves going.
    IMapUICtrl(const IMapUICtrl&) {}
    IMapUICtrl& operator=(const IMapUICtrl&) { return *this; }
    virtual ~IMapUICtrl() { life_->End(); }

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
    /// The attached widgets in attach order (entries of destroyed widgets test as absent).
    [[nodiscard]] virtual const std::vector<eng::Ref<MapSceneChildUI>>& AttachedUI() const = 0;

    /// The first attached widget of kind T, or null.
    template <class T>
    [[nodiscard]] T* GetUIData() const {
        for (const auto& ui : AttachedUI()) {
            if (auto* t = dynamic_cast<T*>(ui.get())) {
                return t;
            }
        }
        return nullptr;
    }

    /// The holder's liveness, read by the handles that widgets keep.
    [[nodiscard]] const std::shared_ptr<eng::LifeToken>& Life() const { return life_; }

private:
    std::shared_ptr<eng::LifeToken> life_ = std::make_shared<eng::LifeToken>();
};

}  // namespace wendle
