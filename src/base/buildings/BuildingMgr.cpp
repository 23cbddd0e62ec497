// The player's building registry: login, look-ups, counts and the build and upgrade check.
#include "base/buildings/BuildingMgr.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "app/platform/PlatformBridge.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingTimers.h"
#include "base/HomeBaseRevision.h"
#include "base/MapBuffMgr.h"
#include "config/JCManager.h"
#include "config/legacy/Data.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "util/game/UtilityGeneric.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

constexpr int32_t kBaseCenter = static_cast<int32_t>(BUILDING_TYPE::BUILDING_BASE_CENTER);
constexpr int32_t kHeroAltar = static_cast<int32_t>(BUILDING_TYPE::BUILDING_HERO_ALTAR);

// Writes the code and its text into the result and hands the code back, so a check can end with a
// single return of this call.
int32_t Fail(Data& result, int32_t code, const std::string& text) {
    result.set("error", code);
    result.set("errorMsg", text);
    return code;
}

// Sums kept in 64 bits and handed out as the 32-bit numbers callers take, saturated.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

BuildingMgr::BuildingMgr() = default;

BuildingMgr::~BuildingMgr() {
    // The handlers capture this object, so they have to be gone before its members are.
    CEventManager::UnregEventHandler(this);
    HomeBaseRevision::Bump();  // the registry, and with it the base centre, is gone
}

void BuildingMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
    CEventManager::RegEventHandler<CEvent::UpdateBuildings>(
        this, [this](const EventSender&, const CEvent::UpdateBuildings& e) {
            _OnUpdateOwnBuilding(e.updateBuildings, e.deletBuildings);
        });
    _RegisterReplies();
    // These ids are left out of the build store lists. GetBuildingsByGroup keeps each list it
    // makes, so an id added here after a group was first asked for has no effect on that group.
    _buildExclude.insert(_buildExclude.end(), {48, 20, 21});
    // The wallet's storage tip shows the icon of the player's building of the model.
    BagMgr::Instance()->SetBuildingIconSource([](int32_t model) -> std::optional<std::pair<std::string, std::string>> {
        // The source captures nothing and looks the registry up on each call, so it can be asked
        // while no registry exists; it then answers with nothing.
        if (!BuildingMgr::HasInstance()) {
            return std::nullopt;
        }
        auto building = BuildingMgr::Instance()->GetBuildingData(model);
        if (!building) {
            return std::nullopt;
        }
        return std::pair<std::string, std::string>{building->Icon(), std::string(BuildingData::RootPath)};
    });
}

// Applies one server push: changed and new buildings first, then the buildable counts, then
// removals, and at the end the level report and one BuildingUpdateEnd. Handlers of the single
// events therefore run in the middle of a push, while later entries of it are still to be applied.
void BuildingMgr::_OnUpdateOwnBuilding(
    const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>>& updateBuildings,
    const std::shared_ptr<std::vector<int64_t>>& deletBuildings) {
    // Pushes before login are dropped because InitByLogin fills the registry from the full login
    // record. They are also dropped while the new player guide runs, and then no event is fired
    // either.
    if (!_bLogined || GuideMgr::Instance()->IsNewPlayerGuide()) {
        return;
    }
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    const EventSender self(this);  // told once for every event of the push
    if (updateBuildings && !updateBuildings->empty()) {
        for (const auto& [id, record] : *updateBuildings) {
            cache.AddOrUpdateBuilding(id, record);
            // A known id keeps its object and only gets the new record, so handles held elsewhere
            // stay good. An unknown id becomes a building only if it has a record and its type has
            // a config row; otherwise only the player cache learns of it.
            if (auto* owned = _ownBuildings.Find(id)) {
                // The payload's own handle keeps the building alive through the handlers of
                // both events, which may take it out of the registry.
                const CEvent::BuildingChange change(*owned);
                change.data->SetServerData(record, true);
                CEventManager::FireEvent(self, change);
            } else if (auto row = record ? GetBuildingConfig(record->type) : nullptr) {
                auto building = std::make_shared<BuildingData>(id, std::move(row), record);
                _ownBuildings[id] = building;
                // The registry, the count by type and the revision are all brought up to date
                // before the event, so a handler that asks for counts or for the hero altar
                // already sees the new building.
                _CountType(*building, 1);
                HomeBaseRevision::Bump();
                CEventManager::FireEvent(self, CEvent::BuildingAdd(building));
            }
        }
        _UpdateCanBuildCnt();
    }
    if (deletBuildings && !deletBuildings->empty()) {
        for (int64_t id : *deletBuildings) {
            cache.DeleteBuilding(id);
            auto* owned = _ownBuildings.Find(id);
            if (!owned) {
                continue;
            }
            // The found pointer leads into the registry and is of no use after Remove. This copy
            // keeps the building alive for the count, the base centre comparison and the event.
            BuildingPtr building = *owned;
            _CountType(*building, -1);
            _ownBuildings.Remove(id);
            HomeBaseRevision::Bump();
            if (building == _baseCenter) {
                _baseCenter = nullptr;  // a removed base centre is not remembered
            }
            CEventManager::FireEvent(self, CEvent::BuildingDelete(building));
        }
    }
    _UpdateBaseCenterReport();
    CEventManager::FireEvent(self, CEvent::BuildingUpdateEnd());
}

void BuildingMgr::Uninitialize() {
    CEventManager::UnregEventHandler(this);
    // The icon source is withdrawn only if a bag manager is there, so shutting down does not have
    // to call one into being.
    if (BagMgr::HasInstance()) {
        BagMgr::Instance()->SetBuildingIconSource(nullptr);
    }
}

