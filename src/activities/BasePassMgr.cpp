// The battle pass manager: group selection, the derived data and lines of the current group, the
// requests and the pass red dots.
#include "activities/BasePassMgr.h"

#include <string>

#include "activities/PassRequests.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroBattleMgr.h"
#include "net/CSTcpMsg.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

// Loads pass rows per group, derives the current group's progress from the player variable
// "pass_{group}", and feeds the pass red dots. InitCfgByID caches the rows, selects the group and
// calls UpdateData, which rebuilds the model and the line states when the group or its variable
// changed. Variable updates enter through OnPlayerVarUpdateEnd, which refreshes that data and then
// the dots. The dot checks build a temporary model of their own instead of reading the shared one.
// Purchases and claims go out through PassRequests, and their replies return here while the
// manager exists.
constexpr int32_t kEquipPassDot = 10050;
constexpr int32_t kHeroPassDot = 10011;
constexpr int32_t kSlgPassDot = 10100;

std::shared_ptr<CJsonVar> PassVarOf(int32_t group) {
    return SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_" + std::to_string(group));
}

}  // namespace

// Starting with an empty variable rather than null lets UpdateData call Equals on timeVar without
// a null test.
BasePassMgr::BasePassMgr() : timeVar(std::make_shared<CJsonVar>()) {}

BasePassMgr::~BasePassMgr() { CEventManager::UnregEventHandler(this); }

void BasePassMgr::Initialize() {
    Singleton<BasePassMgr>::Initialize();
    // The handler captures this, so it must be unregistered before the object dies; both
    // Uninitialize and the destructor do so.
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { OnPlayerVarUpdateEnd(); });
}

void BasePassMgr::Uninitialize() {
    Singleton<BasePassMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

void BasePassMgr::UpdateRedDot() {
    RedDotMgr* dots = RedDotMgr::Instance();
    // The two equip passes share one dot id and differ by key, so each reports its own 1 or 0.
    dots->UpdateRedDotInfo(kEquipPassDot, "equipPass1", UpdateEquipPassRedDot(GROUP1) ? 1 : 0);
    dots->UpdateRedDotInfo(kEquipPassDot, "equipPass2", UpdateEquipPassRedDot(GROUP2) ? 1 : 0);
    dots->UpdateRedDotInfo(kHeroPassDot, "pass", UpdateHeroBattlePassRedDot() ? 1 : 0);
    dots->UpdateRedDotInfo(kSlgPassDot, "SLG_World_Battle_" + std::to_string(kSlgDotKind),
                           UpdateEquipPassRedDot(GROUP_SLG) ? 1 : 0);
}

void BasePassMgr::InitByLogin() { UpdateRedDot(); }

// Each group's rows are copied out of the tables once and then reused. A table that cannot be had
// caches nothing, so the next call tries again, while a table without rows for the group caches an
// empty set and is not scanned again. Every call, including those from UpdateEquipPassRedDot,
// leaves its group as the current one.
void BasePassMgr::InitCfgByID(int32_t group) {
    JCManager* configs = JCManager::Instance();
    if (!_cfgSellsDics.contains(group)) {
        if (const auto table = configs->GetConfig<JCJudianZhanBattlePassSell>()) {
            auto sells = std::make_shared<SellRows>();
            for (const auto& [id, row] : table->battle_pass_sell) {
                if (row.group == group) {
                    sells->InsertOrAssign(row.id, std::make_shared<const JCJudianZhanBattlePassSellData>(row));
                }
            }
            _cfgSellsDics.emplace(group, std::move(sells));
        }
    }
    if (!_cfgsDics.contains(group)) {
        if (const auto table = configs->GetConfig<JCCampaignBattlePass>()) {
            auto rows = std::make_shared<PassLevelRows>();
            for (const auto& [key, list] : table->battle_pass) {
                for (const JCCampaignBattlePassData& row : list) {
                    if (row.group == group) {
                        rows->InsertOrAssign(row.id, std::make_shared<const JCCampaignBattlePassData>(row));
                    }
                }
            }
            // The pointer is copied, not moved, because the display lines below are built from the
            // same rows and share them.
            _cfgsDics.emplace(group, rows);
            if (!_passDataItemInfoListDic.contains(group)) {
                std::vector<OperationYRPassDataItemInfo> lines;
                for (const auto& [id, row] : *rows) {
                    lines.push_back(OperationYRPassDataItemInfo{row});
                }
                _passDataItemInfoListDic.emplace(group, std::move(lines));
            }
        }
    }
    // Set after the caches are filled, since UpdateData looks up the rows of _curGroup.
    _curGroup = group;
    UpdateData();
}

// Rebuilds the derived data only when needed. _curGroup is the group asked for and _derivedGroup
// the one the held data belong to; after a switch they differ until a rebuild succeeds. Group 0
// means that none has been selected yet.
void BasePassMgr::UpdateData() {
    if (_curGroup == 0) {
        return;
    }
    const std::shared_ptr<CJsonVar> var = PassVarOf(_curGroup);
    const auto rows = _cfgsDics.find(_curGroup);
    if (!var) {
        // A group the player has no variable of yet shows no progress: a zero model, never the figures of the
        // group shown before.
        if (_derivedGroup != _curGroup) {
            _curPassInfoData =
                std::make_shared<CurPassInfoData>(nullptr, rows == _cfgsDics.end() ? nullptr : rows->second);
            CopyTimeVar(nullptr);
            _derivedGroup = _curGroup;
        }
        return;
    }
    // Both tests are needed: two groups can hold equal figures, and matching on the variable alone
    // would keep the model of the group shown before.
    if (_derivedGroup == _curGroup && timeVar->Equals(var.get())) {
        return;
    }
    // Without rows there is no top level to derive from: the previous data stay.
    if (rows == _cfgsDics.end() || rows->second->empty()) {
        eng::Logger::Write(eng::LogType::Warning,
                           "BasePassMgr: pass group " + std::to_string(_curGroup) + " has no level rows");
        return;
    }
    // timeVar and _derivedGroup change only past the checks above, so an update stopped by missing
    // rows is not mistaken for a finished one next time. The copy comes first because the model
    // and the line states are computed from it.
    CopyTimeVar(var);
    _curPassInfoData = std::make_shared<CurPassInfoData>(timeVar, rows->second);
    _derivedGroup = _curGroup;
    for (OperationYRPassDataItemInfo& line : _passDataItemInfoListDic[_curGroup]) {
        line.statusList = _curPassInfoData->GetListAwardStatus(*timeVar, line.jCCampaignBattlePassData->level);
    }
    // Fired last, so that listeners reading the manager find the new model and line states.
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateUIPass());
}

