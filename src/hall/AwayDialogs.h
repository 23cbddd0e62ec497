// The registration of the dialogs the battle, world-map, alliance-city, visit and level-editing states open.
#pragma once

namespace wendle {

/// Registers the battle screens and result screens, the hero-arena screen, the world map's main face, the
/// alliance city's screen, the visit header and the level editor with the dialog registry (once), so the
/// states that take the player away from the own base find them by name.
void RegisterAwayDialogs();

}  // namespace wendle
