// The stack state machine's history rules and change loop.
#include "foundation/design/StackFsm.h"

#include "foundation/design/FlagGuard.h"

namespace wendle {

StackFsm::StackFsm(std::optional<std::string> defaultStateName)
    : defaultStateName_(std::move(defaultStateName)) {}

StackFsm::~StackFsm() = default;

std::optional<std::string> StackFsm::LastStateName() const {
    return stack_.size() >= 2 ? stack_[stack_.size() - 2].Name : std::nullopt;
}

void StackFsm::EnterState(const std::optional<std::string>& stateName, AnyRef arg) {
    FsmStateParam request{stateName, std::move(arg)};
    if (!stack_.empty() && stack_.back() == request) {
        return;
    }
    if (!stack_.empty()) {
        const std::optional<std::string>& topName = stack_.back().Name;
        // A nameless entry stands for no state, as in the change loop: there is nothing to
        // look up, so nothing to warn about.
        IFsmState* topState = topName && !topName->empty() ? states_.Get(*topName) : nullptr;
        if (!topState || !topState->CanGoBack()) {
            stack_.pop_back();  // such a state never stays in the history below another
        }
        for (size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].Name == stateName) {
                stack_.erase(stack_.begin(), stack_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                break;
            }
        }
    }
    stack_.push_back(std::move(request));
    if (!isProcessing_) {
        RunChangeLoop();
    }
}

bool StackFsm::GoBack() {
    if (stack_.size() >= 2) {
        stack_.pop_back();
        if (!isProcessing_) {
            RunChangeLoop();
        }
        return true;
    }
    if (!defaultStateName_ || defaultStateName_->empty()) {
        return false;
    }
    stack_.clear();
    EnterState(*defaultStateName_, nullptr);
    return true;
}

void StackFsm::LeaveCurrentState() {
    stack_.clear();
    if (!isProcessing_) {
        RunChangeLoop();
    }
}

void StackFsm::RunChangeLoop() {
    FlagGuard guard(isProcessing_);
    const std::optional<std::string> oldName = CurrentStateName();
    for (;;) {
        const FsmStateParam target = stack_.empty() ? FsmStateParam::Empty() : stack_.back();
        if (target.Name != curStateParam_.Name) {
            if (current_) {
                current_->OnLeaveState();
                current_ = nullptr;
            }
            curStateParam_ = target;
            if (!target.Name || target.Name->empty()) {
                continue;  // the next pass finds the names equal and stops
            }
            IFsmState* next = states_.Get(*target.Name);
            if (!next) {
                break;
            }
            current_ = next;
            next->OnEnterState(target.Param);
        } else {
            if (target.Param == curStateParam_.Param) {
                break;
            }
            curStateParam_ = target;
            if (current_) {
                current_->OnRefreshState(target.Param);
            }
        }
    }
    // The flag is cleared before the subscribers run, so a change one of them requests runs at once.
    guard.Release();
    const std::optional<std::string> newName = CurrentStateName();
    if (newName != oldName) {
        StateChangeCallback.Invoke(oldName, newName);
    }
}

}  // namespace wendle
