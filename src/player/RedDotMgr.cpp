// The badge store's writes, totals, click times and server notices.
#include "player/RedDotMgr.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <optional>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/RedDotPort.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/core/SubscriptionSource.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/detail/HandlerGroup.h"
#include "events/IEvent.h"
#include "foundation/design/ServiceSlotImpl.h"
#include "net/LoginFanOut.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/BadgeKeys.h"
#include "player/SelfPlayerInfo.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr const char* kBaseKey = "base";

using badge_keys::CommaIn;
using badge_keys::Same;

constexpr const char* kNetKey = "net";

/// The installed function tree, not shared: the store is done with it before any handler runs (one may install
/// another), and a write asks for it on every notice batch, where sharing it would cost two atomic counts.
FunctionMgrPort& InstalledFunctions() { return *eng::Global<detail::ServiceSlotState<FunctionMgrPort>>().service; }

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

/// The shown badges' subscriptions. The badges sit in their functions' entries; one handler on the bus takes every
/// refresh notice fired by others and hands it to the badges of the function it names. Badges may come and go while
/// a notice is handed out (a recount may open or close a dialog): a removed one is skipped at once and dropped once
/// the outermost hand-out ends.
class RedDotMgr::BadgeHub final : public eng::SubscriptionSource, public CEventOwner {
public:
    explicit BadgeHub(RedDotMgr& store) : store_(store), link_(eng::MakeLink(this)) {}
    ~BadgeHub() {
        link_->source = nullptr;
        CEventManager::UnregEventHandler(this);
    }
    BadgeHub(const BadgeHub&) = delete;
    BadgeHub& operator=(const BadgeHub&) = delete;

    eng::Subscription Add(FuncEntry& entry, Heard heard) {
        // Asked again on every badge: the bus drops all subscriptions when it is reset. The store hands its own
        // notices to the badges itself (see `Notify`); the bus brings everybody else's.
        if (!OnBus()) {
            JoinBus();
        }
        const uint64_t id = ++lastId_;
        // The ancestors found quiet may show this one.
        if (++store_.badgeEpoch_ == 0) {
            for (auto& [funcID, each] : store_._redInfo) {
                each.quietEpoch = 0;
            }
            store_.badgeEpoch_ = 1;
        }
        // The first badge sits in the entry. One added during a hand-out goes after the others, so it hears the
        // rest of the notice, as does one added while the first place waits to be freed or others follow.
        if (!entry.first.heard && entry.badges.empty() && depth_ == 0) {
            entry.first = Listener{id, std::move(heard)};
        } else {
            entry.badges.push_back(std::make_unique<Listener>(Listener{id, std::move(heard)}));
        }
        entryOf_[id] = &entry;
        return eng::Subscription(link_, id);
    }

    void Unsubscribe(uint64_t id) override {
        auto found = entryOf_.find(id);
        if (found == entryOf_.end()) {
            return;
        }
        FuncEntry& entry = *found->second;
        entryOf_.erase(found);
        if (entry.first.id == id) {
            entry.first.id = 0;
            if (depth_ > 0) {
                swept_.push_back(&entry);  // its handler may be the one running: freed when the hand-out ends
            } else {
                FreeFirst(entry);
            }
            return;
        }
        for (auto it = entry.badges.begin(); it != entry.badges.end(); ++it) {
            if ((*it)->id != id) {
                continue;
            }
            if (depth_ > 0) {
                (*it)->id = 0;  // its handler may be the one running: dropped when the hand-out ends
                swept_.push_back(&entry);
            } else {
                entry.badges.erase(it);
            }
            return;
        }
    }
    [[nodiscard]] bool Subscribed(uint64_t id) const override { return entryOf_.contains(id); }

    /// Whether the hub holds its handler on the bus: its slot still holds its subscription (numbers are never
    /// given twice, so a slot given to another, or a bus made anew, tells).
    [[nodiscard]] bool OnBus() const {
        const auto* group =
            static_cast<const CEventManager::HandlerGroup*>(EventTypeOf<CEvent::RedDotRefresh>()->group);
        if (!group || group != busGroup_) {
            return false;
        }
        const CEventManager::IHandler* handler = group->Slot(busKey_);
        return handler && handler->Subscription() == busSubscription_;
    }

