// The collect-symbol dialog's ranking page: its layout fields, the tabs, the own rank and the rows.
#include "activities/ui/events/collect_symbol/UICollectSymbolCoinList.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/ui/events/collect_symbol/UICollectSymbolCoinItem.h"
#include "app/ports/RankMgrPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/SafeNameText.h"

namespace wendle {
namespace {

using T = UICollectSymbolCoinList;

// Requests a ranking for the chosen tab and draws it when the matching success event arrives. A
// tab click goes through Ask, which records the type, sends the request and switches the tab looks
// at once. The reply comes back as a RankSuccess event, and OnRankSuccess then reads the player's
// own rank, score and the rows from the rank manager's cache. The recorded type ties the two
// halves together, and events are heard only between OnEnable and OnDisable.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICollectSymbolCoinList",
        {MemberComponentRef<eng::Button, &T::_btnTodayGot>("_btnTodayGot", "Button"),
         MemberComponentRef<eng::Button, &T::_btnAllGot>("_btnAllGot", "Button"),
         MemberComponentRef<ScrollViewFiller, &T::_scrollViewFiller>("_scrollViewFiller", "ScrollViewFiller"),
         MemberComponentRef<UICollectSymbolCoinItem, &T::_listItemPrefab>("_listItemPrefab", "UICollectSymbolCoinItem"),
         MemberComponentRef<eng::Text, &T::_txtSelfRank>("_txtSelfRank", "Text"),
         MemberComponentRef<eng::Text, &T::_txtSelfName>("_txtSelfName", "Text"),
         MemberComponentRef<eng::Text, &T::_txtSelfCnt>("_txtSelfCnt", "Text"),
         MemberComponentRef<eng::Text, &T::_txtEmptyTip>("_txtEmptyTip", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// The cast gives null when the port holds nothing or another implementation, so callers check the
// result before using it.
RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }

void SetText(eng::Text* t, const std::string& s) {
    if (t) {
        t->SetText(s);
    }
}

/// The component `C` of the child `name` of `o`; null when either is missing.
template <class C>
C* ChildOf(const eng::SceneObject& o, const char* name) {
    eng::Transform* child = o.transform().Find(name);
    return child ? child->GameObject().GetComponent<C>() : nullptr;
}

using widget_show::SetShown;

}  // namespace

// Unregisters here as well as in OnDisable, because the handler captures this and must not outlive
// the object.
UICollectSymbolCoinList::~UICollectSymbolCoinList() { CEventManager::UnregEventHandler(this); }

void UICollectSymbolCoinList::Awake() {
    if (eng::Button* b = _btnTodayGot.get()) {
        b->onClick.AddListener([this] { OnTodayGotClick(); });
    }
    if (eng::Button* b = _btnAllGot.get()) {
        b->onClick.AddListener([this] { OnAllGotClick(); });
    }
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        // Without a prefab the list gets a null template instead of a dereferenced empty
        // reference.
        list->SetTemplate(_listItemPrefab ? &_listItemPrefab->GameObject() : nullptr);
    }
}

void UICollectSymbolCoinList::OnEnable() {
    CEventManager::RegEventHandler<CEvent::RankSuccess>(
        this, [this](const EventSender&, const CEvent::RankSuccess& e) { OnRankSuccess(e.rankType); });
}

void UICollectSymbolCoinList::OnDisable() { CEventManager::UnregEventHandler(this); }

void UICollectSymbolCoinList::UpdateUI(const JCActivityData& activity) {
    (void)activity;
    // The ranking is asked by type alone, so the activity isn't needed. Each refresh drops the
    // player's tab choice and sends a new request.
    OnTodayGotClick();
}

void UICollectSymbolCoinList::Ask(int32_t type) {
    // Set before the request goes out, so that a reply is compared with the new tab even if it
    // were raised during the call.
    _curRankType = type;
    if (RankMgr* ranks = Ranks()) {
        ranks->_ReqRankDataWithNumber(static_cast<ERankType>(type), kRows, nullptr);
    }
    // The tabs change look right away, while the rows and the own rank stay those of the previous
    // reply until the new one arrives.
    ButtonSelect(_btnTodayGot.get(), type == kToday);
    ButtonSelect(_btnAllGot.get(), type == kAll);
}

void UICollectSymbolCoinList::OnTodayGotClick() { Ask(kToday); }

void UICollectSymbolCoinList::OnAllGotClick() { Ask(kAll); }

void UICollectSymbolCoinList::ButtonSelect(eng::Button* button, bool selected) {
    if (!button) {
        return;
    }
    const eng::SceneObject& o = button->GameObject();
    SetShown(o.transform().Find("imgNormal"), !selected);
    SetShown(o.transform().Find("imgSelect"), selected);
    // Channels run from 0 to 1, hence the division by 255: 230 becomes about 0.9. The float
    // divisor matters, as integer division would turn 230 / 255 into 0.
    const eng::Color colour = selected ? eng::Color{255 / 255.0f, 230 / 255.0f, 198 / 255.0f, 1}
                                       : eng::Color{215 / 255.0f, 166 / 255.0f, 102 / 255.0f, 1};
    for (const char* name : {"txtTab", "txtTabE"}) {
        if (eng::Text* t = ChildOf<eng::Text>(o, name)) {
            t->SetColor(colour);
        }
    }
}

void UICollectSymbolCoinList::OnRankSuccess(int32_t rankType) {
    // Drops a reply that no longer fits the tab. After a click on today (41) and then on all-time
    // (40), a late reply for 41 ends here and can't overwrite the all-time page.
    if (rankType != _curRankType) {
        return;
    }
    RankMgr* ranks = Ranks();
    const auto type = static_cast<ERankType>(rankType);
    const int32_t r = ranks ? ranks->GetOwnRank(type) : -1;
    const int64_t s = ranks ? ranks->GetOwnScore(type) : 0;
    // Ranks count from 0, so 0 to 98 are shown as "1" to "99". From 99 on, and for a negative rank
    // such as the -1 used without a manager, the localized text stands in for the number.
    SetText(_txtSelfRank.get(), r >= 0 && r <= 98 ? std::to_string(r + 1) : Localization::GetText("campaign_text_128"));
    SetText(_txtSelfName.get(), text::SafeNameText(SelfPlayerInfo::Instance()->GetPlayerInfo().UserName()));
    SetText(_txtSelfCnt.get(), std::to_string(s));
    UpdateRankList();
}

void UICollectSymbolCoinList::UpdateRankList() {
    RankMgr* ranks = Ranks();
    // Both a missing manager and a type without cached rows end as null, which the copy below
    // turns into an empty list.
    RankMgr::PlayerList* rows = ranks ? ranks->GetRankDatas(static_cast<ERankType>(_curRankType)) : nullptr;
    // A copy the list keeps: the cached list is refilled in place by the next reply.
    auto shown = std::make_shared<RankMgr::PlayerList>(rows ? *rows : RankMgr::PlayerList{});
    // Has to be read before the move below, which leaves the pointer null.
    const bool empty = shown->empty();
    if (ScrollViewFiller* list = _scrollViewFiller.get()) {
        list->SetItemsParams(ScrollItemList(std::move(shown)));
        list->RefreshItems(false);
    }
    if (eng::Text* tip = _txtEmptyTip.get()) {
        // Set on every refresh in both directions, so the tip disappears again once a reply brings
        // rows.
        tip->GameObject().SetActive(empty);
    }
}

}  // namespace wendle
