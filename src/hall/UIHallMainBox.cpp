// The hall's activity box: its countdown tick, name line and click binding, and the layout names of its fields.
#include "hall/UIHallMainBox.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/CEventManager.h"
#include "hall/UIHallMainGVGBox.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Runs a box's countdown and routes its click. Awake empties the line, starts the countdown at 0
// and binds the button through the virtual InitBtn, so a subclass's override runs there. From then
// on SetTime replaces both the value and the running tick. UpdateTime does the printing and
// counting for SetTime and Tick alike, with _remainTime as their shared state.
constexpr float kTickSeconds = 1;

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHallMainBox;
    const std::vector<eng::UiField> fields = {
        ComponentRef<T, eng::Button>(
            "_btnActivity", "Button", [](const T& t) { return t._btnActivity.get(); },
            [](T& t, eng::Button* x) { t._btnActivity = x; }),
        ComponentRef<T, eng::Text>(
            "_txtTimer", "Text", [](const T& t) { return t._txtTimer.get(); },
            [](T& t, eng::Text* x) { t._txtTimer = x; }),
        ComponentRef<T, eng::Text>(
            "_txtName", "Text", [](const T& t) { return t._txtName.get(); },
            [](T& t, eng::Text* x) { t._txtName = x; })};
    table.Register<T>("UIHallMainBox", fields);
    // The war box has the base's fields, which reach it as a box.
    table.Register<UIHallMainGVGBox>("UIHallMainGVGBox", fields).bases = {"UIHallMainBox"};
}

// Initialising this constant hands RegisterType to the type table during static initialisation;
// its value is read nowhere, hence maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

UIHallMainBox::~UIHallMainBox() { CEventManager::UnregEventHandler(this); }

void UIHallMainBox::Awake() {
    InitTime();
    InitBtn();
}

void UIHallMainBox::OnDisable() { CEventManager::UnregEventHandler(this); }

void UIHallMainBox::InitBtn() {
    if (eng::Button* btn = _btnActivity.get()) {
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener(eng::Delegate<void()>(this, &UIHallMainBox::OnClick));  // through the slot
    }
}

void UIHallMainBox::InitTime() {
    if (eng::Text* txt = _txtTimer.get()) {
        txt->SetText("");
    }
    _remainTime = 0;
    SetTime(0);
}

void UIHallMainBox::SetTime(int32_t time) {
    _remainTime = time;
    UpdateTime();
    // A tick left running beside the new one would call UpdateTime twice a second and halve the
    // countdown.
    if (tick_) {
        StopRoutine(tick_);
        tick_ = {};
    }
    // On an inactive object the time is printed once and no tick starts; a later SetTime on the
    // active object starts it.
    if (GameObject().ActiveInHierarchy()) {
        tick_ = StartRoutine(Tick());
    }
}

eng::Routine UIHallMainBox::Tick() {
    while (true) {
        co_await eng::WaitSeconds{kTickSeconds};
        UpdateTime();
    }
}

void UIHallMainBox::SetName(const std::string& name) {
    if (eng::Text* txt = _txtName.get()) {
        txt->SetText(name);
    }
}

// Printing comes before counting: SetTime(60) prints 60 and leaves 59, so RemainTime() is one
// below the line on screen.
void UIHallMainBox::UpdateTime() {
    if (eng::Text* txt = _txtTimer.get()) {
        txt->SetText(Localization::GetText(kTimerKey, Utility::ToDHM(_remainTime)));
    }
    // The tick goes on below 0; at the lowest value it wraps instead of overflowing.
    _remainTime = static_cast<int32_t>(static_cast<uint32_t>(_remainTime) - 1u);
}

void UIHallMainBox::OnUIDisable() {
    // Subscriptions go first, so OnDispose runs when the box is no longer registered for events.
    CEventManager::UnregEventHandler(this);
    OnDispose();
}

}  // namespace wendle
