// The alliance manager's bandits: the list and its red dot, the config look-ups, the daily counters, and the two
// bandit requests with their reply callbacks.
#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle {

namespace {

constexpr std::string_view kBuildBandit = "game.buildBandit";
constexpr int32_t kSummonProps[] = {17101, 17102, 17103};

PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

/// A decimal item id; 0 when the text is not one.
int32_t DecimalOrZero(const std::string& text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// The log line, then the missing reply and the refusal (the plain error text); true when the reply succeeded.
bool BanditChecked(const std::shared_ptr<CSTcpMsg>& result, std::string_view command) {
    eng::Logger::Write(eng::LogType::Log, "AllianceMgr: " + std::string(command) +
                                              (result && result->Rsp ? " answered" : " came without a reply"));
    if (!result || !result->Rsp) {
        return false;
    }
    if (result->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(result->Rsp->code);
        return false;
    }
    return true;
}

}  // namespace

int32_t AllianceMgr::BanditRewardCount() {
    const auto var = Player().GetVar("bandit_times");
    _banditRewardCount = var ? var->value : 0;
    return _banditRewardCount;
}

bool AllianceMgr::IsBanditInitiator() const { return _banditClickingBuilder == Player().PlayerId(); }

const std::vector<std::shared_ptr<CJsonBandit>>& AllianceMgr::GetAllianceBanditList() {
    _allianceBanditList.clear();
    for (const auto& [id, bandit] : _allianceBanditDatas) {
        _allianceBanditList.push_back(bandit);
    }
    return _allianceBanditList;
}

void AllianceMgr::UpdateBanditRedDot() {
    FunctionData* func = FunctionMgr::Instance()->GetFunctionData(kBanditRedDot);
    if (func && func->CheckUnlock(false) && !GetAllianceBanditList().empty()) {
        RedDotMgr::Instance()->SetDayRedDot(kBanditRedDot);
    } else {
        RedDotMgr::Instance()->ClearDayRedDot(kBanditRedDot);
    }
}

std::shared_ptr<const JCBanditData> AllianceMgr::GetBanditConfigFromId(int32_t id) const {
    if (!_banditConfig) {
        return nullptr;
    }
    const JCBanditData* row = _banditConfig->bandit.Find(id);
    // A handle that shares the table, so the row outlives a reload of the registry.
    return row ? std::shared_ptr<const JCBanditData>(_banditConfig, row) : nullptr;
}

std::shared_ptr<const JCBanditData> AllianceMgr::GetBanditConfigFromType(int32_t type) const {
    if (!_banditConfig) {
        return nullptr;
    }
    for (const auto& [id, row] : _banditConfig->bandit) {
        const int32_t item = row.extraData ? DecimalOrZero(row.extraData->itemid) : 0;
        if (item == type) {
            return std::shared_ptr<const JCBanditData>(_banditConfig, &row);
        }
    }
    return nullptr;
}

int32_t AllianceMgr::GetTokenDropCount(int32_t id) const {
    const auto var = Player().GetVar("pvp_daily_drop");
    if (!var || !var->values) {
        return 0;
    }
    const int32_t* count = var->values->Find(id);
    return count ? *count : 0;
}

bool AllianceMgr::CheckPropNumber() const {
    for (int32_t prop : kSummonProps) {
        if (PropMgr::Instance()->GetPropsCountById(prop) > 0) {
            return true;
        }
    }
    return false;
}

// The callbacks find the manager when the reply comes rather than holding it, as a reply may outlive it.
void AllianceMgr::ReqGetBandits() {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqGetBandits>();
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& result) { AllianceMgr::Instance()->OnGetBanditsCallback(result); }, false,
        true, false);
}

void AllianceMgr::ReqBuildBandit(int32_t id) {
    auto req = CSTcpMsgReq::Create<MsgReqBuildBandit>();
    req->itemType = id;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& result) { AllianceMgr::Instance()->OnBuildBanditCallback(result); }, false,
        true, false);
    UIScreenLock::Add(kBuildBandit, kLockSeconds);
}

void AllianceMgr::OnGetBanditsCallback(const std::shared_ptr<CSTcpMsg>& result) {
    if (!BanditChecked(result, "union.getBandits")) {
        return;
    }
    const auto rsp = result->RspAs<MsgRspGetBandits>();
    if (!rsp || !rsp->data) {
        return;
    }
    if (!rsp->data->bandits) {
        // Nothing to list: the map empties, and the red dot and the screens wait for the next list or push.
        _allianceBanditDatas.clear();
        return;
    }
    _allianceBanditDatas = *rsp->data->bandits;
    InitBanditSource();
    CEvent::AllianceNtf e;
    e.type = CEvent::AllianceNtf::eType::Bandit;
    CEventManager::FireEvent(EventSender(this), e);
}

void AllianceMgr::OnBuildBanditCallback(const std::shared_ptr<CSTcpMsg>& result) {
    UIScreenLock::Remove(kBuildBandit);
    if (!BanditChecked(result, kBuildBandit)) {
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::BuildBanditSuccess(true));
}

}  // namespace wendle
