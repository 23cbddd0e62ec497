// The collect-symbol receiving dialog: its layout, its showing and its refresh.
#include "activities/ui/events/collect_symbol/UIGetSymbol.h"

#include <string>
#include <type_traits>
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
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: today's count, the close button and the four symbols' lists, each with its
// rows' block, list and hidden row template.
const BindTable<UIGetSymbol>& UIGetSymbol::Bindings() {
    static const BindTable<UIGetSymbol> table = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        using U = UIGetSymbol;
        BindTable<U> t{Bind::Text("txtTodayCnt", &U::_txtTodayGotCnt), Bind::OnClick("btnClose", &U::OnClickClose)};
        for (size_t i = 0; i < std::extent_v<decltype(U::_symbols)>; ++i) {
            const std::string go = "goSymbol" + std::to_string(i + 1);
            eng::WidgetRow list{go, K::Registered, "UIGetSymbolList"};
            list.values = {{"_symbolType", V::Number(static_cast<double>(i))},
                           {"_scrollViewFiller", V::String(go + "Rows/svfPlayers")},
                           {"_itemPrefab", V::String(go + "Rows/UIGetSymbolPlayerItem")}};
            t.emplace_back(std::move(list),
                           [i, go](U& d, UILink& link) { d._symbols[i] = link.Get<UIGetSymbolList>(go); });
            t.emplace_back(eng::WidgetRow{go + "Rows", K::Go, {}});
            t.emplace_back(eng::WidgetRow{go + "Rows/svfPlayers", K::Registered, "ScrollViewFiller"});
            t.emplace_back(eng::WidgetRow{
                go + "Rows/UIGetSymbolPlayerItem", K::Registered, "UIGetSymbolPlayerItem", {}, 0, {}, true});
        }
        return t;
    }();
    return table;
}

void UIGetSymbol::RegisterClass() { DialogRegistry::RegisterBound<UIGetSymbol, CGameUI>(kResKey, true, Bindings()); }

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
