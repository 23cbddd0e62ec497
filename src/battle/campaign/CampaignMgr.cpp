// The campaign manager's state: login, variable and stage pushes, setters and the stage-data
// request.
#include "battle/campaign/CampaignMgr.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/RedDotPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/world/ports/GatherBattleMgrPort.h"
#include "config/JCManager.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionDataSpecials.h"
#include "guide/FunctionMgr.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/CampaignRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Keeps the player's campaign state in one shared record and spreads changes to the campaign
// objects, the red dots and the event listeners. Login builds the record from the player variable
// and the stage map; later the setters and stage pushes change it in place and pass it on through
// UpdateCampaignData, which hands it to the campaign with the record's id. InitCfg has to come
// first, since it creates the campaign objects and the map from campaign id to function id. The
// daily popup counter lives apart, in the local settings.
constexpr const char* kVarKey = "campaign_data";

// The variable's value and its elements 2 (energy), 3 (campaign id), 4 (stages), 5 (purchases).
struct CampaignVar {
    int32_t activityID;
    int32_t energy;
    int32_t id;
    int32_t stage;
    int32_t buyTimes;
};

// The values fill CampaignVar by position, so their order must follow the struct's fields; a swap
// would still compile, as all are int32_t.
CampaignVar ReadVar() {
    const PlayerInfo& info = SelfPlayerInfo::Instance()->GetPlayerInfo();
    return {info.GetVarValue(kVarKey, -1), info.GetVarValues(kVarKey, 2), info.GetVarValues(kVarKey, 3),
            info.GetVarValues(kVarKey, 4), info.GetVarValues(kVarKey, 5)};
}

// A decimal int32 filling the whole text; none otherwise.
std::optional<int32_t> ParseId(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" reads 12 but leaves `ptr`
    // short of the end and is refused. A leading space or plus sign fails at once.
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// A decimal int64 filling the whole text; 0 otherwise.
int64_t ParseOrZero(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Empty text and numbers out of range set an error, so they give 0 as well.
    return ec == std::errc() && ptr == end ? value : 0;
}

constexpr const char* kWarOpeningKey = "WarOpening";

// The player id is part of the key, so accounts sharing a device count their popups separately;
// player 42 uses "42_campaign_popup".
std::string PopupKey() {
    return std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + "_campaign_popup";
}

// What the feature gate and the player model read of the campaigns.
class CampaignLookups final : public CampaignGatePort, public CampaignMgrPort {
public:
    std::optional<bool> IsCampaignActive(int32_t campaignID) override {
        const auto campaign = CampaignMgr::Instance()->GetCampaignData(campaignID);
        // An empty optional tells an unknown campaign apart from a known one that is not active.
        return campaign ? std::optional<bool>(campaign->IsActive()) : std::nullopt;
    }
    int32_t GetCurCampaignActivityID() override {
        const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
        return campaign ? campaign->ActivityID() : 0;
    }
    // Not a plain read: each call can advance the day's popup counter. The manager's -1 for no
    // popup becomes 0 here.
    int32_t GetCampaignShowPop() override { return std::max(0, CampaignMgr::Instance()->GetCampaignShowPop()); }
    void SetLastBattleID(int64_t id) override { CampaignMgr::Instance()->LastBattleID = id; }
};

// Serves the event types whose only payload set here is `id`; the manager is passed as the sender.
template <class Event>
void FireId(CampaignMgr* self, int32_t id) {
    Event e;
    e.id = id;
    CEventManager::FireEvent(EventSender(self), e);
}

}  // namespace

eng::Vector3 CampaignMgr::MapPoint(0.0f, 0.0f, 0.0f);
bool CampaignMgr::StageChange = true;

// The record exists from construction on, so the methods can dereference `_svrData` without a null
// check even before the first login.
CampaignMgr::CampaignMgr() : _svrData(std::make_shared<CJsonCampain>()) { _svrData->curStage = -1; }

CampaignMgr::~CampaignMgr() { CEventManager::UnregEventHandler(this); }

