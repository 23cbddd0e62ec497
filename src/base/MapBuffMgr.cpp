// The player's map buffs: login, pushes, queries, the effect formulas and the buff-card request.
#include "base/MapBuffMgr.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/HomeBaseRevision.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/BuildingMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

// The same key goes to AddLock and RemoveLock; if the two differed, the reply would not take off
// the lock that the request put on.
constexpr const char* kCostBuffCard = "game.costBuffCard";

/// Truncation toward zero; a value beyond the width (or not a number) saturates instead of
/// converting undefined.
template <class Int, class Real>
Int Truncate(Real v) {
    // NaN has to go first: every comparison with it is false, so it would pass both bounds below
    // and reach the cast, which is undefined for it.
    if (std::isnan(v)) {
        return 0;
    }
    constexpr Real lo = static_cast<Real>(std::numeric_limits<Int>::min());
    constexpr Real hi = static_cast<Real>(std::numeric_limits<Int>::max());  // rounds up to 2^(bits-1)
    // The test is >= because `hi` itself may already be one too large: for int32_t in float it is
    // 2147483648, while the next float below it, 2147483520, still fits and goes through the cast.
    if (v >= hi) {
        return std::numeric_limits<Int>::max();
    }
    if (v <= lo) {
        return std::numeric_limits<Int>::min();
    }
    return static_cast<Int>(v);
}

/// max(0, (10000 - P) / 10000) in single precision.
float Reduction(const MapBuffSums& s) { return std::max(0.0f, (10000.0f - static_cast<float>(s.a)) / 10000.0f); }

/// base x (10000 + P) / 10000 + F, the product in 64-bit integers.
float Raised(int32_t base, const MapBuffSums& s, bool withOffset) {
    // The base is widened before the multiplication: 1,000,000 with P 2500 gives 12,500,000,000,
    // far beyond 32 bits, and only the division brings it back to 1,250,000.
    const int64_t product = static_cast<int64_t>(base) * (10000 + static_cast<int64_t>(s.a));
    const float raised = static_cast<float>(product) / 10000.0f;
    return withOffset ? raised + static_cast<float>(s.b) : raised;
}

// The time and the rounded cost, inlined into the effect methods that take them, so their sums
// go from the walk to the formula in registers.
[[gnu::always_inline]] inline int32_t TimeOf(int32_t base, const MapBuffSums& s) {
    // Base 3600 with P 5000, S 10000 and F 60 gives 0.5 / 2 x 3600 - 60 = 840. S at -10000 makes
    // the speed zero; the division then gives infinity or NaN, which Truncate turns into a limit
    // or 0. F is subtracted last and nothing floors the result, so base 10 with F 60 and no other
    // sum gives -50.
    const float speed = (10000.0f + static_cast<float>(s.c)) / 10000.0f;
    const float t = Reduction(s) / speed * static_cast<float>(base) - static_cast<float>(s.b);
    return Truncate<int32_t>(t);
}

// The rounding takes out what widening a float leaves behind. With P 1000 the factor is 0.9 in
// single precision, about 0.89999998 as a double; times a base of 1000 that would truncate to 899.
// Rounded to 0.9 first, it gives 900.
[[gnu::always_inline]] inline int64_t RoundedCostOf(int64_t base, const MapBuffSums& s) {
    // Rounded to 6 decimals under the default rounding mode, which breaks ties to even.
    const double factor = std::nearbyint(static_cast<double>(Reduction(s)) * 1e6) / 1e6;
    return Truncate<int64_t>(factor * static_cast<double>(base) - static_cast<double>(s.b));
}

}  // namespace

// ---- formulas

int32_t MapBuffFormula::Time(int32_t base, const MapBuffSums& s) { return TimeOf(base, s); }

// The sum is 0 when no such buff runs, and 1 then leaves the pace as it is. Multiples of several
// buffs add up rather than multiply: 2 and 3 give 5.
int32_t MapBuffFormula::Multiple(const MapBuffSums& s) { return s.d == 0 ? 1 : s.d; }

int32_t MapBuffFormula::OutputMultiple(const MapBuffSums& s) { return s.n == 0 ? 1 : s.n; }

// Base 1000 with P 2500, F 50 and E 2 gives (1250 + 50) x 2 = 2600: the offset is multiplied too.
int32_t MapBuffFormula::Earnings(int32_t base, const MapBuffSums& s) {
    return Truncate<int32_t>(Raised(base, s, true) * static_cast<float>(OutputMultiple(s)));
}

// Leaves out the multiple: the sums that give 2600 in Earnings give 1300 here.
int32_t MapBuffFormula::Settlement(int32_t base, const MapBuffSums& s) {
    return Truncate<int32_t>(Raised(base, s, true));
}

// Leaves out both the offset and the multiple, so base 1000 with P 2500 gives 1250 whatever F and
// E are.
int32_t MapBuffFormula::Plunder(int32_t base, const MapBuffSums& s) {
    return Truncate<int32_t>(Raised(base, s, false));
}

