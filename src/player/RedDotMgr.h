// The badge store: per-function counts under text keys, the totals of a function's unlocked subtree, click times
// kept in local settings, and the server's badge notices.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct MsgRspLogin;
struct NtfRedDot;
class EventSender;
namespace CEvent {
struct RedDotRefresh;
}  // namespace CEvent
class FunctionMgrPort;
class LoginFanOut;
class TaskGroupData;

/// The process-wide badge counts: function id -> key -> count. Every write announces itself for the function and,
/// with an empty key, for each ancestor function, so parent badges recount.
class RedDotMgr : public Singleton<RedDotMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    RedDotMgr();
    ~RedDotMgr() override;

    /// The largest count stored; larger writes are stored as this.
    static constexpr int32_t kMaxCount = 100;
    /// The function of the defence log badge.
    static constexpr int32_t kDefenseLogFunc = 1;
    /// The function of the login battle pass badge.
    static constexpr int32_t kLoginBPFunc = 10040;

    void Initialize() override;
    void Uninitialize() override;

    /// Stores min(num, 100) under (id, key) and fires the refresh events: (id, key), then (ancestor, "") upwards.
    void UpdateRedDotInfo(int32_t id, const std::string& redDotKey, int32_t num);
    /// With a key: that key's count. With an empty key: all keys of the function plus its unlocked children's totals.
    [[nodiscard]] int32_t GetCountFromType(int32_t id, const std::string& key);
    void SetCountFromType(int32_t type, int32_t count);
    /// Stores `count` plus the function's whole total under `redDotKey`.
    void AddCountFromType(int32_t type, int32_t count, const std::string& redDotKey);
    /// Writes 0 to every key the function has.
    void ClearRedDotInfo(int32_t id);
    /// Clears the "base" count and stores the click time.
    void ClickRedDot(int32_t type);
    void SetLastTimeFromType(int32_t type);
    /// The last click time in server seconds; 0 when never clicked or unreadable.
    [[nodiscard]] int64_t GetLastTimeFromType(int32_t type);
    /// Sets "base" to 1 unless the function was clicked earlier on the current local day.
    void SetDayRedDot(int32_t type);
    void ClearDayRedDot(int32_t type);
    /// Stores "net" 1 for each notice's function and announces it.
    void UpdateNetRedDot(const std::vector<std::shared_ptr<NtfRedDot>>& list);
    /// Counts the seven-day groups whose day has begun and whose shown task waits for its reward.
    void CheckSevenDot();
    /// Writes a badge per festival task and their total.
    void CheckChristmasDot();
    void CheckLaborDayDot();
    /// The military rank's badge (function 10048, key "base"): the daily experience and the daily award left, 0 to 2.
    void CheckVIPDot();
    /// The defence log's badge: the defence logs newer than its last click (asked at most once in 2 s).
    void CheckDefenseLog();
    /// The login battle pass's badge: today's login reward not taken, plus a pass stage waiting.
    void UpdateLoginBPRed();
    /// The campaign pass's reward levels with an award ready; not written.
    [[nodiscard]] int32_t CheckBPCampaignRedDot();
    /// 1 when the operation pass has an award ready, else 0; not written.
    [[nodiscard]] int32_t CheckOperationPassRedDot();
    void CheckSLGWorldBattleDot();
    /// Whether the day of a seven-day task has begun (day 1 on the activity's local start date).
    [[nodiscard]] bool CheckUnlockDay(TaskGroupData& task);
    /// Empties the store without events.
    void InitConfig();
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);

    /// The local-settings key prefix of the click times: "red_dot_time_{playerId}_".
    [[nodiscard]] static std::string TimeStr();
    /// Plugs `InitByLogin` into its step of the login hand-out, for as long as the handle lives.
    [[nodiscard]] eng::Subscription PlugInto(LoginFanOut& steps);
    /// Installs the player model's badge port onto this manager.
    static void InstallPort();

    /// What a shown badge does with a refresh notice of its function.
    using Heard = std::function<void(const EventSender& sender, const CEvent::RedDotRefresh& e)>;
    /// Whether the function tree `functions` (the installed one) knows `funcID` (it has function data), as learnt
    /// from the tree and kept while its version stays; asked afresh every time of a tree without versions.
    [[nodiscard]] bool IsKnownFunc(FunctionMgrPort& functions, int32_t funcID);

    /// Hands `heard` every refresh notice on the event bus that names `funcID` (whoever fired it), for as long as
    /// the handle lives. Badges listen here rather than each on the bus, so that a notice reaches only the badges of
    /// its function: with many badges shown, a write would otherwise call every one of them for each notice.
    [[nodiscard]] eng::Subscription ListenFunc(int32_t funcID, Heard heard);

private:
    /// The sum of the function's own keys.
    [[nodiscard]] int64_t OwnTotal(int32_t id) const;
    class FuncPath;
    /// The own keys plus the unlocked children's totals, of a function with function data.
    [[nodiscard]] int64_t SubtreeTotal(FunctionMgrPort& functions, FuncPath& path, int32_t id);
    void LogCycleOnce(int32_t id);
    /// What the tree told of one function, kept while its version stays.
    struct KnownFunc {
        bool known = false;       ///< the function has function data
        std::vector<int32_t> up;  ///< its ancestors, nearest first
    };
    /// What the tree tells of `id`, learnt once and kept while its version stays; null for a tree without versions.
    [[nodiscard]] const KnownFunc* KnownChain(FunctionMgrPort& functions, int32_t id);

    class BadgeHub;
    /// The shown badges by function; made with the first.
    std::unique_ptr<BadgeHub> badges_;

    /// Function id -> key -> count. Functions are only ever looked up, so they are hashed; a function's keys stay in
    /// order, the order its clear writes them.
    std::unordered_map<int32_t, std::map<std::string, int32_t>> _redInfo;
    bool cycleLogged_ = false;
    /// Function -> its ancestors, of the tree `chainsTree_` at version `chainsVersion_`.
    std::unordered_map<int32_t, KnownFunc> chains_;
    const FunctionMgrPort* chainsTree_ = nullptr;
    uint64_t chainsVersion_ = 0;
};

}  // namespace wendle
