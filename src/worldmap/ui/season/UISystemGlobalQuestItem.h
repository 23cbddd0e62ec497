// One season quest cell: text, progress, points given, reward icons and the go or claim button by state.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class TaskGroupData;
class UIPropItem;

/// Filled by the season quest list through `SetFillParam` and redrawn through `UpdateUI`.
class UISystemGlobalQuestItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kButtonRoot = "Assets/ArtResources/Textures/Atlas/Common/";

    /// Ignores an empty item; a quest group other than the one shown is stored and drawn.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// Draws the shown group again.
    void UpdateUI();
    /// A running quest goes to its feature, a claimable one is claimed; any other does nothing.
    void OnClickTask();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Config() const { return _config; }
    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& PropItems() const { return _propItems; }

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtProgress;
    eng::Ref<eng::Image> _imgProgress;
    eng::Ref<eng::Text> _txtPoint;
    eng::Ref<eng::Button> _btnClaim;
    eng::Ref<eng::Text> _txtClaim;
    eng::Ref<eng::Image> _imgDone;
    eng::Ref<eng::SceneObject> _goReward;
    eng::Ref<UIPropItem> _propItem;

private:
    void RefreshContent();  ///< `_RefreshContent`

    int32_t _index = 0;
    std::shared_ptr<TaskGroupData> _config;
    std::vector<eng::Ref<UIPropItem>> _propItems;
};

}  // namespace wendle
