// The client program's stand-in host application: scripted answers, delayed callbacks and, with
// `verbose`, one line per call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/HostScript.h"
#include "engine/host/HostBridge.h"

namespace wendle::app {

/// Answers as its script says (through the engine's `FakeHost`) and sends each follow-up
/// callback the given number of frames later. With `verbose` every call prints as
/// "host: doLogin(0,false)": numbers and flags shown, texts only as "<text>", never their content.
class ScriptedHost final : public eng::HostBridge {
public:
    ScriptedHost(eng::Engine& engine, bool verbose);

    /// Applies `script` (its answers win over earlier ones) and posts its start callbacks.
    void Apply(const HostScript& script);
    eng::HostResult CallStatic(std::string_view className, std::string_view method,
                               const std::vector<eng::HostValue>& args) override;
    /// Sends `cb` to the game `cb.frames` frames from now.
    void SendLater(HostScript::Callback cb);
    [[nodiscard]] eng::FakeHost& Fake() { return fake_; }
    /// Told the order (the text "doPay" was handed) each time the stand-in store's outcome that reaches the game is
    /// a success, as a payment service tells the game server of a paid order; never told of another outcome.
    void OnStorePaid(std::function<void(const std::string& order)> paid) { storePaid_ = std::move(paid); }
    /// Whether the callback `name` with `arg` tells the game that a payment went through.
    [[nodiscard]] static bool IsPaySuccess(std::string_view name, std::string_view arg);
    /// The printed form of a call.
    [[nodiscard]] static std::string Describe(std::string_view method, const std::vector<eng::HostValue>& args);

private:
    eng::Engine& engine_;
    bool verbose_;
    eng::FakeHost fake_;
    std::string order_;                                        ///< the last order handed to "doPay", never printed
    std::function<void(const std::string& order)> storePaid_;  ///< told of a paid order
};

}  // namespace wendle::app
