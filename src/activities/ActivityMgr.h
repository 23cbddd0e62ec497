// The timed activities the server configures: the store of its configs and the time windows every
// activity screen, hall button and map season reads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "player/EActivityReturningType.h"

namespace wendle {

class CSTcpMsg;
struct CJsonBattleResult;
struct CJsonVar;

/// Client activity kinds (the decimal `extraData.type` of a config) that this manager itself names.
enum class EActivityType : int32_t {
    None = 0,
    Festival = 10011,
    Returning = 3501,
    SlgActivity = 4000,
};

/// The festival's tabs; each is the (function type, activity type) pair of its config.
enum class EActivityFestival : int32_t { Tab0 = 0, Tab1 = 1, Tab2 = 2, Tab3 = 3, Tab4 = 4, Shop = 100 };

/// The process-wide activity manager. Times are server seconds, config lengths minutes. The store
/// keeps the server's list order: every "first" below is the first in that order.
class ActivityMgr : public Singleton<ActivityMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// The end `GetEndTime` reports for an activity without a time limit.
    static constexpr int64_t kNoEnd = 4070880000;

    ~ActivityMgr() override;
    /// Subscribes the battle bookkeeping, starts the sub-managers, loads the local table and
    /// registers the entry actions.
    void Initialize() override;
    /// Drops this manager's event subscriptions; the entry actions stay registered.
    void Uninitialize() override;
    /// Primes the sub-managers in their fixed order (each made on first use).
    void InitOtherActivityMgr();
    /// Puts this manager behind the activity port.
    static void InstallPort();

    // ---- the config store ----
    /// Asks for the configs ("game.getActivityConfig"); a request while one waits is dropped, but
    /// `openDialog` is stored first so the waiting reply reports it.
    void ReqActivityConfig(bool openDialog);
    void OnActivityCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// Empties the store and adds the configs in list order. A repeated id stops the rebuild there
    /// (the configs before it stay); false then.
    bool InitConfigFromServer(const std::vector<JCActivityData>& configs);
    /// Empties the store (at log-out); the next login waits for its own first reply again.
    void Clear() {
        _serverActivity.clear();
        configReplied_ = false;
    }
    /// Whether a config request has been answered (or failed) since the manager was made or last cleared.
    [[nodiscard]] bool ConfigReplied() const { return configReplied_; }
    [[nodiscard]] const eng::OrderedMap<int64_t, JCActivityData>& ServerActivity() const { return _serverActivity; }
    [[nodiscard]] const JCActivityData* GetConfigFromId(int64_t id) const;
    /// The first config of that client kind; null when none.
    [[nodiscard]] const JCActivityData* GetConfigFromType(int32_t type);
    /// Every config of that client kind, in store order.
    [[nodiscard]] std::vector<const JCActivityData*> GetConfigsFromType(int32_t type);
    [[nodiscard]] std::vector<const JCActivityData*> GetLimitStoreConfigs(int32_t type) {
        return GetConfigsFromType(type);
    }
    /// `type` 0: the first config whose server type is `iType`; otherwise the first of that client
    /// kind whose server type is `iType`.
    [[nodiscard]] const JCActivityData* GetConfigFromServerType(int32_t iType, int32_t type);
    [[nodiscard]] std::vector<const JCActivityData*> GetFestivalConfigs() {
        return GetConfigsFromType(static_cast<int32_t>(EActivityType::Festival));
    }
    [[nodiscard]] const JCActivityData* GetFestivalConfig(EActivityFestival tab);
    [[nodiscard]] std::vector<const JCActivityData*> GetReturnConfigs() {
        return GetConfigsFromType(static_cast<int32_t>(EActivityType::Returning));
    }
    [[nodiscard]] const JCActivityData* GetReturnConfig(EActivityReturningType tab);
    /// The local table's row; null without the table or the row.
    [[nodiscard]] const JCActivityDataLoc* GetLocalData(int32_t activityId);

    // ---- time windows ----
    /// Open from the start (inclusive) to the end of the display tail (exclusive), once the
    /// config's condition holds; always while it has no time limit.
    [[nodiscard]] bool IsActivityOpen(int64_t id);
    /// Whether any config of that client kind is open.
    [[nodiscard]] bool IsActivityTypeOpen(int32_t type);
    /// The condition of the local row alone, with no time check.
    [[nodiscard]] bool IsActivityOpenLocal(int32_t id);
    /// Strictly inside the preview before the start.
    [[nodiscard]] bool IsPreShowTime(int64_t id);
    /// Strictly inside the display tail after the active part.
    [[nodiscard]] bool IsShowTime(int64_t id) const;
    /// Seconds left; 0 when closed, `kNoEnd` without a time limit.
    [[nodiscard]] int64_t GetEndTime(int64_t id);
    /// `checkAll` false: the kind of the first open config among `types`, -1 when none. `checkAll`
    /// true: 1 once every kind was met open (each met one leaves `types`), -1 at the first closed one
    /// or when kinds are left.
    [[nodiscard]] int32_t CheckHaveActive(std::vector<int32_t>& types, bool checkAll);
    /// Whether the deployment guide of that kind should show: no deployment saved for the
    /// activity's server type, or one saved outside the activity's time.
    [[nodiscard]] bool CheckDeployGuide(int32_t acType);