// The tables are read before the handlers are registered, so a handler finds the campaign objects
// in place.
void CampaignMgr::Initialize() {
    InitCfg();
    InitNetEvent();
    InitIntelligenceEvent();
    // The campaign state is rebuilt at the next login.
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(this, [](const EventSender&, const CEvent::LogoutEvent&) {});
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { SetVarData(); });
    CEventManager::RegEventHandler<CEvent::CampaignDataUpdate>(
        this, [this](const EventSender&, const CEvent::CampaignDataUpdate& e) {
            OnDataUpdate(e.updateCampaignStage, e.deleteCampaignStage);
        });
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(
        this, [this](const EventSender&, const CEvent::FunctionUnlock& e) {
            if (e.funcID == kCampaignFuncID) {
                UpdateRedDot();
                return;
            }
            // Unlocks outside the campaign function and its children are ignored, which spares a
            // full red-dot rebuild.
            const auto children = FunctionMgr::Instance()->GetAllChildFunc(kCampaignFuncID, false);
            if (std::find(children.begin(), children.end(), e.funcID) != children.end()) {
                UpdateRedDot();
            }
        });
}

void CampaignMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // An incomplete login message changes nothing, so the earlier state stays in place.
    if (!login || !login->data || !login->data->player) {
        return;
    }
    // InitCampaignData hands the new record only to the campaign with the current id, so the
    // others are reached by this reset alone.
    for (auto& [id, campaign] : _activeCampaign) {
        campaign->Reset();
    }
    InitCampaignData(&login->data->player->campaignStageData);
    CampaignFuncMgr::Instance()->InitByLogin(login);
    ReqCampaignStageData();
    ChatMgrPort::Current()->ReqCampaignMsgMessage();
    InitTopList();
    UpdateOtherFuncRedDot();
}

