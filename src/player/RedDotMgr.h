// The badge store: per-function counts under text keys, the totals of a function's unlocked subtree, click times
// kept in local settings, and the server's badge notices.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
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
    /// What a badge bound to `funcID` and `keys` (split at every comma, empty parts kept) shows: the sum of
    /// `GetCountFromType` over the keys (an empty key totals the whole function), or 0 while a function the
    /// installed tree knows is locked.
    [[nodiscard]] int64_t BadgeTotal(int32_t funcID, std::string_view keys);
    /// `BadgeTotal` of a badge bound to the one key `key` (not empty, without a comma): what a badge recounts on
    /// the usual notice, that of its own key, without splitting its keys.
    [[nodiscard]] int64_t BadgeKeyTotal(int32_t funcID, std::string_view key);

    /// Hands `heard` every refresh notice on the event bus that names `funcID` (whoever fired it), for as long as
    /// the handle lives. Badges listen here rather than each on the bus, so that a notice reaches only the badges of
    /// its function: with many badges shown, a write would otherwise call every one of them for each notice.
    [[nodiscard]] eng::Subscription ListenFunc(int32_t funcID, Heard heard);

private:
    class FuncPath;
    class BadgeHub;
    struct Listener {
        uint64_t id;  ///< 0 once removed, until the hand-out that runs ends
        Heard heard;
    };
    /// One function: its counts, what the tree told of it, and its shown badges. Made on first use and kept for
    /// the store's life (a reset empties its counts), so walks may hold on to it while handlers write.
    /// Laid out for a write and its badge's recount, which touch only its first two cache lines: its key counts'
    /// total, the last count met, its nearest ancestors, and its first badge.
    struct alignas(64) FuncEntry {
        explicit FuncEntry(int32_t funcID) : id(funcID) {}
        int32_t id;
        uint32_t upCount = 0;    ///< the size of `up`
        bool known = false;      ///< the function has function data
        bool childless = false;  ///< `children` is empty
        /// The store's `badgeEpoch_` when a write found none of `up` showing a badge (0: not found so): until
        /// another badge comes or the chain is learnt anew, a write with nobody else on the bus skips the walk.
        uint32_t quietEpoch = 0;
        /// The tree facts below are those of tree stamp `upStamp` / `childStamp`; 0 = never learnt.
        uint64_t upStamp = 0;
        uint64_t childStamp = 0;
        /// The count met last in `counts` (its nodes stay until `counts` is emptied, which forgets this too): a
        /// function is mostly written and read under one key.
        std::pair<const std::string, int32_t>* lastCount = nullptr;
        /// The sum of `counts`, kept with every write: subtree totals read it instead of walking the keys.
        int64_t ownTotal = 0;
        /// The first of `up` (the rest null), copied whole by a write's walk: the few levels of a real tree.
        std::array<FuncEntry*, 2> upNear{};
        /// The shown badges, in the order they came: the first here, the others after it in `badges` (owned one
        /// by one: a running handler must not move). `first` is free (`heard` empty) only while `badges` is
        /// empty, once no hand-out runs.
        Listener first{0, nullptr};
        std::vector<std::unique_ptr<Listener>> badges;
        /// Key -> count; empty for a function never written (or reset), which reads exactly as no entry.
        /// Its keys stay in order, the order its clear writes them.
        std::map<std::string, int32_t, std::less<>> counts;
        std::vector<FuncEntry*> up;        ///< its ancestors, nearest first
        std::vector<FuncEntry*> children;  ///< as the tree lists them: by their `order`, not by id

        /// Whether a badge of the function is shown.
        [[nodiscard]] bool HasBadges() const { return first.id != 0 || !badges.empty(); }
    };

    /// One place of `index_`: an entry under its id, or empty (null).
    struct IndexSlot {
        int32_t id;
        FuncEntry* entry;
    };
    /// The notices one write sends, kept from write to write (a write made by a handler while another's notices
    /// go out uses the next pair), so a write makes no key text while its key stays the same.
    struct WriteNotices;

    /// The entry of `id`, made when absent.
    [[nodiscard]] FuncEntry& Entry(int32_t id);
    /// The entry of `id` in `index_`, or null.
    [[nodiscard]] FuncEntry* Indexed(int32_t id) const;
    void AddToIndex(FuncEntry& entry);
    [[nodiscard]] FuncEntry& EntryMissed(int32_t id);
    /// The count of `entry` under `key`, made (as 0) when absent.
    [[nodiscard]] static int32_t& Count(FuncEntry& entry, const std::string& key);
    /// The count of `entry` under `key`; 0 when absent.
    [[nodiscard]] static int32_t CountOf(FuncEntry& entry, std::string_view key);
    /// The entry of `id`, or null when never made.
    [[nodiscard]] FuncEntry* FindEntry(int32_t id);
    /// The stamp of the installed tree's present version, under which learnt tree facts hold; 0 for a tree
    /// without versions (nothing may then be kept).
    [[nodiscard]] uint64_t TreeStamp(FunctionMgrPort& functions);
    /// Learns `entry`'s ancestors and whether it is known, unless learnt under `stamp` (not 0).
    void LearnUp(FunctionMgrPort& functions, uint64_t stamp, FuncEntry& entry);
    void LearnUpMissed(FunctionMgrPort& functions, uint64_t stamp, FuncEntry& entry);
    /// Hands one notice to the badges of `target` (null: none) and to the bus.
    /// `fire` tells whether the bus has subscribers to send it to besides the hub; it is asked again after any
    /// handler ran (one may subscribe), and the caller asks it before its walk.
    void Notify(const EventSender& sender, FuncEntry* target, const CEvent::RedDotRefresh& e, bool hubOnBus,
                bool& fire);
    /// The sum of the function's own keys.
    [[nodiscard]] static int64_t OwnTotal(const FuncEntry* entry);
    /// The own keys plus the unlocked children's totals, of a function with function data.
    [[nodiscard]] int64_t SubtreeTotal(FunctionMgrPort& functions, uint64_t stamp, FuncPath& path, int32_t id,
                                       FuncEntry* entry);
    void LogCycleOnce(int32_t id);
    /// Whether a badge of `funcID` shows 0: the function is locked and the tree knows it.
    [[nodiscard]] bool BadgeLocked(FunctionMgrPort& functions, int32_t funcID);

    /// The shown badges' subscriptions; made with the first.
    std::unique_ptr<BadgeHub> badges_;

    /// Function id -> its entry: its counts under their keys, and what the tree and the badges need of it.
    std::unordered_map<int32_t, FuncEntry> _redInfo;
    /// Every entry of `_redInfo` by id, open addressing over a power-of-two table at most half full: a look-up
    /// hashes no more than a multiply and mostly reads one place.
    std::vector<IndexSlot> index_;
    size_t indexed_ = 0;
    int indexShift_ = 64;             ///< 64 less the table's bits: a hash's top bits pick the first place
    FuncEntry* lastEntry_ = nullptr;  ///< the entry met last (see `Entry`)
    std::vector<std::unique_ptr<WriteNotices>> notices_;  ///< by nesting of writes
    std::unique_ptr<EventSender> sender_;                 ///< this store as its notices' sender, made once
    size_t writeDepth_ = 0;
    /// Counts the badges added (never 0): an entry's `quietEpoch` holds while it stays.
    uint32_t badgeEpoch_ = 1;
    bool cycleLogged_ = false;
    /// The tree and version that `treeStamp_` stands for.
    const FunctionMgrPort* stampTree_ = nullptr;
    uint64_t stampVersion_ = 0;
    uint64_t treeStamp_ = 0;
};

}  // namespace wendle
