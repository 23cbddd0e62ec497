// The pass status evaluator and the pass answers of the player model's red dots.
#include "activities/UIBaseBattlePassMgr.h"

#include <memory>
#include <string>

#include "activities/OperationYRPassMgr.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Works out which pass rewards a player can claim, straight from the bits and numbers of a pass
// variable. GetAwardStatus first asks IsTypeBuy whether the tier is bought and only then applies
// ClaimStatus; GetListAwardStatus does this for the three tiers, and HaveCanGetAward counts levels
// with it. PassGate hands these answers to the player model once InstallPort has run, and takes
// the operation pass's answer from OperationYRPassMgr. No pass state is kept between calls.
class PassGate final : public PassGatePort {
public:
    int32_t HaveCanGetAward(int32_t type, int32_t maxLevel) override {
        return UIBaseBattlePassMgr::Instance()->HaveCanGetAward(type, maxLevel);
    }
    bool OperationPassHaveCanGetAward() override {
        // The call needs somewhere to put a level; only its yes or no is passed on.
        int32_t level = 0;
        return OperationYRPassMgr::Instance()->HaveCanGetAward(level);
    }
};

}  // namespace

void UIBaseBattlePassMgr::InstallPort() { PassGatePort::Install(std::make_shared<PassGate>()); }

UIBaseBattlePassMgr::~UIBaseBattlePassMgr() { CEventManager::UnregEventHandler(this); }

void UIBaseBattlePassMgr::Initialize() { Singleton<UIBaseBattlePassMgr>::Initialize(); }

void UIBaseBattlePassMgr::Uninitialize() {
    Singleton<UIBaseBattlePassMgr>::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

bool UIBaseBattlePassMgr::IsTypeBuy(BattlePassBuyType type, const CJsonVar* timeVar) const {
    const auto t = static_cast<int32_t>(type);
    if (t < 1 || t > 3) {
        DebugLogger::LogError("UIBaseBattlePassMgr IsTypeBuy: no such pass tier " + std::to_string(t));
        return false;
    }
    // A value of 5 (binary 101) means tiers 1 and 3 are bought and tier 2 is not.
    return timeVar && ((static_cast<uint32_t>(timeVar->value) >> (t - 1)) & 1u) != 0;
}

UIBaseBattlePassMgr::AwardStatus UIBaseBattlePassMgr::GetAwardStatus(BattlePassBuyType type, const CJsonVar* timeVar,
                                                                     int32_t rewardLevel) const {
    // This is also the null check: IsTypeBuy is false without a variable, so the dereference below
    // has one.
    if (!IsTypeBuy(type, timeVar)) {
        return AwardStatus::Locked;
    }
    return ClaimStatus(static_cast<int32_t>(type), *timeVar, rewardLevel);
}

std::array<UIBaseBattlePassMgr::AwardStatus, 3> UIBaseBattlePassMgr::GetListAwardStatus(const CJsonVar* timeVar,
                                                                                        int32_t rewardLevel) const {
    return {GetAwardStatus(BattlePassBuyType::NormalType, timeVar, rewardLevel),
            GetAwardStatus(BattlePassBuyType::Advance1Type, timeVar, rewardLevel),
            GetAwardStatus(BattlePassBuyType::Advance2Type, timeVar, rewardLevel)};
}

int32_t UIBaseBattlePassMgr::HaveCanGetAward(int32_t battlepassID, int32_t maxSumRewardLv) const {
    const std::shared_ptr<CJsonVar> var =
        SelfPlayerInfo::Instance()->PlayerInfoCache().GetVar("pass_" + std::to_string(battlepassID));
    // Callers check that the variable exists; without it nothing is claimable.
    if (!var) {
        return 0;
    }
    int32_t count = 0;
    // The 64-bit counter lets the loop end even when the maximum is the largest 32-bit int.
    for (int64_t level = 1; level <= maxSumRewardLv; ++level) {
        for (AwardStatus status : GetListAwardStatus(var.get(), static_cast<int32_t>(level))) {
            if (status == AwardStatus::Signed) {
                ++count;
                // A level counts once however many of its tiers are claimable, so tiers 1 and 3
                // both open at level 4 add one.
                break;
            }
        }
    }
    return count;
}

UIBaseBattlePassMgr::AwardStatus UIBaseBattlePassMgr::ClaimStatus(int32_t type, const CJsonVar& timeVar,
                                                                  int32_t rewardLevel) {
    // A level below 0 names no claim bit (the remainder would be a negative shift) and is never
    // reached: it reads as not attained.
    if (rewardLevel < 0) {
        return AwardStatus::Unsigned;
    }
    // Each word of claim bits covers 31 levels.
    const int32_t key = rewardLevel / 31 + type * 100;
    // Tier 2 at level 40 gives key 201 and bit 9; level 31 is bit 0 of that same word. A missing
    // word means nothing in its range has been claimed.
    const int32_t* bits = timeVar.values ? timeVar.values->Find(key) : nullptr;
    // Tested before the level, so a claimed reward reads as claimed whatever level the variable
    // holds.
    if (bits && ((static_cast<uint32_t>(*bits) >> (rewardLevel % 31)) & 1u) != 0) {
        return AwardStatus::Rewarded;
    }
    // At pass level 12, an unclaimed reward of level 12 is claimable and one of level 13 is not.
    return timeVar.GetDicValue(0, 0) >= rewardLevel ? AwardStatus::Signed : AwardStatus::Unsigned;
}

}  // namespace wendle