    /// The mode (`EBattleGroupType`) of the last battle whose screen the hall restores; 0: none.
    [[nodiscard]] int32_t LastBattleMode() const { return _lastBattleGroupType; }
    void SetLastBattleMode(int32_t mode) { _lastBattleGroupType = mode; }
    [[nodiscard]] bool LastBattleVictory() const { return _lastBattleVictory; }
    void SetLastBattleVictory(bool v) { _lastBattleVictory = v; }
    [[nodiscard]] bool OpenFromHome() const { return _openFromHome; }
    void SetOpenFromHome(bool v) { _openFromHome = v; }
    [[nodiscard]] bool FestivalFirstEnter() const { return _festivalFirstEnter; }
    void SetFestivalFirstEnter(bool v) { _festivalFirstEnter = v; }

    // ---- entry actions ----
    /// Registers the entry action of every activity id with the relay, in their fixed order, and
    /// subscribes the events that finish an entry. Called once, on creation.
    void InitEvent();
    /// The ids that have an entry action, in registration order.
    [[nodiscard]] static std::vector<int64_t> EntryIds();
    /// Brings the player back to the screen of the last battle's mode, once: the mode is 0 after.
    void CheckLastBattleMode();

    void OnLimitHero();
    void OnLevelReward();
    void OnMonthlyPass();
    void OnVIPDaily();
    void OnDailySale();
    void OnCycleSale();
    void OnPayEvent1();
    void OnPayEvent2();
    void OnPayEvent3();
    void OnPayEvent4();
    void OnPayEvent5();
    void OnLimitStore();
    void OnNewbieProtection();
    void OnCDKCode();
    void OnFirstPay();
    void OnSixPay();
    void OnArena();
    void OnArenaGlobal();
    void OnRevengeWarX();
    void OnRevengeWarV();
    void OnRevengeWarZ();
    void OnDefense();
    void OnOresWar();
    void OnOresWarGlobal();
    void OnSVSPVP();
    void OnFund();
    void OnPassLogin();
    void OnDailySign();
    void OnNewYearSign();
    void OnNewYearDraw();
    void OnNewYearFight();
    void OnNewYearCollect();
    void OnNewYearBandit();
    void OnNewYearBackBuff();
    void OnTimeCommander();
    void OnNian();
    /// The ranking reply of an arena in its display tail: opens the ranking while that arena is
    /// still in its tail.
    void OnRankSuccess(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRankSuccess`

    // ---- arena attempts and the small activity requests ----
    using Callback = std::function<void(const std::shared_ptr<CSTcpMsg>&)>;
    /// The attempts left in that battle mode ("arena_times_{mode}"); null without it.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetChallengeCount(int32_t battleType) const;
    /// The cool-down of that battle mode ("arena_cd_{mode}"); null without it.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetArenaCD(int32_t battleType) const;
    /// Starts a battle against `playerId`, first offering to buy an attempt or to end the
    /// cool-down when either blocks; a successful purchase tries again.
    void OnArenaBattle(int32_t battleType, int32_t activityType, int64_t playerId);
    /// Offers one attempt at the price of the `activityType` config.
    void OnBuyChallenge(int32_t battleType, int32_t activityType, Callback callback);
    /// Offers to end the cool-down; `inputCost` is the price of a campaign boss (mode 53).
    void OnBuyArenaCD(int32_t battleType, Callback callback, int32_t inputCost);
    void ReqBuyArenaTimes(int32_t battleType, Callback callback);
    void ReqBuyArenaTime(int32_t battleType, Callback callback);
    void ReqReceiveOnlineGift(Callback callback);
    void ReqCDKExchange(const std::string& code, Callback callback);
    void ReqOccupyStronghold(int32_t id, int32_t type, Callback callback);
    void ReqGetTargetStrongholdRewards(int32_t id, Callback callback);
    /// Whether the daily promotion pop-up may show.
    [[nodiscard]] bool CanShowQuibFace();

    // ---- battle bookkeeping ----
    /// A settled battle: its mode and, with a result, whether this player won and what the
    /// defender lost.
    void OnSettlement(const std::shared_ptr<CJsonBattleResult>& result);
    /// The player left the battle: its mode, not won.
    void OnExitBattleFromSelf();

private:
    [[nodiscard]] JCActivityData* Find(int64_t id);
    [[nodiscard]] static bool ConditionHolds(int32_t kind, const std::vector<int32_t>& args);
    void ArenaEntry(const char* log, int32_t kind, int32_t rankType, int32_t funcId);
    void RevengeEntry(const char* log, int32_t type);
    void PayEventEntry(const char* log, int32_t type);
    void _InitConfig();

    std::shared_ptr<const JCActivity> _locConfig;
    eng::OrderedMap<int64_t, JCActivityData> _serverActivity;
    bool _openDialog = false;
    bool configReplied_ = false;  ///< see ConfigReplied
    int32_t _lastBattleGroupType = 0;
    bool _lastBattleVictory = false;
    bool _openFromHome = false;
    std::map<EActivityFestival, std::pair<int32_t, int32_t>> _festivalFunction;
    bool _festivalFirstEnter = true;
    std::map<EActivityReturningType, std::pair<int32_t, int32_t>> _returnFunction;
};

}  // namespace wendle
