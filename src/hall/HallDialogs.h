// The registration of the hall's dialogs, which the hall opens by name.
#pragma once

namespace wendle {

/// Registers the hall main screen, the base overlay, the level-up pop-up, the windows the hall reopens after a fight,
/// the arrival pop-ups and every other dialog and page of the hall library (weapon centre, repairs, the bunker
/// garrison) with the dialog registry (once). The base dialogs the hall opens register with their own library.
void RegisterHallDialogs();

}  // namespace wendle
