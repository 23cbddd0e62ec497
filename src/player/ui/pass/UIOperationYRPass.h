// The operation event pass (group 20009), with the activity's remaining time.
#pragma once

#include <cstdint>
#include <string>

#include "player/ui/pass/PassDialogBase.h"

namespace wendle {

struct JCActivityData;

class UIOperationYRPass final : public PassDialogBase {
public:
    static constexpr const char* kResKey = "UI/OperationYRPass/UIOperationYRPass";
    static constexpr int32_t kActivityType = 20009;
    static const Host kHost;

    UIOperationYRPass() : PassDialogBase(kHost) {}

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void SetInfo() override;
    /// One second of the countdown: the remaining time, "pk2_t3" once it is over, and the dialog's disposal at the
    /// tick after that.
    void OnTimer();

protected:
    void Awake() override;
    void OnUIEnable() override;
    void Subscribe() override;
    void SetScoreLines() override;
    /// Back to the hall's fight view.
    void OnClickBattle() override;
    [[nodiscard]] std::string PassName() const override;

    [[nodiscard]] Figures ReadFigures() const override;
    [[nodiscard]] bool HaveCanGetAward(int32_t& level) const override;
    [[nodiscard]] SellRow GetPassSellDataByLev(int32_t lev) const override;
    void BuyMsgSend(int32_t id) override;
    void ReqReceivePassRewards(int32_t passType, int32_t passLevel, int32_t rewardLevel) override;
    [[nodiscard]] std::vector<JCItemData>& ClaimedRewards() override;
    [[nodiscard]] int32_t FallbackPassType() const override;

private:
    /// The dialog's widgets and what it binds to them.
    static const BindTable<UIOperationYRPass>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const LayoutHintTable& LayoutHints();

    const JCActivityData* _activity = nullptr;  ///< the activity row of 20009; null when there is none
    eng::Ref<eng::Text> _txtScore2;
    eng::Ref<eng::Image> _imgProgress;
    bool _ticked = false;    ///< a countdown tick has run since the dialog was shown
    int64_t _remaining = 0;  ///< the remaining seconds of the last tick
};

}  // namespace wendle