eng::Subscription CampaignMgr::PlugInto(LoginFanOut& steps) {
    return steps.Plug("CampaignMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { CampaignMgr::Instance()->InitByLogin(login); });
}

void CampaignMgr::InstallPort() {
    // One object serves both ports. It holds no state and asks the manager's singleton on each
    // call.
    auto lookups = std::make_shared<CampaignLookups>();
    CampaignGatePort::Install(lookups);
    CampaignMgrPort::Install(lookups);
}

void CampaignMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

// Rebuilds the campaign objects from scratch; a caller still holding a shared_ptr from before
// keeps the old object, which gets no further updates from the manager.
void CampaignMgr::InitCfg() {
    _allCampaignCfg = JCManager::Instance()->GetConfig<JCCampaignBase>();
    _activeCampaign.clear();
    _funcCfgs.clear();
    FunctionMgr* functions = FunctionMgr::Instance();
    for (int32_t funcID : functions->GetAllChildFunc(kCampaignFuncID, false)) {
        const JCFunctionData* row = functions->GetFunctionCfg(funcID);
        // A child function's open parameter is the campaign id as text: function 11005 with "3"
        // makes campaign 3 map to 11005.
        const std::optional<int32_t> campaignID = row ? ParseId(row->uiOpenParam()) : std::nullopt;
        if (!campaignID) {
            eng::Logger::Write(eng::LogType::Error, "campaign function " + std::to_string(funcID) +
                                                        " names no campaign id in its open parameter; skipped");
            continue;
        }
        // emplace leaves an existing entry alone, so the first function listed for a campaign
        // keeps it.
        if (!_funcCfgs.emplace(*campaignID, funcID).second) {
            eng::Logger::Write(eng::LogType::Error, "campaign function " + std::to_string(funcID) +
                                                        " repeats campaign " + std::to_string(*campaignID) +
                                                        "; skipped");
        }
    }
    if (_allCampaignCfg) {
        for (auto& [id, row] : _allCampaignCfg->campaign_base) {
            // Despite the map's name, each table row gets an object, running or not. The aliasing
            // pointer keeps the table alive through the row, and the server data stays null until
            // a record is handed over.
            _activeCampaign[id] =
                std::make_shared<CampaignData>(std::shared_ptr<JCCampaignBaseData>(_allCampaignCfg, &row), nullptr);
        }
    }
    JCManager* tables = JCManager::Instance();
    _lotteryCampaignCfg = tables->GetConfig<JCCampaignLottery>();
    _shoutCampaignCfg = tables->GetConfig<JCCampaignShout>();
    _campaignBattleCfg = tables->GetConfig<JCCampaignBattle>();
    _campaignMusteredCfg = tables->GetConfig<JCCampaignMustered>();
}

void CampaignMgr::InitCampaignData(const StageMap* stages) {
    const CampaignVar var = ReadVar();
    // A fresh record, so fields not set below, such as `Score`, start from their defaults instead
    // of carrying over from the last login.
    _svrData = std::make_shared<CJsonCampain>();
    if (stages) {
        _svrData->campaignStage = *stages;
    }
    _svrData->id = var.id;
    _svrData->activityID = var.activityID;
    _svrData->energy = var.energy;
    _svrData->stage = var.stage;
    // -1 stands for no stage chosen, so the first SetCurStage with a real stage counts as a
    // change.
    _svrData->curStage = -1;
    _svrData->buyTimes = var.buyTimes;
    // Fires no event and creates no campaign object, unlike UpdateCampaignData; an id without an
    // object is simply passed over.
    if (auto it = _activeCampaign.find(_svrData->id); it != _activeCampaign.end()) {
        it->second->SetServerData(_svrData);
    }
}

void CampaignMgr::SetVarData() {
    const CampaignVar var = ReadVar();
    // The id is stored first so that the updates below go to the campaign the variable now names.
    // A change in these three fields alone is stored without notifying anyone.
    _svrData->stage = var.stage;
    _svrData->id = var.id;
    _svrData->activityID = var.activityID;
    // Energy and purchases are deliberately not assigned above: this test and the one inside
    // SetEnergy both need the old values to notice a change.
    if (var.energy != _svrData->energy || var.buyTimes != _svrData->buyTimes) {
        SetEnergy(var.energy, var.buyTimes);
        UpdateCampaignData(_svrData);
        ReqCampaignStageData();
    }
}

void CampaignMgr::SetEnergy(int32_t campaignEnergy, int32_t buyTimes) {
    // The setters share one pattern: an equal value returns early, otherwise the record is
    // changed, UpdateCampaignData runs and the specific event fires last. Listeners therefore read
    // the new state, and see CampaignUpdate before, say, CampaignUpdateEnergy.
    if (_svrData->energy == campaignEnergy && _svrData->buyTimes == buyTimes) {
        return;
    }
    _svrData->energy = campaignEnergy;
    _svrData->buyTimes = buyTimes;
    UpdateCampaignData(_svrData);
    FireId<CEvent::CampaignUpdateEnergy>(this, _svrData->id);
}

void CampaignMgr::SetCurStage(int32_t stage) {
    if (_svrData->curStage == stage) {
        return;
    }
    _svrData->curStage = stage;
    // Both statics change only on a real stage change; setting the current stage again keeps the
    // map point.
    StageChange = true;
    MapPoint = eng::Vector3(0.0f, 0.0f, 0.0f);
    UpdateCampaignData(_svrData);
    FireId<CEvent::CampaignUpdateStage>(this, _svrData->id);
}

void CampaignMgr::SetScore(int32_t campaignScore) {
    if (_svrData->Score == campaignScore) {
        return;
    }
    _svrData->Score = campaignScore;
    UpdateCampaignData(_svrData);
    FireId<CEvent::CampaignUpdateScore>(this, _svrData->id);
}

void CampaignMgr::SetUnit(int32_t gatheringUnitNum) {
    if (_svrData->gatheringUnitNum == gatheringUnitNum) {
        return;
    }
    _svrData->gatheringUnitNum = gatheringUnitNum;
    UpdateCampaignData(_svrData);
    FireId<CEvent::CampaignUpdateUnit>(this, _svrData->id);
}

void CampaignMgr::UpdateCampaignData(const std::shared_ptr<CJsonCampain>& svrData) {
    if (!svrData) {
        return;
    }
    if (auto it = _activeCampaign.find(svrData->id); it != _activeCampaign.end()) {
        it->second->SetServerData(svrData);
    } else if (_allCampaignCfg) {
        // Reached when the record names a campaign that has no object yet. An id the table lacks
        // creates nothing, but the red dots and the event below still follow.
        if (JCCampaignBaseData* row = _allCampaignCfg->GetCampaignCfg(svrData->id)) {
            _activeCampaign[row->id] =
                std::make_shared<CampaignData>(std::shared_ptr<JCCampaignBaseData>(_allCampaignCfg, row), svrData);
        }
    }
    // Comes after the hand-over, because the counts are taken from the campaign objects.
    UpdateRedDot();
    FireId<CEvent::CampaignUpdate>(this, svrData->id);
}

bool CampaignMgr::IsCampaignFuncOpen(int32_t funcID) const {
    if (funcID == 0) {
        // 0 is what GetCampaignFuncID returns for a campaign without a function.
        return false;
    }
    // The cast gives null for an object of another class, which then counts as closed.
    auto* function = dynamic_cast<FunctionData_11000*>(FunctionMgr::Instance()->GetFunctionData(funcID));
    return function && function->GetCampaignOpen();
}

void CampaignMgr::UpdateRedDot() {
    auto redDots = RedDotPort::Current();
    // All children are cleared first, because the loop below skips closed campaigns; without this
    // a campaign that has closed would keep its last dots.
    for (int32_t funcID : FunctionMgr::Instance()->GetAllChildFunc(kCampaignFuncID, false)) {
        redDots->ClearRedDotInfo(funcID);
    }
    UpdateOtherFuncRedDot();
    for (const auto& [id, campaign] : _activeCampaign) {
        const int32_t funcID = GetCampaignFuncID(id);
        if (!IsCampaignFuncOpen(funcID)) {
            continue;
        }
        // The campaign refreshes itself before its task count is read on the next line.
        campaign->UpdateRedDot();
        redDots->UpdateRedDotInfo(funcID, "9999", campaign->GetTaskRedDotCount());
        UpdateEnergyRedDot(*campaign, funcID);
    }
}

void CampaignMgr::UpdateEnergyRedDot(const CampaignData& campaign, int32_t funcID) const {
    const auto normal = JCNormal::Instance();
    const int32_t max = normal ? normal->normal.campaignstrengthmax : 0;
    // Widened to 64 bits so the subtraction cannot overflow. With a maximum of 100, energy 100
    // leaves 0 and counts as full, while 99 leaves 1 and does not; energy above the maximum is
    // full too.
    const bool full = static_cast<int64_t>(max) - campaign.Energy() < 1 && campaign.IsActive();
    RedDotPort::Current()->UpdateRedDotInfo(funcID, "base", full ? 1 : 0);
}

void CampaignMgr::UpdateOtherFuncRedDot() const {
    PassGatePort::Current()->UpdateCampaignPassRedPoint();
    GatherBattleMgrPort::Current()->UpdateRedDotCnt();
}

void CampaignMgr::OnDataUpdate(const std::shared_ptr<StageMap>& updateCampaignStage,
                               const std::shared_ptr<std::vector<int32_t>>& deleteCampaignStage) {
    // Deletions run before updates, so an index present in both ends up in the map with the new
    // stage.
    if (deleteCampaignStage) {
        for (int32_t index : *deleteCampaignStage) {
            _svrData->campaignStage.Remove(index);
            eng::Logger::Write(eng::LogType::Log, "++++阶段数据删除key:" + std::to_string(index));
        }
        UpdateCampaignData(_svrData);
    }
    if (updateCampaignStage) {
        for (const auto& [index, stage] : *updateCampaignStage) {
            // Read before the insert, after which the index would be found in either case and the
            // log could not tell a change from an addition.
            const bool known = _svrData->campaignStage.Find(index) != nullptr;
            _svrData->campaignStage.InsertOrAssign(index, stage);
            eng::Logger::Write(eng::LogType::Log,
                               (known ? "++++阶段数据变更key:" : "++++阶段数据添加 key:") + std::to_string(index));
            // Only the stage being viewed reports its tasks. A null stage sends an empty map, so
            // listeners get a valid pointer either way.
            if (index == _svrData->curStage) {
                CEvent::CampaignTaskUpdate e;
                e.campainTasks = std::make_shared<eng::OrderedMap<int32_t, std::shared_ptr<CJsonCampaignTaskItemData>>>(
                    stage ? stage->tasks : eng::OrderedMap<int32_t, std::shared_ptr<CJsonCampaignTaskItemData>>());
                CEventManager::FireEvent(EventSender(this), e);
            }
        }
        UpdateCampaignData(_svrData);
    }
    // Runs for each push, even one that carries neither updates nor deletions.
    ReqCampaignStageData();
}

bool CampaignMgr::CheckOpenToday() const {
    const DateTime today = Utility::GetServerDateTime(true);
    // On 5 March the mark is "WarOpening_3_5". This method only compares it with the stored text
    // and does not write it, so the answer stays true until that mark has been saved.
    const std::string mark = "WarOpening_" + std::to_string(today.Month()) + "_" + std::to_string(today.Day());
    return eng::LocalSettings::Get().GetString(kWarOpeningKey, "0") != mark;
}

CampaignMgr::PopupValue CampaignMgr::ParsePopupValue(std::string_view text) {
    // Splits time from count and ignores anything after a second '#': "1700000000#3#x" gives time
    // 1700000000 and count 3. Without a '#', substr takes the whole text as the time and the count
    // is 0.
    const size_t first = text.find('#');
    const std::string_view timePart = text.substr(0, first);
    std::string_view countPart;
    if (first != std::string_view::npos) {
        countPart = text.substr(first + 1);
        countPart = countPart.substr(0, countPart.find('#'));
    }
    const int64_t count = ParseOrZero(countPart);
    // Checked before the cast, which would otherwise turn a count too large for int32_t into an
    // unrelated number.
    const bool fits = count >= std::numeric_limits<int32_t>::min() && count <= std::numeric_limits<int32_t>::max();
    return {ParseOrZero(timePart), fits ? static_cast<int32_t>(count) : 0};
}

int32_t CampaignMgr::GetLastTime() const {
    const PopupValue stored = ParsePopupValue(eng::LocalSettings::Get().GetString(PopupKey(), "0#0"));
    // A count from another day reads as 0, so the counter starts over daily without anything being
    // deleted.
    return Utility::IsSameDay(stored.time, true) ? stored.count : 0;
}

void CampaignMgr::SetLastTime(int32_t count) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    // The time written is that of this call, so the same-day check in GetLastTime refers to the
    // latest write.
    settings.SetString(PopupKey(), std::to_string(Utility::GetServerTime()) + "#" + std::to_string(count));
    settings.Save();
}

