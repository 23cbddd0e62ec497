// The stage score rules dialog: the stage name, a countdown to its start or end, the rule rows of its task group
// and the detail bubble of a row's explanation.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/ui/onrank/RankRemainTime.h"
#include "activities/ui/onrank/ScoreRuleList.h"
#include "activities/ui/onrank/UIStageBtnCtr.h"

namespace wendle {

class UIScoreItemDetail;
class UIScoreListItem;
enum class ERankType : int32_t;

/// Opened with a `StageScoreArguments` payload by the stage panel's rules button.
class UIStageScoreList final : public ScoreRuleList<UIStageScoreList, UIScoreListItem> {
public:
    static constexpr const char* kResKey = "UI/OnRankActivity/UIStageScoreList";  ///< layout

    /// The open payload.
    struct StageScoreArguments {
        ERankType rankType{};
        int32_t stage = 0;      ///< the stage's activity config id
        int32_t taskGroup = 0;  ///< 20015 to 20018 or 20028 to 20031
        UIStageBtnCtr::TabBtnStatus status = UIStageBtnCtr::TabBtnStatus::finished;
    };

    /// Follows the rows' detail requests, then shows the payload's stage.
    void OnUIEnable() override;
    /// Drops the event handlers and stops the countdown.
    void OnUIDisable() override;

    void RefreshStagePanel();
    void UpdateRemainTime(int64_t dataEndTime);
    void UpdateScoreList();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    void OnDetailMaskClick();

    [[nodiscard]] UIScoreItemDetail* Detail() const { return Bubble().Detail(); }

private:
    ERankType _curRankType{};
    UIStageBtnCtr::TabBtnStatus _curStatus = UIStageBtnCtr::TabBtnStatus::finished;
    RankRemainTime remain_;
    bool stageZeroLogged_ = false;
};

}  // namespace wendle
