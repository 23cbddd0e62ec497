// A campaign's arrival pop-up.
#include "hall/UICampaignPopUp.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// Enters the campaign pop-up in the dialog registry during static initialization, as a side effect
// of initializing this constant.
[[maybe_unused]] const bool kRegistered = [] {
    UICampaignPopUp::RegisterClass();
    return true;
}();

}  // namespace

void UICampaignPopUp::RegisterClass() { DialogRegistry::Register<UICampaignPopUp, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