int32_t CampaignMgr::GetCampaignShowPop() {
    const auto campaign = GetCurCampaignData();
    // Returns before counting, so calls made while no campaign is open do not use up the day's
    // popup.
    if (!campaign || !IsCampaignFuncOpen(GetCurCampaignFuncID())) {
        return -1;
    }
    const int32_t shown = GetLastTime();
    // The counter stops at the largest int32_t instead of overflowing.
    SetLastTime(shown < std::numeric_limits<int32_t>::max() ? shown + 1 : shown);
    // Only the second counted call of a day yields the campaign: the first reads 0, stores 1 and
    // returns -1; the second reads 1, stores 2 and returns the id; later ones return -1 again.
    return shown == 1 ? campaign->ID : -1;
}

std::shared_ptr<CampaignData> CampaignMgr::GetCampaignData(int32_t id) const {
    auto it = _activeCampaign.find(id);
    return it != _activeCampaign.end() ? it->second : nullptr;
}

std::shared_ptr<CampaignData> CampaignMgr::GetCurCampaignData() const { return GetCampaignData(_svrData->id); }

int32_t CampaignMgr::GetCampaignFuncID(int32_t campaignID) const {
    auto it = _funcCfgs.find(campaignID);
    return it != _funcCfgs.end() ? it->second : 0;
}

int32_t CampaignMgr::GetCurCampaignFuncID() const {
    // Ids below 1 mean there is no current campaign, so the search is skipped.
    if (_svrData->id < 1) {
        return 0;
    }
    const std::string idText = std::to_string(_svrData->id);
    FunctionMgr* functions = FunctionMgr::Instance();
    for (int32_t funcID : functions->GetAllChildFunc(kCampaignFuncID, false)) {
        const JCFunctionData* row = functions->GetFunctionCfg(funcID);
        // Compares text, not numbers: a parameter of "03" does not match campaign 3 here, whereas
        // GetCampaignFuncID relies on ids parsed in InitCfg.
        if (row && row->uiOpenParam() == idText) {
            return funcID;
        }
    }
    return 0;
}

}  // namespace wendle
