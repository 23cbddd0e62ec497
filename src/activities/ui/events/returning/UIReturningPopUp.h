// The returning player's welcome pop-up: the event's rewards and the way into the event.
#pragma once

#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

class UIPropItem;
template <class Owner>
struct BoundWidget;

/// Shown by `ReturnMgr` through `ReturningPopUpPort` when function 10067 unlocks (at most once every 30 days). It
/// lists the rewards of the normal value "return_show"; the go button leads into the event, and it, the close button
/// and the mask destroy it.
class UIReturningPopUp final : public SingleInstanceUI<UIReturningPopUp> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Returning/UIReturningPopUp";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    /// Reads the rewards and shows them, reusing the items made before.
    void OnUIEnable() override;
    /// The go button: destroys the pop-up, then opens the event through function 10067.
    void OnClickGo();

    /// Opens the pop-up (no context, with the waiting screen).
    static void ShowFace();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Puts `ShowFace` behind `ReturningPopUpPort`, which `ReturnMgr` calls.
    static void InstallPort();

    [[nodiscard]] const std::vector<JCItemData>& PreviewReward() const { return _previewReward; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& Items() const { return _listItem; }

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIReturningPopUp>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }

    eng::Ref<eng::SceneObject> awardTemplate_;    ///< the reward template, a hidden object carrying a `UIPropItem`
    eng::Ref<eng::SceneObject> content_;          ///< where the rewards go
    std::vector<JCItemData> _previewReward;       ///< `_previewReward`
    std::vector<eng::Ref<UIPropItem>> _listItem;  ///< `_listItem`, the copies made so far
};

}  // namespace wendle
