// The badge store's writes, totals, click times and server notices.
#include "player/RedDotMgr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <ctime>
#include <optional>

#include "app/ports/BattleMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/core/SubscriptionSource.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/detail/HandlerGroup.h"
#include "events/IEvent.h"
#include "net/CSTcpMsgRsp.h"
#include "net/LoginFanOut.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "player/VipMgr.h"
#include "util/time/OperateCD.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr const char* kBaseKey = "base";
constexpr const char* kNetKey = "net";

/// The player model's view of the store.
class RedDotService final : public RedDotPort {
public:
    void UpdateNetRedDot(const std::vector<std::shared_ptr<NtfRedDot>>& list) override {
        RedDotMgr::Instance()->UpdateNetRedDot(list);
    }
    void UpdateRedDotInfo(int32_t funcID, const std::string& key, int32_t count) override {
        RedDotMgr::Instance()->UpdateRedDotInfo(funcID, key, count);
    }
    void ClearRedDotInfo(int32_t funcID) override { RedDotMgr::Instance()->ClearRedDotInfo(funcID); }
    void UpdateLoginBPRed() override { RedDotMgr::Instance()->UpdateLoginBPRed(); }
    void CheckDefenseLog() override { RedDotMgr::Instance()->CheckDefenseLog(); }
};

std::shared_ptr<FunctionMgrPort> Functions() { return FunctionMgrPort::Current(); }

}  // namespace

/// The functions met on one walk through the tree, for telling a loop. Each walk has its own (a refresh handler may
/// write another badge in the middle of a walk), and the few levels of a real tree fit without an allocation.
class RedDotMgr::FuncPath {
public:
    [[nodiscard, gnu::always_inline]] bool Contains(int32_t id) const {
        const size_t nearCount = size_ < kNear ? size_ : kNear;
        for (size_t i = 0; i < nearCount; ++i) {
            if (near_[i] == id) {
                return true;
            }
        }
        return size_ > kNear && FarContains(id);
    }
    [[gnu::always_inline]] void Push(int32_t id) {
        if (size_ < kNear) {
            near_[size_] = id;
        } else {
            far_.push_back(id);
        }
        ++size_;
    }
    void Pop() {
        if (size_ > kNear) {
            far_.pop_back();
        }
        --size_;
    }

private:
    static constexpr size_t kNear = 8;
    [[nodiscard]] bool FarContains(int32_t id) const { return std::find(far_.begin(), far_.end(), id) != far_.end(); }

    int32_t near_[kNear];  // the first levels; only the first `size_` are set
    size_t size_ = 0;
    std::vector<int32_t> far_;  // past the eighth level
};

/// The shown badges' subscriptions, by function: one handler on the bus takes every refresh notice and hands it to
/// the badges of the function it names. Badges may come and go while a notice is handed out (a recount may open or
/// close a dialog): a removed one is skipped at once and dropped once the outermost hand-out ends.
class RedDotMgr::BadgeHub final : public eng::SubscriptionSource, public CEventOwner {
public:
    BadgeHub() : link_(eng::MakeLink(this)) {}
    ~BadgeHub() {
        link_->source = nullptr;
        CEventManager::UnregEventHandler(this);
    }
    BadgeHub(const BadgeHub&) = delete;
    BadgeHub& operator=(const BadgeHub&) = delete;

    eng::Subscription Add(int32_t funcID, Heard heard) {
        // Again on every badge: the bus drops all subscriptions when it is reset, and ignores a repeated one. The
        // store hands its own notices to the badges itself (see `Notify`); the bus brings everybody else's.
        CEventManager::RegEventHandler<CEvent::RedDotRefresh>(
            this, [this](const EventSender& sender, const CEvent::RedDotRefresh& e) {
                if (!sender.Is<RedDotMgr>()) {
                    Deliver(sender, e);
                }
            });
        const uint64_t id = ++lastId_;
        byFunc_[funcID].push_back(std::make_unique<Entry>(Entry{id, std::move(heard)}));
        ++Slot(funcID);
        funcOf_[id] = funcID;
        return eng::Subscription(link_, id);
    }

