// The owned world-map buffs from the login and the pushes, their look-ups, the city buff groups
// and the item-use request.
#include "worldmap/buffs/SlgBuffMgr.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "config/JCManager.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/ports/SlgEffectRows.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace wendle {

namespace {

// Keeps a map of owned buffs in step with the server and answers queries from it. A login reply
// rebuilds the map and opens it to pushes; each accepted push changes both the player cache and
// the map, fires an event per changed buff and ends with one closing event; logout empties the map
// and shuts pushes out again. Queries walk the map and count just the buffs valid at the server
// clock's current second. The effect table and the city buff groups are fetched on first use and
// kept. Item use is a separate request, paired with a screen lock that its reply removes.
constexpr const char* kUseProp = "game.useProp";
constexpr float kLockSeconds = 5;
/// Sources from this number on are city buff groups, not `ESlgBuffSource` values.
constexpr int32_t kFirstGroupSource = 10001;

/// The buff records' effect rows, answered by the manager (which keeps the table).
class ManagerEffectRows final : public SlgEffectRows {
public:
    // Holds no table itself and asks the manager on each call, so it can be installed before the
    // table is available.
    std::shared_ptr<const JCSlgEffectData> GetSlgConfigData(int32_t buffId) override {
        return SlgBuffMgr::Instance()->GetSlgConfigData(buffId);
    }
};

// A null record is written with zeros, so a buff without data can still be logged.
std::string BuffLine(const char* what, int32_t key, const CJsonSlgBuff* record) {
    return std::string("----") + what + "buff成功：UniID:" + std::to_string(key) +
           ", ID:" + std::to_string(record ? record->id : 0) +
           ", startTime:" + std::to_string(record ? record->start : 0) +
           ", endTime:" + std::to_string(record ? record->expire : 0);
}

/// A buff counts at the server time `now` as `SlgBuffData::IsBuffValid` says; one clock reading
/// serves a whole walk, so every buff of one answer is judged at the same second.
bool ValidAt(const SlgBuffData& buff, int64_t now) {
    const CJsonSlgBuff* r = buff.ServerData().get();
    if (!r) {
        return false;
    }
    // A negative `expire` means no end, and 0 never counts. Otherwise the end must lie after both
    // `now` and `start`: with start 100 and expire 160 the buff counts at 159 but not at 160, and
    // with start 200 and expire 160 it never does. `start` is not compared with `now`.
    if (r->expire < 0) {
        return true;
    }
    return r->expire >= 1 && r->expire - now > 0 && r->expire - r->start > 0;
}

/// A buff key the server sent without its record: a buff without record never counts, so it is
/// left out instead of being kept as an empty buff.
void DropEmptyRecord(int32_t key) {
    // This only writes the warning; leaving the buff out is done by the `continue` after each
    // call.
    eng::Logger::Write(eng::LogType::Warning,
                       "SlgBuffMgr: buff " + std::to_string(key) + " came without its record; dropped");
}

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would turn it
// negative.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

SlgBuffMgr::~SlgBuffMgr() { CEventManager::UnregEventHandler(this); }

// Both handlers capture `this`, so they must be unregistered before the object goes away.
// Uninitialize does that, and the destructor repeats it for a manager that was not uninitialized.
void SlgBuffMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    CEventManager::RegEventHandler<CEvent::UpdateSlgBuff>(
        this,
        [this](const EventSender&, const CEvent::UpdateSlgBuff& e) { OnUpdateSlgBuff(e.updateBuff, e.deleteBuff); });
}

void SlgBuffMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void SlgBuffMgr::InstallPort() { SlgEffectRows::Install(std::make_shared<ManagerEffectRows>()); }

eng::Subscription SlgBuffMgr::PlugInto(LoginFanOut& steps) {
    // The step looks the manager up at each login instead of capturing a pointer to it.
    return steps.Plug("SlgBuffMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { SlgBuffMgr::Instance()->InitByLogin(login); });
}

void SlgBuffMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    _ownerBuffs.clear();
    // Set before the reply is checked, so a login without player data leaves an empty map that
    // still accepts pushes. No add events are fired for the buffs loaded here.
    _loginFinish = true;
    if (!login || !login->data || !login->data->player) {
        return;
    }
    for (const auto& [key, record] : login->data->player->slg_buff) {
        if (!record) {
            DropEmptyRecord(key);
            continue;
        }
        if (auto* owned = _ownerBuffs.Find(key)) {
            (*owned)->SetServerData(record);
        } else {
            _ownerBuffs.InsertOrAssign(key, std::make_shared<SlgBuffData>(key, record));
        }
    }
}

void SlgBuffMgr::OnLogoutEvent() {
    _ownerBuffs.clear();
    // Pushes are ignored from here until the next InitByLogin. No delete events are fired for the
    // dropped buffs, and the effect table and city groups stay as they are.
    _loginFinish = false;
}

