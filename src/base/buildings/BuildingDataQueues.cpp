// The building model's production queues: the unit queue the client edits and sends whole, the
// lists of what a building can produce or research, and the server-run soldier batch that
// also carries healing.
#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "util/game/UtilityGeneric.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {

using Slot = CJsonBuildingUnitData;
using Queue = std::vector<std::shared_ptr<Slot>>;

// Type and level are copied as they are now. If the unit's level rises later, the queued slot
// keeps the old one, and Holds no longer matches it with the unit.
std::shared_ptr<Slot> NewSlot(const UnitData& unit, int32_t number) {
    auto slot = std::make_shared<Slot>();
    slot->type = unit.TypeID();
    slot->lev = unit.Level();
    slot->number = number;
    return slot;
}

// Type and level must both match, since one unit type can wait at two levels in separate slots. An
// empty pointer in the record matches nothing.
bool Holds(const std::shared_ptr<Slot>& slot, const UnitData& unit) {
    return slot && slot->type == unit.TypeID() && slot->lev == unit.Level();
}

/// a + b, held at the 64-bit limits: record times are outside input.
int64_t SatAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) {
        // A sum overflows only when both parts have the same sign, so the sign of b alone tells
        // which limit was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return r;
}

// 3,000,000,000 becomes 2,147,483,647 here, where a plain cast would turn it negative.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// ---- production queue

int64_t BuildingData::GetProduceStartTime() const { return _svrData ? _svrData->start_produce_time : 0; }

// Counts a type over all its slots and levels: 20 at level 3 and 5 at level 4 give 25. The sum
// runs in 64 bits because the slot numbers come from the record and could overflow 32 together.
int32_t BuildingData::GetProducingCnt(int32_t typeId) const {
    if (!_svrData || !_svrData->buildingUnitList) {
        return 0;
    }
    int64_t sum = 0;
    for (const auto& slot : *_svrData->buildingUnitList) {
        if (slot && slot->type == typeId) {
            sum += slot->number;
        }
    }
    return Clamp32(sum);
}

// The negative test must come before the cast, which would turn -1 into a huge index. A slot that
// now holds another unit gives 0, so an index from before a queue change does not report a
// stranger's count.
int32_t BuildingData::GetProduceQueueCnt(const UnitData& unit, int32_t idx) const {
    if (!_svrData || !_svrData->buildingUnitList || idx < 0 ||
        static_cast<size_t>(idx) >= _svrData->buildingUnitList->size()) {
        return 0;
    }
    const auto& slot = (*_svrData->buildingUnitList)[static_cast<size_t>(idx)];
    return Holds(slot, unit) ? slot->number : 0;
}

// Returns 1 when the queue has no place left and 0 otherwise, also when there is no record and
// nothing was added.
int32_t BuildingData::AddOnceToBuildingList(const UnitData& unit, bool bUpdate) {
    if (!_svrData) {
        return 0;
    }
    bool newSlot = false;
    if (!_svrData->buildingUnitList) {
        _svrData->buildingUnitList = std::make_shared<Queue>();
        _svrData->buildingUnitList->push_back(NewSlot(unit, 1));
    } else {
        Queue& queue = *_svrData->buildingUnitList;
        // One unit joins the first slot of its type and level with room, never every such slot: the
        // production dialog charges one unit per tap, so raising two slots (20 and 5 after one came
        // off the first) would queue a unit nobody paid for. The manager's older description raises
        // every open slot; the dialog's rule of one unit per tap wins.
        bool gained = false;
        for (auto& slot : queue) {
            if (Holds(slot, unit) && slot->number <= _OneQueueMaxCnt - 1) {
                ++slot->number;
                gained = true;
                break;
            }
        }
        if (!gained) {
            // The limit counts slots, not units, and is tested only after no open slot took the
            // unit. A full queue therefore still accepts units that fit into an existing slot.
            if (static_cast<int32_t>(queue.size()) >= _MaxQueueCnt) {
                return 1;
            }
            queue.push_back(NewSlot(unit, 1));
            newSlot = true;
        }
    }
    const Queue& queue = *_svrData->buildingUnitList;
    // A single slot with a single unit means production begins now, so the start time is set. A
    // second tap makes the number 2 and leaves the running time alone.
    const bool started = queue.size() == 1 && queue[0] && queue[0]->number == 1;
    if (started) {
        _svrData->start_produce_time = Utility::GetServerTime();
    }
    // Raising the number in an existing slot is not sent by itself. A caller that passes false for
    // bUpdate must see to it that the queue is sent later.
    if (bUpdate || newSlot || started) {
        DoReqUpdateBuildingList();
    }
    return 0;
}

