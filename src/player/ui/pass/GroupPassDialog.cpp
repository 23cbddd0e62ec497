// The group pass dialogs' model.
#include "player/ui/pass/GroupPassDialog.h"

#include "activities/BasePassMgr.h"
#include "activities/CurPassInfoData.h"

namespace wendle {

// Loads one pass group and serves its figures, sale rows, purchases and claims to the base dialog
// through the shared pass manager. The order in LoadGroup matters: the manager is set up for the
// group first, then its lines and current pass data are read, and the view is updated last. The
// lines are copied, so the dialog's list does not point into the manager's; an unknown group
// leaves it empty.
void GroupPassDialog::LoadGroup(int32_t group) {
    BasePassMgr* mgr = BasePassMgr::Instance();
    _group = group;
    mgr->InitCfgByID(group);
    _operationYRPassDataItemInfos.clear();
    const auto& lists = mgr->passDataItemInfoListDic();
    if (const auto it = lists.find(group); it != lists.end()) {
        for (const OperationYRPassDataItemInfo& line : it->second) {
            _operationYRPassDataItemInfos.push_back(std::make_shared<const OperationYRPassDataItemInfo>(line));
        }
    }
    _curPassInfoData = mgr->GetCurPassInfoData();
    UpdateView();
}

PassDialogBase::Figures GroupPassDialog::ReadFigures() const {
    // Without pass data the default figures are returned.
    Figures f;
    if (const CurPassInfoData* info = _curPassInfoData.get()) {
        f.curLV = info->curLV();
        f.showMaxScore = info->showMaxScore();
        f.curShowScore = info->curShowScore();
        f.isBuyList = info->isBuyList();
    }
    return f;
}

bool GroupPassDialog::HaveCanGetAward(int32_t& level) const {
    // With no pass data the answer is false and level is left unchanged.
    return _curPassInfoData && _curPassInfoData->HaveCanGetAward(level);
}

PassDialogBase::SellRow GroupPassDialog::GetPassSellDataByLev(int32_t lev) const {
    // By the dialog's own group: the manager's red dots leave another group current after every push.
    return BasePassMgr::Instance()->GetPassSellDataByLev(_group, lev);
}

void GroupPassDialog::BuyMsgSend(int32_t id) { BasePassMgr::Instance()->BuyMsgSend(id); }

void GroupPassDialog::ReqReceivePassRewards(int32_t passType, int32_t passLevel, int32_t rewardLevel) {
    BasePassMgr::Instance()->ReqReceivePassRewards(passType, passLevel, rewardLevel);
}

// Returns the manager's own list by reference, so a change made by the caller changes it there.
std::vector<JCItemData>& GroupPassDialog::ClaimedRewards() { return BasePassMgr::Instance()->JCItemDatasAward; }

}  // namespace wendle
