// One level reward row: the level to reach, its rewards and the claim button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class TaskGroupData;
class UIPropItem;
struct JCQuestData;

/// A component of the row template; its references are set in the layout. The row shows one quest of a level task
/// group and follows its state while shown.
class UILevelRewardItem : public eng::Component, public CEventOwner {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtNumber;        ///< the level to reach
    eng::Ref<eng::Button> _btnClaim;       ///< claim
    eng::Ref<eng::Text> _txtClaim;         ///< the claim button's label
    eng::Ref<eng::SceneObject> _goLayout;  ///< parent of the reward widgets
    eng::Ref<UIPropItem> _rewardPreview;   ///< reward widget template, hidden

    ~UILevelRewardItem() override;

    void SetIndex(int32_t questId);
    void InitConfig();
    void UpdateUI();
    /// The label and the grey of the shown quest's state.
    void CheckGray();
    /// Claims the quest while it is claimable.
    void OnClickClaim();

    /// The template's widgets under `root` (the row's own object), for the screens that list the rows.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root);

    [[nodiscard]] int32_t Index() const { return _index; }
    /// `_clickEnbled` (sic): the reward can be claimed now.
    [[nodiscard]] bool ClickEnabled() const { return _clickEnbled; }
    [[nodiscard]] GrayGraphics* Gray() const { return _gray.get(); }
    [[nodiscard]] eng::Text* TxtNumber() const { return _txtNumber.get(); }
    [[nodiscard]] eng::Button* BtnClaim() const { return _btnClaim.get(); }
    [[nodiscard]] eng::Text* TxtClaim() const { return _txtClaim.get(); }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Rewards() const { return rewards_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// `_OnTaskUpdate`: the quest's new state, the rewards left as shown.
    void OnTaskUpdate();

    std::shared_ptr<const JCQuestData> _configData;
    std::shared_ptr<TaskGroupData> _taskData;
    int32_t _index = 0;  ///< the quest id
    eng::Ref<GrayGraphics> _gray;
    bool _clickEnbled = true;  ///< the reward can be claimed now; true at construction (sic)
    std::vector<eng::Ref<UIPropItem>> rewards_;
};

}  // namespace wendle