// Always appends a slot of its own, even when an open slot holds the same unit, and puts the whole
// count into it. The full-queue answer of 1 comes before the count is looked at.
int32_t BuildingData::AddMultipleToBuildingList(const UnitData& unit, int32_t cnt, bool bUpdate) {
    if (!_svrData) {
        return 0;
    }
    const bool hadList = _svrData->buildingUnitList != nullptr;
    if (hadList && static_cast<int32_t>(_svrData->buildingUnitList->size()) >= _MaxQueueCnt) {
        return 1;
    }
    // A slot of no units would be sent to the server as a production order.
    if (cnt < 1) {
        return 0;
    }
    // Created only after the count has been accepted, so a refused order does not leave an empty
    // list in the record.
    if (!hadList) {
        _svrData->buildingUnitList = std::make_shared<Queue>();
    }
    Queue& queue = *_svrData->buildingUnitList;
    queue.push_back(NewSlot(unit, cnt));
    const bool started = queue.size() == 1 && queue[0]->number > 0;
    if (started) {
        _svrData->start_produce_time = Utility::GetServerTime();
    }
    // Each appended slot is sent whatever bUpdate says: hadList is true when a list existed, and
    // started is true when this slot is the first of a new one.
    if (bUpdate || hadList || started) {
        DoReqUpdateBuildingList();
    }
    return 0;
}

// Returns -1 only when there is no record. An index that does not match the unit changes nothing
// and still gives 0.
int32_t BuildingData::DecOnceFromBuildingList(const UnitData& unit, int32_t idx, bool bUpdate) {
    if (!_svrData) {
        return -1;
    }
    bool send = bUpdate;
    auto& list = _svrData->buildingUnitList;
    if (list && idx >= 0 && static_cast<size_t>(idx) < list->size() && Holds((*list)[static_cast<size_t>(idx)], unit)) {
        auto& slot = (*list)[static_cast<size_t>(idx)];
        --slot->number;
        if (slot->number <= 0) {
            list->erase(list->begin() + idx);
            // When the front slot goes, the next one moves up and its time must count from now,
            // not from the start of the removed slot. Removing a later slot leaves the running
            // production untouched.
            if (idx == 0 && !list->empty()) {
                _svrData->start_produce_time = Utility::GetServerTime();
            }
            send = true;
        } else if (idx == 0 && slot->number == 1) {
            // In the front slot, going from 3 to 2 waits for bUpdate, while going from 2 to 1 is
            // sent at once.
            send = true;
        }
    }
    if (send) {
        DoReqUpdateBuildingList();
    }
    return 0;
}

int32_t BuildingData::DecQueueFromBuildingList(const UnitData& unit, int32_t idx, bool bUpdate) {
    if (!_svrData) {
        return -1;
    }
    (void)bUpdate;  // a removed slot is always sent, and so is an unmatched index
    auto& list = _svrData->buildingUnitList;
    if (list && idx >= 0 && static_cast<size_t>(idx) < list->size() && Holds((*list)[static_cast<size_t>(idx)], unit)) {
        (*list)[static_cast<size_t>(idx)]->number = 0;
        // Slots are shared pointers, so anyone still holding this one sees the zero written above
        // after it has left the list.
        list->erase(list->begin() + idx);
        if (idx == 0 && !list->empty()) {
            _svrData->start_produce_time = Utility::GetServerTime();
        }
    }
    DoReqUpdateBuildingList();
    return 0;
}

bool BuildingData::IsNeedUpdate() const { return _svrData && _svrData->IsNeedUpdate(); }

void BuildingData::DoReqUpdateBuildingList() {
    if (!_svrData) {
        return;
    }
    // Both branches give a temporary list, so the manager is handed a copy of the vector whose
    // slots are still the record's own objects. With no list yet, an empty queue is sent.
    UnitMgr::Instance()->ReqProduceUnit(BuildingId(),
                                        _svrData->buildingUnitList ? *_svrData->buildingUnitList : Queue{});
}

// Matches the kept models to the slots, so a unit that stays queued keeps its model object between
// calls. ProduceVer is the mark: -1 for unclaimed, otherwise the slot's index. When the queue goes
// from A, B to B alone, B's model gets index 0 and A's stays at -1 and is removed.
const std::vector<std::shared_ptr<UnitData>>* BuildingData::GetProducingList() {
    if (!_svrData || !_svrData->buildingUnitList || _svrData->buildingUnitList->empty()) {
        return nullptr;
    }
    for (auto& model : _produceUnits) {
        model->SetProduceVer(-1);
    }
    const Queue& queue = *_svrData->buildingUnitList;
    for (size_t i = 0; i < queue.size(); ++i) {
        const auto& slot = queue[i];
        if (!slot) {
            continue;
        }
        std::shared_ptr<UnitData> model;
        // Only unclaimed models qualify, so two slots of the same type and level get two models
        // and not one shared between them.
        for (auto& candidate : _produceUnits) {
            if (candidate->ProduceVer() == -1 && candidate->Level() == slot->lev && candidate->TypeID() == slot->type) {
                model = candidate;
                break;
            }
        }
        if (!model) {
            // A slot whose type has no config row is left out of the result, so positions in the
            // list may differ from slot indexes; ProduceVer holds the real index.
            auto row = UnitMgr::Instance()->GetUnitConfig(slot->type);
            if (!row) {
                continue;
            }
            model = std::make_shared<UnitData>(0, std::move(row), nullptr);
            _produceUnits.push_back(model);
        }
        model->SetProduceVer(static_cast<int32_t>(i));
        model->SetProduceCnt(slot->number);
        model->SetLevel(slot->lev);
    }
    std::erase_if(_produceUnits, [](const auto& model) { return model->ProduceVer() == -1; });
    std::stable_sort(_produceUnits.begin(), _produceUnits.end(),
                     [](const auto& a, const auto& b) { return a->ProduceVer() < b->ProduceVer(); });
    return &_produceUnits;
}

