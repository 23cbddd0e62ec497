// The staged ranking activity's manager: which id set the server runs, the time left of the whole event counted
// down once a second, and the badge of the claimable stage tasks.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class LoginFanOut;
struct JCActivityData;

/// Every stage of the event is one server activity config with a fixed id; the position of an id in
/// `StageActivityID()` is the stage index 0 to 4, the last one being the final stage (the total ranking).
/// The countdown starts from an activity-config reply and reaches the feature gate through `OnRankGatePort`.
class OnRankMgr : public Singleton<OnRankMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kNewFunction = 10045;  ///< the badge's function while the new-form groups hold tasks
    static constexpr int32_t kOldFunction = 10052;  ///< the badge's function otherwise
    static constexpr const char* kRedDotKey = "CollectionsNumber";

    /// The server runs the new-server form; kept across logins.
    static bool& InNewServer();
    /// 3202 to 3206.
    static std::span<const int32_t> NewStageActivityID();
    /// 3207 to 3211.
    static std::span<const int32_t> OldStageActivityID();
    /// The id set of the form in use.
    static std::span<const int32_t> StageActivityID();

    OnRankMgr();
    ~OnRankMgr() override;

    /// Follows the activity configs.
    void Initialize() override;
    /// Drops the subscriptions and stops the countdown.
    void Uninitialize() override;

    /// The per-login reset: no time left until the next activity-config reply.
    void Init();
    /// Plugs `Init` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Puts this manager behind the feature gate's ranking port.
    static void InstallPort();

    /// Stores the count of claimable stage tasks of both forms under one function.
    void CheckRedDot();
    /// Evaluates freshly received activity configs and fires `CEvent.ActivityDataReady`.
    void OnActivityDataGet();

    /// True when a row of the new set exists; false for the old set. `errorHappen` is set when neither exists.
    [[nodiscard]] static bool IsNewServer(bool& errorHappen);
    /// The lowest ranked stage that is open and not in its display tail, with its index; null and -1 without one.
    [[nodiscard]] static const JCActivityData* GetCurOpenStageActivity(int32_t& stageIndex);
    /// The final stage is open (its display tail included).
    [[nodiscard]] static bool LastStageOpen();
    /// Seconds from now to the end of stage `stageIndex`'s display tail; 0 without its row.
    [[nodiscard]] static int64_t GetTotalEndTimeByCurStageIndex(int32_t stageIndex);

    // ---- the same rules over any id set (the ranking dialog keeps a form flag of its own) ----
    [[nodiscard]] static const JCActivityData* RunningStageOf(std::span<const int32_t> ids, int32_t& stageIndex);
    [[nodiscard]] static bool FinalStageOpenOf(std::span<const int32_t> ids);
    /// The absolute end of stage `stageIndex`'s display tail, in Unix seconds; 0 without its row.
    [[nodiscard]] static int64_t StageEndOf(std::span<const int32_t> ids, int32_t stageIndex);

    /// One countdown step.
    void UpdateRemainTime();
    /// The time left of the whole event; 0 until configs arrived after the last login.
    [[nodiscard]] int64_t RemainTime() const { return _updated ? _remainTime : 0; }
    [[nodiscard]] bool CountingDown() const { return counting_; }

private:
    void StartCountdown();
    void StopCountdown();

    int64_t _remainTime = 0;  ///< seconds left, counted down once a second
    bool _updated = false;    ///< configs have arrived since the last login
    bool counting_ = false;   ///< the countdown task is registered
};

}  // namespace wendle
