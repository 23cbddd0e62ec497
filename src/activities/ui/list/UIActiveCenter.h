// The list-style activity center: a row of activity buttons above the banner carousel.
#pragma once

#include <cstdint>
#include <vector>

#include "activities/ui/common/ActCountdown.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class ScrollRect;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class DragMoveItemComponent;
class UIActivityButton;

/// Reached only by its class name (a function row's `uiName` or a "ui" link). One button per open server config
/// of an unlocked child function of the activity center; every show rebuilds the list, and so does a countdown
/// that runs out.
class UIActiveCenter final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Activity/UIActiveCenter";  ///< layout
    static constexpr int32_t kActivityCenter = 10024;                     ///< `ActivityCenter`

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Builds the list and starts the 1 s countdown, whose first tick runs at once.
    void OnUIEnable() override;
    /// Drops the dialog's event handlers and stops the countdown.
    void OnUIDisable() override;

    /// Rebuilds the buttons from the configs of the moment.
    void RefreshList();

    [[nodiscard]] const std::vector<int64_t>& ShowingList() const { return showingList_; }
    [[nodiscard]] const std::vector<eng::Ref<UIActivityButton>>& Buttons() const { return _btnList; }
    [[nodiscard]] int32_t Rebuilds() const { return rebuilds_; }
    [[nodiscard]] DragMoveItemComponent* Carousel() const { return _goDragGroup.get(); }

    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIActiveCenter>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnTimer();

    std::vector<int64_t> showingList_;                 ///< config ids of the buttons, in button order
    std::vector<eng::Ref<UIActivityButton>> _btnList;  ///< the live buttons
    bool limitVisible_ = false;                        ///< a config of 10010 already had its turn
    eng::Ref<eng::SceneObject> _goContent;             ///< where the buttons go
    eng::Ref<UIActivityButton> _actButton;             ///< the button template
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<DragMoveItemComponent> _goDragGroup;  ///< the carousel
    eng::Ref<eng::ScrollRect> _scrollRect;         ///< the buttons' list
    ActCountdown countdown_;                       ///< the 1 s tick while shown
    int32_t rebuilds_ = 0;                         ///< list builds so far
};

}  // namespace wendle
