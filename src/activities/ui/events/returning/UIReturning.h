// The returning-player event dialog: five tabs, one page each, the event's remaining time and three tab badges.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "activities/ui/events/common/EventTabStrip.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/EActivityReturningType.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;
/// The dialog of function 10067. The pages are components of its layout found by name; the dialog only shows the
/// selected one. It shows only while all five tab configs exist and the event has time left; its tabs are built
/// on every show and destroyed on every hide, and the countdown stops with the hide.
class UIReturning final : public SingleInstanceUI<UIReturning> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Returning/UIReturning";  ///< layout
    static constexpr int32_t kTabs = 5;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Follows the pages' two events; builds the tabs and the countdown, or closes when the event is not on.
    void OnUIEnable() override;
    /// Destroys the tabs, stops the countdown and drops the subscriptions.
    void OnUIDisable() override;

    /// Selects tab `index`: its button not interactable with its "imgTab", its page the only one active.
    void OnClickTab(int32_t index);
    /// "btnClose": hides without bringing back what it covered.
    void OnClickClose() { CloseAbsolute(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] int32_t IndexClicking() const { return _indexClicking; }
    [[nodiscard]] int64_t RemainTime() const { return _remainTime; }
    [[nodiscard]] const EventTabStrip& TabStrip() const { return tabs_; }
    /// The page object of a tab (`_eventList`); null when the layout lacks it.
    [[nodiscard]] eng::SceneObject* Page(EActivityReturningType t) const;
    /// Whether the tab carries a badge (`_dotList`).
    [[nodiscard]] static bool HasDot(EActivityReturningType t);

protected:
    /// Gives the tab strip its container and template.
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them: the tab strip, the time left, the close button and the pages.
    static const std::vector<BoundWidget<UIReturning>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitTab();
    void InitUI();
    void UpdateRemainTime();
    void RefreshDots();
    void StopCountdown();

    std::map<EActivityReturningType, eng::Ref<eng::SceneObject>> _eventList;  ///< `_eventList`
    eng::Ref<eng::SceneObject> goTab_;                                        ///< the tabs' container
    eng::Ref<eng::Button> btnTab_;                                            ///< the tab template
    EventTabStrip tabs_;                                                      ///< `_btnTabList` and its template
    eng::Ref<eng::Text> txtRemainTime_;
    int32_t _indexClicking = 0;  ///< `_indexClicking`
    int64_t _remainTime = 0;     ///< `_remainTime`, seconds; a 64-bit count, as the server's times are
    bool counting_ = false;      ///< a countdown task of this dialog is scheduled
};

}  // namespace wendle
