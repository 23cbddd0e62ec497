// The march queue slots: built at login from the queue count and the queue buffs, re-evaluated
// for the VIP and pass slots on queue-buff changes, filled from every own-state reply.
#include "worldmap/queues/MarchQueueMgr.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "config/tables/JCNormal.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/SlgBuffData.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"

namespace wendle {

namespace {

constexpr const char* kSlgAtlas = "Assets/ArtResources/Textures/Atlas/Slg/";
/// VIP levels up to this one leave the VIP slot locked.
constexpr int32_t kVipSlotAfterLevel = 6;

// Narrows a 64-bit time difference by saturating: 3000000000 becomes 2147483647 instead of
// wrapping to a negative number, which would make a slot look finished.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Rows are picked by the numeric value of EMarchQueueType, so their order must follow the enum.
// The {0} in the MarchingLine row is a placeholder that Title and Icon fill with the direction of
// the march.
const std::array<MarchQueueData::TypeRow, 5> MarchQueueData::TypeMarchQueue{{
    {"ui_slg_dt_icon_stand", kSlgAtlas, "ui_slg_queue_8"},
    {"ui_slg_dt_icon_{0}", kSlgAtlas, "ui_slg_queue_{0}"},
    {"ui_slg_dt_icon_stand", kSlgAtlas, "ui_slg_queue_7"},
    {"ui_slg_dt_icon_stand", kSlgAtlas, "ui_slg_queue_8"},
    {"ui_slg_dt_icon_caiji", kSlgAtlas, "ui_slg_queue_2"},
}};

// ---- one slot ----

EMarchQueueType MarchQueueData::Type() const {
    if (!_svrData) {
        return EMarchQueueType::None;
    }
    const int32_t t = _svrData->type;
    // A type the client does not know looks like an empty slot, so the next active list frees it.
    return t >= 0 && t <= 4 ? static_cast<EMarchQueueType>(t) : EMarchQueueType::None;
}

int64_t MarchQueueData::MarchingLineId() const { return _svrData ? _svrData->marchingLineId : 0; }

int32_t MarchQueueData::RecallTid() const { return _svrData ? _svrData->tid : 0; }

PathInfo MarchQueueData::OwnPath() const { return SlgPathInfoManager::Instance()->GetSelfPathInfo(MarchingLineId()); }

bool MarchQueueData::IsAssembleMarch() const {
    if (!_svrData || _svrData->type != 1) {
        return false;
    }
    const int64_t start = OwnPath().StartTime;
    const int64_t now = Utility::GetServerTime();
    // With the server time at 100, a start at 101 already counts as marching and a start at 102 as
    // a rally still waiting.
    return start > now && start - now > 1;
}

int32_t MarchQueueData::RemainingTime() const {
    switch (Type()) {
        case EMarchQueueType::MarchingLine: {
            const PathInfo path = OwnPath();
            if (IsAssembleMarch()) {
                // Before the start the slot counts down to the departure; afterwards it shows the
                // travel time left on the path.
                return Clamp32(path.StartTime - Utility::GetServerTime());
            }
            return Clamp32(path.PathTime());
        }
        case EMarchQueueType::Occ:
            // Type() gives Occ only when a record is present, so the record needs no null check
            // here. The result turns negative once the end has passed, and GetActiveMarchQueue
            // then empties the slot.
            return Clamp32(_svrData->entTime - Utility::GetServerTime());
        case EMarchQueueType::Garrisons:
        case EMarchQueueType::Assemble:
            // These types have no end time. The constant 1 keeps them active, since
            // GetActiveMarchQueue frees a slot whose time is below 1.
            return 1;
        case EMarchQueueType::None:
            break;
    }
    return 0;
}

int32_t MarchQueueData::AllTime() const {
    switch (Type()) {
        case EMarchQueueType::MarchingLine:
            return OwnPath().AllPathTime();
        case EMarchQueueType::Occ:
            return Clamp32(_svrData->entTime - _svrData->startTime);
        default:
            return -1;
    }
}

bool MarchQueueData::IsReturn() const { return Type() == EMarchQueueType::MarchingLine && OwnPath().IsGoHome; }

// True for troops that stay at a place; marches, rallies and empty slots give false.
bool MarchQueueData::IsCanReturn() const {
    const EMarchQueueType t = Type();
    return t == EMarchQueueType::Occ || t == EMarchQueueType::Garrisons;
}

eng::Vector2Int MarchQueueData::JumpPos() const {
    if (!_svrData) {
        return {0, 0};
    }
    if (Type() == EMarchQueueType::MarchingLine) {
        // A march leads to the end of its path, which needs a different conversion from the server
        // position in the record used below.
        return SlgMapTileMgr::ToSlgGridPos(OwnPath().End);
    }
    return SlgMapTileMgr::Instance()->GetGridPos(_svrData->targetPos);
}

std::string MarchQueueData::Title() const {
    const EMarchQueueType t = Type();
    if (t != EMarchQueueType::MarchingLine) {
        return Localization::GetText(TypeMarchQueue[static_cast<size_t>(t)].title);
    }
    // A rally that has not set out is stored as a MarchingLine record, so it borrows the Assemble
    // row until its start. Icon and IconRoot make the same switch.
    if (IsAssembleMarch()) {
        return Localization::GetText(TypeMarchQueue[static_cast<size_t>(EMarchQueueType::Assemble)].title);
    }
    // The placeholder is filled before the text lookup: a march home asks for ui_slg_queue_6, one
    // on the way out for ui_slg_queue_5.
    return Localization::GetText(text::Format(TypeMarchQueue[static_cast<size_t>(t)].title, IsReturn() ? "6" : "5"));
}

std::string MarchQueueData::Icon() const {
    const EMarchQueueType t = Type();
    if (t != EMarchQueueType::MarchingLine) {
        return TypeMarchQueue[static_cast<size_t>(t)].icon;
    }
    if (IsAssembleMarch()) {
        return TypeMarchQueue[static_cast<size_t>(EMarchQueueType::Assemble)].icon;
    }
    return text::Format(TypeMarchQueue[static_cast<size_t>(t)].icon, IsReturn() ? "return" : "out");
}

std::string MarchQueueData::IconRoot() const {
    const EMarchQueueType t = Type();
    if (t == EMarchQueueType::MarchingLine && IsAssembleMarch()) {
        return TypeMarchQueue[static_cast<size_t>(EMarchQueueType::Assemble)].iconRoot;
    }
    return TypeMarchQueue[static_cast<size_t>(t)].iconRoot;
}

// ---- the manager ----

MarchQueueMgr::~MarchQueueMgr() { CEventManager::UnregEventHandler(this); }

// The handlers capture this object, so they must be unregistered before it goes away; both
// Uninitialize and the destructor do so. The three buff events share CheckBuff, which ignores
// buffs of other types.
void MarchQueueMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    CEventManager::RegEventHandler<CEvent::SlgBuffDelete>(
        this, [this](const EventSender&, const CEvent::SlgBuffDelete& e) { CheckBuff(e.data); });
    CEventManager::RegEventHandler<CEvent::SlgBuffAdd>(
        this, [this](const EventSender&, const CEvent::SlgBuffAdd& e) { CheckBuff(e.data); });
    CEventManager::RegEventHandler<CEvent::SlgBuffChange>(
        this, [this](const EventSender&, const CEvent::SlgBuffChange& e) { CheckBuff(e.data); });
}

void MarchQueueMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// The reply serves only as a check that a player exists. The slot count and locks are read from
// the config, SlgBuffMgr, VipMgr and SelfPlayerInfo, so those must hold the player's data before
// this call.
void MarchQueueMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    InitShowQueue();
}