    void Unsubscribe(uint64_t id) override {
        auto found = funcOf_.find(id);
        if (found == funcOf_.end()) {
            return;
        }
        const int32_t funcID = found->second;
        std::vector<std::unique_ptr<Entry>>& list = byFunc_[funcID];
        funcOf_.erase(found);
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->id != id) {
                continue;
            }
            if (depth_ > 0) {
                (*it)->id = 0;  // its handler may be the one running: dropped when the hand-out ends
                swept_ = true;
            } else {
                list.erase(it);
                --Slot(funcID);
            }
            return;
        }
    }
    [[nodiscard]] bool Subscribed(uint64_t id) const override { return funcOf_.contains(id); }

    /// Whether the hub holds its handler on the bus.
    [[nodiscard]] bool OnBus() const { return CEventManager::RegisteredCount(this) != 0; }

    /// Hands `e` to the badges of its function, in the order they came.
    void Deliver(const EventSender& sender, const CEvent::RedDotRefresh& e) {
        if (Slot(e.funcID) == 0) {
            return;  // most notices (a write's ancestors) name a function no badge shows
        }
        auto found = byFunc_.find(e.funcID);
        if (found == byFunc_.end()) {
            return;
        }
        // The list stays where it is while badges of other functions are added (the map's nodes do not move), and
        // is re-read at every step, so a badge added meanwhile hears the rest of this notice's hand-out too.
        std::vector<std::unique_ptr<Entry>>& list = found->second;
        struct Depth {
            BadgeHub& hub;
            explicit Depth(BadgeHub& h) : hub(h) { ++hub.depth_; }
            ~Depth() {
                if (--hub.depth_ == 0 && hub.swept_) {
                    hub.Sweep();
                }
            }
            Depth(const Depth&) = delete;
            Depth& operator=(const Depth&) = delete;
        } depth(*this);
        for (size_t i = 0; i < list.size(); ++i) {
            Entry& entry = *list[i];
            if (entry.id != 0) {
                entry.heard(sender, e);
            }
        }
    }

private:
    struct Entry {
        uint64_t id;  // 0 once removed
        Heard heard;
    };

    void Sweep() noexcept {
        swept_ = false;
        for (auto& [funcID, list] : byFunc_) {
            Slot(funcID) -= static_cast<uint32_t>(
                std::erase_if(list, [](const std::unique_ptr<Entry>& entry) { return entry->id == 0; }));
        }
    }

    // Entries held (live, or removed and waiting for the sweep) of the functions that share `funcID`'s slot: a
    // notice whose slot holds none reaches nobody, which is told without a look-up in `byFunc_`.
    static constexpr size_t kSlots = 1024;
    [[nodiscard]] uint32_t& Slot(int32_t funcID) { return slots_[static_cast<uint32_t>(funcID) % kSlots]; }

    std::shared_ptr<eng::SubscriptionLink> link_;
    std::unordered_map<int32_t, std::vector<std::unique_ptr<Entry>>> byFunc_;  // in subscription order
    std::unordered_map<uint64_t, int32_t> funcOf_;                             // live subscription -> function
    std::array<uint32_t, kSlots> slots_{};                                     // see Slot
    uint64_t lastId_ = 0;
    int32_t depth_ = 0;   // nesting of hand-outs
    bool swept_ = false;  // some entry waits to be dropped
};

RedDotMgr::RedDotMgr() = default;

RedDotMgr::~RedDotMgr() = default;

eng::Subscription RedDotMgr::ListenFunc(int32_t funcID, Heard heard) {
    if (!badges_) {
        badges_ = std::make_unique<BadgeHub>();
    }
    return badges_->Add(funcID, std::move(heard));
}

void RedDotMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { InitConfig(); });
}

void RedDotMgr::Uninitialize() {
    Singleton<RedDotMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

void RedDotMgr::LogCycleOnce(int32_t id) {
    if (!cycleLogged_) {
        cycleLogged_ = true;
        eng::Logger::Write(eng::LogType::Error,
                           "the function tree loops back to function " + std::to_string(id) + "; walk cut there");
    }
}

namespace {

/// The number of subscriptions the bus holds for the store's notices; 0 without a bus.
[[gnu::always_inline]] inline int32_t BusHandlers() {
    const auto* group = static_cast<const CEventManager::HandlerGroup*>(EventTypeOf<CEvent::RedDotRefresh>()->group);
    return group ? group->IndexPool().Count() - group->IndexPool().CanAllocCount() : 0;
}

}  // namespace

void RedDotMgr::UpdateRedDotInfo(int32_t id, const std::string& redDotKey, int32_t num) {
    _redInfo[id][redDotKey] = std::min(num, kMaxCount);
    // The shown badges get the notices from the store itself, the bus's other subscribers through the bus. While
    // nobody listens at all, neither the notices nor the walk up that only sends them are needed. A loop in the tree
    // is still told by the totals.
    BadgeHub* badges = badges_.get();
    if (!badges && BusHandlers() == 0) {
        return;
    }
    const int32_t hubOnBus = badges && badges->OnBus() ? 1 : 0;
    const EventSender sender(this);
    // Re-asked for every notice: a handler may subscribe mid-walk.
    auto notify = [&](const CEvent::RedDotRefresh& e) {
        if (badges) {
            badges->Deliver(sender, e);
        }
        if (BusHandlers() > hubOnBus) {
            CEventManager::FireEvent(sender, e);
        }
    };
    notify(CEvent::RedDotRefresh(id, redDotKey));
    // One notice for all ancestors, renamed for each: handlers get their own copies, and a write then makes no
    // text per ancestor.
    CEvent::RedDotRefresh up;
    const std::shared_ptr<FunctionMgrPort> functions = Functions();
    const KnownFunc* known = KnownChain(*functions, id);
    if (!known) {
        // A tree that cannot tell its changes is walked on every write.
        FuncPath walk;
        walk.Push(id);
        for (std::optional<int32_t> parent = functions->GetBaseFuncID(id); parent && *parent > 0;
             parent = functions->GetBaseFuncID(*parent)) {
            if (walk.Contains(*parent)) {
                LogCycleOnce(*parent);
                break;
            }
            walk.Push(*parent);
            up.funcID = *parent;
            notify(up);
        }
        return;
    }
    // A handler may write too, which may learn new chains, or find the tree changed and forget them all: the walk
    // goes over its own copy (the few levels of a real tree need no allocation).
    constexpr size_t kNear = 8;
    int32_t near[kNear];
    std::vector<int32_t> far;
    const size_t hops = known->up.size();
    if (hops <= kNear) {
        std::copy(known->up.begin(), known->up.end(), near);
    } else {
        far = known->up;
    }
    const int32_t* ancestors = hops <= kNear ? near : far.data();
    for (size_t i = 0; i < hops; ++i) {
        up.funcID = ancestors[i];
        notify(up);
    }
}

const RedDotMgr::KnownFunc* RedDotMgr::KnownChain(FunctionMgrPort& functions, int32_t id) {
    const std::optional<uint64_t> version = functions.TreeVersion();
    if (!version) {
        return nullptr;
    }
    if (&functions != chainsTree_ || *version != chainsVersion_) {
        chains_.clear();
        chainsTree_ = &functions;
        chainsVersion_ = *version;
    }
    auto [found, fresh] = chains_.try_emplace(id);
    if (fresh) {
        std::vector<int32_t>& chain = found->second.up;
        std::optional<int32_t> parent = functions.GetBaseFuncID(id);
        found->second.known = parent.has_value();
        for (; parent && *parent > 0; parent = functions.GetBaseFuncID(*parent)) {
            if (*parent == id || std::find(chain.begin(), chain.end(), *parent) != chain.end()) {
                LogCycleOnce(*parent);
                break;
            }
            chain.push_back(*parent);
        }
    }
    return &found->second;
}

int32_t RedDotMgr::GetCountFromType(int32_t id, const std::string& key) {
    if (!key.empty()) {
        auto found = _redInfo.find(id);
        if (found == _redInfo.end()) {
            return 0;
        }
        auto count = found->second.find(key);
        return count == found->second.end() ? 0 : count->second;
    }
    const std::shared_ptr<FunctionMgrPort> functions = Functions();
    const KnownFunc* known = KnownChain(*functions, id);
    if (known ? !known->known : !functions->GetBaseFuncID(id)) {
        return static_cast<int32_t>(std::clamp<int64_t>(OwnTotal(id), INT32_MIN, INT32_MAX));  // nothing below counts
    }
    FuncPath path;
    return static_cast<int32_t>(std::clamp<int64_t>(SubtreeTotal(*functions, path, id), INT32_MIN, INT32_MAX));
}

bool RedDotMgr::IsKnownFunc(FunctionMgrPort& functions, int32_t funcID) {
    const KnownFunc* known = KnownChain(functions, funcID);
    return known ? known->known : functions.GetBaseFuncID(funcID).has_value();
}

int64_t RedDotMgr::OwnTotal(int32_t id) const {
    int64_t total = 0;
    if (auto found = _redInfo.find(id); found != _redInfo.end()) {
        for (const auto& [k, count] : found->second) {
            total += count;
        }
    }
    return total;
}

// The total of a function that has function data. Its children have data too (they are listed from it), so the
// recursion needs no look-up of its own. `path` holds the functions being summed above this one: meeting one again
// means the tree loops.
int64_t RedDotMgr::SubtreeTotal(FunctionMgrPort& functions, FuncPath& path, int32_t id) {
    int64_t total = OwnTotal(id);
    path.Push(id);
    for (int32_t child : functions.GetAllChildFunc(id, false)) {
        if (path.Contains(child)) {
            LogCycleOnce(child);
            continue;
        }
        if (functions.CheckUnlock(child, false)) {
            total += SubtreeTotal(functions, path, child);
        }
    }
    path.Pop();
    return total;
}

void RedDotMgr::SetCountFromType(int32_t type, int32_t count) { UpdateRedDotInfo(type, kBaseKey, count); }

void RedDotMgr::AddCountFromType(int32_t type, int32_t count, const std::string& redDotKey) {
    const int64_t sum = int64_t{count} + GetCountFromType(type, std::string());
    UpdateRedDotInfo(type, redDotKey, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void RedDotMgr::ClearRedDotInfo(int32_t id) {
    auto found = _redInfo.find(id);
    if (found == _redInfo.end()) {
        return;
    }
    std::vector<std::string> keys;
    for (const auto& [k, count] : found->second) {
        keys.push_back(k);
    }
    for (const std::string& k : keys) {
        UpdateRedDotInfo(id, k, 0);
    }
}

void RedDotMgr::ClickRedDot(int32_t type) {
    SetCountFromType(type, 0);
    SetLastTimeFromType(type);
}

std::string RedDotMgr::TimeStr() {
    return "red_dot_time_" + std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + "_";
}

void RedDotMgr::SetLastTimeFromType(int32_t type) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetString(TimeStr() + std::to_string(type), std::to_string(Utility::GetServerTime()));
    settings.Save();
}

int64_t RedDotMgr::GetLastTimeFromType(int32_t type) {
    const std::string text = eng::LocalSettings::Get().GetString(TimeStr() + std::to_string(type));
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

void RedDotMgr::SetDayRedDot(int32_t type) {
    const int64_t last = GetLastTimeFromType(type);
    if (last < 1 || !Utility::IsSameDay(Utility::GetServerTime(), last, true)) {
        SetCountFromType(type, 1);
    }
}

void RedDotMgr::ClearDayRedDot(int32_t type) { SetCountFromType(type, 0); }

void RedDotMgr::UpdateNetRedDot(const std::vector<std::shared_ptr<NtfRedDot>>& list) {
    for (const auto& entry : list) {
        if (!entry) {
            continue;
        }
        UpdateRedDotInfo(entry->type, kNetKey, 1);
        CEventManager::FireEvent(EventSender(this), CEvent::RedDotNetRefresh(entry->type));
    }
}

namespace {

constexpr int32_t kSevenFunc = 20000;
constexpr int32_t kSevenActivityType = 3200;
constexpr int32_t kChristmasFunc = 10043;
constexpr int32_t kMilitaryRankFunc = 10048;
constexpr int32_t kLaborDayFunc = 10076;
constexpr int32_t kWorldBattleFunc = 10100;

bool ShownCompleted(TaskGroupData& group) {
    TaskItemPtr shown = group.CurShowTask();
    return shown && shown->CurState() == static_cast<int32_t>(ETaskState::QUEST_STAT_COMPLETED);
}

int32_t CompletedIn(int32_t list) {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(list);
    if (!groups) {
        return 0;
    }
    int32_t count = 0;
    for (const TaskGroupPtr& group : *groups) {
        count += group && ShownCompleted(*group) ? 1 : 0;
    }
    return count;
}

}  // namespace

bool RedDotMgr::CheckUnlockDay(TaskGroupData& task) {
    std::optional<int64_t> start = ActivityMgrPort::Current()->GetStartTimeFromType(kSevenActivityType);
    if (!start) {
        return false;
    }
    TaskItemPtr shown = task.CurShowTask();
    const int32_t day = shown ? shown->Unlock() : 0;
    if (day < 1) {
        return true;
    }
    const auto startTime = static_cast<std::time_t>(*start);
    std::tm local{};
    if (!localtime_r(&startTime, &local)) {
        return false;
    }
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_mday += day - 1;  // mktime carries the days over months and years
    local.tm_isdst = -1;
    const std::time_t dayBegins = std::mktime(&local);
    return dayBegins != static_cast<std::time_t>(-1) && Utility::GetServerTime() > dayBegins;
}

void RedDotMgr::CheckSevenDot() {
    TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(static_cast<int32_t>(EGroupIDType::Seven));
    if (!groups) {
        return;
    }
    int32_t count = 0;
    for (const TaskGroupPtr& group : *groups) {
        count += group && CheckUnlockDay(*group) && ShownCompleted(*group) ? 1 : 0;
    }
    SetCountFromType(kSevenFunc, count);
}

void RedDotMgr::CheckChristmasDot() {
    int32_t count = 0;
    for (EGroupIDType type : {EGroupIDType::XmasDailyTask, EGroupIDType::XmasOtherTask, EGroupIDType::XmasDrawTask}) {
        const auto list = static_cast<int32_t>(type);
        TaskGroupList* groups = TaskMgr::Instance()->GetTaskListGroupData(list);
        if (!groups) {
            continue;
        }
        for (const TaskGroupPtr& group : *groups) {
            TaskItemPtr shown = group ? group->CurShowTask() : nullptr;
            if (!shown) {
                continue;
            }
            const bool ready = ShownCompleted(*group);
            UpdateRedDotInfo(list, "task_" + std::to_string(shown->id), ready ? 1 : 0);
            count += ready ? 1 : 0;
        }
    }
    UpdateRedDotInfo(kChristmasFunc, std::string(), count);
}

void RedDotMgr::CheckLaborDayDot() {
    UpdateRedDotInfo(kLaborDayFunc, "labor_day_tab_1", CompletedIn(static_cast<int32_t>(EGroupIDType::LaborDayDaily)));
    UpdateRedDotInfo(kLaborDayFunc, "labor_day_tab_2", CompletedIn(static_cast<int32_t>(EGroupIDType::LaborDayRound)));
    UpdateRedDotInfo(kLaborDayFunc, "labor_day_tab_4", CompletedIn(static_cast<int32_t>(EGroupIDType::LaborDayBomb)));
}

void RedDotMgr::CheckDefenseLog() {
    // At most one request in 2 s of real time: the hall asks on every entry.
    if (!OperateCD::IsOperate("__Battle__Log__Handler", 2000)) {
        return;
    }
    BattleMgrPort::Current()->RequseGetBattleLogHandler(1, 0, [](const std::shared_ptr<CSTcpMsg>& msg) {
        auto rsp = msg ? msg->RspAs<MsgRspGetBattleLogHandler>() : nullptr;
        if (!rsp || rsp->code != 0 || !rsp->data || !HasInstance()) {
            return;
        }
        RedDotMgr& self = *Instance();
        const int64_t clicked = self.GetLastTimeFromType(kDefenseLogFunc);
        int32_t count = 0;
        for (const auto& log : rsp->data->battle_logs) {
            if (log && log->created_at > clicked) {
                ++count;
            }
        }
        self.SetCountFromType(kDefenseLogFunc, count);
    });
}

void RedDotMgr::UpdateLoginBPRed() {
    SelfPlayerInfo& self = *SelfPlayerInfo::Instance();
    int32_t count = self.IsTodayDone(EDayOnceTimesType::LoginBP) ? 0 : 1;
    if (auto var = self.GetPlayerInfo().GetVar("pass_progress"); var && var->values) {
        for (const auto& entry : *var->values) {
            if (entry.second == 1) {
                ++count;
                break;
            }
        }
    }
    UpdateRedDotInfo(kLoginBPFunc, "", count);
}

int32_t RedDotMgr::CheckBPCampaignRedDot() {
    auto var = SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_1");
    if (!var) {
        return 0;
    }
    // A pass variable without its group entry reads as group 0 rather than failing the badge.
    const int32_t* found = var->values ? var->values->Find(1) : nullptr;
    const int32_t group = found ? *found : 0;
    PassGatePort& passes = *PassGatePort::Current();
    return passes.HaveCanGetAward(1, passes.MaxLevel(group));
}

int32_t RedDotMgr::CheckOperationPassRedDot() {
    if (!SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_2")) {
        return 0;
    }
    return PassGatePort::Current()->OperationPassHaveCanGetAward() ? 1 : 0;
}

void RedDotMgr::CheckVIPDot() {
    VipMgr& vip = *VipMgr::Instance();
    UpdateRedDotInfo(kMilitaryRankFunc, "base", (vip.CanGetDailyExp() ? 1 : 0) + (vip.CanGetDailyAward() == 0 ? 1 : 0));
}

void RedDotMgr::CheckSLGWorldBattleDot() {
    UpdateRedDotInfo(kWorldBattleFunc, "SLG_World_Battle_30003",
                     CompletedIn(static_cast<int32_t>(EGroupIDType::SLGWorldBattle)));
    UpdateRedDotInfo(kWorldBattleFunc, "SLG_World_Battle_30005",
                     CompletedIn(static_cast<int32_t>(EGroupIDType::SlgActGift)) > 0 ? 1 : 0);
}

void RedDotMgr::InitConfig() {
    _redInfo.clear();
    chains_.clear();
}

void RedDotMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }

eng::Subscription RedDotMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("RedDotMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { RedDotMgr::Instance()->InitByLogin(login); });
}

void RedDotMgr::InstallPort() { RedDotPort::Install(std::make_shared<RedDotService>()); }

}  // namespace wendle
