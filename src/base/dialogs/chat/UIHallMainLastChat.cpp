// The hall's chat strip: refresh, the cached message lines, the swipes, the tap and the badge.
#include "base/dialogs/chat/UIHallMainLastChat.h"

#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "alliance/ChatMgr.h"
#include "app/ports/DialogsPort.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/records/ChatRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/shared/WidgetShow.h"
#include "util/game/UtilityLayout.h"
#include "util/text/SafeNameText.h"
#include "worldmap/season/SLGHelpMgr.h"

namespace wendle {
namespace {

using T = UIHallMainLastChat;

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UIHallMainLastChat",
        {MemberObjectRef<&T::_goWorld>("_goWorld"), MemberObjectRef<&T::_goUnion>("_goUnion"),
         MemberObjectRef<&T::_goSlg>("_goSlg"), MemberRefList<eng::Text, &T::_txtMsgs>("_txtMsgs"),
         MemberComponentRef<eng::Text, &T::_txtEmpty>("_txtEmpty", "Text"), MemberObjectRef<&T::_goRed>("_goRed"),
         MemberComponentRef<eng::Text, &T::_txtRedCnt>("_txtRedCnt", "Text"),
         MemberRefList<eng::SceneObject, &T::_goNormalObjs>("_goNormalObjs"),
         MemberRefList<eng::SceneObject, &T::_goSlgObjs>("_goSlgObjs")});
}

// Initialized for its side effect: the type is shipped to the table during static initialization.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

bool SlgOpen() { return SLGHelpMgr::Instance()->IsSLGOpen(); }

/// Outside text made unable to open or close markup, whole: every "<" a "[", every ">" a "]".
std::string Escaped(std::string_view s) { return text::SafeNameText(s, std::numeric_limits<size_t>::max()); }

/// `s` without its last code point (the escaped text is well-formed, so no code point is split).
void DropLastCodePoint(std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx, which the mask tests. For a character
    // stored as E4 B8 AD the loop removes AD and B8, and the step after it removes the lead byte
    // E4. An ASCII character skips the loop and loses its one byte.
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) {
        s.pop_back();
    }
    if (!s.empty()) {
        s.pop_back();
    }
}

}  // namespace

// The handlers capture `this`, so none may stay registered once the object is gone.
UIHallMainLastChat::~UIHallMainLastChat() { CEventManager::UnregEventHandler(this); }

void UIHallMainLastChat::OnEnable() {
    // No handler is registered while the strip is disabled, so this call catches up on whatever
    // changed in the meantime.
    RefreshContent();
    using S = const EventSender&;
    CEventManager::RegEventHandler<CEvent::ChatMsgChange>(this, [this](S, const CEvent::ChatMsgChange& e) {
        // Reading messages publishes the same event with `msgChange` false; refreshing on those
        // would read again and repeat without end.
        if (e.msgChange) {
            RefreshContent();
        }
    });
    CEventManager::RegEventHandler<CEvent::ChatMsgVersion>(
        this, [this](S, const CEvent::ChatMsgVersion&) { RefreshContent(); });
    CEventManager::RegEventHandler<CEvent::ActiveCenter>(this,
                                                         [this](S, const CEvent::ActiveCenter&) { RefreshContent(); });
}

void UIHallMainLastChat::OnDisable() {
    // Pairs with OnEnable, which registers the handlers again; without it a disabled strip would
    // go on refreshing.
    CEventManager::UnregEventHandler(this);
    // The override lasts for one enabled period, so a host has to set it again after the strip is
    // re-enabled.
    _callback = nullptr;
}

// The group is not checked against the world-map mode here. Asking for `Slg` while the mode is
// closed stores it, and the refresh then falls back to `World`.
void UIHallMainLastChat::SetShowGroup(EChatGroupType groupType) {
    if (groupType != _chatGroup) {
        _chatGroup = groupType;
        RefreshContent();
    }
}

void UIHallMainLastChat::RefreshIconState() {
    const bool open = SlgOpen();
    if (!open && _chatGroup == EChatGroupType::Slg) {
        // Assigned directly rather than through SetShowGroup, which would call RefreshContent
        // again from inside the refresh that is running.
        _chatGroup = EChatGroupType::World;
    }
    for (const auto& o : _goNormalObjs) {
        SetShown(o.get(), !open);
    }
    for (const auto& o : _goSlgObjs) {
        SetShown(o.get(), open);
    }
}

void UIHallMainLastChat::RefreshContent() {
    ++refreshCount_;
    // Has to come first: it may change `_chatGroup`, which the markers, the message list and the
    // notice below all read.
    RefreshIconState();
    SetShown(_goWorld.get(), _chatGroup == EChatGroupType::World);
    SetShown(_goUnion.get(), _chatGroup == EChatGroupType::Union);
    SetShown(_goSlg.get(), _chatGroup == EChatGroupType::Slg);
    ChatMgr* chat = ChatMgr::Instance();
    const std::shared_ptr<ChatMgr::MsgList> msgs = chat->GetChatMessages(_chatGroup, false);
    // A missing list counts as zero messages, which hides the slots instead of leaving old lines
    // in them.
    const size_t n = msgs ? msgs->size() : 0;
    PlayerInfo& player = Player();
    // Means that the player has no alliance while its group is shown, not that the list has no
    // messages; a silent alliance chat shows no notice.
    const bool empty = !player.IsInUnion() && _chatGroup == EChatGroupType::Union;
    SetShown(_txtEmpty.get(), empty);
    for (size_t i = 0; i < _txtMsgs.size(); ++i) {
        eng::Text* slot = _txtMsgs[i].get();
        if (!slot) {
            continue;
        }
        // The list ends with the newest message, so it is read backwards: with 5 messages and 3
        // slots, slots 0, 1 and 2 take indexes 4, 3 and 2. Testing `i < n` first keeps the
        // unsigned `n - 1 - i` from wrapping when there are fewer messages than slots. A null
        // entry hides its slot.
        if (i < n && (*msgs)[n - 1 - i]) {
            SetShown(slot, true);
            RefreshMessageItem(*slot, *(*msgs)[n - 1 - i]);
        } else {
            SetShown(slot, false);
        }
    }
    if (empty && _txtEmpty) {
        _txtEmpty->SetText(LocalizationBridge::GetText("chatui_notice"));
    }
    // The first count is widened to 64 bits, so the whole sum is computed in that width. It covers
    // all three channels, whichever group is shown.
    const int64_t total = int64_t{chat->GetNewMessageCnt(player.WorldChatChannel())} +
                          chat->GetNewMessageCnt(player.UnionChatChannel()) +
                          chat->GetNewMessageCnt(player.SlgChatChannel());
    SetShown(_goRed.get(), total > 0);
    if (_txtRedCnt) {
        // 99 is written as "99", and 100 or more as "99+".
        _txtRedCnt->SetText(total < 100 ? std::to_string(total) : std::string("99+"));
    }
}