    /// Hands `e` to the badges of `target`, in the order they came.
    void Deliver(FuncEntry& target, const EventSender& sender, const CEvent::RedDotRefresh& e) {
        if (!target.HasBadges()) {
            return;
        }
        struct Depth {
            BadgeHub& hub;
            explicit Depth(BadgeHub& h) : hub(h) { ++hub.depth_; }
            ~Depth() {
                if (--hub.depth_ == 0 && !hub.swept_.empty()) {
                    hub.Sweep();
                }
            }
            Depth(const Depth&) = delete;
            Depth& operator=(const Depth&) = delete;
        } depth(*this);
        // The entry stays where it is while others are made, and its list is re-read at every step, so a badge
        // added meanwhile hears the rest of this notice's hand-out too.
        if (target.first.id != 0) {
            target.first.heard(sender, e);
        }
        for (size_t i = 0; i < target.badges.size(); ++i) {
            Listener& listener = *target.badges[i];
            if (listener.id != 0) {
                listener.heard(sender, e);
            }
        }
    }

private:
    void JoinBus() {
        CEventManager::RegEventHandler<CEvent::RedDotRefresh>(
            this, [this](const EventSender& sender, const CEvent::RedDotRefresh& e) {
                if (sender.Is<RedDotMgr>()) {
                    return;
                }
                if (FuncEntry* target = store_.FindEntry(e.funcID)) {
                    Deliver(*target, sender, e);
                }
            });
        // Its slot is the one of the group's newest subscription: nothing else subscribed meanwhile.
        busGroup_ = static_cast<const CEventManager::HandlerGroup*>(EventTypeOf<CEvent::RedDotRefresh>()->group);
        busKey_ = -1;
        busSubscription_ = 0;
        if (!busGroup_ || CEventManager::RegisteredCount(this) == 0) {
            busGroup_ = nullptr;
            return;
        }
        for (int32_t key = 0; key < busGroup_->SlotCount(); ++key) {
            const CEventManager::IHandler* handler = busGroup_->Slot(key);
            if (handler && handler->Subscription() > busSubscription_) {
                busKey_ = key;
                busSubscription_ = handler->Subscription();
            }
        }
    }

    void Sweep() noexcept {
        std::vector<FuncEntry*> entries;
        entries.swap(swept_);
        for (FuncEntry* entry : entries) {
            std::erase_if(entry->badges, [](const std::unique_ptr<Listener>& listener) { return listener->id == 0; });
            if (entry->first.id == 0) {
                FreeFirst(*entry);
            }
        }
    }

    /// Empties the entry's first place, no hand-out running: the next badge in order moves up into it.
    static void FreeFirst(FuncEntry& entry) noexcept {
        entry.first = Listener{0, nullptr};
        if (!entry.badges.empty()) {
            entry.first = std::move(*entry.badges.front());
            entry.badges.erase(entry.badges.begin());
        }
    }

    RedDotMgr& store_;
    std::shared_ptr<eng::SubscriptionLink> link_;
    std::unordered_map<uint64_t, FuncEntry*> entryOf_;  // live subscription -> its function's entry
    std::vector<FuncEntry*> swept_;                     // entries holding a removed badge, dropped after the hand-out
    uint64_t lastId_ = 0;
    int32_t depth_ = 0;                                      // nesting of hand-outs
    const CEventManager::HandlerGroup* busGroup_ = nullptr;  // the group, slot and subscription of the bus handler
    int32_t busKey_ = -1;
    uint64_t busSubscription_ = 0;
};

struct RedDotMgr::WriteNotices {
    CEvent::RedDotRefresh own;  ///< the written function and key
    CEvent::RedDotRefresh up;   ///< an ancestor, with an empty key
};

RedDotMgr::RedDotMgr() = default;

RedDotMgr::~RedDotMgr() = default;

