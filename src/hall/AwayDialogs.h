// The registration of the dialogs the visit and level-editing states open.
#pragma once

namespace wendle {

/// Registers the visit header and the level editor with the dialog registry (once), so the states that take the
/// player away from the own base find them by name. (The alliance city's screen registers with the alliance's.)
void RegisterAwayDialogs();

}  // namespace wendle
