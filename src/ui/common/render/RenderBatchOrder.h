// Gives every distinct material of a sorting layer its own sorting order, so renderers that
// share a material share an order and draw in one batch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
}

namespace wendle {

/// On creation sets the sorting order of `Rdr` from its shared material: under one key (layer
/// name and base order) materials are numbered from `BaseOrder` × 1000 + 1 upward in the order
/// first seen. A renderer comes with it (a mesh renderer when the object has none).
class RenderBatchOrder : public eng::Component {
public:
    static constexpr int32_t OrderStep = 1000;  ///< orders per base order

    /// The orders given under one key.
    struct DynamicOrderInfo {
        int32_t BaseOrder = 0;                           ///< the first order of the key
        std::unordered_map<int32_t, int32_t> MatOrders;  ///< material instance id -> its order
    };
    using OrderDict = std::unordered_map<std::string, DynamicOrderInfo>;

    /// The renderer it needs.
    static void AddRequiredComponents(eng::SceneObject& o);

    // ---- layout fields ----
    eng::Ref<eng::Renderer> Rdr;  ///< the renderer ordered (set while authoring: `Reset`)
    int32_t BaseOrder = 0;        ///< the key's base order

    /// The order of material `matId` under (`layer`, `baseOrder`), numbering a new material next.
    /// Computed in 64 bits and held to the 32-bit range, so no authored base can overflow.
    [[nodiscard]] static int32_t GetOrder(int32_t matId, std::string_view layer, int32_t baseOrder);
    /// Sets `Rdr`'s sorting order from its shared material (nothing without a renderer or a live
    /// material).
    void ApplyOrder();
    /// The set-up while authoring: `Rdr` becomes the object's renderer, and a layer that is set
    /// and does not begin with "Batch" is replaced by "BatchFront" (in front of "Default", or on
    /// it with an order of 0 or more) or "BatchBack" (otherwise).
    void Reset();

    /// Every key's orders (process-wide, never cleared; read-only, for tests).
    [[nodiscard]] static const OrderDict& DynOrderDict();

protected:
    void Awake() override { ApplyOrder(); }
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
};

}  // namespace wendle
