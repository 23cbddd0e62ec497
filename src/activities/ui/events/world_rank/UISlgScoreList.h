// The world-map ranking's score rules: one row per open rule of the event's group, and the detail bubble of a
// rule's explanation.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/ui/onrank/ScoreDetailBubble.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UISlgScoreListItem;
template <class Owner>
struct BoundWidget;

/// Opened by the ranking page with an `InputData` payload; its close button disposes it. The stage name, time type
/// and time texts are the layout's own.
class UISlgScoreList final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/SlgOnRank/UISlgScoreList";  ///< layout

    /// The open payload.
    struct InputData {
        JCActivityData activityData;  ///< the ranking activity's config; its `ActivityType` is the rule group
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The group's open rules, by id, each in a copy of the row template.
    void UpdateScoreList();

    [[nodiscard]] const std::vector<eng::Ref<UISlgScoreListItem>>& Rows() const { return _scoreList; }
    [[nodiscard]] const ScoreDetailBubble& Bubble() const { return bubble_; }

    int32_t TaskGroupId = 0;  ///< the rule group shown

    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgScoreList>>& Bindings();
    void OnClickClose();

    eng::Ref<eng::Text> _txtStagName;
    eng::Ref<eng::Text> _txtTimeType;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<UISlgScoreListItem> _goItem;
    std::vector<eng::Ref<UISlgScoreListItem>> _scoreList;
    ScoreDetailBubble bubble_;
};

}  // namespace wendle
