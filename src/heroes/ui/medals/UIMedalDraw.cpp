// The medal draw dialog.
#include "heroes/ui/medals/UIMedalDraw.h"

#include <memory>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/medals/UIMedalDrawCom.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

void UIMedalDraw::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UIMedalDraw, CGameUI>(kResKey, true,
                                                   {{"goDrawA", K::Registered, "UIMedalDrawCom"},
                                                    {"goDrawB", K::Registered, "UIMedalDrawCom"},
                                                    {"goAResItem", K::Registered, "ResItem"},
                                                    {"goBResItem", K::Registered, "ResItem"},
                                                    {"btnDesc", K::Btn, {}},
                                                    {"btnReturn", K::Btn, {}},
                                                    {"btnClose", K::Btn, {}},
                                                    {"imgMask", K::Btn, {}}});
}

void UIMedalDraw::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _firstDrawCom = link->Get<UIMedalDrawCom>("goDrawA");
    _secondDrawCom = link->Get<UIMedalDrawCom>("goDrawB");
    _firstRes = link->Get<ResItem>("goAResItem");
    _secondRes = link->Get<ResItem>("goBResItem");
    link->AddClickEvent("btnDesc", [this] { ShowDesc(); });
    widget_show::SetShown(link->Get("btnReturn"), false);
    for (const char* close : {"btnClose", "imgMask"}) {
        link->AddClickEvent(close, [this] { Dispose(); });
    }
}

void UIMedalDraw::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::MedalTrain>([this](const EventSender&, const CEvent::MedalTrain& e) {
        std::vector<JCItemData> rewards;
        if (e.rewards) {
            for (const auto& reward : *e.rewards) {
                if (reward) {
                    rewards.push_back(*reward);
                }
            }
        }
        OnTrain(e.type, rewards);
    });
    SetResInfo();
    SetComItem();
}

void UIMedalDraw::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIMedalDraw::SetResInfo() {
    MedalMgr* mgr = MedalMgr::Instance();
    if (_firstRes) {
        JCItemData item = mgr->DrawNormalPropID;
        _firstRes->SetBagData(item);
    }
    if (_secondRes) {
        JCItemData item = mgr->DrawBestPropID;
        _secondRes->SetBagData(item);
    }
}

void UIMedalDraw::SetComItem() {
    if (_firstDrawCom) {
        _firstDrawCom->Show(MedalTrainType::Best);
    }
    if (_secondDrawCom) {
        _secondDrawCom->Show(MedalTrainType::Normal);
    }
}

void UIMedalDraw::ShowDesc() {
    DialogContext ctx;
    ctx.customContex =
        CommonTextDialogData(Localization::GetText("medal_text_41"), Localization::GetText("medal_text_42"));
    DialogsPort::Current()->OpenUI("UICommonTextDialog", &ctx, true);
}

void UIMedalDraw::OnTrain(MedalTrainType type, const std::vector<JCItemData>& rewards) {
    for (UIMedalDrawCom* panel : {_firstDrawCom.get(), _secondDrawCom.get()}) {
        if (panel) {
            panel->UpdateInfo();
        }
    }
    SetResInfo();
    UIMedalDrawCom* panel = type == MedalTrainType::Best ? _firstDrawCom.get() : _secondDrawCom.get();
    if (!panel) {
        return;
    }
    UIPopupReward::Show(rewards, panel->GetCostInfo(), EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, 0,
                        nullptr);
    if (const std::optional<JCItemData>& award = panel->GetBaseReward()) {
        std::vector<JCItemData> tip{*award};
        UIPopupTips::ShowRewardText(&tip);
    }
}

}  // namespace wendle
