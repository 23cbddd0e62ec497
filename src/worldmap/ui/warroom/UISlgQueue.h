// The world-map HUD's march queue panel: a sliding list of every queue slot with the count of slots in use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "worldmap/ui/hud/UISlgMainCom.h"

namespace eng {
class Button;
class RectTransform;
class SceneObject;
class Text;
template <class T>
class Tweener;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class MarchQueueData;
class UISlgQueueItem;

/// Slides open and shut by its two buttons (clicks during the slide are ignored) and lists the slots from the queue
/// manager in a pool of cells, its height following the slot count; rebuilt when opened and at every queue update
/// while the HUD shows it.
class UISlgQueue : public UISlgMainCom {
public:
    static constexpr float kSlideSeconds = 0.2F;  ///< the open/close slide
    static constexpr float kHeightPadding = 60;   ///< added to the cells' height

    /// Declares the part's type to layouts (once).
    static void RegisterClass();
    /// The panel's rows at `path` of its host's table: the panel with its binder, then its widgets.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    eng::Vector3 _showPos{143, -340, 0};     ///< the content panel's local position when open
    eng::Vector3 _hidePos{-143, -340, 0};    ///< and when closed
    static const eng::Vector2 _contentSize;  ///< (smallest, largest) height of the content panel

    eng::Vector2 _tempSize;                                    ///< the template's size, read at each show
    std::vector<std::shared_ptr<MarchQueueData>> _allPatData;  ///< the slots shown, in order

    /// The open/close toggle.
    void OnClickShow();
    /// Reads the slots again and rebuilds the list, the height and the count line.
    void ShowAllPath();
    void InitPathList();
    void FixHeight();

    [[nodiscard]] bool IsShow() const { return _isShow; }
    [[nodiscard]] const std::vector<eng::Ref<UISlgQueueItem>>& Items() const { return _listItem; }
    [[nodiscard]] eng::RectTransform* TargetRect() const { return _targetRect.get(); }
    [[nodiscard]] eng::Text* CountText() const { return _txtMarch.get(); }
    [[nodiscard]] eng::Button* ShowButton() const { return _btnShow.get(); }
    [[nodiscard]] eng::Button* HideButton() const { return _btnHide.get(); }

protected:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void BindOwnWidgets(UILink& link) override;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgQueue>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::Text> _txtMarch;                    ///< the count line
    eng::Ref<eng::SceneObject> _goPathTemp;           ///< the cell template
    eng::Ref<eng::RectTransform> _rectContent;        ///< where cells are made
    eng::Ref<eng::Button> _btnShow;                   ///< `btnShow`
    eng::Ref<eng::Button> _btnHide;                   ///< `btnClose`
    bool _isShow = false;                             ///< the panel is open
    eng::Ref<eng::RectTransform> _targetRect;         ///< the sliding panel
    std::vector<eng::Ref<UISlgQueueItem>> _listItem;  ///< the cell pool; cell i shows slot i
    eng::Ref<eng::Tweener<eng::Vector3>> slide_;      ///< the running slide, or none
};

}  // namespace wendle
