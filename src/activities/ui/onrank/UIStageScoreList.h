// The stage score rules dialog: the stage name, a countdown to its start or end, the rule rows of its task group
// and the detail bubble of a row's explanation.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/ui/onrank/RankRemainTime.h"
#include "activities/ui/onrank/ScoreDetailBubble.h"
#include "activities/ui/onrank/UIStageBtnCtr.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UIScoreItemDetail;
class UIScoreListItem;
template <class Owner>
struct BoundWidget;
enum class ERankType : int32_t;

/// Opened with a `StageScoreArguments` payload by the stage panel's rules button.
class UIStageScoreList final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/OnRankActivity/UIStageScoreList";  ///< layout

    /// The open payload.
    struct StageScoreArguments {
        ERankType rankType{};
        int32_t stage = 0;      ///< the stage's activity config id
        int32_t taskGroup = 0;  ///< 20015 to 20018 or 20028 to 20031
        UIStageBtnCtr::TabBtnStatus status = UIStageBtnCtr::TabBtnStatus::finished;
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void RefreshStagePanel();
    void UpdateRemainTime(int64_t dataEndTime);
    void UpdateScoreList();
    void OnShowScoreListItemDetail(bool open, const std::string& title, const std::string& content,
                                   const eng::Vector3& position);
    void OnDetailMaskClick();

    [[nodiscard]] const std::vector<eng::Ref<UIScoreListItem>>& Rows() const { return _scoreList; }
    [[nodiscard]] UIScoreItemDetail* Detail() const { return bubble_.Detail(); }
    [[nodiscard]] int32_t TaskGroupId() const { return _taskGroupId; }

    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIStageScoreList>>& Bindings();
    void OnClickClose();

    eng::Ref<eng::Text> _txtStagName;
    eng::Ref<eng::Text> _txtTimeType;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UIScoreListItem> _goItem;
    ERankType _curRankType{};
    int32_t _taskGroupId = 0;  ///< `TaskGroupId`
    UIStageBtnCtr::TabBtnStatus _curStatus = UIStageBtnCtr::TabBtnStatus::finished;
    std::vector<eng::Ref<UIScoreListItem>> _scoreList;
    RankRemainTime remain_;
    ScoreDetailBubble bubble_;
    bool stageZeroLogged_ = false;
};

}  // namespace wendle