// The reference is to the live list, whose contents are replaced at login, at logout and by
// CheckOtherQueue; iterators into it do not outlast those calls.
const MarchQueueMgr::SlotList& MarchQueueMgr::AllMarchQueueDatas() { return _allMarchQueueDatas; }

// Starts from an empty list, so a second login does not add to the slots of the first. Plain slots
// have an empty LockTip and are therefore unlocked from the start.
void MarchQueueMgr::InitShowQueue() {
    _allMarchQueueDatas = SlotList();
    const auto normal = JCNormal::Instance();
    int64_t n = normal ? normal->normal.slg_mili_action_begin : 0;
    // Buffs from the Military and Pass sources add no plain slot. A begin value of 2 with one Pass
    // buff and one buff from another source gives 3 plain slots, and CheckOtherQueue brings the
    // list to 5.
    for (const auto& buff : SlgBuffMgr::Instance()->GetBuffDataByType(kQueueBuffType)) {
        const int32_t source = buff ? buff->BuffSource() : 0;
        if (buff && source != static_cast<int32_t>(ESlgBuffSource::Military) &&
            source != static_cast<int32_t>(ESlgBuffSource::Pass)) {
            ++n;
        }
    }
    // A bad table value must not make the client allocate without bound.
    constexpr int64_t kMostPlainSlots = 64;
    n = std::clamp<int64_t>(n, 0, kMostPlainSlots);
    for (int64_t i = 0; i < n; ++i) {
        _allMarchQueueDatas.push_back(std::make_shared<MarchQueueData>());
    }
    CheckOtherQueue();
}

