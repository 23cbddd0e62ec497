// The VIP and military-rank manager: benefits by level, the daily claims, the gift purchase and the two badges.
#include "player/VipMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/VipMgrPort.h"
#include "config/JCManager.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Answers what the player's VIP level and military rank grant, sends the claim and purchase
// requests, and keeps two badges up to date. Config rows are loaded on first use from the table
// source, or from the config registry when none is set, and then cached; player values are read
// afresh from SelfPlayerInfo on each call. The rank level is worked out from total experience,
// while several rank benefits also need the rank's time to be running. A successful reply to a
// rank request fires VipInfoChange, which the handler registered in Initialize turns into a badge
// refresh.
VipMgr::Tables RegistryTables() {
    JCManager* manager = JCManager::Instance();
    if (!manager) {
        return {};
    }
    return {manager->GetConfig<JCStore>(), manager->GetConfig<JCVipConfig>()};
}

template <typename Req>
void Send(std::shared_ptr<Req> req, CSTcpMsg::Callback callback, bool canRepeat) {
    // The two VIP requests pass canRepeat as false and the three military-rank requests pass it as
    // true; the other flags are the same for all.
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), canRepeat, true, false);
}

// The view of the manager from the game flow and the badge store.
class VipService final : public VipMgrPort {
public:
    int32_t GetFreeTime() override { return VipMgr::Instance()->GetFreeTime(); }
    void CreateVipMgr() override { (void)VipMgr::Instance(); }
    bool CanGetDailyExp() override { return VipMgr::Instance()->CanGetDailyExp(); }
    int32_t CanGetDailyAward() override { return VipMgr::Instance()->CanGetDailyAward(); }
};

}  // namespace

VipMgr::VipMgr() = default;
// The handlers capture this, so they must be gone before the object is.
VipMgr::~VipMgr() { CEventManager::UnregEventHandler(this); }

void VipMgr::Initialize() {
    Singleton<VipMgr>::Initialize();
    CEventManager::RegEventHandler<CEvent::VipInfoChange>(
        this, [this](const EventSender&, const CEvent::VipInfoChange&) { UpdateRedDots(); });
    CEventManager::RegEventHandler<CEvent::LoginSuccessEvent>(
        this, [this](const EventSender&, const CEvent::LoginSuccessEvent&) { UpdateRedDots(); });
    // Sets the badges at once, since a manager created after login would otherwise wait for the
    // next event.
    UpdateRedDots();
}

