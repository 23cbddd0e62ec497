// The hunting event's quest list: sorted by state, then id, redrawn on every quest update.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/TaskMgr.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class ScrollViewFiller;

/// Opened from the hunting dialog with no context; it asks for nothing but the claims of its rows.
class UISlgHuntingQuest final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgHuntingQuest";
    static constexpr int32_t kQuestGroup = 21003;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Sorts the quest groups in place, lists them and redraws every shown row.
    void UpdateView();

    [[nodiscard]] ScrollViewFiller* List() const { return _svfScrollView.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgHuntingQuest>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<eng::SceneObject> _taskItem;
    TaskGroupList _groups;  ///< the list shown, kept while the list reads it
};

}  // namespace wendle
