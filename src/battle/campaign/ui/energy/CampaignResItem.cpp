// The resource cell of the campaign screens.
#include "battle/campaign/ui/energy/CampaignResItem.h"

#include <string>

#include "app/Global.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = CampaignResItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The add button is built apart from the others because its optional flag has to be set before
    // the field is moved into the list.
    eng::UiField add = MemberComponentRef<eng::Button, &T::_btnAdd>("_btnAdd", "Button");
    add.optional = true;
    table.Register<T>("CampaignResItem",
                      {MemberComponentRef<eng::Image, &T::_imgResIcon>("_imgResIcon", "Image"), std::move(add),
                       MemberComponentRef<eng::Text, &T::_txtNum>("_txtNum", "Text")});
}

// The lambda runs while the program's globals are initialised, which hands RegisterFields over
// without any explicit call; the constant exists only to trigger that.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// Falls back to 0 while the table is not loaded, so an amount of 30 then reads 30/0 instead of
// failing.
int32_t EnergyCap() {
    const auto normal = JCNormal::Instance();
    return normal ? normal->normal.campaignstrengthmax : 0;
}

}  // namespace

void CampaignResItem::RegisterClass() {}

void CampaignResItem::Awake() {
    if (eng::Button* b = _btnAdd.get()) {
        // Clearing first keeps a single listener, so one click runs OnClickAdd once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClickAdd(); });
    }
}

void CampaignResItem::SetRes(EType type, int32_t id) {
    // The type is kept for the switch in OnClickAdd, and clearing _isNum turns a former energy
    // cell back into a resource cell; the id is used for the amount only.
    _type = type;
    _isNum = false;
    widget_show::SetText(_txtNum.get(), text::Format("{0:N0}", BagMgr::Instance()->GetResNum(type, id)));
}

void CampaignResItem::SetIcon(EType type, int32_t id) {
    // Changes the picture alone: what the add button does still depends on the last SetRes or
    // SetNum.
    const auto kind = static_cast<int32_t>(type);
    ImageRefHelperExt::SetSpriteDynamic(_imgResIcon.get(), Util::GetPaintNameFromType(kind, id),
                                        Util::GetPathRootFromType(kind, id), false, 1);
}

void CampaignResItem::SetNum(int64_t num) {
    _isNum = true;
    // Only the amount gets separators, so 1200 against a cap of 1500 reads 1,200/1500.
    widget_show::SetText(_txtNum.get(), text::Format("{0:N0}/{1}", num, EnergyCap()));
}

void CampaignResItem::SetAddEnable(bool isEnable) { widget_show::SetShown(_btnAdd.get(), isEnable); }

void CampaignResItem::OnClickAdd() {
    if (_isNum) {
        const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
        const auto normal = JCNormal::Instance();
        if (!campaign) {
            return;
        }
        // The list holds one price per purchase, so its size is the purchase limit: with 3 prices,
        // 2 purchases made still open the dialog, while 3 give the tip. A table that is not loaded
        // counts as no prices.
        const auto prices = normal ? static_cast<int32_t>(normal->normal.campaignstrengthcost.size()) : 0;
        if (campaign->BuyTimes() < prices) {
            DialogsPort::Current()->OpenUI("UICampaignBuyEnergy", nullptr, false);
        } else {
            UIPopupTips::ShowLocalized("campaign_text_301");
        }
        return;
    }
    // Reached by resource cells only. Before the first SetRes the type is UNKNOWN, so a click does
    // nothing.
    switch (_type) {
        case EType::TYPE_CHANGE_CREDIT:
        case EType::TYPE_CREDIT:
            OnClickCharge();
            break;
        case EType::TYPE_TICKET:
            OnClickCharge2();
            break;
        default:
            break;
    }
}

void CampaignResItem::OnClickCharge() {
    if (ChargeMgrPort::Current()->CanShowPay(true)) {
        Global::ShowPay(true, false);
    }
}

void CampaignResItem::OnClickCharge2() {
    if (ChargeMgrPort::Current()->CanShowPay(true)) {
        Global::ShowPay(false, true);
    }
}

}  // namespace wendle
