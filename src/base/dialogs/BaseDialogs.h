// The registration of the home base's and the player's dialogs: buildings, factories, research, the backpack, the
// account, VIP and chat dialogs, which several screen libraries open.
#pragma once

namespace wendle {

/// Registers every dialog of this library with the dialog registry (each once).
void RegisterBaseDialogs();

}  // namespace wendle
