// The owned weapons from the login and the pushes, the slot lists, the exchange shop's score
// stages, and the equip and upgrade requests.
#include "base/weapons/WeaponMgr.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/weapons/WeaponCardExchangeData.h"
#include "base/weapons/WeaponData.h"
#include "config/JCManager.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/UnitMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"

namespace wendle {

namespace {

// Keeps one shared WeaponData per owned weapon id, filled from the login and then changed by
// WeaponUpdate events. The slot lists are built from that map on first request and hold the same
// objects; later slot changes move entries between them. An update applies new and changed records
// first, then deletions, and fires WeaponUpdateEnd last. Config, shop rows, exchange cards and
// score stages are fetched when first needed and then kept. Equip and upgrade requests only send
// and pass on the reply; they change no weapon themselves.
constexpr std::string_view kEquip = "game.equipWeapon";
constexpr std::string_view kUpgrade = "game.upgradeWeapon";
constexpr float kLockSeconds = 5;
/// A deletion this large rebuilds the unmounted list rather than searching it once per id.
constexpr size_t kRebuildDeleteCount = 11;
// Used when the shop does not have exactly five cards. The six bounds pair up by index with the
// six fractions in `_scorePec`.
constexpr std::array<int32_t, 6> kDefaultStages = {0, 500, 1000, 3000, 15000, 50000};

// Without a connector nothing can be waiting, so the answer is false.
bool IsWaiting(std::string_view command) {
    return GameConnector::HasInstance() && GameConnector::Instance()->Network().IsWaittingMsg(command);
}

/// Locks the screen under the command and sends; the lock goes on first because a send that
/// fails at once replies inside it.
void Send(std::string_view command, std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback) {
    ScreenLockPort::Current()->AddLock(std::string(command), kLockSeconds);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), /*canRepeat=*/false, /*checkTimeout=*/true,
                           /*autoDiscernError=*/false);
}

// Erasing keeps the order of the remaining entries, so a sorted list stays sorted. An id that is
// not in the list changes nothing.
void RemoveFirst(WeaponMgr::WeaponList& list, int64_t weaponId) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& w) { return w->WeaponId() == weaponId; });
    if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace

WeaponMgr::WeaponMgr() = default;

// The handlers capture `this`, so they must be gone before the object is.
WeaponMgr::~WeaponMgr() { CEventManager::UnregEventHandler(this); }

void WeaponMgr::Initialize() {
    // Both handlers are registered under `this` as owner, which lets one UnregEventHandler call
    // remove them together.
    CEventManager::RegEventHandler<CEvent::WeaponUpdate>(this,
                                                         [this](const EventSender&, const CEvent::WeaponUpdate& e) {
                                                             _OnWeaponUpdate(e.updateWeapons, e.deleteWeapons);
                                                         });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { Clear(); });
}

void WeaponMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// ---- life cycle

void WeaponMgr::_InitConfig() {
    // Loaded once and then kept; while the result is null, the next caller tries again.
    if (!_weaponConfig) {
        _weaponConfig = JCManager::Instance()->GetConfig<JCWeapon>();
    }
}

void WeaponMgr::_AddOrMerge(int64_t id, const std::shared_ptr<CJsonWeapon>& record, bool fromPush) {
    if (!record) {
        eng::Logger::Write(eng::LogType::Warning, "WeaponMgr: weapon " + std::to_string(id) + " came without a record");
        return;
    }
    // A known weapon is merged into its existing object instead of being replaced, so the slot
    // lists, the main weapon and other holders see the change.
    if (const WeaponPtr* owned = _ownWeapons.Find(id)) {
        (*owned)->SetServerData(record);
        return;
    }
    // A weapon of an unknown config is kept: it only lacks its name, group and ability.
    _ownWeapons.InsertOrAssign(id, std::make_shared<WeaponData>(id, GetWeaponConfig(record->type), record));
    // Tells GetWeaponDatasByEquipType that its kept unmounted list is out of date. A merge needs
    // no flag, since SetServerData moves the weapon between lists itself.
    if (fromPush) {
        _bGotNewWeapon = true;
    }
}

void WeaponMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    _InitConfig();
    // A login lacking any part of this chain adds nothing. Weapons already held are merged, not
    // dropped; emptying the map is the job of Clear.
    if (!login || !login->data || !login->data->player) {
        return;
    }
    for (const auto& [id, record] : login->data->player->weapon) {
        _AddOrMerge(id, record, false);
    }
}

eng::Subscription WeaponMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("WeaponMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { WeaponMgr::Instance()->InitByLogin(login); });
}

