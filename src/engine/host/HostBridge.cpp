// Calls into the host application, and its callbacks.
#include "engine/host/HostBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// Carries calls between the engine and its host application. Results are variants read through
// typed getters that fall back to a default on a mismatch. Callbacks are posted to the engine's
// queue and reach the receiver when the queue runs them. One bridge is installed per engine, and
// the fake host answers calls from registered handlers while recording them.
std::string HostResult::Text() const {
    if (auto* s = std::get_if<std::string>(&value)) {
        return *s;
    }
    return {};
}

int64_t HostResult::Int(int64_t def) const {
    if (auto* i = std::get_if<int64_t>(&value)) {
        return *i;
    }
    if (auto* d = std::get_if<double>(&value)) {
        // The fraction is cut off, so 2.9 reads as 2.
        return static_cast<int64_t>(*d);
    }
    return def;
}

bool HostResult::Bool(bool def) const {
    if (auto* b = std::get_if<bool>(&value)) {
        return *b;
    }
    return def;
}

void HostBridge::SendCallback(std::string method, std::string payload) {
    Engine* engine = engine_ ? engine_ : Engine::Current();
    if (!engine) {
        Logger::Write(LogType::Error, "host callback " + method + " dropped: no engine");
        return;
    }
    // A bridge owned by a shared pointer may be gone when the callback is delivered.
    std::weak_ptr<HostBridge> weak = weak_from_this();
    // Noted at posting time: an empty weak pointer at delivery could otherwise mean either a
    // bridge never shared or one destroyed since, and only the second drops the callback.
    bool shared = !weak.expired();
    engine->Queue().Post([this, weak, shared, method = std::move(method), payload = std::move(payload)] {
        // Holding this reference keeps a shared bridge alive while its receiver runs.
        std::shared_ptr<HostBridge> keep = weak.lock();
        if (shared && !keep) {
            return;
        }
        if (receiver_) {
            receiver_(method, payload);
        }
    });
}

HostBridge* Host::Current() {
    Engine* e = Engine::Current();
    if (!e) {
        return nullptr;
    }
    Host* h = e->Find<Host>();
    return h ? h->bridge_.get() : nullptr;
}

void Host::Install(Engine& engine, std::shared_ptr<HostBridge> bridge) {
    Host& h = engine.Get<Host>();
    if (bridge) {
        bridge->Bind(engine);
    }
    h.bridge_ = std::move(bridge);
}

HostResult FakeHost::CallStatic(std::string_view className, std::string_view method,
                                const std::vector<HostValue>& args) {
    // Recorded before the handler search, so calls that fail are counted too.
    calls_.push_back({std::string(className), std::string(method), args});
    // Searched newest first, so a later registration overrides an earlier one for the same method;
    // the class name plays no part.
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        if (it->first == method) {
            return it->second(args);
        }
    }
    return HostResult::Fail("no such method: " + std::string(method));
}

void FakeHost::Respond(std::string method, HostResult result) {
    handlers_.emplace_back(std::move(method), [result](const std::vector<HostValue>&) { return result; });
}

void FakeHost::OnCall(std::string method, Handler handler) {
    handlers_.emplace_back(std::move(method), std::move(handler));
}

size_t FakeHost::CallCount(std::string_view method) const {
    size_t n = 0;
    for (const auto& c : calls_) {
        n += c.method == method ? 1 : 0;
    }
    return n;
}

}  // namespace eng
