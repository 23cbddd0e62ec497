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
    /// The queue of commands not yet taken. It is shared with whoever fills it, so a thread that
    /// queues never touches the component, which may be destroyed meanwhile.
    class CmdQueue {
    public:
        CmdQueue();
        /// Appends `cmd` (null is ignored). Any thread.
        void Push(std::shared_ptr<IQueueCmd> cmd);
        /// Takes the first command, or null. Any thread.
        std::shared_ptr<IQueueCmd> Pop();
        /// True when no command is queued. Any thread.
        [[nodiscard]] bool Empty() const;
        /// Drops every queued command. Any thread.
        void Clear();

    private:
        mutable std::mutex lock_;                       ///< held for one operation
        std::deque<std::shared_ptr<IQueueCmd>> items_;  ///< oldest first
    };

    OneByOne();
    /// The component takes its commands from `queue` (a fresh one when null).
    void SetQueue(std::shared_ptr<CmdQueue> queue);
    /// True while a command is current or queued.
    [[nodiscard]] bool Busy() const;

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Routine Runner();

    std::shared_ptr<CmdQueue> queue_;        ///< commands not yet taken
    std::shared_ptr<IQueueCmd> currentCmd_;  ///< the command being run, kept alive
    eng::Routine current;                    ///< its routine, or none
};

}  // namespace wendle
