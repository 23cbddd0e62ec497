// The month-card manager: validity and claims from the player variables, rewards from the shop
// rows and general settings, the purchase and claim requests, the badge and the pop-up rule.
#include "activities/MonthlyMgr.h"

#include <exception>
#include <string>
#include <utility>

#include "app/platform/PlatformBridge.h"
#include "app/ports/MonthlyCardPort.h"
#include "app/ports/StoreMgrPort.h"
#include "base/MapBuffMgr.h"
#include "config/tables/NormalConfigMgr.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/ActivityMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Picks the player variable that holds a card's state. Any id other than 23 or 24 falls through to
// the plain card, the same fallback that GetLocalConfig and the claim request use, so the three
// must change together.
const char* VarKey(int32_t monthId) {
    switch (monthId) {
        case MonthlyMgr::kMonthH:
            return "month_card_1";
        case MonthlyMgr::kMonthF:
            return "month_card_2";
        default:
            return "month_card";
    }
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later count as different
// days. Both arguments must be in the same time zone for the answer to mean anything.
bool SameLocalDate(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// The view of the manager from the game flow, the buildings, the tasks and the VIP manager.
class MonthlyCards final : public MonthlyCardPort {
public:
    // Holds no state of its own and looks the manager up on each call, so the port object never
    // owns the manager.
    bool IsMonthCardValid(int32_t storeIdType) override {
        return MonthlyMgr::Instance()->IsMonthCardValid(storeIdType);
    }
    int32_t GetFreeTime() override { return MonthlyMgr::Instance()->GetFreeTime(); }
    bool CanShowMonthCardFace() override { return MonthlyMgr::Instance()->CanShowMonthCardFace(); }
};

}  // namespace

MonthlyMgr::MonthlyMgr() = default;
MonthlyMgr::~MonthlyMgr() { CEventManager::UnregEventHandler(this); }

void MonthlyMgr::InstallPort() { MonthlyCardPort::Install(std::make_shared<MonthlyCards>()); }

void MonthlyMgr::Initialize() {
    Singleton<MonthlyMgr>::Initialize();
    InitConfig();
    // All three handlers are registered under `this`, which is the key UnregEventHandler uses to
    // remove them together. They capture `this`, so they must be gone before the object is.
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this,
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { OnVarUpdate(); });
    CEventManager::RegEventHandler<CEvent::LoginSuccessEvent>(
        this, [this](const EventSender&, const CEvent::LoginSuccessEvent&) { OnLoginSuccessEventHandler(); });
    // Sets the badge from whatever player variables are present now; the handlers above correct it
    // once newer data arrives.
    UpdateRedDot();
}

void MonthlyMgr::Uninitialize() {
    Singleton<MonthlyMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

void MonthlyMgr::InitActivity() { UpdateRedDot(); }

void MonthlyMgr::OnVarUpdate() { UpdateRedDot(); }
void MonthlyMgr::OnShopPurchaseSuccess() { UpdateRedDot(); }
void MonthlyMgr::OnLoginSuccessEventHandler() { UpdateRedDot(); }

void MonthlyMgr::InitConfig() {
    StoreMgr* store = StoreMgr::Instance();
    _monthlyCfg = store->GetOnceLocalShopDataByID(kMonthN);
    _monthHCfg = store->GetOnceLocalShopDataByID(kMonthH);
    _monthFCfg = store->GetOnceLocalShopDataByID(kMonthF);
}

std::shared_ptr<JCShopData> MonthlyMgr::GetLocalConfig(int32_t monthGroup) {
    // Only the plain row is tested, yet a reload replaces all three. While row 22 stays missing,
    // each call repeats the lookup, and the result can still be null, so callers have to check it.
    if (!_monthlyCfg) {
        InitConfig();
    }
    switch (monthGroup) {
        case kMonthF:
            return _monthFCfg;
        case kMonthH:
            return _monthHCfg;
        default:
            return _monthlyCfg;
    }
}

std::shared_ptr<CJsonVar> MonthlyMgr::GetMonthlyVar(int32_t monthId) const {
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(VarKey(monthId));
}

bool MonthlyMgr::IsMonthCardValid(int32_t monthId) const {
    const std::shared_ptr<CJsonVar> var = GetMonthlyVar(monthId);
    // With expire_time 1000 the card is valid at 998 and no longer at 999. A missing variable
    // means no card.
    return var && Utility::GetServerTime() < var->expire_time - 1;
}

bool MonthlyMgr::CheckTodayCanGetAward(int32_t monthId) const {
    const std::shared_ptr<CJsonVar> var = GetMonthlyVar(monthId);
    if (!var || !IsMonthCardValid(monthId)) {
        return false;
    }
    // Zero stands for "never claimed" and is answered here, so it is not turned into a calendar
    // date.
    if (var->last_time == 0) {
        return true;
    }
    // Both times are converted with the same flag, which keeps the two dates comparable.
    return !SameLocalDate(Utility::UtcToDateTime(var->last_time, true), Utility::GetServerDateTime(true));
}

int32_t MonthlyMgr::GetRemainDays(int32_t monthGroup) const {
    const std::shared_ptr<CJsonVar> var = GetMonthlyVar(monthGroup);
    if (!var) {
        return 0;
    }
    // Stepping back one second keeps an end at midnight from counting as an extra day: an end at
    // 00:00:00 on the 11th becomes 23:59:59 on the 10th, so the 8th gives 2 days left and the 10th
    // gives 0.
    const DateTime end = Utility::UtcToDateTime(var->expire_time - 1, true);
    const DateTime today = Utility::GetServerDateTime(true);
    if (end < today) {
        return 0;
    }
    // Subtracts dates with the time of day dropped, so the result changes at midnight and not at
    // the hour the card was bought. A result of 0 can therefore also mean that the card ends later
    // today.
    return (end.Date() - today.Date()).Days();
}

std::optional<std::vector<JCItemData>> MonthlyMgr::GetQuickAwards(int32_t monthGroup) {
    const std::shared_ptr<JCShopData> row = GetLocalConfig(monthGroup);
    // A row of two or more rewards made up solely of card and buff entries passes this test and
    // yields an empty list, which is not the same as no value.
    if (!row || row->rewards.size() <= 1) {
        return std::nullopt;
    }
    std::vector<JCItemData> out;
    for (const JCItemData& item : row->rewards) {
        if (item.type != static_cast<int32_t>(EType::TYPE_MONTH_CARD) &&
            item.type != static_cast<int32_t>(EType::TYPE_BUFF)) {
            out.push_back(item);
        }
    }
    return out;
}

std::optional<std::vector<JCItemData>> MonthlyMgr::GetDayAwards(int32_t monthGroup) const {
    const std::vector<JCItemData>* awards = NormalConfigMgr::Instance()->GetMonthCardAward(monthGroup);
    if (!awards || awards->empty()) {
        return std::nullopt;
    }
    return *awards;
}

void MonthlyMgr::ReqMonthly(int32_t monthGroup) {
    const std::shared_ptr<JCShopData> row = GetLocalConfig(monthGroup);
    if (!row) {
        return;
    }
    // Buys one unit. The badge is not touched here; it follows from the purchase and
    // player-variable events.
    StoreMgr::Instance()->ReqShopPurchase(row->id, EStoreBuyType::Unknown, 1);
    // The report goes out right after the request, without waiting for the purchase reply. An
    // exception from the bridge is logged and stops here, so it cannot reach the caller once the
    // purchase has been requested.
    try {
        PlatformBridge::Instance()->SetEvent(
            "buyMonthCard", std::vector<std::pair<std::string, std::string>>{{"id", std::to_string(row->id)}});
    } catch (const std::exception& e) {
        DebugLogger::LogError(std::string("month card purchase event not sent: ") + e.what());
    }
}

void MonthlyMgr::MsgReqGetMonthlyReward(int32_t monthGroup, CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<wendle::MsgReqGetMonthlyReward>();
    // The server's card index differs from the shop row id: 22 gives 0, 23 gives 1, 24 gives 2,
    // and any other id is sent as 0. Whether a claim is due is not checked here;
    // CheckTodayCanGetAward answers that.
    req->type = monthGroup == kMonthH ? 1 : monthGroup == kMonthF ? 2 : 0;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), true, true, false);
}