void VipMgr::Uninitialize() {
    Singleton<VipMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

// Both caches and the counted maximum are emptied because the loaders read a source only while
// their cache is empty; without this the old rows would stay in use.
void VipMgr::SetTableSource(TableSource source) {
    source_ = std::move(source);
    _vipCfgs.clear();
    _jxVips.clear();
    _jxMaxLv = 0;
}

void VipMgr::LoadVip() {
    // An empty cache means not loaded yet, so a missing table is asked for again on the next call.
    if (!_vipCfgs.empty()) {
        return;
    }
    const Tables tables = source_ ? source_() : RegistryTables();
    if (!tables.store) {
        return;
    }
    for (size_t i = 0; i < tables.store->VIP.size(); ++i) {
        // The level is the row's position in the table, counted from 0: the fourth row is VIP
        // level 3. Reordering the table changes the levels.
        _vipCfgs[static_cast<int32_t>(i)] = tables.store->VIP[i];
    }
}

void VipMgr::LoadJX() {
    if (!_jxVips.empty()) {
        return;
    }
    const Tables tables = source_ ? source_() : RegistryTables();
    if (!tables.militaryrank) {
        return;
    }
    for (const auto& [id, row] : tables.militaryrank->militaryrank) {
        _jxVips.push_back(row);
    }
    // JXExp2Lv keeps the last row that matches, so the rows must run upward by id whatever order
    // the table gives.
    std::stable_sort(_jxVips.begin(), _jxVips.end(), [](const JCVipJX& a, const JCVipJX& b) { return a.id < b.id; });
}

// Gives a copy of the row, or nothing for a level beyond the table or while the table is missing.
std::optional<JCVip> VipMgr::GetVipConfig(int32_t vipLv) {
    LoadVip();
    auto it = _vipCfgs.find(vipLv);
    return it == _vipCfgs.end() ? std::nullopt : std::optional<JCVip>(it->second);
}

int32_t VipMgr::GetFreeTime() {
    int32_t time = 0;
    const int32_t lv = SelfPlayerInfo::Instance()->GetPlayerInfo().CurVipLv();
    // At level 0 the VIP part adds nothing and only the monthly card's time counts.
    if (lv >= 1) {
        if (auto row = GetVipConfig(lv)) {
            time = row->instant;
        }
    }
    return time + MonthlyCardPort::Current()->GetFreeTime();
}

int32_t VipMgr::GetPeopleCnt() {
    int32_t count = 0;
    const int32_t lv = SelfPlayerInfo::Instance()->GetPlayerInfo().CurVipLv();
    if (lv >= 1) {
        if (auto row = GetVipConfig(lv)) {
            count = row->st;
        }
    }
    const int32_t jx = GetJXPeopleCnt();
    // A negative rank value is ignored, so it cannot reduce the VIP level's count.
    return jx >= 0 ? count + jx : count;
}

bool VipMgr::CheckVIPReward() {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    if (!player.PlayerData) {
        DebugLogger::LogError("playerInfo is null.");
        return false;
    }
    // The remaining time is the stamp at which the VIP ends, not a count down to it: a stamp the server clock has
    // reached is an ended VIP, which has no daily reward to claim.
    if (player.VipRemainingTime() <= Utility::GetServerTime()) {
        return false;
    }
    const int32_t day = player.CurVipDay();
    // A zero stamp means no claim is recorded, so the reward is open.
    if (day == 0) {
        return true;
    }
    const DateTime claimed = Utility::UtcToDateTime(day, true);
    const DateTime now = Utility::GetServerDateTime(true);
    // Calendar dates are compared, not elapsed hours: after a claim at 23:50 the next one opens at
    // 00:00, ten minutes later.
    return claimed.Year() != now.Year() || claimed.Month() != now.Month() || claimed.Day() != now.Day();
}

// The reply goes to the caller's callback alone; unlike the rank requests, nothing here shows a
// reward or fires VipInfoChange for it.
void VipMgr::ReqReceiveVIPReward(CSTcpMsg::Callback callback) {
    Send(CSTcpMsgReq::Create<MsgReqReceiveVIPReward>(), std::move(callback), false);
}

void VipMgr::ReqDrawVIPReward(int64_t a, int64_t b, CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqDrawVIPReward>();
    req->r1 = a;
    req->r2 = b;
    Send(std::move(req), std::move(callback), false);
}

// Null both before the player data has arrived and when it carries no rank record, so callers must
// check it.
std::shared_ptr<CJsonMilitaryRank> VipMgr::Military() const {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return player.PlayerData ? player.PlayerData->military : nullptr;
}

int32_t VipMgr::CurTotalExp() const {
    auto military = Military();
    return military ? static_cast<int32_t>(military->experience) : 0;
}

// Depends on experience alone: a rank whose time has run out keeps its level, and the benefit
// getters test JXActive separately.
int32_t VipMgr::JXLv() { return JXExp2Lv(CurTotalExp()); }

int32_t VipMgr::JXExp2Lv(int32_t exp) {
    LoadJX();
    int32_t lv = 1;
    for (const JCVipJX& row : _jxVips) {
        // With rows 1, 2 and 3 needing 0, 100 and 300, an experience of 100 or 250 gives level 2
        // and 300 gives level 3. The loop does not stop at a row that is out of reach, so required
        // experience has to rise with the id.
        if (row.experience <= exp) {
            lv = row.id;
        }
    }
    return lv;
}

int32_t VipMgr::JXMaxLv() {
    if (_jxMaxLv == 0) {
        LoadJX();
        // The maximum is the number of rows, which equals the highest level only if ids run from 1
        // without gaps. While the table is missing the result stays 0 and is counted again on the
        // next call.
        _jxMaxLv = static_cast<int32_t>(_jxVips.size());
    }
    return _jxMaxLv;
}

int32_t VipMgr::JXActiveRemainTime() const {
    auto military = Military();
    if (!military) {
        return 0;
    }
    // expire_time is an end stamp on the server clock. With an end of 1000, a clock at 990 leaves
    // 10, and at 1000 or later the result is 0 and JXActive turns false. Very long times are
    // capped at INT32_MAX so the cast cannot overflow.
    const int64_t remain = military->expire_time - Utility::GetServerTime();
    return remain < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(remain, INT32_MAX));
}

// Needs a rank record whose daily_experience is still 0; whether the rank is active is not checked
// here.
bool VipMgr::CanGetDailyExp() const {
    auto military = Military();
    return military && military->daily_experience == 0;
}

int32_t VipMgr::CanGetDailyAward() const {
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    auto var = player.GetVar("military_daily_rewards");
    return var ? var->value : -1;
}

bool VipMgr::CanBuyGift(int32_t lv) {
    if (JXLv() < lv) {
        return true;
    }
    auto military = Military();
    const int32_t* state = military ? military->gift_state.Find(lv) : nullptr;
    return state && (*state == 0 || *state == 2);
}

bool VipMgr::CanFreeModifyName() const {
    auto military = Military();
    return JXActive() && military && military->free_rename_times > 0;
}

