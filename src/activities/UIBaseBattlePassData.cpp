// The campaign pass dialog's view of one pass: the variable, the level statuses and their readers.
#include "activities/UIBaseBattlePassData.h"

#include <string>

#include "activities/UIBaseBattlePassMgr.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Holds one pass variable of the player and a table of reward statuses worked out from it. The
// constructor looks the variable up by id, and every status question goes with that variable to
// UIBaseBattlePassMgr, which owns the rules. SetSumRewardLv fills the table;
// GetStateDatasByRewardLv and HaveCanGetAward read just that table, so it must be called again
// after RefreshData to bring them up to date.
UIBaseBattlePassData::UIBaseBattlePassData(int32_t battlePassId) : _battlePassId(battlePassId) {
    InitTimeVar(battlePassId);
}

void UIBaseBattlePassData::InitTimeVar(int32_t battlePassId) {
    // For pass 7 the key is "pass_7". A failed lookup replaces the held variable with null, which
    // the readers below and the evaluator accept.
    _timevar = SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_" + std::to_string(battlePassId));
    if (!_timevar) {
        DebugLogger::LogError("UIBaseBattlePassData: no pass variable for pass " + std::to_string(battlePassId));
    }
}

// Goes back to the id given to the constructor, even if InitTimeVar was last called with another
// one.
void UIBaseBattlePassData::RefreshData() { InitTimeVar(_battlePassId); }

// As the dialog reads it: true means no variable was found.
bool UIBaseBattlePassData::IsValidData() const { return _timevar == nullptr; }

bool UIBaseBattlePassData::IsTypeBuy(int32_t type) const {
    return UIBaseBattlePassMgr::Instance()->IsTypeBuy(static_cast<UIBaseBattlePassMgr::BattlePassBuyType>(type),
                                                      _timevar.get());
}

UIBaseBattlePassData::AwardStatus UIBaseBattlePassData::GetAwardStatus(int32_t type, int32_t rewardLevel) const {
    return UIBaseBattlePassMgr::Instance()->GetAwardStatus(static_cast<UIBaseBattlePassMgr::BattlePassBuyType>(type),
                                                           _timevar.get(), rewardLevel);
}

std::array<UIBaseBattlePassData::AwardStatus, 3> UIBaseBattlePassData::GetListAwardStatus(int32_t rewardLevel) const {
    return {GetAwardStatus(1, rewardLevel), GetAwardStatus(2, rewardLevel), GetAwardStatus(3, rewardLevel)};
}

void UIBaseBattlePassData::SetSumRewardLv(int32_t SumRewardLv) {
    sumRewardLv = SumRewardLv;
    StateList.clear();
    for (int32_t level = 1; level <= SumRewardLv; ++level) {
        StateList.push_back(StateData{GetListAwardStatus(level)});
        // Without this exit, a count of 2147483647 would push the counter past the int range,
        // which is undefined.
        if (level == SumRewardLv) {
            break;  // the last level of a count at the largest int
        }
    }
}

const UIBaseBattlePassData::StateData* UIBaseBattlePassData::GetStateDatasByRewardLv(int32_t RewardLv) const {
    // The size is checked as well because the count and the list are both public and can be
    // changed apart. With 30 levels, 30 reads entry 29, while 0 and 31 give null.
    if (RewardLv < 1 || RewardLv > sumRewardLv || static_cast<size_t>(RewardLv) > StateList.size()) {
        DebugLogger::LogError("UIBaseBattlePassData: no reward level " + std::to_string(RewardLv));
        return nullptr;
    }
    // Points into the list, so the next SetSumRewardLv makes it invalid.
    return &StateList[static_cast<size_t>(RewardLv) - 1];
}

bool UIBaseBattlePassData::HaveCanGetAward() const {
    for (const StateData& state : StateList) {
        for (AwardStatus status : state.status) {
            if (status == AwardStatus::Signed) {
                return true;
            }
        }
    }
    return false;
}

int32_t UIBaseBattlePassData::Group() const { return _timevar ? _timevar->GetDicValue(1, 0) : 0; }
// The same entry that ClaimStatus compares with a reward level.
int32_t UIBaseBattlePassData::Level() const { return _timevar ? _timevar->GetDicValue(0, 0) : 0; }
int32_t UIBaseBattlePassData::Score() const { return _timevar ? _timevar->GetDicValue(2, 0) : 0; }
int64_t UIBaseBattlePassData::Expire_time() const { return _timevar ? _timevar->expire_time : 0; }

}  // namespace wendle
