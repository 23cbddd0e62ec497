// GameContext: the object that owns one running match of the legacy engine and takes its logic frames.
#pragma once

#include <memory>

#include "legacy/GameMode.h"

namespace wendle::legacy {

class IFrameSynchr;

/// One match: its synchroniser and its progress flags. Logic frames reach `UpdateFrame` through
/// the synchroniser's frame action. The current context is kept by `GameStuff`.
class GameContext {
public:
    virtual ~GameContext();

    /// The context for `mode`: the first class the type registry lists under GameContext whose
    /// mode marker is `mode`, made new, or else a new `EmptyGameContext`. Either way it becomes
    /// `GameStuff::GameContext`, replacing (and ending) the one before. No context class is
    /// registered, so it is an `EmptyGameContext` for every mode.
    static GameContext* Create(GameMode mode);

    /// Makes a new local synchroniser, whose frame action is this context's `UpdateFrame`. It
    /// leaves it uninitialised and unstarted: the driver does both.
    void Initialize();
    /// Advances the synchroniser (when there is one) by `dt` real seconds, as many frames as
    /// they pay for.
    void UpdateLogic(float dt);
    /// One logic frame; nothing here.
    virtual void UpdateFrame(float dt) { (void)dt; }

    /// The synchroniser that drives this context; null until `Initialize`.
    [[nodiscard]] IFrameSynchr* FrameSynchr() const { return frameSynchr_.get(); }

    bool Started = false;     ///< the match has started
    bool WantFinish = false;  ///< a finish was asked for (nothing reads it)
    bool Finished = false;    ///< the match has finished

private:
    std::unique_ptr<IFrameSynchr> frameSynchr_;  ///< `FrameSynchr`
};

}  // namespace wendle::legacy
