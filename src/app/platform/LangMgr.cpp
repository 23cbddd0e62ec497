// LangMgr: the refresh rules of the server text table, its request with the 2 s retry, and the look-up.
#include "app/platform/LangMgr.h"

#include <utility>

#include "app/BeforeLoginRequest.h"
#include "app/ports/LauncherPort.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/Result.h"
#include "engine/json/RecordMapper.h"
#include "engine/net/HttpClient.h"
#include "foundation/design/LocalizationBridge.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/LanguageRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// ---------------------------------------------------------------- LangGMLangs

std::string LangGMLangs::Version() const { return _datas && _datas->data ? _datas->data->version : std::string(); }

// An incomplete reply is dropped without a word to the caller, and the table held before goes on
// answering `GetText`.
void LangGMLangs::UpdateDatas(std::shared_ptr<CJsonLangGMDatas> datas) {
    if (datas && datas->data && datas->data->data) {
        _datas = std::move(datas);
    }
}

// Looks up in two steps, first the key and then the language within that key's entry. `text` is
// emptied first, so it holds no leftover when the result is false.
bool LangGMLangs::GetText(std::string_view language, std::string_view key, std::string& text) {
    (void)language;
    text.clear();
    // `_datas` is null until the first table is accepted, so this test is needed although
    // `UpdateDatas` takes complete tables only.
    if (!_datas || !_datas->data || !_datas->data->data) {
        return false;
    }
    const auto* byLanguage = _datas->data->data->Find(std::string(key));
    if (!byLanguage) {
        return false;
    }
    if (const std::string* found = byLanguage->Find(LocalizationBridge::CurLanguageSimple())) {
        text = *found;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- LangMgr

LangMgrSettings& LangMgrSettings::Current() { return eng::Global<LangMgrSettings>(); }

LangMgr::LangMgr() = default;

// The transfer's completion captures `this`, so a transfer still running is cancelled before the
// members go.
LangMgr::~LangMgr() {
    if (client_ && transfer_ != 0) {
        client_->Cancel(transfer_);
    }
}

void LangMgr::Initialize() {
    if (Localization* texts = Localization::Instance()) {
        // The text service is given the address of a member; `registered_` records this so that
        // `Uninitialize` withdraws exactly what was registered.
        texts->RegisterExtLocalization(&_langs);
        registered_ = true;
    }
    const auto every = static_cast<float>(LangMgrSettings::Current().checkSeconds);
    Scheduler::Instance()->AddLoopTask(Action(this, &LangMgr::_CheckUpdate), -1, every, every);
}

// Undoes `Initialize` and stops whatever a refresh has under way: the request routine, the retry
// wait and the transfer. The text service and the scheduler are used only if they still exist,
// since either may be gone first at shutdown.
void LangMgr::Uninitialize() {
    if (registered_ && Localization::HasInstance()) {
        Localization::Instance()->UnregisterExtLocalization(&_langs);
    }
    registered_ = false;
    if (Scheduler::HasInstance()) {
        // The task is named by an equal `Action`, so object and method must match those given to
        // `AddLoopTask`.
        Scheduler::Instance()->RemoveTask(Action(this, &LangMgr::_CheckUpdate));
        Scheduler::Instance()->StopCoroutine(request_);
        Scheduler::Instance()->StopCoroutine(retry_);
    }
    if (client_ && transfer_ != 0) {
        client_->Cancel(transfer_);
    }
    transfer_ = 0;
}

// Gives 0 without an engine, so callers need no test of their own.
double LangMgr::Now() const {
    eng::Engine* engine = eng::Engine::Current();
    return engine ? engine->GetClock().RealtimeSinceStartup() : 0.0;
}

// A table counts as held when its version is not empty. With the default 300 s interval and a
// reply accepted at 100 s, a check at 395 s returns and one at 400 s sends a request. With neither
// a table nor a bad reply, the interval does not apply and each check may start a request.
void LangMgr::UpdateLangs() {
    const bool held = !_langs.Version().empty() || heldAfterBadReply_;
    if (held && Now() - _lastUpdateTime < LangMgrSettings::Current().updateInterval && !_bTagForce) {
        return;
    }
    // Tested before the force mark is cleared: a refresh forced during a request keeps its mark,
    // and the first check after that request ends acts on it.
    if (_bUpdating) {
        return;
    }
    _bTagForce = false;
    _bUpdating = true;
    StartRequest();
}

// Passing false only withdraws a mark that has not been used yet; it does not stop a running
// request.
void LangMgr::SetForceUpdate(bool bForce) {
    _bTagForce = bForce;
    if (bForce) {
        UpdateLangs();
    }
}

void LangMgr::_CheckUpdate() { UpdateLangs(); }

// Used for both the first try and the retries. The old transfer is cancelled first so that its
// completion cannot arrive beside the new one's.
void LangMgr::StartRequest() {
    if (client_ && transfer_ != 0) {
        client_->Cancel(transfer_);
        transfer_ = 0;
    }
    Scheduler::Instance()->StartCoroutine(RequestRoutine(), request_);
}

// Copies the stretch before each match, then the replacement, and goes on behind the match. For
// "a/getBeforeLoginData?x" it appends "a/" and "languages", continues at 2 + 18 = 20 and ends with
// "?x". An address without a match comes back unchanged.
std::string LangMgr::LanguagesUrl(std::string_view beforeLoginUrl) {
    constexpr std::string_view kFrom = "getBeforeLoginData";
    constexpr std::string_view kTo = "languages";
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t next = beforeLoginUrl.find(kFrom, at);
        out += beforeLoginUrl.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        if (next == std::string_view::npos) {
            return out;
        }
        out += kTo;
        at = next + kFrom.size();
    }
}

eng::Result<std::shared_ptr<CJsonLangGMDatas>> LangMgr::ParseLangs(std::string_view body) {
    return eng::json::ParseRecord<CJsonLangGMDatas>(body);
}

// Has no wait of its own: it either gives up or hands the transfer to the client and ends.
// `_bUpdating` therefore stays true after it ends, until the completion settles the request.
eng::Routine LangMgr::RequestRoutine() {
    const LangMgrSettings& settings = LangMgrSettings::Current();
    const std::string url = LanguagesUrl(LauncherPort::Current()->HttpUrl());
    if (auto safe = CheckServiceUrl(url, settings.allowPlainHttp); !safe) {
        // A wrong address does not mend itself: no retry every 2 s, the interval instead.
        eng::Logger::Write(eng::LogType::Error,
                           "server texts: refusing the address '" + eng::PeerText(url) + "': " + safe.error());
        GiveUpUntilInterval();
        co_return;
    }
    eng::Engine* engine = eng::Engine::Current();
    if (!engine) {
        GiveUpUntilInterval();
        co_return;
    }
    // The client is kept for later requests, and the destructor and `StartRequest` need it to
    // cancel a transfer.
    if (!client_) {
        client_ = std::make_unique<eng::HttpClient>(*engine);
    }
    eng::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = settings.timeoutSeconds;
    request.noCache = true;
    request.keepAlive = false;
    transfer_ = client_->Get(std::move(request), [this](eng::HttpResponse response) {
        // The transfer is over, so its id is cleared before the reply is handled; otherwise a
        // later `StartRequest` would cancel an id that has ended.
        transfer_ = 0;
        OnRequestFinishedDelegate(response);
    });
    co_return;
}

eng::Routine LangMgr::RetryRoutine() {
    co_await eng::WaitSeconds{LangMgrSettings::Current().retryDelaySeconds};
    // Drops the handle of the wait that has just passed, before the new request can fail and start
    // another wait in `retry_`.
    retry_ = {};
    StartRequest();
}

// The hold flag makes the interval count even when no table was ever accepted; without it the next
// periodic check would ask again.
void LangMgr::GiveUpUntilInterval() {
    _bUpdating = false;
    heldAfterBadReply_ = true;
    _lastUpdateTime = static_cast<float>(Now());
}

// Sorts the reply three ways: an error or a status outside 200 to 299 is retried, another success
// such as 204 or an unusable body gives up until the interval has passed, and a 200 with data goes
// to the text source.
void LangMgr::OnRequestFinishedDelegate(const eng::HttpResponse& response) {
    const bool noResponse = !response.error.empty() && response.status == 0;
    if (noResponse || !response.error.empty() || response.status < 200 || response.status >= 300) {
        if (response.timedOut) {
            DebugLogger::LogError(response.status == 0 ? "--Connect Time Out--!" : "--Process Time Out--!");
        } else if (!response.error.empty()) {
            DebugLogger::LogError(eng::PeerText(response.error));
        } else {
            DebugLogger::LogError("server texts: status " + std::to_string(response.status));
        }
        // `_bUpdating` stays true through the wait, so neither the periodic check nor a forced
        // refresh starts a second request beside the retry.
        Scheduler::Instance()->StartCoroutine(RetryRoutine(), retry_);
        return;
    }
    if (response.status != 200) {
        // A success of another kind carries no table; the next refresh waits for the interval.
        GiveUpUntilInterval();
        return;
    }
    auto parsed = ParseLangs(response.body);
    // The record is looked into only after parsing succeeded; the message below makes the same
    // distinction, as `error()` belongs to a failed parse.
    if (!parsed || !(*parsed)->data) {
        DebugLogger::LogError("server texts: unusable reply: " + (parsed ? std::string("no data") : parsed.error()) +
                              ": " + eng::PeerText(response.body));
        GiveUpUntilInterval();
        return;
    }
    _langs.UpdateDatas(std::move(*parsed));
    // The next interval counts from the reply, not from the sending of the request.
    _lastUpdateTime = static_cast<float>(Now());
    _bUpdating = false;
    heldAfterBadReply_ = false;
}

}  // namespace wendle
