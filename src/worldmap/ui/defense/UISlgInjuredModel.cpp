// The hospital's shared selection: rows, selection and price.
#include "worldmap/ui/defense/UISlgInjuredModel.h"

#include <algorithm>
#include <limits>

#include "app/Global.h"
#include "base/buildings/BuildingData.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "worldmap/buffs/SlgBuffMgr.h"

namespace wendle {
namespace {

// Keeps the rows, the selection and the cure queue that the dialog's parts share, and derives
// prices and request queues from them. Rows report their counts over the bus,
// SyncNeedCureSoldierCnt stores them and then runs the change callbacks, upon which the panel asks
// for CostInfo again. RegisterEvents has to run before the first report, and UpdateInjuredList
// resets both rows and selection. Sums are held in 64 bits and clamped rather than wrapped.
constexpr std::array<EType, 4> kResources{EType::TYPE_R1, EType::TYPE_R2, EType::TYPE_R5, EType::TYPE_R6};

// Clamps before the cast, so 3,000,000,000 becomes 2,147,483,647 instead of a negative number.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        // On overflow the signs give the side: different signs mean a product too low, equal signs
        // one too high.
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        // An addition overflows only when both operands have the same sign, so the sign of b is
        // enough.
        return b < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

int32_t LevelOf(const SlgInjuredData& row) {
    return row.unitData && row.unitData->ServerData() ? row.unitData->ServerData()->lev : 0;
}
int32_t TypeOf(const SlgInjuredData& row) {
    return row.unitData && row.unitData->ServerData() ? row.unitData->ServerData()->type : 0;
}

}  // namespace

void UISlgInjuredModel::RegisterEvents() {
    if (registered_) {
        return;
    }
    registered_ = true;
    CEventManager::RegEventHandler<CEvent::NeedCureSoldierCntChanged>(
        this, [this](const EventSender&, const CEvent::NeedCureSoldierCntChanged& e) {
            SyncNeedCureSoldierCnt(e.type, e.number);
        });
}

void UISlgInjuredModel::OnDisable() {
    CEventManager::UnregEventHandler(this);
    // Cleared so that a later RegisterEvents registers again instead of returning early.
    registered_ = false;
    ClearDelegate();
}

std::shared_ptr<CJsonSoldierQueue> UISlgInjuredModel::GetCureQueue() const {
    return _building && _building->ServerData() ? _building->ServerData()->soldierQueue : nullptr;
}

void UISlgInjuredModel::UpdateInjuredList() {
    built_ = true;
    _injuredList.clear();
    // The selection goes with the rows, and the change callbacks are not run for it; later reports
    // fill it anew.
    _cureSoldierList.clear();
    // Has to be read before the loops, since GetCuringInfo and GetCuringTypes look only at this
    // cached queue.
    _buildingQueue = GetCureQueue();
    SlgUnitMgr& units = *SlgUnitMgr::Instance();
    for (const auto& soldier : units.GetInjuredUnitDataList()) {
        if (!soldier) {
            continue;
        }
        auto row = std::make_shared<SlgInjuredData>();
        row->unitData = soldier;
        row->cureInfo = GetCuringInfo(soldier->Type());
        _injuredList.push_back(std::move(row));
    }
    // Adds the kinds that are in the queue but not among the wounded, so that a running cure still
    // has its row. A kind for which the unit manager returns nothing gets none.
    for (const int32_t t : GetCuringTypes()) {
        const bool listed =
            std::any_of(_injuredList.begin(), _injuredList.end(), [t](const auto& row) { return TypeOf(*row) == t; });
        if (listed) {
            continue;
        }
        if (auto s = units.GetUnitDataByConfigType(t)) {
            auto row = std::make_shared<SlgInjuredData>();
            row->unitData = std::move(s);
            row->cureInfo = GetCuringInfo(t);
            _injuredList.push_back(std::move(row));
        }
    }
    if (_injuredList.size() >= 2) {
        std::stable_sort(_injuredList.begin(), _injuredList.end(), [](const auto& a, const auto& b) {
            const int32_t la = LevelOf(*a), lb = LevelOf(*b);
            // Higher levels come first, then lower types: level 3 type 12, level 5 type 20 and
            // level 3 type 11 end up as 20, 11, 12.
            return la != lb ? la > lb : TypeOf(*a) < TypeOf(*b);
        });
    }
}

const std::vector<std::shared_ptr<SlgInjuredData>>& UISlgInjuredModel::GetInjuredList() {
    // An empty list is built again at each call, which also clears the selection; a filled one
    // stays until UpdateInjuredList. The returned reference shows any later rebuild, so a caller
    // that may trigger one should loop over a copy.
    if (!built_ || _injuredList.empty()) {
        UpdateInjuredList();
    }
    return _injuredList;
}

std::optional<std::vector<int32_t>> UISlgInjuredModel::GetCuringInfo(int32_t type) const {
    if (!_buildingQueue) {
        return std::nullopt;
    }
    for (const auto& entry : _buildingQueue->queue) {
        // Entry 0 is the soldier type. Entries with fewer than three fields are passed over here,
        // while GetCuringTypes accepts any that are not empty.
        if (entry.size() > 2 && entry[0] == type) {
            return entry;
        }
    }
    return std::nullopt;
}

std::vector<int32_t> UISlgInjuredModel::GetCuringTypes() const {
    std::vector<int32_t> out;
    if (_buildingQueue) {
        for (const auto& entry : _buildingQueue->queue) {
            if (!entry.empty()) {
                out.push_back(entry[0]);
            }
        }
    }
    return out;
}

int32_t UISlgInjuredModel::GetInjuredTotalCnt() {
    int64_t sum = 0;
    for (const auto& row : GetInjuredList()) {
        sum += row->GetTotalInjuredUnits();
    }
    return Saturate(sum);
}

int64_t UISlgInjuredModel::GetCureMaxLimit() const {
    return _building ? SelfPlayerInfo::Instance()->GetPlayerInfo().GetBuildingAttribute(kCapacityAttribute) : 0;
}

bool UISlgInjuredModel::IsCuring() const { return _building && _building->IsCuring(); }

int32_t UISlgInjuredModel::CureRemainTime() {
    // Brings the cached queue up to date as a side effect; the time itself comes from the
    // building.
    _buildingQueue = GetCureQueue();
    return _building ? _building->GetCureRemainTime() : 0;
}

int32_t UISlgInjuredModel::CureTotalTime() {
    _buildingQueue = GetCureQueue();
    return _building ? _building->GetCureTotalTime() : 0;
}

int64_t UISlgInjuredModel::GetHealCost(const std::vector<JCItemData>& cost, int32_t resType) {
    int64_t sum = 0;
    for (const JCItemData& item : cost) {
        if (item.type == resType) {
            // Several entries of the same resource add up.
            sum = SaturatingAdd(sum, item.number);
        }
    }
    return sum;
}

UISlgInjuredModel::Price UISlgInjuredModel::CostInfo() const {
    std::array<int64_t, 4> base{};
    int64_t baseTime = 0;
    SlgUnitMgr& units = *SlgUnitMgr::Instance();
    for (const Soldier& e : _cureSoldierList) {
        const auto row = units.GetUnitConfig(e.type);
        if (!row) {
            continue;
        }
        for (size_t r = 0; r < kResources.size(); ++r) {
            // Ten soldiers at 30 and five of another kind at 40 give 300 + 200 = 500 for this
            // resource, before buffs.
            base[r] = SaturatingAdd(
                base[r], SaturatingMul(GetHealCost(row->heal_cost, static_cast<int32_t>(kResources[r])), e.number));
        }
        // The time sum is kept in 64 bits and saturated at the 32-bit limit before the buff formula.
        baseTime = SaturatingAdd(baseTime, SaturatingMul(row->heal_time, e.number));
    }
    const SlgBuffMgr& buffs = *SlgBuffMgr::Instance();
    Price price;
    // Buffs work on the totals, not on each kind, and take 32-bit input, hence the clamping first.
    price.time = buffs.SLDR_INJR_SPD(Saturate(baseTime));
    for (size_t r = 0; r < kResources.size(); ++r) {
        price.res[r] = buffs.SLDR_INJR_COST_PCT(Saturate(base[r]));
    }
    // Both credit parts are worked out from the buffed values, so they have to follow the two
    // steps above.
    price.money[0] = Global::R1R2R5ToCredits(price.res[0], price.res[1], price.res[2], price.res[3]);
    price.money[1] = Global::SlgTime2Credits(price.time);
    return price;
}

UISlgInjuredModel::Queue UISlgInjuredModel::BuildQueue(int64_t* sum) const {
    Queue queue;
    int64_t total = 0;
    for (const Soldier& e : _cureSoldierList) {
        if (e.number >= 1) {
            // Type first and three fields in all, the shape that GetCuringInfo accepts.
            queue.push_back({e.type, e.number, 0});
            total += e.number;
        }
    }
    if (sum) {
        *sum = total;
    }
    return queue;
}

void UISlgInjuredModel::QuickSelectInjuredSoldier() {
    // Successive calls alternate between all and none. The selection is not touched here; it
    // follows from what the rows report.
    _selectAll = !_selectAll;
    CEventManager::FireEvent(EventSender(this), CEvent::QuickSelect(_selectAll));
}

void UISlgInjuredModel::SyncNeedCureSoldierCnt(int32_t type, int32_t number) {
    const auto it = std::find_if(_cureSoldierList.begin(), _cureSoldierList.end(),
                                 [type](const Soldier& s) { return s.type == type; });
    if (it != _cureSoldierList.end()) {
        it->number = number;
        if (number < 1) {
            // Zero removes the kind, so the list holds only counts of at least 1: reports of 20
            // and then 0 for one type leave no entry.
            _cureSoldierList.erase(it);
        }
    } else if (number < 1) {
        // Nothing was selected and nothing changes, so the callbacks are skipped.
        return;
    } else {
        _cureSoldierList.push_back({type, number});
    }
    const auto handlers = cureDataChange;  // a handler may change the list
    for (const auto& [owner, run] : handlers) {
        if (run) {
            run();
        }
    }
}

}  // namespace wendle
