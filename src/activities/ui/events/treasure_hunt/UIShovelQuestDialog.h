// The treasure-hunt quests: two tabs of task groups, claimable first, with a claim button per quest.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;
class UIShovelTaskItem;

/// Opened without a context by the treasure-hunt dialog. The tab stays while the dialog is cached; after a task
/// update and when hidden it tells the treasure-hunt dialog to redraw its counter and quest dot.
class UIShovelQuestDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Shovel/UIShovelQuestDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void InitConfig() {}
    void InitUI() { UpdateTab(); }
    void UpdateTab();
    /// The tab's groups in the screens' task order, then every shown row redrawn.
    void UpdateView();
    void OnClickFree();
    void OnClickShovel();
    void OnTaskUpdate();
    void OnClickClose() { Close(); }

    [[nodiscard]] int32_t TabIndex() const { return _tabIndex; }
    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIShovelQuestDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIShovelTaskItem> _taskItem;  ///< the row template
    eng::Ref<eng::Text> _txtFreeDesc;
    eng::Ref<eng::Button> _btnFree, _btnShovel;
    int32_t _tabIndex = 0;
};

}  // namespace wendle
