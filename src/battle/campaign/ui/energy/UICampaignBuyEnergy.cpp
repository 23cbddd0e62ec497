// The campaign energy purchase dialog.
#include "battle/campaign/ui/energy/UICampaignBuyEnergy.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using widget_show::SetText;

/// The energy settings; null before the config is loaded.
const JCNormalData* Settings() {
    const auto normal = JCNormal::Instance();
    return normal ? &normal->normal : nullptr;
}

}  // namespace

// The dialog's widgets, each named once: the container and the buttons' container, the description, the energy title
// and information, the purchase limit, and the close and two purchase buttons.
const BindTable<UICampaignBuyEnergy>& UICampaignBuyEnergy::Bindings() {
    static const BindTable<UICampaignBuyEnergy> table = [] {
        using U = UICampaignBuyEnergy;
        // The widget names count from 0 and the handlers from 1: btn0 leads to Button1, the one
        // value DoClick buys for, while btn1 leads to Button2, which just closes the dialog like
        // btnClose.
        return BindTable<U>{
            Bind::Object("goContainer", &U::_traRoot),       Bind::Object("goBtnContainer", &U::_goBtns),
            Bind::Text("txtDesc", &U::_txtContent),          Bind::Text("txtEnergyTitle", &U::_txtEnergyTitle),
            Bind::Text("txtEnergyInfo", &U::_txtEnergyInfo), Bind::Text("txtLimite", &U::_txtLimite),
            Bind::OnClick("btnClose", &U::OnClickClose),     Bind::OnClick("btn0", &U::OnClickBtn1),
            Bind::OnClick("btn1", &U::OnClickBtn2),
        };
    }();
    return table;
}

void UICampaignBuyEnergy::RegisterClass() {
    DialogRegistry::RegisterBound<UICampaignBuyEnergy, CGameUI>(kResKey, true, Bindings());
}

// Every enabling refills the dialog, so the price, the energy and the purchases left are taken
// from the campaign as it stands then.
void UICampaignBuyEnergy::OnUIEnable() { Show(); }

void UICampaignBuyEnergy::Show() {
    // Kept in the member because DoClick needs the same campaign later; when it is null, DoClick
    // stops after closing.
    _campaignData = CampaignMgr::Instance()->GetCurCampaignData();
    const JCNormalData* settings = Settings();
    if (!_campaignData || !settings) {
        Close();
        return;
    }
    const std::vector<JCItemData>& prices = settings->campaignstrengthcost;
    // One price per purchase makes the list's size the total number of purchases allowed.
    _allTimes = static_cast<int32_t>(prices.size());
    const int32_t buyTimes = _campaignData->BuyTimes();
    if (prices.empty()) {
        // Without a price there is nothing to sell; the buy button then reports the limit.
        eng::Logger::Write(eng::LogType::Error, "campaign energy: the energy settings hold no purchase price");
        // Resets the price so that one from an earlier showing cannot remain; _allTimes is 0 here,
        // which is what makes DoClick report the limit.
        costItemData = JCItemData{};
        SetText(_txtContent.get(), {});
    } else {
        // The price rises along the list with the purchases made, not with the amount: with 3
        // prices, 0 purchases take entry 0 and 2 take entry 2. A count of 3 or a negative one
        // falls back to entry 2, so the text still names a price. The list is known to be
        // non-empty here, so the subtraction cannot wrap.
        const size_t index = buyTimes >= 0 && buyTimes < _allTimes ? static_cast<size_t>(buyTimes) : prices.size() - 1;
        costItemData = prices[index];
        // Credits are named by a localized text of their own instead of the item's name.
        const std::string name = costItemData.BigType() == EType::TYPE_CREDIT ? Localization::GetText("resource_type60")
                                                                              : costItemData.Name();
        SetText(_txtContent.get(),
                Localization::GetText("campaign_text_174", std::to_string(costItemData.number) + name,
                                      settings->campaignstrengthbuy));
    }
    const int32_t energy = _campaignData->Energy();
    // At or above the cap counts as full: with a cap of 100, energy 100 leaves 0 and 105 leaves
    // -5, both below 1, while 99 leaves 1 and is not full.
    _isFull = settings->campaignstrengthmax - energy < 1;
    SetText(_txtEnergyTitle.get(),
            text::Format("{0}:<color=#00FF26>{1:N0}/{2}</color>", Localization::GetText("campaign_text_172"), energy,
                         settings->campaignstrengthmax));
    SetText(_txtEnergyInfo.get(),
            _isFull ? std::string()
                    : Localization::GetText("campaign_text_176", Utility::ToDHM(settings->campaignstrengthtime)));
    SetText(_txtLimite.get(), Localization::GetText("campaign_text_275", _allTimes - buyTimes));
}

void UICampaignBuyEnergy::DoClick(EButtonType bt) {
    // Closing comes first, so a tip or the payment pop-up appears after the dialog has been
    // closed.
    Close();
    if (bt != EButtonType::Button1 || !_campaignData) {
        return;
    }
    // The full flag, the limit and the price are those Show stored, whereas BuyTimes is read again
    // at the click. A full store is reported before a used-up limit.
    if (_isFull) {
        UIPopupTips::ShowLocalized("campaign_text_177");
        return;
    }
    if (_campaignData->BuyTimes() >= _allTimes) {
        UIPopupTips::ShowLocalized("tiger_limit");
        return;
    }
    if (BagMgr::Instance()->CheckResEnough(costItemData.BigType(), costItemData.number, 0)) {
        OnBuyByCredits();
        return;
    }
    // The pop-up may outlive this dialog, so its answer goes to the manager, not to the dialog.
    Global::ShowPayRec(&costItemData, false, [] { OnChargeBack(true); });
}

// The request carries neither price nor count; the dialog's price serves the text, the bag check
// and the payment pop-up.
void UICampaignBuyEnergy::OnBuyByCredits() { CampaignMgr::Instance()->ReqBuyEnergy(); }

// Static and free of dialog state, so it can run after the dialog is gone.
void UICampaignBuyEnergy::OnChargeBack(bool success) {
    if (success) {
        CampaignMgr::Instance()->ReqBuyEnergy();
    }
}

}  // namespace wendle
