// The collect-symbol sending dialog: its layout, its three panels and the events that move between them.
#include "activities/ui/events/collect_symbol/UISendSymbol.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/CollectSymbolMgr.h"
#include "activities/ui/events/collect_symbol/UISendSymbolConfirm.h"
#include "activities/ui/events/collect_symbol/UISendSymbolDetail.h"
#include "activities/ui/events/collect_symbol/UISendSymbolDisplayItem.h"
#include "activities/ui/events/collect_symbol/UISendSymbolItem.h"
#include "activities/ui/events/collect_symbol/UISendSymbolList.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Runs the sending dialog by showing one panel at a time and moving between them on events. A
// picked member leads to the detail panel, a picked symbol to the confirmation, and a confirmed
// send to a request through CollectSymbolMgr. The chosen member and symbol travel inside the
// events; the dialog itself remembers just the member of the last request, so that it can return
// to that member's detail when the send has finished. The handlers live from OnUIEnable to
// OnUIDisable.
constexpr const char* kList = "goSendSymbolList";      ///< the member list
constexpr const char* kDetail = "goSendSymbolDetail";  ///< the symbols to send

}  // namespace

// The dialog's widgets, each named once: the member list, the detail and the confirmation.
const BindTable<UISendSymbol>& UISendSymbol::Bindings() {
    using U = UISendSymbol;
    // The list and detail names come from the constants that LayoutHints also builds its paths
    // from, so a renamed widget stays the same in both tables.
    static const BindTable<U> table{
        Bind::Part(kList, &U::_sendSymbolList),
        Bind::Part(kDetail, &U::_sendSymbolDetail),
        Bind::Part("goSendSymbolConfirm", &U::_sendSymbolConfirm),
    };
    return table;
}

// How the panels are laid out: the member list's filler and its hidden row, and the detail's symbol items, each
// knowing its symbol.
const LayoutHintTable& UISendSymbol::LayoutHints() {
    // Built once, on the first call, and then returned by reference.
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        const std::string list = kList;
        const std::string detail = kDetail;
        eng::WidgetRow listPanel = HintFor(list);
        listPanel.values = {{"_scrollViewFiller", V::String(list + "/svfMembers")},
                            {"_goPrefabItem", V::String(list + "/UISendSymbolItem")}};
        eng::WidgetRow detailPanel = HintFor(detail);
        LayoutHintTable symbols;
        // Each pass describes one symbol twice, as a field of the detail panel and as a widget of
        // its own. For i = 0 the field _symbol1 points to goSendSymbolDetail/goSymbol1, and that
        // widget gets _symbolType 0. Names count from 1, the stored index from 0.
        for (int i = 0; i < CollectSymbolMgr::kSymbols; ++i) {
            const std::string n = std::to_string(i + 1);
            const std::string path = detail + "/goSymbol" + n;
            detailPanel.values.emplace_back("_symbol" + n, V::String(path));
            eng::WidgetRow item{path, K::Registered, "UISendSymbolDisplayItem"};
            item.values = {{"_symbolType", V::Number(i)}};
            // Collected in a separate table because detailPanel still gains a field on every pass
            // and can be moved into the result only after the loop.
            symbols.push_back(std::move(item));
        }
        LayoutHintTable t{
            std::move(listPanel),
            eng::WidgetRow{list + "/svfMembers", K::Registered, "ScrollViewFiller"},
            eng::WidgetRow{list + "/UISendSymbolItem", K::Registered, "UISendSymbolItem", {}, 0, {}, true},
            std::move(detailPanel),
        };
        Append(t, std::move(symbols));
        return t;
    }();
    return hints;
}

