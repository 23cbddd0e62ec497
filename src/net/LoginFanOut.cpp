// The login reply's hand-out to the managers.
#include "net/LoginFanOut.h"

#include <exception>

#include "engine/core/Log.h"

namespace wendle {

// Keeps one hook slot per entry of kSteps and runs the filled slots in that order whenever Run is
// given a login reply. Plug fills a slot and returns a handle whose id is the slot index plus one;
// Unsubscribe and Subscribed turn that id back into the slot. Run works on a copy of the slots and
// contains exceptions step by step.
LoginFanOut::LoginFanOut() = default;

// A handle can still hold the link after this object is gone, and the null source keeps it from
// reaching a destroyed fan-out.
LoginFanOut::~LoginFanOut() { link_->source = nullptr; }

std::optional<size_t> LoginFanOut::IndexOf(std::string_view name) {
    for (size_t i = 0; i < kSteps.size(); ++i) {
        if (kSteps[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

eng::Subscription LoginFanOut::Plug(std::string_view name, Hook hook) {
    const std::optional<size_t> index = IndexOf(name);
    std::string why;
    // The unknown name has to be tested first, because the later tests index hooks_ with *index.
    if (!index) {
        why = "no such step";
    } else if (name == kHeartbeatStep) {
        why = "the step is built in";
    } else if (hooks_[*index]) {
        why = "the step has a hook already";
    } else if (!hook) {
        why = "the hook is empty";
    }
    if (!why.empty()) {
        eng::Logger::Write(eng::LogType::Error,
                           "login fan-out: hook for '" + std::string(name.substr(0, 64)) + "' refused: " + why);
        return {};
    }
    hooks_[*index] = std::make_shared<Hook>(std::move(hook));
    // Index 1 gives id 2, so id 0 matches no slot; plugging the same step again later yields the
    // same id.
    return eng::Subscription(link_, *index + 1);
}

bool LoginFanOut::HasHook(std::string_view name) const {
    const std::optional<size_t> index = IndexOf(name);
    return index && hooks_[*index] != nullptr;
}

void LoginFanOut::Unsubscribe(uint64_t id) {
    if (id >= 1 && id <= hooks_.size()) {
        hooks_[id - 1].reset();
    }
}

bool LoginFanOut::Subscribed(uint64_t id) const { return id >= 1 && id <= hooks_.size() && hooks_[id - 1]; }

void LoginFanOut::Run(const std::shared_ptr<MsgRspLogin>& login, const std::function<void()>& heartbeatOn) {
    // A snapshot, so hooks that plug or unplug others change only the next run.
    const auto hooks = hooks_;
    lastRun_.clear();
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const bool builtIn = kSteps[i] == kHeartbeatStep;
        if (!builtIn && !hooks[i]) {
            continue;
        }
        // Recorded before the call, so a step that throws still appears in LastRun, as does the
        // heartbeat step when heartbeatOn is empty.
        lastRun_.push_back(kSteps[i]);
        try {
            if (builtIn) {
                if (heartbeatOn) {
                    heartbeatOn();
                }
            } else {
                (*hooks[i])(login);
            }
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Error,
                               "login fan-out: step " + std::string(kSteps[i]) + " failed: " + e.what());
        } catch (...) {
            eng::Logger::Write(eng::LogType::Error, "login fan-out: step " + std::string(kSteps[i]) + " failed");
        }
    }
}

}  // namespace wendle
