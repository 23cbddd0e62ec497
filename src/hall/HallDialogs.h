// The registration of the hall's dialogs, which the hall opens by name.
#pragma once

namespace wendle {

/// Registers the hall main screen, the base overlay, the level-up pop-up, the windows the hall reopens after a fight
/// and the arrival pop-ups with the dialog registry (once).
void RegisterHallDialogs();

}  // namespace wendle