double BuildingData::GetProduceSaveTime() const {
    if (!_locCfg || _locCfg->speedRate.empty() || Level() < 1) {
        return 0;
    }
    return Utility::GetValueByLv(_locCfg->speedRate, Level() - 1);
}

// ---- what the building offers

int32_t BuildingData::_GetCanProduceUnitGroup(int32_t type) {
    using BT = BUILDING_TYPE;
    switch (static_cast<BT>(type)) {
        case BT::BUILDING_INFANTRY_FACTORY:
            return 1;
        case BT::BUILDING_TANK_FACTORY:
            return 2;
        case BT::BUILDING_AIRPORT:
            return 3;
        case BT::BUILDING_SUPERWEAPON_FACTORY:
            return 12;
        default:
            // A number that none of the cases uses, so a building that produces no units does not
            // borrow another's group.
            return std::numeric_limits<int32_t>::max();
    }
}

// Refreshes a kept list in place: models are found by type id and reused, then levels, elite
// replacements, counts and order are worked out again on each call.
const std::vector<std::shared_ptr<UnitData>>& BuildingData::GetCanProduceUnits() {
    UnitMgr& units = *UnitMgr::Instance();
    const AcademyMgr& research = *AcademyMgr::Instance();
    for (auto& row : units.GetUnitConfigs(_GetCanProduceUnitGroup(ModelID()))) {
        if (row->blocked) {
            continue;
        }
        // Id and order are copied first because the row is moved into a new model below and must
        // not be read after that.
        const int32_t id = row->id;
        const int32_t order = row->order;
        auto it = std::find_if(_canProduceUnits.begin(), _canProduceUnits.end(),
                               [id](const auto& model) { return model->TypeID() == id; });
        std::shared_ptr<UnitData> model;
        if (it == _canProduceUnits.end()) {
            model = std::make_shared<UnitData>(0, std::move(row), nullptr);
            _canProduceUnits.push_back(model);
        } else {
            model = *it;
        }
        model->SetLevel(research.GetAcademyLevel(id));
        // In this list ProduceVer carries the config order for the sort at the end, not a slot
        // index as in GetProducingList.
        model->SetProduceVer(order);
    }
    std::vector<int32_t> replaced;
    // Runs from the back so that erasing an element shifts only those already visited. An elite
    // unit at level 0 is dropped here and made anew from its config row on the next call.
    for (size_t i = _canProduceUnits.size(); i-- > 0;) {
        const auto& model = _canProduceUnits[i];
        if (!model->IsEliteUnit()) {
            continue;
        }
        if (model->Level() == 0) {
            _canProduceUnits.erase(_canProduceUnits.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            replaced.push_back(model->NormalUnitId());
        }
    }
    // Done after the loop because a normal unit may stand before or after the elite that replaces
    // it. Only elites above level 0 are in the replaced list.
    std::erase_if(_canProduceUnits, [&replaced](const auto& model) {
        return std::find(replaced.begin(), replaced.end(), model->TypeID()) != replaced.end();
    });
    for (auto& model : _canProduceUnits) {
        if (model->Level() > 0) {
            model->SetProduceCnt(GetProducingCnt(model->TypeID()));
        }
    }
    std::stable_sort(_canProduceUnits.begin(), _canProduceUnits.end(),
                     [](const auto& a, const auto& b) { return a->ProduceVer() < b->ProduceVer(); });
    return _canProduceUnits;
}

// Unlike GetCanProduceUnits, this removes and sorts nothing: entries stay in the order they were
// first met, and only the unlock flag is refreshed on each call.
const std::vector<std::shared_ptr<SlgUnitData>>& BuildingData::GetCanProduceSlgUnits() {
    SlgUnitMgr& soldiers = *SlgUnitMgr::Instance();
    SlgAcademyMgrPort& research = *SlgAcademyMgrPort::Current();
    for (auto& row : soldiers.GetUnitConfigs(_GetCanProduceUnitGroup(ModelID()))) {
        const int32_t id = row->id;
        auto it = std::find_if(_canProduceSlgUnit.begin(), _canProduceSlgUnit.end(),
                               [id](const auto& entry) { return entry->TypeId() == id; });
        std::shared_ptr<SlgUnitData> entry;
        if (it == _canProduceSlgUnit.end()) {
            entry = std::make_shared<SlgUnitData>(0, std::move(row), nullptr);
            _canProduceSlgUnit.push_back(entry);
        } else {
            entry = *it;
        }
        entry->AcademyUnlock = research.GetAcademyLevel(id) > 0;
    }
    return _canProduceSlgUnit;
}

// Searches the list that GetCanProduceSlgUnits fills, so that method has to run first. An id not
// found there gives nullptr.
std::shared_ptr<SlgUnitData> BuildingData::GetProducingSlgUnit(int32_t typeId) const {
    for (const auto& entry : _canProduceSlgUnit) {
        if (entry->TypeId() == typeId) {
            return entry;
        }
    }
    return nullptr;
}

const std::vector<std::shared_ptr<AcademyData>>* BuildingData::GetCanResearchAcademies() const {
    return AcademyMgr::Instance()->GetAcademyDatas(ModelID());
}

std::vector<SlgAcademyView> BuildingData::GetResearchSlgAcademies() const {
    return SlgAcademyMgrPort::Current()->GetAcademyDatas(ModelID());
}

// ---- soldier batch and healing

bool BuildingData::IsExistSoldierQueue() const { return _svrData && _svrData->soldierQueue; }

int64_t BuildingData::SoldierQueueBeginProduce() const {
    return IsExistSoldierQueue() ? _svrData->soldierQueue->begin_upgrade : 0;
}

int32_t BuildingData::SoldierQueueCd() const { return IsExistSoldierQueue() ? _svrData->soldierQueue->cd : 0; }

// Pairs with IsProduceOverSoldierQueue. With a start of 1000 and a cd of 60, the batch is
// producing at 1059 and over at 1060. Without a batch both answer false, so one is not simply the
// opposite of the other.
bool BuildingData::IsProducingSoldierQueue() const {
    return IsExistSoldierQueue() && Utility::GetServerTime() < SatAdd(SoldierQueueBeginProduce(), SoldierQueueCd());
}

bool BuildingData::IsProduceOverSoldierQueue() const {
    return IsExistSoldierQueue() && Utility::GetServerTime() >= SatAdd(SoldierQueueBeginProduce(), SoldierQueueCd());
}

int32_t BuildingData::SlgSoldierQueueRemainTime() const {
    if (!IsExistSoldierQueue()) {
        return 0;
    }
    // Worked out in 64 bits and saturated: a wild start time cannot wrap it.
    const int64_t end = SatAdd(SoldierQueueBeginProduce(), SoldierQueueCd());
    // With an end of 1060, time 1045 gives 15 and any time from 1060 on gives 0, never a negative
    // rest.
    return Clamp32(std::max<int64_t>(0, SatAdd(end, -Utility::GetServerTime())));
}

// The batch is a list of number lists and only the first is read: element 0 is the type, element 1
// the count and element 2 the promotion flag. Each reader checks the length it needs, so a short
// entry gives 0 or false.
int32_t BuildingData::ProducingSoldierQueueType() const {
    if (!IsExistSoldierQueue() || _svrData->soldierQueue->queue.empty()) {
        return 0;
    }
    const auto& first = _svrData->soldierQueue->queue[0];
    return first.empty() ? 0 : first[0];
}

int32_t BuildingData::ProducingSoldierNumber() const {
    if (!IsExistSoldierQueue() || _svrData->soldierQueue->queue.empty()) {
        return 0;
    }
    const auto& first = _svrData->soldierQueue->queue[0];
    return first.size() < 2 ? 0 : first[1];
}

bool BuildingData::IsPromote() const {
    if (!IsExistSoldierQueue() || _svrData->soldierQueue->queue.empty()) {
        return false;
    }
    const auto& first = _svrData->soldierQueue->queue[0];
    return first.size() >= 3 && first[2] != 0;
}

// The end second still counts here: with an end of 1060 this is true at 1060, although the
// remaining time is already 0.
bool BuildingData::IsCuring() const {
    return IsExistSoldierQueue() && SatAdd(SoldierQueueBeginProduce(), SoldierQueueCd()) >= Utility::GetServerTime();
}

// Healing runs in the same soldier batch as training, so its times come straight from the batch.
int32_t BuildingData::GetCureRemainTime() const { return SlgSoldierQueueRemainTime(); }

int32_t BuildingData::GetCureTotalTime() const { return SoldierQueueCd(); }

}  // namespace wendle
