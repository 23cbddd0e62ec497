// The registration of the base store's dialogs and components.
#pragma once

namespace wendle {

/// Registers the store dialog and its parts with the dialog registry (once each).
void RegisterStoresDialogs();

}  // namespace wendle