eng::Subscription RedDotMgr::ListenFunc(int32_t funcID, Heard heard) {
    if (!badges_) {
        badges_ = std::make_unique<BadgeHub>(*this);
    }
    return badges_->Add(Entry(funcID), std::move(heard));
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

// The entry met last is kept: a write and the recount of its badge ask for the same one. Entries never go while the
// store lives, so the kept one cannot dangle.

namespace {

/// The index's hash: Fibonacci hashing, whose top bits spread the close ids of one tree.
[[gnu::always_inline]] inline uint64_t IndexHash(int32_t id) {
    return static_cast<uint64_t>(static_cast<uint32_t>(id)) * 0x9E3779B97F4A7C15ull;
}

}  // namespace

[[gnu::always_inline]] inline RedDotMgr::FuncEntry* RedDotMgr::Indexed(int32_t id) const {
    if (index_.empty()) {
        return nullptr;
    }
    const size_t mask = index_.size() - 1;
    for (size_t at = static_cast<size_t>(IndexHash(id) >> indexShift_);; at = (at + 1) & mask) {
        const IndexSlot& slot = index_[at];
        if (!slot.entry || slot.id == id) {
            return slot.entry;
        }
    }
}

void RedDotMgr::AddToIndex(FuncEntry& entry) {
    if ((indexed_ + 1) * 2 > index_.size()) {
        std::vector<IndexSlot> old;
        old.swap(index_);
        const size_t size = old.empty() ? 64 : old.size() * 2;
        index_.assign(size, IndexSlot{0, nullptr});
        indexShift_ = 64 - std::countr_zero(size);
        indexed_ = 0;
        for (const IndexSlot& slot : old) {
            if (slot.entry) {
                AddToIndex(*slot.entry);
            }
        }
    }
    const size_t mask = index_.size() - 1;
    size_t at = static_cast<size_t>(IndexHash(entry.id) >> indexShift_);
    while (index_[at].entry) {
        at = (at + 1) & mask;
    }
    index_[at] = IndexSlot{entry.id, &entry};
    ++indexed_;
}

[[gnu::always_inline]] inline RedDotMgr::FuncEntry& RedDotMgr::Entry(int32_t id) {
    if (lastEntry_ && lastEntry_->id == id) {
        return *lastEntry_;
    }
    if (FuncEntry* found = Indexed(id)) {
        lastEntry_ = found;
        return *found;
    }
    return EntryMissed(id);
}

RedDotMgr::FuncEntry& RedDotMgr::EntryMissed(int32_t id) {
    FuncEntry& made = _redInfo.try_emplace(id, id).first->second;
    AddToIndex(made);
    lastEntry_ = &made;
    return made;
}

[[gnu::always_inline]] inline RedDotMgr::FuncEntry* RedDotMgr::FindEntry(int32_t id) {
    if (lastEntry_ && lastEntry_->id == id) {
        return lastEntry_;
    }
    FuncEntry* found = Indexed(id);
    if (found) {
        lastEntry_ = found;
    }
    return found;
}

[[gnu::always_inline]] inline int32_t& RedDotMgr::Count(FuncEntry& entry, const std::string& key) {
    if (!entry.lastCount || !Same(entry.lastCount->first, key)) {
        entry.lastCount = &*entry.counts.try_emplace(key).first;
    }
    return entry.lastCount->second;
}

[[gnu::always_inline]] inline int32_t RedDotMgr::CountOf(FuncEntry& entry, std::string_view key) {
    if (entry.lastCount && Same(entry.lastCount->first, key)) {
        return entry.lastCount->second;
    }
    auto found = entry.counts.find(key);
    if (found == entry.counts.end()) {
        return 0;
    }
    entry.lastCount = &*found;
    return found->second;
}

[[gnu::always_inline]] inline uint64_t RedDotMgr::TreeStamp(FunctionMgrPort& functions) {
    const std::optional<uint64_t> version = functions.TreeVersion();
    if (!version) {
        return 0;
    }
    if (&functions != stampTree_ || *version != stampVersion_) [[unlikely]] {
        stampTree_ = &functions;
        stampVersion_ = *version;
        ++treeStamp_;
    }
    return treeStamp_;
}

[[gnu::always_inline]] inline void RedDotMgr::Notify(const EventSender& sender, FuncEntry* target,
                                                     const CEvent::RedDotRefresh& e, bool hubOnBus, bool& fire) {
    if (target && target->HasBadges()) {
        badges_->Deliver(*target, sender, e);  // only the hub adds badges
        fire = BusHandlers() > (hubOnBus ? 1 : 0);
    }
    if (fire) {
        CEventManager::FireEvent(sender, e);
        fire = BusHandlers() > (hubOnBus ? 1 : 0);
    }
}

[[gnu::always_inline]] inline void RedDotMgr::LearnUp(FunctionMgrPort& functions, uint64_t stamp, FuncEntry& entry) {
    if (entry.upStamp != stamp) [[unlikely]] {
        LearnUpMissed(functions, stamp, entry);
    }
}

void RedDotMgr::UpdateRedDotInfo(int32_t id, const std::string& redDotKey, int32_t num) {
    FuncEntry& entry = Entry(id);
    int32_t& count = Count(entry, redDotKey);
    const int32_t stored = std::min(num, kMaxCount);
    entry.ownTotal += int64_t{stored} - count;
    count = stored;
    // The shown badges get the notices from the store itself, the bus's other subscribers through the bus. While
    // nobody listens at all, neither the notices nor the walk up that only sends them are needed. A loop in the tree
    // is still told by the totals.
    if (!badges_ && BusHandlers() == 0) {
        return;
    }
    const bool hubOnBus = badges_ && badges_->OnBus();
    if (!sender_) {
        sender_ = std::make_unique<EventSender>(this);  // its type is read once the store is made whole
    }
    const EventSender& sender = *sender_;
    // This write's notices; a handler's write takes the next ones. Handlers get their own copies from the bus.
    if (writeDepth_ == notices_.size()) {
        notices_.push_back(std::make_unique<WriteNotices>());
    }
    WriteNotices& notices = *notices_[writeDepth_];
    struct Nesting {
        size_t& depth;
        explicit Nesting(size_t& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
    } nesting(writeDepth_);
    notices.own.funcID = id;
    if (!Same(notices.own.redDotKey, redDotKey)) {
        notices.own.redDotKey = redDotKey;
    }
    bool fire = BusHandlers() > (hubOnBus ? 1 : 0);
    Notify(sender, &entry, notices.own, hubOnBus, fire);
    // One notice for all ancestors, renamed for each.
    CEvent::RedDotRefresh& up = notices.up;
    // The tree is asked only before the notices go out below: a handler may install another.
    FunctionMgrPort& functions = InstalledFunctions();
    const uint64_t stamp = TreeStamp(functions);
    if (stamp == 0) {
        // A tree that cannot tell its changes is walked on every write, held for the walk (handlers run between
        // its steps).
        const std::shared_ptr<FunctionMgrPort> held = FunctionMgrPort::Current();
        FuncPath walk;
        walk.Push(id);
        for (std::optional<int32_t> parent = held->GetBaseFuncID(id); parent && *parent > 0;
             parent = held->GetBaseFuncID(*parent)) {
            if (walk.Contains(*parent)) {
                LogCycleOnce(*parent);
                break;
            }
            walk.Push(*parent);
            up.funcID = *parent;
            fire = BusHandlers() > (hubOnBus ? 1 : 0);  // the tree was asked: it may have subscribed
            Notify(sender, FindEntry(*parent), up, hubOnBus, fire);
        }
        return;
    }
    LearnUp(functions, stamp, entry);
    fire = BusHandlers() > (hubOnBus ? 1 : 0);  // the tree was asked: it may have subscribed
    // Nobody to tell: no ancestor shows a badge (as found by an earlier write, no badge come since), nor does the
    // bus have others.
    if (!fire && entry.quietEpoch == badgeEpoch_) {
        return;
    }
    // A handler may write too, which may learn the chains anew when it finds the tree changed: the walk goes over
    // its own copy (the few levels of a real tree need no allocation). Entries stay for the store's life.
    const size_t hops = entry.upCount;
    const std::array<FuncEntry*, 2> near = entry.upNear;
    FuncEntry* deeper[16];  // a deeper tree, without an allocation
    std::vector<FuncEntry*> deepest;
    FuncEntry* const* ancestors = near.data();
    if (hops > near.size()) {
        if (hops <= std::size(deeper)) {
            std::copy_n(entry.up.begin(), hops, deeper);
            ancestors = deeper;
        } else {
            deepest = entry.up;
            ancestors = deepest.data();
        }
    }
    // Quiet while no notice reached anybody: then no handler ran, and the chain walked is still the entry's.
    bool quiet = !fire;
    for (size_t i = 0; i < hops; ++i) {
        quiet = quiet && !ancestors[i]->HasBadges();
        up.funcID = ancestors[i]->id;
        Notify(sender, ancestors[i], up, hubOnBus, fire);
    }
    if (quiet && !fire) {
        entry.quietEpoch = badgeEpoch_;
    }
}

void RedDotMgr::LearnUpMissed(FunctionMgrPort& functions, uint64_t stamp, FuncEntry& entry) {
    entry.up.clear();
    std::optional<int32_t> parent = functions.GetBaseFuncID(entry.id);
    entry.known = parent.has_value();
    for (; parent && *parent > 0; parent = functions.GetBaseFuncID(*parent)) {
        const int32_t at = *parent;
        if (at == entry.id ||
            std::any_of(entry.up.begin(), entry.up.end(), [at](const FuncEntry* e) { return e->id == at; })) {
            LogCycleOnce(at);
            break;
        }
        entry.up.push_back(&Entry(at));  // entries do not move when others are made
    }
    entry.upCount = static_cast<uint32_t>(entry.up.size());
    entry.quietEpoch = 0;
    entry.upNear.fill(nullptr);
    std::copy_n(entry.up.begin(), std::min(entry.up.size(), entry.upNear.size()), entry.upNear.begin());
    entry.upStamp = stamp;
}

int32_t RedDotMgr::GetCountFromType(int32_t id, const std::string& key) {
    if (!key.empty()) {
        FuncEntry* entry = FindEntry(id);
        return entry ? CountOf(*entry, key) : 0;
    }
    FunctionMgrPort& functions = InstalledFunctions();
    const uint64_t stamp = TreeStamp(functions);
    FuncEntry* entry = nullptr;
    bool known = false;
    if (stamp != 0) {
        entry = &Entry(id);
        LearnUp(functions, stamp, *entry);
        known = entry->known;
    } else {
        entry = FindEntry(id);
        known = functions.GetBaseFuncID(id).has_value();
    }
    if (!known) {
        return static_cast<int32_t>(std::clamp<int64_t>(OwnTotal(entry), INT32_MIN, INT32_MAX));  // nothing below
    }
    FuncPath path;
    return static_cast<int32_t>(
        std::clamp<int64_t>(SubtreeTotal(functions, stamp, path, id, entry), INT32_MIN, INT32_MAX));
}

// Out of line: a badge's recount asks it only of a locked function.
[[gnu::noinline]] bool RedDotMgr::IsKnownFunc(FunctionMgrPort& functions, int32_t funcID) {
    const uint64_t stamp = TreeStamp(functions);
    if (stamp == 0) {
        return functions.GetBaseFuncID(funcID).has_value();
    }
    FuncEntry& entry = Entry(funcID);
    LearnUp(functions, stamp, entry);
    return entry.known;
}

// Unlocked is asked first: the tree unlocks only functions it knows, so an unlocked one needs no more of it, and
// that is the common recount. Only a locked answer asks whether the function is known (one without function data
// shows its counts).
[[gnu::always_inline]] inline bool RedDotMgr::BadgeLocked(FunctionMgrPort& functions, int32_t funcID) {
    return !functions.CheckUnlock(funcID, false) && IsKnownFunc(functions, funcID);
}

int64_t RedDotMgr::BadgeTotal(int32_t funcID, std::string_view keys) {
    if (BadgeLocked(InstalledFunctions(), funcID)) {
        return 0;
    }
    FuncEntry* entry = FindEntry(funcID);
    int64_t total = 0;
    for (;;) {
        const std::string_view::size_type comma = CommaIn(keys);
        const std::string_view key = keys.substr(0, comma);
        if (key.empty()) {
            total += GetCountFromType(funcID, std::string());
            entry = FindEntry(funcID);  // the total may have made it; entries never go
        } else if (entry) {
            total += CountOf(*entry, key);
        }
        if (comma == std::string_view::npos) {
            return total;
        }
        keys.remove_prefix(comma + 1);
    }
}

int64_t RedDotMgr::BadgeKeyTotal(int32_t funcID, std::string_view key) {
    // The count is read first: the tree is asked last, so nothing read needs keeping over its call.
    FuncEntry* entry = FindEntry(funcID);
    const int32_t count = entry ? CountOf(*entry, key) : 0;
    return BadgeLocked(InstalledFunctions(), funcID) ? 0 : count;
}

int64_t RedDotMgr::OwnTotal(const FuncEntry* entry) { return entry ? entry->ownTotal : 0; }

// The total of a function that has function data. Its children have data too (they are listed from it), so the
// recursion needs no look-up of its own. `path` holds the functions being summed above this one: meeting one again
// means the tree loops. Under a stamp the children are those learnt from the tree (`entry` is then never null).
int64_t RedDotMgr::SubtreeTotal(FunctionMgrPort& functions, uint64_t stamp, FuncPath& path, int32_t id,
                                FuncEntry* entry) {
    int64_t total = OwnTotal(entry);
    path.Push(id);
    if (stamp != 0) {
        // The children are kept under the tree's version as the parents are: both come from the function table,
        // and the version changes whenever the table is built or emptied.
        if (entry->childStamp != stamp) {
            entry->children.clear();
            for (int32_t child : functions.GetAllChildFunc(id, false)) {
                entry->children.push_back(&Entry(child));
            }
            entry->childless = entry->children.empty();
            entry->childStamp = stamp;
        }
        // Nothing below relearns this entry's children (it is on the path, and the stamp holds during a read).
        for (FuncEntry* child : entry->children) {
            // A child learnt to have none of its own is summed here: most of a tree is leaves, and most leaves
            // count nothing, which adds the same whether they are locked or not. A leaf is never on the path
            // (every function there lists children under this stamp), so it closes no loop.
            if (child->childStamp == stamp && child->childless) {
                if (child->ownTotal != 0 && functions.CheckUnlock(child->id, false)) {
                    total += child->ownTotal;
                }
                continue;
            }
            if (path.Contains(child->id)) {
                LogCycleOnce(child->id);
                continue;
            }
            if (functions.CheckUnlock(child->id, false)) {
                total += SubtreeTotal(functions, stamp, path, child->id, child);
            }
        }
    } else {
        for (int32_t child : functions.GetAllChildFunc(id, false)) {
            if (path.Contains(child)) {
                LogCycleOnce(child);
                continue;
            }
            if (functions.CheckUnlock(child, false)) {
                total += SubtreeTotal(functions, 0, path, child, FindEntry(child));
            }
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
    const FuncEntry* entry = FindEntry(id);
    if (!entry) {
        return;
    }
    std::vector<std::string> keys;
    for (const auto& [k, count] : entry->counts) {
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

void RedDotMgr::InitConfig() {
    // Entries stay (walks and badges hold them), emptied: an entry without counts reads as none. What they learnt
    // of the tree is learnt again.
    for (auto& [id, entry] : _redInfo) {
        entry.counts.clear();
        entry.ownTotal = 0;
        entry.lastCount = nullptr;
    }
    stampTree_ = nullptr;
}

void RedDotMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) { (void)login; }

eng::Subscription RedDotMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("RedDotMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { RedDotMgr::Instance()->InitByLogin(login); });
}

void RedDotMgr::InstallPort() { RedDotPort::Install(std::make_shared<RedDotService>()); }

}  // namespace wendle
