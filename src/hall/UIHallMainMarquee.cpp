// The hall's marquee and pop-up notice lines: their checks on the scheduler, the notices and the scroll.
#include "hall/UIHallMainMarquee.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "alliance/ChatMgr.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

/// The marquee dialog made last: a notice's delayed hide finds its dialog through it.
struct MarqueeState {
    eng::Ref<UIHallMainMarquee> live;  ///< the dialog made last, while it exists
};

MarqueeState& State() { return eng::Global<MarqueeState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIHallMainMarquee::RegisterClass();
    return true;
}();

const char* const kFrame = "goMarquee";  ///< the visible frame the marquee text scrolls across

/// The scrolling line, inside the frame.
std::string Msg() { return std::string(kFrame) + "/txtMsg"; }

}  // namespace

// The lines' widgets, each named once: the line inside the scrolling line's frame and the notice line.
const BindTable<UIHallMainMarquee>& UIHallMainMarquee::Bindings() {
    static const BindTable<UIHallMainMarquee> table = [] {
        using U = UIHallMainMarquee;
        return BindTable<U>{
            Bind::Text(Msg(), &U::_txtMarqueeMsg),
            Bind::Text("txtPopMsg", &U::_txtPopMsg),
        };
    }();
    return table;
}

// How the widgets are laid out: the scrolling line's frame first, the line inside it as wide as its text.
const LayoutHintTable& UIHallMainMarquee::LayoutHints() {
    static const LayoutHintTable hints{
        eng::WidgetRow{kFrame, eng::WidgetKind::Go, {}},
        HintWithParts(Msg(), {"ContentSizeFitter"}),
    };
    return hints;
}

void UIHallMainMarquee::RegisterClass() {
    RegisterBoundWithHints<UIHallMainMarquee, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIHallMainMarquee::Awake() {
    CGameUI::Awake();
    // The lines are drawn over the hall screen and must let every touch through to it.
    for (eng::Text* line : {_txtMarqueeMsg, _txtPopMsg}) {
        if (line) {
            line->SetRaycastTarget(false);
        }
    }
    if (auto* canvas = GameObject().GetComponent<eng::Canvas>()) {
        canvas->SetSortingOrder(kSortingOrder);
    }
    State().live = this;
}

void UIHallMainMarquee::OnDestroy() {
    StopCheck(&UIHallMainMarquee::CheckPopMsg);
    StopCheck(&UIHallMainMarquee::CheckMarqueeMsg);
    CGameUI::OnDestroy();
    if (State().live.get() == this) {
        State().live = nullptr;
    }
}

void UIHallMainMarquee::OnUIEnable() {
    RegEventHandler<CEvent::ChatMsgChange>(
        [this](const EventSender&, const CEvent::ChatMsgChange& e) { OnMsgChange(e.channel); });
    _fitterMsg = _txtMarqueeMsg ? _txtMarqueeMsg->GameObject().GetComponent<eng::ContentSizeFitter>() : nullptr;
    StartCheck(&UIHallMainMarquee::CheckMarqueeMsg, kFirstCheckDelay);
    StartCheck(&UIHallMainMarquee::CheckPopMsg, kFirstCheckDelay);
}

void UIHallMainMarquee::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    StopCheck(&UIHallMainMarquee::CheckMarqueeMsg);
    StopCheck(&UIHallMainMarquee::CheckPopMsg);
    CompleteScroll();
}

void UIHallMainMarquee::StartCheck(void (UIHallMainMarquee::*check)(), float delay) {
    // One timer per line: a change that comes while the first check is still due restarts that
    // check rather than adding a second one beside it.
    StopCheck(check);
    Scheduler::Instance()->AddLoopTask(Action(this, check), -1, _checkTime, delay);
}

void UIHallMainMarquee::StopCheck(void (UIHallMainMarquee::*check)()) {
    if (Scheduler* s = Scheduler::HasInstance() ? Scheduler::Instance() : nullptr) {
        const Action action(this, check);
        while (s->HasTask(action)) {
            s->RemoveTask(action);
        }
    }
}

