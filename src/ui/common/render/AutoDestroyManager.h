// One process-wide queue that hands scene objects back to the pools at given times.
#pragma once

#include "engine/core/Life.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"
#include "util/io/RingBuffer.h"

namespace wendle {

/// Made on first access under "Boot" and living for the rest of the process. Its queue is kept
/// sorted by time on insertion, so each late frame looks at the first entry only; equal times
/// come back in the order they were added.
class AutoDestroyManager : public MonoSingleton<AutoDestroyManager>, public AutoCreateSingletonAttribute {
public:
    /// One queued object.
    struct GoDestroyInfo {
        eng::Ref<eng::SceneObject> Go;  ///< the object (tests absent once destroyed, so it is skipped)
        float Time = 0;                 ///< game-clock seconds at which to hand it back
    };

    /// Queues `go` to be handed back `delay` seconds of game time from now; nothing for null.
    void Add(eng::SceneObject* go, float delay);
    /// Number of queued objects.
    [[nodiscard]] int Count() const { return _destroyRingBuffer.Count(); }

protected:
    void LateUpdate() override;

private:
    RingBuffer<GoDestroyInfo> _destroyRingBuffer;  // earliest first
};

}  // namespace wendle
