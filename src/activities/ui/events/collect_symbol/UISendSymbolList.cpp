// The member list of the sending dialog: its layout fields, today's sends and the alliance's members.
#include "activities/ui/events/collect_symbol/UISendSymbolList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/CollectSymbolMgr.h"
#include "activities/ui/events/collect_symbol/UISendSymbolItem.h"
#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle {
namespace {

using T = UISendSymbolList;

// Fills the dialog's member list and its counter of today's sends. Awake wires the close button to
// the CloseUISendSymbol event and gives the scroll filler its row template. UpdateUI then writes
// the counter, builds a filtered and sorted member list in rows_, and passes that same list to the
// filler, so Rows() matches what the filler was given.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UISendSymbolList",
        {MemberComponentRef<eng::Button, &T::_btnClose>("_btnClose", "Button"),
         MemberComponentRef<eng::Text, &T::_todaySendCnt>("_todaySendCnt", "Text"),
         MemberComponentRef<ScrollViewFiller, &T::_scrollViewFiller>("_scrollViewFiller", "ScrollViewFiller"),
         MemberComponentRef<UISendSymbolItem, &T::_goPrefabItem>("_goPrefabItem", "UISendSymbolItem")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

UISendSymbolList::~UISendSymbolList() = default;

void UISendSymbolList::Awake() {
    if (eng::Button* b = _btnClose.get()) {
        b->onClick.AddListener([this] { CEventManager::FireEvent(EventSender(this), CEvent::CloseUISendSymbol()); });
    }
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        // The filler takes a scene object, so the row component's own object is passed, or null
        // when the layout has no template.
        list->SetTemplate(_goPrefabItem ? &_goPrefabItem->GameObject() : nullptr);
    }
}

void UISendSymbolList::UpdateUI() {
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    if (eng::Text* t = _todaySendCnt.get()) {
        t->SetText(Localization::GetText("symbol_text_16") + "<color=#ffffff>" + std::to_string(mgr->SendCnt()) + "/" +
                   std::to_string(mgr->SendCntLimit()) + "</color>");
    }
    const std::shared_ptr<CJsonAllianceInfo> alliance = AllianceMgr::Instance()->GetAllianceInfo();
    // Without an alliance the player gets an error message and rows_ keeps its earlier content;
    // the counter above is already up to date by then.
    if (!alliance) {
        UIPopupMessage::Show(Localization::GetText("system_tips_41"), EMessageTipsStyle::ERROR);
        return;
    }
    // The local vector can be filtered and sorted without reordering the alliance's own list.
    std::vector<std::shared_ptr<CJsonAllianceMember>> members = alliance->GetMember();
    // Null entries have to go first, because the sort and the search below dereference each
    // member.
    std::erase_if(members, [](const std::shared_ptr<CJsonAllianceMember>& m) { return !m; });
    // The sort is stable, so members of equal level keep the alliance's order: levels 20, 30, 20
    // become 30 and then the two 20s as they stood.
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->lev > b->lev; });
    const int64_t self = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId();
    // Players cannot pick themselves; when their id is not in the list, nothing is erased.
    if (auto own = std::find_if(members.begin(), members.end(), [self](const auto& m) { return m->player_id == self; });
        own != members.end()) {
        members.erase(own);
    }
    // A new list each time: the filler keeps the one it shows.
    rows_ = std::make_shared<std::vector<std::shared_ptr<CJsonAllianceMember>>>(std::move(members));
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        list->SetItemsParams(ScrollItemList(rows_));
        list->RefreshItems(false);
    }
}

}  // namespace wendle
