// The campaign screen's top-left panel.
#include "battle/campaign/ui/screen/UICampaignTopLeft.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "base/BagMgr.h"
#include "battle/campaign/CampaignData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignTopLeft;

// Shows a campaign's name and stage line and answers two buttons, one with a help dialog and one
// with an item-count pop-up. The field table registered here names the four widgets the layout
// supplies. Awake ties the buttons to their handlers, while ShowContent writes the texts from
// _campaignData, which this code reads but does not set. The handlers need no campaign data: the
// pop-up asks the bag for its counts at each press.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignTopLeft",
                      {MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtStage>("_txtStage", "Text"),
                       MemberComponentRef<eng::Button, &T::_btnInfo>("_btnInfo", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnPropInfo>("_btnPropInfo", "Button")});
}

// Initialising this constant runs the lambda, which hands over RegisterFields during static
// initialisation without a call from elsewhere. The value itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Clears the button's listeners before adding one, so binding twice still gives one call per
// click. A null button is skipped.
void Bind(eng::Button* button, UICampaignTopLeft* panel, void (UICampaignTopLeft::*method)()) {
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>(panel, method));
    }
}

}  // namespace

void UICampaignTopLeft::RegisterClass() {}

void UICampaignTopLeft::Awake() {
    Bind(_btnInfo.get(), this, &UICampaignTopLeft::ShowInfo);
    Bind(_btnPropInfo.get(), this, &UICampaignTopLeft::ShowPropInfo);
}

void UICampaignTopLeft::ShowContent() {
    if (!_campaignData) {
        return;
    }
    widget_show::SetText(_txtTitle.get(), _campaignData->Name());
    // No space follows the colon: a localized "Stage 3" and the name "Dawn" give "Stage 3:Dawn".
    widget_show::SetText(_txtStage.get(), Localization::GetText("campaign_text_123", _campaignData->CurStage()) + ":" +
                                              _campaignData->StageName());
}

void UICampaignTopLeft::ShowInfo() {
    if (CUIManager* ui = CUIManager::Current()) {
        CommonTextDialogData data(Localization::GetText("campaign_text_268"),
                                  Localization::GetText("campaign_text_269"));
        // std::any gives its content back only under its exact type, so a reader must ask for
        // CommonTextDialogData.
        ui->OpenUI<UICommonTextDialog>(std::make_shared<UIContex>(std::any(std::move(data))), true);
    }
}

void UICampaignTopLeft::ShowPropInfo() {
    BagMgr* bag = BagMgr::Instance();
    // Without a bag each count is 0 and the pop-up still opens.
    auto count = [bag](int32_t id) { return bag ? bag->GetResNum(EType::TYPE_ITEM, id) : int64_t{0}; };
    const std::string counts =
        Localization::GetText("campaign_text_334", count(kItems[0]), count(kItems[1]), count(kItems[2]));
    std::vector<UIPopItemData> rows(2);
    rows[0].title = Localization::GetText("campaign_text_332");
    rows[1].title = counts;
    // The pop-up is placed at the button, or at the panel itself when the layout has no such
    // button.
    const eng::Vector3 at = _btnPropInfo ? _btnPropInfo->transform().position() : transform().position();
    UIPopItem::Show(at, std::move(rows));
}

}  // namespace wendle
