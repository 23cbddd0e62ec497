// The collect-symbol receiving dialog: its layout, its showing and its refresh.
#include "activities/ui/events/collect_symbol/UIGetSymbol.h"

#include <string>
#include <vector>

#include "activities/CollectSymbolMgr.h"
#include "activities/ui/events/collect_symbol/UIGetSymbolList.h"
#include "activities/ui/events/collect_symbol/UIGetSymbolPlayerItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {

void UIGetSymbol::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    std::vector<eng::WidgetRow> w = {{"txtTodayCnt", K::Txt, {}}, {"btnClose", K::Btn, {}}};
    for (int i = 0; i < 4; ++i) {
        const std::string go = "goSymbol" + std::to_string(i + 1);
        eng::WidgetRow list{go, K::Registered, "UIGetSymbolList"};
        list.values = {{"_symbolType", V::Number(i)},
                       {"_scrollViewFiller", V::String(go + "Rows/svfPlayers")},
                       {"_itemPrefab", V::String(go + "Rows/UIGetSymbolPlayerItem")}};
        w.push_back(std::move(list));
        w.push_back({go + "Rows", K::Go, {}});
        w.push_back({go + "Rows/svfPlayers", K::Registered, "ScrollViewFiller"});
        w.push_back({go + "Rows/UIGetSymbolPlayerItem", K::Registered, "UIGetSymbolPlayerItem", {}, 0, {}, true});
    }
    DialogRegistry::Register<UIGetSymbol, CGameUI>(kResKey, true, std::move(w));
}

void UIGetSymbol::Awake() {
    SingleInstanceUI<UIGetSymbol>::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTodayGotCnt = link->Get<eng::Text>("txtTodayCnt");
    for (int i = 0; i < 4; ++i) {
        _symbols[i] = link->Get<UIGetSymbolList>("goSymbol" + std::to_string(i + 1));
    }
    link->AddClickEvent("btnClose", [this] { Dispose(); });
}

void UIGetSymbol::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::SymbolMemberDataGot>(
        [this](const EventSender&, const CEvent::SymbolMemberDataGot&) { OnSymbolMemberDataGot(); });
    RegEventHandler<CEvent::GetSymbolFinish>(
        [this](const EventSender&, const CEvent::GetSymbolFinish&) { OnGetSymbolFinish(); });
    UpdateUI();
}

void UIGetSymbol::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UIGetSymbol::UpdateUI() {
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    if (eng::Text* t = _txtTodayGotCnt.get()) {
        t->SetText(Localization::GetText("symbol_text_19") + "<color=#ffffff>" + std::to_string(mgr->GotCnt()) + "/" +
                   std::to_string(mgr->GotCntLimit()) + "</color>");
    }
    const std::vector<int64_t> ids = mgr->AllReceiveSymbolPlayerIdList();
    if (ids.empty()) {
        OnSymbolMemberDataGot();
    } else {
        mgr->ReqSymbolMember(ids);
    }
}

void UIGetSymbol::OnSymbolMemberDataGot() {
    for (const eng::Ref<UIGetSymbolList>& list : _symbols) {
        if (UIGetSymbolList* l = list.get()) {
            l->UpdateInfo();
        }
    }
}

}  // namespace wendle
