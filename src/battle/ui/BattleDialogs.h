// The registration of the screens over a battle and after it, and of the battle modes' dialogs.
#pragma once

namespace wendle {

/// Registers the battle screens (the control, replay and defence HUDs, the deploy screens, the result and replay-end
/// screens) and the battle modes' dialogs (the bandit event's) with the dialog registry (once), so the battle states
/// and the hall's entries find them by name.
void RegisterBattleDialogs();

}  // namespace wendle
