// The cross-server PvP pass: its rows, the derived data and lines, the claimable items, the
// requests and the activity's red dots.
#include "activities/OperationYRPassMgr.h"

#include "activities/PassRequests.h"
#include "activities/SSPvPMgr.h"
#include "activities/UIBaseBattlePassMgr.h"
#include "config/JCManager.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {

// Keeps one pass's level, scores, bought tiers and tier statuses in step with a single player
// variable. Initialize filters the config rows of the pass's group first, because both the
// variable's name and the level lines come from them. From then on PlayerVarUpdateEnd drives the
// work: UpdateData compares the variable with the stored copy, re-derives the values in a fixed
// order and tells the UI, then UpdateRed passes on to the activity's manager. Claims and purchases
// go out through PassRequests, and their replies leave the derived values alone.
OperationYRPassMgr::~OperationYRPassMgr() { CEventManager::UnregEventHandler(this); }

void OperationYRPassMgr::Initialize() {
    Singleton<OperationYRPassMgr>::Initialize();
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { OnPlayerVarUpdateEnd(); });
    // The rows must be in place before UpdateData: without a sell row PassVarName is empty and
    // UpdateData returns at once.
    InitCfg();
    UpdateData();
    UpdateRed();
}

void OperationYRPassMgr::Uninitialize() {
    Singleton<OperationYRPassMgr>::Uninitialize();
    // The handler captures `this`, so it has to be gone before the object is. The loaded rows and
    // derived values stay as they are.
    CEventManager::UnregEventHandler(this);
}

void OperationYRPassMgr::InitCfg() {
    JCManager* configs = JCManager::Instance();
    // A map that is still empty, because its table was missing or had no row of the group, is
    // tried again on the next call; a filled one is left alone. Rows are copied, so they do not
    // depend on the table staying loaded.
    if (CfgSells.empty()) {
        if (const auto table = configs->GetConfig<JCJudianZhanBattlePassSell>()) {
            for (const auto& [id, row] : table->battle_pass_sell) {
                if (row.group == GROUP) {
                    CfgSells.InsertOrAssign(row.id, std::make_shared<const JCJudianZhanBattlePassSellData>(row));
                }
            }
        }
    }
    if (Cfgs.empty()) {
        if (const auto table = configs->GetConfig<JCCampaignBattlePass>()) {
            // The table's lists are flattened into one map keyed by row id, so of two rows with
            // the same id the later one remains.
            for (const auto& [key, list] : table->battle_pass) {
                for (const JCCampaignBattlePassData& row : list) {
                    if (row.group == GROUP) {
                        Cfgs.InsertOrAssign(row.id, std::make_shared<const JCCampaignBattlePassData>(row));
                    }
                }
            }
        }
    }
}

std::string OperationYRPassMgr::PassVarName() const {
    // A first sell row of type 2 gives "pass_2"; the empty string tells callers that there is no
    // variable to look up.
    return CfgSells.empty() ? std::string() : "pass_" + std::to_string(CfgSells.At(0).second->type);
}

void OperationYRPassMgr::UpdateData() {
    const std::string name = PassVarName();
    // Without a sell row the variable has no name: there is nothing to read.
    const std::shared_ptr<CJsonVar> var =
        name.empty() ? nullptr : SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar(name);
    // The event does not say which variable changed, so an equal one ends here without an event. A
    // missing variable also ends here, and the values derived last stay in place.
    if (!var || (timeVar && timeVar->Equals(var.get()))) {
        return;
    }
    // Lines are built once, in the order of Cfgs; later updates replace just their statuses.
    if (OperationYRPassDataItemInfoList_.empty()) {
        for (const auto& [id, row] : Cfgs) {
            OperationYRPassDataItemInfoList_.push_back(OperationYRPassDataItemInfo{row});
        }
    }
    CopyTimeVar();
    // Key 2 holds the total score and key 0 the level. Both are stored before the next two lines,
    // which calculate from them.
    _curAllScore = timeVar->GetDicValue(2, 0);
    _curLV = timeVar->GetDicValue(0, 0);
    _showMaxScore = CurPassInfoData::ShowMaxScore(Cfgs, _curLV);
    _curShowScore = GetCurShowSocre();
    _isBuyList.clear();
    const int32_t tiers =
        CurPassInfoData::TierCount(OperationYRPassDataItemInfoList_.empty()
                                       ? nullptr
                                       : OperationYRPassDataItemInfoList_.front().jCCampaignBattlePassData.get());
    UIBaseBattlePassMgr* evaluator = UIBaseBattlePassMgr::Instance();
    // Tiers count from 1 and the vector from 0: with three tiers, entries 0, 1 and 2 answer for
    // tiers 1, 2 and 3.
    for (int32_t i = 1; i <= tiers; ++i) {
        _isBuyList.push_back(
            evaluator->IsTypeBuy(static_cast<UIBaseBattlePassMgr::BattlePassBuyType>(i), timeVar.get()));
    }
    // GetListAwardStatus reads _isBuyList, so this loop must follow the one that fills it.
    for (OperationYRPassDataItemInfo& line : OperationYRPassDataItemInfoList_) {
        line.statusList = GetListAwardStatus(*timeVar, line.jCCampaignBattlePassData->level);
    }
    // Fired last, so that a listener reading the accessors finds level, scores and statuses from
    // the same variable.
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateUIOperationYRPass());
}

void OperationYRPassMgr::UpdateRed() { SSPvPMgr::Instance()->InitActivity(); }

