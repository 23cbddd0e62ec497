// The base of every tutorial check: the install, wait and report sequence.
#pragma once

#include <utility>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/routine/Routine.h"
#include "events/CEventOwner.h"
#include "guide/tutorial/IGuideCheck.h"

namespace wendle {

/// The base of every check kind: `Check()` installs the check once it is not running, waits a frame at a time
/// until it is finished, then uninstalls it, which reports it to the over callbacks. A kind overrides `OnInstall`
/// only, which waits for its condition and marks the check finished. The field table lets a stored lesson restore
/// the kinds by class; the base stores nothing.
class BaseCheck : public IGuideCheck, public CEventOwner {
public:
    [[nodiscard]] eng::Routine Check() override;
    void Clear() override {}
    void AddOverCallback(const void* owner, OverHandler handler) override;
    void RemoveOverCallback(const void* owner) override;
    void ForceOver() override;

    /// The condition has been met (or the check was forced over).
    [[nodiscard]] bool IsFinish() const { return _isFinish; }
    /// The check is installed and running.
    [[nodiscard]] bool IsRun() const { return _isRun; }

    /// The field table of the base (generated).
    [[nodiscard]] static const eng::json::RecordInfo& Schema();
    /// The field table of the object's own class (generated for each kind).
    [[nodiscard]] virtual const eng::json::RecordInfo& GetSchema() const;

protected:
    BaseCheck() = default;
    BaseCheck(const BaseCheck&) = default;
    BaseCheck& operator=(const BaseCheck&) = default;

    /// Waits for the kind's condition; the base waits one frame and leaves the check unfinished.
    [[nodiscard]] virtual eng::Routine OnInstall();
    /// The kind's clean-up after reporting; the base waits one frame.
    [[nodiscard]] virtual eng::Routine OnUnInstall();

    bool _isFinish = false;  ///< the condition has been met
    bool _isRun = false;     ///< installed and running

private:
    eng::Routine Install();
    eng::Routine UnInstall();

    std::vector<std::pair<const void*, OverHandler>> OverCallback;  ///< in the order added
};

}  // namespace wendle
