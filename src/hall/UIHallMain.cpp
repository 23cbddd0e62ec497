// The hall's main screen.
#include "hall/UIHallMain.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

struct HallMainScreen {
    eng::Ref<UIHallMain> _instance;  ///< the open screen
};

HallMainScreen& State() { return eng::Global<HallMainScreen>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIHallMain::RegisterClass();
    return true;
}();

}  // namespace

void UIHallMain::RegisterClass() { DialogRegistry::Register<UIHallMain, CGameUI>(kResKey, true, {}); }

UIHallMain* UIHallMain::Instance() {
    UIHallMain* screen = State()._instance.get();
    return screen && !screen->disposed() ? screen : nullptr;
}

void UIHallMain::Awake() {
    CGameUI::Awake();
    State()._instance = this;
}

void UIHallMain::OnUIEnable() {
    ++showCount_;
    if (HallState* hall = HallState::Instance()) {
        hall->OpenHallWindow();
    }
}

void UIHallMain::OnDestroy() {
    CGameUI::OnDestroy();
    HallMainScreen& s = State();
    if (s._instance.get() == this) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