// Base 1000 with P 2500 and F 50 gives 0.75 x 1000 - 50 = 700. From P 10000 on the factor stays at
// 0, which leaves -F.
int32_t MapBuffFormula::Cost(int32_t base, const MapBuffSums& s) {
    return Truncate<int32_t>(Reduction(s) * static_cast<float>(base) - static_cast<float>(s.b));
}

// Only the result is 64 bits wide. The base still passes through a float with its 24 significant
// bits, so without any buff 16,777,217 comes back as 16,777,216; RoundedCost keeps it exact.
int64_t MapBuffFormula::Cost64(int64_t base, const MapBuffSums& s) {
    return Truncate<int64_t>(Reduction(s) * static_cast<float>(base) - static_cast<float>(s.b));
}

// Goes through the same helper as the 64-bit BuildingLevelUpCost, so a caller that holds the sums
// gets the same price from either.
int64_t MapBuffFormula::RoundedCost(int64_t base, const MapBuffSums& s) { return RoundedCostOf(base, s); }

// ---- manager

namespace {

/// A fixed list of buff kinds, each listed once and all below 32: the effect methods' lists
/// are made from these, and their walks take the bit set instead of reading the list.
template <MapBuffType... K>
struct Kinds {
    static MapBuffMgr::BuffList List() { return {K...}; }
    // Kinds 4 and 9 would give 0x210. The leading 0u makes an empty list valid: its set is 0 and
    // matches no buff.
    static constexpr uint32_t kBits = (0u | ... | (1u << static_cast<int32_t>(K)));
    static_assert(((static_cast<int32_t>(K) >= 0 && static_cast<int32_t>(K) <= 31) && ...));
    // A repeated kind sets a bit that is already there, so fewer bits than listed kinds reveals
    // the duplicate.
    static_assert(std::popcount(kBits) == sizeof...(K), "a kind listed twice counts twice: no bit set");
};

using BuildTotalTimeKinds = Kinds<MapBuffType::Type8>;
using ResearchSoldierTimeKinds = Kinds<MapBuffType::Type10>;
using ResearchTankPlaneTimeKinds = Kinds<MapBuffType::Type11>;
using ResearchMineTimeKinds = Kinds<MapBuffType::Type12>;
using ResearchTurretTimeKinds = Kinds<MapBuffType::Type13>;
using SpawnSoldierTimeKinds = Kinds<MapBuffType::Type4, MapBuffType::Type9, MapBuffType::Type17>;
using SpawnTankTimeKinds = Kinds<MapBuffType::Type4, MapBuffType::Type9, MapBuffType::Type18>;
using SpawnPlaneTimeKinds = Kinds<MapBuffType::Type4, MapBuffType::Type9, MapBuffType::Type19>;
using HeroReliveTotalTimeKinds = Kinds<MapBuffType::Type24>;
using BuildingRepairTotalTimeKinds = Kinds<>;
using BuildTimeGoesKinds = Kinds<MapBuffType::Type1>;
using ResearchSoliderTimeGoesKinds = Kinds<MapBuffType::Type2>;
using ResearchTankPlaneTimeGoesKinds = Kinds<MapBuffType::Type3>;
using SpawnUnitTimeGoesKinds = Kinds<MapBuffType::Type4>;
using MetalMoreKinds = Kinds<MapBuffType::Type5, MapBuffType::Type14>;
using OilMoreKinds = Kinds<MapBuffType::Type5, MapBuffType::Type15>;
using ResMultipleKinds = Kinds<MapBuffType::Type5>;
using ArenaMeritIncreasedKinds = Kinds<MapBuffType::BATTLE_HERO_HONOR_ADDTION>;
using ArenaSettlementKinds = Kinds<MapBuffType::BUFF_TYPE_HERO_RANK_HONOR_ADDTION>;
using HeroMoreExperienceKinds = Kinds<MapBuffType::Type6>;
using PowerMoreKinds = Kinds<MapBuffType::Type16>;
using BuildingLevelUpCostKinds = Kinds<MapBuffType::Type22>;
using SpawnUnitCostKinds = Kinds<MapBuffType::Type23>;
using PlunderMoreKinds = Kinds<MapBuffType::BUFF_TYPE_BATTLE_PVP_RESOURCE_ADDTION>;

}  // namespace

