// The client program's stand-in host application: scripted answers, delayed callbacks and, with
// `verbose`, one line per call.
#pragma once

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
    /// The printed form of a call.
    [[nodiscard]] static std::string Describe(std::string_view method, const std::vector<eng::HostValue>& args);

private:
    eng::Engine& engine_;
    bool verbose_;
    eng::FakeHost fake_;
};

}  // namespace wendle::app
