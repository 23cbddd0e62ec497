// The message board tab: its request, the newest-first list, the posting dialog and the player menu.
#include "alliance/ui/UIAllianceMessage.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/UIAllianceMessageItem.h"
#include "battle/world/BattleTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UIAllianceMessage;
using widget_show::SetShown;

// The value is a bit mask for `ShowPopMenu`. 3 has the bits 1 and 2 set; 7 adds the bit 4, and
// `OnClickItem` picks it when the author's `unionId` is 1 or more.
constexpr int32_t kVisitMore = 3;       ///< `Visit` and `More`
constexpr int32_t kVisitMoreUnion = 7;  ///< and `Union`

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The strings here must equal the keys that `Widgets` writes into `board.values`, because the
    // layout refers to the members by these names.
    table.Register<T>(
        "UIAllianceMessage",
        {
            MemberObjectRef<&T::_goEmptyTip>("_goEmptyTip"),
            MemberComponentRef<eng::Button, &T::btnMessage>("btnMessage", "Button"),
            MemberComponentRef<ScrollViewFiller, &T::_objMessageList>("_objMessageList", "ScrollViewFiller"),
            MemberComponentRef<UIAllianceMessageItem, &T::_objMessageItem>("_objMessageItem", "UIAllianceMessageItem"),
            MemberComponentRef<UIPopMenu, &T::_popMenu>("_popMenu", "UIPopMenu"),
        });
}

// Static initialization hands `RegisterFields` to the type table. The variable itself is never
// read, so `maybe_unused` keeps the compiler quiet.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Builds absolute paths from `root`: with the root "dlg/board", `at("goItem")` gives
// "dlg/board/goItem". Each path named in `board.values` needs a row of its own in the returned
// list, so a widget that is renamed or added must change in both places.
std::vector<eng::WidgetRow> UIAllianceMessage::Widgets(const std::string& root) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const auto at = [&root](const char* sub) { return root + "/" + sub; };
    eng::WidgetRow board{root, K::Registered, "UIAllianceMessage"};
    board.values = {{"_goEmptyTip", V::String(at("goEmptyTip"))},
                    {"btnMessage", V::String(at("btnMessage"))},
                    {"_objMessageList", V::String(at("svMessage"))},
                    {"_objMessageItem", V::String(at("goItem"))},
                    {"_popMenu", V::String(at("goPopMenu"))}};
    eng::WidgetRow item{at("goItem"), K::Registered, "UIAllianceMessageItem"};
    // The row template starts inactive; `Awake` gives its object to the filler as the template.
    item.inactive = true;
    return {board,
            {at("goEmptyTip"), K::Go, {}},
            {at("btnMessage"), K::Btn, {}},
            {at("svMessage"), K::Registered, "ScrollViewFiller"},
            item,
            {at("goPopMenu"), K::Img, {}, {"UIPopMenu"}},
            {at("goPopMenu/imgBg"), K::Img, {}},
            {at("goPopMenu/imgBg/btnVisit"), K::Btn, {}},
            {at("goPopMenu/imgBg/btnMore"), K::Btn, {}},
            {at("goPopMenu/imgBg/btnUnion"), K::Btn, {}}};
}

// Each layout field is tested before use, so a board laid out without one of its widgets still
// wires up the rest.
void UIAllianceMessage::Awake() {
    if (_objMessageList) {
        if (_objMessageList->ScrollView) {
            _objMessageList->ScrollView->onValueChanged.AddListener([this](eng::Vector2 p) { OnListChanged(p); });
        }
        if (_objMessageItem) {
            _objMessageList->SetTemplate(&_objMessageItem->GameObject());
        }
    }
    Subscribe();
    // The click action is one class-wide slot shared by the rows, not a listener per row. A later
    // assignment replaces this one, and the captured `this` must outlive the taps that reach it.
    UIAllianceMessageItem::ClickCallback() = [this](const std::shared_ptr<AllianceMessageMsg>& m,
                                                    UIAllianceMessageItem* row) { OnClickItem(m, row); };
    if (btnMessage) {
        btnMessage->onClick.AddListener([this] { OnClickMessage(); });
    }
}

