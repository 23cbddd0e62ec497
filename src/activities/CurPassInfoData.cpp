// The derivation of one pass variable over a group's rows, and the row rules every pass shares.
#include "activities/CurPassInfoData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

// Turns one pass variable and a group's level rows into the current level, scores and bought
// tiers, all worked out once in the constructor. The static row rules need no instance; the
// constructor chains them, and the claim queries later combine the stored variable, rows and
// bought flags. Row order matters throughout, since the last row stands for the top level and
// searches take the first match. Score differences are taken in 64 bits and pass through this
// clamp, so one outside the 32-bit range stops at its limit instead of wrapping.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

CurPassInfoData::CurPassInfoData(std::shared_ptr<const CJsonVar> _timeVar, std::shared_ptr<const PassLevelRows> _cfgs)
    : _timeVar(std::move(_timeVar)), _cfgs(std::move(_cfgs)) {
    static const PassLevelRows kNoRows;
    // `this->` is required: the parameters share the members' names and have been moved from, so a
    // plain `_cfgs` would be the emptied parameter. Missing rows become an empty set, which the
    // row rules accept.
    const PassLevelRows& rows = this->_cfgs ? *this->_cfgs : kNoRows;
    // Without a variable the fields keep their defaults: zeros and no tiers.
    if (!this->_timeVar) {
        return;
    }
    const CJsonVar& var = *this->_timeVar;
    _curAllScore = var.GetDicValue(2, 0);
    _curLV = var.GetDicValue(0, 0);
    _showMaxScore = ShowMaxScore(rows, _curLV);
    _curShowScore = ShowScore(rows, _curLV, _curAllScore);
    const int32_t tiers = TierCount(TopRow(rows));
    for (int32_t i = 1; i <= tiers; ++i) {
        _isBuyList.push_back(IsTypeBuy(static_cast<BattlePassBuyType>(i), var));
    }
}

bool CurPassInfoData::IsTypeBuy(BattlePassBuyType type, const CJsonVar& timeVar) {
    const auto t = static_cast<int32_t>(type);
    // The range test runs before the shift, so the shift count is 0 to 2. A value of 5 (binary
    // 101) means tiers 1 and 3 are bought and tier 2 is not.
    return t >= 1 && t <= 3 && ((static_cast<uint32_t>(timeVar.value) >> (t - 1)) & 1u) != 0;
}

CurPassInfoData::AwardStatus CurPassInfoData::GetAwardStatus(int32_t type, const CJsonVar& timeVar, int32_t rewardLevel,
                                                             bool isbuy) {
    if (!isbuy) {
        return AwardStatus::Locked;
    }
    return UIBaseBattlePassMgr::ClaimStatus(type, timeVar, rewardLevel);
}

std::array<CurPassInfoData::AwardStatus, 3> CurPassInfoData::GetListAwardStatus(const CJsonVar& timeVar,
                                                                                int32_t rewardLevel) const {
    std::array<AwardStatus, 3> statuses{AwardStatus::Unsigned, AwardStatus::Unsigned, AwardStatus::Unsigned};
    // Stops at the shorter of the two lists. With two tiers, positions 0 and 1 get a real status
    // and position 2 stays Unsigned.
    for (size_t i = 0; i < statuses.size() && i < _isBuyList.size(); ++i) {
        statuses[i] = GetAwardStatus(static_cast<int32_t>(i) + 1, timeVar, rewardLevel, _isBuyList[i]);
    }
    return statuses;
}

bool CurPassInfoData::HaveCanGetAward(int32_t& level) const {
    if (!_timeVar || !_cfgs) {
        return false;
    }
    for (const auto& [id, row] : *_cfgs) {
        for (AwardStatus status : GetListAwardStatus(*_timeVar, row->level)) {
            // Signed is the status taken as claimable here. Tiers that are not bought come back
            // Locked and so never match.
            if (status == AwardStatus::Signed) {
                level = row->level;
                return true;
            }
        }
    }
    return false;
}

const JCCampaignBattlePassData* CurPassInfoData::TopRow(const PassLevelRows& rows) {
    // Takes the last row by position without comparing levels, so the rows must be supplied with
    // the top level last.
    return rows.empty() ? nullptr : rows.At(rows.size() - 1).second.get();
}

const JCCampaignBattlePassData* CurPassInfoData::NextLevelRow(const PassLevelRows& rows, int32_t curLV) {
    const JCCampaignBattlePassData* top = TopRow(rows);
    if (!top) {
        return nullptr;
    }
    if (curLV >= top->level) {
        return top;
    }
    for (const auto& [id, row] : rows) {
        // The top-level test above guarantees `curLV` is below another int32_t, so adding 1 cannot
        // overflow.
        if (row->level == curLV + 1) {
            return row.get();
        }
    }
    return nullptr;
}

int32_t CurPassInfoData::LevelScore(const PassLevelRows& rows, int32_t curLV) {
    for (const auto& [id, row] : rows) {
        if (row->level == curLV) {
            return row->param;
        }
    }
    return 0;
}

// A level below the top without a row for the next one has no next score: 0, like the top.
int32_t CurPassInfoData::ShowMaxScore(const PassLevelRows& rows, int32_t curLV) {
    const JCCampaignBattlePassData* next = NextLevelRow(rows, curLV);
    // With `param` 300 at level 3 and 450 at level 4, level 3 needs 150. If level 4 had no row the
    // difference would be -300, which the next line raises to 0.
    const int64_t needed = int64_t{next ? next->param : 0} - LevelScore(rows, curLV);
    return Clamp32(std::max<int64_t>(needed, 0));
}

int32_t CurPassInfoData::ShowScore(const PassLevelRows& rows, int32_t curLV, int32_t allScore) {
    // A total of 370 at a level of score 300 shows 70. There is no floor at 0 here, so a total of
    // 250 shows -50.
    return Clamp32(int64_t{allScore} - LevelScore(rows, curLV));
}

// A row with more than three tiers cannot be shown: the status list has three positions.
int32_t CurPassInfoData::TierCount(const JCCampaignBattlePassData* row) {
    return row ? static_cast<int32_t>(std::min<size_t>(row->pay_award.size(), 3)) : 0;
}

}  // namespace wendle
