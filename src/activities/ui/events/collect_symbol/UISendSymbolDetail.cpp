// The member panel of the sending dialog: its layout fields and its fill from the manager's counts.
#include "activities/ui/events/collect_symbol/UISendSymbolDetail.h"

#include <string>

#include "activities/CollectSymbolMgr.h"
#include "activities/ui/events/collect_symbol/UISendSymbolDisplayItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

using T = UISendSymbolDetail;

// Shows the member chosen for a gift, today's use of the sending limit and the symbols the player
// can send. UpdateUI reads the limit figures from CollectSymbolMgr and passes the member on to
// each symbol display, which looks up its own count and later names that member in its send event.
// Nothing refreshes by itself: the figures are those of the last UpdateUI, which UISendSymbol
// calls whenever it brings this panel up.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using D = UISendSymbolDisplayItem;
    // The names _symbol1 to _symbol4 are also put together in UISendSymbol::LayoutHints, as
    // "_symbol" plus a number, so the strings in both places have to agree.
    table.Register<T>("UISendSymbolDetail", {MemberComponentRef<eng::Button, &T::_btnClose>("_btnClose", "Button"),
                                             MemberComponentRef<D, &T::_symbol1>("_symbol1", "UISendSymbolDisplayItem"),
                                             MemberComponentRef<D, &T::_symbol2>("_symbol2", "UISendSymbolDisplayItem"),
                                             MemberComponentRef<D, &T::_symbol3>("_symbol3", "UISendSymbolDisplayItem"),
                                             MemberComponentRef<D, &T::_symbol4>("_symbol4", "UISendSymbolDisplayItem"),
                                             MemberComponentRef<eng::Text, &T::_txtTodayCnt>("_txtTodayCnt", "Text"),
                                             MemberComponentRef<eng::Text, &T::_txtTarget>("_txtTarget", "Text"),
                                             MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                             MemberComponentRef<eng::Text, &T::_txtLevel>("_txtLevel", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UISendSymbolDetail::~UISendSymbolDetail() = default;

void UISendSymbolDetail::Awake() {
    if (eng::Button* b = _btnClose.get()) {
        // The event carries no member, since the dialog answers it by going back to the whole
        // member list.
        b->onClick.AddListener(
            [this] { CEventManager::FireEvent(EventSender(this), CEvent::CloseUISendSymbolDetail()); });
    }
}

// Maps an index from 0 to fields numbered from 1, so 0 gives _symbol1 and 3 gives _symbol4. Null
// means either an index out of range or a field the layout left unbound, and callers have to test
// for it.
UISendSymbolDisplayItem* UISendSymbolDetail::Symbol(int i) const {
    switch (i) {
        case 0:
            return _symbol1.get();
        case 1:
            return _symbol2.get();
        case 2:
            return _symbol3.get();
        case 3:
            return _symbol4.get();
        default:
            return nullptr;
    }
}

void UISendSymbolDetail::UpdateUI(const std::shared_ptr<CJsonAllianceMember>& member) {
    member_ = member;
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    if (eng::Text* t = _txtTarget.get()) {
        t->SetText(Localization::GetText("symbol_text_15"));
    }
    if (eng::Text* t = _txtTodayCnt.get()) {
        // The colour tag covers just the figures: with 2 of 5 sends used, the localized label is
        // followed by 2/5 in white.
        t->SetText(Localization::GetText("symbol_text_16") + "<color=#ffffff>" + std::to_string(mgr->SendCnt()) + "/" +
                   std::to_string(mgr->SendCntLimit()) + "</color>");
    }
    if (eng::Text* t = _txtName.get()) {
        // A null member empties the name, and the level below, instead of leaving the previous
        // member's.
        t->SetText(member ? text::SafeNameText(member->name) : std::string());
    }
    if (eng::Text* t = _txtLevel.get()) {
        t->SetText(member ? std::to_string(member->lev) : std::string());
    }
    // The index picks the display but is not passed to it. Each display counts by its own
    // _symbolType, which the dialog's layout hints set to the same number as its slot.
    for (int i = 0; i < CollectSymbolMgr::kSymbols; ++i) {
        if (UISendSymbolDisplayItem* s = Symbol(i)) {
            s->UpdateUI(member);
        }
    }
}

}  // namespace wendle
