// The hall state: the hall sub-machine, its default state and the window the hall reopens.
#include "app/HallState.h"

#include <string>

#include "app/GameStates.h"
#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"

namespace wendle {
namespace {

// `UIHallMain.EMainOpenWindow`, as far as the hall reopens its windows by itself.
constexpr int32_t kWindowHeroBattleGround = 1;
constexpr int32_t kWindowPvENormal = 4;

}  // namespace

void HallState::Initialize() { fsm_ = CreateHallSubFsm(); }

void HallState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    EnterDefaultState();
}

void HallState::OnLeaveState() {
    if (fsm_) {
        fsm_->LeaveCurrentState();
    }
}

void HallState::EnterDefaultState() {
    if (!Active() || !fsm_) {
        return;
    }
    fsm_->EnterState(HallMainState::Name());
}

void HallState::OpenHallWindow() {
    const int32_t window = _curOpenWindow;
    switch (window) {
        case kWindowHeroBattleGround:
            _curOpenWindow = 0;
            DialogsPort::Current()->OpenUI("UINewHeroBattle", nullptr, false);
            break;
        case kWindowPvENormal:
            _curOpenWindow = 0;
            FunctionMgrPort::Current()->JumpFunc(PvENormalFuncID, {});
            break;
        default:
            // The campaign, alliance boss and alliance war windows come back with their managers; until then the
            // hall keeps them remembered rather than drop what the fight asked for.
            if (window != 2 && window != 3 && window != 5) {
                _curOpenWindow = 0;
            }
            break;
    }
}

}  // namespace wendle