// These lists and the bit sets that the effect methods walk with come from the same Kinds aliases,
// so a kind is added to or taken from an effect in its alias, and both follow.
MapBuffMgr::MapBuffMgr()
    : _buildTotalTime(BuildTotalTimeKinds::List()),
      _researchSoldierTime(ResearchSoldierTimeKinds::List()),
      _researchTankPlaneTime(ResearchTankPlaneTimeKinds::List()),
      _researchMineTime(ResearchMineTimeKinds::List()),
      _researchTurretTime(ResearchTurretTimeKinds::List()),
      _spawnSoldierTime(SpawnSoldierTimeKinds::List()),
      _spawnTankTime(SpawnTankTimeKinds::List()),
      _spawnPlaneTime(SpawnPlaneTimeKinds::List()),
      _heroReliveTotalTime(HeroReliveTotalTimeKinds::List()),
      _buildingRepairTotalTime(BuildingRepairTotalTimeKinds::List()),
      _buildTimeGoes(BuildTimeGoesKinds::List()),
      _researchSoliderTimeGoes(ResearchSoliderTimeGoesKinds::List()),
      _researchTankPlaneTimeGoes(ResearchTankPlaneTimeGoesKinds::List()),
      _spawnUnitTimeGoes(SpawnUnitTimeGoesKinds::List()),
      _metalMore(MetalMoreKinds::List()),
      _oilMore(OilMoreKinds::List()),
      _resMultiple(ResMultipleKinds::List()),
      _arenaMeritIncreased(ArenaMeritIncreasedKinds::List()),
      _arenaSettlement(ArenaSettlementKinds::List()),
      _heroMoreExperience(HeroMoreExperienceKinds::List()),
      _powerMore(PowerMoreKinds::List()),
      _buildingLevelUpCost(BuildingLevelUpCostKinds::List()),
      _spawnUnitCost(SpawnUnitCostKinds::List()),
      _plunderMore(PlunderMoreKinds::List()) {}

// The handlers capture `this`, so they must be gone before the object is, even if Uninitialize did
// not run first.
MapBuffMgr::~MapBuffMgr() { CEventManager::UnregEventHandler(this); }

// Both handlers are registered under `this`, the key by which UnregEventHandler takes them off
// again. A push may arrive before the login; OnUpdateMapBuff drops it by `_loginFinish`.
void MapBuffMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    CEventManager::RegEventHandler<CEvent::UpdateMapBuff>(
        this,
        [this](const EventSender&, const CEvent::UpdateMapBuff& e) { OnUpdateMapBuff(e.updateBuffs, e.deleteBuff); });
}

// Stops the events only. The owned buffs and the config rows stay until a logout or the next login
// clears them.
void MapBuffMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// Starts from nothing at each login, so no buff of an earlier session survives. The config rows
// are loaded before the buffs because a buff is kept only if its row is found.
void MapBuffMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    _localMapBuffCfg.clear();
    _ownerMapBuffs.clear();
    // The index holds raw pointers into the buffs just released, so it must be emptied together
    // with the map.
    ownedKinds_.clear();
    if (auto table = JCManager::Instance()->GetConfig<JCNonCombatBuff>()) {
        for (const auto& [id, row] : table->non_combat_buff) {
            // Each row is copied into its own shared object, so a buff can go on using its row
            // after the map has been cleared.
            _localMapBuffCfg[id] = std::make_shared<const JCNonCombatBuffData>(row);
        }
    }
    // Set before the reply is checked: a login without player data leaves no buffs, but later
    // pushes are still taken.
    _loginFinish = true;
    if (!login || !login->data || !login->data->player) {
        return;
    }
    for (const auto& [buffId, record] : login->data->player->buffs) {
        if (auto* owned = _ownerMapBuffs.Find(buffId)) {
            (*owned)->SetServerData(record);
        } else if (auto cfg = GetNonCombatBuffConfig(buffId)) {
            _ownerMapBuffs[buffId] = std::make_shared<MapBuffData>(buffId, std::move(cfg), record);
        } else {
            DebugLogger::LogError("MapBuffMgr: no config for buff id " + std::to_string(buffId));
        }
    }
    // Once after the loop is enough here, since no event fires in between that could lead to a
    // read of the index.
    Reindex();
}

// Rebuilds the whole index rather than patching it, which keeps it in the order of the map. The
// revision is bumped here as well, so whoever keeps an effect result under HomeBaseRevision knows
// to ask again. Skipping this call after a removal would leave a pointer to a buff that may be
// gone.
void MapBuffMgr::Reindex() {
    HomeBaseRevision::Bump();
    ownedKinds_.clear();
    ownedKinds_.reserve(_ownerMapBuffs.size());
    for (const auto& [id, buff] : _ownerMapBuffs) {
        OwnedKind k{.buff = buff.get()};
        if (const JCNonCombatBuffData* cfg = buff->LocalCfg.get()) {
            k.type = cfg->buff_type;
            // The range is tested before the shift, which is undefined for a negative count or one
            // of 32 and more. A kind without a bit is found only by the list walk, which compares
            // `type`.
            k.kindBit = k.type >= 0 && k.type <= 31 ? 1u << k.type : 0u;
            // The first argument chooses the sum and the second is the amount. A row with no
            // arguments is treated as calculate type 0, and one with a single argument has amount
            // 0 and so adds nothing.
            k.sum = SumIndex(cfg->buff_args.empty() ? 0 : cfg->buff_args[0]);
            k.value = static_cast<float>(cfg->buff_args.size() > 1 ? cfg->buff_args[1] : 0);
        } else {
            // `sum` keeps its default of -1 on this path, so both walks pass over the entry.
            k.type = static_cast<int32_t>(MapBuffType::None);
        }
        ownedKinds_.push_back(k);
    }
}

