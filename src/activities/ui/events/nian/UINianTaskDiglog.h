// The year-beast tasks that are not score stages: their cells, the ammunition count and the claim-all button.
#pragma once

#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/TaskItemData.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class ScrollRect;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class NianBaseTaskCell;
template <class Owner>
struct BoundWidget;

/// (sic) Opened without a context by the main dialog's task button. It draws on creation and again on each task
/// update or successful claim-all; showing a hidden instance again does not redraw it.
class UINianTaskDiglog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Nian/UINianTaskDiglog";  ///< (sic)
    static constexpr int32_t ITEMID = 32209;                                                        ///< the ammunition

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The tasks, the ammunition count, the claim-all button's grey state and the cells.
    void SetInfo();
    void SetResItem();
    /// Claims every completed task of the first task's group; nothing while greyed.
    void OnClickGetAllAward();
    /// The claim-all reply: on success the pop-up of this claim's rewards and a redraw.
    void OnGetAward(const std::shared_ptr<CSTcpMsg>& result);
    void OnClickClose() { Dispose(); }

    [[nodiscard]] const std::vector<JCItemData>& Awards() const { return awards; }
    [[nodiscard]] const std::vector<eng::Ref<NianBaseTaskCell>>& Cells() const { return _cells; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// (sic) The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINianTaskDiglog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::vector<TaskItemPtr> _tasks;
    /// The task cells made; its log line names the dialog as the design spells it (sic).
    ServerListBound taskRows_{"UINianTaskDiglog", "tasks", ServerListBound::kScrolledRows};
    std::vector<eng::Ref<NianBaseTaskCell>> _cells;
    std::vector<JCItemData> awards;
    eng::Ref<eng::Text> txtTitle_, txtGetAllAward_;
    eng::Ref<eng::SceneObject> btnGetAllAward_, goResItem_;
    eng::Ref<eng::ScrollRect> goScrollView_;
    eng::Ref<NianBaseTaskCell> goNianTaskItem_;  ///< the cell template
};

}  // namespace wendle
