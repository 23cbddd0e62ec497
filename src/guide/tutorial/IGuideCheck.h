// The interface of a tutorial check: one condition a step waits for.
#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace wendle {

/// One condition a tutorial step waits for. The multi-check runs it (`Check`), hears when it is over through its
/// over callbacks, and clears it when the node that holds it goes.
class IGuideCheck {
public:
    /// Receives the check that is over.
    using OverHandler = std::function<void(IGuideCheck& check)>;

    virtual ~IGuideCheck() = default;

    /// Installs the check, waits for its condition, then uninstalls it and reports.
    [[nodiscard]] virtual eng::Routine Check() = 0;
    /// Drops what the check holds.
    virtual void Clear() = 0;
    /// Subscribes `handler` under `owner` (one entry per owner; a new one replaces it).
    virtual void AddOverCallback(const void* owner, OverHandler handler) = 0;
    /// Unsubscribes what `owner` subscribed; nothing when it has nothing.
    virtual void RemoveOverCallback(const void* owner) = 0;
    /// Marks the check finished from outside.
    virtual void ForceOver() = 0;

protected:
    IGuideCheck() = default;
    IGuideCheck(const IGuideCheck&) = default;
    IGuideCheck& operator=(const IGuideCheck&) = default;
};

}  // namespace wendle
