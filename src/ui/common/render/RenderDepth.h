// Puts a fixed sorting layer and order on its object's canvas or renderers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
}

namespace wendle {

/// Applies `SortingLayer` and `SortingOrder` on creation, on start and when enabled, as `Mode`
/// says: with `IsUI` to its object's canvas, else to `Renderers`, or to every renderer of the
/// subtree when that list is empty.
class RenderDepth : public eng::Component {
public:
    /// When it applies by itself (flags).
    enum ApplyMode : uint32_t {
        Manual = 0,       ///< only through `Refresh`
        AtCreation = 1,   ///< on creation
        AtStart = 2,      ///< before its first frame
        WhenEnabled = 4,  ///< every time it is enabled
    };

    // ---- layout fields ----
    uint32_t Mode = AtCreation;                      ///< `ApplyMode` flags
    bool IsUI = false;                               ///< drive the object's canvas
    std::string SortingLayer = "Default";            ///< layer applied
    int32_t SortingOrder = 0;                        ///< order applied
    std::vector<eng::Ref<eng::Renderer>> Renderers;  ///< renderers driven (empty: the subtree's)

    /// Applies now.
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
};

}  // namespace wendle
