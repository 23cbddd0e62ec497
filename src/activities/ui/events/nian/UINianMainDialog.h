// The year-beast event's main dialog: the team, the score stages and weapon, the countdown to the settlement, the
// final attack and the award box.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Slider;
class Text;
class Tween;
}  // namespace eng

namespace wendle {

class NianBeastLevelupDataInfo;
class NianPlayerInfoNode;
class NianStageTaskCell;
template <class Owner>
struct BoundWidget;

/// Opened without a context by the activity manager's year-beast entry. Its delayed steps and the fade run on
/// after the dialog is hidden and end when it is disposed.
class UINianMainDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Nian/UINianMainDialog";
    static constexpr int32_t ITEMID = 32209;        ///< the ammunition
    static constexpr int32_t kStageCells = 5;       ///< stage cells of the built-in layout
    static constexpr int32_t kMemberCells = 3;      ///< member cells of the built-in layout
    static constexpr float kAttackDelay = 1;        ///< firecrackers to the hit
    static constexpr float kFadeSeconds = 2;        ///< the beast's fade after the hit
    static constexpr float kOpenEffectSeconds = 5;  ///< the box-opening effect

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Everything but the team node.
    void UpdateUI();
    /// The stage cells, the score bar and the shooting button.
    void SetStateNodeInfo();
    /// Whether the settlement stage has begun (less than a second to the settlement time).
    [[nodiscard]] bool isGetAllAward() const;
    /// The countdown step, once a second while shown.
    void OnTimer();

    void OnClickClose() { Dispose(); }
    void OnClickDes();
    void OnClickTask();
    void OnClickInvitation();
    void OnclickUp();
    /// The attack button: firecrackers, a second later the hit and the beast's fade, then the award box.
    void OnAttackNian();
    /// The award box: the settlement request, or the claimed message.
    void OnClickGetAward();
    void PlayEffect();
    void FadeOut(eng::Image* image);
    void HideOpenEX();

    void UpdatePlayerInfoNode();
    void UpdateYearBeastUpdateData();
    void OnTaskUpdate() { SetStateNodeInfo(); }
    void OnYearBeastRandomOpenFireSeqEvent();

    // ---- state, for tests ----
    [[nodiscard]] int32_t RemainTime() const { return remainTime; }
    [[nodiscard]] bool IsFire() const { return isFire; }
    [[nodiscard]] NianPlayerInfoNode* PlayerInfoNode() const { return goplayerInfoNode_.get(); }
    [[nodiscard]] const std::vector<eng::Ref<NianStageTaskCell>>& TaskScoreCells() const { return _taskScoreCells; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    /// Ends the delayed steps and the fade with the dialog.
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINianMainDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitializeText();

    std::shared_ptr<NianBeastLevelupDataInfo> _nbeastLevelupData;
    std::vector<eng::Ref<NianStageTaskCell>> _taskScoreCells;
    int32_t remainTime = 0;
    bool isFire = false;
    bool loggedCells_ = false;
    eng::Ref<eng::Tween> fade_;

    eng::Ref<eng::Text> txtTime_, txtAllScore_;
    eng::Ref<eng::Image> imgIcon_, _imgAttackNian;
    eng::Ref<eng::Slider> goSlider_;
    eng::Ref<eng::SceneObject> btnGetAward_, imgAwardBox_, btnUp_, btnInvitation_, goStage1_, goStage2_,
        imgAwardBoxOpen_, goMyPlayerInfoCell_, goBaoZhu_, openEffect_;
    eng::Ref<eng::SceneObject> btnTask_;                               ///< the way to the tasks, its label under it
    eng::Ref<eng::SceneObject> goStateNode_;                           ///< the stage cells' parent
    std::vector<std::pair<eng::Ref<eng::Text>, const char*>> labels_;  ///< the fixed labels and their keys
    eng::Ref<NianPlayerInfoNode> goplayerInfoNode_;
};

}  // namespace wendle