// The finished line is kept in `msg.LastMsg`, so the measuring loop runs once per message. The cut
// is made for the slot that shows the message first, and later calls reuse that text whatever
// their slot's width.
void UIHallMainLastChat::RefreshMessageItem(eng::Text& txtObj, CJsonChatMessage& msg) {
    if (!msg.LastMsg.empty()) {
        txtObj.SetText(msg.LastMsg);
        return;
    }
    if (!msg.mem) {
        // Still written, because the slot may hold the line of another message from an earlier
        // refresh.
        txtObj.SetText(msg.LastMsg);  // a system line: the empty cache
        return;
    }
    // The sender's name is a player's own text, so it is escaped like the body: neither can inject markup.
    const std::string prefix = "<color=yellow>" + Escaped(msg.mem->name) + "</color>";
    // Escaped before it is cut, so the body holds no tags that a cut could break. The prefix with
    // its color tags is never shortened.
    std::string body = Escaped(msg.GetContent());
    eng::RectTransform* rect = txtObj.rectTransform();
    // Without a rect the width is 0, so a line with any measured width is cut down to the name and
    // the colon.
    const float w = rect ? rect->rect().width : 0;
    bool removed = false;
    std::string kept;
    // Each pass measures the whole line and then drops one code point. With a width of 200, an
    // untouched line of 195 is kept as it is. A line of 230 is cut until it measures at most 188,
    // which leaves the 12 units for the marker.
    for (;;) {
        const std::string candidate = prefix + ":" + body;
        const float width = Utility::GetTextLength(candidate, &txtObj);
        if (width <= w && !removed) {
            kept = candidate;
            break;
        }
        if (width <= w - kEllipsisRoom && removed) {
            kept = candidate + kEllipsis;
            break;
        }
        // Nothing is left to cut, so the loop has to end here even if the name alone is too wide;
        // the line then gets no marker.
        if (body.empty()) {
            kept = candidate;
            break;
        }
        // Whole code points go, so a cut line never ends inside a character.
        DropLastCodePoint(body);
        removed = true;
    }
    // The line holds at least the prefix and the colon, so it is never empty and the next call
    // takes the cached path at the top.
    msg.LastMsg = std::move(kept);
    txtObj.SetText(msg.LastMsg);
}

void UIHallMainLastChat::MoveToLeft() {
    // The last group depends on the mode: while it is closed, the alliance group is the end of the
    // row and a further swipe does nothing.
    const EChatGroupType last = SlgOpen() ? EChatGroupType::Slg : EChatGroupType::Union;
    if (_chatGroup == last) {
        return;
    }
    _chatGroup = _chatGroup == EChatGroupType::World ? EChatGroupType::Union : EChatGroupType::Slg;
    RefreshContent();
}

void UIHallMainLastChat::MoveToRight() {
    if (_chatGroup == EChatGroupType::World) {
        return;
    }
    // Steps back one group at a time, from `Slg` to `Union` and from `Union` to `World`. `Union`
    // is not skipped for a player without an alliance, who sees the notice there.
    _chatGroup = _chatGroup == EChatGroupType::Slg ? EChatGroupType::Union : EChatGroupType::World;
    RefreshContent();
}

void UIHallMainLastChat::OnClickChat() {
    if (_callback) {
        _callback();
        return;
    }
    DialogContext context;
    // The group's number serves as the tab index, so the values 0, 1 and 2 have to match the order
    // of the chat window's tabs.
    context.tabIndex = static_cast<int32_t>(_chatGroup);
    DialogsPort::Current()->OpenUI(kChatDialog, &context, true);
}

// Only a new press clears the mark. The end of a drag leaves it set, so a click from the same
// release is still recognised as part of the drag.
void UIHallMainLastChat::OnPointerDown(eng::PointerEventData&) { _bDraged = false; }

void UIHallMainLastChat::OnBeginDrag(eng::PointerEventData&) { _bDraged = true; }

// The strip does not follow the pointer; OnEndDrag decides the swipe from the press and end
// positions alone.
void UIHallMainLastChat::OnDrag(eng::PointerEventData&) {}

void UIHallMainLastChat::OnEndDrag(eng::PointerEventData& e) {
    // A press at x 300 that ends at 120 is a swipe left and shows the next group. There is no
    // minimum distance, and equal x values count as a swipe right.
    if (e.pressPosition.x > e.position.x) {
        MoveToLeft();
    } else {
        MoveToRight();
    }
}

void UIHallMainLastChat::OnPointerClick(eng::PointerEventData&) {
    if (!_bDraged) {
        OnClickChat();
    }
}

}  // namespace wendle
