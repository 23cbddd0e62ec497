// The alliance's state log: the recent alliance events, newest first.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
struct AllianceStateMsg;
template <class Owner>
struct BoundWidget;

/// Opened with no context from the base-information panel; asks for the log each time it shows.
class UIAllianceState final : public CGameUI {
public:
    static constexpr const char* kResKey = "Alliance/UIAllianceState";  ///< layout
    using StateList = std::vector<std::shared_ptr<AllianceStateMsg>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Orders `list` newest first; equal times keep their order.
    static void SortNewestFirst(StateList& list);

    /// The list of the log's rows; null without one.
    [[nodiscard]] ScrollViewFiller* List() const { return _objStateList.get(); }
    /// The records shown, newest first.
    [[nodiscard]] const std::shared_ptr<StateList>& StateData() const { return _stateData; }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceState>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickReturn() { Close(); }
    /// Closes every dialog.
    static void CloseAll();
    void OnClickClose() { CloseAll(); }

    eng::Ref<ScrollViewFiller> _objStateList;
    eng::Ref<eng::SceneObject> _objStateItem;  ///< the row template
    std::shared_ptr<StateList> _stateData = std::make_shared<StateList>();
};

}  // namespace wendle