void UISendSymbol::RegisterClass() {
    RegisterBoundWithHints<UISendSymbol, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISendSymbol::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handlers capture a bare this, so they rely on OnUIDisable to remove them while the
    // dialog still exists.
    RegEventHandler<CEvent::CloseUISendSymbol>(
        [this](const EventSender&, const CEvent::CloseUISendSymbol&) { Dispose(); });
    RegEventHandler<CEvent::SelectedSendPlayer>(
        [this](const EventSender&, const CEvent::SelectedSendPlayer& e) { ShowDetailInfo(e.member); });
    RegEventHandler<CEvent::CloseUISendSymbolDetail>(
        [this](const EventSender&, const CEvent::CloseUISendSymbolDetail&) { ShowListInfo(); });
    RegEventHandler<CEvent::SelectedSendSymbol>(
        [this](const EventSender&, const CEvent::SelectedSendSymbol& e) { ShowConfirmInfo(e.member, e.symbolType); });
    // Leaving the confirmation goes back one step, to the detail, and the event brings the member
    // along because the dialog does not store the current choice.
    RegEventHandler<CEvent::CloseUISendSymbolConfirm>(
        [this](const EventSender&, const CEvent::CloseUISendSymbolConfirm& e) { ShowDetailInfo(e.member); });
    RegEventHandler<CEvent::ConfirmSendSymbol>([this](const EventSender&, const CEvent::ConfirmSendSymbol& e) {
        OnConfirmSendSymbol(e.member, e.symbolType);
    });
    RegEventHandler<CEvent::SendSymbolFinish>(
        [this](const EventSender&, const CEvent::SendSymbolFinish&) { OnSendSymbolFinish(); });
    UpdateUI();
}

void UISendSymbol::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

// Panels are compared by pointer. If the wanted panel is not bound, the argument is null, no bound
// panel equals it, and all the bound ones are hidden.
void UISendSymbol::ShowOnly(const eng::Component* panel) {
    const eng::Component* panels[] = {_sendSymbolList.get(), _sendSymbolDetail.get(), _sendSymbolConfirm.get()};
    for (const eng::Component* p : panels) {
        if (p) {
            p->GameObject().SetActive(p == panel);
        }
    }
}

void UISendSymbol::ShowListInfo() {
    ShowOnly(_sendSymbolList.get());
    if (UISendSymbolList* list = _sendSymbolList.get()) {
        list->UpdateUI();
    }
}

void UISendSymbol::ShowDetailInfo(const std::shared_ptr<CJsonAllianceMember>& member) {
    ShowOnly(_sendSymbolDetail.get());
    if (UISendSymbolDetail* detail = _sendSymbolDetail.get()) {
        detail->UpdateUI(member);
    }
}

void UISendSymbol::ShowConfirmInfo(const std::shared_ptr<CJsonAllianceMember>& member, int32_t symbolType) {
    ShowOnly(_sendSymbolConfirm.get());
    if (UISendSymbolConfirm* confirm = _sendSymbolConfirm.get()) {
        confirm->UpdateUI(member, symbolType);
    }
}

void UISendSymbol::OnConfirmSendSymbol(const std::shared_ptr<CJsonAllianceMember>& member, int32_t symbolType) {
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    // UISendSymbolDisplayItem tests the same limit before the confirmation opens; here it is
    // tested against the manager's counts at the moment of confirming. A refusal shows the message
    // and leaves the confirmation panel up.
    if (mgr->SendCnt() >= mgr->SendCntLimit()) {
        UIPopupMessage::Show(Localization::GetText("symbol_text_22"), EMessageTipsStyle::ERROR);
        return;
    }
    const std::vector<int32_t>& ids = mgr->SymbolIdList();
    if (!member || symbolType < 0 || static_cast<size_t>(symbolType) >= ids.size()) {
        // A symbol the event does not have (or no member) has nothing to send; the manager reports a short list.
        return;
    }
    // The index chosen in the panel is translated to the event's symbol id, so symbolType 1 sends
    // ids[1] to the member's player_id.
    mgr->ReqSendSymbol(ids[static_cast<size_t>(symbolType)], member->player_id);
    // Remembered for OnSendSymbolFinish, which gets no member passed to it. A refused send returns
    // earlier and leaves the previous member here.
    _lastMember = member;
}

// Showing the detail again makes it read the manager's counts afresh, both today's sends and the
// symbols left. If no request was made from this dialog yet, the member is null and the detail
// shows an empty name and level.
void UISendSymbol::OnSendSymbolFinish() { ShowDetailInfo(_lastMember); }

}  // namespace wendle