// The numbers are a contract with both walks: the list walk uses them as an array index below
// kSumCount, the bit-set walk compares against them one by one. A new calculate type needs a place
// in each, and in MapBuffSums.
int32_t MapBuffMgr::SumIndex(int32_t calculate) {
    switch (static_cast<MapBuffArgsType>(calculate)) {
        case MapBuffArgsType::AddEarnings:
            return 0;  // a
        case MapBuffArgsType::ValueOffset:
            return 1;  // b
        case MapBuffArgsType::ReduceFuncTotalTime:
            return 2;  // c
        case MapBuffArgsType::TimeGoesMultiple:
            return 3;  // d
        case MapBuffArgsType::AddEarningsMultiple:
            return 4;  // n
    }
    return -1;  // adds to no sum
}

eng::Subscription MapBuffMgr::PlugInto(LoginFanOut& steps) {
    // The step looks up the singleton when it runs instead of capturing a pointer to it.
    return steps.Plug("MapBuffMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { MapBuffMgr::Instance()->InitByLogin(login); });
}

void MapBuffMgr::OnLogoutEvent() {
    // Reindex is not called on this path, so the revision has to be bumped by hand.
    HomeBaseRevision::Bump();
    _localMapBuffCfg.clear();
    _ownerMapBuffs.clear();
    ownedKinds_.clear();
    // From here on pushes are ignored until the next InitByLogin, so a late one cannot add buffs
    // to the emptied mirror.
    _loginFinish = false;
}

// Deletions are applied before updates, so an id that is in both lists is removed and added anew:
// it fires MapBuffDelete and then MapBuffAdd, not MapBuffChange. Each event fires only after the
// map, the index and the revision agree, because a handler may ask for an effect at once.
void MapBuffMgr::OnUpdateMapBuff(
    const std::shared_ptr<eng::OrderedMap<int32_t, std::shared_ptr<CJsonMapBuff>>>& updateBuffs,
    const std::shared_ptr<std::vector<int32_t>>& deleteBuff) {
    // A push that comes too early or during the guide is dropped whole, not queued: the player
    // cache stays as it was and no closing event fires.
    if (!_loginFinish || GuideMgr::Instance()->IsNewPlayerGuide()) {
        return;
    }
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    if (deleteBuff) {
        for (int32_t buffId : *deleteBuff) {
            // The player cache is told even about an id that this mirror does not own; the event
            // below is for owned buffs only.
            cache.DeleteMapBuff(buffId);
            auto* owned = _ownerMapBuffs.Find(buffId);
            if (!owned) {
                continue;
            }
            // The copy keeps the buff alive: Remove drops the map's reference and ends the use of
            // `owned`, while the log and the event still need the buff.
            std::shared_ptr<MapBuffData> buff = *owned;
            _ownerMapBuffs.Remove(buffId);
            // Inside the loop, not after it, because the event for this buff fires before the next
            // id is handled and the index must no longer point to the removed buff.
            Reindex();
            const auto& rec = buff->ServerData;
            DebugLogger::Log(
                "MapBuff delete buffId:" + std::to_string(buffId) + " id:" + std::to_string(rec ? rec->id : 0) +
                " start:" + std::to_string(rec ? rec->start : 0) + " expire:" + std::to_string(rec ? rec->expire : 0));
            CEventManager::FireEvent(EventSender(this), CEvent::MapBuffDelete(buff));
        }
    }
    if (updateBuffs) {
        for (const auto& [buffId, record] : *updateBuffs) {
            cache.AddOrUpdateMapBuff(buffId, record);
            if (auto* owned = _ownerMapBuffs.Find(buffId)) {
                std::shared_ptr<MapBuffData> buff = *owned;
                // Only the record changes. The walks read it through the buff's pointer and the
                // row stays the same, so a bump is enough and the index needs no rebuild.
                buff->SetServerData(record);
                HomeBaseRevision::Bump();  // a new record: other times or multiple
                DebugLogger::Log("MapBuff change buffId:" + std::to_string(buffId));
                CEventManager::FireEvent(EventSender(this), CEvent::MapBuffChange(buff));
            } else if (auto cfg = GetNonCombatBuffConfig(buffId)) {
                auto buff = std::make_shared<MapBuffData>(buffId, std::move(cfg), record);
                _ownerMapBuffs[buffId] = buff;
                Reindex();
                DebugLogger::Log("MapBuff add buffId:" + std::to_string(buffId));
                CEventManager::FireEvent(EventSender(this), CEvent::MapBuffAdd(buff));
            } else {
                DebugLogger::LogError("MapBuffMgr: no config for buff id " + std::to_string(buffId));
            }
        }
    }
    // Fires once for each push that was accepted, after the events of the single buffs, even when
    // both lists are null or nothing changed.
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateMapBuffEnd());
}