void BuildingMgr::_InitBuildingConfig() {
    if (!_buildingCfg) {
        _buildingCfg = JCManager::Instance()->GetConfig<JCBuilding>();
    }
}

// Fills the registry from the login record without firing building events. A building already
// present keeps its object and takes the new record. Nothing is removed here, so emptying the
// registry between two logins is left to Clear.
void BuildingMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    _InitBuildingConfig();
    _bLogined = true;
    if (login && login->data && login->data->player) {
        for (const auto& [id, record] : login->data->player->building) {
            if (auto* owned = _ownBuildings.Find(id)) {
                (*owned)->SetServerData(record, false);
            } else if (auto row = record ? GetBuildingConfig(record->type) : nullptr) {
                _ownBuildings[id] = std::make_shared<BuildingData>(id, std::move(row), record);
            }
        }
    }
    // One bump covers the whole batch. The counts by type were not kept up during the loop, so
    // they are marked invalid and made again at the next use.
    HomeBaseRevision::Bump();
    _typeCountsValid = false;
    _UpdateBaseCenterReport();
}

eng::Subscription BuildingMgr::PlugInto(LoginFanOut& steps) {
    // The step looks up the instance when it runs and captures no pointer, so it does not tie
    // itself to the manager that exists now.
    return steps.Plug("BuildingMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { BuildingMgr::Instance()->InitByLogin(login); });
}

// Runs on logout and returns the registry to its state before login. The bump matters as much as
// the clearing: the timer entries hold raw pointers into the buildings dropped here, and the new
// revision makes _TimerEntries build them again before the next walk. The store templates and the
// template cache stay, as they hold no player data.
void BuildingMgr::Clear() {
    HomeBaseRevision::Bump();
    _ownBuildings.clear();
    _typeCountsValid = false;
    _bHasBaseCenter = false;
    _baseCenter = nullptr;
    _heroAltar = nullptr;
    _heroAltarRevision = 0;
    _buildingCfg = nullptr;
    // From here until the next InitByLogin, pushes and buildable recounts return at once.
    _bLogined = false;
}

// Passes the current levels of the base centre and the hero altar to the platform layer. A
// building the player does not have is skipped, so its last reported value is not overwritten with
// 0.
void BuildingMgr::_UpdateBaseCenterReport() {
    if (auto center = BaseCenter()) {
        PlatformBridge::Instance()->SetMaxBaseLv(center->Level());
    }
    if (auto altar = HeroAltar()) {
        PlatformBridge::Instance()->SetMaxHeroAlterLv(altar->Level());
    }
}

// ---- config

std::shared_ptr<const JCBuildingData> BuildingMgr::GetBuildingConfig(int32_t typeId) {
    // Loads the table on demand, so this also works before login and after Clear has let go of the
    // table. An unknown type gives null, which callers must handle.
    _InitBuildingConfig();
    JCBuildingData* row = nullptr;
    if (!_buildingCfg || !_buildingCfg->GetItem(typeId, row) || !row) {
        return nullptr;
    }
    // The row lives in the table: the handle keeps the table alive.
    return std::shared_ptr<const JCBuildingData>(_buildingCfg, row);
}

// Makes a new template on every call, with id 0 and no server record, so a caller may change it
// without touching an owned building or the shared templates.
BuildingMgr::BuildingPtr BuildingMgr::GetOnceBuildingData(int32_t typeId) {
    auto row = GetBuildingConfig(typeId);
    return row ? std::make_shared<BuildingData>(0, std::move(row), nullptr) : nullptr;
}

// Unlike GetOnceBuildingData this hands the same object to every caller, so a change made through
// one handle is seen by all. Only a found type is stored; an unknown one is looked up again next
// time.
BuildingMgr::BuildingPtr BuildingMgr::GetBuildingDataFromCache(int32_t typeId) {
    if (auto it = _buildingCacheDatas.find(typeId); it != _buildingCacheDatas.end()) {
        return it->second;
    }
    auto templ = GetOnceBuildingData(typeId);
    if (templ) {
        _buildingCacheDatas[typeId] = templ;
    }
    return templ;
}

int32_t BuildingMgr::LogLv2ShowLv(int32_t buildingType, int32_t logLv) {
    auto row = GetBuildingConfig(buildingType);
    return row ? row->LogLv2ShowLv(logLv, BuildingData::StageLevel) : logLv;
}

// Without a base centre the answer is 1, whatever level was passed in, whereas LogLv2ShowLv falls
// back to the level itself.
int32_t BuildingMgr::BaseCenter2ShowLv(int32_t logLv) {
    auto center = BaseCenter();
    return center ? center->LogLevel2ShowLevel(logLv) : 1;
}

// ---- registry

BuildingMgr::BuildingPtr BuildingMgr::GetBuilding(int64_t buildingId) const {
    const auto* owned = _ownBuildings.Find(buildingId);
    return owned ? *owned : nullptr;
}

// Walks the registry and returns the first match by ModelID. GetBuildingCount compares TypeID
// instead, so the two can disagree for a building whose ids differ.
BuildingMgr::BuildingPtr BuildingMgr::GetBuildingData(int32_t tp) const {
    for (const auto& [id, building] : _ownBuildings) {
        if (building->ModelID() == tp) {
            return building;
        }
    }
    return nullptr;
}

// A found centre is remembered until it is removed by a push or Clear runs. A missing one is not
// remembered, so each call without a centre walks the registry.
BuildingMgr::BuildingPtr BuildingMgr::BaseCenter() {
    if (!_baseCenter) {
        _baseCenter = GetBuildingData(kBaseCenter);
    }
    return _baseCenter;
}

// Remembers the answer for one revision, and null as well, so a player without an altar costs one
// walk per revision. This relies on each change of the registry bumping HomeBaseRevision.
BuildingMgr::BuildingPtr BuildingMgr::HeroAltar() {
    const uint64_t revision = HomeBaseRevision::Current();
    if (_heroAltarRevision != revision) {
        _heroAltar = GetBuildingData(kHeroAltar);
        _heroAltarRevision = revision;
    }
    return _heroAltar;
}

// Asks for a centre of level 1 or more, so one still at level 0 does not count. A yes is kept
// until Clear, while a no is checked again on each call.
bool BuildingMgr::HasBaseCenter() {
    if (!_bHasBaseCenter) {
        _bHasBaseCenter = GetBuildingCount(kBaseCenter, 1) > 0;
    }
    return _bHasBaseCenter;
}

// Counts the buildings of a type at or above a level: with levels 3, 3 and 5, asking for 4 gives
// 1. The short way through _typeCounts is open only for level 0, since those counts hold no
// levels, and only while _UpdateCanBuildCnt vouches for them. Both ways leave out negative levels,
// so they agree.
int32_t BuildingMgr::GetBuildingCount(int32_t typeId, int32_t level) const {
    if (_typeCountsKept && level == 0) {
        for (const auto& [type, count] : _typeCounts) {
            if (type == typeId) {
                return count;
            }
        }
        return 0;
    }
    int32_t n = 0;
    for (const auto& [id, building] : _ownBuildings) {
        n += building->TypeID() == typeId && building->Level() >= level ? 1 : 0;
    }
    return n;
}

// Appends to the caller's list without emptying it first, so results for several models can be
// gathered in one list.
void BuildingMgr::GetAllBuildingDatas(int32_t tp, std::vector<BuildingPtr>& data) const {
    for (const auto& [id, building] : _ownBuildings) {
        if (building->ModelID() == tp) {
            data.push_back(building);
        }
    }
}

const std::vector<BuildingMgr::TimerEntry>& BuildingMgr::_TimerEntries() const {
    const uint64_t revision = HomeBaseRevision::Current();
    const uint64_t swaps = BuildingData::RecordSwaps();
    // The entries hold raw pointers to records and rows. A changed registry shows in the revision
    // and a replaced record in the swap count, so both must match before the old entries may be
    // read. Entry i belongs to registry item i, and the walks below depend on that.
    if (_timerEntriesRevision != revision || _timerEntriesSwaps != swaps) {
        _timerEntries.clear();
        _timerEntries.reserve(_ownBuildings.size());
        for (const auto& [id, building] : _ownBuildings) {
            _timerEntries.push_back(TimerEntry{.record = building->ServerData().get(),
                                               .row = building->LocCfg().get(),
                                               .ownTimer = typeid(*building) != typeid(BuildingData)});
        }
        _timerEntriesRevision = revision;
        _timerEntriesSwaps = swaps;
    }
    return _timerEntries;
}

// Returns raw pointers owned by the registry. They are good only until a push or Clear removes the
// building, so use them at once and do not store them.
std::vector<BuildingData*> BuildingMgr::ConstructingBuildings() const {
    // Asked once for the whole walk, at the server time of this call: this runs every frame.
    // A building of a class with its own upgrade timer is asked through it.
    std::optional<MapBuffTimeGoes> at;
    const std::vector<TimerEntry>& entries = _TimerEntries();
    // The entries and the registry stay as they are during the walk (a kind's own timer only
    // reads), so both are read through locals.
    const TimerEntry* const first = entries.data();
    const size_t count = entries.size();
    // At(0) is asked for only when there is an item, because an empty registry has no first one.
    const auto* const items = count ? &_ownBuildings.At(0) : nullptr;
    std::vector<BuildingData*> list;
    list.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const TimerEntry& e = first[i];
        int32_t remain = 0;
        if (e.ownTimer) {
            remain = items[i].second->GetUpgradeRemainTime();
        } else if (e.record && e.record->begin_upgrade >= 1) {
            // The time and buffs are fetched at the first building that has begun an upgrade, so a
            // frame with nothing under construction does not ask for them. Later buildings reuse
            // the value and are measured at the same instant.
            if (!at) {
                at = MapBuffMgr::Instance()->TimeGoesNow(MapBuffType::Type1);
            }
            remain = BuildingTimers::UpgradeRemain(e.row, *e.record, *at);
        }
        if (remain >= 1) {
            list.push_back(items[i].second.get());
        }
    }
    return list;
}

