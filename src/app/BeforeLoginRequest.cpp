// The before-login data request on the Scheduler: address, GET, outcome, and the 2 s retry of a failed transfer.
#include "app/BeforeLoginRequest.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/NoticeMgr.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/LauncherPort.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/Result.h"
#include "engine/json/RecordMapper.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/AccountRecords.gen.h"
#include "util/host/AppUtil.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Builds the address of the before-login request, checks it, fetches it in a Scheduler routine and
// hands the parsed reply to the notice and charge managers. Start launches DoGetBeforeLoginData,
// whose response goes through OnRequestFinishedDelegate, and Finish turns the outcome into a
// callback or a delayed retry. The retry sends nothing itself: it calls onRetry and leaves the
// next request to the owner. Both routines use the object's members, so Stop ends them before it
// is destroyed.
std::string BeforeLoginUrl(std::string_view base, std::string_view channel, std::string_view os,
                           std::string_view version, std::string_view language) {
    std::string url(base);
    // Opens the query, so base must not carry one of its own. The values are encoded because a raw
    // & or = in one would be read as the start of another parameter; a space, for example, goes
    // out as %20.
    url += "?channel=" + eng::PercentEncode(channel);
    url += "&os=" + eng::PercentEncode(os);
    url += "&version=" + eng::PercentEncode(version);
    url += "&language=" + eng::PercentEncode(language);
    return url;
}

// An https address passes for any host, an http one only to this machine or with allowPlainHttp,
// and another scheme fails even with allowPlainHttp set.
eng::Status CheckServiceUrl(std::string_view url, bool allowPlainHttp) {
    auto parsed = eng::ParseUrl(url);
    if (!parsed) {
        return eng::Fail(parsed.error());
    }
    if (parsed->scheme == "https") {
        return {};
    }
    if (parsed->scheme != "http") {
        return eng::Fail("not an HTTP address");
    }
    if (allowPlainHttp || parsed->IsLoopback()) {
        return {};
    }
    return eng::Fail("plain http to another machine is not allowed (use https)");
}

eng::Result<std::shared_ptr<CJsonBeforeLogin>> ParseBeforeLogin(std::string_view body) {
    return eng::json::ParseRecord<CJsonBeforeLogin>(body);
}

BeforeLoginRequest::BeforeLoginRequest(BeforeLoginCallbacks callbacks, BeforeLoginSettings settings)
    : callbacks_(std::move(callbacks)), settings_(settings) {}

BeforeLoginRequest::~BeforeLoginRequest() { Stop(); }

void BeforeLoginRequest::Start() {
    // Drops a request or a waiting retry first, so one object has at most one of them under way.
    Stop();
    // Set before the routine starts, because the routine clears it at its end; set afterwards, it
    // could stay true for a routine that had already finished.
    requestRunning_ = true;
    Scheduler::Instance()->StartCoroutine(DoGetBeforeLoginData(), request_);
}

void BeforeLoginRequest::Stop() {
    // The transfer is cancelled before its routine is stopped: its callback writes into a local of
    // that routine, which is gone once the routine is. A transfer_ of 0 means there is none.
    if (client_ && transfer_ != 0) {
        client_->Cancel(transfer_);
    }
    transfer_ = 0;
    // The destructor comes through here too, possibly after the Scheduler has gone, so it is asked
    // for only if it exists.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(request_);
        Scheduler::Instance()->StopCoroutine(retry_);
    }
    request_ = {};
    retry_ = {};
    requestRunning_ = false;
    retryRunning_ = false;
}

// Stays true during the delay before a retry, not just while a transfer is under way.
bool BeforeLoginRequest::Running() const { return requestRunning_ || retryRunning_; }

