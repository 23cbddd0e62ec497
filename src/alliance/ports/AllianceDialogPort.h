// The alliance dialog as the alliance manager reaches it: handing an open dialog a new alliance to show.
#pragma once

#include "app/ports/AlliancePort.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// Filled by the alliance dialog (`UIAlliance`); the default shows nothing.
class AllianceDialogPort : public ServiceSlot<AllianceDialogPort> {
public:
    virtual ~AllianceDialogPort() = default;
    /// `UIAlliance.ShowAllianceWithData`: the shown dialog switches to the alliance of `param`.
    virtual void ShowAllianceWithData(const UIAllianceOpenParam& param) { (void)param; }
};

}  // namespace wendle
