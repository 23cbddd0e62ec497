// The medal manager: the medal objects, their login fill and pushes, the red dots and the three
// medal requests with their replies.
#include "heroes/medals/MedalMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "config/JCManager.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/medals/MedalData.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/HeroMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/ReplyCheck.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

// Keeps one long-lived medal object per config row and moves the player's records in and out of
// it. InitCfg builds the objects; the login fill, the pushes and the logout then only swap the
// record inside each, so a medal without a record counts as not active. After a login or a push
// the red dots are counted again from those objects. The three requests share one waiting flag,
// set by Send and cleared by ReplyOk, so one is under way at a time and its reply arrives through
// the handlers registered in Initialize.
constexpr int32_t kMedalFunction = 10046;  // function `Medal`: its red dots too
constexpr float kReplySeconds = 5;

JCItemData Prop(int32_t id) {
    JCItemData item;
    item.type = static_cast<int32_t>(EType::TYPE_ITEM);
    item.id = id;
    return item;
}

}  // namespace

MedalMgr::MedalMgr()
    : HonorPropID(Prop(16001)), FightPropID(Prop(16002)), DrawNormalPropID(Prop(16011)), DrawBestPropID(Prop(16012)) {}

MedalMgr::~MedalMgr() { CEventManager::UnregEventHandler(this); }

void MedalMgr::Initialize() {
    InitCfg();
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { OnLogoutEvent(); });
    CEventManager::RegEventHandler<CEvent::MedalUpdate>(this, [this](const EventSender&, const CEvent::MedalUpdate& e) {
        OnMedalDataChange(e.medal.get(), e.del.get());
    });
    // Bag changes recount the dots too, since no medal push need come with them.
    CEventManager::RegEventHandler<CEvent::PropDataChangeList>(
        this, [this](const EventSender&, const CEvent::PropDataChangeList&) { UpdateRedDot(); });
    // The event type appears only in the handler body and cannot be deduced from the argument, so
    // the calls below have to spell out the template operator.
    const auto on = [this]<typename E>(void (MedalMgr::*handler)(const std::shared_ptr<CSTcpMsg>&)) {
        CEventManager::RegEventHandler<E>(this,
                                          [this, handler](const EventSender&, const E& e) { (this->*handler)(e.msg); });
    };
    namespace M = CMessageEvent;
    on.template operator()<M::MsgEventMedalActive>(&MedalMgr::RspMedalActive);
    on.template operator()<M::MsgEventMedalUpgrade>(&MedalMgr::RspMedalUpgrade);
    on.template operator()<M::MsgEventMedalTrain>(&MedalMgr::RspMedalTrain);
}

void MedalMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void MedalMgr::InitCfg() {
    JCManager& configs = *JCManager::Instance();
    _cfg = configs.GetConfig<JCMedal>();
    if (_cfg) {
        for (const auto& [id, row] : _cfg->medal) {
            if (!_medalDatas.contains(id)) {
                // The row pointer shares ownership of the whole table: it points at the row but
                // keeps _cfg's table alive for as long as the medal exists.
                _medalDatas.emplace(
                    id, std::make_shared<MedalData>(id, std::shared_ptr<const JCMedalData>(_cfg, &row), nullptr));
            }
            const int32_t tab = row.tabType();
            // The list is not cleared on a repeated run, so this check keeps tabs unique. Rows
            // with tabs 2, 1, 2 give 2, 1 here and 1, 2 after the sort.
            if (std::find(_allTabType.begin(), _allTabType.end(), tab) == _allTabType.end()) {
                _allTabType.push_back(tab);
            }
        }
        std::sort(_allTabType.begin(), _allTabType.end());
    }
    // Cleared first because the loop appends; a second run would otherwise double each group's
    // rows.
    _medalTrainDatas.clear();
    if (const auto train = configs.GetConfig<JCMedalTrain>()) {
        for (const auto& [id, row] : train->medaltrain) {
            _medalTrainDatas[static_cast<MedalTrainType>(row.group)].push_back(row);
        }
    }
}

eng::Subscription MedalMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("MedalMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { MedalMgr::Instance()->InitByLogin(login); });
}

void MedalMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    if (!login || !login->data || !login->data->player) {
        return;
    }
    if (!_cfg) {
        // Made before the tables were loaded: without this every record would be dropped.
        InitCfg();
    }
    InitMedalData(&login->data->player->medals);
}

