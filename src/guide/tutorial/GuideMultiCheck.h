// The checks of one tutorial node, run one after another until all are over.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "guide/tutorial/IGuideCheck.h"

namespace wendle {

/// Runs a node's checks strictly in list order on the `Scheduler`, each starting in the frame the one before it
/// reports, and tells through `IsOver` when all of them are. A node makes one per run.
class GuideMultiCheck {
public:
    GuideMultiCheck() = default;
    GuideMultiCheck(const GuideMultiCheck&) = delete;
    GuideMultiCheck& operator=(const GuideMultiCheck&) = delete;
    /// Unsubscribes from the check it still listens to, which may run on after this object, and
    /// ends a `Run` still scheduled at its next step without touching this object.
    ~GuideMultiCheck();

    /// Starts the first of `checks` and ends, at the earliest in its first step, once as many checks are over as
    /// were given.
    [[nodiscard]] eng::Routine Run(std::vector<std::shared_ptr<IGuideCheck>> checks);
    /// Clears every check that is not over and forgets both lists; a check already started runs on.
    void Clear();

    std::vector<std::shared_ptr<IGuideCheck>> StartChecks;  ///< not over yet, in run order; the first one runs
    std::vector<std::shared_ptr<IGuideCheck>> OverChecks;   ///< over, in the order they finished
    bool IsOver = false;                                    ///< all checks of the current run are over

private:
    void StartFirst();
    void OnCheckOver(IGuideCheck& check);
    void Unsubscribe();

    std::weak_ptr<IGuideCheck> subscribed_;  ///< the check whose over callback this one holds
    /// The started checks' routines. A check that reports in its first step starts the next one while its own
    /// handle is being stored, so handles must not move as more are added.
    std::deque<eng::RoutineHandle> routines_;
    /// Ends with this object; `Run` holds it, so a run outliving its check stops at its next step.
    std::shared_ptr<eng::LifeToken> life_ = std::make_shared<eng::LifeToken>();
};

}  // namespace wendle