void MarchQueueMgr::CheckOtherQueue() {
    const std::string oldVip = _vipQueue->LockTip;
    VipMgr* vip = VipMgr::Instance();
    // Level 6 stays locked; level 7 opens the slot, provided JXActive() holds as well.
    const bool vipOpen = vip->JXLv() > kVipSlotAfterLevel && vip->JXActive();
    _vipQueue->LockTip = vipOpen ? std::string() : Localization::GetText("slg_map_text_63");
    // The VIP and pass slots are single objects that live as long as the manager. The search keeps
    // them from entering the list again on later buff changes.
    if (std::find(_allMarchQueueDatas.begin(), _allMarchQueueDatas.end(), _vipQueue) == _allMarchQueueDatas.end()) {
        _allMarchQueueDatas.push_back(_vipQueue);
    }

    const std::string oldPass = _passQueue->LockTip;
    const auto var = SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar(text::Format("pass_{0}", kPassId));
    // The mask 2 tests bit 1: values 2 and 3 open the slot, while 1 or a missing variable leaves
    // it locked.
    const bool passOpen = var && (var->value & 2) != 0;
    _passQueue->LockTip = passOpen ? std::string() : Localization::GetText("slg_map_text_64");
    if (std::find(_allMarchQueueDatas.begin(), _allMarchQueueDatas.end(), _passQueue) == _allMarchQueueDatas.end()) {
        _allMarchQueueDatas.push_back(_passQueue);
    }

    // UpdateMarchQueue hands out records by position, so unlocked slots must come first. Two plain
    // slots, a locked VIP slot and an open pass slot become plain, plain, pass, VIP. The stable
    // sort keeps the order within both groups, and a slot takes its record along when it moves.
    SlotList sorted = _allMarchQueueDatas;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Slot& a, const Slot& b) { return a->IsUnlock() && !b->IsUnlock(); });
    _allMarchQueueDatas = std::move(sorted);

    // The lock texts stand in for the lock state, so a buff change that leaves both as they were
    // fires no event.
    if (oldVip != _vipQueue->LockTip || oldPass != _passQueue->LockTip) {
        CEventManager::FireEvent(EventSender(this), CEvent::UpdateMarchQueue());
    }
}

void MarchQueueMgr::CheckBuff(const std::shared_ptr<SlgBuffData>& buff) {
    if (buff && buff->BuffType() == kQueueBuffType) {
        CheckOtherQueue();
    }
}

void MarchQueueMgr::UpdateMarchQueue(const Records* records) {
    // Emptying the slots first matters when fewer records arrive than before: with 4 slots and 2
    // records, the last two must not keep their old troops. Null records empty the whole list, and
    // the event still fires.
    for (const Slot& slot : _allMarchQueueDatas) {
        slot->Reset();
    }
    if (records) {
        const size_t n = std::min(records->size(), _allMarchQueueDatas.size());
        for (size_t i = 0; i < n; ++i) {
            _allMarchQueueDatas[i]->SetSvrData((*records)[i]);
        }
    }
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateMarchQueue());
}

// Not a pure query: finished records are removed from the shared slots even when needActive is
// false, so the manager's own list changes too.
MarchQueueMgr::SlotList MarchQueueMgr::GetActiveMarchQueue(bool needActive) {
    SlotList taken;
    for (const Slot& slot : _allMarchQueueDatas) {
        if (slot->RemainingTime() < 1) {
            slot->Reset();
        }
        if (needActive && (!slot->IsActive() || !slot->IsUnlock())) {
            continue;
        }
        taken.push_back(slot);
    }
    // Within the unlocked slots in use, the shortest time leads, so a garrison with its constant 1
    // comes before a march with 40 seconds left.
    std::stable_sort(taken.begin(), taken.end(), [](const Slot& a, const Slot& b) {
        if (a->IsUnlock() != b->IsUnlock()) {
            return a->IsUnlock();
        }
        if (a->IsUse() != b->IsUse()) {
            return a->IsUse();
        }
        return a->RemainingTime() < b->RemainingTime();
    });
    return taken;
}

// The VIP and pass slots survive as members and join the next list through CheckOtherQueue.
void MarchQueueMgr::OnLogoutEvent() { _allMarchQueueDatas = SlotList(); }

}  // namespace wendle