// Gives null for an unknown id, and for every id before the first login and after a logout, when
// the table is empty.
std::shared_ptr<const JCNonCombatBuffData> MapBuffMgr::GetNonCombatBuffConfig(int32_t id) const {
    auto it = _localMapBuffCfg.find(id);
    return it != _localMapBuffCfg.end() ? it->second : nullptr;
}

std::shared_ptr<MapBuffData> MapBuffMgr::GetMapBuffData(int32_t buffId) const {
    const auto* owned = _ownerMapBuffs.Find(buffId);
    return owned ? *owned : nullptr;
}

// Walks the map in its own order and tests the kind first, so `accept` sees only buffs of that
// kind. The result shares ownership and stays usable after the buff is deleted from the map.
template <class Accept>
std::shared_ptr<MapBuffData> MapBuffMgr::FirstOf(MapBuffType buffType, Accept accept) const {
    for (const auto& [id, buff] : _ownerMapBuffs) {
        if (buff->BuffType() == static_cast<int32_t>(buffType) && accept(*buff)) {
            return buff;
        }
    }
    return nullptr;
}

bool MapBuffMgr::IsBuffWorking(MapBuffType buffType, MapBuffArgsType argsType) const {
    return GetValidBuff(buffType, argsType) != nullptr;
}

bool MapBuffMgr::IsBuffWorking(MapBuffType buffType, std::span<const MapBuffArgsType> argsTypes) const {
    return GetValidBuff(buffType, argsTypes) != nullptr;
}

std::shared_ptr<MapBuffData> MapBuffMgr::GetValidBuff(MapBuffType buffType, MapBuffArgsType argsType) const {
    return FirstOf(buffType, [&](const MapBuffData& b) {
        return b.CalculateType() == static_cast<int32_t>(argsType) && b.IsBuffValid();
    });
}

// The order of the buffs decides, not that of `argsTypes`: the first running buff with any of the
// listed types wins. An empty span matches nothing and gives null.
std::shared_ptr<MapBuffData> MapBuffMgr::GetValidBuff(MapBuffType buffType,
                                                      std::span<const MapBuffArgsType> argsTypes) const {
    return FirstOf(buffType, [&](const MapBuffData& b) {
        const bool listed = std::any_of(argsTypes.begin(), argsTypes.end(), [&](MapBuffArgsType t) {
            return b.CalculateType() == static_cast<int32_t>(t);
        });
        return listed && b.IsBuffValid();
    });
}

std::shared_ptr<MapBuffData> MapBuffMgr::GetValidBuff1(MapBuffType buffType, MapBuffArgsType argsType) const {
    return FirstOf(buffType, [&](const MapBuffData& b) {
        return b.CalculateType() == static_cast<int32_t>(argsType) && b.RemainTime() > 0;
    });
}

std::shared_ptr<std::vector<std::shared_ptr<MapBuffData>>> MapBuffMgr::GetBuffsByType(MapBuffType bType) const {
    std::shared_ptr<std::vector<std::shared_ptr<MapBuffData>>> list;
    for (const auto& [id, buff] : _ownerMapBuffs) {
        if (buff->BuffType() == static_cast<int32_t>(bType)) {
            if (!list) {
                list = std::make_shared<std::vector<std::shared_ptr<MapBuffData>>>();
            }
            list->push_back(buff);
        }
    }
    return list;
}

void MapBuffMgr::AdditionCnt(const BuffList& cntTypes, int32_t& a, int32_t& b, int32_t& c, int32_t& d,
                             int32_t& n) const {
    const MapBuffSums sums = AdditionCnt(cntTypes);
    a = sums.a;
    b = sums.b;
    c = sums.c;
    d = sums.d;
    n = sums.n;
}

MapBuffSums MapBuffMgr::AdditionCnt(const BuffList& cntTypes) const {
    // One walk over the owned buffs' kinds, kept in one array, summing in locals: this runs for
    // every timer and cost a screen shows. A buff counts once for each time its kind is
    // listed, which gives the sums of one walk per listed kind. The usual list (each kind once,
    // all below 32) becomes a bit set; any other list is counted kind by kind.
    uint32_t listedKinds = 0;
    for (MapBuffType listed : cntTypes) {
        const auto kind = static_cast<int32_t>(listed);
        // The range test stands before the shifts, which would be undefined outside it. For the
        // kinds 4, 9, 4 the third entry finds bit 4 already set, and the list walk takes over to
        // count that kind twice.
        if (kind < 0 || kind > 31 || ((listedKinds >> kind) & 1u) != 0) {
            return SumsOf(cntTypes);
        }
        listedKinds |= 1u << kind;
    }
    return SumsOf(listedKinds);
}