void WeaponMgr::Clear() {
    _ownWeapons.clear();
    for (auto& [et, list] : _equipWeapons) {
        // Emptied before the map lets go of it, so a caller still holding the list does not go on
        // showing the weapons of the ended session.
        list->clear();
    }
    _equipWeapons.clear();
}

// Either argument may be null and is then skipped, but the end event fires in every case. Since
// deletions run last, an id present in both ends up deleted.
void WeaponMgr::_OnWeaponUpdate(
    const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonWeapon>>>& updateWeapons,
    const std::shared_ptr<std::vector<int64_t>>& deleteWeapons) {
    if (updateWeapons) {
        PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
        for (const auto& [id, record] : *updateWeapons) {
            if (record) {
                cache.AddOrUpdateWeapon(id, record);
            }
            _AddOrMerge(id, record, true);
        }
    }
    if (deleteWeapons) {
        // The server deletes only unmounted weapons (material), so only that list is touched.
        if (auto it = _equipWeapons.find(EWeaponEquipType::NONE); it != _equipWeapons.end()) {
            // Ten deletions are taken out one by one; from eleven on the list is dropped, and the
            // next request rebuilds it from `_ownWeapons`, which by then no longer has the deleted
            // ids.
            if (deleteWeapons->size() >= kRebuildDeleteCount) {
                it->second->clear();
                _equipWeapons.erase(it);
            } else {
                for (int64_t id : *deleteWeapons) {
                    RemoveFirst(*it->second, id);
                }
            }
        }
        PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
        for (int64_t id : *deleteWeapons) {
            cache.DeleteWeapon(id);
            _ownWeapons.Remove(id);
        }
    }
    // Fired after the map, the lists and the player cache are all updated, so a listener reads the
    // finished state.
    CEventManager::FireEvent(EventSender(this), CEvent::WeaponUpdateEnd());
}

// ---- weapons

std::shared_ptr<const JCWeaponData> WeaponMgr::GetWeaponConfig(int32_t typeId) {
    _InitConfig();
    if (!_weaponConfig) {
        return nullptr;
    }
    const JCWeaponData* row = _weaponConfig->weapon.Find(typeId);
    // The pointer refers to the row but shares ownership of the whole config table, so the row
    // stays valid as long as a weapon holds it.
    return row ? std::shared_ptr<const JCWeaponData>(_weaponConfig, row) : nullptr;
}

// Builds a template: weapon id 0 and no record, which makes Level() 0 and Quality() 1. An unknown
// type gives null.
WeaponMgr::WeaponPtr WeaponMgr::GetOnceWeaponData(int32_t typeId) {
    auto row = GetWeaponConfig(typeId);
    return row ? std::make_shared<WeaponData>(0, std::move(row), nullptr) : nullptr;
}

WeaponMgr::WeaponList WeaponMgr::GetAllWeaponDatas() {
    _InitConfig();
    WeaponList all;
    if (!_weaponConfig) {
        return all;
    }
    // Bound by reference because the address of `row` is kept; a copy would be gone after each
    // pass.
    for (const auto& [id, row] : _weaponConfig->weapon) {
        all.push_back(
            std::make_shared<WeaponData>(0, std::shared_ptr<const JCWeaponData>(_weaponConfig, &row), nullptr));
    }
    return all;
}

WeaponMgr::WeaponPtr WeaponMgr::GetOwnedWeapon(int64_t weaponId) const {
    const WeaponPtr* w = _ownWeapons.Find(weaponId);
    return w ? *w : nullptr;
}

void WeaponMgr::GetOwnedWeapons(WeaponList* weapons) const {
    if (!weapons) {
        return;
    }
    weapons->clear();
    for (const auto& [id, w] : _ownWeapons) {
        weapons->push_back(w);
    }
    _SortList(*weapons);
}

