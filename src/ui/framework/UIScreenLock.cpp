// The screen lock.
#include "ui/framework/UIScreenLock.h"

#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/GameTimer.h"

namespace wendle {
namespace {

// A key can sit in both tables, since `DoAdd` writes one and leaves the other; it is then held
// until both entries are gone.
struct LockState {
    eng::Ref<UIScreenLock> _instance;                     ///< the loaded blocker
    std::set<UIScreenLock::Key> _lockKeyTable;            ///< held without a time-out
    std::map<UIScreenLock::Key, float> _timeOutKeyTable;  ///< held until a deadline in real time
};

LockState& State() { return eng::Global<LockState>(); }

bool Empty(const LockState& s) { return s._lockKeyTable.empty() && s._timeOutKeyTable.empty(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIScreenLock::RegisterClass();
    return true;
}();

// Above every dialog's own canvas, so the blocker takes the touches of whatever it covers.
constexpr int kBlockerOrder = 30000;

}  // namespace

// The lock's widgets, each named once: the turning sign, the tip's background and the tip.
const BindTable<UIScreenLock>& UIScreenLock::Bindings() {
    static const BindTable<UIScreenLock> table = [] {
        using U = UIScreenLock;
        return BindTable<U>{
            Bind::Image("imgRotate", &U::objLoading),
            Bind::Image("imgTxtBg", &U::_goTxtBg),
            Bind::Text("txtTips", &U::_txtTips),
        };
    }();
    return table;
}

void UIScreenLock::RegisterClass() { DialogRegistry::RegisterBound<UIScreenLock, CGameUI>(kResKey, true, Bindings()); }

void UIScreenLock::DoAdd(const Key& key, float timeOut) {
    LockState& s = State();
    // At time 10 a `timeOut` of 5 gives the deadline 15; adding the key again at 12 moves it to
    // 17. A `timeOut` of 0 or less goes to the table without deadlines.
    if (timeOut > 0) {
        s._timeOutKeyTable[key] = GameTimer::time() + timeOut;
    } else {
        s._lockKeyTable.insert(key);
    }
}

void UIScreenLock::DoRemove(const Key& key) {
    LockState& s = State();
    s._lockKeyTable.erase(key);
    s._timeOutKeyTable.erase(key);
}

// Timed keys are not looked at, so a key held just by a deadline gives false here while `IsLocked`
// gives true.
bool UIScreenLock::DoCheck(const Key& key) { return State()._lockKeyTable.contains(key); }

void UIScreenLock::Add(const Key& key, float timeOut) {
    if (key.IsNull()) {
        return;
    }
    // The key goes in before the blocker is shown, because `OnUIEnable` closes a blocker that
    // finds both tables empty.
    DoAdd(key, timeOut);
    if (UIScreenLock* lock = State()._instance.get(); lock && !lock->disposed()) {
        lock->GameObject().SetActive(true);
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIScreenLock>();
    }
}

void UIScreenLock::Remove(const Key& key) {
    if (key.IsNull()) {
        return;
    }
    DoRemove(key);
    LockState& s = State();
    // With no loaded blocker there is nothing to close yet; one still loading closes itself in
    // `OnUIEnable`.
    if (UIScreenLock* lock = s._instance.get(); lock && Empty(s)) {
        lock->Close();
    }
}

bool UIScreenLock::Check(const Key& key) {
    if (key.IsNull() || !State()._instance) {
        return false;
    }
    return DoCheck(key);
}

void UIScreenLock::Reset() {
    LockState& s = State();
    s._lockKeyTable.clear();
    s._timeOutKeyTable.clear();
    if (UIScreenLock* lock = s._instance.get()) {
        lock->Close();
    }
}

UIScreenLock* UIScreenLock::Instance() { return State()._instance.get(); }

bool UIScreenLock::IsLocked() { return !Empty(State()); }

void UIScreenLock::Awake() {
    CGameUI::Awake();
    CoverScreen();
    State()._instance = this;
}

void UIScreenLock::CoverScreen() {
    eng::SceneObject& root = GameObject();
    // Any graphic on the root makes the whole method stop here, so anchors and canvas order stay
    // as the layout set them.
    if (root.GetComponent<eng::Graphic>()) {
        return;
    }
    auto* catcher = root.AddComponent<eng::Image>();
    // Fully transparent but still a raycast target, so it catches touches without hiding what lies
    // below.
    catcher->SetColor(eng::Color::Clear());
    catcher->SetRaycastTarget(true);
    if (auto* rt = dynamic_cast<eng::RectTransform*>(&root.transform())) {
        // Anchors at the parent's corners with zero offsets stretch the root over its whole
        // parent, at any size.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
    }
    if (auto* canvas = root.GetComponent<eng::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kBlockerOrder);
    }
}

void UIScreenLock::OnUIEnable() {
    // Cancelled first so that a second enable can't leave two repeating timers. The direct call
    // shows a tip at once; the timer follows after 2 s, 4 s and so on.
    CancelInvoke(&UIScreenLock::_RefreshTips);
    _RefreshTips();
    InvokeRepeating(&UIScreenLock::_RefreshTips, kTipPeriod, kTipPeriod);
    if (Empty(State())) {
        // Released while it was loading.
        Close();
    }
}

void UIScreenLock::OnUIDisable() { CancelInvoke(&UIScreenLock::_RefreshTips); }

void UIScreenLock::_RefreshTips() {
    // The end of the range is exclusive: 47 is passed so that 46 can be drawn.
    const int32_t n = eng::RandomSource::Current().Range(1, kTipCount + 1);
    if (_txtTips) {
        _txtTips->SetText(Localization::GetText(std::to_string(n)));
    }
}

void UIScreenLock::LateUpdate() {
    LockState& s = State();
    if (s._timeOutKeyTable.empty()) {
        return;
    }
    const float now = GameTimer::time();
    // Collected first and erased afterwards, as erasing inside the loop would invalidate the
    // iterator it stands on.
    std::vector<Key> expired;
    for (const auto& [key, deadline] : s._timeOutKeyTable) {
        if (deadline <= now) {
            expired.push_back(key);
        }
    }
    if (expired.empty()) {
        return;
    }
    for (const Key& key : expired) {
        s._timeOutKeyTable.erase(key);
    }
    // Lapsed deadlines alone don't close the blocker: a key without a time-out, or one with a
    // later deadline, keeps it up.
    if (Empty(s)) {
        Close();
    }
}

void UIScreenLock::OnDestroy() {
    CGameUI::OnDestroy();
    LockState& s = State();
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
