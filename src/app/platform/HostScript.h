// A scripted stand-in host application: what each host method answers and which callbacks
// follow, read from a JSON text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/host/HostBridge.h"

namespace wendle {

/// The answers of a stand-in host, as a file gives them:
///
///     {"answers": {"doExit": {"bool": false},
///                  "doLogin": {"none": true, "then": [{"callback": "OnLogin", "arg": "{...}", "frames": 2}]},
///                  "getCountryCode": {"text": "DE"}, "getImei": {"fail": "no phone"}},
///      "callbacks": [{"callback": "OnXHToken", "arg": "t", "frames": 1}]}
///
/// An answer is one of "text", "bool", "int", "none" or "fail" (the call fails with that
/// reason); "then" lists the callbacks the host sends after the call, each `frames` frames later
/// (1 to 36000; default 1). "callbacks" are sent once from the start.
struct HostScript {
    struct Callback {
        std::string name;
        std::string arg;
        int frames = 1;
    };
    struct Answer {
        std::string method;
        eng::HostResult result;
        std::vector<Callback> then;
    };

    /// The most bytes a script file may hold: scripts are a few answers, far below this.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;

    std::vector<Answer> answers;      ///< in file order; a later answer of a method wins
    std::vector<Callback> callbacks;  ///< sent from the start

    /// Reads a script; fails with the reason on malformed text. Needs no engine (fuzzable).
    [[nodiscard]] static eng::Result<HostScript> Parse(std::string_view text);
    /// What the client program's host answers without a script, on channel `channel`.
    [[nodiscard]] static HostScript Defaults(const std::string& channel);
    /// Adds the answers of `other` after these (so they win) and its start callbacks.
    void Append(const HostScript& other);
    /// Scripts `host`: each answer, its follow-up callbacks posted through `send(callback)`.
    void ApplyTo(eng::FakeHost& host, std::function<void(const Callback&)> send) const;
};

}  // namespace wendle