namespace {

/// Whether the record runs at `now` (IsBuffValid with the clock already read).
[[gnu::always_inline]] inline bool RunsAt(const CJsonMapBuff* rec, int64_t now) {
    // With start 100 and expire 200 the buff runs from 100 through 199; at 200 no full second is
    // left. An expire of 0 or less never runs, and neither does a missing record.
    return rec && rec->expire >= 1 && rec->expire - now >= 1 && now >= rec->start;
}

/// Addition(): (mult, or 1 when it is 0) x buff_args[1], truncated toward zero.
[[gnu::always_inline]] inline int32_t AdditionOf(const CJsonMapBuff& rec, float value) {
    // Truncation happens per buff, before the sums: a mult of 1.5 on 25 adds 37, so two such buffs
    // add 74, not 75.
    return Truncate<int32_t>((rec.mult != 0.0f ? rec.mult : 1.0f) * value);
}

}  // namespace

// Inlined into each effect method, whose sums then stay in registers.
[[gnu::always_inline]] inline MapBuffSums MapBuffMgr::SumsOf(uint32_t kinds) const {
    // Five named sums, each added to when its index matches: they stay in registers, where an
    // array indexed by the buff's sum went through memory, and reading the array back as the
    // result then waited for its last stores.
    MapBuffSums sums;
    // The clock is read once, and only when some owned buff is of a listed kind: most
    // questions of a screen find none.
    int64_t now = 0;
    bool clockRead = false;
    for (const OwnedKind& owned : ownedKinds_) {
        // Both tests read the array alone; the buff behind the pointer is touched only for a
        // match. The second one drops buffs whose calculate type belongs to no sum.
        if ((owned.kindBit & kinds) == 0 || owned.sum < 0) {
            continue;
        }
        if (!clockRead) {
            now = Utility::GetServerTime();
            clockRead = true;
        }
        // Read through the buff each time, since a push can replace start, expire and mult without
        // a Reindex.
        const CJsonMapBuff* rec = owned.buff->ServerData.get();
        if (RunsAt(rec, now)) {
            const int32_t add = AdditionOf(*rec, owned.value);
            sums.a += owned.sum == 0 ? add : 0;
            sums.b += owned.sum == 1 ? add : 0;
            sums.c += owned.sum == 2 ? add : 0;
            sums.d += owned.sum == 3 ? add : 0;
            sums.n += owned.sum == 4 ? add : 0;
        }
    }
    return sums;
}

// Begins with all of time and narrows it to the nearest change on either side. Buffs running 100
// to 200 and 150 to 300, asked at 160, give [150, 200). With no buff that can run the span stays
// unbounded and Forever() holds.
MapBuffSteadySpan MapBuffMgr::SteadyAround(int64_t now) const {
    MapBuffSteadySpan span;
    for (const OwnedKind& owned : ownedKinds_) {
        const CJsonMapBuff* rec = owned.buff->ServerData.get();
        if (!rec || rec->expire < 1) {
            continue;  // never runs, whatever the time
        }
        // A buff runs from `start` up to the second before `expire`: those two are where it changes.
        for (const int64_t edge : {rec->start, rec->expire}) {
            // A change exactly at `now` has already happened, so it bounds the span from below;
            // this fits the half-open span and the test in RunsAt.
            if (edge <= now) {
                span.from = std::max(span.from, edge);
            } else {
                span.until = std::min(span.until, edge);
            }
        }
    }
    return span;
}

MapBuffSums MapBuffMgr::SumsOf(const BuffList& cntTypes) const {
    int32_t sums[kSumCount] = {};
    if (cntTypes.empty() || ownedKinds_.empty()) {
        return {};
    }
    // One reading for the whole walk, so that all buffs are judged at the same moment.
    const int64_t now = Utility::GetServerTime();
    for (const OwnedKind& owned : ownedKinds_) {
        if (owned.sum < 0) {
            continue;
        }
        int32_t times = 0;
        for (MapBuffType listed : cntTypes) {
            // Compares the plain kind number, not the bit, which is why kinds outside 0 to 31 work
            // here.
            times += static_cast<int32_t>(listed) == owned.type ? 1 : 0;
        }
        const CJsonMapBuff* rec = owned.buff->ServerData.get();
        if (times == 0 || !RunsAt(rec, now)) {
            continue;
        }
        const int32_t add = AdditionOf(*rec, owned.value);
        for (int32_t k = 0; k < times; ++k) {
            // The index is within the array: SumIndex gives -1 to 4, and negative ones were
            // skipped above.
            sums[owned.sum] += add;
        }
    }
    return MapBuffSums{.a = sums[0], .b = sums[1], .c = sums[2], .d = sums[3], .n = sums[4]};
}

