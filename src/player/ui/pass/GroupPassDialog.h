// The pass dialogs of the group passes (equipment and hero-arena passes): the model of one config group, read
// through the group pass manager.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "player/ui/pass/PassDialogBase.h"

namespace wendle {

class CurPassInfoData;

/// A pass dialog over `BasePassMgr`, which serves one group at a time: every `LoadGroup` makes the dialog's group
/// the current one.
class GroupPassDialog : public PassDialogBase {
public:
    [[nodiscard]] int32_t Group() const { return _group; }

protected:
    using PassDialogBase::PassDialogBase;

    /// Makes `group` the manager's current group and takes its lines and figures (a zero model while the player
    /// has no variable of the group), then redraws.
    void LoadGroup(int32_t group);

    [[nodiscard]] Figures ReadFigures() const override;
    [[nodiscard]] bool HaveCanGetAward(int32_t& level) const override;
    [[nodiscard]] SellRow GetPassSellDataByLev(int32_t lev) const override;
    void BuyMsgSend(int32_t id) override;
    void ReqReceivePassRewards(int32_t passType, int32_t passLevel, int32_t rewardLevel) override;
    [[nodiscard]] std::vector<JCItemData>& ClaimedRewards() override;
    [[nodiscard]] int32_t FallbackPassType() const override { return _group; }

    int32_t _group = 0;
    std::shared_ptr<CurPassInfoData> _curPassInfoData;
};

}  // namespace wendle
