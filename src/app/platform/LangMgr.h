// The server-side text table: fetched from the before-login service, consulted before the built-in texts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ResultFwd.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"
#include "ui/common/localization/Localization.h"

namespace eng {
class HttpClient;
struct HttpResponse;
}  // namespace eng

namespace wendle {

struct CJsonLangGMDatas;

/// The extension text source of the server table: answers a key in the current language when
/// the last accepted table has it.
class LangGMLangs final : public ILocalizationExt {
public:
    /// `version` of the accepted table, else the empty text.
    [[nodiscard]] std::string Version() const;
    /// Accepts `datas` only when it, its `data` and that record's `data` are all present;
    /// otherwise keeps the previous table.
    void UpdateDatas(std::shared_ptr<CJsonLangGMDatas> datas);
    /// The text of `key` in the current language (`language` is not consulted: the current
    /// language always decides); false without a table, the key or that language.
    bool GetText(std::string_view language, std::string_view key, std::string& text) override;

private:
    std::shared_ptr<CJsonLangGMDatas> _datas;  ///< the last accepted reply, or null
};

/// The request's settings; the defaults are the game's.
struct LangMgrSettings {
    double timeoutSeconds = 30;    ///< the whole exchange
    double retryDelaySeconds = 2;  ///< game time from a failed request to the next
    double checkSeconds = 5;       ///< between two checks of whether a refresh is due
    float updateInterval = 300;    ///< `_UpdateInterval`: real seconds between two refreshes
    bool allowPlainHttp = false;   ///< http:// also to hosts other than this machine

    /// The process-wide settings (global state: a reset brings back the defaults).
    [[nodiscard]] static LangMgrSettings& Current();
};

/// Refreshes the server text table over HTTP (automatic creation): when the login state is
/// entered, every 5 s when due, and at once when forced; one request at a time.
class LangMgr : public MonoSingleton<LangMgr>, public AutoCreateSingletonAttribute {
public:
    LangMgr();
    ~LangMgr() override;

    /// Registers the text source and schedules the 5 s checks.
    void Initialize() override;
    /// Unregisters the text source and ends the checks and the request.
    void Uninitialize() override;

    /// Asks for a refresh: with a table held only once the interval has passed (or when
    /// forced); never while a request is under way.
    void UpdateLangs();
    /// Sets the force mark; when true, asks for a refresh at once.
    void SetForceUpdate(bool bForce);
    /// The periodic check: `UpdateLangs`.
    void _CheckUpdate();

    /// The text source.
    [[nodiscard]] LangGMLangs& Langs() { return _langs; }
    /// True while a request is under way.
    [[nodiscard]] bool Updating() const { return _bUpdating; }

    /// The completion of the request: accepts a table, or retries after 2 s, or gives up
    /// until the interval has passed.
    void OnRequestFinishedDelegate(const eng::HttpResponse& response);

    /// The table address: the before-login address with every "getBeforeLoginData" replaced
    /// by "languages".
    [[nodiscard]] static std::string LanguagesUrl(std::string_view beforeLoginUrl);
    /// The body of a reply as its record; fails when it is no JSON object. Needs no engine state.
    [[nodiscard]] static eng::Result<std::shared_ptr<CJsonLangGMDatas>> ParseLangs(std::string_view body);

private:
    /// Sends the request, then ends; the completion comes through `OnRequestFinishedDelegate`.
    eng::Routine RequestRoutine();
    /// Waits the retry delay, then starts the request routine again.
    eng::Routine RetryRoutine();
    /// Stops a running request routine and transfer and starts a new request.
    void StartRequest();
    /// Ends a request whose reply was not accepted without a retry: the next refresh waits
    /// for the interval.
    void GiveUpUntilInterval();
    [[nodiscard]] double Now() const;

    LangGMLangs _langs;                        ///< the text source
    float _lastUpdateTime = 0;                 ///< real seconds at the last accepted (or given-up) reply
    bool _bTagForce = false;                   ///< the next check refreshes regardless of the interval
    bool _bUpdating = false;                   ///< a request is under way
    bool heldAfterBadReply_ = false;           ///< a bad reply holds the next refresh back for the interval
    bool registered_ = false;                  ///< `_langs` is registered with the text service
    eng::RoutineHandle request_;               ///< the request routine
    eng::RoutineHandle retry_;                 ///< the retry wait
    std::unique_ptr<eng::HttpClient> client_;  ///< made on the first request
    uint64_t transfer_ = 0;                    ///< the running transfer's id; 0: none
};

}  // namespace wendle