// The effect methods from here on share one shape: the bit set of an alias picks the kinds, SumsOf
// adds up the buffs running now, and a formula applies the sums. Nothing is cached, so the same
// call can give another result once a buff starts or ends.
int32_t MapBuffMgr::BuildingTotalTime(int32_t t) const { return TimeOf(t, SumsOf(BuildTotalTimeKinds::kBits)); }
int32_t MapBuffMgr::ResearchSoldierTime(int32_t t) const { return TimeOf(t, SumsOf(ResearchSoldierTimeKinds::kBits)); }
int32_t MapBuffMgr::ResearchTankPlaneTime(int32_t t) const {
    return TimeOf(t, SumsOf(ResearchTankPlaneTimeKinds::kBits));
}
int32_t MapBuffMgr::ResearchMineTime(int32_t t) const { return TimeOf(t, SumsOf(ResearchMineTimeKinds::kBits)); }
int32_t MapBuffMgr::ResearchTurretTime(int32_t t) const { return TimeOf(t, SumsOf(ResearchTurretTimeKinds::kBits)); }
// Type4 counts here and in SpawnUnitTimeGoes, yet no single buff acts in both: a buff adds to one
// sum only, and the time formula reads a, b and c while the multiple reads d.
int32_t MapBuffMgr::SpawnSoldierTime(int32_t t) const { return TimeOf(t, SumsOf(SpawnSoldierTimeKinds::kBits)); }
int32_t MapBuffMgr::SpawnTankTime(int32_t t) const { return TimeOf(t, SumsOf(SpawnTankTimeKinds::kBits)); }
int32_t MapBuffMgr::SpawnPlaneTime(int32_t t) const { return TimeOf(t, SumsOf(SpawnPlaneTimeKinds::kBits)); }
int32_t MapBuffMgr::HeroReliveTotalTime(int32_t t) const { return TimeOf(t, SumsOf(HeroReliveTotalTimeKinds::kBits)); }
// The empty set matches no buff, so all sums are 0 and the base comes back, passing through a
// float on the way; the clock is not read.
int32_t MapBuffMgr::BuildingRepairTotalTime(int32_t t) const {
    return TimeOf(t, SumsOf(BuildingRepairTotalTimeKinds::kBits));
}
int32_t MapBuffMgr::BuildTimeGoes() const { return MapBuffFormula::Multiple(SumsOf(BuildTimeGoesKinds::kBits)); }
int32_t MapBuffMgr::ResearchSoliderTimeGoes() const {
    return MapBuffFormula::Multiple(SumsOf(ResearchSoliderTimeGoesKinds::kBits));
}
int32_t MapBuffMgr::ResearchTankPlaneTimeGoes() const {
    return MapBuffFormula::Multiple(SumsOf(ResearchTankPlaneTimeGoesKinds::kBits));
}
int32_t MapBuffMgr::SpawnUnitTimeGoes() const {
    return MapBuffFormula::Multiple(SumsOf(SpawnUnitTimeGoesKinds::kBits));
}
// Type5 raises metal and oil alike, while Type14 counts for metal only and Type15 for oil only.
int32_t MapBuffMgr::MetalMore(int32_t v) const { return MapBuffFormula::Earnings(v, SumsOf(MetalMoreKinds::kBits)); }
int32_t MapBuffMgr::OilMore(int32_t v) const { return MapBuffFormula::Earnings(v, SumsOf(OilMoreKinds::kBits)); }
// Reads the multiple of Type5 alone; MetalMore and OilMore also add in the multiples of their own
// second kind.
int32_t MapBuffMgr::ResMultiple() const { return MapBuffFormula::OutputMultiple(SumsOf(ResMultipleKinds::kBits)); }
int32_t MapBuffMgr::ArenaMeritIncreased(int32_t v) const {
    return MapBuffFormula::Earnings(v, SumsOf(ArenaMeritIncreasedKinds::kBits));
}
int32_t MapBuffMgr::ArenaSettlementCal(int32_t v) const {
    return MapBuffFormula::Settlement(v, SumsOf(ArenaSettlementKinds::kBits));
}
int32_t MapBuffMgr::HeroMoreExperience(int32_t v) const {
    return MapBuffFormula::Earnings(v, SumsOf(HeroMoreExperienceKinds::kBits));
}
int32_t MapBuffMgr::PowerMore(int32_t v) const { return MapBuffFormula::Earnings(v, SumsOf(PowerMoreKinds::kBits)); }
int32_t MapBuffMgr::BuildingLevelUpCost(int32_t v) const {
    return MapBuffFormula::Cost(v, SumsOf(BuildingLevelUpCostKinds::kBits));
}
// The width of the argument picks the formula: the 32-bit overload works in single precision, this
// one in rounded double. Without buffs 16,777,217 stays exact here but becomes 16,777,216 there,
// so changing a caller's type can change the price.
int64_t MapBuffMgr::BuildingLevelUpCost(int64_t v) const {
    return RoundedCostOf(v, SumsOf(BuildingLevelUpCostKinds::kBits));
}
MapBuffSums MapBuffMgr::BuildingLevelUpCostSums() const { return SumsOf(BuildingLevelUpCostKinds::kBits); }
int32_t MapBuffMgr::SpawnUnitCost(int32_t v) const {
    return MapBuffFormula::Cost(v, SumsOf(SpawnUnitCostKinds::kBits));
}
// Unlike the 64-bit BuildingLevelUpCost, this one stays in single precision, so the two do not
// price large values alike.
int64_t MapBuffMgr::SpawnUnitCost(int64_t v) const {
    return MapBuffFormula::Cost64(v, SumsOf(SpawnUnitCostKinds::kBits));
}
int32_t MapBuffMgr::PlunderMore(int32_t v) const { return MapBuffFormula::Plunder(v, SumsOf(PlunderMoreKinds::kBits)); }