void UIAllianceMessage::OnDestroy() { CEventManager::UnregEventHandler(this); }

// Two kinds of event drive the board. `List` replaces the messages and redraws; `Send` asks for
// the list again instead of adding the new message locally. Neither branch looks at whether the
// panel is active.
void UIAllianceMessage::Subscribe() {
    CEventManager::RegEventHandler<CEvent::AllianceMessage>(
        this, [this](const EventSender&, const CEvent::AllianceMessage& e) {
            if (e.type == CEvent::AllianceMessage::eType::List) {
                // Works on a copy, so the filtering and sorting below leave the event's own list
                // as it was. An event without a list counts as an empty one and brings up the
                // empty tip.
                std::vector<std::shared_ptr<AllianceMessageMsg>> list = e.msgs ? *e.msgs : decltype(list){};
                // Must come before the sort, whose comparison dereferences both entries without a
                // null test.
                std::erase(list, nullptr);
                // Larger `sendTime` goes first, and the stable sort keeps the received order for
                // equal times: 5, 9, 5 becomes 9, 5, 5 with the two fives in their old order.
                std::stable_sort(list.begin(), list.end(),
                                 [](const auto& a, const auto& b) { return a->sendTime > b->sendTime; });
                _messageData = std::move(list);
                SetList();
            } else if (e.type == CEvent::AllianceMessage::eType::Send && _param) {
                // `_param` is empty until the first `Show`, and `Hide` keeps it, so this asks for
                // the alliance last shown.
                AllianceMgr::Instance()->ReqMessage(_param->allianceID, _param->allianceName);
            }
        });
}

// The panel is activated even for a null `param`. In that case no request goes out, the rows'
// class-wide alliance stays as it was, and with `_param` empty a tap just closes the menu.
void UIAllianceMessage::Show(const std::shared_ptr<UIAllianceOpenParam>& param) {
    GameObject().SetActive(true);
    _param = param;
    if (!_param) {
        return;
    }
    _isMainAlliance = _param->allianceID == SelfPlayerInfo::Instance()->GetPlayerInfo().UnionId();
    // The rows read the id and the record while they are filled, to pick the name colour and the
    // badge. Both are therefore set before the request whose result fills the list.
    UIAllianceMessageItem::CurAllianceID() = _param->allianceID;
    UIAllianceMessageItem::AllianceInfo() = _param->baseData;
    AllianceMgr::Instance()->ReqMessage(_param->allianceID, _param->allianceName);
}

// Only deactivates the object. The event handler and `_param` stay, which is why a hidden board
// still follows new posts.
void UIAllianceMessage::Hide() { GameObject().SetActive(false); }

void UIAllianceMessage::Dispose() { CEventManager::UnregEventHandler(this); }

// Shows either the list or the tip. With no messages the filler is merely hidden; it is not given
// the empty list.
void UIAllianceMessage::SetList() {
    const bool any = !_messageData.empty();
    SetShown(_objMessageList.get(), any);
    SetShown(_goEmptyTip.get(), !any);
    if (any && _objMessageList) {
        // The filler gets its own copy of the vector, while the messages themselves are shared.
        // Replacing `_messageData` later doesn't alter the vector the filler was given.
        _objMessageList->SetItemsParams(
            ScrollItemList(std::make_shared<std::vector<std::shared_ptr<AllianceMessageMsg>>>(_messageData)));
        _objMessageList->RefreshItems(true);
    }
}