std::optional<JCVipJX> VipMgr::GetVipJX(int32_t lv) {
    LoadJX();
    for (const JCVipJX& row : _jxVips) {
        if (row.id == lv) {
            return row;
        }
    }
    return std::nullopt;
}

// The reference points into the cache, which SetTableSource empties, so it should not be kept
// across a change of source.
const std::vector<JCVipJX>& VipMgr::GetAllVipJX() {
    LoadJX();
    return _jxVips;
}

int32_t VipMgr::GetJXPeopleCnt() {
    // An expired rank gives no extra people even though JXLv still reports its level;
    // GetJXHeroSolts follows the same rule.
    if (!JXActive()) {
        return 0;
    }
    auto row = GetVipJX(JXLv());
    return row ? row->militaryrankmaxpeople : 0;
}

int32_t VipMgr::GetJXHeroSolts() {
    if (!JXActive()) {
        return 0;
    }
    auto row = GetVipJX(JXLv());
    return row ? row->militaryrankheroset : 0;
}

// Both outputs are written on every call: an inactive rank gives 0 and 0, and an active one
// without a config row gives 0 workers with the time still left.
void VipMgr::GetJXWorkerData(int32_t& wCnt, int32_t& remainTime) {
    remainTime = JXActiveRemainTime();
    wCnt = 0;
    if (JXActive()) {
        if (auto row = GetVipJX(JXLv())) {
            wCnt = row->militaryrankextrabuild;
        }
    }
}

void VipMgr::ReqGetJXDailyExp() {
    Send(
        CSTcpMsgReq::Create<MsgReqReceiveDailyExperience>(),
        [this](const std::shared_ptr<CSTcpMsg>& msg) { OnDailyExpReply(msg); }, true);
}

void VipMgr::ReqGetJXDailyAward() {
    Send(
        CSTcpMsgReq::Create<MsgReqReceiveDailyRewards>(),
        [this](const std::shared_ptr<CSTcpMsg>& msg) { OnDailyAwardReply(msg); }, true);
}

void VipMgr::ReqBuyJXGift(int32_t lv) {
    auto req = CSTcpMsgReq::Create<MsgReqBuyMilitaryGift>();
    req->rankId = lv;
    Send(
        std::move(req), [this](const std::shared_ptr<CSTcpMsg>& msg) { OnBuyGiftReply(msg); }, true);
}

void VipMgr::OnDailyExpReply(const std::shared_ptr<CSTcpMsg>& msg) {
    auto rsp = msg ? msg->RspAs<MsgRspReceiveDailyExperience>() : nullptr;
    // A failed or missing reply ends here, with no message and no event, so the badges stay as
    // they were.
    if (!rsp || rsp->code != 0) {
        return;
    }
    auto military = Military();
    // The day shown is the record's day_num plus one, so 4 shows as 5; without a record it is 1,
    // and max keeps it from falling below that.
    const int32_t day = std::max(1, (military ? military->day_num : 0) + 1);
    const int32_t count = rsp->data ? rsp->data->count : 0;
    UIPopupMessage::Show(Localization::GetText("newvip_desc17", day, count), EMessageTipsStyle::AWARD);
    CEventManager::FireEvent(EventSender(this), CEvent::VipInfoChange());
}

void VipMgr::OnDailyAwardReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    // The reward text needs the typed reply with its data, but the event below fires on any
    // successful reply, so the badges refresh even when there is nothing to show.
    if (auto rsp = msg->RspAs<MsgRspReceiveDailyRewards>(); rsp && rsp->data) {
        UIPopupTips::ShowRewardText(&rsp->data->rewards);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::VipInfoChange());
}

void VipMgr::OnBuyGiftReply(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp || msg->Rsp->code != 0) {
        return;
    }
    if (auto rsp = msg->RspAs<MsgRspBuyMilitaryGift>(); rsp && rsp->data) {
        UIPopupTips::ShowRewardText(&rsp->data->rewards);
    }
    // Reaches UpdateRedDots through the handler from Initialize, as with the two daily claims.
    CEventManager::FireEvent(EventSender(this), CEvent::VipInfoChange());
}

// Runs as a handler of VipInfoChange, so firing that event from here would trigger it again. The
// first badge is worked out inside RedDotMgr; the second gets its count here, 1 while the VIP
// reward can be claimed and 0 otherwise.
void VipMgr::UpdateRedDots() {
    RedDotMgr::Instance()->CheckVIPDot();
    RedDotMgr::Instance()->UpdateRedDotInfo(kOldVipDot, std::string(), CheckVIPReward() ? 1 : 0);
}

void VipMgr::InstallPort() { VipMgrPort::Install(std::make_shared<VipService>()); }

}  // namespace wendle