void UIHallMainMarquee::CompleteScroll() {
    if (_tweener && _tweener->IsPlaying()) {
        _tweener->Kill(true);
    }
    _tweener = nullptr;
}

void UIHallMainMarquee::CheckPopMsg() {
    ChatMgr& chat = *ChatMgr::Instance();
    const std::string text = chat.GetPopMsg();
    if (!text.empty()) {
        _isShowingPop = true;
        if (_txtPopMsg) {
            _txtPopMsg->SetText(text);
        }
        // The hide finds this dialog by its id when it is due: it does nothing once the dialog is
        // gone, and never empties the line of a newer marquee.
        const int32_t id = GetInstanceID();
        Scheduler::Instance()->AddLoopTask(Action([id] {
                                               UIHallMainMarquee* live = State().live.get();
                                               if (live && live->GetInstanceID() == id && !live->disposed()) {
                                                   live->HidePopMsg();
                                               }
                                           }),
                                           1, 0, _popMsgShowTime);
        return;
    }
    if (chat.GetChannelMsgCount(chat.PopMsgChannel) > 0) {
        return;
    }
    if (chat.GetChannelMsgCount(chat.AllSystemPopMsgChannel) <= 0) {
        StopCheck(&UIHallMainMarquee::CheckPopMsg);
        _isShowingPop = false;
    }
}

void UIHallMainMarquee::HidePopMsg() {
    if (_txtPopMsg) {
        _txtPopMsg->SetText("");
    }
}

void UIHallMainMarquee::CheckMarqueeMsg() {
    ChatMgr& chat = *ChatMgr::Instance();
    const std::string text = chat.GetMarqueeMsg();
    if (!text.empty()) {
        _isShowingMarquee = true;
        if (_txtMarqueeMsg) {
            _txtMarqueeMsg->SetText(text);
        }
        if (_fitterMsg) {
            _fitterMsg->SetEnabled(true);
            _fitterMsg->SetLayoutHorizontal();
        }
        ShowMsg();
        return;
    }
    if (chat.GetChannelMsgCount(chat.MarqueeChannel) < 1) {
        StopCheck(&UIHallMainMarquee::CheckMarqueeMsg);
        _isShowingMarquee = false;
    }
}

float UIHallMainMarquee::ScrollSeconds(float width) const {
    float d = std::ceil(width / kWidthPerStep) * _speed;
    if (d < _speed) {
        d = _speed;
    } else {
        d = std::min(d, _checkTime - 1);
    }
    return d;
}

void UIHallMainMarquee::ShowMsg() {
    if (!_txtMarqueeMsg) {
        return;
    }
    if (_fitterMsg) {
        _fitterMsg->SetEnabled(false);
    }
    eng::RectTransform* rect = _txtMarqueeMsg->rectTransform();
    if (!rect) {
        return;
    }
    const float w = rect->rect().width;
    const eng::SceneObject* parent = _txtMarqueeMsg->GameObject().parent();
    const auto* frame = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
    const float frameWidth = frame ? frame->rect().width : 0.0f;
    rect->SetAnchoredPosition(eng::Vector2(0, 0));
    const float d = ScrollSeconds(w);
    CompleteScroll();
    eng::Text* line = _txtMarqueeMsg;
    eng::Tween& t =
        eng::DOAnchorPos(*rect, eng::Vector2(-(w + frameWidth), 0), d).SetEase(eng::Ease::Linear).OnComplete([line] {
            line->SetText("");
        });
    _tweener = eng::Ref<eng::Tween>(&t);
}

void UIHallMainMarquee::OnMsgChange(const std::string& channel) {
    if (channel.empty()) {
        return;
    }
    ChatMgr& chat = *ChatMgr::Instance();
    if (channel == chat.MarqueeChannel) {
        if (!_isShowingMarquee) {
            StartCheck(&UIHallMainMarquee::CheckMarqueeMsg, 0);
        }
    } else if (channel == chat.PopMsgChannel || channel == chat.AllSystemPopMsgChannel) {
        if (!_isShowingPop) {
            StartCheck(&UIHallMainMarquee::CheckPopMsg, 0);
        }
    }
}

}  // namespace wendle