// Reads the server time once for the whole walk, so all buildings are judged at the same moment.
// The raw pointers returned have the same short life as those of ConstructingBuildings.
std::vector<BuildingData*> BuildingMgr::RepairingBuildings() const {
    const int64_t now = Utility::GetServerTime();
    const std::vector<TimerEntry>& entries = _TimerEntries();
    const TimerEntry* const first = entries.data();
    const size_t count = entries.size();
    const auto* const items = count ? &_ownBuildings.At(0) : nullptr;
    std::vector<BuildingData*> list;
    list.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const TimerEntry& e = first[i];
        if (e.record && BuildingTimers::RepairRemain(e.row, *e.record, now) >= 1) {
            list.push_back(items[i].second.get());
        }
    }
    return list;
}

bool BuildingMgr::IsBuildingRepairing() const {
    return std::any_of(_ownBuildings.begin(), _ownBuildings.end(),
                       [](const auto& entry) { return entry.second->IsRepairing(); });
}

std::vector<BuildingMgr::BuildingPtr> BuildingMgr::ChangeViewList() const {
    std::vector<BuildingPtr> list;
    for (const auto& [id, building] : _ownBuildings) {
        if (building->CanChangeView()) {
            list.push_back(building);
        }
    }
    return list;
}

std::vector<BuildingMgr::BuildingPtr> BuildingMgr::CanCollectBuildings() const {
    std::vector<BuildingPtr> list;
    for (const auto& [id, building] : _ownBuildings) {
        if (building->IsResourceBuilding() && building->GetResourceCurCapacity() >= 1) {
            list.push_back(building);
        }
    }
    return list;
}

