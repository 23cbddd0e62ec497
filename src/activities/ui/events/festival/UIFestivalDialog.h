// The festival event dialog: five tabs over the sign-in, buff, activity-task, sea and gift pages, with red dots.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "activities/ui/events/common/EventTabStrip.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

enum class EActivityFestival : int32_t;
class UIActivationEvent;
class UIBuffEvent;
class UINationalDayGiftCom;
class UISeaEvent;
class UISignEvent;
template <class Owner>
struct BoundWidget;

/// Opened by the hall's festival button with no context. Every showing builds the five tabs (labelled by their
/// festival rows) and starts on the first; the pages are only switched, never rebuilt, and keep their state.
class UIFestivalDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Festival/UIFestivalDialog";  ///< layout
    static constexpr int32_t kTabs = 5;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes to the dot refresh, builds the tabs and selects the first.
    void OnUIEnable() override;
    /// Destroys the tabs and removes the subscriptions.
    void OnUIDisable() override;

    /// Selects tab `index`: its button and page, the others' look.
    void OnClickTab(int32_t index);
    /// Shows each dotted tab's badge image by its red-dot count.
    void RefershFestivalDot();  ///< (sic)
    /// Hides the dialog without restoring the one below.
    void OnClickClose();

    [[nodiscard]] int32_t IndexClicking() const { return _indexClicking; }
    [[nodiscard]] const EventTabStrip& Tabs() const { return tabs_; }
    /// The page object of `tab`; null when the layout has none.
    [[nodiscard]] eng::SceneObject* Page(EActivityFestival tab) const;
    [[nodiscard]] UISignEvent* SignEvent() const { return _signEvent.get(); }
    [[nodiscard]] UIActivationEvent* ActivationEvent() const { return _activationEvent.get(); }
    [[nodiscard]] UIBuffEvent* BuffEvent() const { return _buffEvent.get(); }
    [[nodiscard]] UINationalDayGiftCom* GiftPage() const { return _nationalDayGiftCom.get(); }
    [[nodiscard]] UISeaEvent* SeaEvent() const { return _seaEvent.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Fills the page and dot tables and binds the tab strip (the widgets are bound by now).
    void Awake() override;

private:
    static const std::vector<BoundWidget<UIFestivalDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void BuildTabs();

    eng::Ref<UIBuffEvent> _buffEvent;                                    ///< `_buffEvent`
    eng::Ref<UISeaEvent> _seaEvent;                                      ///< `_seaEvent`
    eng::Ref<UISignEvent> _signEvent;                                    ///< `_signEvent`
    eng::Ref<UIActivationEvent> _activationEvent;                        ///< `_activationEvent`
    eng::Ref<UINationalDayGiftCom> _nationalDayGiftCom;                  ///< `_nationalDayGiftCom`
    std::map<EActivityFestival, eng::Ref<eng::SceneObject>> _eventList;  ///< `_eventList`
    std::vector<std::pair<EActivityFestival, int32_t>> _dotList;         ///< `_dotList`, in its fill order
    eng::SceneObject* _goTab = nullptr;                                  ///< `_goTab`
    eng::Button* _btnTab = nullptr;                                      ///< `_btnTab`
    EventTabStrip tabs_;                                                 ///< `_btnTabList`
    int32_t _indexClicking = 0;                                          ///< `_indexClicking`
};

}  // namespace wendle
