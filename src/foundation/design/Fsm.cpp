// The flat state machine's change loop.
#include "foundation/design/Fsm.h"

#include "foundation/design/FlagGuard.h"

namespace wendle {

Fsm::Fsm() { blackboard_.reserve(8); }

Fsm::~Fsm() = default;

void Fsm::EnterState(const std::optional<std::string>& stateName, AnyRef arg) {
    FsmStateParam request{stateName, std::move(arg)};
    if (request == destParam_) {
        return;  // the same request is already pending or done
    }
    destParam_ = std::move(request);
    if (!isProcessing_) {
        RunChangeLoop();
    }
}

void Fsm::LeaveCurrentState() {
    destParam_.Clear();
    if (!isProcessing_) {
        RunChangeLoop();
    }
}

void Fsm::RunChangeLoop() {
    FlagGuard guard(isProcessing_);
    try {
        RunChanges();
    } catch (...) {
        // The request that failed is no longer pending: the machine stays in the state it is
        // in, so asking for the same change again runs it instead of counting as done.
        destParam_ = FsmStateParam{CurrentStateName(), curStateArg_};
        throw;
    }
}

void Fsm::RunChanges() {
    for (;;) {
        if (destParam_.Name != CurrentStateName()) {
            const std::optional<std::string> from = CurrentStateName();
            if (current_) {
                current_->OnLeaveState();
                current_ = nullptr;
            }
            curStateArg_ = destParam_.Param;
            if (!destParam_.Name || destParam_.Name->empty()) {
                NotifyStateChange(from);
                return;  // no state wanted
            }
            IFsmState* next = states_.Get(*destParam_.Name);
            if (!next) {
                NotifyStateChange(from);
                return;
            }
            current_ = next;
            // Told before the enter hook, so what the state does on entry reads after its name.
            NotifyStateChange(from);
            const AnyRef arg = curStateArg_;  // hooks may change the member while they run
            next->OnEnterState(arg);
        } else {
            if (destParam_.Param == curStateArg_) {
                return;
            }
            curStateArg_ = destParam_.Param;
            if (current_) {
                const AnyRef arg = curStateArg_;
                current_->OnRefreshState(arg);
            }
        }
    }
}

void Fsm::AddBlackboard(const std::string& name, AnyRef data) { blackboard_.insert_or_assign(name, std::move(data)); }

AnyRef Fsm::GetBlackboard(const std::string& name) const {
    auto it = blackboard_.find(name);
    return it == blackboard_.end() ? AnyRef() : it->second;
}

}  // namespace wendle