void UIAllianceMessage::OnClickMessage() {
    if (CUIManager* mgr = CUIManager::Current()) {
        // The `std::any` holds a `std::shared_ptr<UIAllianceOpenParam>`, possibly null, so the
        // reader has to cast to exactly that type.
        mgr->OpenUI("UIAllianceMessageSend", std::make_shared<UIContex>(std::any(_param)), false);
    }
}

// On the board of alliance 12, an author with `unionId` 12 closes the menu, one with 30 gets the
// mask 7, and one with 0 gets the mask 3. The player's own message closes it too, as does a
// missing author, row or `_param`.
void UIAllianceMessage::OnClickItem(const std::shared_ptr<AllianceMessageMsg>& message, UIAllianceMessageItem* row) {
    const CJsonPlayerBase* author = message ? message->mem.get() : nullptr;
    if (author && row && _param && author->unionId != _param->allianceID &&
        !SelfPlayerInfo::Instance()->IsSelfWithPlayerID(author->playerId)) {
        // Stored before the menu opens, because `OnPopMenuCallback` takes the author from here.
        _clickMessageData = message;
        ShowPopMenu(row->GetPopMenuPosition(), author->unionId < 1 ? kVisitMore : kVisitMoreUnion);
        return;
    }
    ClosePopMenu();
}

// The menu object is activated before `SetShow` fills it. A mask of 0 deactivates it but, unlike
// `ClosePopMenu`, keeps the remembered message.
void UIAllianceMessage::ShowPopMenu(eng::Vector3 position, int32_t buttons) {
    if (!_popMenu) {
        return;
    }
    _popMenu->GameObject().SetActive(buttons != 0);
    if (buttons != 0) {
        _popMenu->SetShow(position, buttons, [this](EPopMenuShowType b) { OnPopMenuCallback(b); });
    }
}

void UIAllianceMessage::OnPopMenuCallback(EPopMenuShowType button) {
    // This shared copy keeps the author alive through the action, even if something called below
    // clears `_clickMessageData`.
    const std::shared_ptr<CJsonPlayerBase> author = _clickMessageData ? _clickMessageData->mem : nullptr;
    if (author) {
        switch (button) {
            case EPopMenuShowType::Union:
                AllianceMgr::Instance()->OpenAllianceInfo(author->unionId, author->unionName, {});
                break;
            case EPopMenuShowType::More:
                if (CUIManager* mgr = CUIManager::Current()) {
                    auto ctx = std::make_shared<UIContex>();
                    // The cast fixes the type handed over as `int64_t`, whatever the record's own
                    // field type is.
                    ctx->customContex = static_cast<int64_t>(author->playerId);
                    mgr->OpenUI("UIRank", std::move(ctx), true);
                }
                break;
            case EPopMenuShowType::Visit:
                // The reply handler captures nothing of the board, so it doesn't depend on the
                // panel still existing when the answer comes. A null player fires no event.
                PlayerManager::Instance()->ReqPlayerData(
                    EPlayerDataType::PLAYER_DATA_VISIT, author->playerId,
                    [](const std::shared_ptr<CJsonPlayer>& player) {
                        if (player) {
                            CEventManager::FireEvent(EventSender(),
                                                     CEvent::VisitPlayerEvent(player, EBattleGroupType::None));
                        }
                    },
                    true);
                break;
            default:
                break;
        }
    }
    // Reached for each choice, also an unhandled one or one without an author, so the menu doesn't
    // stay open.
    ClosePopMenu();
}

void UIAllianceMessage::OnListChanged(eng::Vector2 position) {
    // The sign is ignored: at the limit of 0.1, a `y` of 0.05 leaves the menu open and -0.2 closes
    // it.
    if (std::abs(position.y) > kMenuScroll) {
        ClosePopMenu();
    }
}

void UIAllianceMessage::ClosePopMenu() {
    // Once this is cleared, a late menu callback finds no author and does nothing but close the
    // menu again.
    _clickMessageData = nullptr;
    if (_popMenu) {
        _popMenu->Hide();
    }
}

}  // namespace wendle
