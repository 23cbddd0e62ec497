// One item of the pay event page: a purchase task's name, progress, reward cells and its claim or done mark.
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

/// An item of the page's recycling list; its references are set in the layout. Nothing happens on creation.
class UIPayEventItem2 : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr const char* kAtlasRoot = "Assets/ArtResources/Textures/Atlas/Common/";

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnClaim;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtProgress;
    eng::Ref<eng::Text> _txtClaim;         ///< the claim button's label
    eng::Ref<eng::Image> _imgDone;         ///< the mark of a claimed task
    eng::Ref<eng::SceneObject> _goReward;  ///< parent of the reward cells
    eng::Ref<UIPropItem> _propItem;        ///< the reward cell template

    ~UIPayEventItem2() override;

    /// A `TaskGroupData` for item `idx`; the same group again keeps the item as it is.
    void SetFillParam(const AnyRef& p, int32_t idx) override;
    void UpdateUI() { RefreshContent(); }
    /// `_RefreshContent`: draws the shown task again.
    void RefreshContent();
    /// Claims a completed task, with the reward tips.
    void OnClickTask();

    [[nodiscard]] const std::shared_ptr<TaskGroupData>& Config() const { return _config; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& PropItems() const { return _propItems; }
    [[nodiscard]] eng::Button* BtnClaim() const { return _btnClaim.get(); }
    [[nodiscard]] eng::Text* TxtProgress() const { return _txtProgress.get(); }
    [[nodiscard]] eng::Text* TxtClaim() const { return _txtClaim.get(); }

private:
    int32_t _index = 0;
    std::shared_ptr<TaskGroupData> _config;
    std::vector<eng::Ref<UIPropItem>> _propItems;  ///< the reward cells made so far
};

}  // namespace wendle