// The base centre gives either the air or the ground number, and the VIP extra is the same for
// both. With no centre the sum starts at 0, so only the extra is left.
int32_t BuildingMgr::GetMaxPeopleCnt(bool bVip, bool bAir) {
    int64_t n = 0;
    if (auto center = BaseCenter()) {
        n = bAir ? center->GetAirPeopleCnt(0) : center->GetGroundPeopleCnt(0);
    }
    if (bVip) {
        n += VipMgr::Instance()->GetPeopleCnt();
    }
    return Saturate(n);
}

int32_t BuildingMgr::GetOwnBuildingMaxLv(int32_t buildType, BuildingPtr& bd) const {
    int32_t best = 0;
    bd = nullptr;
    for (const auto& [id, building] : _ownBuildings) {
        // The first match is taken whatever its level, so bd is set even when that building is at
        // level 0. After that only a higher level replaces it: levels 3, 5, 5 give the first 5.
        // With no match, bd is null and the answer is 0.
        if (building->ModelID() == buildType && (!bd || building->Level() > best)) {
            best = building->Level();
            bd = building;
        }
    }
    return best;
}

int64_t BuildingMgr::GetSetMaxUnitPeople() {
    auto center = BaseCenter();
    if (!center || !center->LocCfg()) {
        DebugLogger::LogError("BuildingMgr.GetSetMaxUnitPeople: no base centre");
        return 0;
    }
    return Utility::GetValueByLv(center->LocCfg()->deployCap, center->Level() - 1);
}

// ---- builders

std::vector<BuildingMgr::BuildingPtr>& BuildingMgr::GetUpgradingQueue() {
    // The list is a member filled anew by each call. A reference kept from an earlier call changes
    // under its holder, so copy it if it must last.
    _buildUpgrade.clear();
    for (const auto& [id, building] : _ownBuildings) {
        if (building->IsUpgrading()) {
            _buildUpgrade.push_back(building);
        }
    }
    return _buildUpgrade;
}

int32_t BuildingMgr::GetBuildingFreeQueueCnt(std::vector<BuildingPtr>*& buQue) {
    buQue = &GetUpgradingQueue();
    // More upgrades than regular queue places give 0, not a negative number: a limit of 2 with 3
    // running gives 0. The extra VIP workers are not counted here; GetBuildingFreeQueueCnt2 takes
    // them in.
    return std::max<int32_t>(0, MaxBuildingQueueCnt - static_cast<int32_t>(buQue->size()));
}

std::vector<int32_t>& BuildingMgr::GetAllBuildingWorkers() {
    // Each worker is given as the time it stays available. Regular ones get the largest 32-bit
    // number, so no job is too long for them; the extra ones get their remaining time. With 2
    // regular and 1 extra for 600 the sorted list is 600, max, max.
    _buildingWorkers.assign(static_cast<size_t>(std::max(0, MaxBuildingQueueCnt)), 2147483647);
    int32_t wCnt = 0;
    int32_t remainTime = 0;
    VipMgr::Instance()->GetJXWorkerData(wCnt, remainTime);
    _buildingWorkers.insert(_buildingWorkers.end(), static_cast<size_t>(std::max(0, wCnt)), remainTime);
    std::sort(_buildingWorkers.begin(), _buildingWorkers.end());
    return _buildingWorkers;
}