void SlgBuffMgr::OnUpdateSlgBuff(
    const std::shared_ptr<eng::OrderedMap<int32_t, std::shared_ptr<CJsonSlgBuff>>>& updateBuff,
    const std::shared_ptr<std::vector<int32_t>>& deleteBuff) {
    if (!_loginFinish || GuideMgr::Instance()->IsNewPlayerGuide()) {
        return;  // the next login reply carries the whole state
    }
    // The player cache keeps its own buff records, so each change below is made there as well as
    // in `_ownerBuffs`.
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    const EventSender sender(this);
    // Deletions come first. A key found in both lists is removed and then added as a new object,
    // firing a delete and an add event; in the other order the fresh buff would be lost.
    if (deleteBuff) {
        for (int32_t key : *deleteBuff) {
            cache.DeleteSlgBuff(key);
            auto* owned = _ownerBuffs.Find(key);
            if (!owned) {
                continue;
            }
            // `owned` points into the map, so the shared pointer is copied before Remove; the log
            // line and the event still need the buff afterwards.
            std::shared_ptr<SlgBuffData> buff = *owned;
            _ownerBuffs.Remove(key);
            DebugLogger::Log(BuffLine("删除", key, buff->ServerData().get()));
            CEventManager::FireEvent(sender, CEvent::SlgBuffDelete(buff));
        }
    }
    if (updateBuff) {
        for (const auto& [key, record] : *updateBuff) {
            if (!record) {
                DropEmptyRecord(key);
                continue;
            }
            cache.AddOrUpdateSlgBuff(key, record);
            if (auto* owned = _ownerBuffs.Find(key)) {
                std::shared_ptr<SlgBuffData> buff = *owned;
                // The existing object takes the new record instead of being replaced, so code that
                // already holds this buff sees the update.
                buff->SetServerData(record);
                DebugLogger::Log(BuffLine("更新", key, record.get()));
                CEventManager::FireEvent(sender, CEvent::SlgBuffChange(buff));
            } else {
                auto buff = std::make_shared<SlgBuffData>(key, record);
                _ownerBuffs.InsertOrAssign(key, buff);
                DebugLogger::Log(BuffLine("添加", key, record.get()));
                CEventManager::FireEvent(sender, CEvent::SlgBuffAdd(buff));
            }
        }
    }
    // Fires once per accepted push, after all single changes, even when both lists are null or
    // empty.
    CEventManager::FireEvent(sender, CEvent::UpdateSlgBuffEnd());
}

int32_t SlgBuffMgr::GetBuffValueByType(int32_t type) const {
    const int32_t types[] = {type};
    return SumOfTypes(types);
}

int32_t SlgBuffMgr::SumOfTypes(std::span<const int32_t> types) const {
    // One walk serves every listed type (the same sums as one walk per type, a type listed twice
    // counting twice), and the clock is read once for all of them.
    const int64_t now = Utility::GetServerTime();
    // The sum is kept in 64 bits and cut only at the end, so large positive and negative values
    // can cancel out first.
    int64_t sum = 0;
    for (const auto& [key, buff] : _ownerBuffs) {
        (void)key;
        const int32_t type = buff->BuffType();
        int64_t matches = 0;
        for (int32_t t : types) {
            matches += t == type ? 1 : 0;
        }
        if (matches != 0 && ValidAt(*buff, now)) {
            // For the types {3, 3, 5}, a valid buff of type 3 with value 10 has two matches and
            // adds 20. `matches` is 64-bit, so the product is too.
            sum += matches * buff->BuffValue();
        }
    }
    // No owned map that fits in memory can leave 64 bits here; only the answer is cut.
    return Saturate(sum);
}

// The list follows the map's order and is empty when nothing matches. It is a snapshot: a buff in
// it may expire while the caller holds it.
std::vector<std::shared_ptr<SlgBuffData>> SlgBuffMgr::GetBuffDataByType(int32_t type) const {
    const int64_t now = Utility::GetServerTime();
    std::vector<std::shared_ptr<SlgBuffData>> list;
    for (const auto& [key, buff] : _ownerBuffs) {
        (void)key;
        if (buff->BuffType() == type && ValidAt(*buff, now)) {
            list.push_back(buff);
        }
    }
    return list;
}

std::shared_ptr<SlgBuffData> SlgBuffMgr::GetSingleBuffDataByType(int32_t type) const {
    const int64_t now = Utility::GetServerTime();
    for (const auto& [key, buff] : _ownerBuffs) {
        (void)key;
        // Only buffs from a city buff group qualify. The first match in map order wins, and other
        // valid ones are not looked at.
        if (buff->BuffType() == type && buff->BuffSource() >= kFirstGroupSource && ValidAt(*buff, now)) {
            return buff;
        }
    }
    return nullptr;
}

