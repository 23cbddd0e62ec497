// The process-wide runner of routines, with its command queues and its deferred destruction.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "app/CLoopObject.h"
#include "app/IQueueCmd.h"
#include "app/OneByOne.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"

namespace wendle {

/// Runs routines side by side on its driver, starts queued commands together in the late
/// frame, runs the one-by-one queue through its `OneByOne` component, and destroys engine
/// objects recorded from any thread on the main thread, one per frame. Each of the three
/// collections has a lock of its own, held for one operation and never nested.
class CCoroutineEngine : public CLoopObject {
public:
    CCoroutineEngine();
    ~CCoroutineEngine() override;

    using CLoopObject::Dispose;

    /// Starts `routine` at once on the driver and returns its handle (empty when the driver
    /// is gone).
    eng::RoutineHandle Execute(eng::Routine routine);
    /// Stops a routine started on the driver.
    void Stop(eng::RoutineHandle routine);
    /// Stops every routine started on the driver and empties the late-frame queue; the
    /// one-by-one runner, its queue and its current command go on.
    void StopAll();
    /// Queues `cmd` for the next late-frame start, or with `oneByOne` for the one-by-one
    /// runner. Any thread.
    void AddQueueCmd(std::shared_ptr<IQueueCmd> cmd, bool oneByOne);
    /// True while the one-by-one runner has a current or a queued command.
    [[nodiscard]] bool HasOneByOne() const;
    /// Records `obj` for destruction on the main thread. Any thread, while `obj` is alive.
    void SafeDestroy(eng::SceneObject* obj);
    /// The same for a component.
    void SafeDestroy(eng::Component* obj);
    /// Destroys the most recently recorded object, when it still exists; nothing when none is
    /// recorded.
    void SafeDestroyUnusedObject();

    /// Destroys one recorded object.
    void Update() override;
    /// Starts every queued command, in queue order, also those queued while starting.
    void LateUpdate() override;

protected:
    /// Stops every routine, disposes the loop object (the driver goes, with the one-by-one
    /// runner), empties the late-frame queue and destroys every recorded object, last first.
    void Dispose(bool disposed) override;

private:
    /// One recorded object: a scene object or a component.
    struct Unused {
        eng::Ref<eng::SceneObject> object;   ///< set for a scene object
        eng::Ref<eng::Component> component;  ///< set for a component
    };
    static eng::Routine Run(std::shared_ptr<IQueueCmd> cmd);
    static void DestroyUnused(const Unused& unused);
    void Record(Unused unused);

    mutable std::mutex queueLock_;                  ///< guards `queue_`
    std::deque<std::shared_ptr<IQueueCmd>> queue_;  ///< commands for the next late frame
    std::mutex unusedLock_;                         ///< guards `unusedObjectList_`
    std::vector<Unused> unusedObjectList_;          ///< objects to destroy, oldest first
    /// The one-by-one queue, shared with the runner so that any thread can fill it; kept for the
    /// engine's life, so a command queued after disposal is held and never run.
    std::shared_ptr<OneByOne::CmdQueue> onebyoneQueue_ = std::make_shared<OneByOne::CmdQueue>();
    eng::Ref<OneByOne> onebyone_;  ///< the one-by-one runner on the driver (main thread only)
};

}  // namespace wendle