// The held copy shares the stored variable's `values` map. The player model replaces a stored
// variable's map by the pushed one (never edits it in place), so the copy keeps the earlier map and
// the next update still sees the change.
void BasePassMgr::CopyTimeVar(const std::shared_ptr<CJsonVar>& locktimeVar) {
    // A fresh object is filled and swapped in, so a holder of the earlier pointer keeps the
    // earlier figures. A null argument yields an empty variable, which keeps timeVar non-null.
    auto copy = std::make_shared<CJsonVar>();
    if (locktimeVar) {
        copy->value = locktimeVar->value;
        copy->values = locktimeVar->values;
        copy->last_time = locktimeVar->last_time;
        copy->expire_time = locktimeVar->expire_time;
    }
    timeVar = std::move(copy);
}

// Takes the last entry in the container's order, so that order decides which row counts as the top
// level; with 50 rows it is index 49. The empty test keeps size() - 1 from wrapping around. Null
// also for a group that InitCfgByID has not loaded.
std::shared_ptr<const JCCampaignBattlePassData> BasePassMgr::GetDataPassMaxData(int32_t group) const {
    const auto rows = _cfgsDics.find(group);
    if (rows == _cfgsDics.end() || rows->second->empty()) {
        return nullptr;
    }
    return rows->second->At(rows->second->size() - 1).second;
}

const JCCampaignBattlePassData* BasePassMgr::GetDataPassByLv(int32_t curLV) const {
    return CurPassInfoData::NextLevelRow(CurRows(), curLV);
}

int32_t BasePassMgr::GetCurSocre(int32_t curLV) const { return CurPassInfoData::LevelScore(CurRows(), curLV); }

int32_t BasePassMgr::GetCurShowSocre(int32_t curLV, int32_t _curAllScore) const {
    return CurPassInfoData::ShowScore(CurRows(), curLV, _curAllScore);
}

