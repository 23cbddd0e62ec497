// The stack state machine's history rules and change loop.
#include "foundation/design/StackFsm.h"

#include "foundation/design/FlagGuard.h"

namespace wendle {

StackFsm::StackFsm(std::optional<std::string> defaultStateName) : defaultStateName_(std::move(defaultStateName)) {}

StackFsm::~StackFsm() = default;

std::optional<std::string> StackFsm::LastStateName() const {
    return stack_.size() >= 2 ? stack_[stack_.size() - 2].Name : std::nullopt;
}

void StackFsm::EnterState(const std::optional<std::string>& stateName, AnyRef arg) {
    FsmStateParam request{stateName, std::move(arg)};
    if (!stack_.empty() && stack_.back() == request) {
        return;
    }
    std::vector<FsmStateParam> before = Snapshot();
    PushRequest(std::move(request));
    Commit(std::move(before));
}

void StackFsm::PushRequest(FsmStateParam request) {
    if (!stack_.empty()) {
        const std::optional<std::string>& topName = stack_.back().Name;
        // A nameless entry stands for no state, as in the change loop: there is nothing to
        // look up, so nothing to warn about.
        IFsmState* topState = topName && !topName->empty() ? states_.Get(*topName) : nullptr;
        if (!topState || !topState->CanGoBack()) {
            stack_.pop_back();  // such a state never stays in the history below another
        }
        for (size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].Name == request.Name) {
                stack_.erase(stack_.begin(), stack_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                break;
            }
        }
    }
    stack_.push_back(std::move(request));
}

bool StackFsm::GoBack() {
    if (stack_.size() >= 2) {
        std::vector<FsmStateParam> before = Snapshot();
        stack_.pop_back();
        Commit(std::move(before));
        return true;
    }
    if (!defaultStateName_ || defaultStateName_->empty()) {
        return false;
    }
    std::vector<FsmStateParam> before = Snapshot();
    stack_.clear();
    stack_.push_back(FsmStateParam{*defaultStateName_, nullptr});
    Commit(std::move(before));
    return true;
}

void StackFsm::LeaveCurrentState() {
    std::vector<FsmStateParam> before = Snapshot();
    stack_.clear();
    Commit(std::move(before));
}

std::vector<FsmStateParam> StackFsm::Snapshot() const {
    // A change loop that is already running keeps its own way back; a request made from a
    // hook only queues.
    return isProcessing_ ? std::vector<FsmStateParam>() : stack_;
}

void StackFsm::Commit(std::vector<FsmStateParam> before) {
    if (isProcessing_) {
        return;  // the running loop picks the request up
    }
    IFsmState* const was = current_;
    const FsmStateParam wasParam = curStateParam_;
    try {
        RunChangeLoop();
    } catch (...) {
        // A hook failed. When the machine is still where it was, the request is taken back
        // whole, so that making it again runs it instead of matching the top entry. When
        // part of it was carried out, a top entry that is not in force is dropped for the
        // same reason.
        if (current_ == was && curStateParam_ == wasParam) {
            stack_ = std::move(before);
        } else if (!stack_.empty() && !(stack_.back() == curStateParam_)) {
            stack_.pop_back();
        }
        throw;
    }
}

void StackFsm::RunChangeLoop() {
    FlagGuard guard(isProcessing_);
    const std::optional<std::string> oldName = CurrentStateName();
    for (;;) {
        const FsmStateParam target = stack_.empty() ? FsmStateParam::Empty() : stack_.back();
        if (target.Name != curStateParam_.Name) {
            const std::optional<std::string> from = CurrentStateName();
            if (current_) {
                current_->OnLeaveState();
                current_ = nullptr;
            }
            curStateParam_ = target;
            if (!target.Name || target.Name->empty()) {
                NotifyStateChange(from);
                continue;  // the next pass finds the names equal and stops
            }
            IFsmState* next = states_.Get(*target.Name);
            if (!next) {
                NotifyStateChange(from);
                break;
            }
            current_ = next;
            NotifyStateChange(from);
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
