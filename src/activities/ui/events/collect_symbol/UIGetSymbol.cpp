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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

/// The list of symbol `i` (from 0).
std::string SymbolList(size_t i) { return "goSymbol" + std::to_string(i + 1); }

}  // namespace

// The dialog's widgets, each named once: today's count, the close button and the four symbols' lists, each with its
// rows' block, list and hidden row template.
const BindTable<UIGetSymbol>& UIGetSymbol::Bindings() {
    // Built on the first call and kept for the program's life; later calls return the same table.
    static const BindTable<UIGetSymbol> table = [] {
        using K = eng::WidgetKind;
        using U = UIGetSymbol;
        BindTable<U> t{Bind::Text("txtTodayCnt", &U::_txtTodayGotCnt), Bind::OnClick("btnClose", &U::OnClickClose)};
        // The bound comes from the member array itself, so the table grows with it. Indices count
        // from 0 and widget names from 1: index 0 binds goSymbol1.
        for (size_t i = 0; i < std::extent_v<decltype(U::_symbols)>; ++i) {
            const std::string go = SymbolList(i);
            // Index and name are captured by value because the function is kept in the table and
            // runs after this loop iteration's variables are gone.
            t.emplace_back(eng::WidgetRow{go, K::Registered, "UIGetSymbolList"},
                           [i, go](U& d, UILink& link) { d._symbols[i] = link.Get<UIGetSymbolList>(go); });
        }
        return t;
    }();
    return table;
}

// How the widgets are laid out: each symbol's list wired to its kind, its filler and its hidden row template, which
// stand in a node of their own.
const LayoutHintTable& UIGetSymbol::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        LayoutHintTable t;
        for (size_t i = 0; i < std::extent_v<decltype(UIGetSymbol::_symbols)>; ++i) {
            const std::string go = SymbolList(i);
            eng::WidgetRow list = HintFor(go);
            // The symbol type is the index from 0, so goSymbol1 gets type 0. Its two references
            // point to goSymbol1Rows/svfPlayers and goSymbol1Rows/UIGetSymbolPlayerItem; these
            // strings must match the paths of the rows added below.
            list.values = {{"_symbolType", V::Number(static_cast<double>(i))},
                           {"_scrollViewFiller", V::String(go + "Rows/svfPlayers")},
                           {"_itemPrefab", V::String(go + "Rows/UIGetSymbolPlayerItem")}};
            t.push_back(std::move(list));
            t.push_back(eng::WidgetRow{go + "Rows", K::Go, {}});
            t.push_back(eng::WidgetRow{go + "Rows/svfPlayers", K::Registered, "ScrollViewFiller"});
            eng::WidgetRow row{go + "Rows/UIGetSymbolPlayerItem", K::Registered, "UIGetSymbolPlayerItem"};
            // The template only serves to make rows from; left active, it would show up as a row
            // of its own.
            row.inactive = true;
            t.push_back(std::move(row));
        }
        return t;
    }();
    return hints;
}

void UIGetSymbol::RegisterClass() {
    RegisterBoundWithHints<UIGetSymbol, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIGetSymbol::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Both handlers are in place before UpdateUI runs, as that call may send the request whose
    // answer arrives through the first one. The second makes a finished receipt run the whole
    // refresh again, count included.
    RegEventHandler<CEvent::SymbolMemberDataGot>(
        [this](const EventSender&, const CEvent::SymbolMemberDataGot&) { OnSymbolMemberDataGot(); });
    RegEventHandler<CEvent::GetSymbolFinish>(
        [this](const EventSender&, const CEvent::GetSymbolFinish&) { OnGetSymbolFinish(); });
    UpdateUI();
}

void UIGetSymbol::OnUIDisable() {
    CGameUI::OnUIDisable();
    // The handlers capture this, so they are removed with each hiding; the next showing registers
    // them anew.
    CEventManager::UnregEventHandler(this);
}

void UIGetSymbol::UpdateUI() {
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    if (eng::Text* t = _txtTodayGotCnt.get()) {
        // With 3 received and a limit of 10, the localized label is followed by "3/10" in white.
        t->SetText(Localization::GetText("symbol_text_19") + "<color=#ffffff>" + std::to_string(mgr->GotCnt()) + "/" +
                   std::to_string(mgr->GotCntLimit()) + "</color>");
    }
    const std::vector<int64_t> ids = mgr->AllReceiveSymbolPlayerIdList();
    // Without senders no request goes out and so no reply would come to refresh the lists. They
    // are updated directly instead, which also covers the refresh after the last waiting gift was
    // taken.
    if (ids.empty()) {
        OnSymbolMemberDataGot();
    } else {
        mgr->ReqSymbolMember(ids);
    }
}

void UIGetSymbol::OnSymbolMemberDataGot() {
    // One reply serves all the lists: each updates itself, and a list the layout lacks is skipped.
    for (const eng::Ref<UIGetSymbolList>& list : _symbols) {
        if (UIGetSymbolList* l = list.get()) {
            l->UpdateInfo();
        }
    }
}

}  // namespace wendle
