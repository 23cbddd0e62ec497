// The registration of the player screens' dialogs: stores, passes, quests, rankings, trigger gifts, mail.
#pragma once

namespace wendle {

/// Registers the dialogs of the player screens library with the dialog registry (once each).
void RegisterPlayerDialogs();

}  // namespace wendle
