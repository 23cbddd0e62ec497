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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UICommonTextDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPopupReward.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// The medal draw's widgets, each named once: the two draws, their two items, the description button, the return
// button (hidden) and the two ways out (each destroys the dialog).
const BindTable<UIMedalDraw>& UIMedalDraw::Bindings() {
    // Built on the first call and shared by every dialog of the class: the rows hold member
    // pointers, not widgets, so nothing in them belongs to one instance.
    static const BindTable<UIMedalDraw> table = [] {
        using U = UIMedalDraw;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::Part("goDrawA", &U::_firstDrawCom),
            Bind::Part("goDrawB", &U::_secondDrawCom),
            Bind::Part("goAResItem", &U::_firstRes),
            Bind::Part("goBResItem", &U::_secondRes),
            Bind::OnClick("btnDesc", &U::ShowDesc),
            Bind::Button("btnReturn", &U::btnReturn_),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::Widget(eng::WidgetRow{"imgMask", K::Btn, {}}, static_cast<eng::SceneObject * U::*>(nullptr),
                         &U::Dispose),
        };
    }();
    return table;
}

void UIMedalDraw::RegisterClass() { DialogRegistry::RegisterBound<UIMedalDraw, CGameUI>(kResKey, true, Bindings()); }

void UIMedalDraw::Awake() {
    CGameUI::Awake();
    widget_show::SetShown(btnReturn_.get(), false);
}

void UIMedalDraw::OnUIEnable() {
    // Drops what an earlier enable may have registered; with two handlers in place, one draw would
    // run OnTrain twice and open two reward pop-ups.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::MedalTrain>([this](const EventSender&, const CEvent::MedalTrain& e) {
        std::vector<JCItemData> rewards;
        // The event may come without a list or with null entries. OnTrain still runs then, with
        // fewer or no rewards, so the panels and the stock are refreshed in any case.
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

// The item pair runs the other way round from the panel pair: _firstRes takes the normal draw's
// item, while _firstDrawCom is the best draw.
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
    // customContex is a std::any, so the opened dialog must ask for exactly CommonTextDialogData
    // to get the title and the rules back.
    ctx.customContex =
        CommonTextDialogData(Localization::GetText("medal_text_41"), Localization::GetText("medal_text_42"));
    DialogsPort::Current()->OpenUI("UICommonTextDialog", &ctx, true);
}

void UIMedalDraw::OnTrain(MedalTrainType type, const std::vector<JCItemData>& rewards) {
    // Both panels choose their rows again before GetCostInfo is called below, because the
    // again-buttons copy their prices from those rows. If the draw spent the last item, the panel
    // can fall back to another row, and the pop-up then shows that row's price.
    for (UIMedalDrawCom* panel : {_firstDrawCom.get(), _secondDrawCom.get()}) {
        if (panel) {
            panel->UpdateInfo();
        }
    }
    SetResInfo();
    // A type other than Best counts as the normal draw.
    UIMedalDrawCom* panel = type == MedalTrainType::Best ? _firstDrawCom.get() : _secondDrawCom.get();
    if (!panel) {
        return;
    }
    UIPopupReward::Show(rewards, panel->GetCostInfo(), EUIPopupRewardBgType::Blue, EUIPopupRewardType::None, 0,
                        nullptr);
    // Empty until this panel has sent a draw, and then no tip is shown; otherwise it is the award
    // of the row sent last.
    if (const std::optional<JCItemData>& award = panel->GetBaseReward()) {
        std::vector<JCItemData> tip{*award};
        UIPopupTips::ShowRewardText(&tip);
    }
}

}  // namespace wendle
