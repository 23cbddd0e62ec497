// The registration of the campaign screens' dialogs and widgets.
#pragma once

namespace wendle {

/// Registers every campaign dialog and widget class with the dialog registry (once; later calls do nothing).
void RegisterCampaignDialogs();

}  // namespace wendle
