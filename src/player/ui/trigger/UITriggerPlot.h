// The story plot dialogue: two portraits, their names and a line of text, page by page.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UILink;

/// Opened by the story-plot manager with the plot's first dialogue id; a tap shows the next page, and after the
/// last one the dialog disposes itself. Two plots hand over to their event's dialog when they end.
class UITriggerPlot final : public SingleInstanceUI<UITriggerPlot> {
public:
    static constexpr const char* kResKey = "UI/TriggerPlot/UITriggerPlot";
    static constexpr int32_t kRescuePlot = 118;  ///< ends in the rescue event's dialog
    static constexpr int32_t kDefendPlot = 83;   ///< ends in the defence-target event's dialog
    static constexpr const char* kRescueDialog = "UIOperationRescueBeauty";
    static constexpr const char* kDefendDialog = "UIOperationDefendTarget";

    using CGameUI::Dispose;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// Shows the next page, or disposes the dialog when there is none.
    void ShowGuide();

    [[nodiscard]] int32_t NextGuideID() const { return _triggerGuideID; }
    [[nodiscard]] int32_t FirstGuideID() const { return _triggerGuide; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<eng::Image> _imgLeft;
    eng::Ref<eng::Image> _imgRight;
    eng::Ref<eng::Text> _txtNameLeft;
    eng::Ref<eng::Text> _txtNameRight;
    eng::Ref<eng::Text> _txtContent;
    eng::Ref<eng::SceneObject> _goLeftArrow;
    eng::Ref<eng::SceneObject> _goRightArrow;

protected:
    /// The hand-over to the event dialog of the plot, when it has one.
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UITriggerPlot>>& Bindings();
    int32_t _triggerGuideID = -1;  ///< the page to show next; -1 before opening
    int32_t _triggerGuide = 0;     ///< the plot's first dialogue id
};

}  // namespace wendle
