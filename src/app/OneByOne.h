// The runner of the one-by-one queue: commands that run strictly one after another.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "app/IQueueCmd.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace wendle {

/// A component that runs its queued commands one at a time: each frame without a current
/// command it takes the first queued one; its own endless routine advances the current command
/// one step, waits as that step asked and then one frame more, and takes no other command
/// before that one has finished. So a command whose every step waits one frame advances every
/// second frame. The queue may be filled from any thread; the rest is main thread only.
class OneByOne final : public eng::Component {
public:
    OneByOne();

    /// Appends `cmd` to the queue. Any thread.
    void Enqueue(std::shared_ptr<IQueueCmd> cmd);
    /// True while a command is current or queued.
    [[nodiscard]] bool Busy() const;

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Routine Runner();

    mutable std::mutex lock_;                       ///< guards `queue_`, held for one operation
    std::deque<std::shared_ptr<IQueueCmd>> queue_;  ///< commands not yet taken
    std::shared_ptr<IQueueCmd> currentCmd_;         ///< the command being run, kept alive
    eng::Routine current;                           ///< its routine, or none
};

}  // namespace wendle
