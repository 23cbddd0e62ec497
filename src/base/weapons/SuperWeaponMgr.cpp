// The super-weapon stock from the login and the pushes, the carried set with its local offsets,
// the factory's limits and the carry request.
#include "base/weapons/SuperWeaponMgr.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/research/AcademyData.h"
#include "base/research/AcademyMgr.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/SuperWeaponData.h"
#include "config/JCManager.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/UnitMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle {

namespace {

// Keeps the player's super-weapon stock and the local edits to what goes into battle. Stock
// entries come from the login and from pushes, both through _Apply. The carried set is not stored:
// reads lay the local offsets over the server's variable, so SyncCarryWeapon only adds to the
// offsets and ReqCarryWeapon sends the merged result. The limit checks weigh counts by the storage
// in the unit rows against what the factory allows.
constexpr std::string_view kCarry = "game.setSuperWeaponBattleCarry";
constexpr float kLockSeconds = 5;
constexpr auto kFactory = static_cast<int32_t>(BUILDING_TYPE::BUILDING_SUPERWEAPON_FACTORY);

// Adds without wrapping. A sum can only overflow when both operands have the same sign, so the
// sign of `b` alone tells which end to return: the largest value plus 1 stays the largest value.
int64_t SaturatedAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return out;
}

// Multiplies without wrapping. An overflow needs two non-zero operands, so differing signs mean
// the true product lies below the range and equal signs above it.
int64_t SaturatedMul(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_mul_overflow(a, b, &out)) {
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return out;
}

// Raises a negative stock to 0 first, because std::clamp is undefined when its upper bound is
// below its lower one. With stock 5, a value of 7 gives 5 and -2 gives 0.
int64_t Clamp(int64_t v, int64_t stock) { return std::clamp<int64_t>(v, 0, std::max<int64_t>(stock, 0)); }

/// The carried set as the battle set-up reads it.
class SuperWeaponGate final : public SuperWeaponPort {
public:
    // Hands out the server's set without the local offsets, so edits not yet sent don't count
    // here. Counts are cut to the int32 range: 3000000000 becomes 2147483647.
    eng::OrderedMap<int64_t, int32_t> GetCarryWeaponDic() override {
        eng::OrderedMap<int64_t, int32_t> out;
        for (const auto& [type, count] : SuperWeaponMgr::Instance()->GetCarryWeaponDic()) {
            out.InsertOrAssign(type,
                               static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
        }
        return out;
    }
};

}  // namespace

SuperWeaponMgr::SuperWeaponMgr() = default;

// The handlers capture `this`, so they must be gone before the object is.
SuperWeaponMgr::~SuperWeaponMgr() { CEventManager::UnregEventHandler(this); }

void SuperWeaponMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::SuperWeaponUpdate>(
        this, [this](const EventSender&, const CEvent::SuperWeaponUpdate& e) {
            _OnSuperWeaponUpdate(e.updateSuperWeapon, e.deleteSuperWeapon);
        });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
}

void SuperWeaponMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SuperWeaponMgr::InstallPort() { SuperWeaponPort::Install(std::make_shared<SuperWeaponGate>()); }

// ---- life cycle

void SuperWeaponMgr::_Apply(int64_t id, const std::shared_ptr<CJsonSuperWeapon>& record) {
    if (!record) {
        eng::Logger::Write(eng::LogType::Warning,
                           "SuperWeaponMgr: super weapon " + std::to_string(id) + " came without a record");
        return;
    }
    // A known id keeps its object and its config rows and only swaps the record, so pointers
    // handed out earlier show the new count.
    if (const WeaponPtr* known = _spawnWeapon.Find(id)) {
        (*known)->SetServerData(record);
        return;
    }
    auto unit = GetUnitCfg(record->type);
    auto effect = GetSuperWeaponCfg(record->type);
    // Both rows are required: a type missing from either table gets no entry, and its count then
    // reads as 0.
    if (unit && effect) {
        _spawnWeapon.InsertOrAssign(id,
                                    std::make_shared<SuperWeaponData>(id, std::move(unit), std::move(effect), record));
    }
}

void SuperWeaponMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    for (const auto& [id, record] : login->data->player->super_weapon) {
        _Apply(id, record);
    }
}

eng::Subscription SuperWeaponMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("SuperWeaponMgr.InitByLogin", [](const std::shared_ptr<MsgRspLogin>& login) {
        SuperWeaponMgr::Instance()->InitByLogin(login);
    });
}

void SuperWeaponMgr::Clear() {
    _spawnWeapon.clear();
    _equipWeaponOffsetCache.reset();
    _equipChanged = false;
}

// Applies a push to the player cache and the stock. Updates run before deletions, so an id in both
// lists ends up deleted. The end event fires once after all changes, and not at all when both
// lists are null or empty.
void SuperWeaponMgr::_OnSuperWeaponUpdate(
    const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperWeapon>>>& updateSuperWeapon,
    const std::shared_ptr<std::vector<int64_t>>& deleteSuperWeapon) {
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    bool handled = false;
    if (updateSuperWeapon) {
        for (const auto& [id, record] : *updateSuperWeapon) {
            if (record) {
                cache.AddOrUpdateSuperWeapon(id, record);
            }
            _Apply(id, record);
            handled = true;
        }
    }
    if (deleteSuperWeapon) {
        for (int64_t id : *deleteSuperWeapon) {
            cache.DeleteSuperWeapon(id);
            _spawnWeapon.Remove(id);
            handled = true;
        }
    }
    if (handled) {
        CEventManager::FireEvent(EventSender(this), CEvent::SuperWeaponUpdateEnd());
    }
}

// ---- stock

std::shared_ptr<JCUnitData> SuperWeaponMgr::GetUnitCfg(int32_t typeId) const {
    return UnitMgr::Instance()->GetUnitConfig(typeId);
}

std::shared_ptr<const JCSuperWeaponData> SuperWeaponMgr::GetSuperWeaponCfg(int32_t typeId) {
    // The table is fetched on first use; while it can't be had, each call asks again.
    if (!_superWeaponCfg) {
        _superWeaponCfg = JCManager::Instance()->GetConfig<JCSuperWeapon>();
    }
    if (!_superWeaponCfg) {
        return nullptr;
    }
    const JCSuperWeaponData* row = _superWeaponCfg->super_weapon.Find(typeId);
    // The returned pointer shares ownership of the whole table while pointing at one row, so the
    // row stays valid for as long as the caller holds it.
    return row ? std::shared_ptr<const JCSuperWeaponData>(_superWeaponCfg, row) : nullptr;
}

// Scans for the first entry whose unit row id matches, whereas GetHoldWeaponCntByType looks its
// argument up as the key of the stock.
int32_t SuperWeaponMgr::GetOwnSuperWeaponCnt(int32_t typeId) const {
    for (const auto& [id, w] : _spawnWeapon) {
        if (w->TypeId() == typeId) {
            return w->Count();
        }
    }
    return 0;
}

int32_t SuperWeaponMgr::GetHoldWeaponCntByType(int64_t typeId) const {
    const WeaponPtr* w = _spawnWeapon.Find(typeId);
    return w ? (*w)->Count() : 0;
}

// ---- carried set

SuperWeaponMgr::CarrySet SuperWeaponMgr::GetCarryWeaponDic() const {
    CarrySet out;
    if (!SelfPlayerInfo::HasInstance()) {
        return out;
    }
    const auto var = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(kCarryVar);
    if (!var || !var->I64MapValues) {
        return out;
    }
    for (const auto& [type, count] : *var->I64MapValues) {
        if (count > 0) {
            out.InsertOrAssign(type, count);
        }
    }
    return out;
}

// Reads the plain value of the same variable whose map holds the carried set: 1 means on, another
// value or a missing variable means off.
bool SuperWeaponMgr::IsAutoFill() const {
    if (!SelfPlayerInfo::HasInstance()) {
        return false;
    }
    const auto var = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(kCarryVar);
    return var && var->value == 1;
}

