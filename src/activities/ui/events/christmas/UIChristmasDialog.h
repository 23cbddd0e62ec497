// The Christmas event dialog: one tab per Christmas sub-activity, the page of the selected tab and the countdown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "activities/ui/events/christmas/EActivityXmas.h"
#include "activities/ui/events/common/EventTabStrip.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;
/// Opened by its class name from the function table; it reads nothing of its context. Each showing builds the tabs
/// from the Christmas configs the server sent (ordered by `Oder`, then `id`) and selects the tab at the index kept
/// from the last showing; the pages refresh themselves when activated.
class UIChristmasDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Christmas/UIChristmasDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Reads the configs (closing without any), builds the tabs and starts the countdown.
    void OnUIEnable() override;
    /// Destroys the tabs, removes the subscriptions and stops the countdown.
    void OnUIDisable() override;

    /// `_listAct` and `_config`; closes when the server sent no Christmas config.
    void InitConfig();
    /// One tab per config, then selects the kept index.
    void InitTab();
    /// Selects tab `index`.
    void OnClickTab(size_t index);
    /// Sets every tab and the pages of their kinds by the selection.
    void UpdateTab();
    /// Once a second: the time left of the first config; closes at its end.
    void OnTimer();

    /// The configs in tab order.
    [[nodiscard]] const std::vector<JCActivityData>& ListAct() const { return _listAct; }
    [[nodiscard]] size_t IndexClicking() const { return _indexClicking; }
    [[nodiscard]] const EventTabStrip& Tabs() const { return tabs_; }
    /// The page object of `kind`; null when the layout has none.
    [[nodiscard]] eng::SceneObject* Page(EActivityXmas kind) const;
    /// The badge id of a config's tab: its kind, except the draw's, bound to its task list.
    [[nodiscard]] static int32_t BadgeOf(int32_t activityType);

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Hides the store page and gives the tab strip its container and template.
    void Awake() override;

private:
    /// The dialog's widgets (the pages, the tab strip, the countdown and the close button) and what it binds to them.
    static const std::vector<BoundWidget<UIChristmasDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::Ref<eng::SceneObject> goTab_;                               ///< the tabs' container (`_goTab`)
    eng::Ref<eng::Button> btnTab_;                                   ///< the tab template (`_btnTab`)
    EventTabStrip tabs_;                                             ///< `_goTab`, `_btnTab` and `_btnTabList`
    eng::Ref<eng::Text> _txtTimer;                                   ///< `_txtTimer`
    size_t _indexClicking = 0;                                       ///< `_indexClicking`, never reset
    std::map<EActivityXmas, eng::Ref<eng::SceneObject>> _eventList;  ///< `_eventList`
    std::vector<JCActivityData> _listAct;                            ///< `_listAct`, copies of the configs
};

}  // namespace wendle
