// A campaign's arrival pop-up.
#include "hall/UICampaignPopUp.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct UICampaignPopUpSlot {
    eng::Ref<UICampaignPopUp> _instance;  ///< the open dialog
};

[[maybe_unused]] const bool kRegistered = [] {
    UICampaignPopUp::RegisterClass();
    return true;
}();

}  // namespace

void UICampaignPopUp::RegisterClass() { DialogRegistry::Register<UICampaignPopUp, CGameUI>(kResKey, true, {}); }

UICampaignPopUp* UICampaignPopUp::Instance() {
    UICampaignPopUp* ui = eng::Global<UICampaignPopUpSlot>()._instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UICampaignPopUp::Awake() {
    CGameUI::Awake();
    eng::Global<UICampaignPopUpSlot>()._instance = this;
}

void UICampaignPopUp::OnDestroy() {
    CGameUI::OnDestroy();
    if (eng::Global<UICampaignPopUpSlot>()._instance.get() == this) {
        eng::Global<UICampaignPopUpSlot>()._instance = nullptr;
    }
}

}  // namespace wendle
