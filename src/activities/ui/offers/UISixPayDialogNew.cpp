// The six-pay hero offer's registration.
#include "activities/ui/offers/UISixPayDialogNew.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UISixPayDialogNew::RegisterClass() { DialogRegistry::Register<UISixPayDialogNew, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