void MedalMgr::InitMedalData(const MedalRecords* medals) {
    if (!medals) {
        return;
    }
    for (const auto& [key, record] : *medals) {
        if (!record) {
            continue;
        }
        // The lookup goes by the record's type id, not by the map key. Records without a config
        // row are skipped.
        if (const auto medal = GetMedalData(record->type_id())) {
            medal->SetServerData(record);
        }
    }
    UpdateRedDot();
}

void MedalMgr::OnLogoutEvent() {
    // Only the records go; the objects stay, so pointers held elsewhere remain valid and show
    // inactive medals.
    for (auto& [id, medal] : _medalDatas) {
        medal->SetServerData(nullptr);
    }
}

// Applies a push, where either pointer may be null. Deletions run before updates, so a medal named
// in both ends up active and fires MedalDelete, then MedalActive.
void MedalMgr::OnMedalDataChange(const MedalRecords* medals, const std::vector<int64_t>* del) {
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    if (del) {
        for (const int64_t key : *del) {
            // The low 32 bits of the key are the medal id. Key 30064772275 is 7 x 2^32 + 1203,
            // which gives medal 1203.
            const auto medal = GetMedalData(static_cast<int32_t>(static_cast<uint64_t>(key) & 0xffffffffu));
            if (!medal) {
                continue;
            }
            medal->SetServerData(nullptr);
            CEvent::MedalDelete e;
            e.id = medal->TypeID();
            CEventManager::FireEvent(EventSender(this), e);
            cache.DeleteMedal(key);
        }
    }
    if (medals) {
        for (const auto& [key, record] : *medals) {
            if (!record) {
                DebugLogger::LogError("MedalMgr: medal push without record for " + std::to_string(key));
                continue;
            }
            // The player cache takes the record before the medal lookup, so it is stored even when
            // no config row matches.
            cache.AddOrUpdateMedal(key, record);
            const auto medal = GetMedalData(record->type_id());
            if (!medal) {
                continue;
            }
            // Must be read before SetServerData, which makes the medal active and would hide a
            // first activation.
            const bool wasActive = medal->IsActive();
            medal->SetServerData(record);
            if (wasActive) {
                CEvent::MedalChange e;
                e.id = medal->TypeID();
                CEventManager::FireEvent(EventSender(this), e);
            } else {
                CEvent::MedalActive e;
                e.id = medal->TypeID();
                CEventManager::FireEvent(EventSender(this), e);
            }
        }
    }
    UpdateRedDot();
}

