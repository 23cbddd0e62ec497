// The registration of the alliance's dialogs.
#pragma once

namespace wendle {

/// Registers the alliance dialog and the alliance-war hub with the dialog registry (once each). Call it after the
/// types of the panels that the alliance dialog hosts are registered, so that its layout carries them.
void RegisterAllianceDialogs();

}  // namespace wendle
