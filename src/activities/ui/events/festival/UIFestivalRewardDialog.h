// The festival's target-reward dialog: the rewards of the strongholds a bombardment reached.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class UICommonRewardIcon;
template <class Owner>
struct BoundWidget;

/// Opened by the sea page with a `std::vector<JCItemData>` payload; closing it tells the sea page to redraw its
/// flags (`CEvent.FestivalUpdateFlag`) before it hides.
class UIFestivalRewardDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Festival/UIFestivalRewardDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    /// One icon per reward of the payload; nothing without one.
    void OnUIEnable() override;
    /// Destroys the icons and removes the subscriptions.
    void OnUIDisable() override;
    /// Fires `CEvent.FestivalUpdateFlag`, then hides without restoring the dialog below.
    void OnClickClose();

    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& Icons() const { return _itemList; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    static const std::vector<BoundWidget<UIFestivalRewardDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    eng::SceneObject* _goRewardLayout = nullptr;          ///< `_goRewardLayout`
    UICommonRewardIcon* _rewardIcon = nullptr;            ///< `_rewardIcon`, the template
    std::vector<eng::Ref<UICommonRewardIcon>> _itemList;  ///< `_itemList`
};

}  // namespace wendle