std::vector<int32_t> MedalMgr::GetAllMedal(int32_t tabType) const {
    std::vector<int32_t> ids;
    for (const auto& [id, medal] : _medalDatas) {
        if (tabType <= 0 || medal->TabType() == tabType) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::shared_ptr<MedalData> MedalMgr::GetMedalData(int32_t id) const {
    const auto it = _medalDatas.find(id);
    return it != _medalDatas.end() ? it->second : nullptr;
}

// The result is not added to _medalDatas, so neither login nor pushes will ever fill it.
std::shared_ptr<MedalData> MedalMgr::GetOnceMedalData(int32_t cfgId) {
    if (!_cfg) {
        InitCfg();
    }
    if (!_cfg) {
        return nullptr;
    }
    const JCMedalData* row = _cfg->medal.Find(cfgId);
    if (!row) {
        return nullptr;
    }
    return std::make_shared<MedalData>(cfgId, std::shared_ptr<const JCMedalData>(_cfg, row), nullptr);
}

// Scans in ascending id order, so the lowest id wins if several medals name the same hero.
int32_t MedalMgr::GetHeroMedal(int32_t heroId) const {
    for (const auto& [id, medal] : _medalDatas) {
        if (medal->IsHeroMedal() && medal->HeroID() == heroId) {
            return id;
        }
    }
    return -1;
}

const std::vector<JCMedalTrainData>* MedalMgr::GetTrainCfg(MedalTrainType group) const {
    // The returned pointer leads into the map and is valid only until InitCfg rebuilds the groups.
    const auto it = _medalTrainDatas.find(group);
    return it != _medalTrainDatas.end() ? &it->second : nullptr;
}

void MedalMgr::UpdateRedDot() {
    std::map<int32_t, int32_t> tabs;
    for (const int32_t tab : _allTabType) {
        // Each tab starts at 0 so that it is published even when nothing counts, which overwrites
        // an older number. While the function is locked, all counts go out as 0.
        tabs[tab] = 0;
    }
    int32_t unlock = 0;
    int32_t up = 0;
    if (FunctionMgrPort::Current()->IsFuncUnlock(kMedalFunction, false)) {
        for (const auto& [id, medal] : _medalDatas) {
            bool counted = false;
            if (medal->IsActive()) {
                counted = medal->IsCanUp();
                up += counted ? 1 : 0;
            } else {
                counted = medal->IsCanUnlock();
                unlock += counted ? 1 : 0;
            }
            if (counted) {
                if (const auto tab = tabs.find(medal->TabType()); tab != tabs.end()) {
                    // Two upgradable medals on tab 1 and one unlockable on tab 2 give tabRedDot1 =
                    // 2, tabRedDot2 = 1, up = 2 and unlock = 1.
                    ++tab->second;
                }
            }
        }
    }
    RedDotMgr& dots = *RedDotMgr::Instance();
    for (const int32_t tab : _allTabType) {
        dots.UpdateRedDotInfo(kMedalFunction, "tabRedDot" + std::to_string(tab), tabs[tab]);
    }
    dots.UpdateRedDotInfo(kMedalFunction, "unlock", unlock);
    dots.UpdateRedDotInfo(kMedalFunction, "up", up);
}

// ---- requests

void MedalMgr::Send(std::shared_ptr<CSTcpMsg> msg) {
    _isSendMsg = true;
    GameConnector::Instance()->Network().Send(std::move(msg), {}, kReplySeconds, /*autoDiscernError=*/true);
}

void MedalMgr::ReqMedalActive(int32_t id) {
    if (_isSendMsg) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqMedalActive>();
    req->id = id;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    Send(std::move(msg));
}

void MedalMgr::ReqMedalUpgrade(int32_t id, MedalUpgradeType type) {
    if (_isSendMsg) {
        return;
    }
    auto req = CSTcpMsgReq::Create<MsgReqMedalUpgrade>();
    req->id = id;
    req->type = static_cast<int32_t>(type);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    Send(std::move(msg));
}

void MedalMgr::ReqMedalTrain(MedalTrainType type, int32_t id) {
    if (_isSendMsg) {
        return;
    }
    // Remembered for the reply's event. Set after the waiting check, so a dropped request cannot
    // change the type of the one under way.
    _curTrainType = type;
    auto req = CSTcpMsgReq::Create<MsgReqMedalTrain>();
    req->id = id;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    Send(std::move(msg));
}

bool MedalMgr::ReplyOk(const std::shared_ptr<CSTcpMsg>& msg, const char* what) {
    // Cleared before the result is checked, so a failed reply also lets the next request through.
    _isSendMsg = false;
    const std::string out = std::string("Req ") + what + " Out";
    const std::string error = std::string("Req ") + what + " Error";
    return ReplyCheck{out, error, ReplyLog::DebugError}.Succeeded(msg);
}

// The reply only ends the wait; the medal's new record comes in through OnMedalDataChange.
void MedalMgr::RspMedalActive(const std::shared_ptr<CSTcpMsg>& msg) { (void)ReplyOk(msg, "MedalActive"); }

void MedalMgr::RspMedalUpgrade(const std::shared_ptr<CSTcpMsg>& msg) { (void)ReplyOk(msg, "MedalUpgrade"); }

void MedalMgr::RspMedalTrain(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!ReplyOk(msg, "MedalTrain")) {
        return;
    }
    const auto rsp = msg->RspAs<MsgRspMedalTrain>();
    if (!rsp) {
        return;
    }
    CEvent::MedalTrain e;
    e.type = _curTrainType;
    // The list is created even without reply data, so listeners get an empty list, not null.
    e.rewards = std::make_shared<std::vector<std::shared_ptr<JCItemData>>>();
    if (rsp->data) {
        for (const JCItemData& item : rsp->data->rewards) {
            e.rewards->push_back(std::make_shared<JCItemData>(item));
        }
    }
    CEventManager::FireEvent(EventSender(this), e);
}

}  // namespace wendle