eng::Routine BeforeLoginRequest::DoGetBeforeLoginData() {
    PlatformBridge* bridge = PlatformBridge::Instance();
    const std::string url =
        BeforeLoginUrl(LauncherPort::Current()->HttpUrl(), bridge ? bridge->GetChannel() : std::string(),
                       bridge ? bridge->GetPlatformStr() : std::string(), AppUtil::GetAppVersionFull(),
                       LocalizationBridge::CurLanguageSimple());
    // Each branch below fills this in, so it holds a value when the outcome is worked out.
    std::optional<eng::HttpResponse> response;
    if (auto safe = CheckServiceUrl(url, settings_.allowPlainHttp); !safe) {
        eng::Logger::Write(eng::LogType::Error,
                           "before-login data: refusing " + eng::PeerText(url) + ": " + safe.error());
        // A refused address gets a response with an error and no body, which is judged Failed and
        // so leads to the same delayed retry as a broken transfer.
        response.emplace();
        response->error = safe.error();
    } else if (eng::Engine* engine = eng::Engine::Current()) {
        if (!client_) {
            client_ = std::make_unique<eng::HttpClient>(*engine);
        }
        eng::HttpRequest request;
        request.url = url;
        request.timeoutSeconds = settings_.timeoutSeconds;
        // Writing to the local by reference works because the routine stays suspended below until
        // the response has arrived, and Stop cancels the transfer before it ends the routine.
        transfer_ = client_->Get(std::move(request), [&response](eng::HttpResponse r) { response = std::move(r); });
        eng::Until done{[&response] { return response.has_value(); }};
        co_await std::move(done);
        // The transfer is over, so a later Stop must not cancel it by its old number.
        transfer_ = 0;
    } else {
        response.emplace();
        response->error = "no engine";
    }
    const BeforeLoginOutcome outcome = OnRequestFinishedDelegate(*response);
    // Cleared before Finish, because a callback may call Start again. Cleared afterwards, the flag
    // and handle of that new request would be lost.
    requestRunning_ = false;
    request_ = {};
    Finish(outcome);
}

eng::Routine BeforeLoginRequest::RetryLater() {
    co_await eng::WaitSeconds{settings_.retryDelaySeconds};
    // Cleared before the callback for the same reason: onRetry may call Start, whose Stop would
    // otherwise act on this routine while it is still running.
    retryRunning_ = false;
    retry_ = {};
    if (callbacks_.onRetry) {
        callbacks_.onRetry();
    }
}

void BeforeLoginRequest::Finish(BeforeLoginOutcome outcome) {
    switch (outcome) {
        case BeforeLoginOutcome::Usable:
            if (callbacks_.onUsable) {
                callbacks_.onUsable();
            }
            break;
        case BeforeLoginOutcome::NoData:
            if (callbacks_.onNoData) {
                callbacks_.onNoData();
            }
            break;
        case BeforeLoginOutcome::Unparsable:
            if (callbacks_.onUnparsable) {
                callbacks_.onUnparsable();
            }
            break;
        // Only this outcome is followed by a retry. A reply without data or one that cannot be
        // read goes straight to its callback.
        case BeforeLoginOutcome::Failed:
            retryRunning_ = true;
            Scheduler::Instance()->StartCoroutine(RetryLater(), retry_);
            break;
    }
}

BeforeLoginOutcome BeforeLoginRequest::OnRequestFinishedDelegate(const eng::HttpResponse& response) {
    // A successful answer with an empty body counts as a failed transfer, so it is tried again and
    // does not reach the parser.
    if (!response.Ok() || response.body.empty()) {
        eng::Logger::Write(
            eng::LogType::Warning,
            "before-login data: the request failed (" +
                (response.error.empty() ? "status " + std::to_string(response.status) : eng::PeerText(response.error)) +
                "); trying again");
        return BeforeLoginOutcome::Failed;
    }
    DebugLogger::Log(eng::PeerText(response.body));
    auto parsed = ParseBeforeLogin(response.body);
    if (!parsed) {
        DebugLogger::LogError("before-login data: cannot read the reply: " + parsed.error() + ": " +
                              eng::PeerText(response.body));
        return BeforeLoginOutcome::Unparsable;
    }
    const std::shared_ptr<CJsonBeforeLogin>& reply = *parsed;
    // The reply was readable but has no data: the player gets a tip, and the managers below are
    // left as they were.
    if (!reply->data) {
        DialogsPort::Current()->ShowTips(LocalizationBridge::GetText("system_tips_26"));
        return BeforeLoginOutcome::NoData;
    }
    NoticeMgr* notices = NoticeMgr::Instance();
    notices->SetBeforeLoginData(reply);
    ChargeMgrPort::Current()->SetTagOpenPay(reply->data->enableRecharge > 0);
    // Only the game connection's schemes are handed on as gate servers.
    std::vector<std::shared_ptr<QTServerInfo>> servers;
    for (const auto& server : reply->data->servers) {
        if (server && (server->url.starts_with("ws://") || server->url.starts_with("wss://"))) {
            servers.push_back(server);
        } else {
            eng::Logger::Write(eng::LogType::Warning, "before-login data: dropping the gate server '" +
                                                          eng::PeerText(server ? server->url : "", 80) +
                                                          "': not a ws:// or wss:// address");
        }
    }
    // With no usable entry the list is not handed over, so an empty one does not replace what the
    // notice manager holds. The outcome is still Usable.
    if (!servers.empty()) {
        notices->SetGateServerInfo(servers);
    }
    notices->SetBeforeLoginNotice(reply->data->announce);
    return BeforeLoginOutcome::Usable;
}

}  // namespace wendle
