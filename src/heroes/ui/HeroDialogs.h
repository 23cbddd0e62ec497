// The registration of the hero screens' dialogs and cells, which the hall, the quest jumps and the other screens
// open and place by name.
#pragma once

namespace wendle {

/// Registers the hero cells and the hero dialogs with the dialog registry and the layout type table (once).
void RegisterHeroDialogs();

}  // namespace wendle