// Quality outweighs level: a quality 4 card at level 2 against a quality 3 card at level 9 gives 3
// - 4 = -1 and comes first. The parameters are not const because Level() stores its result.
int32_t WeaponMgr::SortByQuaLv(WeaponData& a, WeaponData& b) {
    if (a.Quality() != b.Quality()) {
        return b.Quality() - a.Quality();
    }
    if (a.Level() != b.Level()) {
        return b.Level() - a.Level();
    }
    if (a.TypeID() == b.TypeID()) {
        // Compared in full: the difference of two 64-bit ids does not fit the result.
        const int64_t x = a.WeaponId();
        const int64_t y = b.WeaponId();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a.TypeID() - b.TypeID();
}

void WeaponMgr::_SortList(WeaponList& list) const {
    // Testing for `< 0` turns the three-way result into the strict order the sort requires: equal
    // weapons must compare false both ways.
    std::stable_sort(list.begin(), list.end(),
                     [](const WeaponPtr& a, const WeaponPtr& b) { return SortByQuaLv(*a, *b) < 0; });
}

// Builds the list of a slot kind on first request and afterwards returns the same shared list, so
// a change made through the pointer reaches every holder.
std::shared_ptr<WeaponMgr::WeaponList> WeaponMgr::GetWeaponDatasByEquipType(EWeaponEquipType et) {
    const auto fill = [this, et](WeaponList& list) {
        for (const auto& [id, w] : _ownWeapons) {
            if (w->EquipType() == et) {
                list.push_back(w);
            }
        }
    };
    auto it = _equipWeapons.find(et);
    if (it == _equipWeapons.end()) {
        auto list = std::make_shared<WeaponList>();
        fill(*list);
        it = _equipWeapons.emplace(et, std::move(list)).first;
    } else if (et == EWeaponEquipType::NONE && _bGotNewWeapon) {
        // Refilled in place rather than replaced, so callers who already hold this list see the
        // new weapons too.
        it->second->clear();
        fill(*it->second);
        _bGotNewWeapon = false;
    }
    // Sorted on each call, because points merged since the last one may have changed a level and
    // with it the order.
    _SortList(*it->second);
    return it->second;
}

WeaponMgr::WeaponList WeaponMgr::GetCanEquipWeaponDatas(int32_t group) {
    WeaponList out;
    // The returned pointer is a temporary that may be gone before the first pass; the list lives
    // on because `_equipWeapons` also holds it. The loop body must therefore not drop the kept
    // list.
    for (const auto& w : *GetWeaponDatasByEquipType(EWeaponEquipType::NONE)) {
        if (w->Group() == group) {
            out.push_back(w);
        }
    }
    return out;
}

// Works from the slots passed in, not from the weapon's record, which SetServerData updates only
// after this call.
void WeaponMgr::UpdateWeaponEquipType(int64_t weaponId, EWeaponEquipType oriEt, EWeaponEquipType curEt) {
    if (oriEt == curEt) {
        return;
    }
    if (auto it = _equipWeapons.find(oriEt); it != _equipWeapons.end()) {
        RemoveFirst(*it->second, weaponId);
    }
    if (auto it = _equipWeapons.find(curEt); it != _equipWeapons.end()) {
        // Only a weapon still in the owned map is added; any other id is just taken out of its old
        // list.
        if (WeaponPtr w = GetOwnedWeapon(weaponId)) {
            it->second->push_back(std::move(w));
            _SortList(*it->second);
        }
    }
}

// ---- upgrade dialog state

void WeaponMgr::SetMainWeapon(WeaponPtr weapon) {
    if (weapon == _mainWeapon) {
        return;
    }
    _mainWeapon = std::move(weapon);
    // The member is set before the event fires, so a listener that asks MainWeapon() already gets
    // the new one. Setting the same object again fires nothing.
    CEventManager::FireEvent(EventSender(this), CEvent::MainWeaponChange(_mainWeapon));
}

void WeaponMgr::SetTmpTotalExp(int32_t exp) {
    if (exp == _tmpTotalExp) {
        return;
    }
    _tmpTotalExp = exp;
    CEventManager::FireEvent(EventSender(this), CEvent::WeaponHCExpChange(_tmpTotalExp));
}

// Tells whether the current points plus the pending ones reach the top level. If that needs 5000
// and the weapon has 4200, pending points of 800 give true and 799 false. Without a main weapon
// the answer is true.
bool WeaponMgr::IsMainWeaponCanMax() {
    if (!_mainWeapon) {
        return true;
    }
    // Added in 64 bits, since two large 32-bit counts could overflow their own type.
    const int64_t total = int64_t{_mainWeapon->CurExp()} + _tmpTotalExp;
    return total >= _mainWeapon->GetLevelNeedExp(WeaponData::WEAPON_MAX_LEVEL, _mainWeapon->Quality());
}

int32_t WeaponMgr::GetWeaponCapacity() const {
    auto centre = BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BUILDING_TYPE::BUILDING_WEAPON_CENTER));
    return centre ? centre->GetCapacity() : 0;
}

// ---- exchange shop

std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> WeaponMgr::GetWeaponShopDatas() {
    if (!_weaponShopDatas) {
        _weaponShopDatas = StoreMgr::Instance()->GetLocalShopDatasByGroup(WeaponCardGroup);
    }
    return _weaponShopDatas;
}

