// The campaign screen's bottom-left panel.
#include "battle/campaign/ui/screen/UICampaignBotLeft.h"

#include <any>

#include "app/ports/DialogsPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/ui/info/UICampaignMsgCom.h"
#include "battle/campaign/ui/info/UICampaignScoreCom.h"
#include "battle/campaign/ui/map/UICampaignStageItem.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignBotLeft;

// Pairs each name in the layout with the member it fills. The strings are lookup keys, so renaming
// a member here without its layout name breaks the pairing.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICampaignBotLeft",
        {MemberComponentRef<eng::Button, &T::_btnDesc>("_btnDesc", "Button"),
         MemberComponentRef<eng::Button, &T::_btnProcess>("_btnProcess", "Button"),
         MemberObjectRef<&T::_goStegeTemp>("_goStegeTemp"), MemberObjectRef<&T::_goStegeContent>("_goStegeContent"),
         MemberComponentRef<UICampaignMsgCom, &T::_goMsgContent>("_goMsgContent", "UICampaignMsgCom"),
         MemberComponentRef<UICampaignScoreCom, &T::_goScoreRewardCom>("_goScoreRewardCom", "UICampaignScoreCom")});
}

// The bool has no reader: its initialiser exists to hand `RegisterFields` to the type table while
// the program's statics are set up.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Clears the button's listeners before adding one, so binding twice still gives one call per
// click; listeners added elsewhere are dropped too. A button absent from the layout is skipped.
void Bind(eng::Button* button, UICampaignBotLeft* panel, void (UICampaignBotLeft::*method)()) {
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(panel, method));
    }
}

}  // namespace

void UICampaignBotLeft::RegisterClass() {}

void UICampaignBotLeft::Awake() {
    Bind(_btnDesc.get(), this, &UICampaignBotLeft::OnClickDesc);
    Bind(_btnProcess.get(), this, &UICampaignBotLeft::OnClickProcess);
}

void UICampaignBotLeft::ShowContent() {
    if (!_campaignData) {
        return;
    }
    // Read again on each refresh and before `InitStageProcess`, which takes the stage count from
    // this member and not from the model.
    _maxStage = _campaignData->MaxStage();
    if (UICampaignMsgCom* msg = _goMsgContent.get()) {
        msg->Show(_campaignData);
    }
    if (UICampaignScoreCom* score = _goScoreRewardCom.get()) {
        score->Show(_campaignData);
    }
    InitStageProcess();
}

// `_listItem` goes in as the panel's own list, so the items made on one refresh are there for the
// next. Called before the first `ShowContent`, it passes a stage count of 0.
void UICampaignBotLeft::InitStageProcess() {
    UICampaignStageItem::ShowStrip(_listItem, _goStegeTemp.get(), _goStegeContent.get(), _maxStage, _campaignData);
}

void UICampaignBotLeft::OnClickDesc() {}

void UICampaignBotLeft::OnClickProcess() {
    if (!_campaignData) {
        return;
    }
    // The dialog receives the campaign's ID, not the model. The context lives on this function's
    // stack, so its address is good only until the function returns.
    DialogContext context;
    context.customContex = _campaignData->ID;
    DialogsPort::Current()->OpenUI("UICampaignStage", &context, false);
}

}  // namespace wendle
