// Copies the sorting layer and order of a canvas or renderer onto its own object, plus an offset.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Canvas;
class Renderer;
}  // namespace eng

namespace wendle {

/// Takes the layer and order of `AttachCanvas` (or else `AttachRenderer`) and applies that layer
/// and the order plus `SortingOrderOffset` to its own object: its canvas with `IsUI`, else every
/// renderer of its subtree. It refreshes as `Mode` says; with `DelayRefresh` a refresh on
/// creation, start or enabling waits for the end of the frame (a newer one replaces a waiting one).
class RenderDepthOffset : public eng::Component {
public:
    /// When it refreshes by itself (flags).
    enum ApplyMode : uint32_t {
        AtCreation = 1,     ///< on creation
        AtStart = 2,        ///< before its first frame
        WhenEnabled = 4,    ///< every time it is enabled
        EachLateFrame = 8,  ///< every late frame, at once
    };

    // ---- layout fields ----
    uint32_t Mode = AtCreation;              ///< `ApplyMode` flags
    eng::Ref<eng::Canvas> AttachCanvas;      ///< the source, first choice
    eng::Ref<eng::Renderer> AttachRenderer;  ///< the source without a canvas
    bool IsUI = false;                       ///< drive the object's canvas
    bool DelayRefresh = true;                ///< wait for the end of the frame
    int32_t SortingOrderOffset = 0;          ///< added to the source's order (held to 32 bits)

    /// Applies now (nothing without a source).
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    void Trigger(uint32_t flag);
    eng::Routine RefreshAtEndOfFrame();
};

}  // namespace wendle
