// The message stream.
#include "ui/framework/UIPopupMessage.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"
#include "util/game/UtilityLayout.h"
#include "util/time/GameTimer.h"

namespace wendle {
namespace {

// Queues text messages in static state and shows them as lines that pile up and expire. Show adds
// to the queue and opens or reactivates the dialog; Update takes at most one message per frame,
// lets _UpdateShowContent place it, and starts an expiry step once no line has been added for a
// while. A message moves from the queue through _tmpMsgItem to _showData, and a fading one through
// movingItem_, until _FreeItem returns its text line to the pool. The queue outlives the dialog,
// whereas lines and pool belong to the instance. Two flags and _lastInsertTime keep the steps
// apart.
struct MessageState {
    std::deque<UIPopupMessage::Item> _waitDatas;  ///< not yet shown, oldest first
    eng::Ref<UIPopupMessage> _instance;           ///< the loaded dialog
    int32_t _lineSpace = 10;                      ///< layout units between lines
    UIPopupMessage::Settings settings;            ///< the build's settings
};

MessageState& State() { return eng::Global<MessageState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupMessage::RegisterClass();
    return true;
}();

constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace

// The stream's widgets, each named once: where a new line goes, where a line is dropped, the lines' parent and the
// template line.
const BindTable<UIPopupMessage>& UIPopupMessage::Bindings() {
    static const BindTable<UIPopupMessage> table = [] {
        using U = UIPopupMessage;
        return BindTable<U>{
            Bind::Object("tranStart", &U::_traStartPos),
            Bind::Object("tranEnd", &U::_traEndPos),
            Bind::Object("goRoot", &U::_traRoot),
            Bind::Text("txtMsg", &U::_txtMsgItem),
        };
    }();
    return table;
}

void UIPopupMessage::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupMessage, CGameUI>(kResKey, true, Bindings());
}

void UIPopupMessage::Show(const std::string& message, EMessageTipsStyle style) {
    MessageState& s = State();
    // A dialog that cannot load never shows the queue: the bound keeps it from growing for ever.
    const size_t bound = s.settings.maxWaiting > 0 ? s.settings.maxWaiting : 1;
    // With a limit of 200 and 200 waiting, the oldest goes and the new one brings the count back
    // to 200; a limit of 0 counts as 1.
    while (s._waitDatas.size() >= bound) {
        eng::Logger::Write(eng::LogType::Warning, "UIPopupMessage: " + std::to_string(bound) +
                                                      " messages wait; the oldest is dropped: " +
                                                      eng::PeerText(s._waitDatas.front()->Msg, 80));
        s._waitDatas.pop_front();
    }
    auto item = std::make_shared<MessageItemData>();
    item->Msg = message;
    item->Style = style;
    s._waitDatas.push_back(std::move(item));
    // A disposed dialog can still be referenced here, so it is treated as absent and opened anew.
    if (UIPopupMessage* dlg = s._instance.get(); dlg && !dlg->disposed()) {
        dlg->GameObject().SetActive(true);
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupMessage>();
    }
}

void UIPopupMessage::Clear(bool containsShowItems) {
    MessageState& s = State();
    s._waitDatas.clear();
    if (UIPopupMessage* dlg = s._instance.get(); dlg && containsShowItems) {
        dlg->ClearShowItems();
    }
}

UIPopupMessage* UIPopupMessage::Instance() { return State()._instance.get(); }
const std::deque<UIPopupMessage::Item>& UIPopupMessage::_waitDatas() { return State()._waitDatas; }

std::vector<UIPopupMessage::Item> UIPopupMessage::AllMessages() {
    std::vector<Item> out;
    if (const UIPopupMessage* shown = Instance()) {
        for (const Item& item : shown->_showData) {
            if (item) {
                out.push_back(item);
            }
        }
    }
    // Waiting messages follow the shown ones because they were queued later.
    for (const Item& item : State()._waitDatas) {
        if (item) {
            out.push_back(item);
        }
    }
    return out;
}
int32_t UIPopupMessage::_lineSpace() { return State()._lineSpace; }
UIPopupMessage::Settings& UIPopupMessage::settings() { return State().settings; }

eng::Color UIPopupMessage::_GetColor(EMessageTipsStyle style) {
    if (auto it = _colorDic.find(style); it != _colorDic.end()) {
        return it->second;
    }
    eng::Color c;
    switch (style) {
        case EMessageTipsStyle::WEAPON_D:
            c = Rgb(184, 192, 192);
            break;
        case EMessageTipsStyle::WEAPON_C:
            c = Rgb(7, 255, 0);
            break;
        case EMessageTipsStyle::WEAPON_B:
            c = Rgb(18, 191, 248);
            break;
        case EMessageTipsStyle::WEAPON_A:
            c = Rgb(236, 40, 234);
            break;
        case EMessageTipsStyle::WEAPON_S:
            c = Rgb(247, 180, 19);
            break;
        case EMessageTipsStyle::NORMAL:
            c = Rgb(255, 255, 255);
            break;
        case EMessageTipsStyle::AWARD:
            c = Rgb(102, 255, 0);
            break;
        case EMessageTipsStyle::WARING:
            c = Rgb(255, 204, 0);
            break;
        case EMessageTipsStyle::ERROR:
            c = Rgb(255, 51, 0);
            break;
        // Styles without a case of their own, IDLE among them, come out cyan.
        default:
            c = Rgb(0, 255, 255);
            break;
    }
    _colorDic.emplace(style, c);
    return c;
}

void UIPopupMessage::Awake() {
    CGameUI::Awake();
    if (_txtMsgItem) {
        // The template only measures and is copied; the copies are the lines on screen.
        _txtMsgItem->GameObject().SetActive(false);
    }
    isIgnoreClose = true;
    State()._instance = this;
}

// Starting the clock here gives the dialog a full interval before an empty list can close it.
void UIPopupMessage::OnUIEnable() { _lastInsertTime = GameTimer::time(); }

void UIPopupMessage::OnUIDisable() {
    // Hiding stops the fade routine: its line is freed here so the next expiry step can run.
    if (movingItem_) {
        _FreeItem(*movingItem_);
        movingItem_ = nullptr;
    }
    _bAutoMove = false;
    _bUpdateShow = false;
}

void UIPopupMessage::Update() {
    MessageState& s = State();
    if (!_bUpdateShow && !_tmpMsgItem && !s._waitDatas.empty()) {
        _tmpMsgItem = s._waitDatas.front();
        s._waitDatas.pop_front();
        if (_txtMsgItem) {
            _txtMsgItem->SetText(_tmpMsgItem->Msg);
            _txtMsgItem->SetColor(_GetColor(_tmpMsgItem->Style));
        }
        _bUpdateShow = true;
        // Placing the line resets _lastInsertTime, so the expiry test below does not pass in the
        // same frame.
        _UpdateShowContent();
    }
    if (!_bAutoMove && GameTimer::time() - _lastInsertTime > _autoMoveInterval) {
        _bAutoMove = true;
        _RemoveTopItem();
        if (!_showData.empty()) {
            // The oldest line leaves _showData before it fades, so a line placed meanwhile does
            // not shift it while its own tween is moving it.
            Item oldest = _showData.front();
            _showData.erase(_showData.begin());
            movingItem_ = oldest;
            StartRoutine(DoAutoMove(std::move(oldest)));
        } else {
            Close();
            // No routine was started that would reset the flags, so they are reset here.
            _bAutoMove = false;
            _bUpdateShow = false;
        }
    }
}

void UIPopupMessage::_UpdateShowContent() {
    Item item = _tmpMsgItem;
    if (!item) {
        _bUpdateShow = false;
        return;
    }
    item->Height = static_cast<int32_t>(Utility::GetTextHeight(item->Msg, _txtMsgItem, -1));
    eng::Text* line = _AllocTextItem();
    if (line) {
        line->GameObject().SetActive(true);
        // A reused line may have been faded to zero alpha; the style's colour has alpha 1 and
        // makes it visible again.
        line->SetColor(_GetColor(item->Style));
        line->SetText(item->Msg);
        item->Txt = line;
    }
    // The new item is not in _showData yet, so only the older lines rise: a height of 30 with a
    // line space of 10 moves them 40 units.
    _AllMoveY(static_cast<float>(item->Height + State()._lineSpace));
    if (line && _traStartPos) {
        line->transform().SetLocalPosition(_traStartPos->LocalPosition());
    }
    _showData.push_back(item);
    _tmpMsgItem = nullptr;
    _lastInsertTime = GameTimer::time();
    _bUpdateShow = false;
}

void UIPopupMessage::_RemoveTopItem() {
    if (!_traEndPos) {
        return;
    }
    const float endY = _traEndPos->LocalPosition().y;
    // Walking from the back keeps the indexes still to be visited valid while entries are erased.
    for (size_t i = _showData.size(); i-- > 0;) {
        eng::Text* t = _showData[i]->Txt.get();
        if (t && t->transform().LocalPosition().y >= endY) {
            _FreeItem(*_showData[i]);
            _showData.erase(_showData.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Fades one line while lifting it by half its height, then frees it and lifts the rest by the same
// amount. A height of 31 gives 15, since the halving is done in integers. The item is passed by
// value so that it stays alive across the wait, having already left _showData.
eng::Routine UIPopupMessage::DoAutoMove(Item itemData) {
    if (!itemData) {
        Close();
        co_return;
    }
    const float rise = static_cast<float>(itemData->Height / 2);
    if (eng::Text* t = itemData->Txt.get()) {
        eng::DOFade(*t, 0, kFadeTime);
        eng::DOLocalMoveY(t->transform(), t->transform().LocalPosition().y + rise, kFadeTime);
    }
    co_await eng::WaitSeconds{kFadeTime};
    // Restarting the clock makes the next expiry wait a full interval after this fade.
    _lastInsertTime = GameTimer::time();
    _FreeItem(*itemData);
    movingItem_ = nullptr;
    _AllMoveY(rise);
    _bAutoMove = false;
    _bUpdateShow = false;
}

void UIPopupMessage::_AllMoveY(float offY) {
    for (const Item& item : _showData) {
        eng::Text* t = item->Txt.get();
        if (!t) {
            break;
        }
        eng::Vector3 p = t->transform().LocalPosition();
        p.y += offY;
        t->transform().SetLocalPosition(p);
    }
}

eng::Text* UIPopupMessage::_AllocTextItem() {
    // Pooled lines may have been destroyed in the meantime; dead references are dropped until a
    // live one turns up or the pool is empty, and then the template is copied.
    while (!_freeItems.empty()) {
        eng::Ref<eng::Text> t = _freeItems.front();
        _freeItems.erase(_freeItems.begin());
        if (t) {
            return t.get();
        }
    }
    if (!_txtMsgItem || !_traRoot) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(_txtMsgItem->GameObject(), _traRoot);
    return copy ? copy->GetComponent<eng::Text>() : nullptr;
}

void UIPopupMessage::_FreeItem(MessageItemData& item) {
    if (eng::Text* t = item.Txt.get()) {
        // Both tweens, the fade and the rise, must stop before the line goes back to the pool, or
        // they would keep changing a reused line.
        eng::DOKill(t);
        eng::DOKill(&t->transform());
        t->GameObject().SetActive(false);
        _freeItems.emplace_back(t);
    }
    item.Txt = nullptr;
}

void UIPopupMessage::ClearShowItems() {
    for (size_t i = _showData.size(); i-- > 0;) {
        _FreeItem(*_showData[i]);
    }
    _showData.clear();
}

void UIPopupMessage::OnDestroy() {
    CGameUI::OnDestroy();
    MessageState& s = State();
    // An instance that has since taken this one's place stays registered.
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