// A task of 600 s begun at 1000 (both start times), with a multiple of 2 since 1100, asked at
// 1200: 100 s pass at normal pace and 100 s count double, so 300 have elapsed and 300 remain. For
// many tasks of one kind, call TimeGoesNow once and use its Remaining.
int32_t MapBuffMgr::RemainingTime(MapBuffType timeGoesType, int32_t totalTime, int64_t begin, int64_t realBegin) const {
    return TimeGoesNow(timeGoesType).Remaining(totalTime, begin, realBegin);
}

MapBuffTimeGoes MapBuffMgr::TimeGoesNow(MapBuffType timeGoesType) const {
    MapBuffTimeGoes at;
    // Any other kind keeps the multiple of 1. A buff start found for it below then changes
    // nothing, since time after that start counts at the normal pace.
    switch (timeGoesType) {
        case MapBuffType::Type1:
            at.multiple = BuildTimeGoes();
            break;
        case MapBuffType::Type2:
            at.multiple = ResearchSoliderTimeGoes();
            break;
        case MapBuffType::Type3:
            at.multiple = ResearchTankPlaneTimeGoes();
            break;
        case MapBuffType::Type4:
            at.multiple = SpawnUnitTimeGoes();
            break;
        default:
            break;
    }
    at.now = Utility::GetServerTime();
    // GetValidBuff's test, with the clock read above.
    const auto runs = [now = at.now](const MapBuffData& b) {
        const CJsonMapBuff* rec = b.ServerData.get();
        if (!rec || rec->expire < 1 || now < rec->start) {
            return false;
        }
        // An expire beyond the 32-bit range counts as running once its start is reached, without a
        // look at the time left. Any other needs at least one second: 200 passes at 199 and fails
        // at 200.
        return rec->expire > std::numeric_limits<int32_t>::max() || rec->expire - now >= 1;
    };
    if (auto buff = FirstOf(timeGoesType, [&](const MapBuffData& b) {
            return b.CalculateType() == static_cast<int32_t>(MapBuffArgsType::TimeGoesMultiple) && runs(b);
        })) {
        // The multiple sums all running buffs of the kind, while the start is that of the first
        // one in map order. With none running, `buffStart` stays empty and Remaining counts plain
        // time.
        at.buffStart = buff->Start();
    }
    return at;
}

void MapBuffMgr::ReqCostBuffCard(int64_t itemId) {
    auto req = std::make_shared<MsgReqCostBuffCard>();
    req->itemId = itemId;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // The lock goes on first: a request that fails at once runs its reply, which removes it.
    ScreenLockPort::Current()->AddLock(kCostBuffCard, 5);
    GameConnector::SendMsg(
        std::move(msg), [this](const std::shared_ptr<CSTcpMsg>& rsp) { _OnRspCostBuffCard(rsp); },
        /*canRepeat=*/false, /*checkTimeout=*/true, /*autoDiscernError=*/false);
}

void MapBuffMgr::_OnRspCostBuffCard(const std::shared_ptr<CSTcpMsg>& msg) {
    // Comes before any check, so that a failed or empty reply frees the screen too.
    ScreenLockPort::Current()->RemoveLock(kCostBuffCard);
    // A code of 0 is not enough: the body must also be of the expected type. Success only shows
    // the message; no buff is added here, since the owned ones change through the login, the
    // pushes and the logout.
    if (msg && msg->Rsp && msg->Rsp->code == 0 && msg->RspAs<MsgRspCostBuffCard>()) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("activation_successful"),
                                            static_cast<int32_t>(EMessageTipsStyle::IDLE));
        return;
    }
    // A logged code of -1 stands for a reply that is missing or has no `Rsp`.
    DebugLogger::LogError("game.costBuffCard failed, code " + std::to_string(msg && msg->Rsp ? msg->Rsp->code : -1));
}

}  // namespace wendle
