// The staged ranking activity's dialog: the left side with the grand prize and the whole event's countdown, the
// stage panel or the end panel on the right, and the tab, stage, task-group and rank-type mappings of the event.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class CanvasGroup;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIOnRankActivityEndPanel;
class UIOnRankActivityLeftPanel;
class UIOnRankActivityStagePanel;
enum class ERankType : int32_t;
struct JCActivityData;

/// Opened by type name. Each showing asks for the activity configs again and stays transparent until both sides
/// have reported that they are filled. The mappings work on the dialog's own copy of the form flag, set from
/// every config reply that reaches a shown dialog.
class UIOnRankActivity final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/OnRankActivity/UIOnRankActivity";  ///< layout

    // ---- the stage model over the dialog's own form flag ----
    /// True until a config reply says otherwise.
    static bool& InNewServer();
    static std::span<const int32_t> NewStageActivityID();
    static std::span<const int32_t> OldStageActivityID();
    static std::span<const int32_t> StageActivityID();
    /// 15 to 19 as they are on a new-form server, else 35 to 39; any other type unchanged, with an error line.
    [[nodiscard]] static ERankType FitRankType(ERankType t);
    /// The task group of tab 1 to 4 in the current form; 0 for another tab.
    [[nodiscard]] static int32_t TabIndex2GroupID(int32_t tabIndex);
    [[nodiscard]] static bool IsNewServer(bool& errorHappen);
    [[nodiscard]] static const JCActivityData* GetCurOpenStageActivity(int32_t& stageIndex);
    [[nodiscard]] static bool LastStageOpen();
    /// The absolute end (Unix seconds) of the whole event computed from stage `stageIndex`'s row; 0 without it.
    [[nodiscard]] static int64_t GetTotalEndTimeByCurStageIndex(int32_t stageIndex);

    UIOnRankActivity() = default;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void RefreshLeftPanel(int32_t stageIndex);
    void RefreshStagePanel(int32_t stageIndex);
    void RefreshEndPanel();
    void OnActivityDataGet();
    void OnLoadLeftPanelFinish();
    void OnLoadRightPanelFinish();
    void OnClickClose();

    [[nodiscard]] float Alpha() const;
    [[nodiscard]] UIOnRankActivityLeftPanel* LeftPanel() const { return _leftPanel.get(); }
    [[nodiscard]] UIOnRankActivityStagePanel* StagePanel() const { return _stagePanel.get(); }
    [[nodiscard]] UIOnRankActivityEndPanel* EndPanel() const { return _endPanel.get(); }

    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIOnRankActivity>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void SetAlpha(float alpha);

    eng::Ref<UIOnRankActivityLeftPanel> _leftPanel;
    eng::Ref<UIOnRankActivityEndPanel> _endPanel;
    eng::Ref<UIOnRankActivityStagePanel> _stagePanel;
    eng::Ref<eng::CanvasGroup> _canvasGroup;
    bool _leftPanelFinish = false;
    bool _rightPanelFinish = false;
    bool noGrandPrizeLogged_ = false;
};

}  // namespace wendle
