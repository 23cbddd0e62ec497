// Calls into the phone's host application by class and method name, and its callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/Service.h"

namespace eng {

/// An argument or result of a host call (a text array only as an argument).
using HostValue = std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<std::string>>;

/// Outcome of a host call: a value, or a failure with its reason.
struct HostResult {
    bool ok = false;    ///< the call reached the host and returned
    HostValue value;    ///< what it returned (monostate for none)
    std::string error;  ///< why it failed

    static HostResult Ok(HostValue v = {}) { return {true, std::move(v), {}}; }
    static HostResult Fail(std::string why) { return {false, {}, std::move(why)}; }
    /// The value as text ("" when it is not a string).
    [[nodiscard]] std::string Text() const;
    /// The value as an integer (`def` when it is not a number).
    [[nodiscard]] int64_t Int(int64_t def = 0) const;
    /// The value as a flag (`def` when it is not a bool).
    [[nodiscard]] bool Bool(bool def = false) const;
};

/// The doorway to the host application. Calls are synchronous; the host's asynchronous
/// answers (login, payment, ...) come back as callbacks (method name and a JSON text),
/// which are delivered on the main thread between frames.
class HostBridge : public std::enable_shared_from_this<HostBridge> {
public:
    using Callback = std::function<void(const std::string& method, const std::string& payload)>;

    virtual ~HostBridge() = default;
    /// Calls the static method `method` of the host class `className`.
    virtual HostResult CallStatic(std::string_view className, std::string_view method,
                                  const std::vector<HostValue>& args) = 0;

    /// Where host callbacks go (replaces the previous receiver).
    void SetReceiver(Callback receiver) { receiver_ = std::move(receiver); }
    /// Host side: sends a callback; it reaches the receiver on the main thread in the next frame.
    /// Callable from any thread.
    void SendCallback(std::string method, std::string payload);

    /// Binds the bridge to the engine whose queue delivers the callbacks.
    void Bind(Engine& engine) { engine_ = &engine; }

private:
    Callback receiver_;
    Engine* engine_ = nullptr;
};

/// The host bridge of the current engine: null when the game runs without a host.
class Host final : public Service {
public:
    explicit Host(Engine&) {}
    /// The current engine's bridge, or null.
    [[nodiscard]] static HostBridge* Current();
    /// Installs a bridge (null removes it).
    static void Install(Engine& engine, std::shared_ptr<HostBridge> bridge);

private:
    std::shared_ptr<HostBridge> bridge_;
};

/// A scripted stand-in for the host: answers per method, records every call.
class FakeHost final : public HostBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<HostValue> args;
    };
    using Handler = std::function<HostResult(const std::vector<HostValue>& args)>;

    HostResult CallStatic(std::string_view className, std::string_view method,
                          const std::vector<HostValue>& args) override;

    /// Answers `method` with `result` from now on.
    void Respond(std::string method, HostResult result);
    /// Answers `method` through `handler` from now on.
    void OnCall(std::string method, Handler handler);
    /// Methods without an answer fail with "no such method" (like a host that lacks them).
    [[nodiscard]] const std::vector<Call>& Calls() const { return calls_; }
    /// Calls made to `method`.
    [[nodiscard]] size_t CallCount(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
    std::vector<Call> calls_;
};

}  // namespace eng
