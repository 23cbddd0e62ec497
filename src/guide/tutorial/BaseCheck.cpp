// The base of every tutorial check: the install, wait and report sequence.
#include "guide/tutorial/BaseCheck.h"

#include <algorithm>

namespace wendle {

eng::Routine BaseCheck::Check() {
    for (;;) {
        if (!_isRun) {
            _isRun = true;
            co_await Install();
        }
        if (_isFinish) {
            co_await UnInstall();
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void BaseCheck::AddOverCallback(const void* owner, OverHandler handler) {
    RemoveOverCallback(owner);
    if (handler) {
        OverCallback.emplace_back(owner, std::move(handler));
    }
}

void BaseCheck::RemoveOverCallback(const void* owner) {
    std::erase_if(OverCallback, [owner](const auto& entry) { return entry.first == owner; });
}

void BaseCheck::ForceOver() {
    Clear();
    _isFinish = true;
    _isRun = false;
}

eng::Routine BaseCheck::OnInstall() { co_await eng::NextFrame{}; }

eng::Routine BaseCheck::OnUnInstall() { co_await eng::NextFrame{}; }

eng::Routine BaseCheck::Install() {
    _isFinish = false;
    co_await OnInstall();
}

eng::Routine BaseCheck::UnInstall() {
    _isRun = false;
    // A handler unsubscribes itself while it runs, so the callbacks are called from a copy.
    const auto callbacks = OverCallback;
    for (const auto& entry : callbacks) {
        entry.second(*this);
    }
    co_await OnUnInstall();
}

}  // namespace wendle
