// The login state's sub-machine.
#include "app/states/LoginState.h"

#include "app/GameStates.h"

namespace wendle {

void LoginState::Initialize() { fsm_ = CreateLoginSubFsm(); }

void LoginState::OnLeaveState() {
    if (fsm_) {
        fsm_->LeaveCurrentState();
    }
}

}  // namespace wendle