std::shared_ptr<const JCSlgEffectData> SlgBuffMgr::GetSlgConfigData(int32_t id) {
    if (!_cfg) {
        _cfg = JCManager::Instance()->GetConfig<JCSlgEffect>();  // asked again while it is missing
    }
    const JCSlgEffectData* row = _cfg ? _cfg->GetCfg(id) : nullptr;
    // The returned pointer addresses the row but shares ownership of the whole table, so the row
    // stays valid for as long as the caller keeps it. An unknown id or a missing table gives null.
    return row ? std::shared_ptr<const JCSlgEffectData>(_cfg, row) : nullptr;
}

const SlgBuffMgr::CityBuffList& SlgBuffMgr::GetCityBuffByType(ECityBuffType type) {
    const auto key = static_cast<int32_t>(type);
    // The list for a type is built once; later calls return the kept one without asking PropMgr
    // again.
    if (auto it = _cityBuffs.find(key); it != _cityBuffs.end()) {
        return it->second;
    }
    // The order of this array is the order of the groups in the result.
    static constexpr ESlgBuffGroup kGroups[] = {
        ESlgBuffGroup::Unknown,     ESlgBuffGroup::PROTECT,      ESlgBuffGroup::SCOUT,  ESlgBuffGroup::PENETRATE,
        ESlgBuffGroup::ATTACK,      ESlgBuffGroup::DEFENSE,      ESlgBuffGroup::HP,     ESlgBuffGroup::LEAD,
        ESlgBuffGroup::MoveCity,    ESlgBuffGroup::CollectSpeed, ESlgBuffGroup::TRAIN,  ESlgBuffGroup::Max,
        ESlgBuffGroup::MarchingAcc, ESlgBuffGroup::TeamCallback, ESlgBuffGroup::SlgVit,
    };
    // With these start values no group passes the range test, so another type gets an empty list,
    // which is kept too. Both ends are inclusive: 10019 still belongs to Battle and 10020 is the
    // first of Grow.
    int32_t low = 0;
    int32_t high = -1;  // no group for a type that is neither list
    if (type == ECityBuffType::Battle) {
        low = 1;
        high = 10019;
    } else if (type == ECityBuffType::Grow) {
        low = 10020;
        high = 10028;
    }
    CityBuffList list;
    for (ESlgBuffGroup g : kGroups) {
        const auto group = static_cast<int32_t>(g);
        if (group < low || group > high) {
            continue;
        }
        auto data = std::make_shared<SlgCityBuffGroupData>(group);
        data->AddPropDatas(
            std::make_shared<SlgCityBuffGroupData::PropList>(PropMgr::Instance()->GetPropDatasByGroup(group)));
        list.push_back(std::move(data));
    }
    return _cityBuffs.emplace(key, std::move(list)).first->second;
}

bool SlgBuffMgr::GetProtectShield(const CityInfo& city) {
    if (!city.stateExpireTime) {
        return false;
    }
    const int64_t* end = city.stateExpireTime->Find(1);
    // The end second itself no longer counts: an end of 500 protects at 499 but not at 500. A
    // missing entry or an end below 1 means no shield.
    return end && *end >= 1 && Utility::GetServerTime() < *end;
}

void SlgBuffMgr::ReqUseProp(int32_t itemId, int32_t number, bool buy, std::shared_ptr<std::vector<int64_t>> args,
                            CSTcpMsg::Callback callback) {
    // There is one slot for the callback, and each request overwrites it, also with an empty
    // callback.
    _usePropCallback = std::move(callback);
    auto req = CSTcpMsgReq::Create<MsgReqUseProp>();
    req->item_id = itemId;
    req->number = number;
    req->buy = buy;
    req->args = std::move(args);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // Automatic error handling is turned off because OnUsePropCallback shows the error code
    // itself, after the caller's callback has run.
    GameConnector::SendMsg(
        std::move(msg), [this](const std::shared_ptr<CSTcpMsg>& reply) { OnUsePropCallback(reply); },
        /*canRepeat=*/false, /*checkTimeout=*/true, /*autoDiscernError=*/false);
    UIScreenLock::Add(kUseProp, kLockSeconds);
}

void SlgBuffMgr::OnUsePropCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    // The lock goes first, before any early return, so a missing reply also frees the screen. The
    // key must be the one ReqUseProp locked with.
    UIScreenLock::Remove(kUseProp);
    if (!msg || !msg->Rsp) {
        return;
    }
    // The caller's callback also gets replies with an error code, so it must check the code
    // itself. It is not called when there is no reply.
    if (_usePropCallback) {
        // A copy: the callback may send the next use, which replaces the kept one.
        CSTcpMsg::Callback callback = _usePropCallback;
        callback(msg);
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspUseProp>();
    // The success event needs both code 0 and reply data; a reply without data ends silently.
    if (rsp && rsp->data) {
        CEventManager::FireEvent(EventSender(this), CEvent::UsePropSuccess());
    }
}

}  // namespace wendle
