// The registration of the dialogs the alliance-city, visit and level-editing states open.
#pragma once

namespace wendle {

/// Registers the alliance city's screen, the visit header and the level editor with the
/// dialog registry (once), so the states that take the player away from the own base find them by name.
void RegisterAwayDialogs();

}  // namespace wendle