SuperWeaponMgr::CarrySet SuperWeaponMgr::GetCarryWeaponWithCache() const {
    CarrySet set = GetCarryWeaponDic();
    if (!_equipWeaponOffsetCache || _equipWeaponOffsetCache->empty()) {
        return set;
    }
    for (const auto& [type, offset] : *_equipWeaponOffsetCache) {
        const WeaponPtr* stock = _spawnWeapon.Find(type);
        // An offset for a weapon not in stock is ignored, and a server count for that type stays
        // as it is.
        if (!stock) {
            continue;
        }
        const int64_t have = (*stock)->Count();
        // Server count 3, offset 4 and stock 5 give 7, clamped to 5. The sum saturates so that a
        // huge offset can't wrap to the other end before the clamp.
        if (int64_t* carried = set.Find(type)) {
            *carried = Clamp(SaturatedAdd(*carried, offset), have);
        } else {
            // Without a server count the offset is the whole count: offset 2 with stock 5 gives 2,
            // a negative offset gives 0.
            set.InsertOrAssign(type, Clamp(offset, have));
        }
    }
    return set;
}

int64_t SuperWeaponMgr::GetEquipCnt(int64_t typeId) const {
    const CarrySet set = GetCarryWeaponWithCache();
    const int64_t* carried = set.Find(typeId);
    return carried && _spawnWeapon.Find(typeId) ? *carried : 0;
}

// Gives the stock not yet carried: 5 held and 3 carried leave 2. The result stops at 0, since a
// server count without an offset isn't clamped and may exceed the stock.
int64_t SuperWeaponMgr::GetCanCarryCnt(int64_t typeId) const {
    const CarrySet set = GetCarryWeaponWithCache();
    const int64_t* carried = set.Find(typeId);
    const int64_t used = carried ? std::max<int64_t>(*carried, 0) : 0;
    return std::max<int64_t>(int64_t{GetHoldWeaponCntByType(typeId)} - used, 0);
}

int64_t SuperWeaponMgr::WeaponCapacity() const {
    auto factory = BuildingMgr::Instance()->GetBuildingData(kFactory);
    return factory ? factory->GetSuperWeaponCapacity() : 0;
}

int64_t SuperWeaponMgr::WeaponCarryCnt() const {
    auto factory = BuildingMgr::Instance()->GetBuildingData(kFactory);
    return factory ? factory->GetSuperWeaponCarryCnt() : 0;
}

int64_t SuperWeaponMgr::StorageOf(int32_t typeId) const {
    auto row = GetUnitCfg(typeId);
    return row ? row->storage : 0;
}

// Sums count times storage over the merged set: 2 of storage 10 and 3 of storage 5 use 35. A type
// without a unit row adds 0.
int64_t SuperWeaponMgr::GetCurCarryCapacity() const {
    int64_t used = 0;
    for (const auto& [type, count] : GetCarryWeaponWithCache()) {
        // Tested before the cast below, which could otherwise fold a large id onto another type's.
        if (type < std::numeric_limits<int32_t>::min() || type > std::numeric_limits<int32_t>::max()) {
            continue;  // no unit row has such an id
        }
        used = SaturatedAdd(used, SaturatedMul(count, StorageOf(static_cast<int32_t>(type))));
    }
    return used;
}

// Tests the space after the change, and an exact fit passes: 35 used plus 1 of storage 5 makes 40,
// within a limit of 40. `totalCnt` is filled on refusal too.
bool SuperWeaponMgr::CheckCarryLimit(const UnitData& data, int64_t number, int64_t* totalCnt) const {
    const int64_t storage = data.LocalCfg() ? data.LocalCfg()->storage : 0;
    const int64_t total = SaturatedAdd(GetCurCarryCapacity(), SaturatedMul(number, storage));
    if (totalCnt) {
        *totalCnt = total;
    }
    return WeaponCarryCnt() >= total;
}