void OperationYRPassMgr::CopyTimeVar() {
    const std::string name = PassVarName();
    const std::shared_ptr<CJsonVar> var =
        name.empty() ? nullptr : SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar(name);
    // A fresh object leaves the numbers seen by holders of the previous timeVar unchanged. Without
    // a variable timeVar still becomes non-null, with default contents.
    auto copy = std::make_shared<CJsonVar>();
    if (var) {
        copy->value = var->value;
        copy->values = var->values;  // shared, as the group passes share it
        copy->last_time = var->last_time;
        copy->expire_time = var->expire_time;
    }
    timeVar = std::move(copy);
}

const JCCampaignBattlePassData* OperationYRPassMgr::GetDataPassByLv() const {
    return CurPassInfoData::NextLevelRow(Cfgs, _curLV);
}

int32_t OperationYRPassMgr::GetCurSocre() const { return CurPassInfoData::LevelScore(Cfgs, _curLV); }

int32_t OperationYRPassMgr::GetCurShowSocre() const { return CurPassInfoData::ShowScore(Cfgs, _curLV, _curAllScore); }

std::array<OperationYRPassMgr::AwardStatus, 3> OperationYRPassMgr::GetListAwardStatus(const CJsonVar& timeVar,
                                                                                      int32_t rewardLevel) const {
    std::array<AwardStatus, 3> statuses{AwardStatus::Unsigned, AwardStatus::Unsigned, AwardStatus::Unsigned};
    // Bounded by both sizes: with two entries in _isBuyList, positions 0 and 1 are evaluated as
    // tiers 1 and 2 and position 2 keeps Unsigned.
    for (size_t i = 0; i < statuses.size() && i < _isBuyList.size(); ++i) {
        statuses[i] = GetAwardStatus(static_cast<int32_t>(i) + 1, timeVar, rewardLevel, _isBuyList[i]);
    }
    return statuses;
}

OperationYRPassMgr::AwardStatus OperationYRPassMgr::GetAwardStatus(int32_t type, const CJsonVar& timeVar,
                                                                   int32_t rewardLevel, bool isbuy) const {
    return CurPassInfoData::GetAwardStatus(type, timeVar, rewardLevel, isbuy);
}

bool OperationYRPassMgr::HaveCanGetAward(int32_t& level) const {
    if (!timeVar) {
        return false;
    }
    for (const auto& [id, row] : Cfgs) {
        for (AwardStatus status : GetListAwardStatus(*timeVar, row->level)) {
            // Signed is the claimable status here, not the claimed one. The search stops at the
            // first match in the order of Cfgs, whatever the levels of later rows.
            if (status == AwardStatus::Signed) {
                level = row->level;
                return true;
            }
        }
    }
    return false;
}

std::shared_ptr<const JCJudianZhanBattlePassSellData> OperationYRPassMgr::GetPassSellDataByLev(int32_t type) const {
    for (const auto& [id, row] : CfgSells) {
        if (row->Lev == type) {
            return row;
        }
    }
    return nullptr;
}

std::vector<JCItemData> OperationYRPassMgr::GetJCItemDatas() const {
    std::vector<JCItemData> items;
    for (const OperationYRPassDataItemInfo& line : OperationYRPassDataItemInfoList_) {
        // Rewards and statuses share the tier position. With statuses Signed, Locked, Signed and
        // two reward lists, tier 1 gives its first item and position 2 is skipped.
        const auto& tiers = line.jCCampaignBattlePassData->pay_award;
        for (size_t i = 0; i < line.statusList.size(); ++i) {
            // A row with fewer tiers, or an empty reward list, has no item to show there.
            if (line.statusList[i] == AwardStatus::Signed && i < tiers.size() && !tiers[i].empty()) {
                items.push_back(tiers[i].front());
            }
        }
    }
    return items;
}

void OperationYRPassMgr::BuyMsgSend(int32_t id) {
    // The callback captures nothing and looks the manager up when the reply arrives, so a reply
    // that outlives the manager is still handled.
    PassRequests::SendPurchase(id, [](const std::shared_ptr<CSTcpMsg>& msg) {
        if (OperationYRPassMgr::HasInstance()) {
            OperationYRPassMgr::Instance()->OnRspUnlockPassPayAward(msg);
        } else {
            PassRequests::OnPurchaseReply(msg);
        }
    });
}

void OperationYRPassMgr::ReqReceivePassRewards(int32_t Passtype, int32_t PassLevel, int32_t RewardLevel) {
    PassRequests::SendClaim(Passtype, PassLevel, RewardLevel, [](const std::shared_ptr<CSTcpMsg>& msg) {
        if (OperationYRPassMgr::HasInstance()) {
            OperationYRPassMgr::Instance()->OnRspReceivePassRewards(msg);
        } else {
            // The expected items live in the manager, so without it the reply is handled with an
            // empty list.
            PassRequests::OnClaimReply(msg, {});
        }
    });
}

void OperationYRPassMgr::OnPlayerVarUpdateEnd() {
    UpdateData();
    UpdateRed();
}

void OperationYRPassMgr::OnRspReceivePassRewards(const std::shared_ptr<CSTcpMsg>& msg) {
    // The list is read when the reply arrives, so the caller must have filled JCItemDatasAward by
    // then. It is not cleared here and stays until someone replaces it.
    PassRequests::OnClaimReply(msg, JCItemDatasAward);
}

void OperationYRPassMgr::OnRspUnlockPassPayAward(const std::shared_ptr<CSTcpMsg>& msg) {
    // No tier is marked as bought here; _isBuyList changes when UpdateData sees a changed
    // variable.
    PassRequests::OnPurchaseReply(msg);
}

}  // namespace wendle
