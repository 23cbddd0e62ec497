// The registration of the activity screens' dialogs and pages.
#pragma once

namespace wendle {

/// Registers every dialog and page class of the activity screens with the dialog registry (once each).
void RegisterActivitiesDialogs();

}  // namespace wendle
