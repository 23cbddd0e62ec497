// The bounded wait of a dialog opened by name: until it is open, or its open is no longer under way.
#pragma once

#include <string>

#include "engine/routine/Routine.h"

namespace wendle {

struct DialogContext;

/// Opens the dialog registered under `name` through the dialogs' port (behind the waiting screen when `needwait`;
/// null `context`: none, read when the routine is first awaited) and ends once the open has settled: the dialog is
/// open, or the dialog manager no longer loads it (the open failed, or the dialog went again at once). The manager's
/// own loading state bounds the wait, never a count of frames, so an open that can never end in an instance never
/// holds its caller. Whether it opened is `DialogsPort::Current()->IsUIOpen(name)` once the routine has ended.
[[nodiscard]] eng::Routine OpenDialogSettled(std::string name, const DialogContext* context, bool needwait);

}  // namespace wendle