// Tells whether one more job of length checkTime fits beside the running ones. tNotEnough is 0 on
// success, 1 when there are too few workers and 2 when there are enough but one would leave too
// early. With workers 600 and max and a running job of 1000, a new job of 500 fits, while one of
// 700 gives 2.
bool BuildingMgr::GetBuildingFreeQueueCnt2(std::vector<BuildingPtr>*& buQue, int32_t checkTime, int32_t& tNotEnough) {
    tNotEnough = 0;
    buQue = &GetUpgradingQueue();
    std::vector<std::pair<int32_t, BuildingPtr>> timed;
    timed.reserve(buQue->size());
    for (const BuildingPtr& b : *buQue) {
        // Each remaining time is read once and kept, so the sort and the later comparison work on
        // the same numbers even though the clock moves on. The caller's queue is then put in the
        // same order, soonest finished first.
        timed.emplace_back(b->GetUpgradeRemainTime(), b);
    }
    std::stable_sort(timed.begin(), timed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (size_t i = 0; i < timed.size(); ++i) {
        (*buQue)[i] = timed[i].second;
    }
    const std::vector<int32_t>& workers = GetAllBuildingWorkers();
    // The extra 1 is the job being asked about, which is not in the queue yet.
    if (workers.size() < buQue->size() + 1) {
        tNotEnough = 1;
        return false;
    }
    _tempNeedWorkers.clear();
    for (const auto& [remain, b] : timed) {
        _tempNeedWorkers.push_back(remain);
    }
    _tempNeedWorkers.push_back(checkTime);
    std::sort(_tempNeedWorkers.begin(), _tempNeedWorkers.end());
    if (_tempNeedWorkers.size() < workers.size()) {
        // Zeros in front stand for idle workers and make both lists equally long. With 3 workers,
        // needs of 500 and 1000 become 0, 500, 1000, so the longest job meets the worker who stays
        // longest. If that pairing fails, no other one works.
        _tempNeedWorkers.insert(_tempNeedWorkers.begin(), workers.size() - _tempNeedWorkers.size(), 0);
    }
    for (size_t i = workers.size(); i-- > 0;) {
        if (_tempNeedWorkers[i] > workers[i]) {
            tNotEnough = 2;
            return false;
        }
    }
    return true;
}

// ---- power

int32_t BuildingMgr::GetTotalPower() {
    // Added up in 64 bits so that many stations cannot overflow on the way. The saturated sum is
    // also stored in _totalProducePower, which is as old as the last call.
    int64_t sum = 0;
    for (const auto& [id, building] : _ownBuildings) {
        if (building->IsPowerStation()) {
            sum += building->GetProducePower();
        }
    }
    _totalProducePower = Saturate(sum);
    return _totalProducePower;
}

int32_t BuildingMgr::GetCostTotalPower() const {
    int64_t sum = 0;
    for (const auto& [id, building] : _ownBuildings) {
        sum += building->GetPowerUsage();
    }
    return Saturate(sum);
}

bool BuildingMgr::IsPowerEnough() { return GetTotalPower() >= GetCostTotalPower(); }

int32_t BuildingMgr::GetPowerPercentage() { return PowerPercentage(GetTotalPower(), GetCostTotalPower()); }

int32_t BuildingMgr::PowerPercentage(int64_t produced, int64_t consumed) {
    if (produced >= consumed) {
        return 100;  // also when nothing draws power
    }
    // The division drops the remainder, so with production of 0 or more a shortfall does not round
    // up to 100: 150 of 200 gives 75, and 199 of 200 gives 99.
    return Saturate(produced * 100 / consumed);
}

// ---- storage

void BuildingMgr::_UpdateR125Max() {
    // The starting amounts are what the player can hold without any store; each store then adds
    // its capacity.
    int64_t metal = 10000;
    int64_t oil = 10000;
    int64_t uranium = 100;
    for (const auto& [id, building] : _ownBuildings) {
        switch (building->IDType()) {
            case BUILDING_TYPE::BUILDING_METAL_STORE:
                metal += building->GetCapacity();
                break;
            case BUILDING_TYPE::BUILDING_OIL_STORE:
                oil += building->GetCapacity();
                break;
            case BUILDING_TYPE::BUILDING_URANIUM_STORE:
                uranium += building->GetCapacity();
                break;
            default:
                break;
        }
    }
    // ResCompress is a percentage on top of 100. With 20, a metal sum of 15000 becomes 15000 * 120
    // / 100 = 18000. Multiplying before dividing keeps the fraction until the end.
    const int64_t compress = int64_t{SelfPlayerInfo::Instance()->GetPlayerInfo().ResCompress()} + 100;
    BagMgr& bag = *BagMgr::Instance();
    bag.SetR1Max(metal * compress / 100);
    bag.SetR2Max(oil * compress / 100);
    bag.SetR5Max(uranium * compress / 100);
}

// Lists the types whose allowed number changes when the base centre goes from bcLv to the next
// level. The result is null only when the table is not there; otherwise it points to a member that
// the next call overwrites.
std::vector<BuildUnlockData>* BuildingMgr::GetUnlockDatas(int32_t bcLv) {
    _unlockDatas.clear();
    _InitBuildingConfig();
    if (!_buildingCfg) {
        return nullptr;
    }
    constexpr int32_t kSkipped[] = {19, 20, 21, 24, 40, 46, 47, 48, 49};
    for (const auto& [key, row] : _buildingCfg->building) {
        if (std::find(std::begin(kSkipped), std::end(kSkipped), row.id) != std::end(kSkipped) ||
            row.quantity.size() < 2) {
            continue;
        }
        // The lookup takes the level less one, so a bcLv of 3 passes 2 for the current level and 3
        // for the next.
        const auto cur = Utility::GetValueByLv(row.quantity, bcLv - 1);
        const auto next = Utility::GetValueByLv(row.quantity, bcLv);
        if (cur == next || row.blocked) {
            continue;
        }
        BuildUnlockData d;
        d.BuildType = row.id;
        d.CurLvCnt = static_cast<int32_t>(cur);
        d.NextLvCnt = static_cast<int32_t>(next);
        _unlockDatas.push_back(std::move(d));
    }
    // Types with the lowest current number come first, so those not yet allowed at all lead the
    // list. Equal ones keep the table's order.
    std::stable_sort(_unlockDatas.begin(), _unlockDatas.end(),
                     [](const BuildUnlockData& l, const BuildUnlockData& r) { return l.CurLvCnt < r.CurLvCnt; });
    return &_unlockDatas;
}

// ---- build store

const std::vector<BuildingMgr::BuildingPtr>& BuildingMgr::GetBuildingsByGroup(int32_t group) {
    // Each group's list is made once and then shared. Its templates also carry the state that
    // UpgradeCheck leaves in them during a recount, so they are not untouched copies of the
    // config.
    if (auto it = _categoryBuildings.find(group); it != _categoryBuildings.end()) {
        return it->second;
    }
    std::vector<BuildingPtr> list;
    _InitBuildingConfig();
    if (!_buildingCfg) {
        return noTemplates_;  // nothing is cached, so a call once the table is there builds the list
    }
    std::vector<JCBuildingData*> rows = _buildingCfg->GetItemsByCategoryGroup(group, "building");
    std::stable_sort(rows.begin(), rows.end(),
                     [](const JCBuildingData* l, const JCBuildingData* r) { return l->order < r->order; });
    for (JCBuildingData* row : rows) {
        const bool excluded = std::find(_buildExclude.begin(), _buildExclude.end(), row->id) != _buildExclude.end();
        if (!excluded && !row->blocked) {
            // The templates keep the table they were made from alive.
            list.push_back(
                std::make_shared<BuildingData>(0, std::shared_ptr<const JCBuildingData>(_buildingCfg, row), nullptr));
        }
    }
    // An empty list is stored too, so a group with no rows is not searched for again.
    return _categoryBuildings[group] = std::move(list);
}

// Maps a group to the member that holds its buildable number. Other groups give null, so both
// callers test the pointer before using it.
int32_t* BuildingMgr::GroupCount(int32_t bGroup) {
    switch (bGroup) {
        case 1:
            return &_resBuildCnt;
        case 2:
            return &_milBuildCnt;
        case 3:
            return &_defBuildCnt;
        default:
            return nullptr;
    }
}

void BuildingMgr::_UpdateCanBuildCnt() {
    if (!_bLogined) {
        return;
    }
    // The counts by type answer the two questions each template asks of its type.
    _EnsureTypeCounts();
    // Clears the flag on each way out, an exception included. Left set, it would make
    // GetBuildingCount answer from counts that nobody has checked since.
    struct Kept {
        bool& flag;
        explicit Kept(bool& f) : flag(f) { flag = true; }
        ~Kept() { flag = false; }
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;
    } kept(_typeCountsKept);
    for (int32_t group : {1, 2, 3}) {
        _UpdateCanBuildCnt(group);
    }
    auto center = BaseCenter();
    // The allowed numbers depend on the centre's level, so the level used for this recount is
    // stored, and GetCanBuildCnt can tell when it is out of date.
    _preBaseCenterLv = center ? center->Level() : 0;
}

void BuildingMgr::_EnsureTypeCounts() {
    // The counts leave out negative levels, so they change not only when buildings come and go but
    // also when a level crosses below or back to 0. LevelSignFlips tells of the second case; an
    // ordinary upgrade from 3 to 4 leaves the counts valid.
    if (_typeCountsValid && _typeCountsFlips == BuildingData::LevelSignFlips()) {
        return;
    }
    _typeCounts.clear();
    for (const auto& [id, building] : _ownBuildings) {
        if (building->Level() < 0) {
            continue;
        }
        const int32_t type = building->TypeID();
        auto it = std::find_if(_typeCounts.begin(), _typeCounts.end(), [&](const auto& e) { return e.first == type; });
        if (it == _typeCounts.end()) {
            _typeCounts.emplace_back(type, 1);
        } else {
            ++it->second;
        }
    }
    _typeCountsValid = true;
    _typeCountsFlips = BuildingData::LevelSignFlips();
}

// Adjusts the counts for one building instead of walking the registry again. This works only from
// a valid state, so stale counts are marked invalid and left for _EnsureTypeCounts. Negative
// levels are skipped here as well, to match the full count.
void BuildingMgr::_CountType(const BuildingData& building, int32_t delta) {
    if (!_typeCountsValid || _typeCountsFlips != BuildingData::LevelSignFlips()) {
        _typeCountsValid = false;  // counted again at the next use
        return;
    }
    if (building.Level() < 0) {
        return;
    }
    const int32_t type = building.TypeID();
    auto it = std::find_if(_typeCounts.begin(), _typeCounts.end(), [&](const auto& e) { return e.first == type; });
    if (it == _typeCounts.end()) {
        _typeCounts.emplace_back(type, delta);
    } else {
        it->second += delta;
    }
}

// Makes sure the counts are current before reading, so it can be called at any time, unlike the
// short way in GetBuildingCount, which depends on the flag.
int32_t BuildingMgr::KeptTypeCount(int32_t typeId) {
    _EnsureTypeCounts();
    for (const auto& [type, count] : _typeCounts) {
        if (type == typeId) {
            return count;
        }
    }
    return 0;
}

void BuildingMgr::_UpdateCanBuildCnt(int32_t bGroup) {
    int32_t sum = 0;
    for (const BuildingPtr& templ : GetBuildingsByGroup(bGroup)) {
        templ->UpgradeCheck(0);
        if (templ->CanBuild()) {
            sum += templ->CanBuildCnt();
        }
    }
    if (int32_t* count = GroupCount(bGroup)) {
        *count = sum;
    }
}

int32_t BuildingMgr::GetCanBuildCnt(int32_t bGroup) {
    auto center = BaseCenter();
    // A centre that was upgraded, gained or lost since the last recount triggers a new one; no
    // centre counts as level 0. Before login the recount returns at once and the stored numbers
    // are handed out as they are.
    if (_preBaseCenterLv != (center ? center->Level() : 0)) {
        _UpdateCanBuildCnt();
    }
    const int32_t* count = GroupCount(bGroup);
    return count ? *count : 0;
}

int32_t BuildingMgr::GetCanBuildTotalCnt(bool bForceUpdate) {
    if (bForceUpdate) {
        _UpdateCanBuildCnt();
    }
    // With no forced update, the first of the three calls does the recount if the centre's level
    // has moved, and the other two then read fresh numbers.
    return GetCanBuildCnt(1) + GetCanBuildCnt(2) + GetCanBuildCnt(3);
}

// ---- checks

int32_t BuildingMgr::BuildingMaxCount(const JCBuildingData* config) {
    auto center = BaseCenter();
    if (!config || !center || config->quantity.empty()) {
        return 0;
    }
    // A centre above the end of the list uses the last entry: with three entries and level 5,
    // min(5, 3) - 1 gives index 2.
    const int64_t index = std::min<int64_t>(center->Level(), static_cast<int64_t>(config->quantity.size())) - 1;
    return static_cast<int32_t>(Utility::GetValueByLv(config->quantity, static_cast<int32_t>(index)));
}

int32_t BuildingMgr::BuildingMaxCount(const Item* config) {
    auto center = BaseCenter();
    if (!config || !center) {
        return 0;
    }
    const int32_t last = static_cast<int32_t>(config->quantity.size()) - 1;
    // The legacy item is asked with the level itself and not the level less one. The legacy
    // upgradeCheck does the same, so the two must be changed together.
    return config->Get("quantity", std::min(center->Level(), last));
}

// Checks whether a building at this level can go one up, where level 0 means building a new one.
// The first check that fails decides the code: 1 no base centre, 2 top level, 3 and 4 number
// limits, 5 other buildings, 6 resources, 8 items. Result gets the same code under error, and 0
// when all pass.
int32_t BuildingMgr::upgradeCheck(int32_t level, const Item& config, Data& result) {
    if (!HasBaseCenter()) {
        return Fail(result, 1, Localization::GetText("base_uperr_th"));
    }
    // A negative level has no cost row to read; it counts as past the top.
    if (level < 0 || static_cast<size_t>(level) >= config.costsList.size()) {
        return Fail(result, 2, Localization::GetText("base_uperr_fully"));
    }
    const int32_t centerLv = BaseCenter() ? BaseCenter()->Level() : 0;
    if (level == 0) {
        const int32_t count = GetBuildingCount(config.id, 0);
        const int32_t last = static_cast<int32_t>(config.quantity.size()) - 1;
        const int32_t allowed = config.Get("quantity", std::min(centerLv, last));
        const int32_t cap = config.quantity.empty() ? 0 : config.quantity.back();
        if (allowed > 0) {
            // The final limit is tested before the present one. Otherwise a player who has them
            // all would be told to raise the base centre, which would not help.
            if (count >= cap) {
                return Fail(result, 3, Localization::GetText("base_builderr_onlybuildx"));
            }
            if (count >= allowed) {
                return Fail(result, 4, Localization::GetText("base_builderr_uth", centerLv + 1));
            }
        }
    }
    const COST_DATA& c = config.costsList[static_cast<size_t>(level)];
    for (const auto& need : c.re) {
        if (need.size() < 3) {
            continue;  // not a prerequisite of three numbers
        }
        // A prerequisite reads as type, number, lowest level: 7, 2, 3 asks for at least two
        // buildings of type 7 at level 3 or higher.
        if (GetBuildingCount(need[0], need[2]) < need[1]) {
            const std::string name = Localization::GetText("building{0}_name", need[0]);
            return Fail(result, 5, Localization::GetText("base_builderr_thlevelreqd", need[2], name));
        }
    }
    Data costs(DATA_TYPE::Type_Dictionary);
    // A row with an r14 price charges that in place of r1 and r2, which are set to 0. The r5 price
    // stays in both cases.
    const bool alliance = c.r14 > 0;
    costs.set("r1", int64_t{alliance ? 0 : c.r1});
    costs.set("r2", int64_t{alliance ? 0 : c.r2});
    costs.set("r5", int64_t{c.r5});
    if (alliance) {
        costs.set("r14", int64_t{c.r14});
    }
    auto need = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    BagMgr::Instance()->CalcResourceNeed(costs, *need);
    if (need->getLongLong("total") != 0) {
        // The legacy item names its two texts the other way round from the table check.
        Fail(result, 6, Localization::GetText(alliance ? "need_resources_title" : "need_resources_contribute"));
        // The shortage moves into the result, so the caller can show what is lacking; need is
        // empty afterwards.
        result.set("resource", std::move(need));
        return 6;
    }
    for (const auto& item : c.items) {
        if (item.size() < 2) {
            continue;
        }
        if (PropMgr::Instance()->GetPropsCountById(item[0]) < item[1]) {
            const std::string name = Localization::GetText("props{0}_name", item[0]);
            return Fail(result, 8, Localization::GetText("base_builderr_needItems", name, item[1]));
        }
    }
    result.set("error", 0);
    return 0;
}

// Uses the same codes as the legacy overload, but tests items before resources, so a player short
// of both gets 8 here and 6 there. Its resource prices also include r6 and are lowered by the
// building cost buffs.
int32_t BuildingMgr::upgradeCheck(int32_t level, const JCBuildingData& config, Data& result) {
    if (!HasBaseCenter()) {
        return Fail(result, 1, Localization::GetText("base_uperr_th"));
    }
    // A negative level has no cost row to read; it counts as past the top.
    if (level < 0 || static_cast<size_t>(level) >= config.costs.size()) {
        return Fail(result, 2, Localization::GetText("base_uperr_fully"));
    }
    if (level == 0) {
        const int32_t count = GetBuildingCount(config.id, 0);
        const int32_t centerLv = BaseCenter() ? BaseCenter()->Level() : 0;
        int64_t lv = std::min<int64_t>(centerLv, static_cast<int64_t>(config.quantity.size()));
        const int64_t allowed = Utility::GetValueByLv(config.quantity, static_cast<int32_t>(lv - 1));
        const int64_t cap = config.quantity.empty() ? 0 : config.quantity.back();
        if (allowed > 0) {
            if (count >= cap) {
                return Fail(result, 3, Localization::GetText("base_builderr_onlybuildx"));
            }
            if (count >= allowed) {
                // Looks for the first centre level that allows more than now. With quantities 1,
                // 1, 2, centre level 1 and one building owned, the allowed number is 1. Index 1
                // still holds 1, index 2 holds 2, so lv becomes 3 and the text names level 3, not
                // the useless level 2.
                for (size_t i = static_cast<size_t>(std::max<int64_t>(0, lv - 1)); i < config.quantity.size(); ++i) {
                    if (config.quantity[i] > allowed) {
                        lv = static_cast<int64_t>(i) + 1;
                        break;
                    }
                }
                auto center = BaseCenter();
                const int32_t shown =
                    center ? center->LogLevel2ShowLevel(static_cast<int32_t>(lv)) : static_cast<int32_t>(lv);
                return Fail(result, 4, Localization::GetText("base_builderr_uth", shown));
            }
        }
    }
    const JCBuildingCost& c = config.costs[static_cast<size_t>(level)];
    for (const auto& need : c.re) {
        if (need.size() < 3) {
            continue;  // not a prerequisite of three numbers
        }
        if (GetBuildingCount(need[0], need[2]) < need[1]) {
            // The count above uses the logical level, but the player is shown the level as the
            // required building displays it. A type without a config row falls back to the plain
            // number.
            auto required = GetOnceBuildingData(need[0]);
            const int32_t shown = required ? required->LogLevel2ShowLevel(need[2]) : need[2];
            const std::string name = Localization::GetText("building{0}_name", need[0]);
            return Fail(result, 5, Localization::GetText("base_builderr_thlevelreqd", shown, name));
        }
    }
    for (const auto& item : c.items) {
        if (item.size() < 2) {
            continue;
        }
        if (PropMgr::Instance()->GetPropsCountById(item[0]) < item[1]) {
            const std::string name = Localization::GetText("props{0}_name", item[0]);
            return Fail(result, 8, Localization::GetText("base_builderr_needItems", name, item[1]));
        }
    }
    // The row's resources are priced at one instant, so the buffs are summed once for all of them.
    const MapBuffSums cut = MapBuffMgr::Instance()->BuildingLevelUpCostSums();
    const bool alliance = c.r14 > 0;
    const int64_t r1 = alliance ? int64_t{0} : MapBuffFormula::RoundedCost(c.r1, cut);
    const int64_t r2 = alliance ? int64_t{0} : MapBuffFormula::RoundedCost(c.r2, cut);
    const int64_t r5 = MapBuffFormula::RoundedCost(c.r5, cut);
    const int64_t r6 = MapBuffFormula::RoundedCost(c.r6, cut);
    // The r14 price is taken as it stands in the row; the buffs in cut apply only to the other
    // four.
    const int64_t r14 = alliance ? static_cast<int64_t>(c.r14) : int64_t{0};
    BagMgr& bag = *BagMgr::Instance();
    // The buildable numbers check every template after every push, and most checks pass: the
    // wallet's shortage is a sum of positive parts, so it is 0 exactly when no cost is positive
    // and above the owned amount. Only a shortage needs the wallet's node of it.
    const auto over = [&bag](int64_t cost, std::string_view key) {
        // A negative balance is treated as 0. A cost of 500 with 300 owned is over, and a cost of
        // 0 is not, whatever the balance.
        return cost > 0 && cost > std::max<int64_t>(bag.OwnedOfCostKey(key), 0);
    };
    // This list must name each key put into the costs below. A new resource added only there would
    // pass here unnoticed whenever the others are covered.
    if (!over(r1, "r1") && !over(r2, "r2") && !over(r5, "r5") && !over(r6, "r6") && !over(r14, "r14")) {
        result.set("error", 0);
        return 0;
    }
    // One costs node for every check that falls short: its keys are set again each time, so
    // their nodes are reused, and an r14 of an earlier alliance row goes.
    if (!_checkCosts) {
        _checkCosts = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    }
    Data& costs = *_checkCosts;
    costs.set("r1", r1);
    costs.set("r2", r2);
    costs.set("r5", r5);
    costs.set("r6", r6);
    if (alliance) {
        costs.set("r14", r14);
    } else {
        costs.removeItem("r14");
    }
    // On the stack: only a shortage is kept, in the result.
    Data need(DATA_TYPE::Type_Dictionary);
    bag.CalcResourceNeed(costs, need);
    // The wallet's own total still has the last word; only if it reports a shortage does the check
    // end with 6.
    if (need.getLongLong("total") != 0) {
        Fail(result, 6, Localization::GetText(alliance ? "need_resources_contribute" : "need_resources_title"));
        result.set("resource", std::make_unique<Data>(std::move(need)));
        return 6;
    }
    result.set("error", 0);
    return 0;
}

}  // namespace wendle