std::shared_ptr<const JCJudianZhanBattlePassSellData> BasePassMgr::GetPassSellDataByLev(int32_t type) const {
    return GetPassSellDataByLev(_curGroup, type);
}

// Scans the group's cached sell rows and returns the first whose Lev equals type. It loads nothing
// itself, so a group not yet passed to InitCfgByID gives null, just like a type without a row.
std::shared_ptr<const JCJudianZhanBattlePassSellData> BasePassMgr::GetPassSellDataByLev(int32_t group,
                                                                                        int32_t type) const {
    const auto sells = _cfgSellsDics.find(group);
    if (sells == _cfgSellsDics.end()) {
        return nullptr;
    }
    for (const auto& [id, row] : *sells->second) {
        if (row->Lev == type) {
            return row;
        }
    }
    return nullptr;
}

void BasePassMgr::BuyMsgSend(int32_t id) {
    // The reply may come after the manager is gone. It is still processed then, because
    // PassRequests handles it without an instance, and HasInstance avoids creating one just for
    // that.
    PassRequests::SendPurchase(id, [](const std::shared_ptr<CSTcpMsg>& msg) {
        if (BasePassMgr::HasInstance()) {
            BasePassMgr::Instance()->OnRspUnlockPassPayAward(msg);
        } else {
            PassRequests::OnPurchaseReply(msg);
        }
    });
}

void BasePassMgr::ReqReceivePassRewards(int32_t Passtype, int32_t PassLevel, int32_t RewardLevel) {
    PassRequests::SendClaim(Passtype, PassLevel, RewardLevel, [](const std::shared_ptr<CSTcpMsg>& msg) {
        if (BasePassMgr::HasInstance()) {
            BasePassMgr::Instance()->OnRspReceivePassRewards(msg);
        } else {
            // Without the manager there is no stored award list to pass on, so the reply is
            // handled with an empty one.
            PassRequests::OnClaimReply(msg, {});
        }
    });
}

// Answers for any group from its live variable, not from the held model. A group without a
// variable returns before InitCfgByID and so is neither loaded nor selected.
bool BasePassMgr::UpdateEquipPassRedDot(int32_t group) {
    const std::shared_ptr<CJsonVar> var = PassVarOf(group);
    if (!var) {
        return false;
    }
    // Must precede the lookup, which otherwise finds no rows for a group seen for the first time.
    InitCfgByID(group);
    const auto rows = _cfgsDics.find(group);
    const CurPassInfoData data(var, rows == _cfgsDics.end() ? nullptr : rows->second);
    // HaveCanGetAward needs somewhere to put a level; only its yes or no matters here.
    int32_t level = 0;
    return data.HaveCanGetAward(level);
}

// The hero pass has no fixed group: the season row's battlePassId serves as the group number.
// Season id 0 ends the check before any row is looked up.
bool BasePassMgr::UpdateHeroBattlePassRedDot() {
    HeroBattleMgr* heroBattle = HeroBattleMgr::Instance();
    if (heroBattle->GetAreaSeasonId() == 0) {
        return false;
    }
    const JCAreaSeasonData* season = heroBattle->GetJCAreaSeasonData(true);
    // Without a season row there is no pass to name.
    return season && UpdateEquipPassRedDot(season->battlePassId);
}

bool BasePassMgr::UpdateOldPassRedDot() { return UpdateEquipPassRedDot(kOldPass); }

void BasePassMgr::OnPlayerVarUpdateEnd() {
    // Runs first because it works on the group current at this moment, while the dot checks that
    // follow select groups of their own through InitCfgByID.
    UpdateData();
    UpdateRedDot();
}

void BasePassMgr::OnRspReceivePassRewards(const std::shared_ptr<CSTcpMsg>& msg) {
    PassRequests::OnClaimReply(msg, JCItemDatasAward);
}

void BasePassMgr::OnRspUnlockPassPayAward(const std::shared_ptr<CSTcpMsg>& msg) { PassRequests::OnPurchaseReply(msg); }

const PassLevelRows& BasePassMgr::CurRows() const {
    // Static, so the reference returned for a group without rows stays valid after the call; the
    // level and score getters can then run on an empty set instead of testing for null.
    static const PassLevelRows kNoRows;
    const auto rows = _cfgsDics.find(_curGroup);
    return rows == _cfgsDics.end() ? kNoRows : *rows->second;
}

}  // namespace wendle