// Counts weapons still in production as well as those in stock, so a queued order takes up its
// room before it is finished.
int32_t SuperWeaponMgr::GetCurProduceCapacity() const {
    int64_t used = 0;
    if (auto factory = BuildingMgr::Instance()->GetBuildingData(kFactory)) {
        if (const auto* producing = factory->GetProducingList()) {
            for (const auto& unit : *producing) {
                const int64_t storage = unit && unit->LocalCfg() ? unit->LocalCfg()->storage : 0;
                used = SaturatedAdd(used, SaturatedMul(storage, unit ? unit->ProduceCnt() : 0));
            }
        }
    }
    for (const auto& [id, w] : _spawnWeapon) {
        const int64_t storage = w->LocalCfg() ? w->LocalCfg()->storage : 0;
        used = SaturatedAdd(used, SaturatedMul(w->Count(), storage));
    }
    // The sum is built in 64 bits and narrowed only here, so an excess stops at the int32 limit
    // instead of wrapping.
    return static_cast<int32_t>(
        std::clamp<int64_t>(used, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool SuperWeaponMgr::CheckProduceLimit(const UnitData* newAdd, int64_t cnt) const {
    int64_t total = GetCurProduceCapacity();
    if (newAdd) {
        const int64_t storage = newAdd->LocalCfg() ? newAdd->LocalCfg()->storage : 0;
        total = SaturatedAdd(total, SaturatedMul(cnt, storage));
    }
    return WeaponCapacity() >= total;
}

void SuperWeaponMgr::SyncCarryWeapon(const std::shared_ptr<UnitData>& data, int32_t number) {
    if (!data) {
        return;
    }
    // Checked before anything is stored, so a refusal leaves the offsets and the flag untouched.
    if (!CheckCarryLimit(*data, number)) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("sp_tips22"),
                                            static_cast<int32_t>(EMessageTipsStyle::ERROR));
        return;
    }
    if (!_equipWeaponOffsetCache) {
        _equipWeaponOffsetCache.emplace();
    }
    const int64_t type = data->TypeID();
    // Offsets add up across calls and are stored unclamped; the merge clamps them on reading. 2
    // followed by -2 leaves an entry of 0, which IsValidCache doesn't count as a change.
    if (int64_t* offset = _equipWeaponOffsetCache->Find(type)) {
        *offset = SaturatedAdd(*offset, number);
    } else {
        _equipWeaponOffsetCache->InsertOrAssign(type, number);
    }
    _equipChanged = true;
    CEventManager::FireEvent(EventSender(this), CEvent::SynEquipSuperWeaponCnt(data, number));
}

bool SuperWeaponMgr::IsValidCache() const {
    if (!_equipWeaponOffsetCache) {
        return false;
    }
    return std::any_of(_equipWeaponOffsetCache->begin(), _equipWeaponOffsetCache->end(),
                       [](const auto& entry) { return entry.second != 0; });
}

void SuperWeaponMgr::ReqCarryWeapon() {
    // The flag stays set after edits that cancel out, so the offsets are tested too and nothing is
    // sent then.
    if (!_equipChanged || !IsValidCache()) {
        return;
    }
    ScreenLockPort::Current()->AddLock(std::string(kCarry), kLockSeconds);
    auto req = CSTcpMsgReq::Create<MsgReqSetSuperWeaponBattleCarry>();
    // The request carries absolute counts, not offsets, and keeps entries of 0, so a weapon fully
    // taken off is sent as 0.
    req->battleCarry = GetCarryWeaponWithCache();
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg),
        [this](const std::shared_ptr<CSTcpMsg>&) {
            // Whatever the outcome, the dialogs go back to the server's last known set.
            ScreenLockPort::Current()->RemoveLock(std::string(kCarry));
            _equipWeaponOffsetCache.reset();
            _equipChanged = false;
        },
        /*canRepeat=*/false, /*checkTimeout=*/true, /*autoDiscernError=*/false);
}

std::vector<std::shared_ptr<AcademyData>> SuperWeaponMgr::GetCanUnlockInfo(int32_t lv) const {
    std::vector<std::shared_ptr<AcademyData>> out;
    const auto* items = AcademyMgr::Instance()->GetAcademyDatas(kFactory);
    if (!items) {
        return out;
    }
    for (const auto& item : *items) {
        // An item without a building condition needs level 0, so it passes for an `lv` from 0 up.
        // One that needs level 3 is held back at `lv` 2.
        auto building = item->GetCondBuilding();
        const int32_t needed = building ? building->Level() : 0;
        if (needed <= lv && item->Level() <= 0) {
            out.push_back(item);
        }
    }
    return out;
}

}  // namespace wendle
