// One ordinary task of the year-beast event: its icon, name, description, progress, rewards and claim.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "player/TaskItemData.h"

namespace eng {
class Image;
class SceneObject;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class UIPropItem;
template <class Owner>
struct BoundWidget;

/// A list item that binds its widgets from its table through the `UILink` on its own object.
class NianBaseTaskCell : public eng::Component {
public:
    /// The rows of a cell template at `path` in its dialog's table (saved inactive), its link naming the cell's
    /// widgets at its top.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Keeps the task and draws its state, icon, progress, texts and rewards.
    void SetBaseInfo(const TaskItemPtr& taskItemData);
    void OnClickGetAward();
    /// The claim's reply: on success the reward pop-up and the claimed look; anything else changes nothing.
    void OnGetAward(const std::shared_ptr<CSTcpMsg>& result);

    [[nodiscard]] const TaskItemPtr& Task() const { return task_; }

protected:
    void Awake() override { Bind(); }

private:
    /// The cell's widgets and what it binds to them.
    static const std::vector<BoundWidget<NianBaseTaskCell>>& Bindings();
    void Bind();

    bool bound_ = false;
    TaskItemPtr task_;
    eng::Ref<eng::Text> txtName_, txtTaskDes_, txtJinDu_;
    eng::Ref<eng::Text> txtState1_, txtState3_;  ///< the running and the claimed marks
    eng::Ref<eng::SceneObject> btnGetAward_, grid_;
    eng::Ref<eng::Image> imgIcon_, imgJinDu_;
    eng::Ref<UIPropItem> goAwardItem_;  ///< the reward template
};

}  // namespace wendle