// Validity is tested on each call, while the setting is read once and kept. Because 0 marks "not
// read yet", a setting of 0 is simply read again next time.
int32_t MonthlyMgr::GetFreeTime() {
    if (!IsMonthCardValid(kMonthH)) {
        return 0;
    }
    if (_monthHFreeTime == 0) {
        _monthHFreeTime = NormalConfigMgr::Instance()->GetMonthCardFreeTime();
    }
    return _monthHFreeTime;
}

std::shared_ptr<CJsonVar> MonthlyMgr::GetPveMaxLvVar() const {
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("pve_max_lev");
}

int32_t MonthlyMgr::GetPveMaxLv(int32_t bgt) const {
    const std::shared_ptr<CJsonVar> var = GetPveMaxLvVar();
    if (!var || !var->values) {
        return 0;
    }
    // The map is keyed by battle mode; a mode without an entry counts as level 0.
    const int32_t* lv = var->values->Find(bgt);
    return lv ? *lv : 0;
}

bool MonthlyMgr::CheckCanQuickClean(int32_t bgt, int32_t curLv) const {
    // The comparison is strict: with a highest level of 50 and an allowance of 10, level 39
    // qualifies and level 40 does not. Widening to 64 bits keeps the subtraction from overflowing.
    return int64_t{curLv} < int64_t{GetPveMaxLv(bgt)} - NormalConfigMgr::Instance()->DecPveLevel();
}

int32_t MonthlyMgr::GetMonthCardGX(int32_t originGX) const {
    // The buff calculation returns the full total, so the original is taken off again: 100 raised
    // to 120 gives 20. A total at or below the original gives 0, never a negative bonus.
    const int32_t a = MapBuffMgr::Instance()->ArenaSettlementCal(originGX);
    return a > originGX ? a - originGX : 0;
}

bool MonthlyMgr::CanShowMonthCardFace() const {
    SelfPlayerInfo* self = SelfPlayerInfo::Instance();
    if (self->GetPlayerInfo().UserLv() < kFaceLevel) {
        return false;
    }
    for (int32_t id : {kMonthN, kMonthH, kMonthF}) {
        if (IsMonthCardValid(id)) {
            return false;
        }
    }
    // Only reads the once-a-day mark; asking does not set it, so repeated calls give the same
    // answer until the mark is made elsewhere.
    return !self->IsTodayDone(EDayOnceTimesType::MonthCardFace);
}

void MonthlyMgr::UpdateRedDot() {
    int32_t count = 0;
    for (int32_t id : {kMonthN, kMonthH, kMonthF}) {
        count += CheckTodayCanGetAward(id) ? 1 : 0;
    }
    // Written even when the count is 0, which is what clears the badge after the last claim. With
    // two cards claimable and one already claimed, it shows 2.
    RedDotMgr::Instance()->SetCountFromType(kMonthCardDot, count);
}

}  // namespace wendle
