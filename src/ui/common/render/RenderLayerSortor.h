// Orders renderers by where their objects stand on screen, with one shared list and one
// incremental exchange sort per frame for all of them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
class Transform;
}  // namespace eng

namespace wendle {

/// Where a sortor stands in the shared list.
enum class RenderLayerSortItemState : uint8_t {
    Invalid = 0,  ///< not in the list
    Added = 1,    ///< in the list and live
    Removed = 2,  ///< still in the list, dropped by the next pass
};

/// (sic) the design's name. While enabled it is listed in one list shared by all sortors; a
/// scheduler task runs `UpdateAllItems` every frame from the first enabling until a pass finds
/// the list empty. Each pass gives the renderers of the k-th listed sortor the sorting order k:
/// objects lower on the screen draw later (in front), at equal height the one further left.
/// The list is sorted by at most one forward and one backward exchange pass per frame, so after
/// large moves the order settles over a few frames. The list holds liveness handles: a sortor
/// destroyed before the next pass is dropped without being read.
class RenderLayerSortor : public eng::Component {
public:
    // ---- layout fields ----
    std::vector<eng::Ref<eng::Renderer>> Renderers;  ///< ordered together (set while authoring: `Reset`)

    RenderLayerSortItemState State = RenderLayerSortItemState::Invalid;  ///< place in the list
    float SortParam = 0;  ///< the key of the last pass: x × -0.001 - y of its world position

    /// The per-frame pass over every listed sortor (the scheduler task).
    static void UpdateAllItems();
    /// The set-up while authoring: `Renderers` becomes every renderer of the subtree on active
    /// objects.
    void Reset();

    /// The shared list: its storage (room for 64 at first, doubled when an entry is appended to a
    /// full list; unused places are empty) and the entries in use.
    [[nodiscard]] static const std::vector<eng::Ref<RenderLayerSortor>>& ItemArray();
    [[nodiscard]] static int32_t ItemCnt();
    /// True while the per-frame pass is scheduled.
    [[nodiscard]] static bool _isUpdating();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    eng::Transform* transform_ = nullptr;  ///< remembered on creation
};

}  // namespace wendle
