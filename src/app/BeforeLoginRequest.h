// The before-login data request: the address, the GET with its retry, the reply's parse and its storing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ResultFwd.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace eng {
class HttpClient;
struct HttpResponse;
}  // namespace eng

namespace wendle {

struct CJsonBeforeLogin;

/// How one finished request ended for the staged login's `BeforeLogin` stage.
enum class BeforeLoginOutcome : uint8_t {
    Usable,      ///< a reply with its data was stored: the stage completes
    NoData,      ///< a reply without data: the tip "system_tips_26" was shown; the player tries again
    Unparsable,  ///< the body was no reply (logged); the player tries again
    Failed,      ///< a transport or HTTP error, or no body: the stage starts again 2 s later
};

/// What the `BeforeLogin` stage does with each outcome; an empty callback does nothing.
struct BeforeLoginCallbacks {
    std::function<void()> onUsable;      ///< complete the stage (set `BeforeLogin`, fire the event, go on)
    std::function<void()> onNoData;      ///< clear the running stage
    std::function<void()> onUnparsable;  ///< clear the running stage
    /// Called 2 s after a failed transfer: start the whole stage again (which reports
    /// "getBeforeNotice" again and replaces this run).
    std::function<void()> onRetry;
};

/// The request's settings; the defaults are the game's.
struct BeforeLoginSettings {
    double timeoutSeconds = 30;    ///< the whole exchange
    double retryDelaySeconds = 2;  ///< game time from a failed transfer to the retry
    bool allowPlainHttp = false;   ///< http:// also to hosts other than this machine
};

/// `base` + "?channel=" ... "&os=" ... "&version=" ... "&language=" ..., each value percent-encoded.
[[nodiscard]] std::string BeforeLoginUrl(std::string_view base, std::string_view channel, std::string_view os,
                                         std::string_view version, std::string_view language);

/// Whether the game may send a request to `url`: https://, or http:// to this machine (a
/// loopback address or "localhost") or with `allowPlainHttp`. Fails with the reason.
[[nodiscard]] eng::Status CheckServiceUrl(std::string_view url, bool allowPlainHttp);

/// The body of a before-login reply as its record (whose `data` may be absent); fails when it
/// is no JSON object. Needs no engine state.
[[nodiscard]] eng::Result<std::shared_ptr<CJsonBeforeLogin>> ParseBeforeLogin(std::string_view body);

/// One before-login request at a time, run as a routine on the `Scheduler`. Destroying it stops
/// its routines and its transfer; no callback comes after that.
class BeforeLoginRequest {
public:
    explicit BeforeLoginRequest(BeforeLoginCallbacks callbacks, BeforeLoginSettings settings = {});
    ~BeforeLoginRequest();
    BeforeLoginRequest(const BeforeLoginRequest&) = delete;
    BeforeLoginRequest& operator=(const BeforeLoginRequest&) = delete;

    /// Starts `DoGetBeforeLoginData`, stopping a running request and a pending retry first.
    void Start();
    /// Stops the request and a pending retry.
    void Stop();
    /// True while a request or a retry wait is under way.
    [[nodiscard]] bool Running() const;

    /// `LoginState.OnRequestFinishedDelegate`: steps 4 and 5 of the request for a finished
    /// transfer: stores a usable reply in `NoticeMgr` (with the payment switch, the gate
    /// servers and the notices), shows the tip for a reply without data, logs the rest.
    static BeforeLoginOutcome OnRequestFinishedDelegate(const eng::HttpResponse& response);

private:
    /// The request routine: builds the address, sends the GET, waits for it and hands the
    /// outcome on.
    eng::Routine DoGetBeforeLoginData();
    /// Waits the retry delay, then calls `onRetry`.
    eng::Routine RetryLater();
    void Finish(BeforeLoginOutcome outcome);

    BeforeLoginCallbacks callbacks_;
    BeforeLoginSettings settings_;
    std::unique_ptr<eng::HttpClient> client_;  ///< made on the first request
    uint64_t transfer_ = 0;                    ///< the running transfer's id; 0: none
    eng::RoutineHandle request_;               ///< the request routine
    eng::RoutineHandle retry_;                 ///< the retry wait
    bool requestRunning_ = false;              ///< the request routine runs
    bool retryRunning_ = false;                ///< the retry wait runs
};

}  // namespace wendle