const std::vector<std::shared_ptr<WeaponCardExchangeData>>& WeaponMgr::GetWeaponCardExchangeDatas() {
    if (_exchangeBuilt) {
        return _exchangeCards;
    }
    // A flag marks the work as done, because an empty list is a possible result and could not tell
    // "built" from "not built".
    _exchangeBuilt = true;
    if (auto rows = GetWeaponShopDatas()) {
        for (const auto& row : *rows) {
            _exchangeCards.push_back(std::make_shared<WeaponCardExchangeData>(row));
        }
    }
    // GetScoreStage relies on this ascending order. Rows not paid in honor points score 0 and come
    // first, in shop order among themselves.
    std::stable_sort(_exchangeCards.begin(), _exchangeCards.end(),
                     [](const auto& x, const auto& y) { return x->Score() < y->Score(); });
    return _exchangeCards;
}

const std::array<int32_t, 6>& WeaponMgr::GetScoreStage() {
    if (_scoreStageBuilt) {
        return _scoreStage;
    }
    _scoreStageBuilt = true;
    const auto& cards = GetWeaponCardExchangeDatas();
    // Zero plus five prices fill the six bounds exactly; with any other number of cards the
    // default bounds apply.
    if (cards.size() != 5) {
        _scoreStage = kDefaultStages;
        return _scoreStage;
    }
    _scoreStage[0] = 0;
    for (size_t i = 0; i < 5; ++i) {
        _scoreStage[i + 1] = cards[i]->Score();
    }
    return _scoreStage;
}

// Finds the stage the score falls in and interpolates between its two bar fractions. With the
// default bounds, 2000 lies between 1000 and 3000, halfway through, so the result is 0.1 + 0.5 *
// (0.298 - 0.1) = 0.199.
float WeaponMgr::GetShowScorePec(int32_t score) {
    // The server sends no negative score; one would read a stage below the first.
    if (score <= 0) {
        return 0.0F;
    }
    const auto& s = GetScoreStage();
    size_t i = 5;
    for (size_t k = 0; k < s.size(); ++k) {
        // A score equal to a bound belongs to the stage ending there: 1000 picks index 2, fills
        // that stage and gives 0.1.
        if (s[k] >= score) {
            i = k;
            break;
        }
    }
    // Index 0 has no stage before it, so the reads at `i - 1` below need this exit.
    if (i == 0) {
        return _scorePec[0];
    }
    const int64_t span = int64_t{s[i]} - s[i - 1];
    // Avoids a division by zero when the two highest bounds are equal and the score lies above
    // both.
    if (span < 1) {
        return _scorePec[i - 1];
    }
    const auto done = static_cast<float>(int64_t{score} - s[i - 1]);
    return _scorePec[i - 1] + done / static_cast<float>(span) * (_scorePec[i] - _scorePec[i - 1]);
}

int32_t WeaponMgr::GetCurWeaponScore() const {
    if (!SelfPlayerInfo::HasInstance()) {
        return 0;
    }
    return SelfPlayerInfo::Instance()->GetPlayerInfo().WeaponScore();
}

// ---- requests

void WeaponMgr::ReqEquipWeapon(int64_t weaponId, EWeaponEquipType et, CSTcpMsg::Callback callback) {
    // The connection drops a request while the last one still waits; keeping this callback then
    // would hand the first reply to the second caller.
    if (!IsWaiting(kEquip)) {
        _equipCallback = std::move(callback);
    }
    auto req = CSTcpMsgReq::Create<MsgReqEquipWeapon>();
    req->id = weaponId;
    req->type = static_cast<int32_t>(et);
    Send(kEquip, std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) {
        // Unlocked before the callback runs: if the callback sends the next equip request, the
        // lock added for that one must not be removed here.
        ScreenLockPort::Current()->RemoveLock(std::string(kEquip));
        // Reads the member rather than a captured callback, so the reply goes to the caller whose
        // request was really sent. The message is passed on unchecked, so the callback must handle
        // null.
        if (_equipCallback) {
            _equipCallback(msg);
        }
    });
}

// Follows the same callback and lock rules as ReqEquipWeapon, with its own command and callback,
// so an equip and an upgrade can wait side by side.
void WeaponMgr::ReqUpgradeWeapon(int64_t weaponId, const std::vector<int64_t>& wps, CSTcpMsg::Callback callback) {
    if (!IsWaiting(kUpgrade)) {
        _upgradeCallback = std::move(callback);
    }
    auto req = CSTcpMsgReq::Create<MsgReqUpgradeWeapon>();
    req->id = weaponId;
    // The material ids are copied into the request, so the caller's vector need not outlive this
    // call.
    req->materials.insert(req->materials.end(), wps.begin(), wps.end());
    Send(kUpgrade, std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) {
        ScreenLockPort::Current()->RemoveLock(std::string(kUpgrade));
        if (_upgradeCallback) {
            _upgradeCallback(msg);
        }
    });
}

}  // namespace wendle
